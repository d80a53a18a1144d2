#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;

/// Tints the lost health of a portrait's picture blood red or poison green. A clip makes it blink through the green
/// and blue of `healthColor`.
class ChangeHealthColor : public Component {
    TW_CLASS(ChangeHealthColor, Component);

    bool isPoisoned = false;

    void updateColor(bool useBlinkEffect);

protected:
    void whenCreated() override { healthColor = bloodColor; }
    void whenDisabled() override { updateColor(true); }

private:
    void frameUpdate() override { updateColor(true); }

    Ref<Image> _image;
    Color healthColor;
    Color bloodColor;
    Color poisonColor;
};

} // namespace tw
