#include "game/gui/controls/tweens/GUIAnimation.h"

#include "base/OrderedMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr char kFade[] = "FaderComponent";
constexpr char kNumber[] = "NumberAdditionComponent";
constexpr char kSlide[] = "SlidingComponent";
constexpr char kScale[] = "ScalingComponent";
constexpr char kRotate[] = "RotateComponent";

struct ValueTween {
    Ptr<AnimationSettings> settings;
    float from = 0;
    float to = 0;
    EaseCurveType ease = EaseCurveType::linear;
    Action<float> apply;
    Action<> onStart;
    /// After the last value and before the caller hears of it.
    Action<> onEnd;
};

/// The tweens that run on its object, one of each kind. One component on the target keeps them by kind, where a child
/// object per tween would also take a place among the target's children and be caught by its layout.
class RunningTweens : public Component {
public:
    /// Completes the target's tween of that kind. None when there is no target, or its callback destroyed it.
    static Ref<RunningTweens> makeRoom(const AnimationSettings& settings, const std::string& kind) {
        if (!settings.target) {
            return nullptr;
        }
        const Ref<RunningTweens> tweens = settings.target->getOrAddComponent<RunningTweens>();
        tweens->forceComplete(kind);
        return tweens;
    }

    void start(const std::string& kind, const ValueTween& tween) {
        // The callback of the tween just completed may have started one more.
        Tweens::stop(object(), kind);
        _running.set(kind, tween);
        tween.settings->isCompleted = false;
        object()->setActive(true);
        if (tween.settings->time == 0) {
            forceComplete(kind);
            return;
        }
        const TweenOptions options{.name = kind,
                                   .time = tween.settings->time,
                                   // The package's own delay, on the same unscaled clock, stands for a scheduled
                                   // start: a stopped tween takes its waiting start with it.
                                   .delay = tween.settings->delay,
                                   .ease = tween.ease,
                                   .ignoreTimeScale = true,
                                   .onStart = tween.onStart,
                                   .onComplete = bind(this, [this, kind] { complete(retire(kind)); })};
        Tweens::value(object(), tween.from, tween.to, tween.apply, options);
    }

    void forceComplete(const std::string& kind) {
        if (_running.contains(kind)) {
            const ValueTween tween = retire(kind);
            tween.onStart.callIfSet();
            tween.apply(tween.to);
            complete(tween);
        }
    }

    void stopAll() {
        for (const std::string& kind : _running.keys()) {
            retire(kind);
        }
    }

private:
    ValueTween retire(const std::string& kind) {
        const ValueTween tween = _running.at(kind);
        _running.erase(kind);
        Tweens::stop(object(), kind);
        return tween;
    }

    // Finished is marked before the caller hears of it: a caller that starts the next tween on the same settings from
    // its completion must not see that one marked finished too, or its own completion would be taken as done.
    static void complete(const ValueTween& tween) {
        tween.onEnd.callIfSet();
        tween.settings->isCompleted = true;
        tween.settings->onComplete.callIfSet();
    }

    StringMap<ValueTween> _running;
};

/// How far the rectangle moves along the axis, with its sign.
float slideLength(const Ref<RectTransform>& rect, const SlidingSettings& settings, int axis) {
    const float gap = settings.offset != 0 ? settings.offset : std::abs(rect->anchoredPosition()[axis]);
    const float length = std::abs(gap + rect->size()[axis] * (1 - rect->pivot()[axis]));
    const ScreenPart part = GUIUtils::getScreenPart(rect);
    const bool inFarHalf = settings.horizontal ? GUIUtils::isRight(part) : !GUIUtils::isDown(part);
    return inFarHalf == settings.slideIn ? -length : length;
}

} // namespace

void GUIAnimation::fadeObject(const Ptr<FaderSettings>& settings) {
    const Ref<RunningTweens> tweens = RunningTweens::makeRoom(*settings, kFade);
    if (!tweens) {
        return;
    }
    const Ref<CanvasGroup> group = settings->target->getOrAddComponent<CanvasGroup>();
    const float to = settings->isFadeIn ? 1 : 0;
    const bool takesTouchesAfter = settings->isFadeIn && settings->blockRaycast;
    group->setAlpha(1 - to);
    tweens->start(kFade, {.settings = settings,
                          .from = 1 - to,
                          .to = to,
                          .ease = settings->easeType,
                          .apply = bind(group, &CanvasGroup::setAlpha),
                          .onStart = bind(group, [group] { group->setBlocksRaycasts(false); }),
                          .onEnd = bind(group, [=] { group->setBlocksRaycasts(takesTouchesAfter); })});
}

void GUIAnimation::changeNumber(const Ptr<NumberAdditionSettings>& settings) {
    const Ref<RunningTweens> tweens = RunningTweens::makeRoom(*settings, kNumber);
    if (!tweens) {
        return;
    }
    if (settings->from == settings->to || settings->time == 0) {
        settings->onChange(settings->to);
        settings->isCompleted = true;
        settings->onComplete.callIfSet();
        return;
    }
    tweens->start(kNumber, {.settings = settings,
                            .from = settings->from,
                            .to = settings->to,
                            .ease = settings->easeType,
                            .apply = settings->onChange});
}

void GUIAnimation::slideObject(const Ptr<SlidingSettings>& settings) {
    const Ref<RunningTweens> tweens = RunningTweens::makeRoom(*settings, kSlide);
    if (!tweens) {
        return;
    }
    const Ref<RectTransform> rect = RectTransform::of(settings->target);
    const int axis = settings->horizontal ? 0 : 1;
    const float start = rect->anchoredPosition()[axis];
    const auto moveTo = [rect, axis](float place) {
        Vec2 position = rect->anchoredPosition();
        position[axis] = place;
        rect->setAnchoredPosition(position);
    };
    tweens->start(kSlide, {.settings = settings,
                           .from = start,
                           .to = start + slideLength(rect, *settings, axis),
                           .ease = settings->slideIn ? EaseCurveType::easeInQuad : EaseCurveType::easeOutQuad,
                           .apply = bind(rect, moveTo)});
}

void GUIAnimation::scaleObject(const Ptr<ScalingSettings>& settings) {
    const Ref<RunningTweens> tweens = RunningTweens::makeRoom(*settings, kScale);
    if (!tweens) {
        return;
    }
    const Ref<Transform> transform = settings->target->transform();
    const auto scaleTo = [transform](float scale) { transform->setLocalScale(Vec3::one() * scale); };
    tweens->start(kScale, {.settings = settings,
                           .from = settings->from,
                           .to = settings->to,
                           .ease = EaseCurveType::easeOutCubic,
                           .apply = bind(transform, scaleTo)});
}

void GUIAnimation::rotateObject(const Ptr<RotateSettings>& settings) {
    constexpr Vec3 kFullTurn{0, 0, 360};
    // A new turn replaces the paused one rather than resuming it beside a second, which would spin twice as fast.
    // A turn never ends by itself, so its settings hear of no completion.
    if (settings->target) {
        Tweens::rotateBy(
            settings->target, kFullTurn,
            {.name = kRotate, .time = settings->time, .loop = settings->loopType, .ignoreTimeScale = true});
    }
}

// Only the turn is paused: the other tweens of the target run on the target itself here, not on children of it.
void GUIAnimation::stopTweenObject(const Ptr<RotateSettings>& settings) {
    if (settings->target) {
        Tweens::pause(settings->target, kRotate);
    }
}

void GUIAnimation::stopAnimationRecursive(ObjectArg target) {
    if (!target) {
        return;
    }
    for (const Ref<RunningTweens>& tweens : target->getComponentsInChildren<RunningTweens>()) {
        tweens->stopAll();
    }
}

} // namespace tw
