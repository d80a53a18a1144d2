#pragma once

#include "engine/animation/Gradient.h"
#include "game/graphics/lines/LineData.h"

namespace tw {

/// A moving head with a trail that fades and narrows behind it. Its line holds the trail's points, oldest first, and
/// then the head. The owner moves `Position`, then calls `Update` here and on the line.
class WaterDrop {
public:
    void Start();
    /// Lays `PreWarmLength` of trail behind the head, against `Forward`.
    void PreWarm();
    void Update(float deltaTime);

    Ptr<LineData> Line;
    Vec3 Position;
    Vec3 Forward;
    /// The age at which a trail point has fully faded.
    float PointLifetime = 1;
    /// How far the head travels before a new point is laid.
    float SectionLength = 1;
    float StartWidth = 1;
    float EndWidth = 0;
    Gradient LifetimeColor;
    /// One repeat of the texture for each `UVWorldScale` of length, fixed to the ground.
    bool IsUseUVWorldScale = false;
    float UVWorldScale = 1;
    float PreWarmLength = 0;

    // The owner's own notes on the drop's motion.
    float Rotation = 0;
    float Lifetime = 0;
    float Timer = 0;
    float Speed = 0;
    float RotationFreq = 0;
    float RotationAmp = 0;
    float RotationTimer = 0;

private:
    void layPoint(Vec3 position, float age);
    void agePoints(float deltaTime);

    /// The age of each trail point, beside the line's own points (the same index), in place of a list of point records.
    List<float> _ages;
    Vec3 _lastPos;
};

} // namespace tw
