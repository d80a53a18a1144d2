#pragma once

#include "base/Record.h"
#include "engine/assets/Asset.h"

#include <memory>

namespace tw {

class ContentNode;
class SceneObject;
struct ClipEvent;
struct ClipTrack;
struct ModelClip;

/// What happens at a clip's end. `Default` leaves it to the clip, then to its player, and means `Once` in the end.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };
TW_ENUM(WrapMode);

/// Keys for the properties of a tree of objects, and calls to make on the way. It comes from a "clip.yaml" file, from
/// a state of an animator, or from a model ("Models/Stances/blade#run"); see docs/animation.md.
class AnimationClip : public Asset {
public:
    using Tracks = List<std::shared_ptr<const ClipTrack>>;
    using Events = List<std::shared_ptr<const ClipEvent>>;

    /// The name of a clip, or a map that describes one.
    static Ptr<AnimationClip> read(const ContentNode& node);
    /// A copy of `base`, which may be null, with the node's `keys`, `events`, `length`, `wrap` and `reverse` over it.
    static Ptr<AnimationClip> extend(const AnimationClip* base, const ContentNode& node);
    static Ptr<AnimationClip> fromModel(const ModelClip& source);

    float length() const { return _length; }
    WrapMode wrapMode() const { return _wrapMode; }
    const Tracks& tracks() const { return _tracks; }

    /// Where the keys are read after playing for `time` seconds.
    float keyTime(float time, WrapMode wrap) const;
    /// The events after `from` and up to `to`, in order, once for each lap. A `from` below 0 takes in those at 0.
    Events eventsBetween(float from, float to, WrapMode wrap) const;

    /// Throws for a path, a property or a method that the tree does not have.
    void check(SceneObject& root) const;

private:
    void readTracks(const ContentNode& node);
    void readEvents(const ContentNode& node);
    void settleLength();

    Tracks _tracks;
    Events _events;
    float _length = 0;
    std::optional<float> _statedLength;
    WrapMode _wrapMode = WrapMode::Default;
    bool _reversed = false;
};

} // namespace tw
