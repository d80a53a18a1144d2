/*
 * Covers the screen, blocks input and shows the letterbox by driving two scene components that it
 * looks up on demand. Input stays blocked until no named sender is left in `_blockSenders`. A
 * screen transition is one such sender: `showFader` takes its block and `hideFaders` gives it back
 * once the fade out ends. Blocks taken during a touch are also listed apart, so that they can be
 * released if its handler fails.
 */
#include "game/gui/core/effects/GameEffects.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/core/effects/FadePanel.h"
#include "game/gui/core/effects/FadePanelElement.h"
#include "game/gui/core/effects/LetterBox.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"

namespace tw {
namespace {

constexpr char LogTag[] = "GameEffects";

} // namespace

TW_ENUM_VALUES(BlockSender, BoosterScreen, ShopModel, ScreenTransition, CameraTransition, QuestAction, BattleScreen,
               ClanWar, TechTree, Task, ClanEvent, GUIOpenWindowBlock, ClientUI, Talk);

GameEffects::GameEffects(Ptr<ILog> log, const Ptr<IEventDispatcher>& bus) : _log(std::move(log)) {
    bus->addEventListener(GlobalEventsName::ScenesLoaded, bindWeak(this, [this] { hideFaders({}, {}); }));
    // Emptied at each dispatch, so a failure gives back only what the touch in hand has taken, not
    // blocks from earlier ones.
    PointerEvents::onDispatching() += bindWeak(this, [this] { _blocksOfTouch.clear(); });
    PointerEvents::onHandlerFailed() += bindWeak(this, &GameEffects::releaseBlocksOfFailedTouch);
}

GameEffects::~GameEffects() {
    PointerEvents::onDispatching().removeAll(this);
    PointerEvents::onHandlerFailed().removeAll(this);
}

void GameEffects::releaseBlocksOfFailedTouch() {
    // The list is emptied before the loop, so a second failure report for the same touch finds
    // nothing more to give back.
    for (const std::optional<BlockSender>& sender : std::exchange(_blocksOfTouch, {})) {
        // A request's block ends with its answer, or when the client gives up on it.
        if (sender != BlockSender::ClientUI) {
            _log->LogFormat(LogTag, "a failed touch gives back its block: {0}", sender);
            unblockInput(sender);
        }
    }
}

const Ref<FadePanel>& GameEffects::fader() {
    // The subscription is made only when a panel is newly found, so each panel reports its mode
    // changes once however often this is called.
    if (!_fader) {
        _fader = SceneObject::findOfType<FadePanel>();
        if (_fader) {
            _fader->faderBlock->onEnabledOrDisabled += bindWeak(this, &GameEffects::updateMode);
        }
    }
    return _fader;
}

const Ref<LetterBox>& GameEffects::letterBox() {
    if (!_letterBox) {
        const Ref<GUICanvasGlobalContainer> container = SceneObjects::GlobalCanvas::instance();
        _letterBox = container ? container->letterBox : nullptr;
        if (_letterBox) {
            _letterBox->onLetterboxChanged += bindWeak(this, &GameEffects::updateMode);
        }
    }
    return _letterBox;
}

bool GameEffects::exists(const Ref<Object>& target) const {
    // Used where a missing target deserves an error in the log. Callers that may run without a
    // panel, such as `inputBlocked` and `badConnection`, test `fader()` themselves and stay quiet.
    if (!target) {
        _log->LogError(LogTag, "target for effect not found");
    }
    return static_cast<bool>(target);
}

bool GameEffects::inputBlocked() {
    // Calling `fader()` first refreshes `_fader`, which is why the code after such a call may use
    // the field directly.
    return fader() && _fader->faderBlock->object()->activeSelf();
}

bool GameEffects::letterboxed() {
    return letterBox() && _letterBox->appearing();
}

void GameEffects::showFader(bool simple, std::optional<float> duration, Action<> onFadeIn, bool useLoadIcon) {
    // Taken before the fade starts, so input is already off while the screen is closing. It is
    // silent because the cover itself is the visible sign.
    blockInput(true, {}, BlockSender::ScreenTransition);
    if (exists(fader())) {
        const FadeMode mode = simple ? FadeMode::Simple : FadeMode::Vignette;
        const Action<> covered = bind(this, [this, onFadeIn] {
            // This may be reported again while the pace is held, and `emplace` would then destroy
            // the held one and take another.
            if (!_loadingBehindCover) {
                _loadingBehindCover.emplace();
            }
            onFadeIn.callIfSet();
        });
        _fader->faderScreen->fadeIn(mode, duration.value_or(FaderDuration), covered, useLoadIcon);
    } else {
        // Without a panel there is nothing to wait for, so the caller goes on at once instead of
        // hanging on a fade that never ends.
        onFadeIn.callIfSet();
    }
}

void GameEffects::hideFaders(std::optional<float> duration, Action<> onFadeOut) {
    // The fade out is drawn at the game's own pace. A fade in that it overtakes still reports that it covered, which
    // takes the loading pace again until the fade out ends.
    _loadingBehindCover.reset();
    // Input comes back only when the fade out has finished, or at once when the cover is already
    // off.
    const Action<> release = bind(this, [this, onFadeOut] {
        _loadingBehindCover.reset();
        unblockInput(BlockSender::ScreenTransition);
        onFadeOut.callIfSet();
    });
    if (exists(fader()) && _fader->faderScreen->object()->activeSelf()) {
        // No look is asked for: a screen covered by the vignette opens as a vignette.
        _fader->faderScreen->fadeOut(std::nullopt, duration.value_or(FaderDuration), release);
    } else {
        release();
    }
}

void GameEffects::setFaderValue(float value) {
    // Zero ends a transition at once, giving back its pace and its block. Values above zero take
    // neither.
    if (value <= 0) {
        _loadingBehindCover.reset();
        unblockInput(BlockSender::ScreenTransition);
    }
    if (exists(fader())) {
        _fader->faderScreen->setFadeMode(FadeMode::Simple);
        // With the default look, which runs from 1 to 0, a value of 0.25 sets the material to
        // 0.75. The call has no effect while a fade is running.
        _fader->faderScreen->setFade(value, false, false);
    }
}

void GameEffects::letterboxing(float time, bool showText, Action<> onComplete) {
    if (exists(letterBox())) {
        _letterBox->letterboxing(time, showText, std::move(onComplete));
    }
}

void GameEffects::unLetterboxing(float time, Action<> onComplete) {
    if (exists(letterBox())) {
        _letterBox->unLetterboxing(time, std::move(onComplete));
    }
}

void GameEffects::setLetterboxValue(float value) {
    if (exists(letterBox())) {
        _letterBox->setLetterboxValue(value);
    }
}

// The block lines name the sender and carry no call stack: a native build has no cheap one to attach, and the
// sender already says who asked.
void GameEffects::blockInput(bool silent, std::optional<bool> activityIcon, std::optional<BlockSender> sender) {
    _log->LogFormat(LogTag, "blocking input from: {0}", sender);
    if (!exists(fader())) {
        return;
    }
    if (sender) {
        _blockSenders.push_back(*sender);
    }
    // A block without a sender is noted here but not in `_blockSenders`, so it holds nothing: the
    // next `unblockInput` that finds no names left lifts it.
    _blocksOfTouch.push_back(sender);
    _fader->blockInput(silent, activityIcon);
}

void GameEffects::unblockInput(std::optional<BlockSender> sender) {
    if (!inputBlocked()) {
        return;
    }
    // Removes every entry of this sender, so blocks do not nest. With Task, Talk, Task held, one
    // call for Task leaves Talk, and input stays blocked. An empty sender matches no entry and
    // succeeds only when no names are held.
    _blockSenders.removeIf([sender](BlockSender held) { return held == sender; });
    if (!_blockSenders.empty()) {
        _log->Log(LogTag, "keeping block for: " + text::join(_blockSenders.map(enumName<BlockSender>), ", "));
        return;
    }
    _log->LogFormat(LogTag, "unblocking input from: {0}", sender);
    _fader->unblockInput();
}

void GameEffects::unblockInputFromAll() {
    // Cleared first, as the call below would otherwise stop at any name still held.
    _blockSenders.clear();
    unblockInput({});
}

void GameEffects::badConnection(bool show, const std::string& sender) {
    _log->LogFormat(LogTag, "{1} 'badConnection' for '{0}'", sender, show ? "Showing" : "Hiding");
    if (!fader()) {
        return;
    }
    if (show) {
        // The two signs are not shown together: this hides the activity sign, and
        // `FadePanel::blockInput` keeps it off while the other is active.
        _fader->activityIndicator->setActive(false);
        _fader->badConnectionIndicator->setAsLastSibling();
    }
    _fader->badConnectionIndicator->setActive(show);
}

void GameEffects::raiseForeground(Action<> onBackgroundClicked) {
    if (fader()) {
        // Replaces the earlier action instead of adding to it. The panel's button reads this field
        // at the click, so only the latest caller hears of it.
        _fader->onBackgroundFaderClick = std::move(onBackgroundClicked);
        _fader->faderBackground->setActive(true);
    }
}

void GameEffects::unraiseForeground() {
    if (fader()) {
        _fader->faderBackground->setActive(false);
    }
}

} // namespace tw
