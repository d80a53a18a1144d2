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
/// switch (`--graphics-overlay`) puts it on the screen; without it nothing makes one, so a player never sees it, which
/// is what a component that removes itself as it starts would come to.
///
/// Our engine has no immediate-mode interface, so the button and the window are widgets of a template, kept in step
/// with the settings when they change rather than drawn again on every interface event; each setting is a row of
/// option buttons, which is what a grid of names drawn each frame comes to.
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
    /// A layer list marks every layer in its mask instead, and its first option opens and closes the list.
    struct Choice {
        std::string label;
        List<std::string> names;
        std::function<int()> get;
        std::function<void(int)> set;
        std::function<bool(int)> marked;
        bool RuntimeGraphicsSettingsMenu::*expanded = nullptr;
        /// Shown above the options in place of the label, which stays the row's name.
        std::string title;
    };

    /// The named layers of a mask as a list of switches; bits of unnamed layers are kept as they are.
    Choice layerList(std::string label, std::function<int()> get, std::function<void(int)> set,
                     bool RuntimeGraphicsSettingsMenu::*expanded) const;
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
    bool _isOceanReflectionLayerMaskExpanded = false;
    bool _isMainCameraCullingMaskExpanded = false;
    List<Ref<SceneObject>> _rows;
};

TW_ENUM(RuntimeGraphicsSettingsMenu::Tab);

} // namespace tw
