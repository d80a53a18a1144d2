#pragma once

#include "base/Ptr.h"

#include <optional>
#include <string>

namespace tw {

struct DirectMessage;

/// Shows a message from the game's team, and reports it as read.
class DirectMessagePresenter : public virtual Object {
public:
    void show(const std::optional<std::string>& messageId, const Ptr<DirectMessage>& message);
};

} // namespace tw
