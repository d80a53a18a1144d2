#include "game/battle/scene/cutscenes/CutscenePlayer.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/ShotTrack.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"

namespace tw {

TW_FIELDS(CutscenePlayer, _cameraRig, returnCamOnShotEnd, retainCameraPosition);

void CutscenePlayer::playCutscene(const Ref<BattleCutscene>& cutscene) {
    const Ref<SceneObject> root = cutscene->object();
    dropCurrent();
    _cutscene = cutscene;
    root->setParent(object(), false);
    root->transform()->resetLocalPose();
    Time::setTimeScale(timeScaleMod);
    cutscene->onFinished += bind(this, &CutscenePlayer::cutsceneFinished);
    watch(*cutscene);
    root->setActive(false);
    root->setActive(true);
    findHeroes();
    // Posing the shot moves the camera's mount, so a retained place is put back after that.
    const Ref<Transform> rig = cameraObject()->transform();
    const auto retained =
        retainCameraPosition ? std::optional(std::pair(rig->position(), rig->rotation())) : std::nullopt;
    placeCamera();
    _shotTrack = root->getComponentInChildren<ShotTrack>();
    _starting = playSoon();
    startRoutine(_starting);
    cutscene->update(StartCutsceneTime, true);
    cutscene->update(0, true);
    if (retained) {
        rig->setPosition(retained->first);
        rig->setRotation(retained->second);
    }
    // The heroes start afresh in their first pose, not from where the sampling found them.
    for (const Ref<SceneObject>& pelvis : *_cutsceneHeroes) {
        pelvis->setActive(false);
        pelvis->setActive(true);
    }
}

void CutscenePlayer::stopShot() {
    if (_cutscene) {
        _cutscene->stop();
    }
}

bool CutscenePlayer::isNearDOF() const {
    const Ref<CinemaShot> shot = _shotTrack ? _shotTrack->currentShot() : nullptr;
    const Ref<CinemaShotSettings> settings = shot ? shot->getComponent<CinemaShotSettings>() : nullptr;
    return settings && settings->isNearDOF;
}

void CutscenePlayer::whenCreated() {
    cameraObject();
    for (const Ref<BattleCutscene>& cutscene : object()->getComponentsInChildren<BattleCutscene>(true)) {
        watch(*cutscene);
    }
}

void CutscenePlayer::whenDestroyed() {
    if (_cameraObject) {
        _cameraObject->destroy();
    }
    Time::setTimeScale(1);
}

const Ref<SceneObject>& CutscenePlayer::cameraObject() {
    if (!_cameraObject) {
        _cameraObject = instantiate(_cameraRig, object());
    }
    return _cameraObject;
}

void CutscenePlayer::dropCurrent() {
    if (const Ref<BattleCutscene> dropped = _cutscene) {
        dropped->onFinished -= bind(this, &CutscenePlayer::cutsceneFinished);
        // Paused first, or a looping one would start again.
        dropped->pause();
        dropped->stop();
        release();
    }
}

void CutscenePlayer::placeCamera() {
    const Ref<SceneObject>& rig = cameraObject();
    for (const Ref<CinemaShot>& shot : _cutscene->getComponentsInChildren<CinemaShot>(true)) {
        shot->shotCamera = rig->getComponentInChildren<Camera>(true);
    }
    const Ref<SceneObject> mount = _cutscene->object()->findDescendant(CutsceneCameraName);
    if (!mount) {
        return;
    }
    rig->setParent(mount, false);
    rig->transform()->resetLocalPose();
}

void CutscenePlayer::findHeroes() {
    _cutsceneHeroes.emplace();
    for (const std::string& position : _cutscene->getHeroesList()) {
        if (const Ref<SceneObject> pelvis = _cutscene->getHeroObject(position)->findDescendant(HeroPelvisName)) {
            _cutsceneHeroes->push_back(pelvis);
        }
    }
}

Routine CutscenePlayer::playSoon() {
    co_await nextFrame;
    co_await nextFrame;
    // A shot that was paused meanwhile is started by whoever resumes it.
    if (_cutscene && _cutscene->state() == Cutscene::State::Inactive) {
        _cutscene->play();
    }
}

void CutscenePlayer::release() {
    _starting.stop();
    _cutscene = nullptr;
    if (returnCamOnShotEnd && _cameraObject) {
        // Under the scene's roots, since the player itself is moved and turned for each shot.
        _cameraObject->setParent(nullptr);
    }
}

void CutscenePlayer::watch(BattleCutscene& cutscene) {
    cutscene.onDestroy -= bind(this, &CutscenePlayer::cutsceneDestroyed);
    cutscene.onDestroy += bind(this, &CutscenePlayer::cutsceneDestroyed);
}

// The rig goes only with a shot that holds it: an older shot may be cleared while the next one has it.
void CutscenePlayer::cutsceneDestroyed(BattleCutscene& cutscene) {
    cutscene.onDestroy -= bind(this, &CutscenePlayer::cutsceneDestroyed);
    cutscene.onFinished -= bind(this, &CutscenePlayer::cutsceneFinished);
    if (_cutscene.get() == &cutscene) {
        _starting.stop();
        _cutscene = nullptr;
    }
    if (returnCamOnShotEnd && _cameraObject && _cameraObject->isChildOf(cutscene.object())) {
        _cameraObject->setParent(nullptr);
    }
}

void CutscenePlayer::cutsceneFinished() {
    _cutscene->onFinished -= bind(this, &CutscenePlayer::cutsceneFinished);
    release();
    onCutsceneStop();
}

} // namespace tw
