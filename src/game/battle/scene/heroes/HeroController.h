#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "game/graphics/audio/HeroSounds.h"

#include <array>

namespace tw {

class AnimationClip;
class ClipPlayer;
class Material;
struct GearData;
struct HeroColor;

/// The root of a hero's 3D model: its grades, weapons, paints and presentation clips. The root's children are the
/// hero's parts, which a cutscene borrows and `hideHero` takes back.
class HeroController : public HeroSounds {
    TW_CLASS(HeroController, HeroSounds);

    /// How the hero is presented.
    enum class HeroType { Idle, BoosterScreen, Talk };

    struct AnimationParameters {
        HeroType type = HeroType::Idle;
        std::string rightHandWeaponName;
        std::string leftHandWeaponName;
        List<int> grades;
    };

    /// Corrects the grades shown at the enhancement level `enhance` - 1.
    struct EnchaceShowSettings {
        int enhance = 0;
        List<int> onGrades;
        List<int> offGrades;
    };

    using WeaponPair = std::array<Ref<SceneObject>, 2>;

    static constexpr int RightWeaponId = 0;
    static constexpr int LeftWeaponId = 1;
    static constexpr float RandomStartTime = -1;
    static constexpr const char* IdleAnimationPathFormat = "Animations/Idle/{0}";
    static constexpr const char* PoseAnimationPathFormat = "Animations/Poses/{0}_pose";
    static constexpr const char* BreatheAnimationPathFormat = "Animations/Poses/{0}_breath";
    static constexpr const char* LogTag = "HeroController";

    HeroController();
    ~HeroController() override;

    std::string heroName() const;
    void setHeroName(std::string name) { object()->setName(std::move(name)); }
    const Ref<SceneObject>& pelvis() const { return _pelvis; }
    const WeaponPair& weaponsBones() const { return _weaponsBones; }
    /// Takes the parts back from whoever borrowed them.
    void hideHero();

    void setEnhance(int level);
    /// The weapons' grades always follow; the body's only with `modifyRoot`.
    void updateEnhance(bool modifyRoot);

    /// "right;left"; either side may be empty.
    void setWeapons(const std::string& weaponsTemplate);
    void setWeapons(const std::string& weaponRight, const std::string& weaponLeft);
    /// Takes the pieces out of the two instances and destroys what is left of them.
    void setWeapons(const WeaponPair& weapons);
    void changeWeaponHands();
    void changeWeaponVisible(bool isVisible) { changeWeaponVisible(isVisible, isVisible); }
    void changeWeaponVisible(bool rightWeaponVisible, bool leftWeaponVisible);

    // Both do nothing while a clip plays. Only `Talk` uses `name`.
    void playAnimation(const std::string& name = {}, std::optional<HeroType> type = {},
                       std::optional<float> animationCurrentTime = {});
    void playShipAnimation(const std::string& clip1, const List<std::string>& postAnimations);
    /// Of the default clip, while it plays.
    std::optional<float> playingClipTime() const;

    /// Entry i paints slot i.
    void setHeroColor(const List<Ptr<GearData>>& colorParams);
    void setHeroColor(const GearData& colorData, int slotNum);
    void setHeroColor(const HeroColor& colorParam, int slotNum);
    void disableAllRecolor();
    void setColorMask(const Color& color);

    /// The idle clip, or two joined by ";" that play together.
    std::string animationName;
    List<AnimationParameters> animationParameters;
    List<EnchaceShowSettings> enchaceShowSettings;

    int enhanceLevel = 0;
    List<int> unenhancedGradesOverride;

protected:
    void whenCreated() override;

private:
    struct Cloth {
        Ptr<Material> material;
        float branchFlutter = 0;
        float edgeFlutter = 0;
    };

    void frameUpdate() override;
    List<int> gradeSet() const;
    void applyGrades(const List<Ref<SceneObject>>& pieces, const List<int>& grades, bool isRoot) const;
    void playPose();
    void playDefaultAnimation(std::optional<float> startTime);
    void playSingleClip(const std::string& name, std::optional<float> startTime);
    Ptr<AnimationClip> addClip(const std::string& path, const std::string& name);
    void restartDefaultClip();

    List<Ref<SceneObject>> _parts;
    Ref<SceneObject> _pelvis;
    Ref<SceneObject> _chest;
    WeaponPair _weaponsBones;
    Ref<ClipPlayer> _animation;
    /// The name under which the clip player holds its default clip.
    std::string _defaultClipName;
    List<Cloth> _cloth;
    List<Ptr<Material>> _paintedMaterials;
};

TW_ENUM(HeroController::HeroType);
TW_STRUCT(HeroController::AnimationParameters);
TW_STRUCT(HeroController::EnchaceShowSettings);

} // namespace tw
