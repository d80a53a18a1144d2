#pragma once

#include "base/Record.h"

namespace tw {

enum class BoosterTypes { none, hero, gear, currency, avatar };

/// How a booster looks when it is opened.
struct BoosterClient : Record {
    std::string chest_type;
    std::string imitate;
    List<int> available_item_tiers;
};

/// One chest of the booster catalogue.
struct Booster : Record {
    BoosterTypes type = BoosterTypes::none;
    Ptr<BoosterClient> client;
};

} // namespace tw
