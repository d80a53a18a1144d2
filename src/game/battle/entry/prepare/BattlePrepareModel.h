/*
 * Declares the model behind the preparation window, which holds the team, inventory and enemy
 * lists and tells its presenter when heroes change. The lists are created with the model and keep
 * their identity. Later updates replace their content, so a view that was given them once goes on
 * seeing the current heroes.
 */
#pragma once

#include "game/battle/entry/prepare/IBattlePrepareModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IHeroCollectionModel;
class IHomeThreadHelper;
class IPlayerState;

class BattlePrepareModel final : public ServerModel, public IBattlePrepareModel {
public:
    static constexpr char LogTag[] = "BattlePrepareModel";

    BattlePrepareModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                       Ptr<IHomeThreadHelper> homeThread, Ptr<IHeroCollectionModel> heroCollectionModel);
    // Call it after saveChanges, once no more updates of the heroes are wanted.
    void Dispose() override;

    const Ptr<PlayerHeroesModel>& teamHeroesModel() const override { return _team; }
    const Ptr<PlayerHeroesModel>& inventoryHeroesModel() const override { return _inventory; }
    const Ptr<EnemyHeroesModel>& enemiesHeroesModel() const override { return _enemies; }

    void updateEnemies(const List<Ptr<GOHero>>& enemies) override;
    void swapHeroes(const std::string& inTeamHeroId, const std::string& inAvailableHeroId) override;
    void removeTeamHero(const std::string& inTeamHeroId) override;
    BattleDifficultyResult getDifficulty() const override;
    bool isTacticsEnabled() const override;
    bool isBattleEnabled() const override;
    // Calls exactly one of the callbacks for an outcome, through the home thread and not from
    // within this call.
    void saveChanges(Action<> onComplete, Action<const std::string&> onError) override;

private:
    List<std::string> playerTeamIds() const;
    List<Ptr<PlayerHero>> unlockedHeroes() const;
    void updateHeroesLists(const List<std::string>& teamIds);
    void heroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void skipTimeMessageHandler();
    void heroesChangeHandler();
    void eventsUpdate();

    Ptr<IPlayerState> _playerState;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IHeroCollectionModel> _heroCollectionModel;
    // A subset of the unlocked heroes. Its order is part of what gets saved.
    Ptr<PlayerHeroesModel> _team = make<PlayerHeroesModel>();
    // Sorted, and includes the heroes that are also in the team.
    Ptr<PlayerHeroesModel> _inventory = make<PlayerHeroesModel>();
    Ptr<EnemyHeroesModel> _enemies = make<EnemyHeroesModel>();
};

} // namespace tw
