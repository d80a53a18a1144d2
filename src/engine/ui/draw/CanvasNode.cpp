#include "engine/ui/draw/CanvasNode.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <unordered_map>

namespace tw {
namespace {

/// A failing `dynamic_cast` is slow, and a walk asks every component five times; so each class is asked once.
template <class T>
void take(T*& slot, Component& component) {
    static std::unordered_map<const std::type_info*, bool> derives;
    const auto [entry, isNew] = derives.try_emplace(&typeid(component), false);
    if (isNew) {
        entry->second = dynamic_cast<T*>(&component) != nullptr;
    }
    if (entry->second) {
        slot = static_cast<T*>(&component);
    }
}

} // namespace

CanvasNode::CanvasNode(const SceneObject& object) {
    const std::vector<Ptr<Component>>& components = object.componentList();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& component = *components[i];
        take(canvas, component);
        if (component.isActiveAndEnabled()) {
            take(group, component);
            take(mask, component);
            take(graphic, component);
            take(renderer, component);
        }
    }
}

} // namespace tw
