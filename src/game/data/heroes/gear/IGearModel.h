#pragma once

#include "base/Event.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/data/heroes/gear/IGearCache.h"

namespace tw {

struct GOHero;

/// The player's gear, gems, skill books and paints. The requests take effect through the player document.
class IGearModel : public virtual Object {
public:
    using Wrappers = List<Ptr<GearWrapper>>;

    Event<> onGearInventoryChanged;
    /// For each owned item that a change touched; the wrapper has only its id and tier.
    Event<const Ptr<GearWrapper>&> onGearChanged;

    virtual int maxGearLevel() const = 0;
    virtual Ptr<IGearCache> gearCache() const = 0;

    // One wrapper for each slot that the hero has, also stored in the hero. An empty slot gives one without id.
    virtual Wrappers wrapHeroGear(const Ptr<GOHero>& hero) = 0;
    virtual Wrappers wrapHeroGems(const Ptr<GOHero>& hero) = 0;
    virtual Wrappers wrapHeroSkillBooks(const Ptr<GOHero>& hero) = 0;
    /// Drops the books that teach the hero's own passive ability.
    virtual void excludeExistAbility(Wrappers& books, const Ptr<GOHero>& hero) const = 0;
    virtual Ptr<GearWrapper> wrapGear(const Ptr<GearData>& data, int slot, bool withStatus) = 0;

    /// The status of a hero's whole set. A full set counts as `Equipped` only while it can still be fused.
    virtual GearStatus gearStatus(const Wrappers& gear, int gearLevel) const = 0;
    virtual bool canFuse(int gearLevel, const Wrappers& gear) const = 0;

    /// The owned items of those kinds, by kind, id and falling tier.
    virtual Wrappers inventory(GOInventoryType mask) = 0;
    /// Every catalogue item of one kind at its first tier, with the owned count.
    virtual Wrappers gearDict(GOInventoryType type) = 0;
    /// The heroes that wear the item, once for each gear level at which they do.
    virtual List<Ptr<GOHero>> suitableHeroes(const Ptr<GearWrapper>& gear) = 0;
    virtual bool hasGearInInventory(GOInventoryType mask) const = 0;

    /// Whether the needed number is owned or can be crafted, which adds to `price`. With `forceCraftOne`: whether one
    /// more can be made.
    virtual bool canCraftOrHas(const Ptr<GearWrapper>& gear, Ptr<RecompenseHelper>& price, bool forceCraftOne) = 0;
    /// Whether enough are owned to make one of the next tier, and at what price.
    virtual bool canCraftGems(const Ptr<GearWrapper>& gear, Ptr<RecompenseHelper>& price) const = 0;

    virtual void heroAddGear(const std::string& heroId, int slot, GOInventoryType type,
                             const std::string& inventoryId) = 0;
    /// Replaces the worn paint; an inventory id without an item clears the slot.
    virtual void heroAddColor(const std::string& heroId, int slot, GOInventoryType type,
                              const std::string& inventoryId) = 0;
    virtual void heroDestroyGear(const std::string& heroId, int slot, GOInventoryType type) = 0;
    virtual void heroExtractGear(const std::string& heroId, int slot, GOInventoryType type) = 0;
    /// Exactly one of the callbacks comes: with the crafted item in the wrapper's slot, or with the refusal.
    virtual void gearCraft(const Ptr<GearWrapper>& gear, Action<const Ptr<GearWrapper>&> onDone = {},
                           Action<const std::string&> onError = {}) = 0;
    virtual void heroFuse(const std::string& heroId) = 0;
    /// `onDone` is told whether the paint was bought.
    virtual void buyPaint(int count, const std::string& id, int tier, Action<bool> onDone = {}) = 0;
};

} // namespace tw
