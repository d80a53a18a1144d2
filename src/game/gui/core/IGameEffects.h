#pragma once

#include "base/Event.h"
#include "base/Record.h"

#include <optional>

namespace tw {

/// A reason for which input is blocked.
enum class BlockSender {
    BoosterScreen,
    ShopModel,
    ScreenTransition,
    CameraTransition,
    QuestAction,
    BattleScreen,
    ClanWar,
    TechTree,
    Task,
    ClanEvent,
    GUIOpenWindowBlock,
    ClientUI,
    /// A conversation keeps the input while its bars slide out, so that the tap closing its last line goes nowhere.
    Talk,
};
TW_ENUM(BlockSender);

/// What covers the whole screen: the input blocker, the fader, the letterbox, the backdrop of windows and the
/// bad-connection sign. Durations are seconds.
class IGameEffects : public virtual Object {
public:
    /// The blocker went on or off, or the letterbox began to come or go.
    Event<> onModeChanged;

    virtual bool inputBlocked() = 0;
    virtual bool letterboxed() = 0;

    /// Blocks input and covers the screen: evenly when `simple`, else with a closing circle.
    virtual void showFader(bool simple = true, std::optional<float> duration = {}, Action<> onFadeIn = {},
                           bool useLoadIcon = false) = 0;
    virtual void hideFaders(std::optional<float> duration = {}, Action<> onFadeOut = {}) = 0;
    /// From 0, clear, to 1.
    virtual void setFaderValue(float value) = 0;

    virtual void letterboxing(float time, bool showText = false, Action<> onComplete = {}) = 0;
    virtual void unLetterboxing(float time, Action<> onComplete = {}) = 0;
    virtual void setLetterboxValue(float value) = 0;

    /// A silent block is invisible; any other dims the screen and shows the activity sign, unless `activityIcon`
    /// decides that.
    virtual void blockInput(bool silent = false, std::optional<bool> activityIcon = {},
                            std::optional<BlockSender> sender = {}) = 0;
    /// Gives up all of the sender's blocks. Input stays blocked while another sender holds one.
    virtual void unblockInput(std::optional<BlockSender> sender = {}) = 0;
    virtual void unblockInputFromAll() = 0;

    /// `sender` is for the log.
    virtual void badConnection(bool show, const std::string& sender) = 0;

    virtual void raiseForeground(Action<> onBackgroundClicked) = 0;
    virtual void unraiseForeground() = 0;
};

} // namespace tw
