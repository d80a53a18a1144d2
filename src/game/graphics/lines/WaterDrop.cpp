/*
 * Keeps a trail of ageing points behind a moving head, all in one line. `Start` must run first, on
 * a line without points: it lays the head and one trail point, and from then on the line has
 * exactly one point more than there are ages. `Update` lays points, then ages them, then measures
 * what is left.
 */
#include "game/graphics/lines/WaterDrop.h"

namespace tw {

namespace {

constexpr float kNearlyFaded = 0.001f;

} // namespace

void WaterDrop::Start() {
    _lastPos = Position;
    Line->Points.push_back({Position, LifetimeColor.evaluate(0), StartWidth});
    layPoint(Position, 0);
    if (PreWarmLength > 0) {
        PreWarm();
    }
}

void WaterDrop::layPoint(Vec3 position, float age) {
    Line->Points.insertAt(_ages.count(), {position, LifetimeColor.evaluate(0), StartWidth});
    _ages.push_back(age);
}

// Expects just the one trail point from `Start`, which it moves to the far end. With length 3,
// section 1 and lifetime 1, points follow at 2, 1 and 0 behind the head, aged 2/3, 1/3 and 0.
void WaterDrop::PreWarm() {
    float behind = PreWarmLength;
    Line->Points.front().Position = _lastPos = Position - Forward * behind;
    _ages.front() = PointLifetime - kNearlyFaded;
    while (behind > 0) {
        behind = SectionLength > 0 ? std::max(behind - SectionLength, 0.0f) : 0;
        _lastPos = Position - Forward * behind;
        layPoint(_lastPos, math::clamp01(behind / PreWarmLength) * PointLifetime);
    }
}

void WaterDrop::Update(float deltaTime) {
    List<LineData::Point>& points = Line->Points;
    if (Position != _lastPos) {
        // The last point is the head, so the one before it is the newest of the trail.
        if (Vec3::distance(points[points.count() - 2].Position, Position) >= SectionLength) {
            layPoint(Position, 0);
        }
        points.back().Position = _lastPos = Position;
    }
    agePoints(deltaTime);
    if (IsUseUVWorldScale) {
        float length = 0;
        for (int i = 1; i < points.count(); ++i) {
            length += Vec3::distance(points[i - 1].Position, points[i].Position);
        }
        Line->Tiling.x = length / UVWorldScale;
    }
}

void WaterDrop::agePoints(float deltaTime) {
    List<LineData::Point>& points = Line->Points;
    for (int i = 0; i < _ages.count(); ++i) {
        _ages[i] += deltaTime;
        // A point goes only when the one after it has faded too, so the tail never jumps.
        if (i >= 1 && _ages[i] >= PointLifetime) {
            // Stepping back keeps `i` on the faded point, which has already been aged. The newest
            // trail point is never removed, so `Update` can count on it.
            --i;
            _ages.removeAt(i);
            const Vec3 removed = points.removeAt(i).Position;
            // With a scale of 2 and points at 0, 4 and 10, losing the first adds 2 to the offset
            // while the tiling drops from 5 to 3, so the texture stays put.
            Line->Offset.x += IsUseUVWorldScale ? Vec3::distance(removed, points[i].Position) / UVWorldScale : 0;
        }
        const float life = PointLifetime > 0 ? math::clamp01(_ages[i] / PointLifetime) : 1;
        points[i].Color = LifetimeColor.evaluate(life);
        points[i].Width = math::lerp(StartWidth, EndWidth, life);
    }
}

} // namespace tw
