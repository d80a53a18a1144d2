/*
 * Passes scene requests to the engine and follows their progress through its loaded and unloaded
 * events. Each loaded event first settles whether the scene was asked for ahead, and then goes
 * through the waiting requests and calls back those whose scenes are all there. Unloads are
 * remembered by name from the moment the engine accepts them until it reports them done.
 * Activating a scene goes through the home thread's coroutines.
 */
#include "game/core/scene/SceneLoader.h"

#include "engine/scene/Scene.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"

namespace tw {

SceneLoader::SceneLoader(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread)
    : _log(std::move(log)), _homeThread(std::move(homeThread)) {
    Scenes::onLoaded() += bindWeak(this, &SceneLoader::onSceneLoaded);
    Scenes::onUnloaded() += bindWeak(this, &SceneLoader::onSceneUnloaded);
}

void SceneLoader::loadSceneAdditive(const std::string& sceneName) {
    Scenes::load(sceneName);
}

void SceneLoader::loadSceneAhead(const std::string& sceneName) {
    // Noted before the load starts, so that `onSceneLoaded` finds the name however soon the load
    // ends.
    _scenesAhead.push_back(sceneName);
    Scenes::load(sceneName);
}

void SceneLoader::showScene(const std::string& sceneName) {
    // Covers a scene shown while it is still loading: with its name gone from the list,
    // `onSceneLoaded` does not hold it back. A scene that is already loaded is set drawing below.
    _scenesAhead.remove(sceneName);
    if (const Ref<Scene> scene = Scenes::find(sceneName)) {
        scene->setDrawing(SceneDrawing::Always);
    }
}

// A scene loaded ahead is held before anyone waiting for it hears, for they may show it at once.
void SceneLoader::onSceneLoaded(const std::string& sceneName) {
    if (_scenesAhead.contains(sceneName)) {
        _scenesAhead.remove(sceneName);
        if (const Ref<Scene> scene = Scenes::find(sceneName)) {
            scene->setDrawing(SceneDrawing::Once);
        }
    }
    processWaitingList();
}

void SceneLoader::unloadScene(const std::string& sceneName) {
    if (_waitingUnloadedScenes.contains(sceneName)) {
        return;
    }
    if (Scenes::unload(sceneName)) {
        // Only an unload that the engine accepted is noted. A refused one would get no event to
        // remove it, and `isAllWaitingScenesUnloaded` would stay false.
        _waitingUnloadedScenes.push_back(sceneName);
    } else {
        _log->LogFormat(LogLevels::Info, LogTag, "Couldn't unload scene {0}. Scene is invalid!", sceneName);
    }
}

void SceneLoader::onSceneUnloaded(const std::string& sceneName) {
    _waitingUnloadedScenes.remove(sceneName);
}

List<std::string> SceneLoader::getAllScenes() const {
    return Scenes::all().map([](const Ref<Scene>& scene) { return scene->name(); });
}

void SceneLoader::setActiveScene(const std::string& sceneName, bool onNextUpdate) {
    _homeThread->executeCoroutine(activate(sceneName, onNextUpdate));
}

// The name is taken by value because the routine can outlive the call that started it, and with it
// a referenced string.
Routine SceneLoader::activate(std::string sceneName, bool onNextUpdate) {
    if (onNextUpdate) {
        co_await nextFrame;
    }
    // Looked up after the wait, since the scene may have gone in the meantime; then nothing
    // happens.
    if (const Ref<Scene> scene = Scenes::find(sceneName)) {
        Scenes::setActive(scene);
    }
}

void SceneLoader::waitForScenes(const List<std::string>& sceneNames, Action<> onDone) {
    _waitingLoadedList.push_back({sceneNames, std::move(onDone)});
    // Scenes that are there already bring no further event, so the request is checked right away.
    processWaitingList();
}

bool SceneLoader::checkScenesLoaded(const List<std::string>& sceneNames) const {
    return sceneNames.all([](const std::string& name) { return static_cast<bool>(Scenes::find(name)); });
}

// A request leaves the list before its callback runs, which may add requests and so come back here.
void SceneLoader::processWaitingList() {
    // Runs from the back, so that removing an entry does not shift those still to be visited.
    for (int i = _waitingLoadedList.count() - 1; i >= 0; --i) {
        // The index is tested again because a callback can shorten the list. With three ready
        // requests, the callback of number 2 may call `waitForScenes`, whose own pass serves
        // numbers 1 and 0; back here, index 1 may no longer exist.
        if (_waitingLoadedList.hasIndex(i) && checkScenesLoaded(_waitingLoadedList[i].sceneNames)) {
            _waitingLoadedList.removeAt(i).onReady.callIfSet();
        }
    }
}

} // namespace tw
