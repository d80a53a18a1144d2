#pragma once

#include "base/Delegate.h"
#include "base/List.h"

#include <string>

namespace tw {

/// Loads and unloads the engine's scenes by name, and tells when a set of them is there. Our scenes are lit without
/// light probes, so there is no probe data to clear between them.
class ISceneLoader : public virtual Object {
public:
    virtual bool isAllWaitingScenesUnloaded() const = 0;
    virtual void loadSceneAdditive(const std::string& sceneName) = 0;
    /// Loads a scene that a screen shows later: it draws in one frame behind what is shown, so that the device has
    /// prepared it, and then waits for `showScene`.
    virtual void loadSceneAhead(const std::string& sceneName) = 0;
    /// Lets a scene loaded ahead draw again; nothing for any other.
    virtual void showScene(const std::string& sceneName) = 0;
    /// A scene that is being unloaded already is left alone; one that is not loaded is only logged.
    virtual void unloadScene(const std::string& sceneName) = 0;
    virtual List<std::string> getAllScenes() const = 0;
    /// In the dispatcher's next step, or with `onNextUpdate` in the one after.
    virtual void setActiveScene(const std::string& sceneName, bool onNextUpdate) = 0;
    /// Calls back once all are loaded: at once when they are. Of requests that one load completes, the latest is first.
    virtual void waitForScenes(const List<std::string>& sceneNames, Action<> onDone) = 0;
    virtual bool checkScenesLoaded(const List<std::string>& sceneNames) const = 0;
};

} // namespace tw
