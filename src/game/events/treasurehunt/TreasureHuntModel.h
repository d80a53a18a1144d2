#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClientWithUI;
class IPlayerState;
class IServerTime;
class IUsersLibrary;
struct GOTreasureHunt;
struct GOTreasureHuntActiveEventInfo;
struct TreasureHuntEventTemplate;

/// Follows the document's "thunt" and sends the hunt's three requests. It needs neither the platform nor the game
/// model, so it is not given them.
class TreasureHuntModel final : public ServerModel, public ITreasureHuntModel {
public:
    TreasureHuntModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                      Ptr<IUsersLibrary> usersLibrary, Ptr<IServerTime> serverTime, Ptr<IClientWithUI> clientWithUI,
                      Ptr<ISimpleLibrary<TreasureHuntEventTemplate>> eventLibrary);

    std::int64_t duration() const override;
    bool isPremium() const override;
    void runEvent(const std::string& id, Action<const ServerAnswer&> callback) override;
    void getLog() override;
    void claim(Action<const Ptr<RecompenseHelper>&> onDone, Action<const std::string&> onError) override;
    bool isEventsActive() const override;
    bool isEventsAvalible() const override;
    bool isEventAvalible(const std::string& id) const override;
    bool hasCurrentReward() const override;
    void loadLogUsersInfo(Action<> onLoad) override;
    std::int64_t getTimeLeft() const override;
    /// Those of the event whose id sorts first.
    List<Ptr<Requirement>> getRequirements() override;

private:
    Ptr<GOTreasureHunt> hunt() const;
    Ptr<GOTreasureHuntActiveEventInfo> schedule() const;
    void treasureHuntUpdate();
    void missionsAciveUpdate() { onMissionDataUpdate(); }
    void treasureHuntLogUpdate() { onLogUpdate(); }

    Ptr<IPlayerState> _playerState;
    Ptr<IUsersLibrary> _usersLibrary;
    Ptr<IServerTime> _serverTime;
    Ptr<IClientWithUI> _clientWithUI;
    Ptr<ISimpleLibrary<TreasureHuntEventTemplate>> _thuntEventLibrary;
    bool _isActive = false; ///< events were available at the last change
};

} // namespace tw
