#pragma once

#include "engine/animation/ClipTrack.h"

namespace tw {

class SceneObject;

/// The way to one animated property of one object: "scale", "color.a", "material._Glow", "Slider.value".
class PropertyBinding {
public:
    /// Throws when the object has no such property. It changes nothing yet, so templates can be checked with it.
    static std::unique_ptr<PropertyBinding> create(SceneObject& object, std::string_view property);

    virtual ~PropertyBinding() = default;

    /// False once what it writes to is destroyed.
    virtual bool isAlive() const = 0;
    virtual Vec4 get() const = 0;
    virtual void set(const AnimatedValue& value) = 0;
    /// Throws when the track's keys do not suit the property.
    virtual void check(const ClipTrack& track) const;
};

} // namespace tw
