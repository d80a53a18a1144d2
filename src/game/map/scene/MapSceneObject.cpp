/*
 * Keeps a tappable map object in step with its data: where its label points, whether it takes
 * taps, and what is saved about it. The update method stores the data that the label anchor, the
 * click test and the save data later read, so it has to run before they can tell one kind from
 * another. Objects with a ShipAgent also follow the region interactor, stopping during their own
 * PvP interaction and sailing on afterwards. A finished chest plays its opening on a copy, whose
 * clip detaches the effect and then removes both.
 */
#include "game/map/scene/MapSceneObject.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/core/scene/CameraHelper.h"
#include "game/data/Position.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/gui/controls/animation/MotionBehaviours.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/MapObject.h"
#include "game/ships/sailing/ShipAgent.h"
#include "game/ships/sailing/ShipFactory.h"
#include "game/ships/sailing/ShipPool.h"
#include "game/ships/sailing/ShipSailsController.h"

namespace tw {
namespace {

constexpr float kFloatingLabelHeight = 8;
constexpr float kChestDegreesPerSecond = 225;
constexpr float kShortestChestTurn = 0.4f;
constexpr float kLongestChestTurn = 0.8f;

// Chests and ships are the kinds whose place is read afresh for each label request and the only
// ones that produce save data.
bool floats(const Ptr<MapObject>& data) {
    return data.as<MapObjectChest>() || data.as<MapObjectShip>();
}

bool isHidden(const Ptr<MapObject>& data) {
    if (const auto encounter = data.as<MapObjectEncounter>()) {
        return MapObjectEncounterStateExtention::isInvisible(encounter->state);
    }
    const auto region = data.as<MapObjectRegion>();
    return region && region->state == MapObjectRegion::State::Invisible;
}

} // namespace

TW_FIELDS(MapSceneObject, isClanShip, isMatchPoint, detachParticle, destroy);

Vec3 MapSceneObject::labelAnchorPosition() const {
    // A stored position is returned as it is, with no height added. Otherwise the height is 8 for
    // floating kinds, and the flags override it, the clan flag before the match flag: a match
    // point at height 2 has its label at 20.
    if (_constantPosition) {
        return *_constantPosition;
    }
    float height = floats(_data) ? kFloatingLabelHeight : 0;
    if (isClanShip || isMatchPoint) {
        height = isClanShip ? ClanShipOffset : MatchPointOffset;
    }
    return transform()->position() + Vec3::up() * height;
}

void MapSceneObject::update(const Ptr<MapObject>& data) {
    _data = data;
    // The place of a fixed object is taken once, with its first data, so later movement of the
    // transform does not shift the label.
    if (data && !_constantPosition && !floats(data)) {
        _constantPosition = transform()->position();
    }
    // An encounter shares its place with its hard twin, and the hidden one must not catch the other's taps.
    if (const Ref<Collider> collider = getComponent<Collider>()) {
        collider->setEnabled(!isHidden(data));
    }
    if (const auto chest = data.as<MapObjectChest>(); chest && chest->state == MapObjectChest::State::Finished) {
        playChestOpening();
    }
}

void MapSceneObject::click() {
    const auto ship = _data.as<MapObjectShip>();
    // Only ships are tested for their state; other kinds pass on any click that is not part of a
    // drag.
    if (!_isDragging && (!ship || ship->state == MapObjectShip::State::Active)) {
        onClick();
    }
}

Ptr<PoolObjectData> MapSceneObject::getSaveData() const {
    if (!floats(_data)) {
        return nullptr;
    }
    Ptr<PoolObjectData> saved = make<PoolObjectData>();
    if (const Ref<ShipAgent> agent = getComponent<ShipAgent>()) {
        const auto ship = make<DailyShipBattleData>();
        ship->position = make<Position4D>(Position3D(transform()->position()), transform()->eulerAngles().y);
        ship->lastDestination = make<Position3D>(agent->currentDestination());
        saved = ship;
    }
    // The parent is the spawn point, and ObjectsPool finds the point again by this name. A chest
    // saves nothing more, while an object with a ShipAgent adds its position, heading and
    // destination.
    saved->parentName = object()->parent()->name();
    return saved;
}

void MapSceneObject::whenStarted() {
    if (getComponent<ShipAgent>()) {
        // An interaction may already be running when the ship appears, and its event has then
        // passed, so the current one is applied by hand before subscribing.
        holdShipFor(_regionInteractor->currentInteraction());
        _regionInteractor->onInteracted += bind(this, &MapSceneObject::holdShipFor);
        _regionInteractor->onStoppedInteract += bind(this, &MapSceneObject::releaseShip);
    }
}

void MapSceneObject::whenDestroyed() {
    if (const Ptr<IRegionObjectsInteractor>& interactor = _regionInteractor.safeInstance()) {
        interactor->onInteracted.removeAll(this);
        interactor->onStoppedInteract.removeAll(this);
    }
}

void MapSceneObject::holdShipFor(const Ptr<MapObject>& interaction) {
    // Each ship hears of every interaction, so it compares the id with its own object name and
    // stops only for itself.
    if (interaction.as<MapObjectPvPShip>() && interaction->id == object()->name()) {
        getComponent<ShipAgent>()->setShipStopped(true);
    }
}

void MapSceneObject::releaseShip() {
    getComponent<ShipAgent>()->setShipStopped(false);
}

// A copy opens, because the pool removes the chest itself at once.
void MapSceneObject::playChestOpening() {
    const Ref<Camera> camera = CameraHelper::getMainCamera();
    if (!camera || !getComponent<Animator>()) {
        return;
    }
    const Ref<Animator> copy = GUIUtils::dupe(getComponent<Animator>());
    if (const Ref<Buoyancy> buoyancy = copy->getComponent<Buoyancy>()) {
        buoyancy->setEnabled(false);
    }
    copy->setEnabled(true);
    copy->setBool("Opened", true);

    // The copy is turned to the camera only to read the yaw, then its old angles are put back. The
    // animated turn can so start from the original pose and keep its x and z tilt.
    Transform& pose = *copy->transform();
    const Vec3 angles = pose.localEulerAngles();
    pose.lookAt(camera->transform()->position());
    const float facing = pose.localEulerAngles().y;
    pose.setLocalEulerAngles(angles);

    const Ptr<Rotation> turn = copy->getBehaviour<Rotation>();
    // The shorter way round is at most 180 degrees, which takes 0.8 seconds. A turn of 135 degrees
    // takes 0.6, and one of 45 would take 0.2 but is stretched to 0.4.
    const float seconds = std::abs(math::deltaAngle(angles.y, facing)) / kChestDegreesPerSecond;
    turn->angles = {angles.x, facing, angles.z};
    turn->duration = math::clamp(seconds, kShortestChestTurn, kLongestChestTurn);
    turn->target = copy->transform();
}

void MapSceneObject::detachParticle() {
    // Once moved beside the chest, the effect is no longer a child that goes with it, so it is
    // remembered for destroy to remove.
    _particle = object()->findDescendant("OpenChestEffect");
    _particle->setParent(object()->parent());
}

void MapSceneObject::destroy() {
    // The effect is unset if it was never detached, hence the test for each part.
    for (const Ref<SceneObject>& part : {object(), _particle}) {
        if (part) {
            part->setActive(false);
            part->destroy();
        }
    }
}

TW_FIELDS(Fake_Ship, missionName, shipType);

void Fake_Ship::whenStarted() {
    const Ptr<MissionWrapper> mission = service<IMissionHelper>()->getActiveMission(missionName);
    const Ptr<GOPlayerMissions> missions = service<IPlayerState>()->state()->missions;
    // A mission counts as done if its active wrapper says finished or if the player's finished set
    // holds its name. One that has not begun still shows the ship.
    if ((mission && mission->finished) || (missions && missions->finished.contains(missionName))) {
        return;
    }
    if (const Ref<SceneObject> model = service<IShipFactory>()->createShip(object(), shipType)) {
        model->getComponent<ShipSailsController>()->IsSailsRaised = false;
    }
}

} // namespace tw
