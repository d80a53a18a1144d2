#pragma once

#include "base/Object.h"

#include <cstdint>

namespace tw {

/// Runs the chat window.
class ChatPresenter : public virtual Object {
public:
    void showChat();
    /// Opens the private room with that player, making it first when there is none.
    void showPrivateRoom(std::int64_t userId);
};

} // namespace tw
