/*
 * Builds the table that tells, for each entity a row may name, which conditions it offers and
 * which further fields it uses. The entities common to requirements and goals stand in one
 * constant table, and each public function adds rows of its own. Both go through initDictionary,
 * which unpacks the text and bit flags of a Row into an EntityFields; fieldsCount works from that
 * unpacked form alone.
 */
#include "game/sequences/documents/QuestRequirementsHelper.h"

#include "base/Text.h"

namespace tw::QuestRequirementsHelper {
namespace {

// Each list is written out whole, the add condition "+" included where a list ends with it, rather than joined from
// the others at start-up.
constexpr const char* ConditionsEmpty = "";
// The conditions in these lists are separated by spaces, since initDictionary splits them there:
// this one gives "&&" and "||". A condition can therefore hold no space itself.
constexpr const char* ConditionsAndOr = "&& ||";
constexpr const char* ConditionsEquality = "= !=";
constexpr const char* ConditionsCompare = "< <= = != >= >";
constexpr const char* ConditionsPvPBuildings = "all < <= = != >= >";
constexpr const char* ConditionsCompareAndOr = "&& || < <= = != >= >";
constexpr const char* ConditionsCompareOrAdd = "< <= = != >= > +";
constexpr const char* ConditionsAll = "&& || < <= = != >= > +";

// Each value is a bit of its own, so a row can join them with |. For example, kValue | kCount |
// kSingle is 1 + 2 + 4 = 7.
enum Uses { kValue = 1, kCount = 2, kSingle = 4, kParameter = 8, kJoined = 16 };

struct Row {
    const char* entity;
    const char* conditions;
    int uses;
};

// Holds just the entities that mean the same in both catalogues. "inventory" and "counter" are
// left out because goals also offer "+" for them, so each catalogue brings its own row.
constexpr Row baseFields[] = {
    {"none", ConditionsEmpty, 0},
    {"flag", ConditionsAndOr, kValue},
    {"no_flag", ConditionsAndOr, kValue},
    {"quest_complete", ConditionsAndOr, kValue},
    {"level", ConditionsCompare, kCount},
    {"exp", ConditionsCompare, kCount},
    {"gold", ConditionsCompare, kCount},
    {"premium", ConditionsCompare, kCount},
    {"episode_complete", ConditionsAndOr, kValue},
    {"available_quest_with_tags", ConditionsAndOr, kValue},
    {"not_available_quest_with_tags", ConditionsAndOr, kValue},
    {"node_init_complete", ConditionsEmpty, 0},
    {"pvp_building_captured", ConditionsPvPBuildings, kCount},
    {"quest_with_tag_and_status", ConditionsAndOr, kValue | kCount | kSingle},
    {"vip_points", ConditionsCompare, kCount},
    {"vip_status", ConditionsCompare, kValue | kSingle},
    {"forever_vip_status", ConditionsCompare, kValue | kSingle},
    {"hero_open", ConditionsAndOr, kValue},
    {"hero_available", ConditionsAndOr, kValue},
    {"daily_reward", ConditionsEquality, kValue | kSingle},
    {"daily_reward_owned", ConditionsEquality, kCount},
    {"hero_upgrade", ConditionsEquality, kCount},
    {"matchmaking_rating", ConditionsCompare, kCount},
    {"tournament_join_available", ConditionsEquality, kCount},
    {"hero_task_complete", ConditionsAndOr, kValue},
    {"hero_count", ConditionsCompare, kCount},
    {"hero_faction_count", ConditionsCompare, kValue | kCount | kSingle},
    {"hero_rarity_count", ConditionsCompare, kValue | kCount | kSingle},
    {"hero_task_with_class", ConditionsAndOr, kValue | kCount},
    {"tour_place", ConditionsCompare, kCount},
    {"regdate", ConditionsCompare, kValue | kSingle},
    {"stash_exists", ConditionsAndOr, kValue},
    {"stash_value", ConditionsCompare, kValue | kCount | kParameter | kJoined},
    {"modifier_active", ConditionsAndOr, kValue},
    {"is_subscription_active", ConditionsEmpty, kValue | kSingle},
    {"subscription_current_prolong", ConditionsCompare, kValue | kCount | kSingle},
    {"subscription_alltime_prolong", ConditionsCompare, kValue | kCount | kSingle},
    {"user_locale", ConditionsAndOr, kValue},
};

// The extra rows are appended before the loop, so they pass through the same unpacking as the
// shared ones and are set after them.
StringMap<EntityFields> initDictionary(const List<Row>& extra) {
    List<Row> rows(std::begin(baseFields), std::end(baseFields));
    rows.append(extra);
    StringMap<EntityFields> entities;
    for (const Row& row : rows) {
        const auto uses = [&](Uses field) { return (row.uses & field) != 0; };
        // The values are matched by position, so their order must stay that of the members of
        // EntityFields. Swapping two flags would still compile.
        entities.set(row.entity, {text::split(row.conditions, ' ', text::Split::RemoveEmpty), uses(kValue),
                                  uses(kCount), uses(kSingle), uses(kParameter), uses(kJoined)});
    }
    return entities;
}

} // namespace

// Adds up booleans as 0 or 1. A joined value and count take one field instead of two:
// "stash_value" has conditions, a parameter and the joined pair, so 3, where unjoined it would be
// 4. "level" has conditions and a count, so 2.
int EntityFields::fieldsCount() const {
    const int values = concatValueAndCount ? (isValue || isCount) : isValue + isCount;
    return !conditions.empty() + hasParameter + values;
}

StringMap<EntityFields> requirementsEntityFields() {
    return initDictionary({
        {"inventory", ConditionsCompareAndOr, kValue | kCount},
        {"counter", ConditionsCompare, kValue | kCount},
        {"nodes", ConditionsAndOr, kValue},
        {"total_hero_weight", ConditionsCompare, kCount},
        {"global_rating", ConditionsCompare, kCount},
        {"treasure_hunt_max_level", ConditionsCompare, kCount},
        {"tech_tree_level", ConditionsCompare, kCount},
    });
}

StringMap<EntityFields> goalsEntityFields() {
    return initDictionary({
        {"inventory", ConditionsAll, kValue | kCount},
        {"counter", ConditionsCompareOrAdd, kValue | kCount},
    });
}

} // namespace tw::QuestRequirementsHelper
