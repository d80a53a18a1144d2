#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class Buoyancy;
class NavMeshAgent;
class PlaneOcean;
class ShipSailsController;

/// Steers a ship from one random destination to the next, now and then resting at one. It is on the ship's control
/// object, beside a navigation agent; the model is a sibling that floats after it.
class ShipAgent : public Component {
    TW_CLASS(ShipAgent, Component);

    /// Once for each destination.
    Event<const Ref<ShipAgent>&> onDestinationReached;

    /// The degrees of the cone in which the next course lies.
    float RandomAngle = 90;
    Vec2 RandomRadiusMinMax{50, 150};
    float StopProbability = 0.5f;
    Vec2 RandomStopDurationMinMax{1, 5};
    /// From here on the ship is arriving.
    float StopDistance = 20;
    // The model's, set by the factory.
    Ref<tw::Buoyancy> Buoyancy;
    Ref<ShipSailsController> SailController;
    /// False for a parked ship.
    bool shipEnabled = true;

    /// Held while the player deals with it.
    bool shipStopped() const { return _shipStopped; }
    void setShipStopped(bool stopped);
    Vec3 currentDestination() const { return _destination; }
    void setDestination(Vec3 destination);
    /// A point ahead, turned towards the middle of the sea.
    Vec3 GenerateNewDestination();

protected:
    void whenStarted() override;

private:
    void lateUpdate() override;
    void arrive(float distance);
    void waitOrDepart();
    void raiseSails(bool raised);
    bool sailsAreFull() const;
    Ref<NavMeshAgent> agent() const;

    bool _shipStopped = false;
    Vec3 _destination;
    bool _isDiceRolled = false;
    bool _isStopped = false;
    float _stopSecondsLeft = 0;
    bool _isDestinationReached = false;
    float _defaultSpeed = 0;
    Ref<PlaneOcean> _ocean;
};

} // namespace tw
