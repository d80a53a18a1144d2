/*
 * Plays clips by name and mixes those that run together. Each clip has a ClipState, made when it
 * is first asked for, and its `enabled` flag is what counts as playing. The play and fade calls
 * only change states and the queue; `advance` then moves times and weights, applies the pose,
 * retires ended clips, starts a queued one and fires events, in that order.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/ClipEvent.h"
#include "engine/animation/Pose.h"

namespace tw {
namespace {

// Back to the values of a new state, while its speed and wrap mode are kept.
void rewind(ClipState& playback) {
    playback.enabled = false;
    playback.time = 0;
    playback.weight = 1;
}

} // namespace

TW_TABLE(ClipPlayer) {
    TW_OPTIONAL(clip);
    TW_MEMBERS(clips, playAutomatically, wrapMode);
}

void ClipState::fadeTo(float wanted, float seconds) {
    _wantedWeight = wanted;
    // The rate comes from the distance still to go, so a fade always takes the time given: from
    // 0.25 to 1 in 0.5 seconds is 1.5 per second.
    _weightPerSecond = seconds > 0 ? std::abs(wanted - weight) / seconds : 0;
    if (seconds <= 0) {
        weight = wanted;
    }
}

ClipPlayer::ClipPlayer() : _pose(std::make_unique<Pose>()) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::addClip(const Ptr<AnimationClip>& added, std::string_view name) {
    if (added) {
        _states.set(name, make<ClipState>(added));
    }
}

Ptr<ClipState> ClipPlayer::state(std::string_view name) {
    if (!_states.contains(name)) {
        // A clip added under this name comes first; the player's own clips are searched only when
        // there is none. If that finds nothing, `addClip` ignores the null and the result is
        // empty.
        addClip(ownClips().find([&](const Ptr<AnimationClip>& own) { return own->name() == name; }), name);
    }
    return _states.get(name);
}

bool ClipPlayer::play() {
    if (!clip) {
        return false;
    }
    // The default clip may have been added under another name than its own.
    for (const auto& [name, playback] : _states) {
        if (playback->clip == clip) {
            return play(std::string(name));
        }
    }
    addClip(clip, clip->name());
    return play(clip->name());
}

bool ClipPlayer::play(std::string_view name) {
    return crossFade(name, 0);
}

bool ClipPlayer::crossFade(std::string_view name, float seconds) {
    const Ptr<ClipState> playback = state(name);
    if (playback) {
        // Cleared only for a known clip, so a wrong name disturbs neither the queue nor what is
        // playing.
        _queue.clear();
        switchTo(playback, seconds);
    }
    return static_cast<bool>(playback);
}

bool ClipPlayer::blend(std::string_view name, float weight, float seconds) {
    const Ptr<ClipState> playback = state(name);
    if (playback) {
        start(*playback);
        // Fading to 0 also ends the clip: `advance` rewinds it once the weight gets there.
        playback->fadeTo(weight, seconds);
    }
    return static_cast<bool>(playback);
}

bool ClipPlayer::playQueued(std::string_view name) {
    return crossFadeQueued(name, 0);
}

bool ClipPlayer::crossFadeQueued(std::string_view name, float seconds) {
    const Ptr<ClipState> playback = state(name);
    if (playback) {
        _queue.push_back({playback, seconds});
        // `advance` returns early when nothing plays, so a queue filled now would otherwise never
        // start.
        if (!isPlaying()) {
            startQueued();
        }
    }
    return static_cast<bool>(playback);
}

void ClipPlayer::stop() {
    _queue.clear();
    for (const auto& [name, playback] : _states) {
        rewind(*playback);
    }
}

bool ClipPlayer::isPlaying() const {
    return !playing().empty();
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const Ptr<ClipState> playback = _states.get(name);
    return playback && playback->enabled;
}

void ClipPlayer::sample() {
    for (const Ptr<ClipState>& playback : playing()) {
        // States enabled by hand haven't passed through `start`, which does this for the others.
        _pose->refresh(*object(), playback->clip);
    }
    applyPose();
}

void ClipPlayer::checkContent() const {
    for (const Ptr<AnimationClip>& own : ownClips()) {
        own->check(*object());
    }
}

void ClipPlayer::whenEnabled() {
    AnimationDriver::whenEnabled();
    // Disabling only the component leaves its states enabled, so they go on from where they were
    // instead of starting over.
    if (playAutomatically && !isPlaying()) {
        play();
    }
}

void ClipPlayer::whenDisabled() {
    if (!object()->activeInHierarchy()) {
        stop();
    }
}

void ClipPlayer::advance(float seconds) {
    const List<Ptr<ClipState>> advanced = playing();
    if (advanced.empty()) {
        return;
    }
    AnimationClip::Events events;
    for (const Ptr<ClipState>& playback : advanced) {
        const float from = playback->time;
        playback->time += seconds * playback->speed;
        // A clip that stands still fires nothing. From time 0 the range begins at -1 instead, so
        // that an event at the very start is passed too.
        if (playback->time != from) {
            events.append(playback->clip->eventsBetween(from == 0 ? -1 : from, playback->time, wrapOf(*playback)));
        }
        if (playback->_wantedWeight) {
            playback->weight =
                math::moveTowards(playback->weight, *playback->_wantedWeight, playback->_weightPerSecond * seconds);
        }
    }
    // Before the rewinding below, so that a clip that ends in this step still shows its last pose.
    applyPose();
    // The next clip starts early enough to fade over the end of the current one: with 0.2 seconds
    // left and a fade of 0.3, it is due.
    const bool queueIsDue = !_queue.empty() && secondsLeft() <= _queue.front().fadeSeconds;
    for (const Ptr<ClipState>& playback : advanced) {
        const bool ended =
            wrapOf(*playback) == WrapMode::Once && (playback->time >= playback->length() || playback->time < 0);
        // Only a finished fade to 0 ends a clip by weight. One without a fade, whose weight was
        // set to 0 by hand, has no wanted weight and plays on.
        if (ended || (playback->_wantedWeight == 0.0f && playback->weight == 0)) {
            rewind(*playback);
        }
    }
    if (queueIsDue) {
        // After the rewinding, so that an ended clip no longer counts as playing; if nothing else
        // plays, the next one gets its full weight at once.
        startQueued();
    }
    // Last, so that a receiver finds the clip ended and can start another.
    for (const auto& event : events) {
        // Asked before each event, since a receiver may switch the player off.
        if (isActiveAndEnabled()) {
            event->fire(*object());
        }
    }
}

List<Ptr<AnimationClip>> ClipPlayer::ownClips() const {
    List<Ptr<AnimationClip>> own = clips;
    own.push_back(clip);
    return own.filter([](const Ptr<AnimationClip>& candidate) { return static_cast<bool>(candidate); });
}

List<Ptr<ClipState>> ClipPlayer::playing() const {
    return _states.values().filter([](const Ptr<ClipState>& playback) { return playback->enabled; });
}

// The first mode that isn't Default wins: the state's, then the clip's, then the player's.
WrapMode ClipPlayer::wrapOf(const ClipState& playback) const {
    for (const WrapMode mode : {playback.wrapMode, playback.clip->wrapMode(), wrapMode}) {
        if (mode != WrapMode::Default) {
            return mode;
        }
    }
    return WrapMode::Once;
}

float ClipPlayer::secondsLeft() const {
    float longest = 0;
    for (const Ptr<ClipState>& playback : playing()) {
        const WrapMode wrap = wrapOf(*playback);
        // Loops have no end, and a speed of 0 or less never reaches the clip's end, nor could it
        // be divided by. A loop that is fading out still counts, so the queue waits until it is
        // gone.
        if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong || playback->speed <= 0) {
            return math::kInfinity;
        }
        longest = std::max(longest, (playback->length() - playback->time) / playback->speed);
    }
    return longest;
}

void ClipPlayer::start(ClipState& playback) {
    if (!playback.enabled) {
        playback.enabled = true;
        // A clip that joins begins at weight 0 and relies on the caller's `fadeTo` to raise it.
        // Its time is left alone, so a position set beforehand is kept.
        playback.weight = 0;
        _pose->refresh(*object(), playback.clip);
    }
}

void ClipPlayer::switchTo(const Ptr<ClipState>& playback, float fadeSeconds) {
    const List<Ptr<ClipState>> others =
        playing().filter([&](const Ptr<ClipState>& other) { return other != playback; });
    for (const Ptr<ClipState>& other : others) {
        if (fadeSeconds > 0) {
            other->fadeTo(0, fadeSeconds);
        } else {
            rewind(*other);
        }
    }
    start(*playback);
    // With nothing to fade from, the clip takes its full weight at once.
    playback->fadeTo(1, others.empty() ? 0 : fadeSeconds);
}

void ClipPlayer::startQueued() {
    const Queued next = _queue.takeFirst();
    // The queued clip may be the one now playing, and unlike `crossFade` this starts it over.
    next.state->time = 0;
    switchTo(next.state, next.fadeSeconds);
}

void ClipPlayer::applyPose() {
    for (const Ptr<ClipState>& playback : playing()) {
        // Played time rises through laps, so it is first turned into a time within the clip. All
        // shares are collected before the pose is applied once.
        _pose->share(*object(), playback->clip, playback->clip->keyTime(playback->time, wrapOf(*playback)),
                     playback->weight);
    }
    _pose->apply();
}

} // namespace tw
