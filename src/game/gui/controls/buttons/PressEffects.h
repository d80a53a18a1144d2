#pragma once

// What templates add to a button for its pressed look.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class ButtonExtended;
class Image;
class Text;

/// Recolours labels and images while the `ButtonExtended` beside it is pressed.
class HighlightButton : public Component {
    TW_CLASS(HighlightButton, Component);

    struct Settings {
        Color inactiveColor = Color::black();
        Color activeColor = Color::white();
        List<Ref<Text>> texts;
        List<Ref<Image>> images;
    };

    List<Settings> settings;

    void changeSelected(bool active);

protected:
    void whenStarted() override;
};
TW_STRUCT(HighlightButton::Settings);

/// Keeps a bool of the button's animator true while the button is pressed.
class ButtonAnimation : public Component {
    TW_CLASS(ButtonAnimation, Component);

    /// The one on this object when not set.
    Ref<ButtonExtended> targetButton;

protected:
    void whenStarted() override;

private:
    void showPressed(bool pressed);

    /// Our buttons carry no names of animation triggers to take it from, so the template names the bool.
    std::string _pressedAnimationBoolName = "Pressed";
};

/// Scales its object while it is pressed.
class PressButtonEffect : public Component, public IPointerDownHandler, public IPointerUpHandler {
    TW_CLASS(PressButtonEffect, Component);

    Vec3 pushedScale{0.95f, 0.95f, 1};
    Vec3 activeScale = Vec3::one();

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
};

} // namespace tw
