#pragma once

#include "standin/rules/Call.h"

/// The requirements that catalogues write as [entity, token, value] lists, such as [["level", ">=", 8]], judged on the
/// player's document as a server judges them before it lets the player in.
namespace tw::standin {

/// The entity of the first requirement that the player does not meet ("level", "total_hero_weight"); empty when all
/// hold. A requirement of another entity is no concern of these rules, and holds.
std::string unmetRequirement(const Call& call, const Json& requirements);

/// Refuses with "<entity>_too_low" ("level_too_low") when a requirement does not hold.
void requireMet(const Call& call, const Json& requirements);

} // namespace tw::standin
