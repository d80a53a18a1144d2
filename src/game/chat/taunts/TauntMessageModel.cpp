/*
 * Holds the current taunts in one list for each kind of source, fills the lists from the player
 * state and decides when a taunt may be handed out. State changes end in `addOrReplace`, which
 * fires `onMessagesUpdated`. `nextMessage` then either gives a message with its delay or schedules
 * a refresh that fires the same event, so that the caller can ask again. The waits rest on
 * `shownTime`, which the caller has to stamp, on the pause drawn for the kind and on `saidUntil`.
 * The setters only send the player's choice to the server; the lists follow once the state
 * changes.
 */
#include "game/chat/taunts/TauntMessageModel.h"

#include "base/Clock.h"
#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/pvp/Defenders.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/platform/stat/IStat.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {

TW_ENUM_VALUES(MessageSource, Building, Tournament, PvPShip);
TW_ENUM_VALUES(TauntMessageTemplate::Category, defenders, pvp_site);
TW_FIELDS(TauntMessageTemplate, category, message_id, l10n);

namespace {

void reportChoice(const std::string& messageId, const char* source, const List<EventField>& more = {}) {
    List<EventField> fields{{"message_id", EventFieldType::s, messageId},
                            {"reason", EventFieldType::td16, "set_message"},
                            {"message_source", EventFieldType::td16, source}};
    fields.append(more);
    service<IStat>()->sendEvent(StatEvent(StatEventType::player_message, fields), {FieldGroups::Global});
}

} // namespace

std::optional<std::string> TauntMessageData::localeId() const {
    const Ptr<TauntMessageTemplate> entry = library->itemById(messageId);
    return entry ? std::optional(entry->l10n) : std::nullopt;
}

// The random seed is read through `_clock`, since the parameter has been moved from by then;
// `_clock` must therefore be declared before `_random`.
TauntMessageModel::TauntMessageModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler,
                                     Ptr<IEventDispatcher> eventDispatcher, Ptr<IPlayerState> playerState,
                                     Ptr<IGameSettingsServer> gameSettings,
                                     Ptr<ISimpleLibrary<TauntMessageTemplate>> library, Ptr<IClock> clock)
    : ServerModel(std::move(log), std::move(server)),
      _scheduler(std::move(scheduler)),
      _playerState(std::move(playerState)),
      _library(std::move(library)),
      _clock(std::move(clock)),
      _gameSettings(std::move(gameSettings)),
      _defaultTiming(make<CustomMessageSettings>()),
      _random(static_cast<std::uint64_t>(_clock->utcNow().unixMilliseconds())) {
    _subscriptions.add(eventDispatcher->addEventListener(GlobalEventsName::GameStart,
                                                         bindWeak(this, &TauntMessageModel::clearShownTime)));
    // Each handler runs once by hand, so that messages already in the state are held before a
    // tracked change comes.
    onBuildingsStateChangedHandler();
    onPvpShipsStateChangedHandler();
    onTournamentsStateChangedHandler();
    stateChangeTrack("pvp_ships", bindWeak(this, &TauntMessageModel::onPvpShipsStateChangedHandler));
    stateChangeTrack("pvp_buildings.by_id", bindWeak(this, &TauntMessageModel::onBuildingsStateChangedHandler));
    stateChangeTrack("tournaments.available", bindWeak(this, &TauntMessageModel::onTournamentsStateChangedHandler));
}

// A disposed model answers nothing more, so the game-start listener and the pending refreshes go with it.
void TauntMessageModel::Dispose() {
    _subscriptions.Dispose();
    for (const Kind& each : _kinds) {
        _scheduler->remove(each.refresh);
    }
    ServerModel::Dispose();
}

void TauntMessageModel::onBuildingsStateChangedHandler() {
    if (const Ptr<PlayerPvPBuildings> buildings = _playerState->state()->pvp_buildings) {
        for (const auto& [id, building] : buildings->by_id) {
            if (building && building->building_data) {
                // Buildings skip `addNotExists`, because here an empty message has to take the
                // held taunt away.
                addOrReplace(MessageSource::Building, id, building->building_data->message, {});
            }
        }
    }
}

void TauntMessageModel::onPvpShipsStateChangedHandler() {
    for (const auto& [key, group] : _playerState->state()->pvp_ships) {
        // A null group counts as one without ships.
        for (const Ptr<PvPShip>& ship : group ? group->active.values() : List<Ptr<PvPShip>>()) {
            addNotExists(MessageSource::PvPShip, std::to_string(ship->user_id), ship->message, key);
        }
    }
}

void TauntMessageModel::onTournamentsStateChangedHandler() {
    if (const Ptr<GOTournaments> tournaments = _playerState->state()->tournaments) {
        for (const auto& [key, tournament] : tournaments->active) {
            for (const auto& [userId, user] : tournament->users) {
                addNotExists(MessageSource::Tournament, userId, user->message, key);
            }
        }
    }
}

// The player's own tournament taunt is given out only while it has no `shownTime`; clearing that
// at game start lets it appear once more.
void TauntMessageModel::clearShownTime() {
    if (const Ptr<TauntMessageData> own = findMessage(MessageSource::Tournament, _playerState->id())) {
        own->shownTime.reset();
    }
}

// A source has at most one entry in its kind, since `addOrReplace` changes the held one instead of
// adding a second. The result is null when there is none.
Ptr<TauntMessageData> TauntMessageModel::findMessage(MessageSource type, const std::string& sourceId) {
    return kind(type).messages.find(
        [&](const Ptr<TauntMessageData>& message) { return message->sourceId == sourceId; });
}

// Passes on only a message that is neither empty nor already held. A state change that repeats the
// same message therefore fires no event and keeps `shownTime`, so the waits run on. An empty
// message leaves the held one in place.
void TauntMessageModel::addNotExists(MessageSource type, const std::string& userId, const std::string& messageId,
                                     const std::string& groupKey) {
    const Ptr<TauntMessageData> held = findMessage(type, userId);
    if (!messageId.empty() && !(held && held->messageId == messageId)) {
        addOrReplace(type, userId, messageId, {userId, groupKey});
    }
}

void TauntMessageModel::addOrReplace(MessageSource type, const std::string& sourceId, const std::string& messageId,
                                     const List<std::string>& additionalData) {
    if (sourceId.empty()) {
        _log->LogErrorFormat(LogTag, "empty sourceId for messageId '{0}'", messageId);
        return;
    }
    List<Ptr<TauntMessageData>>& messages = kind(type).messages;
    const Ptr<TauntMessageData> held = findMessage(type, sourceId);
    if (messageId.empty()) {
        // With nothing held there is nothing to remove, and no event is fired for a list that
        // stayed the same.
        if (!messages.remove(held)) {
            return;
        }
    } else if (held) {
        held->messageId = messageId;
        // A replaced message counts as not yet shown, so its replay wait no longer applies, and it
        // no longer counts towards the pause of its kind.
        held->shownTime.reset();
    } else {
        const auto added = make<TauntMessageData>();
        added->library = _library;
        added->sourceId = sourceId;
        added->messageId = messageId;
        added->additionalData = additionalData;
        messages.push_back(added);
    }

    const auto describe = [](const Ptr<TauntMessageData>& message) {
        return message->sourceId + ":" + message->messageId;
    };
    _log->LogFormat(LogTag, "messages for '{0}' updated to '{1}'", type, text::join(messages.map(describe), ", "));
    // Comes last, so that a listener that asks for a message right away meets the changed list.
    onMessagesUpdated(type);
}

int TauntMessageModel::showTime() const {
    return settings()->show_time;
}

// Looked up at each use rather than kept: a new download of the game data brings a record of its own.
Ptr<CustomMessageSettings> TauntMessageModel::settings() const {
    const Ptr<CustomMessageSettings> timing = _gameSettings->settings()->custom_messages;
    return timing ? timing : _defaultTiming;
}

// The settings are keyed by the kind's name in lower case, such as "pvpship". No entry gives 0, a
// single number is a fixed time, and two are the bounds of a random draw.
int TauntMessageModel::getTimeout(const StringMap<List<int>>& timeouts, MessageSource type) {
    const List<int> bounds = timeouts.get(text::toLower(enumName(type)));
    if (bounds.empty()) {
        return 0;
    }
    return bounds.count() == 1 ? bounds[0] : _random.next(bounds[0], bounds[1]);
}

int TauntMessageModel::secondsUntil(DateTime time) const {
    // Rounded up, so that a wait with 0.2 seconds left gives 1 and is not yet taken as over. A
    // time 2.5 seconds ago gives -2.
    return ceilToInt((time - _clock->utcNow()).totalSeconds());
}

int TauntMessageModel::typeTimeout(MessageSource type) {
    // A pause is drawn only once a message of the kind has been shown: with none shown it would be put back at once.
    std::optional<DateTime> lastShown;
    for (const Ptr<TauntMessageData>& message : kind(type).messages) {
        // An empty optional compares less than a set one, so messages not yet shown do not count.
        lastShown = std::max(lastShown, message->shownTime);
    }
    int& pause = kind(type).betwixt;
    if (!lastShown) {
        pause = 0;
    } else if (pause == 0) {
        // The drawn pause is kept in the kind, so that repeated calls count down to the same
        // moment; 0 means that none is drawn.
        pause = getTimeout(settings()->betwixt, type);
    }
    // Counted from the end of the last bubble. Shown 10 seconds ago, with a pause of 20 and a show
    // time of 5, it gives -10 + 20 + 5 = 15 seconds.
    return pause == 0 ? 0 : secondsUntil(lastShown.value()) + pause + showTime();
}

// Joins the two waits a message is under: the pause shared by its kind, and its own replay time
// once it has been shown.
int TauntMessageModel::getScheduleTimer(MessageSource type, TauntMessageData& message) {
    const int pause = typeTimeout(type);
    if (!message.shownTime) {
        return pause;
    }
    if (!message.replayAtTime || message.replayAtTime.value() < _clock->utcNow()) {
        const int replay = getTimeout(settings()->replay, type);
        // Without a replay time the message is not repeated, however long the pause has been over.
        if (replay < 1) {
            message.replayAtTime.reset();
            return InfiniteTimeout;
        }
        // A replay time that has passed is worked out again from the latest `shownTime`. Shown 40
        // seconds ago, with a show time of 5 and a replay of 30, it lies 5 seconds back, so only
        // the pause can still hold the message.
        message.replayAtTime = message.shownTime.value().addSeconds(showTime() + replay);
    }
    return std::max(pause, secondsUntil(message.replayAtTime.value()));
}

Ptr<TauntMessageData> TauntMessageModel::nextMessage(MessageSource type, const std::string& sourceId, int& showDelay) {
    showDelay = 0;
    if (sourceId.empty()) {
        _log->LogError(LogTag, "empty sourceId");
        return nullptr;
    }
    const Ptr<TauntMessageData> message = findMessage(type, sourceId);
    // The player's own tournament taunt does not replay; `clearShownTime` makes it available
    // again.
    const bool showsOnce = type == MessageSource::Tournament && sourceId == _playerState->id();
    if (!message || (showsOnce && message->shownTime)) {
        return nullptr;
    }

    const int wait = getScheduleTimer(type, *message);
    // Another source is still saying the same line. This matters only when the message is
    // otherwise due, and the refresh is set for the end of that line, at least a second away.
    if (const std::optional<DateTime> busy = lineSaidUntil(type, *message); wait < 1 && busy) {
        setClosestUpdateTime(type, std::max(1, secondsUntil(*busy)));
        return nullptr;
    }
    if (wait < 1) {
        showDelay = getTimeout(settings()->delay, type);
        kind(type).betwixt = 0; // the next pause is drawn anew
        // Reserved from the moment of handing out, before the bubble is seen: a delay of 3 and a
        // show time of 5 keep the line taken for 8 seconds. The message's own waits start only
        // with the caller's stamp on `shownTime`.
        message->saidUntil = _clock->utcNow().addSeconds(std::max(showDelay, 0) + showTime());
        return message;
    }
    // A message that will not replay needs no refresh.
    if (wait != InfiniteTimeout) {
        setClosestUpdateTime(type, wait);
    }
    return nullptr;
}

// Looks only at other sources of the same kind and gives the latest end among them. Ends that have
// passed are skipped here and are not cleared.
std::optional<DateTime> TauntMessageModel::lineSaidUntil(MessageSource type, const TauntMessageData& message) const {
    std::optional<DateTime> until;
    const DateTime now = _clock->utcNow();
    for (const Ptr<TauntMessageData>& other : _kinds[static_cast<int>(type)].messages) {
        if (other.get() != &message && other->messageId == message.messageId && other->saidUntil &&
            *other->saidUntil > now) {
            until = std::max(until, other->saidUntil);
        }
    }
    return until;
}

void TauntMessageModel::setClosestUpdateTime(MessageSource type, int seconds) {
    const std::int64_t milliseconds = TimeSpan::fromSeconds(seconds).wholeMilliseconds();
    // A reference, so that a new task is stored in the kind, where `Dispose` finds it.
    Ptr<ISchedulerTask>& task = kind(type).refresh;
    if (!task) {
        task = _scheduler->schedule(milliseconds, bindWeak(this, [this, type] { onMessagesUpdated(type); }));
    } else if (const std::int64_t left = _scheduler->until(task); left <= 0 || milliseconds < left) {
        _scheduler->reset(task, milliseconds);
    }
}

std::string TauntMessageModel::currentDefendersMessage() const {
    const Ptr<Defenders> defenders = _playerState->state()->defenders;
    return defenders ? defenders->message : "";
}

List<Ptr<TauntMessageTemplate>> TauntMessageModel::getSettableMessages(TauntMessageTemplate::Category category) {
    List<Ptr<TauntMessageTemplate>> settable;
    const Ptr<Available> owned = _playerState->state()->custom_messages;
    for (const std::string& id : owned ? owned->available.keys() : List<std::string>()) {
        const Ptr<TauntMessageTemplate> entry = _library->itemById(id);
        // An owned id that the catalogue lacks is left out.
        if (!entry) {
            continue;
        }
        const auto served = enumFromName<TauntMessageTemplate::Category>(entry->category, true);
        // An entry without a category fits every one. An unknown name leaves `served` empty, which
        // equals no category, so the entry is logged and left out.
        if (entry->category.empty() || served == category) {
            settable.push_back(entry);
        } else if (!served) {
            _log->LogErrorFormat(LogTag, "unknown category '{0}'", entry->category);
        }
    }
    settable.sort([](const auto& a, const auto& b) { return text::collate(a->message_id, b->message_id) < 0; });
    return settable;
}

void TauntMessageModel::setBuildingMessage(const std::string& type, const std::string& messageId) {
    // Empty ids are dropped without a message to the server, so a taunt cannot be cleared this
    // way.
    if (!type.empty() && !messageId.empty()) {
        _server->sendMessage(SMPVPBuildingSendMessage(type, messageId));
        reportChoice(messageId, "Building", {{"building_type", EventFieldType::pd, type}});
    }
}

void TauntMessageModel::setDefendersMessage(const std::string& messageId) {
    if (!messageId.empty()) {
        _server->sendMessage(SMDefendersSetMessage(messageId));
        reportChoice(messageId, "Defenders");
    }
}

} // namespace tw
