#include "game/gui/controls/progress/ProgressPanelEncounter.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "game/gui/controls/progress/PanelLoading.h"

namespace tw {

namespace {

constexpr float kStepDelay = 0.6f;
constexpr float kStepSeconds = 0.9f;

float shareOf(int level, int count) {
    return count > 0 ? static_cast<float>(level) / count : 0;
}

} // namespace

TW_FIELDS(ProgressPanelEncounter, _flashingProgressSlider, _sphere, _progressTravel, _track, _marks);

void ProgressPanelEncounter::load(ObjectArg appendAfter, Ref<ProgressPanelEncounter>& instance) {
    loadPanelAfter(appendAfter, instance);
}

// The boat's place on the track is the value of the panel's slider, whose handle it is, so its animator only rocks it
// and answers the end of a step; no animation time has to stand for the place. A full slider is 1: there is no clip
// that would wrap back to its start, as a time of 1 would.
void ProgressPanelEncounter::show(int count, int currentLevel) {
    Tweens::stop(object());
    markLevels(count);
    _flashingProgressSlider->setFillAmount(shareOf(currentLevel + 1, count));
    _flashingProgressSlider->object()->setActive(currentLevel != count);
    _sphere->setActive(currentLevel != count);
    showTravel(shareOf(currentLevel, count));
}

// The step from the previous level is a tween of the slider, so the animator needs no count, start or hiding of its
// own; it learns only how the step ended.
void ProgressPanelEncounter::show(int count, int previousLevel, int currentLevel) {
    show(count, previousLevel);
    _flashingProgressSlider->object()->setActive(false);
    TweenOptions step{.time = kStepSeconds, .delay = kStepDelay, .ignoreTimeScale = true};
    step.onComplete = bind(this, [=, this] {
        _progressTravel->setBool("Win", previousLevel < currentLevel);
        _progressTravel->setBool("ProgressComplete", currentLevel == count);
    });
    Tweens::value(object(), shareOf(previousLevel, count), shareOf(currentLevel, count),
                  bind(this, &ProgressPanelEncounter::showTravel), std::move(step));
}

void ProgressPanelEncounter::markLevels(int count) {
    while (_marks->childCount() < count - 1) {
        instantiate(_marks->child(0), _marks);
    }
    int level = 0;
    for (const Ref<SceneObject>& mark : _marks->children()) {
        mark->setActive(++level < count);
        RectTransform::of(mark)->setAnchors({shareOf(level, count), 0}, {shareOf(level, count), 1});
    }
}

void ProgressPanelEncounter::showTravel(float share) {
    _track->setValue(share);
}

} // namespace tw
