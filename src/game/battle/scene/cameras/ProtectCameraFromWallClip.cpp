/*
 * Finds, in every late update, how far back towards the rig the camera can stand with the heroes
 * still in sight. The search starts on the rig's forward axis, as far out as the farthest hero in
 * view, and runs back to the rig. Walls and blocked lines of sight shorten that stretch, and the
 * camera glides to the resulting point. During a dolly zoom the field of view is then fitted to
 * the place it has reached.
 */
#include "game/battle/scene/cameras/ProtectCameraFromWallClip.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"

#include <cmath>

namespace tw {
namespace {

constexpr float kWallMargin = 0.99f;
constexpr float kNarrowestFov = 5;
constexpr float kWidestFov = 160;

} // namespace

TW_FIELDS(ProtectCameraFromWallClip, dontClipMask, transitionTime, iterationsCount);

void ProtectCameraFromWallClip::whenCreated() {
    _mainCamera = getComponent<Camera>();
}

void ProtectCameraFromWallClip::whenStarted() {
    _scenesLoaded = service<IEventDispatcher>()->addEventListener(GlobalEventsName::ScenesLoaded,
                                                                  bind(this, [this] { Initialize(); }));
    Initialize();
}

void ProtectCameraFromWallClip::whenDestroyed() {
    // The exchange makes sure that the subscription is disposed of only once.
    if (const Ptr<IDisposable> subscription = std::exchange(_scenesLoaded, nullptr)) {
        subscription->Dispose();
    }
}

void ProtectCameraFromWallClip::Initialize() {
    _player = SceneObject::findOfType<CutscenePlayer>();
    Reset();
}

void ProtectCameraFromWallClip::Reset() {
    if (!_mainCamera || !transform()->parentTransform()) {
        return;
    }
    // Must come before the height is measured, because `GetMaxDistance` judges the heroes through
    // the camera where it now stands.
    transform()->setLocalPosition({});
    _velocity = {};
    _defaultHeight = FrustumHeightAtDistance(GetMaxDistance());
    _dollyZoomDist = 0;
}

float ProtectCameraFromWallClip::GetMaxDistance() const {
    float farthest = 0;
    for (const Vec3 hero : heroPositions()) {
        const Vec3 seen = _mainCamera->worldToViewportPoint(hero);
        if (seen.z > 0 && std::abs(seen.x) < 1 && std::abs(seen.y) < 1) {
            // Measured from the rig, not from the camera that slides along it. Heroes behind the
            // camera don't count, and with none in view the result is 0.
            farthest = std::max(farthest, Vec3::distance(hero, transform()->parentTransform()->position()));
        }
    }
    return farthest;
}

float ProtectCameraFromWallClip::FrustumHeightAtDistance(float distance) const {
    return 2 * distance * std::tan(_mainCamera->fieldOfView / 2 * math::kDegToRad);
}

// The inverse of `FrustumHeightAtDistance`. At 60 degrees and distance 10 the height is about
// 11.55; keeping that at distance 5 takes about 98 degrees.
float ProtectCameraFromWallClip::FovForHeightAndDistance(float height, float distance) {
    return 2 * std::atan2(height / 2, distance) * math::kRadToDeg;
}

void ProtectCameraFromWallClip::lateUpdate() {
    const Transform* rig = transform()->parentTransform();
    if (!_mainCamera || !rig || heroPositions().empty()) {
        return;
    }
    const Vec3 start = rig->position() + rig->forward() * GetMaxDistance();
    const Vec3 target = findTarget(start, rig->position() - start, rig->position() + rig->forward() * _dollyZoomDist);
    const Vec3 moved = Vec3::smoothDamp(transform()->localPosition(), rig->inverseTransformPoint(target), _velocity,
                                        transitionTime, Time::deltaTime());
    // Only the depth is kept, so the camera never leaves the rig's axis.
    transform()->setLocalPosition({0, 0, moved.z});
    if (_dollyZoomDist != 0) {
        // Uses the smoothed position just set, not the target, so the lens keeps step with the
        // real movement.
        const float fov = FovForHeightAndDistance(_defaultHeight, Vec3::distance(start, transform()->position()));
        _mainCamera->fieldOfView = math::clamp(fov, kNarrowestFov, kWidestFov);
    }
}

List<Vec3> ProtectCameraFromWallClip::heroPositions() const {
    // Looked up again while absent, as the player may appear after this component.
    if (!_player) {
        _player = SceneObject::findOfType<CutscenePlayer>();
    }
    List<Vec3> positions;
    if (_player && _player->cutsceneHeroes()) {
        for (const Ref<SceneObject>& hero : *_player->cutsceneHeroes()) {
            if (hero) {
                positions.push_back(hero->transform()->position());
            }
        }
    }
    return positions;
}

Vec3 ProtectCameraFromWallClip::findTarget(Vec3 start, Vec3 back, Vec3 wanted) {
    const std::optional<RaycastHit> wall = Physics::linecast(start, start + back, dontClipMask);
    // Clears last frame's flag too, so it has to precede the searches, which can only set it.
    _isProtect = wall.has_value();
    Vec3 target = wall ? wall->point : wanted;
    if (wall) {
        // Ends the stretch just short of the wall, so that the sight lines don't touch its
        // surface. With a length of 10 and a wall at 4, 3.96 remains.
        back = back * (wall->distance / back.length() * kWallMargin);
    }
    float leastReach = 1;
    for (const Vec3 hero : heroPositions()) {
        const Sight sight = searchSight(hero, start, back);
        // The most restricted hero decides. A hero seen from the whole stretch has reach 1 and
        // changes nothing.
        if (sight.reach < leastReach) {
            leastReach = sight.reach;
            target = sight.found ? start + back * sight.reach : target;
        }
    }
    return target;
}

ProtectCameraFromWallClip::Sight ProtectCameraFromWallClip::searchSight(Vec3 hero, Vec3 start, Vec3 back) {
    float reach = 1;
    float step = 1;
    float best = 0;
    // Halves the step on each pass, starting at the far end. If only points up to 0.65 are clear,
    // five passes try 1, 0.5, 0.75, 0.625 and 0.6875, and 0.625 is returned. A clear first try
    // ends the search at once.
    for (int pass = 0; pass < iterationsCount && best < 1; ++pass) {
        step /= 2;
        if (Physics::linecast(hero, start + back * reach, dontClipMask)) {
            _isProtect = true;
            reach -= step;
        } else if (reach > best) {
            best = reach;
            reach += step;
        }
    }
    return {best > 0 ? best : reach, best > 0};
}

} // namespace tw
