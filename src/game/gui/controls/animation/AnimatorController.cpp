/*
 * Sends parameters to animators and starts the members of named groups one after another. Members
 * register in any order and are sorted by their place in the hierarchy; each frame then releases
 * those whose time has come. Each member reports itself done, and the last report removes the
 * group and sets its closing parameter. Saved parameters are kept so that a dialog can replay them
 * when it is enabled again.
 */
#include "game/gui/controls/animation/AnimatorController.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/Utils.h"
#include "game/core/log/ILog.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/core/IGUIView.h"

namespace tw {
namespace {

constexpr float kSkipSpeed = 5;

/// An only child stands where its parent does.
int rankOf(const Ref<Animator>& member) {
    // A member may have been destroyed since it joined.
    if (!member) {
        return 0;
    }
    const Ref<SceneObject> parent = member->object()->parent();
    // When each cell of a list wraps a single animator, all of those have index 0, and only the
    // cells' own indices give an order.
    return parent && parent->childCount() == 1 ? parent->siblingIndex() : member->object()->siblingIndex();
}

void triggerGroupMember(const Ref<Animator>& member, AnimatorGroup& group) {
    for (const Ref<Animator>& animator : member->getComponentsInChildren<Animator>()) {
        // Sets both a trigger and a bool of the same name, on the member and on the animators
        // below it.
        animator->setTrigger(AnimatorController::GroupSequenceTrigger);
        animator->setBool(AnimatorController::GroupSequenceTrigger, true);
    }
    group.triggeredMembers.push_back(member);
}

} // namespace

TimeSpan AnimatorGroup::startFor(int memberIndex) const {
    // With a startDiff of 100, member 3 starts 300 ms after the group. The start must be set
    // before this call, as value() throws on an empty one.
    return start.value() + TimeSpan::fromMilliseconds(memberIndex * startDiff);
}

TW_TABLE(AnimatorController) {}

void AnimatorController::whenEnabled() {
    if (getComponent<IGUIDialog>()) {
        // Replays a snapshot, and without saving, so the list does not grow from its own replay.
        // The order is kept, so the latest value of a name wins.
        for (const AnimatorParameter& parameter : _parameters.snapshot()) {
            setParameter(parameter, false);
        }
    }
    if (!_groups.empty()) {
        _log->LogFormat(LogTag, "groups cleared: '{0}'", Utils::enumerableToString(_groups.keys()));
        _groups.clear();
    }
}

void AnimatorController::setParameter(const std::optional<AnimatorParameter>& parameter, bool save) {
    if (!parameter) {
        return;
    }
    if (save) {
        _parameters.push_back(*parameter);
    }
    AnimatorExtension::broadcast(this, *parameter);
    onParameterSet(*parameter);
    _log->LogFormat(LogTag, "parameter '{0}' set", parameter->ToString());
}

void AnimatorController::frameUpdate() {
    // A press anywhere skips: the state machines get the skip parameter as a bool and as a
    // trigger, and a higher speed.
    if (Input::pointerDown()) {
        setParameter(AnimatorParameter::booling(SkipTrigger, true), true);
        setParameter(AnimatorParameter::triggerring(SkipTrigger), true);
        setParameter(AnimatorParameter::floating(SpeedParameter, kSkipSpeed), true);
    }
    for (const auto& [name, group] : _groups) {
        releaseDueMembers(name, *group);
    }
}

void AnimatorController::releaseDueMembers(const std::string& groupName, AnimatorGroup& group) {
    const TimeSpan now = Time::clock()->steady();
    // The group's time starts at its first update, not at registration.
    group.start = group.start.value_or(now);
    // Several members can be released at once: with a startDiff of 50 and 120 ms gone, members 0,
    // 1 and 2 start, while 3 waits for 150.
    for (int index = 0; index < group.members.count() && now >= group.startFor(index); ++index) {
        const Ref<Animator>& member = group.members[index];
        if (member && !group.triggeredMembers.contains(member)) {
            triggerGroupMember(member, group);
            const DateTime date = Time::clock()->utcNow();
            _log->LogFormat(LogTag, "group '{0} ({1}): {4}' started at '{2}s{3}ms'", groupName, index, date.second(),
                            date.millisecond(), member->object()->name());
        }
    }
}

void AnimatorController::registerGroupMember(const std::string& groupName, const Ref<Animator>& animator,
                                             int startDiff) {
    Ptr<AnimatorGroup>& group = _groups[groupName];
    // The first member to join sets the interval; later values are ignored.
    if (!group) {
        group = make<AnimatorGroup>();
        group->startDiff = startDiff;
    }
    // An animator that joins again may be triggered again.
    group->triggeredMembers.remove(animator);
    group->members.push_back(animator);
    group->members.sortBy(&rankOf);
    _log->LogFormat(LogTag, "added '{0}' to group '{1}'", animator->object()->name(), groupName);
}

void AnimatorController::deregisterGroupMember(const std::string& groupName,
                                               const std::optional<AnimatorParameter>& closing) {
    const Ptr<AnimatorGroup> group = _groups.get(groupName);
    // Finished members stay in the list, so the others keep their index and start time. Of three
    // members, the third report closes the group.
    if (group && ++group->doneCount == group->members.count()) {
        // Erased before the closing parameter goes out, so a group of the same name that it brings
        // about starts afresh.
        _groups.erase(groupName);
        _log->LogFormat(LogTag, "group '{0}' all of '{1}' members done, group removed", groupName, group->doneCount);
        setParameter(closing, true);
    }
}

void AnimatorController::removeGroup(const std::string& groupName) {
    const Ptr<AnimatorGroup> group = _groups.get(groupName);
    if (!group) {
        return;
    }
    for (const Ref<Animator>& member : group->members) {
        if (member) {
            // A trigger not yet used up would otherwise still start the member after its group is
            // gone.
            member->resetTrigger(GroupSequenceTrigger);
        }
    }
    _groups.erase(groupName);
    _log->LogFormat(LogTag, "group '{0}' removed", groupName);
}

} // namespace tw
