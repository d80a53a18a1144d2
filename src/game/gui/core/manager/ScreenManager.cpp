/*
 * Resolves a screen's name, through an index of the scene map, into the scenes it needs and hands
 * the result to a stack that does the switching. Pushing, replacing and setting all go through
 * getScreenInstance, and a name it can't resolve leaves the stack as it was. Setting also asks the
 * vetoes first and settles the scenes that preloadScreenEnvironment gathered in _preloaded. A
 * child scene is loaded on top of the current screen and noted in it, so that a later screen which
 * merges environments can take it over.
 */
#include "game/gui/core/manager/ScreenManager.h"

#include "base/Json.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/ISceneLoader.h"
#include "game/core/settings/ISettings.h"
#include "game/gui/core/manager/SceneParameters.h"
#include "game/platform/InitStatHelper.h"

namespace tw {
namespace {

constexpr char LogTag[] = "ScreenManager";

// The scene map's records are plain data, so their two lookups are free functions here rather than methods of the
// record.

/// An unknown key gives the first environment.
std::optional<std::string> getConditionSceneName(const MappedScene& scene, const std::string& key) {
    // This test must come first: the fallback below is evaluated even when the key is present, so
    // it needs a first entry to exist.
    if (scene.condition.empty()) {
        return std::nullopt;
    }
    return scene.condition.get(key, scene.condition.entryAt(0).second);
}

std::optional<std::string> getChildSceneName(const MappedScene& scene, const std::string& childName) {
    const Ptr<MappedScene> child =
        scene.scenes.find([&](const Ptr<MappedScene>& it) { return it->scene == childName; });
    // The child's name doubles as the condition key: child "x" with the conditions {"x": "x1",
    // "y": "y1"} gives "x1", and with {"y": "y1"} alone it gives "y1".
    return child ? getConditionSceneName(*child, childName) : std::nullopt;
}

} // namespace

ScreenManager::ScreenManager(Ptr<ISceneLoader> sceneLoader, const Ptr<IPlatformStuff>& platform,
                             Ptr<IEventDispatcher> bus, const Ptr<IHomeThreadHelper>& homeThread,
                             const Ptr<ISettings>& settings, Ptr<ILog> log)
    : _sceneLoader(std::move(sceneLoader)),
      _bus(std::move(bus)),
      _log(std::move(log)),
      _stack(make<SceneManagerSegueFactory>(SegueServices{_sceneLoader, platform, _bus, homeThread, _log})) {
    // The map is read once, here, so the settings must hold it before the manager is built. Names
    // are unique across groups: the first record stays and a repeat is only logged.
    for (const auto& [group, scenes] : settings->sceneMap()->map) {
        for (const Ptr<MappedScene>& scene : scenes) {
            if (!_index.tryAdd(scene->scene, scene)) {
                _log->LogErrorFormat(LogTag, "The scene map lists '{0}' again in '{1}'", scene->scene, group);
            }
        }
    }
}

Ptr<ScreenInstance> ScreenManager::getScreenInstance(const std::string& screenName,
                                                     const std::string& condition) const {
    const Ptr<MappedScene> mapped = _index.get(screenName);
    if (!mapped) {
        _log->LogErrorFormat(LogTag, "Can't find settings for scene {0}", screenName);
        return nullptr;
    }
    const auto screen = make<ScreenInstance>();
    screen->logicScene = mapped->logic.empty() ? mapped->scene : mapped->logic;
    screen->environmentScene = getConditionSceneName(*mapped, condition);
    screen->parameters = mapped->parameters;
    // Merging keeps the surroundings of the current screen. If that has environment "a" and child
    // "b", a record without conditions ends up with "a" and "b", while one that resolves to "c"
    // gets "c" and "b".
    if (const Ptr<ScreenInstance> top = _stack.current(); top && mapped->mergeEnvironment) {
        if (!screen->environmentScene) {
            screen->environmentScene = top->environmentScene;
        }
        screen->childEnvironmentScene = top->childEnvironmentScene;
    }
    reportDuplicate(*screen);
    return screen;
}

void ScreenManager::reportDuplicate(const ScreenInstance& screen) const {
    // Starting from the logic scene makes an environment of the same name count as a duplicate
    // too. The check only logs, and stops at the first clash; the screen is still opened.
    List<std::string> seen{screen.logicScene};
    for (const std::string& name : screen.environments()) {
        if (seen.contains(name)) {
            _log->LogErrorFormat(LogTag, "duplicate scene name '{0}', need rename!", name);
            return;
        }
        seen.push_back(name);
    }
}

void ScreenManager::pushScreen(const std::string& screenName, const std::string& condition) {
    if (const Ptr<ScreenInstance> screen = getScreenInstance(screenName, condition)) {
        _stack.push(screen);
    }
}

void ScreenManager::replaceScreen(const std::string& screenName, const std::string& condition) {
    if (const Ptr<ScreenInstance> screen = getScreenInstance(screenName, condition)) {
        _stack.replace(screen);
    }
}

bool ScreenManager::isVetoed(const std::string& screenName) const {
    bool allowed = true;
    // The answer of the last handler whose owner still lives decides; without such a handler
    // nothing is vetoed.
    for (const auto& veto : onCheckSceneOpen.snapshot()) {
        allowed = veto.isOwnerGone() ? allowed : veto(screenName);
    }
    return !allowed;
}

void ScreenManager::setScreen(const std::string& screenName, const std::string& condition) {
    // The veto comes before everything else, so a refused screen leaves the statistics, the
    // preloaded scenes and the stack untouched. The event tells listeners which screen was asked
    // for.
    if (isVetoed(screenName)) {
        _log->LogErrorFormat(LogTag, "Scene {0} load stopped by quest system", screenName);
        _bus->executeEvent(GlobalEventsName::TryOpenScreen, screenName);
        return;
    }
    // The mark belongs to the statistics, which the bootstrap clears at every start of the game: each run reports
    // its first screen, and setting the mark tells every later report that a start has gone before.
    if (!InitStatHelper::sceneOpenedSended()) {
        InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_scene,
                                  {Json("scene/pd"), Json(screenName)});
        InitStatHelper::setSceneOpenedSended(true);
    }
    if (const Ptr<ScreenInstance> screen = getScreenInstance(screenName, condition)) {
        // The exchange empties the list, so each preloaded scene is settled once. With {a, b}
        // preloaded and a screen that needs b, a is unloaded and b stays for the stack to use. An
        // unresolved name never gets here and keeps the list.
        for (const std::string& scene : std::exchange(_preloaded, {})) {
            if (!screen->environments().contains(scene)) {
                _sceneLoader->unloadScene(scene);
            }
        }
        _stack.set(screen);
    }
}

void ScreenManager::loadChildScreen(const std::string& childSceneName, const List<std::string>& parameters) {
    _log->LogFormat(LogTag, "loadChildScreen({0})", childSceneName);
    const Ptr<ScreenInstance> top = _stack.current();
    if (!top) {
        _log->LogError(LogTag, "You should push any screen first! Use pushScreen.");
        return;
    }
    const Ptr<MappedScene> mapped = _index.get(top->logicScene);
    if (!mapped) {
        _log->LogErrorFormat(LogTag, "Can't find settings for scene {0} (loadChildScene)", top->logicScene);
        return;
    }
    const std::string scene = getChildSceneName(*mapped, childSceneName).value_or("");
    // A child that the record doesn't list, or one without conditions, ends the call here with no
    // error in the log.
    if (scene.empty()) {
        return;
    }
    // This runs after the load, when the arguments' references may be gone, hence the copies. The
    // parameters wait until then because they look up objects that the scene may bring with it.
    const auto onLoaded = [this, scene, parameters] {
        _sceneLoader->setActiveScene(scene, true);
        SceneParameters::setParameters(parameters);
    };
    // Noted before the load ends, so a merging screen opened in the meantime already takes the
    // child over.
    top->childEnvironmentScene = scene;
    _sceneLoader->loadSceneAdditive(scene);
    _sceneLoader->waitForScenes({scene}, bind(this, onLoaded));
}

bool ScreenManager::checkScreenEnvironmentLoaded(const std::string& screenName) {
    const Ptr<ScreenInstance> screen = screenName.empty() ? nullptr : getScreenInstance(screenName, {});
    // An empty or unknown name and a screen without environments all count as loaded, as there is
    // nothing to wait for.
    return !screen || screen->environments().empty() || _sceneLoader->checkScenesLoaded(screen->environments());
}

void ScreenManager::preloadScreenEnvironment(const std::string& screenName) {
    const Ptr<ScreenInstance> screen = getScreenInstance(screenName, {});
    if (!screen) {
        return;
    }
    for (const std::string& scene : screen->environments()) {
        // Scenes already loaded, such as those merged from the current screen, must stay out of
        // the list, since setScreen may unload what is in it.
        if (!_sceneLoader->checkScenesLoaded({scene}) && !_preloaded.contains(scene)) {
            _sceneLoader->loadSceneAhead(scene);
            _preloaded.push_back(scene);
        }
    }
}

} // namespace tw
