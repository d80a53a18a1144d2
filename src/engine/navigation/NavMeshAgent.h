#pragma once

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"

namespace tw {

class NavMeshSurface;

/// Sails its object along a path round the obstacles, giving way to other agents. It keeps the object's height, and
/// goes on from wherever other code has put the object. Paths are found at once, and never found again unasked.
class NavMeshAgent : public Component {
    TW_CLASS(NavMeshAgent, Component);

    bool isOnNavMesh() const;
    /// Puts the object on the water nearest to the point and drops the path; with none near, at the point, and false.
    bool warp(Vec3 position);

    /// The end of the last path; the object's own position when there has been none since a warp or a reset.
    Vec3 destination() const;
    /// A point on land or beyond the edge stands for the nearest water. False when the agent is off the mesh.
    bool setDestination(Vec3 point);
    NavMeshPath calculatePath(Vec3 point) const;
    bool setPath(const NavMeshPath& path);
    void resetPath();
    /// Until the agent arrives.
    bool hasPath() const { return !_corners.empty(); }
    /// The next corner of the path.
    Vec3 steeringTarget() const;
    float remainingDistance() const;
    Vec3 velocity() const { return _velocity; }

    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 120;
    float acceleration = 8;
    float radius = 0.5f;
    float stoppingDistance = 0;
    /// From 0 to 99. An agent gives way to those whose number is not above its own.
    int avoidancePriority = 50;
    /// Whether it turns the object to face where it is going.
    bool updateRotation = true;
    /// A stopped agent brakes and keeps its path.
    bool isStopped = false;

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    void frameUpdate() override;
    void dropPassedCorners(Vec3 position);
    Vec3 wantedVelocity(Vec3 position, float seconds) const;
    Vec3 avoidance(Vec3 position, Vec3 heading) const;
    void move(Vec3 position, float seconds);

    Ref<NavMeshSurface> _surface;
    List<Vec3> _corners;
    Vec3 _legStart;
    std::optional<Vec3> _destination;
    Vec3 _velocity;
};

} // namespace tw
