#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/gui/core/IPrioritizedSorting.h"

namespace tw {

class Image;

/// The two black bars of a cinematic moment, with their tap-to-skip caption. The game drives it through
/// `IGameEffects`.
class LetterBox : public Component, public IPrioritizedSorting {
    TW_CLASS(LetterBox, Component);

    static constexpr float DefaultLetterboxSize = 150;

    Event<> onLetterboxChanged;
    Ref<Image> top;
    Ref<Image> bottom;

    void letterboxing(float time, bool showText, Action<> onComplete);
    void unLetterboxing(float time, Action<> onComplete);
    /// From 0 to 1, at once, and without a change of `appearing`.
    void setLetterboxValue(float value);

    /// The bars are shown or sliding in.
    bool appearing() const { return _appearing; }
    void setAppearing(bool appearing);
    float currentLetterboxHeight() const;
    SortingPriority sorting() const override { return SortingPriority::AlwaysTop; }

private:
    void animateLetterbox(float valueTo, float time);
    Routine playTween(float valueTo, float time);
    void setLetterboxHeight(float height);
    void letterboxAnimateComplete();
    void changeTextVisible(bool visible);

    Action<> _onLetterboxComplete;
    Action<> _onUnletterboxComplete;
    bool _appearing = false;
    bool _showText = false;
    Ref<SceneObject> _tapToSkipObj;
};

} // namespace tw
