/*
 * Pairs a watched object with an optional strong handle, so that one type can either keep an owner
 * alive or merely notice its end.
 */
#include "base/Owner.h"

namespace tw {

Owner::Owner(const Object* object) : Owner(weak(object)) {
    if (!object->lifeline()->sceneOwned) {
        _kept = _watched.lock();
    }
}

Owner Owner::weak(const Object* object) {
    if (!object) {
        throw Error("A delegate or routine was given an empty owner");
    }
    Owner owner;
    owner._watched = {object, object->lifeline()};
    return owner;
}

bool Owner::isGone() const {
    // A default owner has no origin, so it never counts as gone.
    return _watched.origin() && !_watched.identity();
}

bool Owner::is(const Object* object) const {
    return object && _watched.origin() == object->lifeline();
}

} // namespace tw
