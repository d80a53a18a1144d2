/*
 * Carries out a change of screens at the level of scenes, as coroutines on the home thread. A full
 * transition announces the change, unloads what the second screen does not need, requests what is
 * missing and frees unused assets. The scenes arrive later: onSecondLoaded() then shows them,
 * picks the active one and passes on the parameters. A jump stops after the unloading. Both sides
 * are compared by scene name, so a shared scene is neither unloaded nor loaded twice.
 */
#include "game/gui/core/manager/SceneManagerSegue.h"

#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/scene/ISceneLoader.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/core/manager/SceneParameters.h"

namespace tw {
namespace {

constexpr char LogTag[] = "SceneManagerSegue";

} // namespace

List<std::string> ScreenInstance::environments() const {
    List<std::string> scenes;
    for (const std::optional<std::string>& scene : {environmentScene, childEnvironmentScene}) {
        // Skips a scene that is unset as well as one set to an empty name, so the result may be
        // empty.
        if (!text::isNullOrEmpty(scene)) {
            scenes.push_back(scene.value());
        }
    }
    return scenes;
}

SceneManagerSegue::SceneManagerSegue(const Ptr<IVisualItem>& first, const Ptr<IVisualItem>& second, bool reverse,
                                     SegueServices services)
    : CommonSegue(first, second, reverse), _services(std::move(services)) {}

// Returns without waiting for the transition to end; onDone tells the caller when the coroutine is
// through.
void SceneManagerSegue::segue(Action<> onDone) {
    _services.homeThread->executeCoroutine(runSegue(std::move(onDone)));
}

void SceneManagerSegue::jump() {
    _services.homeThread->executeCoroutine(runJump());
}

Routine SceneManagerSegue::runSegue(Action<> onDone) {
    _services.log->LogFormat(LogTag, "Segue screen from {0} to {1}", _first->logicScene, _second->logicScene);
    _services.log->Log(LogLevels::Debug, LogTag, "eventDispatcher");
    // Sent immediately and before the first unload, so that listeners still find the old scenes in
    // place.
    _services.bus->executeEventImmediately(GlobalEventsName::OnBeforeReplacingScene, _first->logicScene);
    co_await unloadFirst();
    _services.log->Log(LogLevels::Debug, LogTag, "actions");
    loadSecond();
    // Nothing to collect beyond this: assets are counted, so freeing the unused ones is the whole of the clean-up.
    _services.log->Log(LogTag, "unload assets");
    _services.platform->unloadUnusedAssets();
    // By now the second screen's scenes are requested but not necessarily loaded; ScenesLoaded is
    // the event that tells of their arrival.
    onDone.callIfSet();
}

Routine SceneManagerSegue::runJump() {
    _services.log->LogFormat(LogTag, "Jump screen from {0} to {1}", _first->logicScene, _second->logicScene);
    co_await unloadFirst();
}

Routine SceneManagerSegue::unloadFirst() {
    // The logic goes first, while the environment that it refers to is still there.
    _services.log->Log(LogLevels::Debug, LogTag, "unload");
    const List<std::string> logic{_first->logicScene};
    // Awaited on its own, so that the environment is not touched until the logic scene is gone.
    co_await unload(logic);

    _services.log->Log(LogLevels::Debug, LogTag, "collect states");
    _services.log->Log(LogTag, "unload scenes");
    // A change of environment needs no light clean-up: our scenes bake no light probes, each lights itself.
    List<std::string> unshared = _first->environments();
    // With environments Sea and Cave on the first screen and only Sea on the second, Cave alone is
    // left to unload.
    unshared.removeIf([this](const std::string& scene) { return scenesOfSecond().contains(scene); });
    co_await unload(unshared);
}

// Takes the list by value, because a reference could dangle once the coroutine is suspended.
Routine SceneManagerSegue::unload(List<std::string> scenes) {
    for (const std::string& scene : scenes) {
        _services.log->LogFormat(LogLevels::Debug, LogTag, "unload scene {0}", scene);
        _services.sceneLoader->unloadScene(scene);
    }
    // Asks about all pending unloads and not just the ones requested here, so it also waits for
    // those begun elsewhere.
    while (!_services.sceneLoader->isAllWaitingScenesUnloaded()) {
        co_await nextFrame;
    }
}

void SceneManagerSegue::loadSecond() {
    // What is loaded counts, not what the old entry lists: when going back several screens, that one is not loaded.
    List<std::string> missing = scenesOfSecond();
    // Asked scene by scene, so one missing scene does not cause the loaded ones to be requested
    // again.
    missing.removeIf([this](const std::string& scene) { return _services.sceneLoader->checkScenesLoaded({scene}); });
    for (const std::string& scene : missing) {
        _services.sceneLoader->loadSceneAdditive(scene);
    }
    _services.log->Log(LogLevels::Debug, LogTag, "wait for scenes");
    _services.sceneLoader->waitForScenes(missing, bind(this, &SceneManagerSegue::onSecondLoaded));
}

void SceneManagerSegue::onSecondLoaded() {
    // Goes through all the scenes of the second screen and not only the missing ones, so those
    // that stayed loaded are shown too.
    for (const std::string& scene : scenesOfSecond()) {
        _services.sceneLoader->showScene(scene);
    }
    _services.log->Log(LogLevels::Debug, LogTag, "get active scene");
    // The environment comes first in the list, so it becomes the active scene; a screen without
    // one uses its logic scene. The list always holds the logic scene, so front() is valid.
    _services.sceneLoader->setActiveScene(scenesOfSecond().front(), true);
    _services.bus->executeEvent(GlobalEventsName::ScenesLoaded, _second->logicScene);
    SceneParameters::setParameters(_second->parameters);
}

// The logic scene goes last: environment Sea and logic Map give [Sea, Map]. onSecondLoaded()
// depends on this order.
List<std::string> SceneManagerSegue::scenesOfSecond() const {
    List<std::string> scenes = _second->environments();
    scenes.push_back(_second->logicScene);
    return scenes;
}

Ptr<IVisualItemSegue> SceneManagerSegueFactory::createSegue(Ptr<IVisualItem> first, Ptr<IVisualItem> second,
                                                            bool reverse) {
    // Each transition gets a segue of its own with a copy of the services, so it does not depend
    // on the factory afterwards.
    return make<SceneManagerSegue>(first, second, reverse, _services);
}

} // namespace tw
