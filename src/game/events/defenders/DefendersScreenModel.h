/*
 * Declares the model behind the defence team's screen and its preparation. The saved team is read
 * from the player's state on each call, while the draft is kept here in two lists.
 */
#pragma once

#include "game/events/defenders/IDefendersScreenModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IGameSettingsServer;
class IGOHeroFactory;
class IPlayerState;

class DefendersScreenModel final : public ServerModel, public IDefendersScreenModel {
public:
    static constexpr char LogTag[] = "DefendersScreenModel";

    DefendersScreenModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                         Ptr<IGOHeroFactory> goHeroFactory, Ptr<IGameSettingsServer> gameSettingsServer);

    Ptr<Defenders> defenders() const override;
    // Null unless a draft is open, as is newTeamList, so callers have to ask between
    // prepareChanges and disposeChanges.
    Ptr<HeroList> availableHeroesModel() const override { return _availableHeroesModel; }
    Ptr<HeroList> newTeamList() const override { return _newTeamList; }
    void defendersChangeTeam(const List<std::string>& team) override;
    void prepareChanges() override;
    int getStartWeight() const override;
    int getCurrentWeight() const override;
    // The flag is purely a result: it is overwritten whatever it held. The draft must exist.
    Ptr<RecompenseHelper> getChangePrice(bool& isChanged) const override;
    void removeHero(const std::string& id) override;
    void swapHero(const std::string& heroClickedIdent, const std::string& draggingHero) override;
    void disposeChanges() override;

private:
    using Heroes = List<Ptr<PlayerHero>>;

    void defendersChanged(const std::string& command, const Json& diff);
    void buildDefenders();
    void heroesChangeHandler();
    void fillLists(const Heroes& team);
    Heroes ownHeroesOf(const Heroes& team) const;
    int priceOf(const Ptr<PlayerHero>& hero) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IGOHeroFactory> _goHeroFactory;
    Ptr<IGameSettingsServer> _gameSettingsServer;
    // Both lists are created together and dropped together; a new prepareChanges makes new ones,
    // so a pointer kept from an earlier draft no longer follows the model.
    Ptr<HeroList> _availableHeroesModel;
    Ptr<HeroList> _newTeamList;
};

} // namespace tw
