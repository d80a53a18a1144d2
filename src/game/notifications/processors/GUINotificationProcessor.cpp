#include "game/notifications/processors/GUINotificationProcessor.h"

#include "base/Json.h"
#include "game/core/json/MergeObject.h"

namespace tw {

List<std::string> GUINotificationProcessor::changedKeys(const Json& change) {
    List<std::string> keys;
    if (!change.isObject()) {
        return keys;
    }
    for (const std::string& key : change.keys()) {
        keys.push_back(std::string(MergeObject::getFieldName(key)));
    }
    return keys;
}

void GUINotificationProcessor::toast(NotificationQueueItemData::Type type, std::optional<std::string> id) {
    _guiNotificationAggregator->enqueue({.type = type, .id = std::move(id)});
}

} // namespace tw
