#pragma once

#include "base/Record.h"

namespace tw {

/// One precondition of the static data, written there as `[entity, token, operand, value]`. The feature that
/// evaluates it decides what the entity means. A list of requirements can hold empty pointers.
struct Requirement : Record {
    enum class Entity {
        level,
        exp,
        premium,
        gold,
        inventory,
        flag,
        no_flag,
        nodes,
        quest_complete,
        start_time,
        episode_complete,
        node_init_complete,
        counter,
        total_hero_weight,
        global_rating,
        available_quest_with_tags,
        not_available_quest_with_tags,
        pvp_building_captured,
        quest_with_tag_and_status,
        vip_status,
        vip_points,
        forever_vip_status,
        hero_open,
        hero_available,
        daily_reward,
        daily_reward_owned,
        hero_upgrade,
        hero_level,
        matchmaking_rating,
        tournament_join_available,
        hero_task_complete,
        hero_count,
        hero_faction_count,
        hero_rarity_count,
        hero_task_with_class,
        tour_place,
        regdate,
        stash_exists,
        stash_value,
        treasure_hunt_max_level,
        tech_tree_level,
        modifier_active,
        is_subscription_active,
        subscription_current_prolong,
        subscription_alltime_prolong,
        user_locale,
        max_power_rating
    };
    enum class Token { Unknown, Less, LessEqual, Equal, NotEqual, More, MoreEqual, Add, Has, OneOf, And, Or, All };

    Entity entity = Entity::level;
    Token token = Token::Unknown;
    List<std::string> items; // the named operands; empty for none, as no check tells none from an empty list
    int value = 0;

    TW_RECORD(Requirement);
};
TW_ENUM(Requirement::Entity);
TW_ENUM(Requirement::Token);

} // namespace tw
