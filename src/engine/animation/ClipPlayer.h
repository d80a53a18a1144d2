#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationDriver.h"

namespace tw {

class Pose;

/// A clip as one player holds it. Whoever drives a player by hand may write these fields and then `sample`.
class ClipState : public virtual Object {
public:
    explicit ClipState(Ptr<AnimationClip> source) : clip(std::move(source)) {}

    float length() const { return clip->length(); }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float fraction) { time = fraction * length(); }

    const Ptr<AnimationClip> clip;
    bool enabled = false;
    /// Seconds played; it goes on rising through a loop's laps.
    float time = 0;
    float speed = 1;
    float weight = 1;
    WrapMode wrapMode = WrapMode::Default;

private:
    friend class ClipPlayer;

    void fadeTo(float wanted, float seconds);

    std::optional<float> _wantedWeight;
    float _weightPerSecond = 0;
};

/// Plays clips by name, with no graph of states: one after another, faded into each other or blended. Clips that play
/// together share a property by their weights; one that has a property to itself drives it fully.
/// Switching the object off stops everything.
class ClipPlayer : public AnimationDriver {
    TW_CLASS(ClipPlayer, AnimationDriver);

    static constexpr float kDefaultFade = 0.3f;

    ClipPlayer();
    ~ClipPlayer() override;

    /// Replaces a clip of the same name.
    void addClip(const Ptr<AnimationClip>& added, std::string_view name);
    /// Empty when there is none. The default clip and `clips` are there under their own names.
    Ptr<ClipState> state(std::string_view name);

    // Each is false when there is no such clip.
    /// Stops all else. A clip that is playing already goes on from where it is.
    bool play();
    bool play(std::string_view name);
    bool crossFade(std::string_view name, float seconds = kDefaultFade);
    /// Fades the clip to a weight and leaves the others playing.
    bool blend(std::string_view name, float weight = 1, float seconds = kDefaultFade);
    /// After what plays or is queued has ended; never after a loop.
    bool playQueued(std::string_view name);
    bool crossFadeQueued(std::string_view name, float seconds = kDefaultFade);

    /// Also rewinds, and empties the queue. The pose stays as it is.
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    /// Puts the pose of the enabled states on the objects now. No events fire.
    void sample();

    void checkContent() const override;

    /// The default clip.
    Ptr<AnimationClip> clip;
    List<Ptr<AnimationClip>> clips;
    /// The default clip starts whenever the component is enabled.
    bool playAutomatically = true;
    /// For clips that have no wrap mode of their own.
    WrapMode wrapMode = WrapMode::Default;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void advance(float seconds) override;

private:
    struct Queued {
        Ptr<ClipState> state;
        float fadeSeconds = 0;
    };

    List<Ptr<AnimationClip>> ownClips() const;
    List<Ptr<ClipState>> playing() const;
    WrapMode wrapOf(const ClipState& playback) const;
    float secondsLeft() const;
    void start(ClipState& playback);
    void switchTo(const Ptr<ClipState>& playback, float fadeSeconds);
    void startQueued();
    void applyPose();

    StringMap<Ptr<ClipState>> _states;
    List<Queued> _queue;
    std::unique_ptr<Pose> _pose;
};

} // namespace tw
