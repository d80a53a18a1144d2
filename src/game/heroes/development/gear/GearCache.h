#pragma once

#include "game/data/heroes/gear/IGearCache.h"

namespace tw {

/// Merges the changes that carry a command, and reads the document again for all others.
class GearCache final : public IGearCache {
public:
    void CreateCache(const Ptr<IPlayerState>& playerState) override;
    void UpdateCache(const Json& change) override;
    const GearCacheContainer* GetAllGearCollectionOfType(GearCacheType type) const override {
        return _cache.find(type);
    }
    bool HasGearOfType(GOInventoryType mask) const override;
    GearCacheType GearNameToType(std::string_view name) const override;

private:
    void rebuild();
    void setCount(std::string_view name, int count);
    bool holds(GearCacheType type) const;

    Ptr<IPlayerState> _playerState;
    OrderedMap<GearCacheType, GearCacheContainer> _cache;
};

} // namespace tw
