#pragma once

#include "base/Object.h"

namespace tw {

/// Runs the chat window.
class ChatPresenter : public virtual Object {
public:
    void showChat();
};

} // namespace tw
