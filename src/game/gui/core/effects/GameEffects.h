#pragma once

#include "base/List.h"
#include "base/Weak.h"
#include "engine/scene/Application.h"
#include "game/gui/core/IGameEffects.h"

#include <optional>

namespace tw {

class FadePanel;
class IEventDispatcher;
class ILog;
class LetterBox;

/// Drives the global canvas's `FadePanel` and `LetterBox`, which it finds anew whenever they were destroyed.
class GameEffects : public IGameEffects {
public:
    static constexpr float FaderDuration = 0.4f;

    GameEffects(Ptr<ILog> log, const Ptr<IEventDispatcher>& bus);
    ~GameEffects() override;

    bool inputBlocked() override;
    bool letterboxed() override;

    void showFader(bool simple, std::optional<float> duration, Action<> onFadeIn, bool useLoadIcon) override;
    void hideFaders(std::optional<float> duration, Action<> onFadeOut) override;
    void setFaderValue(float value) override;

    void letterboxing(float time, bool showText, Action<> onComplete) override;
    void unLetterboxing(float time, Action<> onComplete) override;
    void setLetterboxValue(float value) override;

    void blockInput(bool silent, std::optional<bool> activityIcon, std::optional<BlockSender> sender) override;
    void unblockInput(std::optional<BlockSender> sender) override;
    void unblockInputFromAll() override;
    void badConnection(bool show, const std::string& sender) override;

    void raiseForeground(Action<> onBackgroundClicked) override;
    void unraiseForeground() override;

private:
    const Ref<FadePanel>& fader();
    const Ref<LetterBox>& letterBox();
    /// Logs an error when it does not.
    bool exists(const Ref<Object>& target) const;
    void updateMode() { onModeChanged(); }
    /// A touch whose handler threw will never give back the blocks that it took.
    void releaseBlocksOfFailedTouch();

    Ptr<ILog> _log;
    List<BlockSender> _blockSenders;
    /// Taken since the current touch was handed out; empty for no sender.
    List<std::optional<BlockSender>> _blocksOfTouch;
    Ref<FadePanel> _fader;
    Ref<LetterBox> _letterBox;
    /// Held while the screen cover hides what the next screen loads.
    std::optional<Application::LoadingPace> _loadingBehindCover;
};

} // namespace tw
