/*
 * Judges catalogue requirement lists against numbers in the player's document and stops at the
 * first that fails. unmetRequirement names that entity, and requireMet turns the name into a
 * refusal.
 */
#include "standin/features/Requirements.h"

namespace tw::standin {
namespace {

/// Where the document keeps what an entity measures; empty for one that these rules leave to others.
std::string measuredAt(const std::string& entity) {
    // A new entity needs its document path here; until then its requirements pass unjudged.
    if (entity == "level")
        return "level";
    if (entity == "total_hero_weight")
        return "heroes.total_hero_weight";
    return {};
}

bool holds(std::int64_t value, const std::string& token, std::int64_t wanted) {
    if (token == ">=")
        return value >= wanted;
    if (token == ">")
        return value > wanted;
    if (token == "<=")
        return value <= wanted;
    if (token == "<")
        return value < wanted;
    if (token == "!=")
        return value != wanted;
    // Any token not listed above, the empty one included, asks for equality.
    return value == wanted;
}

} // namespace

std::string unmetRequirement(const Call& call, const Json& requirements) {
    if (!requirements.is_array())
        return {};
    for (const Json& requirement : requirements) {
        // An entry that is no list, has fewer than three elements or lacks a number at the end is
        // passed over, and so counts as met.
        if (!requirement.is_array() || requirement.size() < 3 || !requirement[2].is_number())
            continue;
        const std::string entity = requirement[0].is_string() ? requirement[0].get<std::string>() : std::string();
        const std::string path = measuredAt(entity);
        const std::string token = requirement[1].is_string() ? requirement[1].get<std::string>() : std::string();
        // At level 7, ["level", ">=", 8] fails here and gives "level", which requireMet refuses as
        // "level_too_low".
        if (!path.empty() && !holds(call.number(path), token, requirement[2].get<std::int64_t>()))
            return entity;
    }
    return {};
}

void requireMet(const Call& call, const Json& requirements) {
    const std::string unmet = unmetRequirement(call, requirements);
    require(unmet.empty(), unmet + "_too_low");
}

} // namespace tw::standin
