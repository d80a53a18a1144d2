#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class HeroController;
class HorizontalLayoutGroup;
class IGlobalBuffer;
class ILog;
class Text;
class Transform;
struct GOHero;

/// The speech bubble of a scripted talk on the map. The hero stands in one of two places before the map's camera and
/// the bubble, beside its head, types the line out. A tap finishes the typing, another closes the bubble, and two
/// taps within half a second skip the rest of the conversation.
class Talk : public GUIDialog {
    TW_CLASS(Talk, GUIDialog);

public:
    static constexpr char LogTag[] = "Talk";
    static constexpr char PlayerActor[] = "Actor_1";
    static constexpr char OtherActor[] = "Actor_2";
    static constexpr float DoubleTapSeconds = 0.5f;

    /// A tap cut the typing short.
    Event<> onSkipped;
    /// Once at most, on a double tap.
    Event<> onSkippedAll;

    UIMode uiMode() const override { return UIMode::Blur | UIMode::Background; }

    virtual void show(bool isPlayer, const std::string& animation, const Ptr<GOHero>& hero, const std::string& text);
    using GUIDialog::show;

    Ref<Text> textObj;
    Ref<HorizontalLayoutGroup> layout;
    float showTextSpeed = 40; // characters per second; 0 shows the whole line at once
    Vec2 leftPosition;
    Vec2 rightPosition;
    Vec2 leftOffset;
    Vec2 rightOffset;

protected:
    void whenCreated() override;
    bool allowAnimation() const override { return false; }
    void closeImpl() override;

private:
    void frameUpdate() override;
    void handleTap();
    void showTalkHero(const Ptr<GOHero>& hero, const std::string& animationName);
    void updateTalkPosition();
    void animateText();
    void showText(int characters);
    bool isTyping() const;

    LazyInjection<IGlobalBuffer> _globalBuffer;
    LazyInjection<ILog> _log;
    std::string _textToShow;
    Ref<HeroController> _currentHero;
    Ref<Transform> _heroHead;
    bool _isPlayer = true;
    bool _isAnimateStopped = false;
    bool _skippedAll = false;
};

/// The "tap to skip" line that the letterbox shows during talks. It pulses each time it appears.
class TapToSkip : public GUIView {
    TW_CLASS(TapToSkip, GUIView);

public:
    static constexpr char AppearState[] = "pulse";

protected:
    void whenEnabled() override;
};

/// Offers to skip the tutorial. Cancel closes it and the lesson goes on; OK asks the server to mark the tutorial
/// skipped and closes only once that holds, so a refused skip leaves the offer standing. While it is up, the tutorial's
/// hands, arrows and highlights are hidden, so that they do not point through it.
class SkipTutorialWindow : public GUIDialog {
    TW_CLASS(SkipTutorialWindow, GUIDialog);

public:
    static constexpr char BannerPath[] = "Sprites/SkipTutorial/cartoon";

    Ref<Image> bannerImage;

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void askToSkip();

    Ref<Button> _okButton;
    Ref<Button> _cancelButton;
};

} // namespace tw
