/*
 * Passes what happens in an animator state on to the log, the audio or a stamina add-on. `Log`
 * sends its three callbacks through `write`, `PlaySoundBehavior` acts on entry alone, and
 * `Recovery` looks up its add-on and direction on entry and uses both until the exit.
 */
#include "game/gui/controls/animation/ReportingBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/animation/IStaminaRecovery.h"

namespace tw {

TW_FIELDS(Log, onlyName);

void Log::write(const Animator& animator, std::string_view step) const {
    const Ref<CanvasGroup> group = animator.getComponent<CanvasGroup>();
    // An animator without a canvas group logs nothing, whatever its name.
    if (group && (onlyName.empty() || onlyName == animator.object()->name())) {
        service<ILog>()->LogErrorFormat(LogTag, "{0} {1}", step, group->alpha());
    }
}

void Log::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    write(animator, "Enter");
}

void Log::onStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
    write(animator, "Update");
}

void Log::onStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    write(animator, "Exit");
}

TW_FIELDS(PlaySoundBehavior, SoundName);

void PlaySoundBehavior::onStateEnter(Animator&, const AnimatorStateInfo&, int) {
    AudioHelper::playGUISounds(SoundName);
}

TW_TABLE(Recovery) {}

void Recovery::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    _stamina = animator.getComponent<IStaminaRecovery>();
    // Read once, so a change of the bool during the state does not reverse the direction halfway.
    _recovering = animator.getBool("Recovering");
}

void Recovery::onStateUpdate(Animator&, const AnimatorStateInfo& state, int) {
    // Normalized time can pass 1, while the add-on takes a share from 0 to 1. At 0.25 the share is
    // 0.75 when recovering, else 0.25.
    const float progress = math::clamp01(state.normalizedTime);
    _stamina->setRecovered(_recovering ? 1 - progress : progress);
}

void Recovery::onStateExit(Animator&, const AnimatorStateInfo&, int) {
    // The last update may fall short of the end, so the exit sets the exact final share before the
    // card is told.
    _stamina->setRecovered(_recovering ? 0 : 1);
    if (_recovering) {
        _stamina->staminaFinished();
    }
}

} // namespace tw
