#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace tw {

class Animator;
class Pose;

/// One run of a graph, from an animator's start until its restart: the parameters' values and each layer's place.
/// The calls that it makes may restart or destroy the animator, which then halts this run.
class StateMachine : public virtual Object {
public:
    explicit StateMachine(Ptr<AnimatorGraph> graph);

    void advance(Animator& animator, Pose& pose, float seconds);
    void halt() { _halted = true; }
    bool isHalted() const { return _halted; }

    /// Null for a parameter that is not declared with that type.
    double* parameter(AnimatorName name, AnimatorParameterType type);
    float& layerWeight(int layer) { return _layers[layer].weight; }
    AnimatorStateInfo currentState(int layer) const;
    /// Empty outside a cross-fade.
    std::optional<AnimatorStateInfo> nextState(int layer) const;
    const List<Ptr<StateBehaviour>>& behaviours(int layer, int state);

    /// The next `advance` goes to the state; a later request for the layer replaces this one.
    void request(int layer, int state, float fadeSeconds, float normalizedTime);

private:
    struct Playback {
        int state = 0;
        float normalizedTime = 0;
        /// The clip time up to which events have fired.
        float firedUpTo = -1;
    };

    struct Change {
        Playback to;
        float fadeSeconds = 0;
        float elapsed = 0;
    };

    struct Layer {
        int index = 0;
        float weight = 1;
        std::optional<Playback> current;
        std::optional<Change> fade;
        std::optional<Change> requested;
        /// A state that was left in this frame. Its last pose is still put on, so a long frame cannot skip it.
        std::optional<Playback> left;
        List<List<Ptr<StateBehaviour>>> behaviours;
    };

    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    const AnimatorGraph::State& stateOf(const Layer& layer, const Playback& playback) const;
    AnimatorStateInfo infoOf(const Layer& layer, const Playback& playback) const;

    void advanceLayer(Animator& animator, Pose& pose, Layer& layer, float seconds);
    void play(Animator& animator, Layer& layer, Playback& playback, float seconds);
    const AnimatorGraph::Transition* dueTransition(const Layer& layer) const;
    bool isDue(const AnimatorGraph::Transition& transition, const Playback& playback) const;
    bool isTrigger(const AnimatorGraph::Condition& condition) const;
    void begin(Animator& animator, Pose& pose, Layer& layer, const Change& change);
    void leaveCurrent(Animator& animator, Layer& layer);
    void finishFade(Animator& animator, Layer& layer);
    void notify(Animator& animator, Layer& layer, Playback playback, Hook hook);
    void addToPose(Animator& animator, Pose& pose, Layer& layer);

    Ptr<AnimatorGraph> _graph;
    List<double> _values;
    /// Triggers are reset after all layers have had their turn, so that one trigger can move several layers.
    List<int> _usedTriggers;
    List<Layer> _layers;
    bool _halted = false;
};

} // namespace tw
