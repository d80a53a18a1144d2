#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

#include <optional>

namespace tw {

class IHomeThreadHelper;
class IScheduler;
class Material;
class RectTransform;

enum class FadeMode { Simple, Vignette };
TW_ENUM(FadeMode);

/// One look of a fader: the values of its material when clear and when covering.
struct FadeSettings {
    FadeMode mode = FadeMode::Simple;
    float fadeFrom = 1;
    float fadeTo = 0;
    float fadeTime = 0.4f;
};
TW_STRUCT(FadeSettings);

/// A full-screen image that covers the screen, evenly or with a closing circle, in real time.
class FadePanelElement : public Component {
    TW_CLASS(FadePanelElement, Component);

    /// The frame delay of the system's loading icon.
    static constexpr int LoadIconAnimationMs = 200;

    Event<> onEnabledOrDisabled;
    List<FadeSettings> fadeSettings;
    /// Keeps the element above its siblings.
    bool setAsLast = true;

    void init();
    FadeMode fadeMode() const { return look().mode; }
    void setFadeMode(FadeMode mode);

    /// When it covers already, or is on its way there, only `onComplete` is used. Likewise for `fadeOut`.
    void fadeIn(std::optional<FadeMode> mode, std::optional<float> time, Action<> onComplete, bool useLoadIcon);
    void fadeOut(std::optional<FadeMode> mode, std::optional<float> time, Action<> onComplete);
    /// From 0, clear, to 1; ignored during a fade. At 0 the object goes off, unless `ignoreMinimal`.
    void setFade(float value, bool ignoreMinimal, bool showIcon);

protected:
    void whenEnabled() override { onEnabledOrDisabled(); }
    void whenDisabled() override { onEnabledOrDisabled(); }

private:
    void frameUpdate() override;

    const FadeSettings& look() const { return fadeSettings[_lookIndex]; }
    float currentValue() const;
    void writeValue(float value, bool showIcon);
    void updateIcon(float value);

    void fade(bool isFadeIn, std::optional<FadeMode> mode, std::optional<float> time, Action<> onComplete);
    void callWhenSettled(Action<> onComplete);
    Routine animateFade(int fadeNumber, float seconds);
    void executeFadeComplete();

    /// Where the system's loading icon goes, if asked for, while the screen is covered; nothing is drawn here. Without
    /// it the element shows no icon.
    Ref<RectTransform> _iconMock;
    Ptr<Material> _faderMaterial;
    List<Action<>> _onFadeCompleteQueue;
    int _lookIndex = -1;
    /// Counts the fades, so that one that was overtaken knows to stop.
    int _fadeNumber = 0;
    bool _useLoadIcon = false;
    bool _isFadeIn = false;
    bool _isAnimate = false;
    bool _isIconAnimateStarted = false;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IHomeThreadHelper> _homeThreadHelper;
};

} // namespace tw
