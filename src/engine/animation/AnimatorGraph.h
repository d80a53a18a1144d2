#pragma once

#include "engine/animation/AnimatorTypes.h"
#include "engine/assets/Asset.h"

namespace tw {

class AnimationClip;
class ContentNode;
class StateBehaviour;

/// The parameters, layers, states and transitions that animators run: an "anim.yaml" file, or a map in a template.
/// See docs/animation.md.
class AnimatorGraph : public Asset {
public:
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = 0;
        Test test = Test::NotEqual;
        double threshold = 0;
    };

    struct Transition {
        int target = 0;
        List<Condition> conditions;
        /// The normalized time that the state must have reached.
        std::optional<float> exitTime;
        float fadeSeconds = 0;
    };

    struct State {
        std::string name;
        /// All but the time.
        AnimatorStateInfo info;
        Ptr<AnimationClip> clip;
        float speed = 1;
        /// The float that multiplies the speed, or -1.
        int speedParameter = -1;
        List<Transition> transitions;
        /// Patterns for the animators' own instances.
        List<Ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        /// -1 when there is none.
        int findState(AnimatorName stateName) const;

        std::string name;
        float weight = 1;
        /// The first is where the layer starts.
        List<State> states;
        List<Transition> anyStateTransitions;
    };

    /// The name of a graph, or a map that describes one.
    static Ptr<AnimatorGraph> read(const ContentNode& node);

    /// -1 when there is none.
    int findParameter(AnimatorName parameterName, AnimatorParameterType type) const;

    List<AnimatorParameterInfo> parameters;
    List<Layer> layers;
    /// Named clips that states share, also those of graphs that extend this one.
    StringMap<Ptr<AnimationClip>> clips;
};

} // namespace tw
