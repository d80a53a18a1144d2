#pragma once

#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IGOHeroFactory;
class IHeroesLibrary;
enum class destoryGearType;
struct HeroGearTemplate;

/// Keeps nothing but the inventory cache; everything else is read from the player document at each call.
class GearModel final : public ServerModel, public IGearModel {
public:
    GearModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IHeroesLibrary> heroesLibrary,
              Ptr<IGOHeroFactory> heroFactory, Ptr<ISimpleLibrary<GearTemplate>> gearLibrary,
              Ptr<ISimpleLibrary<HeroGearTemplate>> heroGearLibrary);

    int maxGearLevel() const override;
    Ptr<IGearCache> gearCache() const override { return _cache; }
    Wrappers wrapHeroGear(const Ptr<GOHero>& hero) override;
    Wrappers wrapHeroGems(const Ptr<GOHero>& hero) override;
    Wrappers wrapHeroSkillBooks(const Ptr<GOHero>& hero) override;
    void excludeExistAbility(Wrappers& books, const Ptr<GOHero>& hero) const override;
    Ptr<GearWrapper> wrapGear(const Ptr<GearData>& data, int slot, bool withStatus) override;
    GearStatus gearStatus(const Wrappers& gear, int gearLevel) const override;
    bool canFuse(int gearLevel, const Wrappers& gear) const override;
    Wrappers inventory(GOInventoryType mask) override;
    Wrappers gearDict(GOInventoryType type) override;
    List<Ptr<GOHero>> suitableHeroes(const Ptr<GearWrapper>& gear) override;
    bool hasGearInInventory(GOInventoryType mask) const override { return _cache->HasGearOfType(mask); }
    bool canCraftOrHas(const Ptr<GearWrapper>& gear, Ptr<RecompenseHelper>& price, bool forceCraftOne) override;
    bool canCraftGems(const Ptr<GearWrapper>& gear, Ptr<RecompenseHelper>& price) const override;
    void heroAddGear(const std::string& heroId, int slot, GOInventoryType type,
                     const std::string& inventoryId) override;
    void heroAddColor(const std::string& heroId, int slot, GOInventoryType type,
                      const std::string& inventoryId) override;
    void heroDestroyGear(const std::string& heroId, int slot, GOInventoryType type) override;
    void heroExtractGear(const std::string& heroId, int slot, GOInventoryType type) override;
    void gearCraft(const Ptr<GearWrapper>& gear, Action<const Ptr<GearWrapper>&> onDone,
                   Action<const std::string&> onError) override;
    void heroFuse(const std::string& heroId) override;
    void buyPaint(int count, const std::string& id, int tier, Action<bool> onDone) override;

private:
    const StringMap<int>& ownedGear() const;
    Ptr<GearTemplate> templateOf(const std::string& id) const;
    Ptr<GOHero> battleHero(const std::string& heroId) const;

    Wrappers wrapSpecialSlots(const GOHero& hero, const List<Ptr<GearData>>& slots, GOInventoryType type,
                              const std::string& excludedAbility);
    void updateStatus(const Ptr<GearWrapper>& gear, const std::string& excludedAbility = {});
    int countForEmptySlot(GOInventoryType type, const std::string& excludedAbility) const;
    /// Takes what it uses out of `stock`.
    bool reserve(const GearWrapper& target, int quantity, GearCacheContainer& stock, Ptr<RecompenseHelper>& price);

    void removeGear(const std::string& heroId, int slot, GOInventoryType type, destoryGearType mode);
    void onInventoryChanged(const std::string& command, const Json& change);

    Ptr<IPlayerState> _playerState;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<IGOHeroFactory> _heroFactory;
    Ptr<ISimpleLibrary<GearTemplate>> _gearLibrary;
    Ptr<ISimpleLibrary<HeroGearTemplate>> _heroGearLibrary;
    Ptr<IGearCache> _cache;
};

} // namespace tw
