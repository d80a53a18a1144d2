/*
 * Makes the sequence code known to the rest of the game through two entry points. registerServices
 * binds the document cache and the importer to their interfaces in the container. installSequences
 * adds the scene components and one state behaviour to the engine's registries and leaves a reset
 * to run at shutdown. The cache class sits in an unnamed namespace, so other code, such as
 * NodeEditorModelFile::load, reaches it through INodeModelsCacheManager.
 */
#include "game/sequences/SequenceServices.h"

#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"
#include "game/battle/scene/cameras/BattleCameraShaker.h"
#include "game/battle/scene/cameras/CameraEvents.h"
#include "game/battle/scene/cameras/CameraRoomForTactics.h"
#include "game/battle/scene/cameras/ProtectCameraFromWallClip.h"
#include "game/battle/scene/cameras/RainController.h"
#include "game/battle/scene/cutscenes/ActivateParticle.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/battle/scene/cutscenes/HeroEvents.h"
#include "game/battle/scene/cutscenes/InterfaceEvents.h"
#include "game/battle/scene/cutscenes/PlayAudio.h"
#include "game/battle/scene/cutscenes/ShotApply.h"
#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"
#include "game/battle/scene/cutscenes/TimeScaleCurveAction.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/heroes/roster/cards/ShowLevelBehaviour.h"
#include "game/sequences/INodeModelsCacheManager.h"
#include "game/sequences/SequenceImporter.h"
#include "game/sequences/SequenceLoader.h"
#include "game/sequences/SequencePlayer.h"
#include "game/sequences/SkipIntro.h"
#include "game/sequences/documents/NodeSequenceModel.h"

namespace tw {
namespace {

class NodeModelsCacheManager final : public INodeModelsCacheManager {
public:
    void addNodeModel(const std::string& key, Ptr<NodeSequenceModel> value) override {
        _models.add(key, std::move(value));
    }
    // A null result is what NodeEditorModelFile::load takes to mean that the file has yet to be
    // parsed.
    Ptr<NodeSequenceModel> getCachedModel(const std::string& key) const override { return _models.get(key); }
    void clearCache() override { _models.clear(); }

private:
    // Keyed by the file name exactly as NodeEditorModelFile::load holds it, so two spellings of
    // one path make two entries. Nothing here drops an entry by age or size; clearCache empties
    // the whole map.
    StringMap<Ptr<NodeSequenceModel>> _models;
};

} // namespace

void SequenceServices::registerServices(IIoC& ioc) {
    // The documents' cache needs no initializer of its own: it is one more service of the sequences.
    ioc.registerClass<INodeModelsCacheManager, NodeModelsCacheManager>();
    ioc.registerClass<ISequenceImporter, SequenceImporter>();
}

void installSequences() {
    ComponentClasses::add<CutscenePlayer, SequenceLoader, SequencePlayer, SkipIntro>();
    ComponentClasses::add<BattleCutscene, CinemaShotSettings, CutsceneObject, TimeScaleCurveAction>();
    ComponentClasses::add<ActivateParticle, PlayAudio, PlayAudioTimed>();
    ComponentClasses::add<ChangeWeaponVisible, HeroChangeWeapon, HeroChangeWeaponHands, HeroDamage, Trail>();
    ComponentClasses::add<ShowAbilityName, ShowBuffs, ShowCurrentTactic, ShowGestureGlobal, ShowTactics, ShotApply>();
    // No battle cutscene of ours carries a dolly zoom: their shots move and shake the camera but keep its lens. The
    // item stays listed, so that a shot that wants one names it like any other.
    ComponentClasses::add<BattleCameraShaker, CameraFov, CameraFovAnimate, CameraRoomForTactics, CameraShake,
                          DollyZoomEvent, ProtectCameraFromWallClip, RainController>();
    StateBehaviours::add<ShowLevelBehaviour>();
    // Both values are static and belong to no single object, so destroying the scene does not
    // reset them. Putting back 1 and 0 keeps a later run in the same process from starting with
    // what the last cutscene left.
    FrameLoop::atShutdown([] {
        CutscenePlayer::timeScaleMod = 1;
        CinemaShotSettings::storedFovValue = 0;
    });
}

} // namespace tw
