/*
 * Holds a player's public profile: identity, visibility settings and general statistics. The types
 * build on one another, from the bare id to the full card to a card with a message. The statistics
 * hang below `general` as nested records, which are created together with their owner.
 */
#pragma once

// The card that other players see of a player.

#include "base/Record.h"

namespace tw {

enum class ProfileStatus { online, offline, banned };
TW_ENUM(ProfileStatus);

struct TotalValue : Record {
    int total = 0;
    int value = 0;

    TW_RECORD(TotalValue);
};

// Each nested pointer is filled on construction, so a new record can be read down to
// `pie->pve->info->win` and gives 0 there.
struct ProfileGeneral : Record {
    struct BattleItemInfo : Record {
        int win = 0;
        int lose = 0;

        TW_RECORD(BattleItemInfo);
    };

    struct BattleItem : Record {
        float value = 0; // its share of the pie
        // Made anew for each item, so the four parts of a pie never start out sharing one win and
        // loss count.
        Ptr<BattleItemInfo> info = make<BattleItemInfo>();

        TW_RECORD(BattleItem);
    };

    struct Pie : Record {
        Ptr<BattleItem> pvp_ship = make<BattleItem>();
        Ptr<BattleItem> pve = make<BattleItem>();
        Ptr<BattleItem> tour = make<BattleItem>();
        Ptr<BattleItem> pvp_building = make<BattleItem>();

        TW_RECORD(Pie);
    };

    struct ProfileHeroes : Record {
        Ptr<TotalValue> collected = make<TotalValue>();
        float power = 0;

        TW_RECORD(ProfileHeroes);
    };

    struct ProfileActivity : Record {
        int hero_task_completed = 0;
        Ptr<TotalValue> achievements = make<TotalValue>();

        TW_RECORD(ProfileActivity);
    };

    Ptr<Pie> pie = make<Pie>();
    Ptr<ProfileHeroes> heroes = make<ProfileHeroes>();
    Ptr<ProfileActivity> activity = make<ProfileActivity>();

    TW_RECORD(ProfileGeneral);
};

struct ProfileId : Record {
    std::int64_t id = 0;

    TW_RECORD(ProfileId);
};

struct ProfileBase : ProfileId {
    ProfileStatus status = ProfileStatus::online;
    bool locked = false; // hidden from others
    bool search_locked = false;
    bool show_clan_tag = false;
    bool show_vip = false;
    std::string avatar;
    std::string name;
    int rating = 0;
    std::string locale;
    // This one default creates the whole tree below it, fourteen records for each profile, which
    // matters when many are made.
    Ptr<ProfileGeneral> general = make<ProfileGeneral>();

    TW_RECORD(ProfileBase, ProfileId);
};

struct ProfileWithMessage : ProfileBase {
    std::string message; // the taunt

    TW_RECORD(ProfileWithMessage, ProfileBase);
};

} // namespace tw
