#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/graphics/effects/IDepthOfFieldTarget.h"

namespace tw {

class BattleCutscene;
class Camera;
class ShotTrack;

/// Plays one shot at a time at its own place in an arena, with the one camera rig that all shots share.
class CutscenePlayer : public Component, public IDepthOfFieldTarget {
    TW_CLASS(CutscenePlayer, Component);

    static constexpr const char* CutsceneCameraName = "Camera";
    static constexpr const char* HeroPelvisName = "pelvis";
    static constexpr float StartCutsceneTime = 1e-9f;

    /// The time scale that shots play at.
    static inline float timeScaleMod = 1;

    /// Poses the shot at once and plays it two frames later. One that is still playing is dropped unannounced.
    void playCutscene(const Ref<BattleCutscene>& cutscene);
    void stopShot();

    /// The pelvises of the heroes in the present shot; absent before the first.
    const std::optional<List<Ref<SceneObject>>>& cutsceneHeroes() const override { return _cutsceneHeroes; }
    /// Whether the present shot asks for near depth of field.
    bool isNearDOF() const override;

    /// Keeps the rig when a shot is destroyed.
    bool returnCamOnShotEnd = true;
    /// A new shot takes the rig over where it is.
    bool retainCameraPosition = false;

    Event<> onCutsceneStop;

protected:
    /// The arena is seen from here until the first shot. A shot may be destroyed without finishing (the screen
    /// clears its loaded shots, a scripted sequence clears the played ones), so each shot below is watched for that.
    void whenCreated() override;
    void whenDestroyed() override;

private:
    const Ref<SceneObject>& cameraObject();
    void dropCurrent();
    void placeCamera();
    void findHeroes();
    Routine playSoon();
    void release();
    void cutsceneFinished();
    void watch(BattleCutscene& cutscene);
    void cutsceneDestroyed(BattleCutscene& cutscene);

    Ref<SceneObject> _cameraRig;
    Ref<SceneObject> _cameraObject;
    /// Empty once it has finished.
    Ref<BattleCutscene> _cutscene;
    Ref<ShotTrack> _shotTrack;
    Routine _starting;
    std::optional<List<Ref<SceneObject>>> _cutsceneHeroes;
};

} // namespace tw
