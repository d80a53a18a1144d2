/*
 * Picks a chest model from the booster's id, puts it in place of the previous chest and plays it
 * through drop and opening. refreshChest builds the new chest and starts animateChest, which
 * removes the old one, starts the new one's animator and follows its states frame by frame,
 * reporting through onDroppedDown and onOpened. A tap or a call to open only sets an animator
 * flag; onOpening comes back from the clip's own event.
 */
#include "game/heroes/development/boosters/views/BoosterChest.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/graphics/cameras/Transition.h"
#include "game/gui/controls/animation/AnimationSimpleEvent.h"
#include "game/heroes/development/boosters/BoosterParams.h"

namespace tw {
namespace {

constexpr float kPelvisHeight = 10;

bool isFactionName(std::string_view prefix) {
    for (const GOHeroFaction faction : enumValues<GOHeroFaction>()) {
        if (text::equalsIgnoreCase(enumName(faction), prefix)) {
            return true;
        }
    }
    return false;
}

bool inState(const Ref<Animator>& animator, const char* state) {
    return animator->currentState().isName(state);
}

} // namespace

TW_FIELDS(BoosterChest);

// The order of the checks matters. An id with "currency" takes the default chest whatever else it
// holds, and a faction prefix wins over "avatar" unless the id has "_multi". The prefix ends at
// the first underscore, so "a_b_c" gives "a", and an id without one has no prefix.
BoosterChest::Choice BoosterChest::chooseChest(const std::string& id) {
    const std::size_t cut = id.find('_');
    const std::string_view prefix = cut == std::string::npos ? std::string_view() : std::string_view(id).substr(0, cut);
    if (text::contains(id, "currency")) {
        return {.name = DefaultChest};
    }
    if (!prefix.empty() && isFactionName(prefix) && !text::contains(id, "_multi")) {
        return {.name = format(ChestTemplate, id)};
    }
    if (text::contains(id, "avatar")) {
        return {.name = format(AvatarChestTemplate, id), .avatar = true};
    }
    return {.name = format(ChestTemplate, id), .multiDrop = text::contains(id, "_multi")};
}

void BoosterChest::refreshChest(const BoosterParams& boosterParams) {
    const Choice choice = chooseChest(boosterParams.boosterId);
    Ptr<SceneObject> model = Assets::find<SceneObject>(choice.name);
    // Each chest says afresh what it is, so that an avatar chest leaves no mark on the next one.
    _isAvatarChest = choice.avatar && model;
    if (!model) {
        model = Assets::find<SceneObject>(DefaultChest);
    }
    if (!model) {
        service<ILog>()->LogErrorFormat(LogTag, "failed to find chest for id '{0}' even default one!",
                                        boosterParams.boosterId);
        return;
    }
    // Kept for animateChest, which plays its removal and destroys it while _chest already points
    // at the new one.
    const Ref<SceneObject> oldChest = _chest;
    _chest = instantiate(*model, object());
    _chest->transform()->resetLocalPose();
    if (const Ref<SceneObject> pelvis = _chest->findDescendant("pelvis")) {
        // Switched off meanwhile, so that its animator takes the raised pose as its own when it wakes again.
        _chest->setActive(false);
        pelvis->transform()->setLocalPosition({0, kPelvisHeight, 0});
        _chest->setActive(true);
    }
    _animator = _chest->getComponent<Animator>();
    if (const Ref<AnimationSimpleEvent> relay = _chest->getComponent<AnimationSimpleEvent>()) {
        relay->onEvent += bind(this, &BoosterChest::relayEvent);
    }
    service<ILog>()->LogFormat(LogTag, "found chest '{0}' for id '{1}'", model->name(), boosterParams.boosterId);
    startRoutine(animateChest(oldChest, choice.multiDrop, boosterParams.existAvatar, boosterParams.hasOffer));
}

void BoosterChest::relayEvent(const std::string& name) {
    // The clip's other events are ignored; the name must match exactly.
    if (name == "Open") {
        onOpening.callIfSet();
    }
}

Routine BoosterChest::animateChest(Ref<SceneObject> oldChest, bool multiDrop, bool existAvatar, bool hasOffer) {
    // A copy, because a later refreshChest points _animator at another chest while this routine
    // may still be waiting.
    const Ref<Animator> animator = _animator;
    while ((cameraTransition && cameraTransition->animated()) || (animator && !animator->isInitialized())) {
        co_await nextFrame;
    }
    if (!animator) {
        co_return;
    }
    // A first chest without "_multi" doesn't drop: it goes straight to the wait for opening, and
    // onDroppedDown isn't called.
    const bool drops = static_cast<bool>(oldChest) || multiDrop;
    animator->setBool("Drop", drops);
    animator->setBool("ExistAvatar", existAvatar);
    if (oldChest) {
        if (const Ref<Animator> old = oldChest->getComponent<Animator>()) {
            old->setBool("Remove", true);
            while (oldChest && !inState(old, "Done")) {
                co_await nextFrame;
            }
        }
        SceneUtils::disableDestroy(oldChest);
    }
    // Triggered only after the old chest has played its removal, so the two don't perform at once.
    animator->setTrigger(hasOffer ? "StartOffer" : "Start");
    if (drops) {
        const char* dropState = hasOffer ? "DropOffer" : "Drop";
        // The animator is tested each frame, so a chest destroyed meanwhile ends the wait.
        while (animator && !inState(animator, dropState)) {
            co_await nextFrame;
        }
        if (!_isAvatarChest) {
            onDroppedDown.callIfSet();
        }
    }
    const char* openState = hasOffer ? "OpenOffer" : "Open";
    // Reaching the state isn't enough: at a normalizedTime of 0.4 the lid clip is still running,
    // and 1 means it has played through once.
    while (animator && !(inState(animator, openState) && animator->currentState().normalizedTime >= 1)) {
        co_await nextFrame;
    }
    onOpened.callIfSet();
}

void BoosterChest::open() {
    // Repeated taps just set the same flag again.
    if (_animator) {
        _animator->setBool("Open", true);
    }
}

void BoosterChest::onPointerClick(PointerEventData&) {
    open();
}

bool BoosterChest::exists() const {
    return static_cast<bool>(_chest);
}

// Stays true after the clip has ended, as long as the animator remains in the state; isPlaying
// turns false at that point.
bool BoosterChest::isOpening() const {
    if (!_animator) {
        return false;
    }
    const AnimatorStateInfo state = _animator->currentState();
    return state.isName("Open") || state.isName("OpenOffer");
}

// Idle states and those tagged "Avatar" count as at rest, an open state only once its clip is
// through, and everything else, such as a drop, as playing.
bool BoosterChest::isPlaying() const {
    if (!_animator) {
        return false;
    }
    const AnimatorStateInfo state = _animator->currentState();
    if (state.isTag("Avatar")) {
        return false;
    }
    if (state.isName("Open") || state.isName("OpenOffer")) {
        return state.normalizedTime < 1;
    }
    return !state.isName("Idle") && !state.isName("IdleOffer");
}

} // namespace tw
