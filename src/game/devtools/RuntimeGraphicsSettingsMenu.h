#pragma once

#include "base/Record.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <functional>

namespace tw {

class Button;
class RectTransform;
class Text;

/// The developers' graphics overlay: a frame-rate button above everything and, when it is opened, a window that
/// changes the runtime graphics settings while the game runs, pauses the game and hides its interface. A developer
/// switch (`--graphics-overlay`) puts it on the screen.
class RuntimeGraphicsSettingsMenu : public Component {
    TW_CLASS(RuntimeGraphicsSettingsMenu, Component);

    enum class Tab { General, ImageEffects, Ocean, Character, Camera };

    static constexpr char TemplateName[] = "GUI/Developer/RuntimeGraphicsSettingsMenu";
    static constexpr float updateInterval = 0.5f;

    /// Puts the overlay among the objects that outlive scenes; a second call does nothing.
    static void open();
    /// The developer switch: opens it once the first region has loaded.
    static void openAfterStart();

    /// What the frame-rate button shows, and in what colour, for a rate.
    static std::string fpsLine(float framesPerSecond);
    static Color fpsColor(float framesPerSecond);

    bool isWindowShown() const;
    void toggleWindow();
    void setPaused(bool paused);
    void setGuiEnabled(bool enabled);
    void showTab(Tab tab);
    Tab currentTab() const { return _currentTab; }

protected:
    void whenCreated() override;
    void frameUpdate() override;

private:
    /// One setting: its label, the names of its values, and how it reads and writes the index of the chosen one.
    struct Choice {
        std::string label;
        List<std::string> names;
        std::function<int()> get;
        std::function<void(int)> set;
    };

    List<Choice> choicesOf(Tab tab);
    void addRow(const Choice& choice);
    void refreshSwitches();

    Ref<Button> _fpsButton;
    Ref<Text> _fpsText;
    Ref<SceneObject> _window;
    Ref<Button> _pauseButton;
    Ref<Text> _pauseText;
    Ref<Button> _guiButton;
    Ref<Text> _guiText;
    Ref<RectTransform> _tabs;
    Ref<Button> _tabTemplate;
    Ref<RectTransform> _content;
    Ref<SceneObject> _rowTemplate;

    std::string _currentFps;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    bool _enabled = false;
    bool _guiEnabled = true;
    bool _isPaused = false;
    Tab _currentTab = Tab::General;
    List<Ref<SceneObject>> _rows;
};

TW_ENUM(RuntimeGraphicsSettingsMenu::Tab);

} // namespace tw
