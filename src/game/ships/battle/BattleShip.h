#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class Buoyancy;
class ClipPlayer;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class PlaneOcean;
class ShipSailsController;

/// One player's ship on the sea of a clan war. The scene's controller places it, sends it to a battle point and ends
/// its fights; the ship sails there over the navigation mesh, slows as it arrives, turns to face its opponent, shows
/// the fight's effect and, when it loses, sinks by its clip. The agent moves the object itself, and the ship hands its
/// place and heading to its own buoyancy every frame.
class BattleShip : public Component {
    TW_CLASS(BattleShip, Component);

    /// The agent's speed is the distance left divided by this.
    static constexpr float sailTime = 3.0f;

    Event<const Ref<BattleShip>&> onDestroyed;
    Event<const Ref<BattleShip>&> onShipStopped;

    float stopDistance = 20;
    Ref<ParticleSystem> battleEffect;
    /// The user id of the ship's player.
    std::string shipID;
    /// The point the ship turns to face once it is close to its destination.
    Vec3 lookTarget;
    /// The ship's player attacks in its current pairing.
    bool isAttacker = false;

    bool shipStopped() const { return _shipStopped; }
    void setShipStopped(bool stopped);
    /// Puts the ship at once where a fight that is already on has it.
    void setInitState(Vec3 position, Vec3 lookDirection);
    void setDestination(Vec3 destination);
    /// A loser sinks; a winner stays where it is.
    void setBattleEnd(bool isWinner, bool animate);
    /// Offline players' ships are shown without colour.
    void setOnline(bool isOnline);
    /// Where it was last sent or put.
    Vec3 destination() const { return _destination; }
    bool isSinking() const { return _isDestroing; }
    bool inBattleNow() const { return _inBattleNow; }

protected:
    void whenCreated() override;

private:
    void frameUpdate() override;
    void lateUpdate() override;
    void setAsLooser(bool animate);
    void destroyComplete();
    void followWithBuoyancy();
    Ref<NavMeshAgent> agent() const;

    Vec3 _destination;
    bool _inCloseRange = false;
    bool _isDestroing = false;
    bool _inBattleNow = false;
    bool _isBattleEnd = false;
    bool _shipStopped = false;
    Ref<PlaneOcean> _ocean;
    Ref<Buoyancy> _buoyancy;
    Ref<ShipSailsController> _sailsController;
    Ref<ClipPlayer> _animation;
};

} // namespace tw
