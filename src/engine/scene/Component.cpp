/*
 * Passes enabling, destruction and routines on to ComponentRunner, which carries them out.
 */
#include "engine/scene/Component.h"

#include "base/Fields.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Transform.h"

namespace tw {

TW_TABLE(Component) {}

Component::Component() {
    markSceneOwned();
}

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag is stored.
    if (_created) {
        ComponentRunner::sync(*this);
    }
}

void Component::destroyComponent() {
    ComponentRunner::destroyLater(this);
}

void Component::destroyComponentNow() {
    if (_dying) {
        return;
    }
    if (transform() == Ref<Component>(this)) {
        throw Error("The transform of " + _object->path() + " can only be destroyed with its object");
    }
    // The hold comes first because removal from the object may release the last owner, and this
    // component is still needed for the call to expire at the end.
    ComponentRunner::keepUntilFrameEnd(this);
    ComponentRunner::finish(*this);
    if (_object) {
        _object->remove(*this);
    }
    expire();
}

void Component::startRoutine(Routine routine) {
    ComponentRunner::startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    ComponentRunner::stopRoutines(*this);
}

void Component::whenCopied(const Component&, const CloneMap&) {}

// Runs when a class does not override the hook, and the bit then marks it as unused. An override
// that called this would mark itself unused as well; the same goes for the two hooks below.
void Component::frameUpdate() {
    _unusedHooks |= 1 << ComponentRunner::kUpdate;
}

void Component::lateUpdate() {
    _unusedHooks |= 1 << ComponentRunner::kLateUpdate;
}

void Component::endOfFrame() {
    _unusedHooks |= 1 << ComponentRunner::kEndOfFrame;
}

} // namespace tw
