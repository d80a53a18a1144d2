#pragma once

#include "base/Record.h"

namespace tw {

/// What a screen or a window wants shown around it. Only the view on top has a say.
enum class UIMode {
    /// Switches every effect off, but only on its own.
    None = 1,
    Blur = 2,
    Pause = 4,
    /// A backdrop behind the top window; a tap on it closes the window.
    Background = 8,
    CameraOff = 16,
    Ship = 32,
    Labels = 32,
    Top_Experience = 64,
    Top_ToGlobalMap = 128,
    Top_Currency = 256,
    Bottom_Transition = 512,
    Offers = 1024,
    Global_Buttons = 2048,
    ShipBattle_Panel = 4096,
    /// On a screen: its windows never pause the game.
    Not_Pause_On_Screen = 8192,

    Labels_Panels = 992,
    Labels_Panels_Tutorial = 864,
    Background_Labels = 40,
    Blur_Pause_Background_CameraOff = 30,
};
TW_ENUM(UIMode);

constexpr UIMode operator|(UIMode a, UIMode b) {
    return static_cast<UIMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the mode has all of the flags.
constexpr bool hasFlags(UIMode mode, UIMode flags) {
    return (mode | flags) == mode;
}

/// A component that shows or hides itself by the interface mode: the top bar, the navigation panel, the ship battle
/// panel. The interface manager tells every one in the loaded scenes, active or not.
class IModePanel : public virtual Object {
public:
    /// Those on objects of the loaded scenes, active or not; not those of templates.
    static List<Ref<IModePanel>> inLoadedScenes();

    /// While `letterboxed`, panels stay hidden whatever the mode.
    virtual void applyUIMode(UIMode mode, bool letterboxed) = 0;

protected:
    IModePanel();
    IModePanel(const IModePanel& other);
    IModePanel& operator=(const IModePanel& other) = default;
    ~IModePanel() override;
};

} // namespace tw
