#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IHeroesLibrary;
class IMercenaryModel;
class IPlayerState;

/// The mercenary market opening and closing.
class GUINotificationProcessor_Mercs final : public GUINotificationProcessor {
public:
    static constexpr char MercEventPath[] = "merc_event";
    static constexpr char MercsPath[] = "mercs";

    GUINotificationProcessor_Mercs(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                   Ptr<IPlayerState> playerState, Ptr<IHeroesLibrary> heroesLibrary);

private:
    void onMercEventBefore();
    void onMercEventAfter();

    Ptr<IPlayerState> _playerState;
    Ptr<IHeroesLibrary> _heroesLibrary;
    /// Looked up at the first change of the event, which is when it is needed.
    LazyInjection<IMercenaryModel> _mercenaryModel;
    bool _isEventAvailableBefore = false;
};

} // namespace tw
