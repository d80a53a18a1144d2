/*
 * Shows progress on a bar, either boss points or building time, together with the part just
 * gained. Both setters go through resetBar, which ends any earlier animation, and then either
 * announce that the goal is reached or fill in the labels. The time gain starts growing at once;
 * the points gain is only armed by a flag and starts in frameUpdate when the animator reports that
 * the panel has appeared.
 */
#include "game/gui/controls/progress/ProgressPanelSimple.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/progress/PanelLoading.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

namespace {

constexpr float kPointsPerSecond = 14;
constexpr float kShortestGrowth = 2;
constexpr float kLongestGrowth = 3.5f;
constexpr float kGainFadeSeconds = 3;

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

} // namespace

TW_FIELDS(ProgressPanelSimple, _progressText, _fill, _buildingProgress, _progressAdditionalText, _additionalProgress,
          _fillProgress, _animator);

void ProgressPanelSimple::load(ObjectArg appendAfter, Ref<ProgressPanelSimple>& instance) {
    loadPanelAfter(appendAfter, instance);
}

void ProgressPanelSimple::resetBar(int value, int maxValue) {
    // A panel that has not been laid out yet has a width of 0, and setAddedShare would scale any
    // share to nothing.
    if (_fillProgress->size().x == 0) {
        Canvas::forceUpdateCanvases();
    }
    // Tweens of an earlier call would otherwise go on writing widths, numbers and alpha over the
    // new values.
    Tweens::stop(object());
    _addProgressAnim = false;
    setAddedShare(0);
    changeAdditionalTextAlpha(1);
    _buildingProgress->setMaxValue(maxValue);
    _buildingProgress->setValue(value);
}

void ProgressPanelSimple::showReached() {
    _progressText->setText(localized(LocPath::Building::Progress_Claim));
    _progressAdditionalText->setText({});
    colorize(GUIConstant::ColorAction());
}

void ProgressPanelSimple::colorize(Color color) {
    for (const Ref<Image>& image : {_fill, _additionalProgress, getComponent<Image>()}) {
        image->setColor(color);
    }
}

void ProgressPanelSimple::setBossProgress(int initialValue, int currentValue, int maxValue) {
    resetBar(initialValue, maxValue);
    // currentValue is the gain, not the total: 40 points plus 60 of 100 count as reached, and no
    // growth is armed. With non-negative points a maxValue of 0 also ends here, so
    // changeAdditionalBar does not divide by it.
    if (initialValue + currentValue >= maxValue) {
        showReached();
        return;
    }
    _startValue = initialValue;
    _addedValue = currentValue;
    _maxValue = maxValue;
    _progressAdditionalText->setText(
        currentValue < 1 ? ""
                         : format("+{0} {1}", currentValue,
                                  service<ILocalization>()->countWord("dialog/event/count/points", currentValue)));
    _progressAdditionalText->setColor(GUIConstant::ColorGreenAdditionamTextProgress);
    changeAdditionalTextAlpha(0);
    // Reads _startValue and _maxValue, so it has to follow their assignment.
    changeAdditionalBar(initialValue);
    colorize(GUIConstant::ColorInfo());
    _addProgressAnim = true;
}

void ProgressPanelSimple::frameUpdate() {
    if (!_addProgressAnim || !_animator->getBool("AppearComplete")) {
        return;
    }
    // Lowered so that the growth starts only once per setBossProgress.
    _addProgressAnim = false;
    // Gains of up to 28 points take 2 seconds, 42 take 3, and from 49 on it stays at 3.5.
    const float seconds = clamp(_addedValue / kPointsPerSecond, kShortestGrowth, kLongestGrowth);
    const auto count = bind(this, [this](float value) { changeAdditionalBar(roundToInt(value)); });
    Tweens::value(object(), _startValue, _startValue + _addedValue, count, {.time = seconds, .ignoreTimeScale = true});
    Tweens::value(object(), 0, 1, bind(this, &ProgressPanelSimple::changeAdditionalTextAlpha),
                  {.time = kGainFadeSeconds, .ignoreTimeScale = true});
}

void ProgressPanelSimple::setBuildingProgressReceived(int overallTime, int oldTime, int additionalTime) {
    resetBar(oldTime, overallTime);
    const int timeLeft = overallTime - oldTime;
    if (additionalTime >= timeLeft) {
        showReached();
    } else {
        _progressText->setText(TimeFormatter::formatTimeLong(timeLeft));
        _progressAdditionalText->setText(additionalTime < 1 ? ""
                                                            : "-" + TimeFormatter::formatTimeMedium(additionalTime));
        colorize(additionalTime < 1 ? GUIConstant::ColorWarning() : GUIConstant::ColorInfo());
    }
    // A tween of the added part's share does the work of a size behaviour on its animator, with the same duration.
    if (additionalTime > 0 && overallTime > 0) {
        // Capped at the time left so that the added part stops at the bar's end: with 600 overall,
        // 240 done and 500 added, the share is 360 / 600 = 0.6, which joins the 0.4 already
        // filled.
        const float share = static_cast<float>(std::min(additionalTime, timeLeft)) / overallTime;
        Tweens::value(object(), 0, share, bind(this, &ProgressPanelSimple::setAddedShare),
                      {.time = GUIConstant::animationDuration(share), .ignoreTimeScale = true});
    }
}

void ProgressPanelSimple::setAddedShare(float share) {
    GUIUtils::setWidth(_additionalProgress->rectTransform(), share * _fillProgress->size().x);
}

// The added part's width follows the counted value, not a step added per call, so it ends at the gain's share of the
// bar however many frames the count takes.
void ProgressPanelSimple::changeAdditionalBar(int value) {
    // The cast prevents integer division: from 30 to 72 of 100 gives 0.42.
    setAddedShare(static_cast<float>(value - _startValue) / _maxValue);
    _progressText->setText(format(localized("dialog/event/count"), value, _maxValue));
}

void ProgressPanelSimple::changeAdditionalTextAlpha(float value) {
    _progressAdditionalText->getComponent<CanvasGroup>()->setAlpha(value);
}

} // namespace tw
