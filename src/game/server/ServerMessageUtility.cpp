/*
 * Reads names and user parts out of server events without keeping any state; the functions over
 * whole lists are built on those for a single event.
 */
#include "game/server/ServerMessageUtility.h"

#include "game/core/json/MergeObjectUtility.h"
#include "game/core/json/ObjectUtils.h"
#include "game/data/rewards/RecompenseParser.h"

namespace tw::ServerMessageUtility {

std::optional<std::string> getCommandFromEvent(const Json& event) {
    return event[CommandKey].optionalString();
}

Json getUserFromEvent(const Json& event) {
    const Json user = MergeObjectUtility::firstDictionaryItem(ObjectUtils::firstByPath(event, UsersKey));
    return user.isObject() ? user : Json();
}

Json getUserFromEvents(const Json& events, std::string_view commandName) {
    for (const Json& event : events.items()) {
        // The first match ends the search, even when its user part is null; a later event of the
        // same name is not tried.
        if (getCommandFromEvent(event) == commandName)
            return getUserFromEvent(event);
    }
    return {};
}

Json getUserMergedFromEvents(const Json& events) {
    // Starting from an object means that events without user parts give an empty object, not null.
    Json merged = Json::object();
    for (const Json& event : events.items()) {
        // A clone, so that merging the next event cannot reach into this one.
        if (const Json user = getUserFromEvent(event); user.isObject())
            MergeObject::mergeDictionary(merged, user.clone());
    }
    return merged;
}

Ptr<RecompenseHelper> rewardFromUser(const Json& userState) {
    return userState.isNull() ? nullptr : RecompenseParser::parseUserMessage(userState);
}

} // namespace tw::ServerMessageUtility
