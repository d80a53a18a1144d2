#pragma once

// What the server posts to the player: announcements, alerts, results and rewards.

#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

enum class GONewsType {
    unknown,
    feature,
    alert,
    dmessage,
    announcement,
    ladder,
    reward,
    lost_reward,
    event_description
};
TW_ENUM(GONewsType);

enum class GONewsSubtype {
    unknown,
    patchnote,
    game_news,
    shop_update,
    new_ship,
    new_hero,
    holyday_offer,
    no_social,
    maintainance,
    direct_message,
    event_mercenary,
    event_treasure_hunt,
    weekly_start,
    weekly_end,
    event_faction_event,
    event_coupling,
    clan_change_leader,
    user_change_leader,
    treasure_hunt,
    mercenary,
    tournaments,
    weekly,
    clan_salary,
    booster_unopen,
    faction
};
TW_ENUM(GONewsSubtype);

struct GONewsFeedEventData : Record {
    Ptr<RecompenseHelper> reward_info;
    /// What the claim paid, bonuses included; written by the server as the reward is claimed.
    Ptr<RecompenseHelper> paid_reward;
    std::string shop_category;
    std::string booster_id;

    TW_RECORD(GONewsFeedEventData);
};

struct GONewsFeedEvent : Record {
    std::int64_t created_at = 0;
    std::int64_t start_time = 0;
    std::int64_t expiration_time = 0;
    std::string img_id;
    std::string message; // or a text key
    std::string short_message;
    std::string linked_id; // an offer, an event or a direct message
    std::int64_t user_id = 0;
    std::string type;
    std::string subtype;
    Ptr<GONewsFeedEventData> data;

    std::int64_t show_time() const { return start_time > 0 ? start_time : created_at; }
    bool isRewardClaimable() const { return expiration_time <= 0; }
    bool hasReward() const;
    GONewsType getType() const;
    GONewsSubtype getSubtype() const;

    TW_RECORD(GONewsFeedEvent);
};

struct GONewsFeed : Record {
    std::int64_t last_news_read_time = 0;
    StringMap<Ptr<GONewsFeedEvent>> list;

    TW_RECORD(GONewsFeed);
};

} // namespace tw
