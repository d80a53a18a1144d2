/*
 * Turns the described entries into tweens of the component's own object. Each tween is named after
 * its entry's index, and `play` and `pause` find it again by that name, so the component holds no
 * record of what runs. `start` writes the `from` value, if there is one, and passes the entry on
 * to the function that `kPlayers` has for its kind.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/animation/ClipEvent.h"
#include "engine/animation/PropertyBinding.h"

namespace tw {
namespace {

struct Player {
    const char* property;
    void (*start)(ObjectArg, Vec3, TweenOptions);
};

/// In the order of `TweenAnimation::Change`.
constexpr Player kPlayers[] = {
    {"position", Tweens::moveTo},
    {"scale", Tweens::scaleTo},
    {"rotation", Tweens::rotateBy},
    {"alpha",
     [](ObjectArg object, Vec3 to, TweenOptions options) { Tweens::fadeTo(object, to.x, std::move(options)); }},
};

std::string tweenName(int index) {
    return "TweenAnimation " + std::to_string(index);
}

} // namespace

TW_ENUM_VALUES(TweenAnimation::Change, Move, Scale, Rotate, Fade);
TW_STRUCT_FIELDS(TweenAnimation::Entry, id, kind, from, to, time, delay, ease, loop, onComplete);
TW_FIELDS(TweenAnimation, tweens, playAutomatically);

void TweenAnimation::play(std::string_view id) {
    for (int i = 0; i < tweens.count(); ++i) {
        if (!id.empty() && tweens[i].id != id) {
            continue;
        }
        // A tween that is already under way is not started afresh; resuming one that is not paused
        // changes nothing.
        if (Tweens::isRunning(object(), tweenName(i))) {
            Tweens::resume(object(), tweenName(i));
        } else {
            start(tweens[i], tweenName(i));
        }
    }
}

void TweenAnimation::pause(std::string_view id) {
    for (int i = 0; i < tweens.count(); ++i) {
        if (id.empty() || tweens[i].id == id) {
            Tweens::pause(object(), tweenName(i));
        }
    }
}

void TweenAnimation::checkContent() const {
    for (const Entry& entry : tweens) {
        if (!entry.onComplete.empty()) {
            // Called for its exception alone, so that a misspelt method shows up in the check and
            // not when the tween completes.
            receiverOf(entry.onComplete);
        }
    }
}

// When the object is enabled again, unfinished tweens carry on and finished ones run anew.
void TweenAnimation::whenEnabled() {
    if (playAutomatically) {
        play();
    }
}

void TweenAnimation::start(const Entry& entry, const std::string& name) {
    const Player& player = kPlayers[static_cast<int>(entry.kind)];
    // Written at once, before the delay: with a delay of 1 the object already waits that second at
    // `from`.
    if (entry.from) {
        PropertyBinding::create(*object(), player.property)->set({Vec4(*entry.from, 0)});
    }
    TweenOptions options{name, entry.time, entry.delay, entry.ease, entry.loop, true};
    if (!entry.onComplete.empty()) {
        // The method's name is copied, but its receiver is looked up at completion, among the
        // parents that the object has by then.
        options.onComplete =
            bind(this, [this, method = entry.onComplete] { sendMessage(*receiverOf(method), method); });
    }
    player.start(object(), entry.to, std::move(options));
}

Ref<SceneObject> TweenAnimation::receiverOf(const std::string& method) const {
    for (Ref<SceneObject> candidate = object(); candidate; candidate = candidate->parent()) {
        if (hasMessageReceiver(*candidate, method)) {
            return candidate;
        }
    }
    throw Error("nothing on or above '" + object()->path() + "' has the method '" + method + "'");
}

} // namespace tw
