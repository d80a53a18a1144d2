#pragma once

#include "engine/timeline/Cutscene.h"
#include "game/data/heroes/BattleEnums.h"

namespace tw {

/// The root of a shot's template. The children of its "AnimationTrack" are the positions that heroes are put at.
class BattleCutscene : public Cutscene {
    TW_CLASS(BattleCutscene, Cutscene);

    struct HeroesWeaponSettings {
        std::string heroName;
        bool showWeapon = true;
    };

    static constexpr const char* AnimationTrackName = "AnimationTrack";

    // Heroes are named by their positions here.
    List<std::string> getHeroesList() const;
    Ref<SceneObject> getHeroObject(const std::string& heroName) const;
    bool isHeroSet(const std::string& heroName) const;
    bool isShowWeapon(const std::string& heroName) const;

    List<HeroesWeaponSettings> heroesSettings;

    /// Once in each play, when the shot is nearly over.
    Event<> onCheckLast;
    Event<BattleCutscene&> onDestroy;

protected:
    void whenCreated() override;
    void whenEnabled() override { _isLastReported = false; }
    void whenDestroyed() override { onDestroy(*this); }
    void whenAdvanced() override;

private:
    bool _isLastReported = false;
};
TW_STRUCT(BattleCutscene::HeroesWeaponSettings);

/// The lens of the `CinemaShot` on its object.
class CinemaShotSettings : public Component {
    TW_CLASS(CinemaShotSettings, Component);

    static constexpr float FOVRandom = 2.25f;
    /// What the last shot chose. A shot that wants about the same keeps it, so that cuts don't twitch.
    static inline float storedFovValue = 0;

    void setCameraProperties();

    float cameraFov = 52;
    bool isNearDOF = false;
};

/// Marks a piece of a shot that shows only for some kinds of step. It is the only marker a shot carries: shots are
/// written as text and found by name, so nothing marks a hero position or a trail for an editor, and no tool turns
/// asset paths into shot paths.
class CutsceneObject : public Component {
    TW_CLASS(CutsceneObject, Component);

    bool showsFor(CutsceneObjectType type) const;

    List<CutsceneObjectType> objectTypes{CutsceneObjectType::None};
};

} // namespace tw
