/*
 * Turns the mode of the top window, or of the screen when no window is open, into the state of the
 * scene: panels, buttons, blur, main camera, labels and time scale. checkUIMode() picks the mode,
 * remembers it and runs the toggles only when it differs from the last one. A refresh of the
 * interface skips that comparison and sets the panels and labels again from the remembered mode.
 * Letterboxing overrides the mode for panels and labels alike. The speed to return to after a
 * pause is kept in the screen's stack entry, so each screen restores its own.
 */
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/manager/GUIManager.h"
#include "game/gui/core/views/SafeTimeCounter.h"

namespace tw {
namespace {

/// Not 0: whatever divides by the frame's time keeps working.
constexpr float kPausedTimeScale = 0.001f;

// The scene objects handed in exist only while their scene is loaded, so a missing one is passed
// over.
void setActiveIfThere(ObjectArg object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

void GUIManager::checkUIMode() {
    const Ref<IGUIDialog> window = currentWindow();
    const Ref<IGUIScreen> screen = currentScreen();
    // Done ahead of the exit for an empty stack, so that a window without a screen under it still
    // gets its background.
    if (window && hasFlags(window->uiMode(), UIMode::Background)) {
        _effects->raiseForeground(bindWeak(this, &GUIManager::closingQueue));
    } else {
        _effects->unraiseForeground();
    }
    if (_screensStack.empty()) {
        _log->Log(LogTag, "checkUIMode(): no screen available, aborting");
        return;
    }

    const UIMode screenMode = screen ? screen->uiMode() : UIMode::None;
    // The window's mode replaces the screen's and is not merged with it: a flag that only the
    // screen has is off while the window is on top.
    const UIMode mode = window ? window->uiMode() : screenMode;
    if (mode == _currentUIMode) {
        _log->LogFormat(LogLevels::Debug, LogTag, "UIMode type '{0}' not changed, skipping...", mode);
        return;
    }
    _currentUIMode = mode;
    togglePanels(mode);
    toggleEffects(mode, window);
    if (mode == UIMode::None) {
        _log->Log(LogTag, "UIMode [Off]");
    } else {
        // Without a window, a mode other than None can only have come from the screen, so the
        // screen is not null here.
        _log->LogFormat(LogTag, "UIMode [On]: '{0}' for '{1}'", mode, window ? window->name() : screen->name());
    }
}

// The callback given to raiseForeground(). It looks up the top window when it runs, which need not
// be the one that was on top when the foreground was raised.
void GUIManager::closingQueue() {
    const Ref<IGUIDialog> window = currentWindow();
    if (window && window->safeTimer()->isSafe() && !window->isModal && window->closesOnBackgroundTap()) {
        window->close();
    }
}

// Letterboxing can change while the mode stays the same, and checkUIMode() would then skip the
// work; so the toggles are called directly.
void GUIManager::onInterfaceRefresh() {
    toggleLabels(hasFlags(_currentUIMode, UIMode::Labels));
    togglePanels(_effects->letterboxed() ? UIMode::None : _currentUIMode);
}

void GUIManager::togglePanels(UIMode mode) {
    const bool letterboxed = _effects->letterboxed();
    const auto shownFor = [&](UIMode flags) { return !letterboxed && hasFlags(mode, flags); };

    for (const Ref<IModePanel>& panel : IModePanel::inLoadedScenes()) {
        // An entry can be empty, so each is tested before use.
        if (panel) {
            panel->applyUIMode(mode, letterboxed);
        }
    }
    if (const Ref<RectTransform> strip = SceneObjects::ShipBattleState::instance()) {
        // Hidden through its alpha, so the object itself stays active, unlike the two groups
        // below.
        strip->object()->getOrAddComponent<CanvasGroup>()->setAlpha(shownFor(UIMode::ShipBattle_Panel) ? 1 : 0);
    }
    setActiveIfThere(SceneObjects::SideButtonsGroup::instance(), shownFor(UIMode::Global_Buttons));
    setActiveIfThere(SceneObjects::SkipTutorialRoot::instance(), shownFor(UIMode::Labels_Panels_Tutorial));
}

// One path switches the effects on and off: `None` has none of the flags, so it turns the blur off, the camera and
// the labels on and the pause off, which is what switching the effects off means.
void GUIManager::toggleEffects(UIMode mode, const Ref<IGUIDialog>& window) {
    if (_screensStack.empty()) {
        _log->Log(LogTag,
                  mode == UIMode::None ? "UIModeOff: no current screen known" : "UIModeOn: no current screen known");
        return;
    }
    const Ptr<ScreenRef> entry = _screensStack.back();
    // The screen has the last word on pausing, even when the mode is a window's: a window with
    // Pause over a screen with Not_Pause_On_Screen leaves time running. So does an entry whose
    // view is gone.
    const bool mayPause = entry->instance && !hasFlags(entry->instance->uiMode(), UIMode::Not_Pause_On_Screen);
    toggleCamera(mode, window);
    togglePause(*entry, mayPause && hasFlags(mode, UIMode::Pause));
    toggleLabels(mode == UIMode::None || hasFlags(mode, UIMode::Labels));
}

// The blur and the main camera both live on the post-effects object, so they are switched together.
void GUIManager::toggleCamera(UIMode mode, const Ref<IGUIDialog>& window) {
    const Ref<ImageEffects> imageEffects = SceneObjects::ImageEffects::instance();
    // No post-effects object is loaded, so there is neither a blur nor a camera to switch.
    if (!imageEffects) {
        return;
    }
    if (!hasFlags(mode, UIMode::Blur)) {
        imageEffects->setDofOverride(nullptr);
    } else if (window && window->blurSettings()) {
        imageEffects->setDofOverride(window->blurSettings());
    } else {
        // The previous override stays as it was, and the camera is still switched below.
        _log->LogError(LogTag, "empty blurSettings in toggleBlur()");
    }
    imageEffects->mainCameraEnabled = !hasFlags(mode, UIMode::CameraOff);
}

// Pausing twice is harmless to the saved speed. At speed 2 the first call saves 2 and sets 0.001;
// a second finds a saved value and keeps it; the release then restores 2.
void GUIManager::togglePause(ScreenRef& entry, bool paused) {
    if (!paused) {
        // The exchange empties the saved value, so a later release does not bring back an old
        // speed but sets 1.
        Time::setTimeScale(std::exchange(entry.timeScaleSaved, {}).value_or(1));
        return;
    }
    // A pause left over from another screen is no speed to come back to.
    if (!entry.timeScaleSaved && Time::timeScale() != kPausedTimeScale) {
        entry.timeScaleSaved = Time::timeScale();
    }
    Time::setTimeScale(kPausedTimeScale);
}

void GUIManager::toggleLabels(bool wanted) {
    setActiveIfThere(SceneObjects::LabelsContainer::instance(), wanted && !_effects->letterboxed());
}

} // namespace tw
