/*
 * Runs an animation graph: `advance` moves each layer's playback, fires clip events and state
 * hooks, takes transitions, and then blends the clips into one pose. A layer holds a current
 * state, perhaps a fade towards another, and perhaps a request waiting for the next `advance`;
 * from construction on, it has a current state or a request. Hooks and events run in the middle of
 * this work and may halt the machine or request states, so later steps test `_halted` and
 * `requested` again. The layers share the parameter values.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipEvent.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Console.h"

namespace tw {
namespace {

// Only the declared fields are copied, each through its own type; whatever else the class holds
// starts as `create` leaves it.
Ptr<StateBehaviour> copyOf(const Ptr<StateBehaviour>& pattern) {
    const Instance from = pattern->fields();
    const Ptr<StateBehaviour> copy = from.type->create().as<StateBehaviour>();
    for (const Field& field : from.type->fields()) {
        field.type().copy(copy->fields().slot(field).address, from.slot(field).address);
    }
    return copy;
}

bool holds(const AnimatorGraph::Condition& condition, double value) {
    switch (condition.test) {
    case AnimatorGraph::Condition::Test::Equal:
        return value == condition.threshold;
    case AnimatorGraph::Condition::Test::NotEqual:
        return value != condition.threshold;
    case AnimatorGraph::Condition::Test::Less:
        return value < condition.threshold;
    case AnimatorGraph::Condition::Test::Greater:
        return value > condition.threshold;
    }
    return false;
}

double startValue(const AnimatorParameterInfo& parameter) {
    // Only the default of the parameter's own type can differ from zero.
    return static_cast<double>(parameter.defaultFloat) + parameter.defaultInt + (parameter.defaultBool ? 1 : 0);
}

} // namespace

StateMachine::StateMachine(Ptr<AnimatorGraph> graph)
    : _graph(std::move(graph)), _values(_graph->parameters.map(startValue)) {
    for (const AnimatorGraph::Layer& described : _graph->layers) {
        Layer& layer = _layers.emplace_back();
        layer.index = _layers.count() - 1;
        layer.weight = described.weight;
        // An unfaded request for state 0, so the first `advance` enters it like any other state
        // and runs its enter hooks.
        layer.requested = Change();
        layer.behaviours.resize(described.states.size());
    }
}

double* StateMachine::parameter(AnimatorName name, AnimatorParameterType type) {
    const int index = _graph->findParameter(name, type);
    return index < 0 ? nullptr : &_values[index];
}

AnimatorStateInfo StateMachine::currentState(int index) const {
    const Layer& layer = _layers[index];
    // A cut that is still waiting already counts as the current state, so a caller sees its target
    // right after `request`. A waiting fade from an existing state shows only in `nextState`.
    const bool jumps = layer.requested && (layer.requested->fadeSeconds <= 0 || !layer.current);
    return infoOf(layer, jumps ? layer.requested->to : *layer.current);
}

std::optional<AnimatorStateInfo> StateMachine::nextState(int index) const {
    const Layer& layer = _layers[index];
    const std::optional<Change>& change = layer.requested ? layer.requested : layer.fade;
    if (!change || change->fadeSeconds <= 0 || !layer.current) {
        return std::nullopt;
    }
    return infoOf(layer, change->to);
}

const List<Ptr<StateBehaviour>>& StateMachine::behaviours(int layer, int state) {
    List<Ptr<StateBehaviour>>& own = _layers[layer].behaviours[state];
    // Instances are made when a state's behaviours are first needed, so this run does not share
    // them with other runs of the graph.
    if (own.empty()) {
        own = _graph->layers[layer].states[state].behaviours.map(copyOf);
    }
    return own;
}

void StateMachine::request(int layer, int state, float fadeSeconds, float normalizedTime) {
    const float length = _graph->layers[layer].states[state].info.length;
    // Events before the starting point count as fired: starting a 2-second clip at 0.5 gives 1
    // second. A start at 0 gives -1, which leaves an event at time 0 still to fire.
    _layers[layer].requested =
        Change{{state, normalizedTime, normalizedTime > 0 ? normalizedTime * length : -1}, fadeSeconds};
}

void StateMachine::advance(Animator& animator, Pose& pose, float seconds) {
    for (Layer& layer : _layers) {
        if (!_halted) {
            advanceLayer(animator, pose, layer, seconds);
        }
    }
    for (const int trigger : std::exchange(_usedTriggers, {})) {
        _values[trigger] = 0;
    }
    // A halted run must not touch the pose or the animator, which may be gone. That is why
    // blending waits until the last layer's calls are done.
    if (_halted) {
        return;
    }
    for (Layer& layer : _layers) {
        addToPose(animator, pose, layer);
    }
    pose.apply();
}

const AnimatorGraph::State& StateMachine::stateOf(const Layer& layer, const Playback& playback) const {
    return _graph->layers[layer.index].states[playback.state];
}

AnimatorStateInfo StateMachine::infoOf(const Layer& layer, const Playback& playback) const {
    AnimatorStateInfo info = stateOf(layer, playback).info;
    info.normalizedTime = playback.normalizedTime;
    return info;
}

void StateMachine::advanceLayer(Animator& animator, Pose& pose, Layer& layer, float seconds) {
    if (layer.requested) {
        // The slot is emptied first, so a request made by the hooks inside `begin` is kept for the
        // next frame.
        begin(animator, pose, layer, *std::exchange(layer.requested, std::nullopt));
    } else {
        play(animator, layer, *layer.current, seconds);
        if (layer.fade) {
            play(animator, layer, layer.fade->to, seconds);
            layer.fade->elapsed += seconds;
            if (layer.fade->elapsed >= layer.fade->fadeSeconds) {
                finishFade(animator, layer);
            }
        }
    }
    const AnimatorGraph::Transition* transition = _halted || layer.requested ? nullptr : dueTransition(layer);
    if (!transition) {
        return;
    }
    for (const AnimatorGraph::Condition& condition : transition->conditions) {
        if (isTrigger(condition)) {
            _usedTriggers.push_back(condition.parameter);
        }
    }
    begin(animator, pose, layer, {{transition->target}, transition->fadeSeconds});
}

void StateMachine::play(Animator& animator, Layer& layer, Playback& playback, float seconds) {
    const AnimatorGraph::State& state = stateOf(layer, playback);
    const float speed = state.speedParameter < 0 ? state.speed : static_cast<float>(_values[state.speedParameter]);
    const float length = state.info.length;
    // Time does not run backwards, and it counts on past 1 when a clip repeats: 0.5 seconds at
    // speed 2 on a 2-second clip add 0.5. A clip without length is at 1 at once, so exit times up
    // to 1 are met.
    playback.normalizedTime = length > 0 ? playback.normalizedTime + std::max(seconds * speed, 0.0f) / length : 1;
    const float time = playback.normalizedTime * length;
    const float firedUpTo = std::exchange(playback.firedUpTo, time);
    for (const auto& event : state.clip->eventsBetween(firedUpTo, time, state.clip->wrapMode())) {
        if (!_halted) {
            event->fire(*animator.object());
        }
    }
    notify(animator, layer, playback, &StateBehaviour::onStateUpdate);
}

const AnimatorGraph::Transition* StateMachine::dueTransition(const Layer& layer) const {
    // During a fade the state being entered decides, so its own transitions can cut the fade
    // short.
    const Playback& playback = layer.fade ? layer.fade->to : *layer.current;
    for (const AnimatorGraph::Transition& transition : _graph->layers[layer.index].anyStateTransitions) {
        // A flag that stays set would otherwise restart its state in every frame.
        const bool mayEnter = transition.target != playback.state ||
                              transition.conditions.any([this](const auto& condition) { return isTrigger(condition); });
        if (mayEnter && isDue(transition, playback)) {
            return &transition;
        }
    }
    for (const AnimatorGraph::Transition& transition : stateOf(layer, playback).transitions) {
        if (isDue(transition, playback)) {
            return &transition;
        }
    }
    return nullptr;
}

bool StateMachine::isDue(const AnimatorGraph::Transition& transition, const Playback& playback) const {
    // Without an exit time only the conditions count. Normalized time is not wrapped, so an exit
    // time of 0.75 is still met at 1.2, in a clip's second round.
    return playback.normalizedTime >= transition.exitTime.value_or(-math::kInfinity) &&
           transition.conditions.all(
               [this](const auto& condition) { return holds(condition, _values[condition.parameter]); });
}

bool StateMachine::isTrigger(const AnimatorGraph::Condition& condition) const {
    return _graph->parameters[condition.parameter].type == AnimatorParameterType::Trigger;
}

void StateMachine::begin(Animator& animator, Pose& pose, Layer& layer, const Change& change) {
    // If C is due while A fades to B, A is left and B becomes current at once, and C then starts
    // from B.
    if (layer.fade) {
        finishFade(animator, layer);
    }
    if (change.fadeSeconds > 0 && layer.current) {
        layer.fade = change;
    } else {
        leaveCurrent(animator, layer);
        layer.current = change.to;
    }
    if (!_halted) {
        pose.refresh(*animator.object(), stateOf(layer, change.to).clip);
        notify(animator, layer, change.to, &StateBehaviour::onStateEnter);
    }
}

void StateMachine::leaveCurrent(Animator& animator, Layer& layer) {
    if (layer.current) {
        layer.left = layer.current;
        notify(animator, layer, *layer.current, &StateBehaviour::onStateExit);
    }
}

void StateMachine::finishFade(Animator& animator, Layer& layer) {
    // `current` is replaced only after the exit hooks, so they still find the old state there. The
    // target keeps its progress from the fade.
    leaveCurrent(animator, layer);
    layer.current = std::exchange(layer.fade, std::nullopt)->to;
}

void StateMachine::notify(Animator& animator, Layer& layer, Playback playback, Hook hook) {
    for (const Ptr<StateBehaviour>& behaviour : behaviours(layer.index, playback.state)) {
        if (_halted) {
            return;
        }
        // One behaviour's exception is logged and does not keep the others, or the frame, from
        // going on.
        try {
            (*behaviour.*hook)(animator, infoOf(layer, playback), layer.index);
        } catch (...) {
            Console::exception("state behaviour " + behaviour->fields().type->name());
        }
    }
}

void StateMachine::addToPose(Animator& animator, Pose& pose, Layer& layer) {
    const auto add = [&](const Playback& playback, float weight) {
        const Ptr<AnimationClip>& clip = stateOf(layer, playback).clip;
        const float time = clip->keyTime(playback.normalizedTime * clip->length(), clip->wrapMode());
        pose.add(*animator.object(), clip, time, weight);
    };
    // Each clip is laid over the ones before, so under a partial layer the lower ones must take less than their share.
    const auto under = [&](float upperShare) {
        // With weight 0.5 and a fade half done, the lower clip gets 0.25 / 0.75 = 1/3 and the
        // upper 0.25 on top, so both end with a quarter. At full weight the formula would give 0/0
        // for an upper share of 1, hence the separate case.
        return layer.weight >= 1 ? 1 : layer.weight * (1 - upperShare) / (1 - layer.weight * upperShare);
    };
    if (const std::optional<Playback> left = std::exchange(layer.left, std::nullopt)) {
        add(*left, under(1));
    }
    const float faded = layer.fade ? layer.fade->elapsed / layer.fade->fadeSeconds : 0;
    add(*layer.current, under(faded));
    if (layer.fade) {
        add(layer.fade->to, layer.weight * faded);
    }
}

} // namespace tw
