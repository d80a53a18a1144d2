/*
 * Answers questions about the faction event from the player state and sends its claims and
 * purchases to the server; listeners hear of a state change only when one of its keys contains
 * "faction".
 */
#pragma once

#include "game/events/faction/IFactionEventModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;
class IServerTime;

class FactionEventModel final : public ServerModel, public IFactionEventModel {
public:
    FactionEventModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime);

    std::int64_t duration() const override;
    Ptr<GOFactionEvent> faction_event() const override;
    Ptr<FactionEventSettings> settings() override;
    bool isEventActive() const override;
    bool isEventAvalible() const override;
    // Zero without an event, negative once it has expired.
    std::int64_t getTimeLeft() const override;
    void claimFreeReward(Action<const ServerAnswer&> onDone = {}) override;
    void buyReward(Action<const ServerAnswer&> onDone = {}) override;
    void getChanged(Action<const Ptr<RecompenseHandle>&> onDone = {}) override;
    // Gives -1 when the event is not available, else counts on from the current stage past those
    // with met goals: with stage 1 met and 2 not, 2.
    int getMilestoneAfterCheck() const override;
    bool isMessageChangeModel(const Json& diff) const override;
    Ptr<FactionTierData> getCurrentSettings() override;
    /// Those of the player's tier, else those of the faction's first.
    List<Ptr<Requirement>> getRequirements() override;

private:
    void dataUpdate(const Json& diff);

    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    // Created by the first settings() call and kept.
    Ptr<FactionEventSettings> _settings;
};

} // namespace tw
