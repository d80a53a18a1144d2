#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

struct ClientOnly;
struct RecompenseHelper;

/// A fixed bundle of goods.
struct Pack : Record {
    Ptr<RecompenseHelper> price;
    Ptr<RecompenseHelper> items;
    Ptr<ClientOnly> client;
    std::string product_id;       ///< empty for a pack sold for game currency
    std::string quest_for_free;   ///< the quest that hands it out
    bool is_one_of = false;       ///< it can be bought only once
    bool is_subscription = false; ///< then its id is "<subscription>_<option>"
    List<std::string> event_id;   ///< the holidays that it belongs to

    TW_RECORD(Pack);
};

struct Packs : Record {
    static constexpr char FilePath[] = "packs.json";

    StringMap<Ptr<Pack>> objects;

    TW_RECORD(Packs);
};

} // namespace tw
