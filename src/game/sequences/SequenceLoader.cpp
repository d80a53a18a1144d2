#include "game/sequences/SequenceLoader.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/sequences/CutsceneSequence.h"
#include "game/startup/resources/IResourceManager.h"

namespace tw {

TW_TABLE(SequenceLoader) {}

void SequenceLoader::loadSequence(const Ptr<CutsceneSequence>& sequence) {
    for (const Ptr<SequenceShot>& shot : reachableShots(sequence->shots)) {
        loadShot(shot->shotPath);
    }
}

void SequenceLoader::loadShot(const std::string& shotPath) {
    if (getShot(shotPath)) {
        ++_loadedShots[shotPath].linksCount;
    } else if (const Ptr<BattleCutscene> original = service<IResourceManager>()->getResource<BattleCutscene>(
                   format("{0}/{1}", ShotFolderPath, shotPath))) {
        const Ref<BattleCutscene> cutscene = instantiate(Ref<BattleCutscene>(original.get()), object());
        cutscene->object()->setActive(false);
        _loadedShots.set(shotPath, {cutscene, 1});
    } else if (!isMissing(shotPath)) {
        _missingShots.push_back(shotPath);
    }
    onLoadComplete();
}

Ref<BattleCutscene> SequenceLoader::getShot(const std::string& cutscenePath) const {
    return _loadedShots.get(cutscenePath).cutscene;
}

void SequenceLoader::removeShot(const std::string& path) {
    const Ref<BattleCutscene> cutscene = getShot(path);
    if (!cutscene) {
        return;
    }
    cutscene->object()->setActive(false);
    if (--_loadedShots[path].linksCount == 0) {
        cutscene->object()->destroy();
        _loadedShots.erase(path);
    }
}

void SequenceLoader::removeAllShots() {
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
