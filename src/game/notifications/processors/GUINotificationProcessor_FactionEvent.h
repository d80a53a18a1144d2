/*
 * Follows the faction event by comparing each pass over its state with the pass before it and with
 * a record saved on the device.
 */
#pragma once

#include "base/Record.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IFactionEventModel;
class IGameModel;
class IPlayerState;
struct GOFactionEvent;

/// The faction event: its start and end, each announced once per device, its goals and milestones, and its rewards.
class GUINotificationProcessor_FactionEvent final : public GUINotificationProcessor {
public:
    static constexpr char FactionEventPath[] = "scheduler_events";
    static constexpr char NotificationSaveKey[] = "faction_event_last_event_shown_notification.json";

    /// The event whose start was announced last; none after its end.
    struct ShownNotificationInfo : Record {
        std::int64_t event_id = 0;
        // While this is undefined, no finish toast is owed.
        GOHeroFaction faction = GOHeroFaction::undefined;

        TW_RECORD(ShownNotificationInfo);
    };

    GUINotificationProcessor_FactionEvent(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log,
                                          Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                          Ptr<IFactionEventModel> factionEventModel, Ptr<IGameModel> gameModel);

private:
    void onFactionEventAfter(const std::string& command, const Json& change);
    void onFactionEventImpl();
    void whileAvailable(const GOFactionEvent& event);
    static std::optional<List<std::string>> getGoalsDone(const GOFactionEvent& event);
    void onFinish(GOHeroFaction faction);
    void enqueue(NotificationQueueItemData::Type type, GOHeroFaction faction);
    void saveLocalNotifData(std::int64_t eventId, GOHeroFaction faction);

    Ptr<IPlayerState> _playerState;
    Ptr<IFactionEventModel> _factionEventModel;
    // Must stay declared before shownNotificationInfo, whose initializer loads the record through
    // it; members are initialized in order of declaration.
    Ptr<IGameModel> _gameModel;
    // False until the first pass ends, so that pass gives no goal or milestone toasts.
    bool _isEventAvalibleBefore = false;
    int _mailstoneBefore = 0;
    // None means that there is nothing to compare with, and goals found done are then toasted; an
    // empty list means that none was done.
    std::optional<List<std::string>> _goalsDoneBefore;
    // Null when no record could be loaded, so it is tested before each read.
    Ptr<ShownNotificationInfo> shownNotificationInfo;
};

} // namespace tw
