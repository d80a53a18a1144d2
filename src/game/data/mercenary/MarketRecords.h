#pragma once

// What the mercenary model builds for its windows.

#include "base/Record.h"

namespace tw {

struct GOHero;
struct PlayerHero;

/// What a holder may ask for one battle of a hero.
struct RentPrice {
    float fairPrice = 0;
    int rentMin = 0;
    int rentMax = 0;
};

enum class MarketType { none, sell, market, clan, heroes };
TW_ENUM(MarketType);

enum class MarketStatus { none, open, show, locked, limit_reached, no_mercenaries, mercenaries_send_nobody };
TW_ENUM(MarketStatus);

enum class MarketSort { none = -1, cost, weight };
TW_ENUM(MarketSort);

enum class MercResultStatus { none, send_to_srv, success };
TW_ENUM(MercResultStatus);

enum class MercError { wrongPrice, noneBattles };
TW_ENUM(MercError);

/// A market. A collection size of -1 is not set.
struct MarketItemGO : Record {
    std::string id;
    MarketType type = MarketType::none;
    int fromHeroCollection = -1;
    int toHeroCollection = -1;
    int minHeroCollection = -1;
    int myHeroCollection = -1;
    int rentLimit = 0;
    int minMarketWeight = 0;
    MarketStatus status = MarketStatus::none;

    TW_RECORD(MarketItemGO);
};

/// A hero on offer.
struct MarketHeroGO : Record {
    float price = 0;
    Ptr<PlayerHero> hero;
    std::string name; // the owner's
    int battles_left = 0;

    TW_RECORD(MarketHeroGO);
};

struct MarketShortKey : Record {
    std::int64_t holderId = 0;
    std::string heroId;
    int weight = 0;
    float price = 0;
    int level = 0;

    TW_RECORD(MarketShortKey);
};

struct MarketFilter : Record {
    std::string marketId;
    List<std::string> factions;
    List<std::string> rarity;
    int minWeight = 0;
    int minLevel = 0;
    float maxPrice = 0;

    TW_RECORD(MarketFilter);
};

/// A hero that the player has hired.
struct HireHeroGO : Record {
    std::string id; // what stands in the player's team
    std::string eventId;
    std::string holderId;
    std::string heroId; // the template
    Ptr<PlayerHero> hero;

    TW_RECORD(HireHeroGO);
};

/// A hero that the player rents out.
struct RentHeroGO : Record {
    float minPrice = 0;
    float maxPrice = 0;
    float currentPrice = 0;
    float fairPrice = 0;
    float winPrice = 0;
    Ptr<PlayerHero> hero;
    int currentFight = 0;
    int maxFight = 0;

    TW_RECORD(RentHeroGO);
};

struct MercEndPersonGO : Record {
    std::string id;
    int fights = 0;
    int gold = 0;

    TW_RECORD(MercEndPersonGO);
};

/// What a hero earned by the end of the event, and from whom.
struct MercEndHeroGO : Record {
    Ptr<GOHero> hero;
    int allFights = 0;
    int leftFights = 0;
    int gold = 0;
    List<Ptr<MercEndPersonGO>> persons;

    TW_RECORD(MercEndHeroGO);
};

} // namespace tw
