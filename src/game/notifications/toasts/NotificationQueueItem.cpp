/*
 * Runs one general toast from its filling to its removal. `Show` stores the type and id and sets
 * the icon, text and status; the toast's start gives it a place in the stack. The clip then calls
 * `fireShown`, which releases the queue and starts a watch for anything that covers the toast, and
 * later `fireDestroy`. Meanwhile `Shift` may move the toast up when another one goes. The stored
 * type and id are used again when the player taps.
 */
#include "game/notifications/toasts/NotificationQueueItem.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/notifications/toasts/NotificationQueueActions.h"
#include "game/quest/tutorial/TutorialObjectHelper.h"

namespace tw {

TW_FIELDS(NotificationQueueItem, _image, _description, _count, _completed, _button, _rectTransform, _questSprite,
          _buildingRewardSprite, _buildingLostSprite, _pvpSpriteSprite, _heroTaskSprite, _dailyRewardSprite,
          _clanSprite, _clanEvent, _clanStore, _clanBoss, _clanStash, _techTree, _chat, _shopSubscriptionSprite,
          _treashureHuntScript, _coupling, _merc, fireShown, fireDestroy);

void NotificationQueueItem::whenCreated() {
    AbstractNotificationQueueItem::whenCreated();
    _completed->setColor(GUIConstant::ColorAction());
    _button->onClick += bind(this, &NotificationQueueItem::onTap);
}

/// Below the toasts already in the container, itself counted.
void NotificationQueueItem::whenStarted() {
    AbstractNotificationQueueItem::whenStarted();
    // The toast is already a child of the container here, hence the minus one: the third toast
    // gets place 2. With a height of 176 and the margin of 20, its y is -2 * 196 = -392.
    const int place = object()->parent() ? object()->parent()->childCount() - 1 : 0;
    const Vec2 size = _rectTransform->size();
    _rectTransform->setAnchoredPosition({-size.x, -float(place) * (size.y + VerticalMargin)});
}

void NotificationQueueItem::Show(const NotificationQueueItemData& data) {
    _type = data.type;
    _id = data.id.value_or("");
    // The icon's template stretches it over its plate and keeps the sprite's proportions, centred: the look of
    // sizing it to the sprite and scaling it to the plate.
    _image->setSprite(iconOf(_type, _id));
    // A type without a state leaves the text as the template has it.
    if (const std::optional<std::string> state = typeToState(_type, LogTag)) {
        localization()->translate(*state, _description, _id);
    }
    updateStatus(data);
}

Ptr<Sprite> NotificationQueueItem::iconOf(Type type, const std::string& id) const {
    using enum NotificationQueueItemData::Type;
    switch (type) {
    case Quest:
    case Achievement:
        return _questSprite;
    case PvPBuildingReward:
        return _buildingRewardSprite;
    case PvPBuildingLost:
        return _buildingLostSprite;
    case TournamentFinished:
    case TournamentPlaceDown:
        return _pvpSpriteSprite;
    case HeroTaskFinished:
        return _heroTaskSprite;
    case DailyRewardBuy:
        return _dailyRewardSprite;
    case ClanEventFinished:
        return _clanEvent;
    case ClanStoreRefresh:
        return _clanStore;
    case ClanBossStarted:
    case ClanBossFinished:
        return _clanBoss;
    case ClanStashAvailable:
        return _clanStash;
    case TechTreeBuffUpdated:
        return _techTree;
    case PrivateMessage:
        return _chat;
    case ShopSubscription:
        return _shopSubscriptionSprite;
    case TreashureHuntStart:
    case TreashureHuntFinish:
        return _treashureHuntScript;
    case FactionEventStart:
    case FactionEventFinish:
    case FactionEventGoalDone:
    case FactionEventMilestoneDone: {
        // For the faction events the id is the name of a faction. A name that matches none gives
        // no sprite, and nothing is logged.
        const std::optional<GOHeroFaction> faction = enumFromName<GOHeroFaction>(id);
        return faction ? GUIConstant::factionSprite(*faction) : nullptr;
    }
    case CouplingStart:
    case CouplingTaskEnd:
    case CouplingFinish:
        return _coupling;
    case MercenaryStart:
    case MercenaryFinish:
        return _merc;
    case ClanInviteReceive:
    case ClanRequestAccepted:
    case ClanJoinRequest:
    case ClanAttackAvailable:
    case ClanPrepareStarted:
    case ClanAttackStarted:
    case ClanAttackFinished:
    case ClanUnderAttack:
        return _clanSprite;
    default:
        service<ILog>()->LogErrorFormat(LogTag, "unknown _type {0}", static_cast<int>(type));
        return nullptr;
    }
}

void NotificationQueueItem::updateStatus(const NotificationQueueItemData& data) {
    // A missing done count is taken as 0, so a total of 5 alone shows "(0/5)". At 5 of 5, or with
    // no total, the count is hidden and the completed mark may take its place, if the type is
    // claimable. The two never show together.
    const bool counting = data.count && data.doneCount.value_or(0) < *data.count;
    if (counting) {
        _count->setText(format("({0}/{1})", data.doneCount.value_or(0), *data.count));
    }
    _count->object()->setActive(counting);
    _completed->object()->setActive(!counting && claimable(_type, LogTag));
}

void NotificationQueueItem::onTap() {
    NotificationQueueActions::open(_type, _id);
}

void NotificationQueueItem::fireShown() {
    // The waiter hears of it first and can then go on to its next toast; this one stays on screen.
    onShown();
    // The screen and the bar must be known before the routine starts, since `covered` compares
    // against them.
    _screen = service<IGUIManager>()->currentScreen();
    _bar = SceneObjects::TransPanel::instance();
    startRoutine(leaveOnceCovered());
}

/// Only once in: the waiter moves on when the toast is in, so one cut short on its way in would hold the queue.
Routine NotificationQueueItem::leaveOnceCovered() {
    while (!covered()) {
        co_await nextFrame;
    }
    // The routine ends after setting the trigger and destroys nothing itself; that is left to
    // `fireDestroy`.
    object()->getComponent<Animator>()->setTrigger(CoveredTrigger);
}

// A lesson's hand that comes to point under the toast counts too: what it shows the player matters more.
bool NotificationQueueItem::covered() {
    const Ptr<IGUIManager> gui = service<IGUIManager>();
    // The bar may be absent, so it is checked before its list is asked for. The lesson's hand is
    // tested against the button's area on the screen.
    return gui->currentWindow() || gui->currentScreen() != _screen || (_bar && _bar->listOpen()) ||
           TutorialObjectHelper::pointsInto(RectTransform::of(_button->object())->screenRect());
}

void NotificationQueueItem::fireDestroy() {
    object()->destroy();
}

void NotificationQueueItem::Shift() {
    const float y = _rectTransform->anchoredPosition().y;
    const bool moving = _shiftGoal.has_value();
    // A second gap adds to the goal, not to the present position, or the rest of the first move
    // would be lost. From -392 the first goal is -196; if another toast goes when this one is at
    // -300, the goal becomes 0.
    _shiftGoal = _shiftGoal.value_or(y) + _rectTransform->size().y + VerticalMargin;
    // The move restarts from where the toast is now, with a full duration ahead of it.
    _shiftFrom = y;
    _shiftStart = Time::unscaledTime();
    // A running routine reads the goal, start and time afresh in each frame, so it takes up the
    // new move by itself. A second routine would write the same position alongside it.
    if (!moving) {
        startRoutine(shiftUp());
    }
}

/// Clamped at the goal, so that the last frame, however long, puts it exactly there.
Routine NotificationQueueItem::shiftUp() {
    while (true) {
        const float elapsed = Time::unscaledTime() - _shiftStart;
        // From -392 to -196 in 0.5 seconds is 392 units a second. A frame at 0.6 seconds would
        // give -156.8, which the minimum holds at -196. The minimum works because a shift always
        // goes up, towards a greater y.
        const float speed = (*_shiftGoal - _shiftFrom) / ShiftDuration;
        const float y = std::min(*_shiftGoal, _shiftFrom + speed * elapsed);
        _rectTransform->setAnchoredPosition({_rectTransform->anchoredPosition().x, y});
        if (elapsed > ShiftDuration) {
            break;
        }
        co_await nextFrame;
    }
    // An empty goal tells the next `Shift` that no move is running, so it starts from the resting
    // position with a new routine.
    _shiftGoal.reset();
}

} // namespace tw
