/*
 * Places a banner at the top or centre of its parent and fills it with a fixed message or a
 * countdown. `show` records the position, end time and type before laying anything out, because
 * `showAt` builds the text from the type. `canBeShown` later weighs a new hint against that
 * record, and `hide` wipes the type and end time.
 */
#include "game/gui/controls/timers/TimerHint.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

namespace {

DateTime secondsFromNow(int seconds) {
    return service<IPlatformTime>()->now().addSeconds(seconds);
}

} // namespace

TW_FIELDS(TimerHint, _reconnectImage, _messageText);

Ref<TimerHint> TimerHint::getInstance() {
    return SceneObject::findOfType<TimerHint>(true);
}

bool TimerHint::canBeShown(int secondsLeft, const std::string& type) {
    const Ref<TimerHint> hint = getInstance();
    // With a banner of another type ending in 60 seconds, a hint for 90 seconds is refused and one
    // for 60 or fewer is let through.
    return !hint || !hint->isActive() || hint->_type == type || hint->_finishDate == DateTime() ||
           secondsFromNow(secondsLeft) <= hint->_finishDate;
}

void TimerHint::show(Position position, int secondsLeft, const std::string& type) {
    _position = position;
    _finishDate = secondsFromNow(secondsLeft);
    _type = type;
    if (position == Position::Center) {
        showCenter(secondsLeft);
    } else {
        showTop(secondsLeft);
    }
}

void TimerHint::showTop(int secondsLeft) {
    showAt({0.5f, 1}, {0, 20}, false, secondsLeft);
}

void TimerHint::showCenter(int secondsLeft) {
    showAt({0.5f, 0.5f}, {}, true, secondsLeft);
}

void TimerHint::showAt(Vec2 anchor, Vec2 position, bool withImage, int secondsLeft) {
    rectTransform()->setAnchors(anchor, anchor);
    // The pivot matches the anchor, so {0.5, 1} places the banner by its top middle and {0.5, 0.5}
    // by its centre.
    rectTransform()->setPivot(anchor);
    rectTransform()->setAnchoredPosition(position);

    const std::string message = localization()->localized(_messageText, text::toLower(_type));
    if (isSuspendEnd()) {
        // A countdown left on this label would overwrite the fixed message at its next tick.
        _guiTimer->tryRemoveTimer(_messageText);
        _messageText->setText(message);
    } else {
        // The message is captured by value because the timer calls this long after `showAt` has
        // returned.
        const auto describe = [message](TimeSpan left) { return format(message, TimeFormatter::formatTimeLong(left)); };
        // At its end the moment it warns of has come, and a banner standing at nought would tell of nothing.
        _guiTimer->createUpdateTimer(
            GUITimerSettings::fromDuration(_messageText, secondsLeft).apply(describe, bind(this, [this] { hide(); })));
    }
    _reconnectImage->object()->setActive(withImage);
    show();
}

void TimerHint::hide() {
    GUIView::hide();
    _type.clear();
    // An empty date is one of the cases that `canBeShown` accepts outright.
    _finishDate = {};
}

void TimerHint::onPointerClick(PointerEventData&) {
    if (_position == Position::Center) {
        hide();
    }
}

} // namespace tw
