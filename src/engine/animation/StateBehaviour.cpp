/*
 * Keeps a name-to-type table through which content finds behaviour classes, and gives the
 * behaviour hooks empty bodies so that a class overrides only those it needs.
 */
#include "engine/animation/StateBehaviour.h"

namespace tw {
namespace {

// Built on first use, so registration works however early it runs.
StringMap<const ClassType*>& classes() {
    static StringMap<const ClassType*> byName;
    return byName;
}

} // namespace

TW_TABLE(StateBehaviour) {}

void StateBehaviour::onStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::onStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::onStateExit(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::checkContent(const Animator&) const {}

void StateBehaviours::addClass(const ClassType& type) {
    classes().set(type.name(), &type);
}

const ClassType* StateBehaviours::find(std::string_view name) {
    return classes().get(name);
}

void StateBehaviours::clear() {
    classes().clear();
}

} // namespace tw
