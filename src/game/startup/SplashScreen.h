#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

#include "game/core/ioc/TheGame.h"
#include <optional>

namespace tw {

class Button;
class Canvas;
class IEventDispatcher;
class ILocalization;
class Image;
class ITimerTask;
class Payload;
class SimpleProgressBar;
class Sprite;
class Text;

/// Covers the game while it starts, and while a later download runs: a bar, changing hints and a help button. Sounds
/// are muted and a running cutscene is paused for as long as it shows.
class SplashScreen : public Component {
    TW_CLASS(SplashScreen, Component);

public:
    static constexpr char HintLocalizationsKey[] = "dialog/loading_hint";
    static constexpr int HintChangeMilliseconds = 9000;
    static constexpr int HelpButtonFirstShowDuration = 10000;
    /// The stretch of the bar that the data files fill.
    static constexpr float kDataFilesProgress = 0.5f;

    /// The one that is showing, if any.
    static Ref<SplashScreen> current();
    /// The one that is showing, or else a new one under the global canvas. Every part of start-up shows it this way;
    /// the controller keeps no splash screen of its own.
    static Ref<SplashScreen> show();
    /// The texts of the hints that are for every platform or for this one.
    static List<std::string> hintFilter(const StringMap<std::string>& hintLocales);

    void setProgress(float progress);
    void setLabel(std::string_view key);
    /// The first start of an installation shows the button only if it takes long.
    void showHelpButtonWithDelay();
    /// The button is in reach above an error dialog only until loading is done.
    void lowerHelpButton();
    /// Shows its lines unless a window stands over it (a `SplashCover` other than the one that is leaving).
    void showLines(const Component* leaving = nullptr);
    void Destroy();

    Ref<SimpleProgressBar> progressBar;
    Ref<Text> progressBarLabel;
    Ref<Text> downloadedSize;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void updateHints();
    void onHintTimer(const Ptr<ITimerTask>& task);
    void onPrevShotPaused(const Payload& data);
    void showHelp();
    void onHelpEnded();

    Ref<Canvas> _canvas;
    Ref<Image> back;
    Ref<Canvas> helpButtonCanvas;
    Ref<Button> _helpButton;
    /// The hint, the bar and its words, which a window over the screen takes away.
    Ref<SceneObject> _lines;
    Ref<SceneObject> _hintTextContainer;
    Ref<Text> _hintText;
    Ptr<Sprite> wideBack;
    int wideBackWidth = 0;

    LazyInjection<ILocalization> _localization;
    LazyInjection<IEventDispatcher> _bus;
    Ptr<ITimerTask> _hintTimer;
    List<std::string> _hints;
    List<std::string> _hintsShown;
    std::optional<Application::LoadingPace> _loadingPace;
    bool _started = false;
    bool _prevShotPaused = false;
    bool _isHelpOpen = false;
};

} // namespace tw
