// Readers of server events. An event is an object with a "name" and, under "users", one diff of the player document:
// its user part. Where there is none, the result is a null `Json`.
#pragma once

#include "base/Json.h"
#include "base/Ptr.h"

namespace tw {

struct RecompenseHelper;

namespace ServerMessageUtility {

inline constexpr char CommandKey[] = "name";
inline constexpr char UsersKey[] = "users";

std::optional<std::string> getCommandFromEvent(const Json& event);
Json getUserFromEvent(const Json& event);
/// The user part of the first event of that name.
Json getUserFromEvents(const Json& events, std::string_view commandName);
/// A new object with the user parts of all the events merged into it.
Json getUserMergedFromEvents(const Json& events);
/// What a user part gives the player; empty for a null one.
Ptr<RecompenseHelper> rewardFromUser(const Json& userState);

} // namespace ServerMessageUtility
} // namespace tw
