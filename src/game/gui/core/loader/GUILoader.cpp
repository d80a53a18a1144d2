/*
 * Turns a view class or a resource name into a live copy of its template, through three steps that
 * call one another. loadUI picks the parent and takes the class name as the resource name, the
 * second step picks the folder for the type, and the last one finds the template, copies it and
 * names the copy. A missing template is logged and comes back as null.
 */
#include "game/gui/core/loader/GUILoader.h"

#include "base/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/storage/FileUtility.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"

namespace tw {
namespace {

constexpr char LogTag[] = "GUILoader";
constexpr char guiDialogsPath[] = "GUI/Dialogs";
constexpr char guiPanelsPath[] = "GUI/Panels";
constexpr char guiWidgetsPath[] = "GUI/Widgets";

std::string pathForType(UIType type) {
    switch (type) {
    case UIType::Dialog:
        return guiDialogsPath;
    case UIType::Panel:
        return guiPanelsPath;
    case UIType::Widget:
        return guiWidgetsPath;
    }
    return {};
}

} // namespace

GUILoader::GUILoader(Ptr<ILog> log, Ptr<IResourceManager> resources)
    : _log(std::move(log)), _resources(std::move(resources)) {}

Ref<SceneObject> GUILoader::loadUI(const ClassType& viewClass, ObjectArg parent, UIType type, bool ignoreParent) {
    // Windows, panels and widgets all default to one parent: the windows hang under the global canvas itself, so
    // there is no separate container to look for first.
    if (!parent && !ignoreParent) {
        parent = GUICanvasGlobalContainer::windowsContainer();
    }
    // For a class named ShopDialog and the type Dialog, the template is sought as ShopDialog under
    // GUI/Dialogs, so renaming a view class means renaming its template too.
    return load(viewClass.name(), type, parent);
}

Ref<SceneObject> GUILoader::load(const std::string& uiName, UIType type, ObjectArg parent) {
    const Ref<SceneObject> object = load(uiName, pathForType(type), parent);
    // Dialogs and panels are handed over switched off, so the caller has to activate them; a
    // widget keeps its template's state.
    if (object && type != UIType::Widget) {
        object->setActive(false);
    }
    return object;
}

Ref<SceneObject> GUILoader::load(const std::string& uiName, const std::string& path, ObjectArg parent) {
    const std::string fullPath = FileUtility::appendToPath(path, uiName);
    const Ptr<SceneObject> original = _resources->getResource<SceneObject>(fullPath);
    if (!original) {
        _log->LogErrorFormat(LogTag, "resource at path '{0}' is missing!", fullPath);
        return nullptr;
    }
    const Ref<SceneObject> object = instantiate(*original, parent);
    if (object) {
        object->setName(uiName);
    }
    return object;
}

} // namespace tw
