/*
 * Runs one auto-battle toast from its entry to its removal. Show fills in text and colour and
 * starts the show tween, OnTweenShown starts the timed hold, hideToast plays the hide tween, and
 * OnTweenDestroy reports the end and destroys the object. A tap can cut in through hideToast, and
 * the _hiding flag keeps the toast from being hidden twice.
 */
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/log/ILog.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_FIELDS(AutobotNotificationQueueItem, _showDuration, _description, _showGroupTweenId, _hideGroupTweenId, _backgroud,
          backgroundAlpha, _contentContainer, _button, _rectTransform, OnTweenShown, OnTweenDestroy);

namespace {

constexpr Color kMissingColor = Color::rgb(0xFF00FF);

Color backgroundColorOf(NotificationQueueItemData::Type type) {
    using Type = NotificationQueueItemData::Type;
    switch (type) {
    case Type::AutobotBattleCompleteWin:
        return GUIConstant::ColorAction();
    case Type::AutobotBattleCompleteDefeated:
    case Type::AutobotHasNoHeroes:
    case Type::AutobotHasNoStamina:
        return GUIConstant::ColorNoMoney();
    case Type::AutobotHasNoActivities:
        return GUIConstant::ColorInfo();
    // A type without a colour is logged but still shown, in magenta, so the gap is easy to spot on
    // the screen.
    default:
        service<ILog>()->LogErrorFormat(AutobotNotificationQueueItem::LogTag, "missing notification color fot type {0}",
                                        static_cast<int>(type));
        return kMissingColor;
    }
}

} // namespace

void AutobotNotificationQueueItem::whenCreated() {
    AbstractNotificationQueueItem::whenCreated();
    _rectTransform->setAnchoredPosition({0, 0});
    _button->onClick += bind(this, &AutobotNotificationQueueItem::hideToast);
}

void AutobotNotificationQueueItem::Show(const NotificationQueueItemData& data) {
    _type = data.type;
    _id = data.id.value_or("");
    // With no state the text is left as it was, while the colour and the tween below still go
    // ahead, so the toast runs its course and the queue is not held up.
    if (const std::optional<std::string> state = typeToState(_type, LogTag)) {
        localization()->translate(*state, _description, _id);
    }
    // The alpha comes from the field, whichever colour was chosen.
    _backgroud->setColor(backgroundColorOf(_type).withAlpha(backgroundAlpha));
    _contentContainer->play(_showGroupTweenId);
}

void AutobotNotificationQueueItem::OnTweenShown() {
    startRoutine(holdThenHide());
}

// A window that opens over it, or a list of the navigation bar, sends it away at once, as it would cover them.
Routine AutobotNotificationQueueItem::holdThenHide() {
    // Unscaled time keeps the hold the same length when the game's time scale changes. With a
    // duration of 3, a hold begun at 10 ends at 13.
    const float until = Time::unscaledTime() + _showDuration;
    const Ptr<IGUIManager> gui = service<IGUIManager>();
    // Tested before the first wait, so a window already open when the show tween ends sends the
    // toast off without a frame's delay.
    while (Time::unscaledTime() < until && !gui->currentWindow() && !TransitionPanel::anyListOpen()) {
        co_await nextFrame;
    }
    hideToast();
}

/// A tap and the end of the wait both come here; only the first counts.
void AutobotNotificationQueueItem::hideToast() {
    // exchange returns the old value: false on the first call, which goes on, and true afterwards.
    // A hold still running after a tap thus ends here without restarting the hide tween.
    if (std::exchange(_hiding, true)) {
        return;
    }
    // A tap may come while the show tween is still playing, so that is halted before the hide
    // tween starts.
    _contentContainer->pause();
    _contentContainer->play(_hideGroupTweenId);
}

void AutobotNotificationQueueItem::OnTweenDestroy() {
    // Fired ahead of the destruction, while the toast is still whole; this is what lets the waiter
    // move on.
    onShown();
    object()->destroy();
}

} // namespace tw
