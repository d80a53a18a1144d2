#pragma once

#include "engine/scene/Component.h"

namespace tw {

class BoosterOpenAnimation;
class GUICharacterStandPoint;
class HeroPortrait;
class RectTransform;

/// One stand of the booster screen: where a hero's model stands, where the camera looks at it from, and the card and
/// texts that go with it.
class BoosterStand : public Component {
    TW_CLASS(BoosterStand, Component);

public:
    const Ref<SceneObject>& cameraPosition() const { return _cameraPosition; }
    const Ref<SceneObject>& portraitCanvas() const { return _portraitCanvas; }
    const Ref<GUICharacterStandPoint>& stand() const { return _stand; }
    const Ref<BoosterOpenAnimation>& openAnimation() const { return _openAnimation; }
    const Ref<RectTransform>& cardHolder() const { return _cardHolder; }

    /// None until a hero has been shown on the stand.
    Ref<HeroPortrait> currentPortrait;
    /// Its place in the screen's row of stands.
    int index = 0;

    /// The model and the card together. A stand holds nothing of its own to clear: the screen's `clean` hides it, and
    /// the next hero replaces its model and refills its card.
    void setShown(bool shown);

private:
    Ref<SceneObject> _cameraPosition;
    Ref<SceneObject> _portraitCanvas;
    Ref<GUICharacterStandPoint> _stand;
    Ref<BoosterOpenAnimation> _openAnimation;
    Ref<RectTransform> _cardHolder;
};

} // namespace tw
