/*
 * Turns the model's entries into timed bubbles beside a view. News from the model or a change of
 * visibility leads to `update`, which fetches an entry and shows it at once or after a delay.
 * Showing starts the hiding task, and hiding asks for the next message, so the cycle keeps itself
 * going. Tournament messengers leave both the listening and the choice of moment to their group,
 * which calls `update` on them in turn.
 */
#include "game/chat/taunts/TauntMessenger.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/chat/taunts/TauntMessagerGroup.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/gui/core/IGUILoader.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "game/platform/stat/StatFieldsName.h"

namespace tw {
namespace {

constexpr int kSecondMs = 1000;

// Absent if the buildings, the site, its data or its owner is missing; the report then goes out
// without an owner.
std::optional<std::string> ownerOfSite(const std::string& siteId) {
    const Ptr<PlayerPvPBuildings> known = service<IPlayerState>()->state()->pvp_buildings;
    const Ptr<PvPBuildingState> site = known ? known->by_id.get(siteId) : nullptr;
    if (!site || !site->building_data || !site->building_data->owner) {
        return std::nullopt;
    }
    return std::to_string(site->building_data->owner->id);
}

} // namespace

TW_TABLE(TauntMessenger) {}

Ref<TauntMessenger> TauntMessenger::append(ObjectArg target, MessageSource type, const std::string& sourceId) {
    const Ref<TauntMessenger> messenger = target->getOrAddComponent<TauntMessenger>();
    // A reused messenger takes on the new type and source. Both must be set before `add`, since
    // the group compares the types and looks for the player's own id among the sources.
    messenger->_type = type;
    messenger->_sourceId = sourceId;
    messenger->_model = service<ITauntMessageModel>();
    messenger->_scheduler = service<IScheduler>();
    // The check of `_group` keeps a reused messenger from joining a second time.
    if (messenger->takesTurns() && !messenger->_group) {
        messenger->_group = service<ITauntMessagerGroup>();
        messenger->_group->add(messenger);
    }
    return messenger;
}

void TauntMessenger::whenStarted() {
    // The group listens for its members, so just the others subscribe here. Their first `update`
    // picks up a message that was there before they started.
    if (!takesTurns()) {
        _model->onMessagesUpdated += bind(this, &TauntMessenger::onMessagesUpdated);
        update();
    }
}

void TauntMessenger::whenDestroyed() {
    if (_group) {
        _group->remove(this);
    }
    _model->onMessagesUpdated -= bind(this, &TauntMessenger::onMessagesUpdated);
    // A pending task would otherwise come due after its view has gone.
    _scheduler->remove(_hidingTask);
    _scheduler->remove(_showTask);
}

void TauntMessenger::onMessagesUpdated(MessageSource type) {
    if (type == _type) {
        update();
    }
}

void TauntMessenger::setCanShow(bool canShow) {
    // The first call passes even with false, because an absent value equals neither state. A group
    // needs that answer, as it waits while any member is undecided.
    if (_canShow == canShow) {
        return;
    }
    _canShow = canShow;
    requestNext();
    if (!canShow) {
        // A show scheduled while the view was in sight would put the bubble over nothing.
        _scheduler->remove(_showTask);
        _showTask = nullptr;
        if (_message) {
            _message->hide();
        }
    }
}

bool TauntMessenger::isBubbleVisible() const {
    return _message && _message->shown();
}

bool TauntMessenger::showing() const {
    return _showTask || isBubbleVisible();
}

void TauntMessenger::requestNext() {
    if (takesTurns()) {
        _group->update(_type);
    } else {
        update();
    }
}

void TauntMessenger::update() {
    // Both "not in sight" and "not yet known" stop here.
    if (_canShow != true || isBubbleVisible()) {
        return;
    }
    int delay = 0;
    const Ptr<TauntMessageData> entry = _model->nextMessage(_type, _sourceId, delay);
    if (!entry) {
        return;
    }
    // The newer answer of the model replaces a show that is still waiting. A delay of 0 shows the
    // entry now, one of 5 schedules it 5000 ms ahead.
    _scheduler->remove(_showTask);
    if (delay < 1) {
        showMessage(entry);
        return;
    }
    // The task keeps this entry, so what appears is what was chosen now, not what the model would
    // give later.
    _showTask = _scheduler->schedule(delay * kSecondMs, bind(this, [this, entry] { showMessage(entry); }));
    _log->LogFormat(LogLevels::Debug, LogTag, "message of '{2}' from '{0}' scheduled in '{1}", _sourceId, delay, _type);
}

void TauntMessenger::setBubblePlace(const Ref<RectTransform>& place) {
    // Remembered even without a bubble, since `showMessage` loads the bubble at its first use and
    // places it then.
    _bubblePlace = place;
    if (_message) {
        _message->standIn(place);
    }
}

void TauntMessenger::showMessage(const Ptr<TauntMessageData>& entry) {
    if (!_message) {
        _message = service<IGUILoader>()->loadWidget<TauntBubble>(this);
    }
    if (_message) {
        _message->standIn(_bubblePlace);
    }
    // A message the catalogue lacks has no text id; its own id then goes into the text key, as the nearest to it.
    _message->show(entry->localeId().value_or(entry->messageId));
    // An older hiding task would cut the new bubble short.
    _scheduler->remove(_hidingTask);
    _hidingTask = _scheduler->schedule(_model->showTime() * kSecondMs, bind(this, &TauntMessenger::hideMessage));
    entry->shownTime = Utils::currentUTCTime();
    report(*entry);
    _log->LogFormat(LogLevels::Debug, LogTag, "message of '{2}' from '{0}' id '{1}' shown", _sourceId, entry->messageId,
                    _type);
    // From here on `showing` depends on the bubble alone.
    _showTask = nullptr;
}

void TauntMessenger::hideMessage() {
    if (_message) {
        _message->hide();
        _log->LogFormat(LogLevels::Debug, LogTag, "message of '{1}' from '{0}' hidden", _sourceId, _type);
    }
    // Comes after the hiding, because `update` does nothing while the bubble is visible.
    requestNext();
}

void TauntMessenger::report(const TauntMessageData& entry) {
    using enum EventFieldType;
    List<EventField> fields{{"message_id", s, entry.messageId},
                            {"reason", td16, "show_message"},
                            {"message_source", td16, format("{0}", _type)}};
    if (_type == MessageSource::Building) {
        fields.push_back({"building_type", pd16, _sourceId});
        if (const std::optional<std::string> owner = ownerOfSite(_sourceId)) {
            fields.push_back({"owner_id", s, *owner});
        }
    } else {
        // Entries of ships and tournaments must carry at least two additional values: the owner's
        // id, then the type.
        fields.push_back({"owner_id", s, entry.additionalData[0]});
        fields.push_back({takesTurns() ? "tournament_type" : "pvp_ship_type", td16, entry.additionalData[1]});
    }
    service<IStat>()->sendEvent({StatEventType::player_message, fields}, {FieldGroups::Global});
}

} // namespace tw
