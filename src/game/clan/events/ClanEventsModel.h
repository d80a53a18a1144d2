#pragma once

#include "game/clan/events/IClanEventsModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;

/// Turns the changes of the clan's shop and events into events.
class ClanEventsModel : public ServerModel, public IClanEventsModel {
public:
    /// Takes the player's state only to be built after the game model.
    ClanEventsModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState);

    void activateEvent(const std::string& eventId) override;
    void claimEventReward(const std::string& eventId, Action<> onFailed) override;

private:
    void clanStoreUpdate() { onClanStoreUpdate(); }
    void clanEventsUpdate(const Json& diff);
    void clanAvailableEventsUpdate() { onClanEventsUpdate(); }
};

} // namespace tw
