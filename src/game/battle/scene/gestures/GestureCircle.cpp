/*
 * Draws the timed tap as a circle that shrinks towards nothing over a ring. The zones, given as
 * fractions of the run, become ring widths and shader radii at creation; each frame the base class
 * then sizes the circle, and a tap turns its width back into a fraction for grading.
 */
#include "game/battle/scene/gestures/GestureCircle.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/engine/model/IBattleParameters.h"

#include <algorithm>

namespace tw {

TW_FIELDS(GestureCircle, _OuterCircleColor, _InnerCircleColor, _Target, _settingsName, startCircleSize, _holeMaterial);

void GestureCircle::frameUpdate() {
    // The material is fetched each frame because `setupRing` may replace it with a clone.
    if (const Ptr<Material>& ring = _Target->material()) {
        ring->setColor("_OuterCircleColor", _OuterCircleColor);
        ring->setColor("_InnerCircleColor", _InnerCircleColor);
    }
    GestureClick::frameUpdate();
}

void GestureCircle::setupZones() {
    for (const Ptr<SuccessZones>& zone : successZones) {
        setupRing(*zone);
    }
}

// The radii are shares of the ring's size. Band 1 is the good one, band 2 the perfect one.
void GestureCircle::setupRing(const SuccessZones& zone) {
    // Take a start width of 200, good from 0.5 to 0.9 and perfect from 0.7 to 0.8. The perfect
    // widths are 60 and 40, and the ring is 100 wide. Band 1 then runs from 0.2 to 1 and band 2
    // from 0.4 to 0.6. With no good zone, the ring shrinks to the perfect one, which band 1 draws.
    const Ref<RectTransform> ring = RectTransform::of(_Target);
    float inner1 = 0;
    float inner2 = 0;
    float outer2 = 0;
    if (zone.perfectStart != kAbsent) {
        perfectZoneStartSizeX = startCircleSize.x * (1 - zone.perfectStart);
        perfectZoneEndSizeX = startCircleSize.x * (1 - zone.perfectEnd);
        ring->setSize(startCircleSize * (1 - zone.perfectStart));
        inner1 = perfectZoneEndSizeX / perfectZoneStartSizeX;
    }
    if (zone.goodStart != kAbsent) {
        const Vec2 size = startCircleSize * (1 - zone.goodStart);
        const auto share = [&](float width) { return width == kAbsent ? kAbsent : width / size.x; };
        ring->setSize(size);
        outer2 = share(perfectZoneStartSizeX);
        inner2 = share(perfectZoneEndSizeX);
        inner1 = startCircleSize.x * (1 - zone.goodEnd) / size.x;
    }
    if (_holeMaterial) {
        // A clone keeps these radii out of the shared template.
        const Ptr<Material> material = _holeMaterial->clone();
        material->setFloat("_InnerRadius1", inner1);
        material->setFloat("_ExternalRadius1", 1);
        material->setFloat("_InnerRadius2", inner2);
        material->setFloat("_ExternalRadius2", outer2);
        _Target->setMaterial(material);
    }
}

void GestureCircle::applyGestureView() {
    Vec2 size = _gestureTime > 0 ? Vec2::lerp(startCircleSize, {}, runProgress()) : Vec2();
    if (lockGrade()) {
        // Held, the circle stays round at its width, and waits at the perfect ring.
        const float side = std::max(size.x, perfectZoneStartSizeX);
        size = {side, side};
        if (side == perfectZoneStartSizeX) {
            waitForPlayer();
        }
    }
    pointer->setSize(size);
}

float GestureCircle::getCurrentTapTime() const {
    return pointer->size().x * kMinMaxRadiusCoef / startCircleSize.x;
}

// The width falls as the run goes on, so the share is turned round: a circle held at 60 of 200
// stores 0.2685 and is graded at 0.7315.
float GestureCircle::fractionOf(float tapTime) const {
    return _gestureTime > 0 ? 1 - tapTime : 0;
}

TW_TABLE(GestureCircleFree) {}

} // namespace tw
