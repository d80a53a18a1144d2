#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IMercenaryModel;
class IPlayerState;

/// The mercenary market opening and closing, and the hires the player has not looked at yet.
class GUINotificationProcessor_Mercs final : public GUINotificationProcessor {
public:
    static constexpr char MercEventPath[] = "merc_event";
    static constexpr char MercsPath[] = "mercs";

    GUINotificationProcessor_Mercs(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                   Ptr<IPlayerState> playerState);

private:
    void onMercsBefore();
    void onMercsChanged();
    void onMercEventBefore();
    void onMercEventAfter();

    Ptr<IPlayerState> _playerState;
    /// Looked up at the first change of the event, which is when it is needed.
    LazyInjection<IMercenaryModel> _mercenaryModel;
    bool _isEventAvailableBefore = false;
    /// The hires of the document just before a change of them; none outside one.
    std::optional<List<std::string>> _mercsBefore;
};

} // namespace tw
