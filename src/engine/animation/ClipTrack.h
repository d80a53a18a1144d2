#pragma once

#include "base/List.h"
#include "engine/animation/EaseCurve.h"
#include "engine/assets/ContentNode.h"

namespace tw {

/// What a track gives a property at one moment.
struct AnimatedValue {
    /// A number, a flag (in all four), a vector, a colour or a quaternion.
    Vec4 numbers;
    /// The key as it was written, for properties that cannot be blended: a sprite, a text, an enumeration.
    const ContentNode* written = nullptr;

    bool operator==(const AnimatedValue&) const = default;
};

/// The keys of one property of one object.
struct ClipTrack {
    /// The property of the rotations that models bring, which blend as quaternions.
    static constexpr std::string_view kOrientation = "orientation";

    struct Key {
        float time = 0;
        Vec4 numbers;
        /// How the value arrives at this key from the one before.
        EaseCurveType ease = EaseCurveType::linear;
        /// It jumps here in place of arriving.
        bool stepped = false;
    };

    /// The time and easing in the node's key: "0.3", "0.3 outBack" or "0.3 step".
    static Key readKeyHead(const ContentNode& node);
    static Vec4 blend(Vec4 from, Vec4 to, float amount, bool asOrientation);

    AnimatedValue evaluate(float time) const;
    /// "path:property", the same for all tracks that drive one thing.
    std::string target() const { return path + ':' + property; }

    std::string path;
    std::string property;
    /// The content check lets the object be missing: it is added at run time, or only some models have it.
    bool optional = false;
    bool numeric = true;
    List<Key> keys;
    /// One for each key; none for a track from a model.
    List<ContentNode> written;
};

} // namespace tw
