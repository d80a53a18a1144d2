#pragma once

#include "base/Json.h"
#include "game/data/heroes/GearData.h"

namespace tw {

class IPlayerState;

/// The kind of an item, as told by its name.
enum class GearCacheType { Gems, SkillBooks, English, Native, Tidewell, Skeleton, Spanish, Paint, Other };

/// The stock of one kind: counts of at least 1 by inventory id, in the order in which the items came. The one ordered
/// map is both the table by id and the list in arrival order, so no separate item records or list getter are kept.
using GearCacheContainer = StringMap<int>;

/// Several kinds of gear, wherever a mask is asked for.
constexpr GOInventoryType operator|(GOInventoryType a, GOInventoryType b) {
    return static_cast<GOInventoryType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool hasGearType(GOInventoryType mask, GOInventoryType type) {
    return (mask | type) == mask;
}

/// The player's gear inventory, grouped by kind.
class IGearCache : public virtual Object {
public:
    virtual void CreateCache(const Ptr<IPlayerState>& playerState) = 0;
    /// Follows a change of the gear inventory that the player document has already taken.
    virtual void UpdateCache(const Json& change) = 0;

    /// Null for a kind that has not been seen. The pointer lasts until the next change.
    virtual const GearCacheContainer* GetAllGearCollectionOfType(GearCacheType type) const = 0;
    virtual bool HasGearOfType(GOInventoryType mask) const = 0;
    virtual GearCacheType GearNameToType(std::string_view name) const = 0;
};

} // namespace tw
