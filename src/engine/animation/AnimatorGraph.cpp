/*
 * Turns a content node into an AnimatorGraph. A name is looked up among the assets, while a map
 * becomes a new graph that starts as a copy of whatever the map extends. GraphReader then lays the
 * map's parameters, clips and layers over that copy, and Phrase cuts the transition texts into
 * words for it. Conditions, speeds and transitions refer to parameters and states by list index,
 * so these entries are updated in place or appended, never moved or removed.
 */
#include "engine/animation/AnimatorGraph.h"

#include "base/Text.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/KeyTime.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentNode.h"
#include "engine/assets/FieldReader.h"

namespace tw {
namespace {

using Condition = AnimatorGraph::Condition;
using Layer = AnimatorGraph::Layer;
using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

constexpr std::string_view kBaseLayer = "Base";

/// Hands out the words of a phrase such as "end and not Busy or Skip fade 0.2".
class Phrase {
public:
    explicit Phrase(const ContentNode& node) : _rest(node.asString()) {}

    // The word up to the next space, or all that is left; empty once the phrase is used up.
    std::string_view peek() const { return _rest.substr(0, _rest.find(' ')); }

    std::string_view take() {
        const std::string_view word = peek();
        // Also drops the spaces behind the word, so the next word starts at the front. After the
        // last word the search finds nothing, and the minimum limits the cut to what is left.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' ', word.size()), _rest.size()));
        return word;
    }

    // Takes the word only on a match, because `take` runs after the comparison has succeeded;
    // otherwise the phrase is unchanged and another word can be tried.
    bool takeIf(std::string_view word) { return peek() == word && !take().empty(); }

private:
    // A view into the node's text, which must outlive the phrase and the words taken from it.
    std::string_view _rest;
};

// The way the default is written decides the type: `1` declares an int, `1.0` a float, `trigger` a
// trigger, and a text that is no number is read as a flag, for which the type keeps its initial
// Bool.
AnimatorParameterInfo readParameter(const ContentNode& node) {
    AnimatorParameterInfo parameter{node.key(), AnimatorName(node.key()).hash()};
    const std::string& written = node.asString();
    if (written == "trigger") {
        parameter.type = AnimatorParameterType::Trigger;
    } else if (!text::tryParseFloat(written)) {
        parameter.defaultBool = node.asBool();
    } else if (written.find('.') != std::string::npos) {
        parameter.type = AnimatorParameterType::Float;
        parameter.defaultFloat = node.asFloat();
    } else {
        parameter.type = AnimatorParameterType::Int;
        parameter.defaultInt = node.asInt();
    }
    return parameter;
}

Ptr<StateBehaviour> readBehaviour(const ContentNode& node) {
    const ClassType* type = StateBehaviours::find(node.key());
    if (!type) {
        node.fail("unknown state behaviour '" + node.key() + "'");
    }
    const Ptr<StateBehaviour> behaviour = type->create().as<StateBehaviour>();
    FieldReader().readFields(node, behaviour->fields());
    return behaviour;
}

/// Reads one description into a graph, which already holds what the description extends.
class GraphReader {
public:
    explicit GraphReader(AnimatorGraph& graph) : _graph(graph) {}

    void read(const ContentNode& node) {
        // Parameters and clips come before the layers, since conditions, speeds and states look
        // them up while they are read.
        for (const ContentNode& member : node["parameters"].members()) {
            declare(readParameter(member));
        }
        for (const ContentNode& member : node["clips"].members()) {
            _graph.clips.set(member.key(), AnimationClip::read(member));
        }
        // The top level doubles as the base layer, with its own `states` and `any`. The base layer
        // thus needs a state, inherited or declared here, even when the description has further
        // layers.
        readLayer(kBaseLayer, node);
        for (const ContentNode& member : node["layers"].members()) {
            member.allowKeys({"weight", "states", "any"});
            readLayer(member.key(), member);
        }
    }

private:
    void declare(const AnimatorParameterInfo& parameter) {
        // Redeclaring a name with the same type overwrites the inherited entry at its index, so
        // inherited conditions and speeds still point to the right parameter.
        const int index = _graph.findParameter(parameter.nameHash, parameter.type);
        (index < 0 ? _graph.parameters.emplace_back() : _graph.parameters[index]) = parameter;
    }

    void readLayer(std::string_view name, const ContentNode& node) {
        const int index = _graph.layers.findIndex([&](const Layer& layer) { return layer.name == name; });
        Layer& layer = index < 0 ? _graph.layers.emplace_back() : _graph.layers[index];
        layer.name = name;
        // A layer that gives no weight keeps the inherited one, or 1 if it is new.
        layer.weight = node["weight"].floatOr(layer.weight);
        // All states first, since transitions may lead to later ones.
        for (const ContentNode& member : node["states"].members()) {
            // An inherited state keeps its place and its contents, so the targets of inherited
            // transitions stay valid; `readState` then changes only what the description mentions.
            if (layer.findState(member.key()) < 0) {
                State& state = layer.states.emplace_back();
                state.name = member.key();
                state.info.shortNameHash = AnimatorName(state.name).hash();
                state.info.fullPathHash = AnimatorName(layer.name + '.' + state.name).hash();
            }
        }
        if (layer.states.empty()) {
            node.fail("a layer needs a state");
        }
        for (const ContentNode& member : node["states"].members()) {
            readState(layer, layer.states[layer.findState(member.key())], member);
        }
        readTransitions(layer, layer.anyStateTransitions, node["any"]);
    }

    void readState(const Layer& layer, State& state, const ContentNode& node) {
        node.allowKeys({"clip", "keys", "events", "length", "wrap", "reverse", "speed", "tag", "behaviours", "to"});
        // Without a `clip` of its own, the state builds on the clip it inherited, which is null
        // for a new state.
        const Ptr<AnimationClip> base = node["clip"] ? findClip(layer, node["clip"]) : state.clip;
        state.clip = AnimationClip::extend(base.get(), node);
        state.info.length = state.clip->length();
        if (node["tag"]) {
            state.info.tagHash = AnimatorName(node["tag"].asString()).hash();
        }
        if (node["speed"]) {
            readSpeed(state, node["speed"]);
        }
        const ContentNode& behaviours = node["behaviours"];
        // Behaviours come as one map or as a list of maps, and a single map is wrapped to share
        // the loop. They add to the inherited ones instead of replacing them.
        for (const ContentNode& group : behaviours.isList() ? behaviours.items() : std::vector{behaviours}) {
            for (const ContentNode& member : group.members()) {
                state.behaviours.push_back(readBehaviour(member));
            }
        }
        readTransitions(layer, state.transitions, node["to"]);
    }

    // A clip name is tried first among the graph's shared clips, then among the states of this
    // layer.
    Ptr<AnimationClip> findClip(const Layer& layer, const ContentNode& node) const {
        if (const Ptr<AnimationClip>* shared = _graph.clips.find(node.asString())) {
            return *shared;
        }
        const int earlier = layer.findState(node.asString());
        // States are read in order, so a new state further down has no clip yet and can't be
        // borrowed from. Such a name goes to AnimationClip::read, like one that matches nothing.
        return earlier >= 0 && layer.states[earlier].clip ? layer.states[earlier].clip : AnimationClip::read(node);
    }

    void readSpeed(State& state, const ContentNode& node) const {
        const std::optional<float> number = text::tryParseFloat(node.asString());
        // `1.5` gives speed 1.5 and parameter -1, which also drops an inherited parameter. The
        // name of a float parameter gives speed 1 and its index, so the parameter alone sets the
        // pace.
        state.speed = number.value_or(1);
        state.speedParameter = number ? -1 : _graph.findParameter(node.asString(), AnimatorParameterType::Float);
        if (number ? *number < 0 : state.speedParameter < 0) {
            node.fail("a speed is a number from 0 up or a float parameter");
        }
    }

    void readTransitions(const Layer& layer, List<Transition>& transitions, const ContentNode& node) const {
        for (const ContentNode& member : node.members()) {
            const int target = layer.findState(member.key());
            if (target < 0) {
                member.fail("the layer has no state '" + member.key() + "'");
            }
            // A new entry replaces every inherited transition to the same state, and a null entry
            // only removes them. Transitions to other states stay, ahead of the new ones.
            transitions.removeIf([&](const Transition& inherited) { return inherited.target == target; });
            if (!member.isNull()) {
                transitions.append(readAlternatives(target, member));
            }
        }
    }

    // `and` binds tighter than `or`, and each alternative becomes a transition of its own. "end
    // and not Busy or Skip fade 0.2" gives two to the same target: one with exit time 1 and the
    // condition that Busy equals 0, one with the condition that Skip differs from 0.
    List<Transition> readAlternatives(int target, const ContentNode& node) const {
        Phrase phrase(node);
        List<Transition> alternatives;
        do {
            Transition& transition = alternatives.emplace_back();
            transition.target = target;
            do {
                readTerm(transition, phrase, node);
            } while (phrase.takeIf("and"));
        } while (phrase.takeIf("or"));
        // The fade comes last in the phrase and counts for all its alternatives, hence the loop
        // below; without one, the switch is immediate.
        const float fadeSeconds = phrase.takeIf("fade") ? readKeyTime(node, phrase.take()) : 0;
        // A word left over here fits nowhere in the grammar, such as one that follows the fade.
        if (!phrase.peek().empty()) {
            node.fail("expected 'and', 'or' or 'fade', not '" + std::string(phrase.peek()) + "'");
        }
        for (Transition& transition : alternatives) {
            transition.fadeSeconds = fadeSeconds;
        }
        return alternatives;
    }

    void readTerm(Transition& transition, Phrase& phrase, const ContentNode& node) const {
        if (phrase.takeIf("end")) {
            // Normalized time, so 1 is the end of the clip. A transition holds one exit time, and
            // a later `end` or `at` in the same alternative replaces an earlier one.
            transition.exitTime = 1;
        } else if (phrase.takeIf("at")) {
            transition.exitTime = readKeyTime(node, phrase.take());
        } else {
            transition.conditions.push_back(readCondition(phrase, node));
        }
    }

    Condition readCondition(Phrase& phrase, const ContentNode& node) const {
        static constexpr std::pair<std::string_view, Condition::Test> kComparisons[] = {
            {"==", Condition::Test::Equal},
            {"!=", Condition::Test::NotEqual},
            {"<", Condition::Test::Less},
            {">", Condition::Test::Greater}};
        Condition condition;
        // A bare name compares with the default threshold 0: `Busy` holds when the value isn't 0,
        // `not Busy` when it is. A comparison sign after the name replaces both test and
        // threshold, so `Speed > 2` becomes Greater with 2.
        condition.test = phrase.takeIf("not") ? Condition::Test::Equal : Condition::Test::NotEqual;
        const std::string_view name = phrase.take();
        condition.parameter = _graph.parameters.findIndex([&](const auto& known) { return known.name == name; });
        if (condition.parameter < 0) {
            node.fail("unknown parameter '" + std::string(name) + "'");
        }
        for (const auto& [sign, test] : kComparisons) {
            if (phrase.takeIf(sign)) {
                condition.test = test;
                condition.threshold = readKeyTime(node, phrase.take());
            }
        }
        return condition;
    }

    AnimatorGraph& _graph;
};

} // namespace

TW_ENUM_VALUES(AnimatorParameterType, Float, Int, Bool, Trigger);

Ptr<AnimatorGraph> AnimatorGraph::read(const ContentNode& node) {
    if (!node.isMap()) {
        // A name yields the asset itself, shared by all who ask for it, not a copy.
        const Ptr<AnimatorGraph> graph = Assets::find<AnimatorGraph>(node.asString());
        if (!graph) {
            node.fail("there is no animator '" + node.asString() + "'");
        }
        return graph;
    }
    node.allowKeys({"extends", "parameters", "clips", "states", "any", "layers"});
    const Ptr<AnimatorGraph> graph =
        node["extends"] ? make<AnimatorGraph>(*read(node["extends"])) : make<AnimatorGraph>();
    graph->setName("");
    GraphReader(*graph).read(node);
    return graph;
}

// Both name and type must match, so a float parameter isn't found when an int of that name is
// asked for.
int AnimatorGraph::findParameter(AnimatorName parameterName, AnimatorParameterType type) const {
    return parameters.findIndex(
        [&](const AnimatorParameterInfo& known) { return parameterName == known.nameHash && known.type == type; });
}

int AnimatorGraph::Layer::findState(AnimatorName stateName) const {
    return states.findIndex([&](const State& state) { return state.info.isName(stateName); });
}

} // namespace tw
