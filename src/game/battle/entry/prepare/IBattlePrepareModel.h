#pragma once

#include "game/battle/engine/BattleUtility.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/server/models/IServerModel.h"

namespace tw {

using PlayerHeroesModel = ItemsListViewEventModel<Ptr<PlayerHero>>;
using EnemyHeroesModel = ItemsListViewModel<Ptr<GOHero>>;

/// The lists behind a hero picker. Changes to the team stay local until they are saved. Each picker makes a model of
/// its own with `ISmartFactory`, and disposes it.
class IBattlePrepareModel : public virtual IServerModel {
public:
    Event<> onHeroStaminaSkipped;
    /// The lists were rebuilt because the roster changed.
    Event<> onHeroesChanged;

    /// In fighting order.
    virtual const Ptr<PlayerHeroesModel>& teamHeroesModel() const = 0;
    /// Every hero that is owned or hired, those of the team too.
    virtual const Ptr<PlayerHeroesModel>& inventoryHeroesModel() const = 0;
    virtual const Ptr<EnemyHeroesModel>& enemiesHeroesModel() const = 0;

    /// They are listed in reverse, to face the team.
    virtual void updateEnemies(const List<Ptr<GOHero>>& enemies) = 0;
    /// Puts an inventory hero in the place of a team hero, or at the end when the team has no such hero.
    virtual void swapHeroes(const std::string& inTeamHeroId, const std::string& inAvailableHeroId) = 0;
    virtual void removeTeamHero(const std::string& inTeamHeroId) = 0;
    virtual BattleDifficultyResult getDifficulty() const = 0;

    virtual bool isTacticsEnabled() const = 0;
    /// False while battles must start from the tactics window.
    virtual bool isBattleEnabled() const = 0;

    /// Sends the team if it differs from the server's. Exactly one of the two is called, also after `Dispose`.
    virtual void saveChanges(Action<> onComplete, Action<const std::string&> onError) = 0;
};

} // namespace tw
