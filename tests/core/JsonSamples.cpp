/*
 * Registers the fields of the sample records and the parsers of Loot, which build a loot from JSON
 * that is no object.
 */
#include "JsonSamples.h"

#include "base/Fields.h"

namespace tw::samples {
namespace {

Ptr<Loot> lootOfSize(int size) {
    const auto loot = make<Loot>();
    loot->size = size;
    return loot;
}

Ptr<Loot> parseLoot(const Json& data) {
    // A value that is no array gives no loot, while [0,0] gives size 2 whatever its items are.
    return data.isArray() ? lootOfSize(static_cast<int>(data.size())) : nullptr;
}

List<Ptr<Loot>> parseLoots(const Json& data) {
    List<Ptr<Loot>> loots;
    for (const Json& item : data.items()) {
        loots.push_back(lootOfSize(item.asInt()));
    }
    return loots;
}

} // namespace

TW_ENUM_VALUES(Metal, Tin, Silver, Gold);
TW_FIELDS(Hero, level, name, mate);
TW_FIELDS(Mine, ore, time_left);
TW_FIELDS(Player, gold, exp, luck, rating, banned, title, medal, rank, items, tags, hero, team, heroes, counts, lists,
          loot, loots, stash, hoards, mine, raw);

TW_TABLE(Loot) {
    TW_MEMBERS(size);
    table.parser(&parseLoot);
    table.listParser(&parseLoots);
}

} // namespace tw::samples
