/*
 * Sorts an object's components by what they mean to a canvas, in one pass over its component list.
 * The kinds that `kindsOf` finds for a class are kept for the rest of the run, and `take` casts by
 * them alone.
 */
#include "engine/ui/draw/CanvasNode.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <unordered_map>

namespace tw {
namespace {

// Bits, so that a component whose class is of several kinds can fill several slots.
enum Kind : unsigned {
    kCanvas = 1,
    kGroup = 2,
    kMask = 4,
    kGraphic = 8,
    kRenderer = 16,
};

template <class T>
unsigned kindIf(Component& component, Kind kind) {
    return dynamic_cast<T*>(&component) ? unsigned(kind) : 0;
}

/// A failing `dynamic_cast` is slow, and a walk meets every component of the interface each frame; so each class is
/// asked once what it is, and a component is looked up once.
unsigned kindsOf(Component& component) {
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    const auto [entry, isNew] = kinds.try_emplace(&typeid(component), 0);
    if (isNew) {
        entry->second = kindIf<Canvas>(component, kCanvas) | kindIf<CanvasGroup>(component, kGroup) |
                        kindIf<RectMask>(component, kMask) | kindIf<Graphic>(component, kGraphic) |
                        kindIf<Renderer>(component, kRenderer);
    }
    return entry->second;
}

template <class T>
void take(T*& slot, Component& component, unsigned kinds, Kind kind) {
    // The unchecked cast holds because the bit is set only where a `dynamic_cast` to the same `T`
    // succeeded. Of two components of one kind, the later one keeps the slot.
    if (kinds & kind) {
        slot = static_cast<T*>(&component);
    }
}

} // namespace

CanvasNode::CanvasNode(const SceneObject& object) {
    const std::vector<Ptr<Component>>& components = object.componentList();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& component = *components[i];
        const unsigned kinds = kindsOf(component);
        if (kinds == 0) {
            continue;
        }
        // A disabled canvas is taken as well, since the walk has to hide what lies below it.
        take(canvas, component, kinds, kCanvas);
        if ((kinds & ~unsigned(kCanvas)) != 0 && component.isActiveAndEnabled()) {
            take(group, component, kinds, kGroup);
            take(mask, component, kinds, kMask);
            take(graphic, component, kinds, kGraphic);
            take(renderer, component, kinds, kRenderer);
        }
    }
}

} // namespace tw
