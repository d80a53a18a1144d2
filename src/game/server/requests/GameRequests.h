// Requests of the session as a whole: its start, checks of timed sections, flags, saves and news.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

// The state name is optional, so a start without one is written as std::nullopt, not as an empty
// string.
struct SMGameStart : SMBase {
    static constexpr char CommandName[] = "game_start";
    explicit SMGameStart(const std::optional<std::string>& stateName);
};

struct SMPing : SMBase {
    static constexpr char CommandName[] = "ping";
    SMPing();
};

// Checks a section by its type alone; use SMCheckWithIDs to narrow the check to certain ids.
struct SMCheck : SMBase {
    static constexpr char CommandName[] = "check";
    explicit SMCheck(const std::string& type);
};

struct SMCheckWithIDs : SMBase {
    // Deliberately equal to the string in SMCheck, so code that looks up a request by its command
    // name cannot tell the two types apart.
    static constexpr char CommandName[] = "check";
    SMCheckWithIDs(const std::string& type, const std::vector<std::string>& ids);
};

// The value is Json and not a string, so a flag can hold a number, a boolean or a whole object, in
// contrast to the two requests below.
struct SMFlagSet : SMBase {
    static constexpr char CommandName[] = "flag_set";
    SMFlagSet(const std::string& key, const Json& value);
};

struct SMDictionaryUpdate : SMBase {
    static constexpr char CommandName[] = "dictionary_update";
    SMDictionaryUpdate(const std::string& target, const std::string& key, const std::string& value);
};

// Has the shape of SMDictionaryUpdate, with a mode in place of the target. The value is text, so
// structured data must be serialised before the call.
struct SMStorageSet : SMBase {
    static constexpr char CommandName[] = "storage_set";
    SMStorageSet(const std::string& mode, const std::string& key, const std::string& value);
};

struct SMSetBundlePart : SMBase {
    static constexpr char CommandName[] = "set_bundle_part";
    explicit SMSetBundlePart(const std::string& part);
};

struct SMPartnerSet : SMBase {
    static constexpr char CommandName[] = "service_set_partner";
    explicit SMPartnerSet(const std::string& partner);
};

// Marks one message at a time; several messages need several requests.
struct SMDirectMessageRead : SMBase {
    static constexpr char CommandName[] = "view_direct_message";
    explicit SMDirectMessageRead(const std::string& messageId);
};

struct NF_GetNews : SMBase {
    static constexpr char CommandName[] = "news_feed";
    NF_GetNews();
};

} // namespace tw
