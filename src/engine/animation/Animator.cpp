/*
 * Plays the states of a controller by way of a state machine, which holds the parameters, layer
 * weights and current states of one run. The machine is made on first use. Halting ends a run but
 * keeps its machine, so that its last values can still be read; the next write puts a fresh one in
 * its place. Most calls fall back to zero or an empty state when there is no controller or no such
 * layer.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/animation/StateMachine.h"

namespace tw {

TW_TABLE(Animator) {
    table.member("controller", &Animator::_controller, true);
}

Animator::Animator() : _pose(std::make_unique<Pose>()) {}
// Defined here, where `Pose` is a complete type, as the `unique_ptr` needs that to delete it.
Animator::~Animator() = default;

// The old machine is halted before it is let go, because `advance` may be holding it further up
// the stack. The new controller gets its machine on the next access.
void Animator::setController(Ptr<AnimatorGraph> controller) {
    endRun();
    _machine.reset();
    _controller = std::move(controller);
}

bool Animator::isInitialized() const {
    return _controller && object()->activeInHierarchy();
}

const List<AnimatorParameterInfo>& Animator::parameters() const {
    static const List<AnimatorParameterInfo> kNone;
    return _controller ? _controller->parameters : kNone;
}

bool Animator::getBool(AnimatorName name) const {
    return value(name, AnimatorParameterType::Bool) != 0;
}

int Animator::getInteger(AnimatorName name) const {
    // Parameters of all types are held as doubles, which carry any 32-bit integer exactly.
    return static_cast<int>(value(name, AnimatorParameterType::Int));
}

float Animator::getFloat(AnimatorName name) const {
    return static_cast<float>(value(name, AnimatorParameterType::Float));
}

void Animator::setBool(AnimatorName name, bool value) {
    setValue(name, AnimatorParameterType::Bool, value ? 1 : 0);
}

void Animator::setInteger(AnimatorName name, int value) {
    setValue(name, AnimatorParameterType::Int, value);
}

void Animator::setFloat(AnimatorName name, float value) {
    setValue(name, AnimatorParameterType::Float, value);
}

void Animator::setTrigger(AnimatorName name) {
    // Unlike the other setters, this does nothing while the object is inactive, so a trigger
    // cannot be stored up for the next run.
    if (isInitialized()) {
        setValue(name, AnimatorParameterType::Trigger, 1);
    }
}

void Animator::resetTrigger(AnimatorName name) {
    setValue(name, AnimatorParameterType::Trigger, 0);
}

int Animator::layerCount() const {
    return _controller ? _controller->layers.count() : 0;
}

float Animator::layerWeight(int layer) const {
    return hasLayer(layer) ? machineToRead()->layerWeight(layer) : 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (hasLayer(layer)) {
        machineToWrite()->layerWeight(layer) = math::clamp01(weight);
    }
}

AnimatorStateInfo Animator::currentState(int layer) const {
    return hasLayer(layer) ? machineToRead()->currentState(layer) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::nextState(int layer) const {
    // `isInTransition` has made sure that there is a layer and a next state, so the dereference
    // holds.
    return isInTransition(layer) ? *machineToRead()->nextState(layer) : AnimatorStateInfo();
}

bool Animator::isInTransition(int layer) const {
    return hasLayer(layer) && machineToRead()->nextState(layer);
}

void Animator::play(AnimatorName state, int layer, float normalizedTime) {
    crossFade(state, 0, layer, normalizedTime);
}

// With `kAnyLayer`, the first layer that has the state takes the request and the rest are left
// alone. A state that is not found is ignored without an error.
void Animator::crossFade(AnimatorName state, float seconds, int layer, float normalizedTime) {
    for (int candidate = 0; candidate < layerCount(); ++candidate) {
        const int index = _controller->layers[candidate].findState(state);
        if (index >= 0 && (layer == kAnyLayer || layer == candidate)) {
            machineToWrite()->request(candidate, index, seconds, normalizedTime);
            return;
        }
    }
}

List<Ptr<StateBehaviour>> Animator::behaviours() {
    List<Ptr<StateBehaviour>> all;
    for (int layer = 0; layer < layerCount(); ++layer) {
        for (int state = 0; state < _controller->layers[layer].states.count(); ++state) {
            // These come from the machine, so asking for them starts a run if none is going.
            // `checkContent` looks at the controller's own behaviours instead and needs no
            // machine.
            all.append(machineToWrite()->behaviours(layer, state));
        }
    }
    return all;
}

void Animator::checkContent() const {
    for (int layer = 0; layer < layerCount(); ++layer) {
        for (const AnimatorGraph::State& state : _controller->layers[layer].states) {
            state.clip->check(*object());
            for (const Ptr<StateBehaviour>& behaviour : state.behaviours) {
                behaviour->checkContent(*this);
            }
        }
    }
}

void Animator::whenEnabled() {
    AnimationDriver::whenEnabled();
    // Replaces a machine that was halted when the object went inactive, so the animator starts
    // anew. One made since by a write, such as `setBool` on an inactive object, is not halted and
    // is kept with its values.
    machineToWrite();
}

void Animator::whenDisabled() {
    // Switching off just this component pauses the run, which goes on when it is enabled again; an
    // inactive object or parent ends it.
    if (!object()->activeInHierarchy()) {
        endRun();
    }
}

void Animator::whenDestroyed() {
    endRun();
}

void Animator::advance(float seconds) {
    // The strong pointer keeps the machine alive through the call, even if something it sets off
    // calls `setController`, which drops `_machine`.
    if (const Ptr<StateMachine> machine = machineToWrite()) {
        machine->advance(*this, *_pose, seconds);
    }
}

// May return a halted machine, which is how the state and parameters of an ended run stay
// readable. Null without a controller.
StateMachine* Animator::machineToRead() const {
    if (!_machine && _controller) {
        _machine = make<StateMachine>(_controller);
    }
    return _machine.get();
}

StateMachine* Animator::machineToWrite() {
    // A halted machine goes together with its parameters and weights; the new one is built from
    // the controller alone.
    if (_machine && _machine->isHalted()) {
        _machine.reset();
    }
    return machineToRead();
}

double Animator::value(AnimatorName name, AnimatorParameterType type) const {
    const double* held = _controller ? machineToRead()->parameter(name, type) : nullptr;
    // A parameter that the machine does not give reads as 0, and `setValue` ignores writes to it.
    return held ? *held : 0;
}

void Animator::setValue(AnimatorName name, AnimatorParameterType type, double value) {
    if (double* held = _controller ? machineToWrite()->parameter(name, type) : nullptr) {
        *held = value;
    }
}

void Animator::endRun() {
    if (_machine) {
        _machine->halt();
    }
}

} // namespace tw
