#pragma once

// The chests of `ISimpleLibrary<Booster>`.

#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"
#include "game/data/store/ClientOnly.h"

namespace tw {

struct RecompenseHelper;

enum class BoosterTypes { none, hero, gear, currency, avatar };
TW_ENUM(BoosterTypes);

struct BoosterHeroIDGenerateParameters : Record {
    std::string column_name; ///< a hero rarity

    TW_RECORD(BoosterHeroIDGenerateParameters);
};

struct BoosterHeroGenerateParameters : Record {
    Ptr<BoosterHeroIDGenerateParameters> hero_id;
    List<int> amount;

    TW_RECORD(BoosterHeroGenerateParameters);
};

/// One kind of drop.
struct BoosterGenerateParameters : Record {
    float probability = 0;
    List<int> amount; ///< the least and the most
    Ptr<BoosterHeroGenerateParameters> hero;

    TW_RECORD(BoosterGenerateParameters);
};

struct Booster : Record {
    Ptr<ClientOnly> client;
    BoosterTypes type = BoosterTypes::none;
    Ptr<RecompenseHelper> price;
    std::string product_id; ///< empty for one sold for game currency
    List<Ptr<BoosterGenerateParameters>> all_of;
    StringMap<Ptr<BoosterGenerateParameters>> one_of; ///< by hero rarity
    std::string quest_for_free;                       ///< the quest that hands it out
    bool is_one_of = false;                           ///< it can be bought only once
    List<std::string> event_id;                       ///< the holidays that it belongs to

    TW_RECORD(Booster);
};

} // namespace tw
