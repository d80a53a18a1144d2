#pragma once

#include "base/Event.h"
#include "base/Record.h"
#include "game/server/models/IServerModel.h"

namespace tw {

enum class Recompense;
struct GOHeroTemplateParams;
struct PlayerHero;
struct RecompenseHelper;

/// The window from which a stamina restore was asked for.
enum class SkipFromWindow { HeroInfoWindow, HeroCollectionWindow, MercPrepareWindow, BattlePrepareWindow };
TW_ENUM(SkipFromWindow);

/// What can be done with a hero right now.
struct HeroChanges {
    bool isUpgradable = false;
    bool isEnhanceable = false;
    int enhanceNeedLevel = -1; // the level that the hero still has to reach for it, or -1
    bool isSkippable = false;  // its stamina can be restored
};

/// The player's heroes, and what can be done with them.
class IHeroCollectionModel : public virtual IServerModel {
public:
    /// (before, after); after is empty when a hired hero is gone.
    Event<const Ptr<PlayerHero>&, const Ptr<PlayerHero>&> onHeroUpdated;

    /// Every hero of the catalogue, in its order; those that the player lacks are locked.
    virtual const List<Ptr<PlayerHero>>& heroes() = 0;
    /// `heroes`, followed by the hired ones.
    virtual const List<Ptr<PlayerHero>>& allHeroes() = 0;
    /// The power of the whole collection, as shown to the player.
    virtual int collectionWeight() const = 0;
    /// The extremes of `d`, `hp`, `crit` and `pr` over the collected heroes; zeros without any.
    virtual Ptr<GOHeroTemplateParams> minimumParams() = 0;
    virtual Ptr<GOHeroTemplateParams> maximumParams() = 0;
    virtual HeroChanges heroChangeable(const Ptr<PlayerHero>& hero) const = 0;
    /// The next read builds the lists anew.
    virtual void clearHeroCollection() = 0;

    /// Raises the hero by a level, or unlocks it.
    virtual void upgrade(const std::string& heroId) = 0;
    virtual void enhance(const std::string& heroId, Recompense currency) = 0;
    virtual void skipRecover(const std::string& heroId,
                             SkipFromWindow fromWindow = SkipFromWindow::HeroCollectionWindow) = 0;

    /// In seconds; below 1 there is nothing to wait for.
    virtual std::int64_t timeUntilFullStamina(const Ptr<PlayerHero>& hero) const = 0;
    /// Empty when the restore is free.
    virtual Ptr<RecompenseHelper> skipRecoverPrice(const Ptr<PlayerHero>& hero) const = 0;
};

} // namespace tw
