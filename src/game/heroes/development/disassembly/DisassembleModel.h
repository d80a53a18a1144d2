/*
 * Declares the model that stands between the disassembly screen and the server, the player's
 * state, the hero collection and the heroes library, all handed in through the constructor.
 */
#pragma once

#include "game/heroes/development/disassembly/IDisassembleModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IHeroCollectionModel;
class IHeroesLibrary;
class IPlayerState;

/// Remembers the last pair asked about, so that a late answer for an earlier one is not shown.
class DisassembleModel final : public ServerModel, public IDisassembleModel {
public:
    DisassembleModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                     Ptr<IHeroCollectionModel> heroCollection, Ptr<IHeroesLibrary> heroesLibrary);

    void getPrepareCard(const std::string& receiverId, const std::string& victimId) override;
    void setDevour(const std::string& receiverId, const std::string& victimId, Action<bool> onDone) override;
    List<Ptr<PlayerHero>> taketoDisassebleCard() const override;
    List<Ptr<PlayerHero>> takefromDisassebleCard() const override;
    bool canDisassemble() const override;
    int minCountDisassemble() const override;
    int minWarningCount() const override;

private:
    void onDevouredChanged();
    // Passes the collection's event on as this model's own `onHeroUpdated`, so that a screen needs
    // to listen to the model alone.
    void forwardHeroUpdate(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    bool isNeededElsewhere(const std::string& heroId) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IHeroCollectionModel> _heroCollection;
    Ptr<IHeroesLibrary> _heroesLibrary;
    // Joined with a colon, receiver first, these form the key of the terms: receiver "a" and
    // victim "b" are looked up as "a:b".
    std::string _lastDevourTo;
    std::string _lastDevourFrom;
};

} // namespace tw
