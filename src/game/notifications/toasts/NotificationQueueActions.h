#pragma once

#include "game/notifications/toasts/NotificationQueueItemData.h"

namespace tw {

/// What a tap on a general toast opens: the window of its subject, or nothing for the toasts that only inform.
namespace NotificationQueueActions {

void open(NotificationQueueItemData::Type type, const std::string& id);

} // namespace NotificationQueueActions

} // namespace tw
