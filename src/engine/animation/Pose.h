#pragma once

#include "engine/animation/ClipTrack.h"

namespace tw {

class AnimationClip;
class PropertyBinding;
class SceneObject;

/// Blends clips and puts the result on a tree of objects. A property is written only when its animated value changes,
/// so a clip that has ended leaves its properties to the game's code and costs the interface no rebuild.
class Pose {
public:
    Pose();
    ~Pose();

    /// Lays the clip at `keyTime` over what was added before; with less than full weight that shows through, or else
    /// the value that the property had before it was animated.
    void add(SceneObject& root, const Ptr<AnimationClip>& clip, float keyTime, float weight);
    /// Averages the clip with the others that were shared in, property by property, by their weights.
    void share(SceneObject& root, const Ptr<AnimationClip>& clip, float keyTime, float weight);
    /// Writes what was added since the last call.
    void apply();

    /// The clip starts again: its objects are looked for again where they are missing or have left the tree, and its
    /// values are written even if unchanged.
    void refresh(SceneObject& root, const Ptr<AnimationClip>& clip);

private:
    struct Property;
    using Properties = List<std::shared_ptr<Property>>;

    void mix(SceneObject& root, const Ptr<AnimationClip>& clip, float keyTime, float weight, bool averaged);
    const Properties& propertiesOf(SceneObject& root, const Ptr<AnimationClip>& clip);

    StringMap<std::shared_ptr<Property>> _properties;
    /// For each clip, the property of each of its tracks.
    OrderedMap<Ptr<AnimationClip>, Properties> _clips;
    Properties _added;
    std::int64_t _round = 1;
};

} // namespace tw
