/*
 * Declares a scene loader whose state is three lists: requests waiting for scenes, scenes being
 * unloaded, and scenes loading ahead. The engine's events and the public calls both change them.
 */
#pragma once

#include "base/Routine.h"
#include "game/core/scene/ISceneLoader.h"

namespace tw {

class IHomeThreadHelper;
class ILog;

/// The scene loader over the engine's `Scenes`.
class SceneLoader final : public ISceneLoader {
public:
    static constexpr const char* LogTag = "SceneLoader";

    SceneLoader(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread);

    // Covers only the unloads begun through this loader, not those asked of the engine directly.
    bool isAllWaitingScenesUnloaded() const override { return _waitingUnloadedScenes.empty(); }
    void loadSceneAdditive(const std::string& sceneName) override;
    void loadSceneAhead(const std::string& sceneName) override;
    void showScene(const std::string& sceneName) override;
    void unloadScene(const std::string& sceneName) override;
    List<std::string> getAllScenes() const override;
    void setActiveScene(const std::string& sceneName, bool onNextUpdate) override;
    void waitForScenes(const List<std::string>& sceneNames, Action<> onDone) override;
    bool checkScenesLoaded(const List<std::string>& sceneNames) const override;

private:
    // One call of `waitForScenes`: the names that must all be loaded, and the callback to run once
    // when they are.
    struct SceneLoadedContex {
        List<std::string> sceneNames;
        Action<> onReady;
    };

    void onSceneLoaded(const std::string& sceneName);
    void onSceneUnloaded(const std::string& sceneName);
    void processWaitingList();
    Routine activate(std::string sceneName, bool onNextUpdate);

    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
    // In order of arrival, but served from the back.
    List<SceneLoadedContex> _waitingLoadedList;
    // Also keeps a second `unloadScene` for the same name from reaching the engine.
    List<std::string> _waitingUnloadedScenes;
    /// Asked for ahead, and not loaded yet.
    List<std::string> _scenesAhead;
};

} // namespace tw
