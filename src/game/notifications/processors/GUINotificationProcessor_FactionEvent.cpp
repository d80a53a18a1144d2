/*
 * Turns the state of the faction event into toasts and a reward badge. Construction loads the
 * record of the last announced event, subscribes to changes and makes one pass at once; later
 * passes come from changes that the model accepts. A pass goes to whileAvailable while there is an
 * event, or to onFinish when a recorded one is gone. Starts and finishes are judged against the
 * saved record, which outlives a restart, while goals and milestones are compared with notes held
 * in memory.
 */
#include "game/notifications/processors/GUINotificationProcessor_FactionEvent.h"

#include "base/Fields.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/events/faction/IFactionEventModel.h"

namespace tw {

TW_FIELDS(GUINotificationProcessor_FactionEvent::ShownNotificationInfo, event_id, faction);

namespace {

using ToastType = NotificationQueueItemData::Type;

} // namespace

GUINotificationProcessor_FactionEvent::GUINotificationProcessor_FactionEvent(Ptr<IGUINotificationAggregator> aggregator,
                                                                             Ptr<ILog> log, Ptr<IServer> server,
                                                                             Ptr<IPlayerState> playerState,
                                                                             Ptr<IFactionEventModel> factionEventModel,
                                                                             Ptr<IGameModel> gameModel)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _factionEventModel(std::move(factionEventModel)),
      _gameModel(std::move(gameModel)),
      shownNotificationInfo(_gameModel->localLoad<ShownNotificationInfo>(NotificationSaveKey)) {
    stateChangeTrack(FactionEventPath, bindWeak(this, &GUINotificationProcessor_FactionEvent::onFactionEventAfter));
    // This first pass also catches an event that ended while the program was not running: the
    // loaded record still names its faction, so onFinish gives the toast now.
    onFactionEventImpl();
}

void GUINotificationProcessor_FactionEvent::onFactionEventAfter(const std::string&, const Json& change) {
    if (_factionEventModel->isMessageChangeModel(change)) {
        onFactionEventImpl();
    }
}

void GUINotificationProcessor_FactionEvent::onFactionEventImpl() {
    // The badge is dropped on each pass and put back by whileAvailable while a reward is due, so a
    // claimed reward leaves none behind.
    _guiNotificationAggregator->removeNotifications(NotificationType::FactionEventReward);
    const bool available = _factionEventModel->isEventAvalible();
    const Ptr<GOFactionEvent> event = _factionEventModel->faction_event();
    if (available && event) {
        whileAvailable(*event);
    } else if (shownNotificationInfo && shownNotificationInfo->faction != GOHeroFaction::undefined) {
        onFinish(shownNotificationInfo->faction);
    }
    _isEventAvalibleBefore = available;
}

/// An event that replaces another gives the old one's finish toast and then its own start toast.
void GUINotificationProcessor_FactionEvent::whileAvailable(const GOFactionEvent& event) {
    const int milestone = _factionEventModel->getMilestoneAfterCheck();
    const std::optional<List<std::string>> goals = getGoalsDone(event);
    const GOHeroFaction faction = event.getFaction();
    // Must come before the test of _isEventAvalibleBefore: onFinish clears that flag and writes id
    // 0 to the record, so the new event takes the start branch instead of being compared with the
    // old one's goals.
    if (shownNotificationInfo && shownNotificationInfo->event_id != event.id &&
        shownNotificationInfo->faction != GOHeroFaction::undefined) {
        onFinish(shownNotificationInfo->faction);
    }
    if (_isEventAvalibleBefore) {
        for (const std::string& goal : goals.value_or(List<std::string>())) {
            if (!_goalsDoneBefore || !_goalsDoneBefore->contains(goal)) {
                enqueue(ToastType::FactionEventGoalDone, faction);
            }
        }
        // One toast covers a jump over several milestones, such as from 1 to 3.
        if (_mailstoneBefore < milestone) {
            enqueue(ToastType::FactionEventMilestoneDone, faction);
        }
        // The id is one below the milestone reached: with milestone 3 and currentMilestone 1 the
        // badge carries the id 2.
        if (event.free_reward || event.currentMilestone() < milestone) {
            _guiNotificationAggregator->notificationsForTypeAdd(NotificationType::FactionEventReward,
                                                                {std::to_string(milestone - 1)});
        }
    } else if (!shownNotificationInfo || shownNotificationInfo->event_id != event.id) {
        // After a restart during the same event the record already holds its id, and no second
        // start is shown.
        enqueue(ToastType::FactionEventStart, faction);
        saveLocalNotifData(event.id, faction);
    }
    // Once currentMilestone has passed the noted value, the goal list is dropped, so the next pass
    // takes the goals it finds as new.
    if (_mailstoneBefore < event.currentMilestone()) {
        _mailstoneBefore = event.currentMilestone();
        _goalsDoneBefore.reset();
    } else {
        _mailstoneBefore = milestone;
        _goalsDoneBefore = goals;
    }
}

/// The goals of the milestones still ahead whose counters have reached them.
std::optional<List<std::string>> GUINotificationProcessor_FactionEvent::getGoalsDone(const GOFactionEvent& event) {
    // No result differs from an empty list: kept in _goalsDoneBefore, it makes the goals of the
    // next pass count as new.
    if (!event.tier || event.tier->milestones.empty() || event.counters.empty() ||
        event.currentMilestone() >= event.tier->milestones.count()) {
        return std::nullopt;
    }
    List<std::string> done;
    for (int index = event.currentMilestone(); index < event.tier->milestones.count(); ++index) {
        for (const auto& [key, goal] : event.tier->milestones[index]) {
            const int* counter = event.counters.find(key);
            // A counter equal to the goal is enough, and a key shared by several milestones is
            // listed once.
            if (goal && !goal->done && counter && *counter >= goal->goal && !done.contains(key)) {
                done.push_back(key);
            }
        }
    }
    return done;
}

// The faction is taken by value, since saveLocalNotifData replaces the record from which the
// callers read it.
void GUINotificationProcessor_FactionEvent::onFinish(GOHeroFaction faction) {
    enqueue(ToastType::FactionEventFinish, faction);
    _isEventAvalibleBefore = false;
    _mailstoneBefore = 0;
    _goalsDoneBefore.reset();
    // The undefined faction keeps the next pass from giving the finish toast again.
    saveLocalNotifData(0, GOHeroFaction::undefined);
}

void GUINotificationProcessor_FactionEvent::enqueue(ToastType type, GOHeroFaction faction) {
    toast(type, enumName(faction));
}

void GUINotificationProcessor_FactionEvent::saveLocalNotifData(std::int64_t eventId, GOHeroFaction faction) {
    shownNotificationInfo = make<ShownNotificationInfo>();
    shownNotificationInfo->event_id = eventId;
    shownNotificationInfo->faction = faction;
    _gameModel->localSave(shownNotificationInfo, NotificationSaveKey);
}

} // namespace tw
