/*
 * Turns content into keyed paths and, while the item runs, samples them at the item's own time to
 * place and turn its object.
 */
#include "engine/timeline/Motion.h"

#include "base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/Cutscene.h"

namespace tw {
namespace {

ClipTrack::Key keyAt(ClipTrack::Key key, Vec3 point) {
    key.numbers = {point.x, point.y, point.z, 0};
    return key;
}

} // namespace

TW_FIELDS(Motion, at, facing);

MotionPath MotionPath::read(const ContentNode& node) {
    MotionPath path;
    if (!node.isMap()) {
        path.track.keys.push_back(keyAt({}, node.asVec3()));
        return path;
    }
    for (const ContentNode& member : node.members()) {
        path.track.keys.push_back(keyAt(ClipTrack::readKeyHead(member), member.asVec3()));
    }
    return path;
}

void Motion::Trigger() {
    // Read once per trigger, so a later change of the flag waits for the next one.
    _mirrored = cutscene()->mirrored;
}

void Motion::UpdateTime(float time, float) {
    if (!at.track.keys.empty()) {
        transform()->setLocalPosition(pointOf(at, time));
    }
    // Turning comes after moving, because the direction to the target depends on where the object
    // now stands.
    if (!facing.track.keys.empty()) {
        transform()->lookAt(transform()->parentTransform()->transformPoint(pointOf(facing, time)));
    }
}

Vec3 Motion::pointOf(const MotionPath& path, float time) const {
    const Vec4 numbers = path.track.evaluate(time).numbers;
    // Mirroring negates x alone: (2, 1, 5) becomes (-2, 1, 5).
    return {_mirrored ? -numbers.x : numbers.x, numbers.y, numbers.z};
}

} // namespace tw
