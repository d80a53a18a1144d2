#pragma once

// The static settings of the mercenary market.

#include "base/Record.h"

namespace tw {

struct MarketLibInfo : Record {
    List<std::optional<int>> hero_reqs; // the weights of its heroes, from the first to the last; absent for no bound
    int collection_min = 0;             // the collection weight that it takes to enter

    TW_RECORD(MarketLibInfo);
};

/// The fair price of a battle is `hire_1` times the hero's weight to the power of `hire_2`, plus `hire_3`.
struct MercCoef : Record {
    float hire_1 = 0;
    float hire_2 = 0;
    float hire_3 = 0;

    TW_RECORD(MercCoef);
};

struct MercenaryTemplate : Record {
    StringMap<Ptr<MarketLibInfo>> markets;
    int subscription_time = 0;
    int merc_lifetime = 0;
    List<float> holder_coef_range; // the least and the most that a holder may ask, as factors of the fair price
    float reward_coef = 0;         // the holder's share of what hirers pay
    Ptr<MercCoef> merc_coefs;
    int req_level = 0;

    TW_RECORD(MercenaryTemplate);
};

class IMercenaryLibrary : public virtual Object {
public:
    /// Empty when the file could not be read.
    virtual Ptr<MercenaryTemplate> mercTemplate() const = 0;
};

} // namespace tw
