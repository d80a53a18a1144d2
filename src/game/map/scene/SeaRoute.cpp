/*
 * Lays dashes along a smooth curve through a list of flat points. On creation the component walks
 * the curve in small steps, asks the curve function for each position, and places a copy of the
 * template whenever it has moved far enough from the last one.
 */
#include "game/map/scene/SeaRoute.h"

#include "engine/scene/Transform.h"
namespace tw {
namespace {

constexpr int kStepsPerLeg = 200;

} // namespace

TW_FIELDS(SeaRoute, _points, _spacing, _dash);

/// A Catmull-Rom curve, on which the whole numbers are the points.
Vec2 SeaRoute::pointAt(float place) const {
    // The whole part picks the leg and the fraction the way along it: 1.25 is a quarter of the way
    // from point 1 to point 2. Clamping the index repeats the end points, so the first and last
    // legs need no extra neighbours.
    const int leg = static_cast<int>(place);
    const float t = place - static_cast<float>(leg);
    const auto point = [&](int offset) { return _points[std::clamp(leg + offset, 0, _points.count() - 1)]; };
    const Vec2 leaving = (point(1) - point(-1)) / 2;
    const Vec2 arriving = (point(2) - point(0)) / 2;
    const Vec2 way = point(1) - point(0);
    return point(0) + (leaving + (3 * way - 2 * leaving - arriving + (leaving + arriving - 2 * way) * t) * t) * t;
}

void SeaRoute::whenCreated() {
    // Distance is measured straight from the last dash, so the first point itself gets none.
    Vec2 last = _points.front();
    // Three points give steps 1 to 399, which are places 0.005 to 1.995.
    for (int step = 1; step < (_points.count() - 1) * kStepsPerLeg; ++step) {
        const Vec2 point = pointAt(static_cast<float>(step) / kStepsPerLeg);
        const Vec2 way = point - last;
        if (way.length() >= _spacing) {
            Transform& dash = *instantiate(_dash, object())->transform();
            // The curve is flat: its y goes to z, and the height stays that of the template.
            dash.setLocalPosition({point.x, dash.localPosition().y, point.y});
            dash.setLocalRotation(Quat::lookRotation({way.x, 0, way.y}));
            last = point;
        }
    }
}

} // namespace tw
