#pragma once

// The sections of the hero catalogues that hold for all heroes.

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

struct Requirement;

/// A price table. Its catalogue gives the keys their meaning; each list holds one reward list for each rarity.
struct Price : Record {
    StringMap<List<Json>> data;

    TW_RECORD(Price);
};

/// When heroes may be disassembled.
struct GOHeroDevourTemplate : Record {
    int min_collection_size = 0;
    int warning_count = 0;

    TW_RECORD(GOHeroDevourTemplate);
};

struct RecolorParamRarity : Record {
    int count = 0;

    TW_RECORD(RecolorParamRarity);
};

struct RecolorParam : Record {
    Ptr<RecolorParamRarity> common;
    Ptr<RecolorParamRarity> uncommon;
    Ptr<RecolorParamRarity> rare;
    Ptr<RecolorParamRarity> legendary;
    Ptr<RecolorParamRarity> epic;

    TW_RECORD(RecolorParam);
};

struct Stamina : Record {
    StringMap<int> maximum; // by rarity name
    int restore_time = 0;   // seconds for one part
    int free_time_left = 0;
    int min_price = 0;
    int max_price = 0;
    int battle_cost = 0;
    int hero_min_weight = 0;
    int hero_w_shrink_coef = 0;
    float hero_w_increases_coef = 0;

    TW_RECORD(Stamina);
};

/// One enhancement level.
struct Enhance : Record {
    List<Ptr<Requirement>> reqs;
    StringMap<float> coef_by_level;
    Ptr<Price> price = make<Price>();

    TW_RECORD(Enhance);
};

struct FactionsCatalogue : Record {
    std::string dir;
    List<std::string> list;

    TW_RECORD(FactionsCatalogue);
};

struct ClientConfig : Record {
    float minCoef = 0;
    float maxCoef = 0;

    TW_RECORD(ClientConfig);
};

} // namespace tw
