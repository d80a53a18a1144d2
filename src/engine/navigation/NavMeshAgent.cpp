/*
 * Moves ships along paths, one frame at a time. Setting a destination finds a path at once and
 * stores its corners; each frame update then drops corners already passed, checks for arrival,
 * works out a wanted velocity, shifts the present one towards it and moves the object. Enabled
 * agents share one list, through which each reads the others' positions and velocities to swerve
 * round them.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace tw {
namespace {

/// How far from the water an agent may stand and still count as on it.
constexpr float kReach = 10;
// The least distance that counts as arrival, since stoppingDistance may be 0, which a step would
// seldom hit exactly.
constexpr float kArrivalDistance = 0.05f;
/// Agents try to pass each other at this multiple of their combined radii.
constexpr float kBerth = 1.5f;
constexpr float kLookAheadSeconds = 2.5f;

List<Ref<NavMeshAgent>>& agents() {
    static List<Ref<NavMeshAgent>> enabled;
    return enabled;
}

Vec3 level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

TW_FIELDS(NavMeshAgent, speed, angularSpeed, acceleration, radius, stoppingDistance, avoidancePriority, updateRotation);

bool NavMeshAgent::isOnNavMesh() const {
    return isActiveAndEnabled() && NavMesh::surfaceNear(transform()->position(), kReach);
}

bool NavMeshAgent::warp(Vec3 position) {
    const std::optional<Vec3> water = NavMesh::samplePosition(position, kReach);
    transform()->setPosition(water ? Vec3(water->x, position.y, water->z) : position);
    resetPath();
    _velocity = {};
    return water.has_value();
}

// Still answers after arrival, which clears the corners but not _destination.
Vec3 NavMeshAgent::destination() const {
    return _destination.value_or(transform()->position());
}

bool NavMeshAgent::setDestination(Vec3 point) {
    return setPath(calculatePath(point));
}

NavMeshPath NavMeshAgent::calculatePath(Vec3 point) const {
    const Vec3 position = transform()->position();
    const Ref<NavMeshSurface> surface = NavMesh::surfaceNear(position, kReach);
    // Water lies within kReach of the agent, so some lies within the distance plus kReach of the
    // goal: a goal 100 away is searched within 110.
    return surface ? surface->data().findPath(position, point, Vec3::distance(position, point) + kReach)
                   : NavMeshPath();
}

bool NavMeshAgent::setPath(const NavMeshPath& path) {
    resetPath();
    if (path.corners.empty()) {
        return false;
    }
    _legStart = transform()->position();
    // resetPath() leaves _surface alone, so an agent braking after a reset is still held to its
    // water.
    _surface = NavMesh::surfaceNear(_legStart, kReach);
    // The first corner is the starting point, so it is skipped unless it is the only one.
    _corners.assign(path.corners.begin() + (path.corners.size() > 1 ? 1 : 0), path.corners.end());
    for (Vec3& corner : _corners) {
        corner.y = _legStart.y;
    }
    _destination = _corners.back();
    return true;
}

void NavMeshAgent::resetPath() {
    _corners.clear();
    _destination.reset();
}

Vec3 NavMeshAgent::steeringTarget() const {
    return hasPath() ? _corners.front() : transform()->position();
}

float NavMeshAgent::remainingDistance() const {
    float distance = 0;
    Vec3 from = transform()->position();
    for (const Vec3 corner : _corners) {
        // Heights are left out: from (0, 0, 0) by (3, 0, 0) to (3, 0, 4) makes 3 + 4 = 7.
        distance += level(corner - std::exchange(from, corner)).length();
    }
    return distance;
}

void NavMeshAgent::whenEnabled() {
    agents().push_back(this);
}

void NavMeshAgent::whenDisabled() {
    agents().remove(this);
    resetPath();
    _velocity = {};
}

void NavMeshAgent::frameUpdate() {
    const float seconds = Time::deltaTime();
    // Must come first, as wantedVelocity() divides by the time.
    if (seconds <= 0) {
        return;
    }
    const Vec3 position = transform()->position();
    dropPassedCorners(position);
    if (hasPath() && !isStopped && remainingDistance() <= std::max(stoppingDistance, kArrivalDistance)) {
        _corners.clear();
        _velocity = {};
    }
    _velocity = Vec3::moveTowards(_velocity, wantedVelocity(position, seconds), acceleration * seconds);
    // move() turns the object along _velocity, which has no direction when it is zero.
    if (_velocity != Vec3::zero()) {
        move(position, seconds);
    }
}

void NavMeshAgent::dropPassedCorners(Vec3 position) {
    while (_corners.count() > 1) {
        const Vec3 toCorner = level(_corners.front() - position);
        // A corner is passed once it is within the radius or no longer ahead: on the leg from (0,
        // 0, 0) to (10, 0, 0), an agent at (11, 0, 3) gets a product of -10. The last corner is
        // left for the arrival test.
        if (toCorner.length() > radius && Vec3::dot(toCorner, _corners.front() - _legStart) > 0) {
            return;
        }
        _legStart = _corners.takeFirst();
    }
}

// The pace is the least of top speed, a braking limit and what covers the rest in this frame. With
// speed 3.5 and acceleration 8, two units left allow 3.5, as sqrt(16) is more; one unit allows
// sqrt(8), about 2.83.
Vec3 NavMeshAgent::wantedVelocity(Vec3 position, float seconds) const {
    if (isStopped || !hasPath()) {
        return {};
    }
    const float remaining = std::max(remainingDistance() - stoppingDistance, 0.0f);
    // Braking at half strength leaves enough to cancel any sideways drift, so the agent does not circle its goal.
    const float pace = std::min({speed, std::sqrt(acceleration * remaining), remaining / seconds});
    const Vec3 heading = level(steeringTarget() - position).normalized();
    // Fades avoidance out near the goal: with radius 0.5 the divisor is 1.55, so with 0.775 left
    // it counts half.
    const float room = math::clamp01(remaining / (2 * radius * kBerth + kArrivalDistance));
    return (heading + avoidance(position, heading) * room).normalized() * pace;
}

Vec3 NavMeshAgent::avoidance(Vec3 position, Vec3 heading) const {
    const Vec3 starboard = Vec3::cross(Vec3::up(), heading);
    Vec3 swerve;
    for (const Ref<NavMeshAgent>& other : agents()) {
        const Vec3 toOther = level(other->transform()->position() - position);
        const float berth = (radius + other->radius) * kBerth;
        // Closing speed lengthens the view: radii of 0.5 and a closing speed of 7 give 1.5 + 7 *
        // 2.5 = 19.
        const float lookAhead =
            berth + std::max(Vec3::dot(_velocity - other->_velocity, heading), 0.0f) * kLookAheadSeconds;
        const float ahead = Vec3::dot(toOther, heading);
        const float abeam = Vec3::dot(toOther, starboard);
        // With equal numbers neither is excused, and both swerve.
        const bool givesWayToUs = other->hasPath() && !other->isStopped && other->avoidancePriority > avoidancePriority;
        // Two agents of zero radius are also dropped here, before the division by berth.
        if (other == this || givesWayToUs || ahead < 0 || ahead >= lookAhead || std::abs(abeam) >= berth) {
            continue;
        }
        // Only sideways, so that nobody is ever held off a goal; head on, both turn to starboard.
        swerve += starboard * ((abeam > 0 ? -1.0f : 1.0f) * (1 - std::abs(abeam) / berth));
    }
    return swerve;
}

void NavMeshAgent::move(Vec3 position, float seconds) {
    // Other code may have moved the object ashore, so each step starts from the nearest water.
    const Vec3 start = _surface ? _surface->data().nearestPoint(position, kReach).value_or(position) : position;
    const Vec3 wanted = start + _velocity * seconds;
    const Vec3 reached = _surface ? _surface->data().slide(start, wanted) : wanted;
    transform()->setPosition({reached.x, position.y, reached.z});
    if (updateRotation) {
        transform()->setRotation(
            Quat::rotateTowards(transform()->rotation(), Quat::lookRotation(_velocity), angularSpeed * seconds));
    }
}

} // namespace tw
