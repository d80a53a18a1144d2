/*
 * Builds the requests that concern the session and the player's saved state. Apart from the two
 * checks, which write with setArg, the fields are written with set. Texts and values are passed on
 * as given, with no check for empty input, so callers must validate them first.
 */
#include "game/server/requests/GameRequests.h"

namespace tw {

SMGameStart::SMGameStart(const std::optional<std::string>& stateName) : SMBase(CommandName) {
    set("state_name", stateName);
}

SMPing::SMPing() : SMBase(CommandName) {}

SMCheck::SMCheck(const std::string& type) : SMBase(CommandName) {
    setArg("type", type);
}

// Sends the "check" command of SMCheck with a list of ids added. The ids key is set even when the
// list is empty, which keeps the two forms distinct in what they pass on.
SMCheckWithIDs::SMCheckWithIDs(const std::string& type, const std::vector<std::string>& ids) : SMBase(CommandName) {
    setArg("type", type);
    setArg("ids", Json::arrayOf(ids));
}

SMFlagSet::SMFlagSet(const std::string& key, const Json& value) : SMBase(CommandName) {
    set("key", key);
    set("value", value);
}

// Three strings in a row: the order is target, key, value, and a swap would compile.
SMDictionaryUpdate::SMDictionaryUpdate(const std::string& target, const std::string& key, const std::string& value)
    : SMBase(CommandName) {
    set("target", target);
    set("key", key);
    set("value", value);
}

SMStorageSet::SMStorageSet(const std::string& mode, const std::string& key, const std::string& value)
    : SMBase(CommandName) {
    set("mode", mode);
    set("key", key);
    set("value", value);
}

SMSetBundlePart::SMSetBundlePart(const std::string& part) : SMBase(CommandName) {
    set("part", part);
}

SMPartnerSet::SMPartnerSet(const std::string& partner) : SMBase(CommandName) {
    set("partner", partner);
}

SMDirectMessageRead::SMDirectMessageRead(const std::string& messageId) : SMBase(CommandName) {
    set("message_id", messageId);
}

NF_GetNews::NF_GetNews() : SMBase(CommandName) {}

} // namespace tw
