#pragma once

#include "base/Record.h"
#include "engine/scene/SceneObject.h"

namespace tw {

enum class UIType { Dialog, Panel, Widget };

/// Makes views from the templates "GUI/Dialogs/", "GUI/Panels/" and "GUI/Widgets/" plus the name of their class.
/// Dialogs and panels come inactive. A missing template is logged and gives none.
class IGUILoader : public virtual Object {
public:
    // Without a parent these go under the global canvas, or with `ignoreParent` into the active scene.

    template <class T>
    Ref<T> loadPanel(ObjectArg parent = nullptr) {
        return componentOf<T>(loadUI(T::staticType(), parent, UIType::Panel, false));
    }
    /// Presenters use `IGUIManager::loadWindow`.
    template <class T>
    Ref<T> loadDialog(ObjectArg parent = nullptr) {
        return componentOf<T>(loadUI(T::staticType(), parent, UIType::Dialog, false));
    }
    template <class T>
    Ref<T> loadWidget(ObjectArg parent = nullptr, bool ignoreParent = false) {
        return componentOf<T>(loadUI(T::staticType(), parent, UIType::Widget, ignoreParent));
    }
    virtual Ref<SceneObject> loadUI(const ClassType& viewClass, ObjectArg parent, UIType type, bool ignoreParent) = 0;

    virtual Ref<SceneObject> load(const std::string& uiName, UIType type, ObjectArg parent = nullptr) = 0;
    /// From any folder, and left active.
    virtual Ref<SceneObject> load(const std::string& uiName, const std::string& path, ObjectArg parent = nullptr) = 0;

private:
    template <class T>
    static Ref<T> componentOf(const Ref<SceneObject>& object) {
        return object ? object->getComponent<T>() : nullptr;
    }
};

} // namespace tw
