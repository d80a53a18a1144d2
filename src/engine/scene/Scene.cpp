/*
 * Keeps the list of loaded scenes and carries out requests to change it. `load` and `unload` only
 * queue; `runPendingChanges` later works through the queue, calling `loadNow` to copy the source's
 * content into a new scene or `unloadNow` to take one apart. The persistent scene stands outside
 * the list and is made on first use.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Cloner.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Console.h"
#include "engine/scene/SceneInternals.h"

namespace tw {

Scene::Scene(std::string name) : _name(std::move(name)) {
    markSceneOwned();
}

Scene::~Scene() = default;

List<Ref<SceneObject>> Scene::roots() const {
    return {_roots.begin(), _roots.end()};
}

void Scene::adopt(ObjectArg object) {
    // An object that is already a root here keeps its place among the roots.
    if (object->_parent || object->_scene != this) {
        // A root has no parent that affects its pose, so only a child needs its world pose
        // restored.
        object->moveTo(nullptr, this, object->_parent != nullptr);
    }
}

void Scene::destroy() {
    ComponentRunner::keepUntilFrameEnd(this);
    // The list is read anew each time, because the hooks that `destroyNow` runs may add or remove
    // roots.
    while (!_roots.empty()) {
        _roots.front()->destroyNow();
    }
    expire();
}

namespace Scenes {

namespace {

struct Change {
    std::string name;
    bool loads;
};

struct State {
    List<Ptr<Scene>> loaded;
    Ptr<Scene> persistent;
    Ref<Scene> active;
    List<Change> pending;
    internal::Source source;
    Event<std::string> onLoaded;
    Event<std::string> onUnloaded;
} state;

void unloadNow(const std::string& name) {
    if (const Ptr<Scene> scene = find(name).lock()) {
        // Unlisted first, so that what the last hooks create goes to a scene that stays.
        state.loaded.remove(scene);
        if (state.active == scene) {
            state.active = nullptr;
        }
        scene->destroy();
    }
    state.onUnloaded(name);
}

} // namespace

void load(std::string name) {
    state.pending.push_back({std::move(name), true});
}

Ref<Scene> loadNow(const std::string& name) {
    // The source may throw, so it is asked before `createEmpty`: a missing scene then leaves no
    // empty one behind.
    const Ptr<SceneObject> content = state.source(name);
    const Ref<Scene> scene = createEmpty(name);
    Cloner().copyRoots(*content, *scene);
    state.onLoaded(name);
    return scene;
}

bool unload(std::string name) {
    // A queued load counts as well. `load("A")` and `unload("A")` in one frame queue both, and
    // they run in that order.
    if (!find(name) && !state.pending.any([&](const Change& change) { return change.loads && change.name == name; })) {
        return false;
    }
    state.pending.push_back({std::move(name), false});
    return true;
}

Ref<Scene> createEmpty(std::string name) {
    return state.loaded.emplace_back(make<Scene>(std::move(name)));
}

Ref<Scene> find(std::string_view name) {
    return state.loaded.find([&](const Ptr<Scene>& scene) { return scene->name() == name; });
}

List<Ref<Scene>> all() {
    return {state.loaded.begin(), state.loaded.end()};
}

Ref<Scene> persistent() {
    if (!state.persistent) {
        state.persistent = make<Scene>("Persistent");
    }
    return state.persistent;
}

Ref<Scene> active() {
    if (state.active) {
        return state.active;
    }
    return state.loaded.empty() ? persistent() : Ref<Scene>(state.loaded.front());
}

void setActive(const Ref<Scene>& scene) {
    state.active = scene;
}

Event<std::string>& onLoaded() {
    return state.onLoaded;
}

Event<std::string>& onUnloaded() {
    return state.onUnloaded;
}

void internal::setSource(Source source) {
    state.source = std::move(source);
}

List<Ref<Scene>> internal::withPersistent() {
    List<Ref<Scene>> scenes = all();
    scenes.push_back(persistent());
    return scenes;
}

void internal::runPendingChanges() {
    // Swapped out first, so what a hook asks for during the loop waits for the next call.
    for (const Change& change : std::exchange(state.pending, {})) {
        // Caught for each change, so that one faulty scene does not hold up the others.
        try {
            if (change.loads) {
                loadNow(change.name);
            } else {
                unloadNow(change.name);
            }
        } catch (...) {
            Console::exception((change.loads ? "loading the scene " : "unloading the scene ") + change.name);
        }
    }
}

void internal::destroyAll() {
    state.active = nullptr;
    // The list is checked again after each scene, as last hooks may create more.
    while (!state.loaded.empty()) {
        state.loaded.takeLast()->destroy();
    }
    // After the others, because root objects that their last hooks create can end up here once no
    // scene is listed.
    persistent()->destroy();
    // Also drops the queue, the source and the subscribers, so the next engine starts with none of
    // them.
    const State old = std::exchange(state, {});
}

} // namespace Scenes

} // namespace tw
