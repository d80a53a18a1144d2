/*
 * Leads a flock: creates the members at its own position, then flies forward along a closed round
 * of waypoints while they follow its transform. The members find one another through `Boids`, and
 * they are destroyed together with the leader.
 */
#include "game/graphics/scenery/Flock.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/graphics/scenery/Boid.h"

namespace tw {

TW_FIELDS(Flock, BoidTemplate, BoidCount, Speed, TresholdDist, WayPoints);

void Flock::whenStarted() {
    for (int i = 0; i < BoidCount; ++i) {
        const Ref<Boid> boid = instantiate(BoidTemplate);
        object()->scene()->adopt(boid);
        boid->transform()->setPosition(transform()->position());
        boid->Flock = this;
        boid->object()->setActive(true);
        Boids.push_back(boid);
    }
}

void Flock::frameUpdate() {
    Transform& own = *transform();
    own.setPosition(own.position() + own.forward() * (Speed * Time::deltaTime()));
    if (WayPoints.empty()) {
        return;
    }
    const Vec3 toWaypoint = WayPoints[_currentPointIndex]->transform()->position() - own.position();
    // Turns by a share of the remaining angle, about a sixtieth at 60 frames a second, so the path
    // curves.
    own.setRotation(Quat::slerp(own.rotation(), Quat::lookRotation(toWaypoint), Time::deltaTime()));
    if (toWaypoint.length() < TresholdDist) {
        _currentPointIndex = (_currentPointIndex + 1) % WayPoints.count();
    }
}

void Flock::whenDestroyed() {
    // The list is emptied before the first member goes, so nothing that reads it meanwhile meets a
    // half-destroyed flock.
    for (const Ref<Boid>& boid : std::exchange(Boids, {})) {
        if (boid) {
            boid->object()->destroyNow();
        }
    }
}

} // namespace tw
