#pragma once

// The mercenary markets in the player document: players rent their heroes out for a number of battles.

#include "base/Json.h"
#include "base/Record.h"
#include "game/data/events/GOSchedulerEvents.h"

namespace tw {

struct PlayerHero;
struct RecompenseHelper;

/// One of the player's heroes on a market.
struct MercHeroInfo : Record {
    std::string market;
    int hire_count = 0;
    Ptr<PlayerHero> hero;
    List<int> price_range; // lowest, highest
    int battles_left = 0;
    float rent_price = 0;

    TW_RECORD(MercHeroInfo);
};

/// What one hirer did with a hero.
struct MercHeroPerson : Record {
    int count = 0; // battles
    float hire_reward = 0;

    TW_RECORD(MercHeroPerson);
};

struct MarketInfo : Record {
    StringMap<int> list_to_rent;

    TW_RECORD(MarketInfo);
};

// The markets' own info record is empty and no field holds it, so it has no type here.
struct Mercenary : Record {
    StringMap<StringMap<Ptr<MercHeroInfo>>> merc_info;
    StringMap<Ptr<MarketInfo>> markets;

    TW_RECORD(Mercenary);
};

struct MercenaryEvent : Record {
    int id = 0;
    std::int64_t started_at = 0;
    std::int64_t expired_at = 0;
    std::string l10n_key;
    int rent_limit = 0;
    int hire_limit = 0;
    SchedulerStatus status = SchedulerStatus::none;
    StringMap<Json> markets;
    StringMap<Ptr<MercHeroInfo>> rent_list; // by hero id
    int hired = 0;

    TW_RECORD(MercenaryEvent);
};

struct MercenaryReward : Record {
    Ptr<RecompenseHelper> reward;
    int event_id = 0;
    int hire_count = 0;
    int comission = 0; // the server's spelling
    List<StringMap<StringMap<Ptr<MercHeroPerson>>>> reward_detail;

    TW_RECORD(MercenaryReward);
};

} // namespace tw
