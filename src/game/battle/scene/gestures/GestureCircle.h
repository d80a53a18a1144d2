#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "game/battle/scene/gestures/GestureClick.h"

namespace tw {

class Material;

/// A circle shrinks onto a ring, and the player taps as it crosses the ring's bands.
class GestureCircle : public GestureClick {
    TW_CLASS(GestureCircle, GestureClick);

    /// Where the line of the circle's picture lies, as a share of its rectangle.
    static constexpr float kMinMaxRadiusCoef = 0.895f;

protected:
    void frameUpdate() override;
    std::string settingsName() const override { return _settingsName.empty() ? "circle" : _settingsName; }
    void setupZones() override;
    void applyGestureView() override;
    float getCurrentTapTime() const override;
    float fractionOf(float tapTime) const override;

private:
    void setupRing(const SuccessZones& zone);

    Color _OuterCircleColor;
    Color _InnerCircleColor;
    Ref<Image> _Target;
    std::string _settingsName;
    Vec2 startCircleSize;
    Ptr<Material> _holeMaterial;

    float perfectZoneStartSizeX = kAbsent;
    float perfectZoneEndSizeX = kAbsent;
};

/// The circle of a free attack.
class GestureCircleFree : public GestureCircle {
    TW_CLASS(GestureCircleFree, GestureCircle);

protected:
    std::string settingsName() const override { return "circleFree"; }
};

} // namespace tw
