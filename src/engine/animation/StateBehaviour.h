#pragma once

#include "base/Fields.h"
#include "engine/animation/AnimatorTypes.h"

namespace tw {

class Animator;

/// Code that an animator's state carries. Every animator has its own instances, made anew when it restarts. A class
/// that content may name says `TW_CLASS`, lists its settings with `TW_FIELDS` and is added to `StateBehaviours`.
///
/// During a cross-fade the new state is entered at the start and the old one left at the end. Switching the object
/// off leaves no state.
class StateBehaviour : public virtual Object {
    TW_CLASS(StateBehaviour, Object);

    virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer);
    /// Every frame after the one of entering.
    virtual void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer);
    virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer);

    /// The content check calls this for each animator that uses the behaviour; throw to report a fault.
    virtual void checkContent(const Animator& animator) const;
};

/// The behaviour classes that content may name, until the engine stops.
namespace StateBehaviours {

void addClass(const ClassType& type);
const ClassType* find(std::string_view name);
void clear();

template <class... Behaviours>
void add() {
    (addClass(Behaviours::staticType()), ...);
}

} // namespace StateBehaviours

} // namespace tw
