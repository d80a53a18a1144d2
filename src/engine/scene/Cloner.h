#pragma once

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"

namespace tw {

/// Makes deep copies of object trees through the components' field tables. Game code calls `instantiate`.
class Cloner {
public:
    /// Without a parent and a scene, the copy is a template.
    Ptr<SceneObject> copy(SceneObject& original, std::string name, SceneObject* parent, Scene* scene);
    /// Copies the children of `content` as roots of the scene.
    void copyRoots(SceneObject& content, Scene& scene);
    const CloneMap& copies() const { return _copies; }

    /// Puts a component of a derived class in the place of a template's component: it takes over the fields, and the
    /// references to the old one in the whole template.
    static void upgrade(Component& old, const Ptr<Component>& replacement);

private:
    Ptr<SceneObject> copyTree(SceneObject& original);
    Ptr<Component> copyComponent(Component& original);
    void fillComponents();
    void announceFields();

    CloneMap _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace tw
