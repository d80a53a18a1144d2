/*
 * Resolves a property name such as "position.x" on an object to something that can get and set it.
 * The name is cut at its dots: the first word selects a placement, a look, a material, a blend
 * shape or a component by class, and the following words lead further in. Each candidate is tried
 * in turn and answers null if it does not apply, and a single letter left at the end picks one
 * number of the result. Values travel as four floats, with the written key beside them for what
 * cannot be blended.
 */
#include "engine/animation/PropertyBinding.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Type.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <bit>

namespace tw {
namespace {

using Binding = std::unique_ptr<PropertyBinding>;

// The same number goes in all four places, so it reads the same whichever one is looked at.
Vec4 spread(float number) {
    return {number, number, number, number};
}

Vec4 spread(bool flag) {
    return spread(flag ? 1.0f : 0.0f);
}

bool isOn(Vec4 value) {
    // A blended flag flips at the halfway point.
    return value.x >= 0.5f;
}

Color toColor(Vec4 value) {
    return {value.x, value.y, value.z, value.w};
}

/// Cuts the text before the first dot off `rest`.
std::string_view takeWord(std::string_view& rest) {
    // "color.r" gives "color" and leaves "r". Without a dot the word is everything, and the cut is
    // limited to the length so that `rest` ends up empty.
    const std::string_view word = rest.substr(0, rest.find('.'));
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

/// A property reached through a getter and a setter of `Target`.
template <class Target, class Get, class Set>
class Accessors final : public PropertyBinding {
public:
    Accessors(Ref<Target> target, Get get, Set set) : _target(std::move(target)), _get(get), _set(set) {}

    bool isAlive() const override { return static_cast<bool>(_target); }
    // The target is used without a test here and in set(), so callers ask isAlive() first.
    Vec4 get() const override { return _get(*_target); }
    void set(const AnimatedValue& value) override { _set(*_target, value.numbers); }

private:
    Ref<Target> _target;
    Get _get;
    Set _set;
};

template <class Target, class Get, class Set>
Binding through(const Ref<Target>& target, Get get, Set set) {
    // A missing target gives no binding, which lets a caller pass on a lookup without testing it.
    return target ? std::make_unique<Accessors<Target, Get, Set>>(target, get, set) : nullptr;
}

/// One number of a vector or a colour.
class Axis final : public PropertyBinding {
public:
    Axis(Binding whole, int axis) : _whole(std::move(whole)), _axis(axis) {}

    bool isAlive() const override { return _whole->isAlive(); }
    Vec4 get() const override { return spread(_whole->get()[_axis]); }
    // Reads the whole value, replaces one number and writes it back, so the others keep what they
    // have at that moment. The new number is taken from x, whichever axis is meant.
    void set(const AnimatedValue& value) override {
        Vec4 numbers = _whole->get();
        numbers[_axis] = value.numbers.x;
        _whole->set({numbers});
    }

private:
    Binding _whole;
    int _axis;
};

/// A field of a component's table. What cannot be blended is read from the key as a template would read it.
class TableField final : public PropertyBinding {
public:
    // The slot gives direct access to the field's memory, so it may be used only while the
    // component is alive.
    TableField(Component& component, Slot slot) : _component(&component), _slot(slot) {}

    bool isAlive() const override { return static_cast<bool>(_component); }

    Vec4 get() const override {
        Vec4 numbers;
        if (_slot.kind() == Kind::Int) {
            return spread(static_cast<float>(_slot.as<int>()));
        }
        if (_slot.kind() == Kind::Bool) {
            return spread(_slot.as<bool>());
        }
        // Relies on these types being plain floats in a row. A type without floats copies nothing
        // and leaves `numbers` as it started.
        std::memcpy(static_cast<void*>(&numbers), _slot.address, floatCount() * sizeof(float));
        return numbers;
    }

    void set(const AnimatedValue& value) override {
        if (floatCount() > 0) {
            std::memcpy(_slot.address, &value.numbers, floatCount() * sizeof(float));
        } else if (_slot.kind() == Kind::Int) {
            _slot.as<int>() = roundToInt(value.numbers.x);
        } else if (_slot.kind() == Kind::Bool) {
            _slot.as<bool>() = isOn(value.numbers);
        } else if (value.written) {
            // A track from a model has no written keys, and a clip with less than half weight
            // passes none on; the field then stays as it is.
            FieldReader().read(*value.written, _slot);
        }
        // The field was changed behind the component's back, so it is told after the write.
        _component->whenFieldsChanged();
    }

    // Numeric fields need numeric keys. For references and enumerations each written key is read
    // into the field as a trial and the old value put back; other types are let through untested.
    void check(const ClipTrack& track) const override {
        if (floatCount() > 0 || _slot.kind() == Kind::Int || _slot.kind() == Kind::Bool) {
            PropertyBinding::check(track);
        } else if (_slot.kind() == Kind::Pointer) {
            const auto& pointer = _slot.type->as<PointerType>();
            // Holds the present object while the keys take its place, so that it can be put back.
            const Ptr<Object> own(pointer.get(_slot.address));
            tryKeys(track, [&] { pointer.set(_slot.address, own.get()); });
        } else if (_slot.kind() == Kind::Enum) {
            const auto& enumeration = _slot.type->as<EnumType>();
            const std::int64_t own = enumeration.get(_slot.address);
            tryKeys(track, [&] { enumeration.set(_slot.address, own); });
        }
    }

private:
    /// The field is that of a template, which must be left as it was.
    void tryKeys(const ClipTrack& track, const std::function<void()>& restore) const {
        for (const ContentNode& key : track.written) {
            FieldReader().read(key, _slot);
            restore();
        }
    }

    /// How many floats the field consists of; 0 for any other type.
    size_t floatCount() const {
        // Decides which fields are blended and copied as raw floats; 0 sends a field to the cases
        // for whole numbers, flags and written keys.
        const Type& type = *_slot.type;
        return type.is<float>()                      ? 1
               : type.is<Vec2>()                     ? 2
               : type.is<Vec3>()                     ? 3
               : type.is<Vec4>() || type.is<Color>() ? 4
                                                     : 0;
    }

    Ref<Component> _component;
    Slot _slot;
};

/// A rectangle's position is its anchored one, as in templates.
Vec3 positionOf(const Transform& transform) {
    const auto* rectangle = dynamic_cast<const RectTransform*>(&transform);
    return rectangle ? Vec3(rectangle->anchoredPosition(), rectangle->localPosition().z) : transform.localPosition();
}

void moveTo(Transform& transform, Vec3 position) {
    // Shifts the local position by the difference to the goal. For a plain transform that is the
    // goal itself. A rectangle at local x 110 and anchored x 10 that moves to 30 gets local x 130,
    // and then its anchored position is set directly.
    transform.setLocalPosition(transform.localPosition() - positionOf(transform) + position);
    if (auto* rectangle = dynamic_cast<RectTransform*>(&transform)) {
        rectangle->setAnchoredPosition(position.xy());
    }
}

Binding bindOffset(const Ref<Transform>& transform) {
    // The offset now in effect, shared by the getter and the setter.
    const auto applied = std::make_shared<Vec3>();
    return through(
        transform, [applied](Transform&) { return Vec4(*applied, 0); },
        [applied](Transform& target, Vec4 value) {
            // Takes the old offset off and puts the new one on, so moves made by others in between
            // survive: at 17 with an offset of 2, a new offset of 3 gives 18.
            moveTo(target, positionOf(target) - std::exchange(*applied, value.xyz()) + value.xyz());
        });
}

Binding bindPlacement(const Ref<Transform>& transform, std::string_view name) {
    if (name == "position") {
        return through(
            transform, [](Transform& target) { return Vec4(positionOf(target), 0); },
            [](Transform& target, Vec4 value) { moveTo(target, value.xyz()); });
    }
    if (name == "rotation") {
        return through(
            transform, [](Transform& target) { return Vec4(target.localEulerAngles(), 0); },
            [](Transform& target, Vec4 value) { target.setLocalEulerAngles(value.xyz()); });
    }
    if (name == ClipTrack::kOrientation) {
        return through(
            transform, [](Transform& target) { return std::bit_cast<Vec4>(target.localRotation()); },
            [](Transform& target, Vec4 value) { target.setLocalRotation(std::bit_cast<Quat>(value).normalized()); });
    }
    if (name == "scale") {
        return through(
            transform, [](Transform& target) { return Vec4(target.localScale(), 0); },
            [](Transform& target, Vec4 value) { target.setLocalScale(value.xyz()); });
    }
    if (name == "size") {
        // Any transform that is not a rectangle yields an empty reference here, and so no binding.
        return through(
            transform.as<RectTransform>(), [](RectTransform& target) { return Vec4(Vec3(target.sizeDelta()), 0); },
            [](RectTransform& target, Vec4 value) { target.setSizeDelta(value.xy()); });
    }
    return name == "offset" ? bindOffset(transform) : nullptr;
}

Binding bindLook(const Ref<SceneObject>& object, std::string_view name) {
    if (name == "active") {
        return through(
            object, [](SceneObject& target) { return spread(target.activeSelf()); },
            [](SceneObject& target, Vec4 value) { target.setActive(isOn(value)); });
    }
    // Applies only to objects with a rectangle; on others the name goes on to the component
    // lookup.
    if (name == "alpha" && RectTransform::of(object)) {
        const auto get = [](SceneObject& target) {
            // Reading must not change the object: without a group it counts as fully opaque, and
            // the group is added at the first write.
            const Ref<CanvasGroup> group = target.getComponent<CanvasGroup>();
            return spread(group ? group->alpha() : 1.0f);
        };
        return through(object, get, [](SceneObject& target, Vec4 value) {
            target.getOrAddComponent<CanvasGroup>()->setAlpha(math::clamp01(value.x));
        });
    }
    if (name == "color") {
        return through(
            object->getComponent<Graphic>(), [](Graphic& target) { return target.color().toVec4(); },
            [](Graphic& target, Vec4 value) { target.setColor(toColor(value)); });
    }
    return nullptr;
}

/// Writes go to a copy of the material that is the object's own.
Binding bindMaterial(SceneObject& object, ShaderProperty property) {
    const Ref<Renderer> renderer = object.getComponent<Renderer>();
    // A renderer with a material takes precedence; otherwise the object's graphic is tried. The
    // getter reads the shared material, so that looking at a value makes no copy.
    if (renderer && renderer->sharedMaterial()) {
        return through(
            renderer, [property](Renderer& target) { return target.sharedMaterial()->getVector(property); },
            [property](Renderer& target, Vec4 value) {
                for (const Ptr<Material>& material : target.materials()) {
                    material->setVector(property, value);
                }
            });
    }
    return through(
        object.getComponent<Graphic>(),
        [property](Graphic& target) { return target.material() ? target.material()->getVector(property) : Vec4(); },
        [property](Graphic& target, Vec4 value) {
            // A material that is already a copy is written to directly, so later writes do not
            // clone again.
            if (target.material() && !target.material()->isCopy()) {
                target.setMaterial(target.material()->clone());
            }
            if (target.material()) {
                target.material()->setVector(property, value);
            }
        });
}

Binding bindBlendShape(SceneObject& object, std::string_view number) {
    // Text that is no number becomes -1 and is turned down together with negative numbers.
    const int index = text::tryParseInt(number).value_or(-1);
    return through(
        index < 0 ? nullptr : object.getComponent<SkinnedMeshRenderer>(),
        [index](SkinnedMeshRenderer& target) { return spread(target.blendShapeWeight(index)); },
        [index](SkinnedMeshRenderer& target, Vec4 value) { target.setBlendShapeWeight(index, value.x); });
}

Ref<Component> findComponent(const SceneObject& object, std::string_view className) {
    for (const Ptr<Component>& component : object.componentList()) {
        // Climbs from the component's own class through its bases, so a base class name finds a
        // derived component. The first component in the list that matches wins, even if a later
        // one matches more closely.
        for (const ClassType* type = component->fields().type; type; type = type->base()) {
            if (type->name() == className) {
                return component;
            }
        }
    }
    return nullptr;
}

Binding bindField(const Ref<Component>& component, std::string_view& rest) {
    if (rest == "enabled") {
        // Marks the name as used up, since create() treats what is left as an axis.
        rest = {};
        return through(
            component, [](Component& target) { return spread(target.enabled()); },
            [](Component& target, Vec4 value) { target.setEnabled(isOn(value)); });
    }
    Instance instance = component->fields();
    // Goes down one nested class per word. It stops at a field that is not a class or where the
    // name ends, so for "size.x" with a vector `size` the "x" stays in `rest`. An unknown word
    // ends the search with null.
    while (const Field* field = FieldReader::findField(*instance.type, takeWord(rest))) {
        const Slot slot = instance.slot(*field);
        if (slot.kind() != Kind::Class || rest.empty()) {
            return std::make_unique<TableField>(*component, slot);
        }
        instance = Instance::of(slot);
    }
    return nullptr;
}

/// Leaves in `rest` what follows the whole property's name.
Binding bindWhole(SceneObject& object, std::string_view& rest) {
    // The fixed names come first, so they win over a component class of the same name.
    const std::string_view name = takeWord(rest);
    if (name == "material") {
        return rest.empty() ? nullptr : bindMaterial(object, takeWord(rest));
    }
    if (name == "blendShape") {
        return bindBlendShape(object, takeWord(rest));
    }
    if (Binding placement = bindPlacement(object.transform(), name)) {
        return placement;
    }
    if (Binding look = bindLook(&object, name)) {
        return look;
    }
    const Ref<Component> component = findComponent(object, name);
    return component ? bindField(component, rest) : nullptr;
}

} // namespace

Binding PropertyBinding::create(SceneObject& object, std::string_view property) {
    // The position modulo 4 is the axis: "g" is at 5 and gives 1, the same as "y".
    constexpr std::string_view kAxes = "xyzwrgba";
    std::string_view rest = property;
    Binding whole = bindWhole(object, rest);
    if (whole && rest.empty()) {
        return whole;
    }
    if (whole && rest.size() == 1 && kAxes.find(rest) != std::string_view::npos) {
        return std::make_unique<Axis>(std::move(whole), static_cast<int>(kAxes.find(rest) % 4));
    }
    // Reached when nothing matched and also when something matched but more than one axis letter
    // was left over.
    throw Error("'" + object.path() + "' has no property '" + std::string(property) + "'");
}

// The rule for bindings that work on numbers alone; TableField replaces it for fields that can
// take a written key.
void PropertyBinding::check(const ClipTrack& track) const {
    if (!track.numeric) {
        throw Error("the keys of '" + track.property + "' must be numbers, flags or colours");
    }
}

} // namespace tw
