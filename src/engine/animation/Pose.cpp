/*
 * Blends clips into one value per property and writes the results to the scene. Each frame's clips
 * are mixed in first, which collects the touched properties, and apply() then writes them and
 * starts the next round. Clips that drive the same target share one Property, and that is where
 * their values meet. The round number tells whether a property was already driven in this round or
 * the one before.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PropertyBinding.h"
#include "engine/scene/Console.h"
#include "engine/scene/SceneObject.h"

namespace tw {

// The blending state of one target, with the binding that reads and writes it.
struct Pose::Property {
    void connect(SceneObject& root, const ClipTrack& track) {
        // A live binding is kept as long as its object is still under the root; otherwise the path
        // is looked up again.
        if (binding && binding->isAlive() && object->isChildOf(root)) {
            return;
        }
        binding.reset();
        object = root.find(track.path);
        try {
            binding = object ? PropertyBinding::create(*object, track.property) : nullptr;
        } catch (const Error& error) {
            // An object that is not found just leaves the binding empty. The message is for an
            // object that lacks the property.
            if (!track.optional) {
                Console::error(track.written.front().location() + ": " + error.what());
            }
        }
    }

    Ref<SceneObject> object;
    std::unique_ptr<PropertyBinding> binding;
    bool isOrientation = false;
    /// The last round in which a clip drove it.
    std::int64_t round = -1;
    /// Its own value when the present run of rounds began.
    Vec4 underlying;
    AnimatedValue blended;
    float totalWeight = 0;
    // What was last written; empty forces the next write.
    std::optional<AnimatedValue> applied;
};

Pose::Pose() = default;
Pose::~Pose() = default;

void Pose::add(SceneObject& root, const Ptr<AnimationClip>& clip, float keyTime, float weight) {
    mix(root, clip, keyTime, weight, false);
}

void Pose::share(SceneObject& root, const Ptr<AnimationClip>& clip, float keyTime, float weight) {
    mix(root, clip, keyTime, weight, true);
}

void Pose::mix(SceneObject& root, const Ptr<AnimationClip>& clip, float keyTime, float weight, bool averaged) {
    if (weight <= 0) {
        return;
    }
    // The list runs parallel to the clip's tracks, so one index serves both.
    const Properties& properties = propertiesOf(root, clip);
    for (int i = 0; i < properties.count(); ++i) {
        Property& property = *properties[i];
        if (!property.binding || !property.binding->isAlive()) {
            continue;
        }
        if (property.round != _round) {
            // After a gap the property's present value is its own again and is remembered. In
            // consecutive rounds it would be the animated one, so the old value stays.
            if (property.round != _round - 1) {
                property.underlying = property.binding->get();
                property.applied.reset();
            }
            property.round = _round;
            property.blended = {property.underlying};
            property.totalWeight = 0;
            _added.push_back(properties[i]);
        }
        property.totalWeight += weight;
        // A running average: values 4, 8 and 10 with weights 1, 1 and 2 use amounts 1, 1/2 and
        // 1/2, which gives 4, 6 and then 8.
        const float amount = averaged ? weight / property.totalWeight : weight;
        const AnimatedValue value = clip->tracks()[i]->evaluate(keyTime);
        property.blended.numbers =
            ClipTrack::blend(property.blended.numbers, value.numbers, amount, property.isOrientation);
        // What cannot be blended switches over as a whole, and a tie goes to the later clip.
        if (amount >= 0.5f) {
            property.blended.written = value.written;
        }
    }
}

void Pose::apply() {
    // The round moves on before any write, so a hook that adds clips begins a new one. It moves on
    // even when nothing was added, which is how gaps are noticed.
    ++_round;
    // Switching an object runs its hooks, which may come back to this pose or destroy what it drives.
    for (const std::shared_ptr<Property>& property : std::exchange(_added, {})) {
        if (property->applied != property->blended && property->binding && property->binding->isAlive()) {
            // Recorded before the write, so that a hook that gets here again sees it as done.
            property->applied = property->blended;
            property->binding->set(property->blended);
        }
    }
}

void Pose::refresh(SceneObject& root, const Ptr<AnimationClip>& clip) {
    // Asked before propertiesOf(), which adds an unknown clip and connects it itself.
    const bool known = _clips.contains(clip);
    const Properties& properties = propertiesOf(root, clip);
    for (int i = 0; i < properties.count(); ++i) {
        if (known) {
            properties[i]->connect(root, *clip->tracks()[i]);
        }
        properties[i]->applied.reset();
    }
}

const Pose::Properties& Pose::propertiesOf(SceneObject& root, const Ptr<AnimationClip>& clip) {
    if (const Properties* known = _clips.find(clip)) {
        return *known;
    }
    Properties properties;
    for (const auto& track : clip->tracks()) {
        std::shared_ptr<Property>& property = _properties[track->target()];
        if (!property) {
            property = std::make_shared<Property>();
            property->isOrientation = track->property == ClipTrack::kOrientation;
        }
        property->connect(root, *track);
        properties.push_back(property);
    }
    return _clips.add(clip, std::move(properties));
}

} // namespace tw
