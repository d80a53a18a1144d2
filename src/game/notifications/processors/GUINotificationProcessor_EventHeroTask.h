/*
 * Declares the processor for the pairing event, which keeps a two-field snapshot between the
 * callbacks that run before and after a state change.
 */
#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IEventHeroTaskModel;
class IGameModel;
class IPlayerState;

/// The hero-pairing event: its start and end, and each pairing that brings back a reward.
class GUINotificationProcessor_EventHeroTask final : public GUINotificationProcessor {
public:
    static constexpr char FactionEventPath[] = "scheduler_events.coupling";

    GUINotificationProcessor_EventHeroTask(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log,
                                           Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                           Ptr<IEventHeroTaskModel> eventHeroTaskModel, Ptr<IGameModel> gameModel);

    void Dispose() override;

private:
    void checkReward();
    void onCouplingEventBefore();
    void onCouplingEventAfter();
    bool rewardPresent() const;

    Ptr<IPlayerState> _playerState;
    Ptr<IEventHeroTaskModel> _eventHeroTaskModel;
    // Both flags describe the state just before the latest tracked change. The second is refreshed
    // only when the first is true, so never read it alone.
    bool _isEventAvalibleBefore = false;
    bool _rewardActive = false;
};

} // namespace tw
