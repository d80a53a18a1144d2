#pragma once

#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/notices/NotificationQueueItemData.h"

#include <optional>

namespace tw {

/// What a tap on a general toast opens: the window of its subject, or nothing for the toasts that only inform.
namespace NotificationQueueActions {

/// The entry of `IFeatureEntries` that a toast of this type leads to; none for a toast that only informs.
std::optional<EntryLink> target(NotificationQueueItemData::Type type, const std::string& id);

void open(NotificationQueueItemData::Type type, const std::string& id);

} // namespace NotificationQueueActions

} // namespace tw
