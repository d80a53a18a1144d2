/*
 * Counts a rating from its old to its new value while an animation raises ApplyPercent, then
 * destroys its object. init has to run first, as it sets the numbers and the screen that covered
 * compares with; frameUpdate redraws until applyComplete fixes the final value, and hideComplete
 * removes the widget.
 */
#include "game/gui/controls/progress/RatingChange.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

namespace widgets {

TW_FIELDS(RatingChange, currentRatingText, ratingChangeText, animator, ApplyPercent, applyComplete, hideComplete);

void RatingChange::init(int currentRating, int newRating) {
    _currentRating = currentRating;
    _ratingChange = newRating - currentRating;
    _isComplete = false;
    _screen = service<IGUIManager>()->currentScreen();
    ApplyPercent = 0;
    showApplied(0);
    animator->setBool("IsPositive", _ratingChange > 0);
    animator->setTrigger("Show");
}

void RatingChange::frameUpdate() {
    if (covered()) {
        object()->destroy();
        return;
    }
    if (ApplyPercent > 0 && !_isComplete) {
        // Truncation goes toward zero: half of -15 gives -7, so -8 is still shown as left to
        // apply.
        showApplied(truncateToInt(ApplyPercent * _ratingChange));
    }
}

bool RatingChange::covered() const {
    const Ptr<IGUIManager> gui = service<IGUIManager>();
    return gui->currentWindow() || gui->currentScreen() != _screen || TransitionPanel::anyListOpen();
}

void RatingChange::showApplied(int applied) {
    currentRatingText->setText(GUIUtils::formatNumber(_currentRating + applied));
    ratingChangeText->setText(format(_ratingChange > 0 ? "+{0}" : "{0}", _ratingChange - applied));
    ratingChangeText->object()->setActive(applied != _ratingChange);
}

void RatingChange::applyComplete() {
    // Stops frameUpdate from writing a truncated value over the final one.
    _isComplete = true;
    showApplied(_ratingChange);
}

void RatingChange::hideComplete() {
    object()->destroy();
}

} // namespace widgets

} // namespace tw
