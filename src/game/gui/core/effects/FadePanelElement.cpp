#include "game/gui/core/effects/FadePanelElement.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/platform/PhoneUtility.h"

namespace tw {
namespace {

/// 1 leaves the screen clear and 0 covers it.
constexpr char kFadeOut[] = "_FadeOut";
constexpr char kVignetteRadius[] = "_VignetteRadius";
constexpr float kOpenRadius = 2;
/// Below this value of either property the screen counts as covered.
constexpr float kCovered = 0.15f;
constexpr int kStartDelayMs = 100;

} // namespace

TW_ENUM_VALUES(FadeMode, Simple, Vignette);
TW_STRUCT_FIELDS(FadeSettings, mode, fadeFrom, fadeTo, fadeTime);
TW_TABLE(FadePanelElement) {
    TW_MEMBERS(fadeSettings, setAsLast);
    TW_OPTIONAL(_iconMock);
}

void FadePanelElement::init() {
    GUIUtils::materialSingleCopy(getComponent<Image>(), _faderMaterial);
    if (!fadeSettings.empty()) {
        setFadeMode(fadeSettings.front().mode);
    }
}

void FadePanelElement::frameUpdate() {
    const Ref<SceneObject> parent = object()->parent();
    if (setAsLast && parent && parent->child(parent->childCount() - 1) != object()) {
        object()->setAsLastSibling();
    }
}

// The two looks differ only in the properties they drive, so each step asks the current look's mode rather than
// keeping operations bound per settings entry.
void FadePanelElement::setFadeMode(FadeMode mode) {
    const int index = fadeSettings.findIndex([mode](const FadeSettings& settings) { return settings.mode == mode; });
    if (index < 0 || index == _lookIndex) {
        return;
    }
    _lookIndex = index;
    if (mode == FadeMode::Simple) {
        _faderMaterial->setFloat(kVignetteRadius, kOpenRadius);
    }
}

float FadePanelElement::currentValue() const {
    return _faderMaterial->getFloat(fadeMode() == FadeMode::Simple ? kFadeOut : kVignetteRadius);
}

void FadePanelElement::writeValue(float value, bool showIcon) {
    if (fadeMode() == FadeMode::Simple) {
        _faderMaterial->setFloat(kFadeOut, value);
    } else {
        _faderMaterial->setFloat(kVignetteRadius, value);
        _faderMaterial->setFloat(kFadeOut, value < kCovered ? 0 : 1);
    }
    if (value > kCovered || showIcon) {
        updateIcon(value);
    }
}

// The system draws the icon in pixels, measured from the screen's bottom right corner to the icon's centre.
void FadePanelElement::updateIcon(float value) {
    if (!_iconMock) {
        return;
    }
    if (value >= kCovered) {
        if (_isIconAnimateStarted || _useLoadIcon) {
            LoadIconPluginApi::stopAnimation();
        }
        _isIconAnimateStarted = false;
        return;
    }
    if (!_useLoadIcon) {
        return;
    }
    if (!_isIconAnimateStarted) {
        const float scale = static_cast<float>(Screen::height()) / Canvas::kReferenceHeight;
        const Vec2 size = _iconMock->rect().size() * scale;
        const Vec2 place = _iconMock->anchoredPosition() * scale;
        LoadIconPluginApi::startAnimation(LoadIconAnimationMs, roundToInt(size.x), roundToInt(size.y),
                                          roundToInt(-place.x), roundToInt(place.y));
        _isIconAnimateStarted = true;
    }
    LoadIconPluginApi::setIconAlpha(1 - value);
}

void FadePanelElement::setFade(float value, bool ignoreMinimal, bool showIcon) {
    if (_isAnimate) {
        return;
    }
    value = math::clamp01(value);
    writeValue(math::lerp(look().fadeFrom, look().fadeTo, value), showIcon);
    if (value == 0 || value == 1) {
        _isFadeIn = value == 1;
    }
    object()->setActive(ignoreMinimal || value > 0);
}

void FadePanelElement::fadeIn(std::optional<FadeMode> mode, std::optional<float> time, Action<> onComplete,
                              bool useLoadIcon) {
    if (_isFadeIn) {
        callWhenSettled(std::move(onComplete));
        return;
    }
    _useLoadIcon = useLoadIcon;
    fade(true, mode, time, std::move(onComplete));
}

void FadePanelElement::fadeOut(std::optional<FadeMode> mode, std::optional<float> time, Action<> onComplete) {
    if (_isFadeIn) {
        fade(false, mode, time, std::move(onComplete));
    } else {
        callWhenSettled(std::move(onComplete));
    }
}

void FadePanelElement::callWhenSettled(Action<> onComplete) {
    if (_isAnimate) {
        _onFadeCompleteQueue.push_back(std::move(onComplete));
    } else {
        onComplete.callIfSet();
    }
}

void FadePanelElement::fade(bool isFadeIn, std::optional<FadeMode> mode, std::optional<float> time,
                            Action<> onComplete) {
    if (mode) {
        setFadeMode(*mode);
    }
    object()->setActive(true);
    // Whoever waits for the fade that this one overtakes is told now. The overtaken routine then stops where it is
    // without finishing: finishing would snap the screen to its end value and call this fade done before it has run.
    executeFadeComplete();
    _onFadeCompleteQueue.push_back(std::move(onComplete));
    _isFadeIn = isFadeIn;
    _isAnimate = true;

    const auto start = [this, number = ++_fadeNumber, seconds = time.value_or(look().fadeTime)] {
        _homeThreadHelper->executeCoroutine(animateFade(number, seconds));
    };
    _scheduler->schedule(kStartDelayMs, bind(this, start));
}

Routine FadePanelElement::animateFade(int fadeNumber, float seconds) {
    const float startTime = Time::realtime();
    const float from = currentValue();
    const float to = _isFadeIn ? look().fadeTo : look().fadeFrom;
    while (fadeNumber == _fadeNumber && Time::realtime() < startTime + seconds) {
        writeValue(math::lerp(from, to, (Time::realtime() - startTime) / seconds), true);
        co_await nextFrame;
    }
    if (fadeNumber != _fadeNumber) {
        co_return;
    }
    _isAnimate = false;
    writeValue(to, true);
    // The last value is drawn before the callbacks start their heavy work.
    co_await nextFrame;
    if (fadeNumber == _fadeNumber) {
        executeFadeComplete();
    }
    if (object() && !_isFadeIn && !_isAnimate) {
        object()->setActive(false);
    }
}

void FadePanelElement::executeFadeComplete() {
    // A callback may start the next fade, whose own callback must wait for that one.
    for (const Action<>& callback : std::exchange(_onFadeCompleteQueue, {})) {
        callback.callIfSet();
    }
}

} // namespace tw
