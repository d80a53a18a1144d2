#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/StateBehaviour.h"

#include <memory>

namespace tw {

class AnimatorGraph;
class Pose;
class StateMachine;

/// Runs a graph of states on its object's tree. Names that the graph does not declare are ignored and read as zero.
///
/// Disabling the component pauses it. Switching the object off ends the run: its last state can still be read, and it
/// starts over when the object is switched on. Values and states set in between count for the new run; triggers don't.
class Animator : public AnimationDriver {
    TW_CLASS(Animator, AnimationDriver);

    /// The first layer that has a state of the name given.
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    static int stringToHash(std::string_view name) { return AnimatorName(name).hash(); }

    const Ptr<AnimatorGraph>& controller() const { return _controller; }
    /// Starts over with the new graph.
    void setController(Ptr<AnimatorGraph> controller);
    /// It has a graph and its object is active.
    bool isInitialized() const;

    const List<AnimatorParameterInfo>& parameters() const;
    bool getBool(AnimatorName name) const;
    int getInteger(AnimatorName name) const;
    float getFloat(AnimatorName name) const;
    void setBool(AnimatorName name, bool value);
    void setInteger(AnimatorName name, int value);
    void setFloat(AnimatorName name, float value);
    /// A trigger stays set until a transition uses it.
    void setTrigger(AnimatorName name);
    void resetTrigger(AnimatorName name);

    int layerCount() const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    /// During a cross-fade, the state being left.
    AnimatorStateInfo currentState(int layer = 0) const;
    AnimatorStateInfo nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;

    /// `currentState` answers with the new state at once; behaviours and the pose follow in this frame's animation.
    void play(AnimatorName state, int layer = kAnyLayer, float normalizedTime = 0);
    void crossFade(AnimatorName state, float seconds, int layer = kAnyLayer, float normalizedTime = 0);

    /// This run's behaviours, of all states.
    List<Ptr<StateBehaviour>> behaviours();
    template <class T>
    Ptr<T> getBehaviour() {
        for (const Ptr<StateBehaviour>& behaviour : behaviours()) {
            if (const Ptr<T> wanted = behaviour.as<T>()) {
                return wanted;
            }
        }
        return nullptr;
    }

    void checkContent() const override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void whenDestroyed() override;
    void advance(float seconds) override;

private:
    // Null without a graph. Reading sees an ended run; writing begins the next.
    StateMachine* machineToRead() const;
    StateMachine* machineToWrite();
    bool hasLayer(int layer) const { return layer >= 0 && layer < layerCount(); }
    double value(AnimatorName name, AnimatorParameterType type) const;
    void setValue(AnimatorName name, AnimatorParameterType type, double value);
    void endRun();

    Ptr<AnimatorGraph> _controller;
    mutable Ptr<StateMachine> _machine;
    std::unique_ptr<Pose> _pose;
};

} // namespace tw
