/*
 * Turns requests for shot paths into inactive cutscene copies under the loader's object, and
 * counts the requests so that a copy goes with its last release. A path waits in _shotsToLoad
 * while it is being made, then moves to _loadedShots with its count or is noted in _missingShots.
 * Both outcomes end in shotLoaded, which raises onLoadComplete when nothing is pending. removeShot
 * gives back one request, while the bulk removals ignore the counts.
 */
#include "game/sequences/SequenceLoader.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/sequences/CutsceneSequence.h"

namespace tw {

TW_TABLE(SequenceLoader) {}

void SequenceLoader::loadSequence(const Ptr<CutsceneSequence>& sequence) {
    // A shot that two paths lead to is asked for twice, so its linksCount becomes 2 and its copy
    // outlives the first removeShot.
    for (const Ptr<SequenceShot>& shot : reachableShots(sequence->shots)) {
        loadShot(shot->shotPath);
    }
}

namespace {

std::string resourcePathOf(const std::string& shotPath) {
    return format("{0}/{1}", SequenceLoader::ShotFolderPath, shotPath);
}

} // namespace

void SequenceLoader::loadShot(const std::string& shotPath) {
    if (getShot(shotPath)) {
        ++_loadedShots[shotPath].linksCount;
        shotLoaded(shotPath);
    } else if (int* pending = _shotsToLoad.find(shotPath)) {
        ++*pending;
    } else {
        _shotsToLoad.set(shotPath, 1);
        loadShotSync(shotPath);
    }
}

void SequenceLoader::loadShotSync(const std::string& shotPath) {
    const Ptr<SceneObject> shotTemplate =
        service<IResourceManager>()->getResource<SceneObject>(resourcePathOf(shotPath));
    if (!prepareNewShot(shotTemplate, shotPath)) {
        shotMissing(shotPath);
    }
}

// The path is taken by value because the coroutine still reads it after the wait, when the
// caller's string may be gone.
Routine SequenceLoader::loadShotAsync(std::string shotPath) {
    if (getShot(shotPath) || _shotsToLoad.contains(shotPath)) {
        loadShot(shotPath);
        co_return;
    }
    // Marked before the wait, so that requests arriving meanwhile raise this count instead of
    // starting a second load: two of them make it 3, and the copy then starts with linksCount 3.
    _shotsToLoad.set(shotPath, 1);
    const Ptr<IResourceManager::Loading> loading =
        service<IResourceManager>()->getResourceAsync<SceneObject>(resourcePathOf(shotPath));
    co_await loading;
    if (!prepareNewShot(loading->result().as<SceneObject>(), shotPath)) {
        shotMissing(shotPath);
    }
}

bool SequenceLoader::prepareNewShot(const Ptr<SceneObject>& shotTemplate, const std::string& shotPath) {
    // A template without a BattleCutscene counts as missing, and is turned down before any copy is
    // made.
    return shotTemplate && shotTemplate->getComponent<BattleCutscene>() &&
           prepareNewShot(instantiate(Ref<SceneObject>(shotTemplate.get()), object()), shotPath);
}

// Put away before it is announced, so that a listener may start the shot at once.
bool SequenceLoader::prepareNewShot(const Ref<SceneObject>& loadedShot, const std::string& shotPath) {
    const Ref<BattleCutscene> cutscene = loadedShot->getComponent<BattleCutscene>();
    prepareCutscene(cutscene);
    loadedShot->setActive(false);
    // The pending requests become linksCount here; shotLoaded erases them, so it has to come
    // after.
    _loadedShots.set(shotPath, {cutscene, _shotsToLoad.get(shotPath)});
    shotLoaded(shotPath);
    return true;
}

void SequenceLoader::prepareCutscene(const Ref<BattleCutscene>& cutscene) {
    cutscene->object()->setParent(object());
    cutscene->transform()->setLocalPosition(Vec3::zero());
}

// The sequence controller passes over a shot that it knows to be missing, so the load is announced all the same.
void SequenceLoader::shotMissing(const std::string& shotPath) {
    if (!isMissing(shotPath)) {
        _missingShots.push_back(shotPath);
    }
    shotLoaded(shotPath);
}

void SequenceLoader::shotLoaded(const std::string& shotPath) {
    _shotsToLoad.erase(shotPath);
    if (_shotsToLoad.empty()) {
        onLoadComplete();
    }
}

Ref<BattleCutscene> SequenceLoader::getShot(const std::string& cutscenePath) const {
    return _loadedShots.get(cutscenePath).cutscene;
}

std::optional<SequenceLoader::LoadedShotInfo> SequenceLoader::getShotInfo(const std::string& shotPath) const {
    if (const LoadedShotInfo* info = _loadedShots.find(shotPath)) {
        return *info;
    }
    return std::nullopt;
}

List<Ref<BattleCutscene>> SequenceLoader::getLoadedShots() const {
    return _loadedShots.values().map([](const LoadedShotInfo& info) { return info.cutscene; });
}

void SequenceLoader::removeShot(const std::string& path) {
    const Ref<BattleCutscene> cutscene = getShot(path);
    if (!cutscene) {
        return;
    }
    // Hidden at each release, even while other requests keep the copy alive.
    cutscene->object()->setActive(false);
    if (--_loadedShots[path].linksCount == 0) {
        cutscene->object()->destroy();
        _loadedShots.erase(path);
    }
}

void SequenceLoader::removeAllShots() {
    // The map is emptied before the first destroy, so code that runs during destruction finds no
    // shot listed.
    for (const auto& [path, info] : std::exchange(_loadedShots, {})) {
        if (info.cutscene) {
            info.cutscene->object()->destroy();
        }
    }
}

void SequenceLoader::removeAllShotsWithObjects() {
    // A shot that has been played lies under the cutscene player.
    removeAllShots();
    SceneUtils::destroyChildren(
        object(), true, [](SceneObject& child) { return static_cast<bool>(child.getComponent<BattleCutscene>()); });
}

} // namespace tw
