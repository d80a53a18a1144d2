/*
 * Steers one flock member by summing pushes and letting its velocity drift towards the sum. A
 * routine renews the random push at its own pace, while each frame adds the pull to the leader and
 * the force of the neighbours, then turns and moves the object. Neighbours read each other's
 * `_normalizedVelocity`, so it is refreshed whenever the velocity changes course.
 */
#include "game/graphics/scenery/Boid.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Waits.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/quality/GraphicsSettings.h"
#include "game/graphics/scenery/Flock.h"

namespace tw {

namespace {

constexpr float kLargestSpeedChange = 100;

// Draws points in the cube until one falls inside the sphere, which keeps them evenly spread;
// about half are accepted.
Vec3 randomInsideUnitSphere() {
    Random& random = visualRandom();
    for (;;) {
        const Vec3 point{random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)};
        if (point.lengthSquared() <= 1) {
            return point;
        }
    }
}

// Turns the direction and changes the length separately, each within its own limit. A zero vector
// has no direction to turn, so that case moves in a straight line instead.
Vec3 rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
    if (current.normalized() == Vec3::zero() || target.normalized() == Vec3::zero()) {
        return Vec3::moveTowards(current, target, maxLengthChange);
    }
    const Quat turn = Quat::rotateTowards({}, Quat::fromTo(current, target), maxRadians * math::kRadToDeg);
    return turn * current.normalized() * math::moveTowards(current.length(), target.length(), maxLengthChange);
}

} // namespace

TW_STRUCT_FIELDS(Alighnment, ToOriginForce, ToOriginRange, Gravity);
TW_STRUCT_FIELDS(Separation, AvoidanceRadius, AvoidanveForce);
TW_STRUCT_FIELDS(Cohesion, FollowVelocity, FollowRadius);
TW_FIELDS(Boid, MinSpeed, TurnSpeed, RandomFreq, RandomForce, Alighnment, Separation, Cohesion, MaxIterations);

void Boid::whenStarted() {
    startRoutine(changeRandomPush());
}

Routine Boid::changeRandomPush() {
    for (;;) {
        _randomPush = randomInsideUnitSphere() * RandomForce;
        // At the default frequency of 20 the mean wait is 0.05 s, so each lasts 0.025 to 0.075 s;
        // the spread keeps members from changing in step.
        co_await Wait::seconds(RandomTime() * visualRandom().range(0.5f, 1.5f));
    }
}

Vec3 Boid::neighbourForce(Vec3 position) const {
    const List<Ref<Boid>>& members = Flock->Boids;
    // Starts just after itself and wraps round, so members look at different neighbours: with 30
    // members and a limit of 10, number 25 looks at 26 to 29, then 0 to 5.
    const int first = members.indexOf(this) + 1;
    Vec3 positionSum;
    Vec3 push;
    float counted = 0;
    for (int i = 0; i < std::min(MaxIterations, members.count()); ++i) {
        const Ref<Boid>& other = members[(first + i) % members.count()];
        if (!other || other == this) {
            continue;
        }
        const Vec3 away = position - other->transform()->position();
        const float distance = away.length();
        positionSum += other->transform()->position();
        if (distance > 0 && distance < Cohesion.FollowRadius) {
            // Fades with distance: by default 16 at 10 units and 4 at 40, where it is cut off.
            push += away / distance * ((1 - distance / Separation.AvoidanceRadius) * Separation.AvoidanveForce);
        }
        push += other->_normalizedVelocity * (distance / Cohesion.FollowRadius * Cohesion.FollowVelocity);
        ++counted;
    }
    if (counted == 0) {
        return {};
    }
    return push / counted + (positionSum / counted - position).normalized() * Alighnment.Gravity;
}

void Boid::frameUpdate() {
    if (!Flock || Time::timeScale() <= GraphicsSettings::TimeScaleUIMode) {
        return;
    }
    const float step = Time::deltaTime();
    const Vec3 position = transform()->position();
    if (const Vec3 toLeader = Flock->transform()->position() - position; toLeader != Vec3::zero()) {
        _originPush = toLeader * (Alighnment.ToOriginForce / Alighnment.ToOriginRange);
    }
    // A member at rest is left alone, as it has no direction to scale.
    if (const float speed = _velocity.length(); speed > 0 && speed < MinSpeed) {
        _velocity *= MinSpeed / speed;
    }
    const Vec3 desired = _velocity + (_randomPush + _originPush + neighbourForce(position) - _velocity) * step;
    _velocity = rotateTowards(_velocity, desired, TurnSpeed * step, kLargestSpeedChange);
    _normalizedVelocity = _velocity.normalized();
    transform()->setRotation(Quat::lookRotation(_velocity));
    transform()->setPosition(position + _velocity * step);
}

} // namespace tw
