#pragma once

#include "game/clan/war/IClanWarModel.h"
#include "game/core/events/Disposables.h"
#include "game/core/ioc/TheGame.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClansLibrary;
class IEventDispatcher;
class IGameModel;
class IPlayerState;
struct GOClanWar;
struct GOClanWarSide;

/// Pairs are recorded on the attacking clan's side only, so their events come from comparing that side with a snapshot
/// taken before each change.
class ClanWarModel : public ServerModel, public IClanWarModel {
public:
    ClanWarModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                 Ptr<IEventDispatcher> eventDispatcher);
    void Dispose() override;

    bool isClanInWar() const override;
    int timeLeft() const override;
    std::string attackerClan() const override;
    std::string defenderClan() const override;
    int friendPlayersCount() const override;
    int foePlayersCount() const override;
    Ptr<GOClanInfo> friendClanInfo() const override;
    Ptr<GOClanInfo> foeClanInfo() const override;
    StringMap<bool> getPlayers(const std::string& clanId) const override;
    StringMap<Ptr<GOClanWarUser>> getPlayersData() const override;
    void getClanData() override;
    void updateBattles() override;

private:
    Ptr<GOClanWar> findCurrentWar() const;
    Ptr<GOClanWar> currentWar() const;
    bool isOurClanAttack() const;
    /// Blank while the server has not sent it.
    Ptr<GOClanWarSide> side(bool attackers) const;

    void clanWarChanges();
    ClanWarSummary summarizeCurrentWar() const;
    void trackBattles(const std::string& warId);
    void noteFinishedWar(const std::string& warId, bool isAnotherActive);
    /// The wars whose end the player has seen, kept in the player's storage so that a restart shows none again.
    bool wasAnnounced(const std::string& warId);
    void rememberAnnounced(const std::string& warId);

    void battleChangedBefore();
    void battleChangedAfter();
    void announcePairChange(const std::string& playerId, const GOClanWarUser& before, const GOClanWarUser& now);
    void announceMatch(const std::string& playerId, const GOClanWarUser& player, bool animate);
    bool involvesPlayer(const std::string& playerId, const GOClanWarUser& player) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IEventDispatcher> _eventDispatcher;
    LazyInjection<IClansLibrary> _clansLibrary;
    LazyInjection<IGameModel> _gameModel;
    Disposables _subscriptions;
    std::string _warId;
    StringMap<Ptr<GOClanWarUser>> _prevAttackers;
    List<std::string> _showedWarEnd;
};

} // namespace tw
