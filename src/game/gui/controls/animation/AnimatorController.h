#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/controls/animation/AnimatorParameter.h"

namespace tw {

class Animator;
class ILog;

/// Animators that are released one after another.
struct AnimatorGroup : Record {
    TimeSpan startFor(int memberIndex) const;

    /// Set in the first frame that sees the group. On the steady clock, so that a change of the device's time neither
    /// holds the members back nor releases them all at once; the log still gives the wall-clock time.
    std::optional<TimeSpan> start;
    List<Ref<Animator>> members;
    List<Ref<Animator>> triggeredMembers;
    int doneCount = 0;
    /// The milliseconds between two releases.
    int startDiff = 0;
};

/// The one door to the parameters of all animators of a window. It also lets a tap anywhere hurry them, and releases
/// groups of them in the order in which they stand.
class AnimatorController : public Component {
    TW_CLASS(AnimatorController, Component);

    static constexpr char LogTag[] = "AnimatorController";
    static constexpr char RewardsAppeared[] = "RewardsAppeared";
    /// Set as a trigger and as a bool on a member whose turn has come.
    static constexpr char GroupSequenceTrigger[] = "GroupProceed";
    static constexpr char SkipTrigger[] = "Skip";
    static constexpr char SpeedParameter[] = "Speed";

    Event<const AnimatorParameter&> onParameterSet;

    /// A saved parameter is set again whenever a dialog is switched back on.
    void setParameter(const std::optional<AnimatorParameter>& parameter, bool save);
    void clearSavedParameters() { _parameters.clear(); }

    /// The first member's `startDiff` holds for the group.
    void registerGroupMember(const std::string& groupName, const Ref<Animator>& animator, int startDiff);
    /// One member is done. When all are, the group ends and the closing parameter is set.
    void deregisterGroupMember(const std::string& groupName, const std::optional<AnimatorParameter>& closing);
    void removeGroup(const std::string& groupName);

protected:
    void whenEnabled() override;

private:
    void frameUpdate() override;
    void releaseDueMembers(const std::string& groupName, AnimatorGroup& group);

    LazyInjection<ILog> _log;
    StringMap<Ptr<AnimatorGroup>> _groups;
    List<AnimatorParameter> _parameters;
};

} // namespace tw
