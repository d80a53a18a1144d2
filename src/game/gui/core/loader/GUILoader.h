/*
 * Loads interface templates by view class, by name and type, or by name and folder, and reports a
 * missing one to the log it is given.
 */
#pragma once

#include "game/gui/core/IGUILoader.h"

namespace tw {

class ILog;
class IResourceManager;

class GUILoader : public IGUILoader {
public:
    GUILoader(Ptr<ILog> log, Ptr<IResourceManager> resources);

    Ref<SceneObject> loadUI(const ClassType& viewClass, ObjectArg parent, UIType type, bool ignoreParent) override;
    Ref<SceneObject> load(const std::string& uiName, UIType type, ObjectArg parent) override;
    Ref<SceneObject> load(const std::string& uiName, const std::string& path, ObjectArg parent) override;

private:
    Ptr<ILog> _log;
    Ptr<IResourceManager> _resources;
};

} // namespace tw
