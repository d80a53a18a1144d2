/*
 * Keeps the player's gear counts grouped by kind, so a question about one kind needs no walk over
 * the whole inventory. CreateCache stores the player state and fills the groups, and must come
 * first, because a rebuild reads through that state. Later diffs are applied key by key or
 * answered with a rebuild. Both ways write through setCount, which finds the group from the item's
 * name.
 */
#include "game/heroes/development/gear/GearCache.h"

#include "base/Text.h"
#include "game/core/json/MergeObject.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/PlayerRecords.h"

namespace tw {
namespace {

// Ties a piece of an item's name to its cache group and to the inventory type that masks are
// tested against. Several groups may share one inventory type.
struct ItemKind {
    std::string_view mark;
    GearCacheType type;
    GOInventoryType inventoryType;
};

/// The first that matches decides.
constexpr ItemKind kKinds[] = {
    {"gem", GearCacheType::Gems, GOInventoryType::gear_gem},
    {"skill_book", GearCacheType::SkillBooks, GOInventoryType::gear_skillbook},
    {"eng_", GearCacheType::English, GOInventoryType::gear_item},
    {"native_", GearCacheType::Native, GOInventoryType::gear_item},
    {"tidewell_", GearCacheType::Tidewell, GOInventoryType::gear_item},
    {"skeleton_", GearCacheType::Skeleton, GOInventoryType::gear_item},
    {"spanish_", GearCacheType::Spanish, GOInventoryType::gear_item},
    {"paint_", GearCacheType::Paint, GOInventoryType::gear_paint},
};

} // namespace

void GearCache::CreateCache(const Ptr<IPlayerState>& playerState) {
    _playerState = playerState;
    rebuild();
}

void GearCache::rebuild() {
    _cache.clear();
    // The cache is cleared before this test, so a player without an inventory ends with no stock
    // rather than the former one.
    if (const Ptr<PlayerInventory> inventory = _playerState->state()->inventory) {
        for (const auto& [name, count] : inventory->by_type.get(Inventory::Gear)) {
            setCount(name, count);
        }
    }
}

void GearCache::UpdateCache(const Json& change) {
    // Plain keys, or none at all, may stand for a whole new map, and then the diff does not say what is gone: the
    // document is read again rather than each such key logged and dropped, which would leave the stock stale.
    const List<std::string> keys = change.keys();
    if (keys.empty() || !keys.all(&MergeObject::hasCommandInName)) {
        rebuild();
        return;
    }
    for (const auto& [key, value] : change.members()) {
        const std::string_view name = MergeObject::getFieldName(key);
        if (name.empty()) {
            continue;
        }
        // Add is relative and the default is absolute: with 3 in stock, adding 2 gives 5, while a
        // plain 2 gives 2. Remove ignores the value.
        switch (MergeObject::getMergeCommand(key)) {
        case MergeCommand::Add:
            setCount(name, _cache[GearNameToType(name)].get(name) + value.asInt());
            break;
        case MergeCommand::Remove:
            setCount(name, 0);
            break;
        default:
            setCount(name, value.asInt());
        }
    }
}

// Keeps the rule that a stored count is above zero, so holds can judge a group by whether it is
// empty. The lookup may create an empty group, so a group's presence alone does not mean stock.
void GearCache::setCount(std::string_view name, int count) {
    GearCacheContainer& stock = _cache[GearNameToType(name)];
    if (count > 0) {
        stock.set(name, count);
    } else {
        stock.erase(name);
    }
}

bool GearCache::holds(GearCacheType type) const {
    const GearCacheContainer* stock = _cache.find(type);
    return stock && !stock->empty();
}

// One stocked group among those that fit the mask is enough. Items filed under Other have no row
// in the table and don't count here.
bool GearCache::HasGearOfType(GOInventoryType mask) const {
    return std::any_of(std::begin(kKinds), std::end(kKinds),
                       [&](const ItemKind& kind) { return hasGearType(mask, kind.inventoryType) && holds(kind.type); });
}

// The name must start with the mark's first letter and contain the mark somewhere: "gold_gem" is a
// gem, but "red_gem" matches no row and becomes Other.
GearCacheType GearCache::GearNameToType(std::string_view name) const {
    for (const ItemKind& kind : kKinds) {
        if (name.starts_with(kind.mark.front()) && text::contains(name, kind.mark)) {
            return kind.type;
        }
    }
    return GearCacheType::Other;
}

} // namespace tw
