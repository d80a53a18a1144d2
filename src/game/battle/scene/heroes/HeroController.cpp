/*
 * Dresses and animates a hero's model: it shows the pieces of the current grades, puts weapons in
 * the hands, plays presentation clips and paints materials. `whenCreated` captures the parts,
 * bones, clip player and materials that the other methods work on, so it must run before them.
 * Grades are computed afresh at every update, and putting new weapons in the hands ends by
 * applying them to the new pieces. `playAnimation` ties these together, since an entry for the
 * presentation type can bring its own weapons and grades. Frame updates switch the cloth flutter
 * by the roll of the chest.
 */
#include "game/battle/scene/heroes/HeroController.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Console.h"
#include "game/battle/scene/heroes/HeroCustomizationSettings.h"
#include "game/battle/scene/heroes/WeaponsFactory.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneObjectExtensions.h"
#include "game/data/heroes/GearData.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GlobalFlags.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/VisualRandom.h"

namespace tw {
namespace {

using Properties = ShaderCachedProperties;

constexpr int kGradeCount = 4;
constexpr float kPoseFade = 1.4f;
constexpr const char* kShipClipPathFormat = "TechTreeShips/CharacterAnimations/{0}";
constexpr const char* kRecolorKeyword = "_RECOLOR_ENABLE";
/// The roll of the chest bone lies between these while the hero stands.
constexpr float kUprightFrom = 180;
constexpr float kUprightTo = 345;

// Skips null entries, since a captured part may be gone by the time it is looked for.
Ref<SceneObject> named(const List<Ref<SceneObject>>& objects, std::string_view name) {
    return objects.find([&](const Ref<SceneObject>& object) { return object && object->name() == name; });
}

void putInHand(const List<Ref<SceneObject>>& pieces, const Ref<SceneObject>& bone) {
    for (const Ref<SceneObject>& piece : pieces) {
        SceneObjectExtensions::InitializeParent(piece, bone);
    }
}

} // namespace

TW_ENUM_VALUES(HeroController::HeroType, Idle, BoosterScreen, Talk);
TW_STRUCT_FIELDS(HeroController::AnimationParameters, type, rightHandWeaponName, leftHandWeaponName, grades);
TW_STRUCT_FIELDS(HeroController::EnchaceShowSettings, enhance, onGrades, offGrades);
TW_FIELDS(HeroController, animationName, animationParameters, enchaceShowSettings);

HeroController::HeroController() = default;
HeroController::~HeroController() = default;

void HeroController::whenCreated() {
    // Captured once, because a cutscene may later move parts elsewhere; `hideHero` and
    // `updateEnhance` reach them through this list and not through the root's current children.
    _parts = object()->children();
    _pelvis = named(_parts, "pelvis");
    _chest = object()->findDescendant("spine_1");
    _weaponsBones = {object()->findDescendant("r_weapon"), object()->findDescendant("l_weapon")};
    _animation = getComponent<ClipPlayer>();
    // A model without a clip player can still be dressed and painted, but the play methods use
    // `_animation` unchecked and need one.
    if (_animation && _animation->clip) {
        _defaultClipName = _animation->clip->name();
    }
    // Also the renderers of grades hidden now: shown later, they must follow the chest like the rest.
    for (const Ref<Renderer>& renderer : getComponentsInChildren<Renderer>(true)) {
        const Ptr<Material> material = renderer->material();
        if (!material) {
            continue;
        }
        // Taken at wake, before any weapon is put in a hand: weapons take no paint.
        if (renderer.as<SkinnedMeshRenderer>()) {
            _paintedMaterials.push_back(material);
        }
        // A material counts as cloth only with both properties. Its own values are remembered here
        // because `frameUpdate` overwrites them with 0 and must be able to restore them.
        if (material->hasProperty(Properties::_BranchFlutterScale) &&
            material->hasProperty(Properties::_EdgeFlutterScale)) {
            _cloth.push_back({material, material->getFloat(Properties::_BranchFlutterScale),
                              material->getFloat(Properties::_EdgeFlutterScale)});
        }
    }
}

void HeroController::frameUpdate() {
    if (!_chest) {
        return;
    }
    // Wrapped into one turn before the comparison: a roll of -30 becomes 330 and lets the cloth
    // flutter, while 10 lies outside the range and stills it.
    const float roll = math::repeat(_chest->transform()->eulerAngles().z, 360);
    const bool flutters = roll > kUprightFrom && roll < kUprightTo;
    for (const Cloth& cloth : _cloth) {
        cloth.material->setFloat(Properties::_BranchFlutterScale, flutters ? cloth.branchFlutter : 0);
        cloth.material->setFloat(Properties::_EdgeFlutterScale, flutters ? cloth.edgeFlutter : 0);
    }
}

std::string HeroController::heroName() const {
    // The result also serves as a key, for the pose clip paths and the heroes library, so the
    // suffix of an instantiated copy must go.
    return text::replace(object()->name(), "(Clone)", "");
}

void HeroController::hideHero() {
    for (const Ref<SceneObject>& part : _parts) {
        if (part) {
            part->setParent(object(), false);
            part->transform()->setLocalPosition({});
        }
    }
}

// Grades

void HeroController::setEnhance(int level) {
    enhanceLevel = level;
    updateEnhance(true);
}

void HeroController::updateEnhance(bool modifyRoot) {
    const List<int> grades = gradeSet();
    if (modifyRoot) {
        // The parts as captured, so that a new grade also reaches the pieces that a shot has borrowed.
        applyGrades(_parts, grades, true);
    }
    for (const Ref<SceneObject>& bone : _weaponsBones) {
        // Grade pieces are looked for only under the first child of the bone; an empty hand is
        // skipped.
        if (bone && bone->childCount() > 0) {
            applyGrades(bone->child(0)->children(), grades, false);
        }
    }
}

List<int> HeroController::gradeSet() const {
    List<int> grades;
    // Level 0 shows grade 1 and level 2 shows grades 1, 2 and 3. From level 3 on, the cap keeps
    // the result at all four.
    for (int grade = 1; grade <= std::min(enhanceLevel + 1, kGradeCount); ++grade) {
        grades.push_back(grade);
    }
    // The override only adds: it cannot hide a grade that the level has earned. Zeros are ignored
    // and duplicates are not added again.
    for (const int grade : unenhancedGradesOverride) {
        if (grade != 0 && !grades.contains(grade)) {
            grades.push_back(grade);
        }
    }
    // Applied last, so that a correction can also take away what the level or the override put in.
    // At level 2 an entry with `enhance` 3 matches; turning 4 on and 1 off changes grades 1, 2, 3
    // into 2, 3, 4.
    for (const EnchaceShowSettings& settings : enchaceShowSettings) {
        if (settings.enhance == enhanceLevel + 1) {
            grades.append(settings.onGrades);
            for (const int grade : settings.offGrades) {
                grades.remove(grade);
            }
        }
    }
    return grades;
}

// Switches only pieces named Grade1 to Grade4 and leaves others as they are. A missing piece is an
// error only on the body and only above grade 1; weapons may lack grades without a message.
void HeroController::applyGrades(const List<Ref<SceneObject>>& pieces, const List<int>& grades, bool isRoot) const {
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        const std::string name = format("Grade{0}", grade);
        if (const Ref<SceneObject> piece = named(pieces, name)) {
            piece->setActive(grades.contains(grade));
        } else if (isRoot && grade > 1) {
            service<ILog>()->LogErrorFormat(LogTag, "{0}: cannot find {1} element", heroName(), name);
        }
    }
}

// Weapons

void HeroController::setWeapons(const std::string& weaponsTemplate) {
    const auto [right, left] = WeaponsFactoryHelper::getWeaponsName(weaponsTemplate);
    setWeapons(right, left);
}

void HeroController::setWeapons(const std::string& weaponRight, const std::string& weaponLeft) {
    setWeapons(service<IWeaponsFactory>()->createWeapons(weaponRight, weaponLeft));
}

// Each hand is emptied even when its new weapon is null, so an empty pair disarms the hero.
void HeroController::setWeapons(const WeaponPair& weapons) {
    for (const int hand : {RightWeaponId, LeftWeaponId}) {
        const Ref<SceneObject>& bone = _weaponsBones[hand];
        const Ref<SceneObject>& weapon = weapons[hand];
        if (bone) {
            // The old pieces must go before the new ones arrive, or this call would destroy both.
            SceneUtils::destroyChildren(bone, true);
        }
        if (bone && weapon) {
            List<Ref<SceneObject>> pieces = weapon->children();
            // The order of the pieces counts, because `updateEnhance` looks for weapon grades only
            // under the bone's first child.
            pieces.reverse();
            putInHand(pieces, bone);
        }
        // Comes after the move, since pieces still inside the instance would be destroyed with it.
        // That is what happens to a weapon whose bone is missing.
        if (weapon) {
            weapon->destroyNow();
        }
    }
    // New pieces arrive with whatever grades their template shows; this brings them to the hero's.
    // The body is unchanged and can be left out.
    updateEnhance(false);
}

void HeroController::changeWeaponHands() {
    const auto& [right, left] = _weaponsBones;
    if (!right || !left) {
        service<ILog>()->LogErrorFormat(LogTag, "{0}: cannot swap weapons without both weapon bones", heroName());
        return;
    }
    // Must be taken before the left pieces move over. Read afterwards, the right bone would hold
    // both weapons, and both would end in the left hand.
    const List<Ref<SceneObject>> fromRight = right->children();
    putInHand(left->children(), right);
    putInHand(fromRight, left);
    Console::info("Change hands!");
}

// Switches the bones and not the weapons, so a hidden hand stays hidden when `setWeapons` fills it
// anew.
void HeroController::changeWeaponVisible(bool rightWeaponVisible, bool leftWeaponVisible) {
    for (const int hand : {RightWeaponId, LeftWeaponId}) {
        if (_weaponsBones[hand]) {
            _weaponsBones[hand]->setActive(hand == RightWeaponId ? rightWeaponVisible : leftWeaponVisible);
        }
    }
}

// Clips

void HeroController::playAnimation(const std::string& name, std::optional<HeroType> type,
                                   std::optional<float> animationCurrentTime) {
    if (_animation->isPlaying()) {
        return;
    }
    // Talking returns before the lookup below, so it never changes weapons or grades.
    if (type == HeroType::Talk) {
        playSingleClip(name.empty() ? animationName : name, animationCurrentTime);
        return;
    }
    if (type == HeroType::BoosterScreen) {
        playPose();
    } else {
        playDefaultAnimation(animationCurrentTime);
    }
    // An unset type equals no entry's type, so such a call plays the default clip and keeps the
    // present weapons and grades.
    const int index = animationParameters.findIndex([&](const AnimationParameters& each) { return each.type == type; });
    if (index < 0) {
        return;
    }
    const AnimationParameters& parameters = animationParameters[index];
    setWeapons(parameters.rightHandWeaponName, parameters.leftHandWeaponName);
    if (type == HeroType::BoosterScreen) {
        // Must be set before the update, which reads it through `gradeSet`. It stays in force
        // afterwards, so later calls of `setEnhance` add these grades too.
        unenhancedGradesOverride = parameters.grades;
        updateEnhance(true);
    }
}

void HeroController::playShipAnimation(const std::string& clip1, const List<std::string>& postAnimations) {
    if (_animation->isPlaying()) {
        return;
    }
    // If this clip cannot be loaded, the default clip stays as it was and the later clips are
    // still queued.
    if (const Ptr<AnimationClip> clip = addClip(format(kShipClipPathFormat, clip1), clip1)) {
        _animation->clip = clip;
        _defaultClipName = clip1;
        restartDefaultClip();
    }
    for (const std::string& name : postAnimations) {
        if (!name.empty() && addClip(format(kShipClipPathFormat, name), name)) {
            _animation->playQueued(name);
        }
    }
}

std::optional<float> HeroController::playingClipTime() const {
    if (!_animation || !_animation->clip || !_animation->isPlaying()) {
        return std::nullopt;
    }
    return _animation->state(_defaultClipName)->time;
}

// Queues the pose first and the breathing after it, each fading in. A hero that lacks one of the
// clips gets just the other. The path doubles as the clip's name in the player.
void HeroController::playPose() {
    for (const char* pathFormat : {PoseAnimationPathFormat, BreatheAnimationPathFormat}) {
        const std::string path = format(pathFormat, heroName());
        if (addClip(path, path)) {
            _animation->crossFadeQueued(path, kPoseFade);
        }
    }
}

void HeroController::playDefaultAnimation(std::optional<float> startTime) {
    // Exactly two names make a pair; with any other number the whole string is taken as the name
    // of a single clip.
    const List<std::string> names = text::split(animationName, ';');
    if (names.count() != 2) {
        playSingleClip(animationName, startTime);
        return;
    }
    for (const std::string& name : names) {
        const std::string path = format(IdleAnimationPathFormat, name);
        const Ptr<AnimationClip> clip = addClip(path, path);
        if (!clip) {
            continue;
        }
        // The first clip that loads becomes the default and the second blends over it. If the
        // first is missing, nothing plays yet and the second takes its place as the default.
        if (_animation->isPlaying()) {
            _animation->blend(path);
        } else {
            _animation->clip = clip;
            _defaultClipName = path;
            _animation->play(path);
        }
        // The pair must stay in step, so a random start asked of it starts both at the beginning.
        _animation->state(path)->time = std::max(startTime.value_or(0), 0.0f);
    }
}

// `name` matters only while the player has no clip. Once it has one, that clip is restarted
// whatever name is passed.
void HeroController::playSingleClip(const std::string& name, std::optional<float> startTime) {
    if (!_animation->clip) {
        _animation->clip = addClip(format(IdleAnimationPathFormat, name), name);
        _defaultClipName = name;
    }
    if (!_animation->clip) {
        return;
    }
    restartDefaultClip();
    const Ptr<ClipState> state = _animation->state(_defaultClipName);
    // An unset start means the beginning, and `RandomStartTime` picks a point within the clip's
    // length.
    state->time = startTime == RandomStartTime ? visualRandom().range(0, state->length()) : startTime.value_or(0);
    _animation->sample();
}

// `name` is the key for later `play`, `blend` and `state` calls and may differ from the path.
// Callers test the result to learn whether the clip was found.
Ptr<AnimationClip> HeroController::addClip(const std::string& path, const std::string& name) {
    const Ptr<AnimationClip> clip = service<IResourceManager>()->getResource<AnimationClip>(path);
    _animation->addClip(clip, name);
    return clip;
}

// Turning the object off and on affects the whole hero, not just the player, and leaves it active
// even if it was hidden before. `_defaultClipName` must already name a clip that the player holds.
void HeroController::restartDefaultClip() {
    _animation->playAutomatically = true;
    object()->setActive(false);
    object()->setActive(true);
    _animation->play(_defaultClipName);
}

// Paints

void HeroController::setHeroColor(const List<Ptr<GearData>>& colorParams) {
    // An empty list or the lock flag leaves the present paints as they are; neither clears them.
    if (colorParams.empty() || service<IGameModel>()->getGlobalFlag(GlobalFlags::hero_repaint_lock)) {
        return;
    }
    for (int slot = 0; slot < colorParams.count(); ++slot) {
        setHeroColor(*colorParams[slot], slot);
    }
    // Clearing a slot does not switch the shader keyword off, so that is done here, once no slot
    // names a paint.
    if (colorParams.all([](const Ptr<GearData>& paint) { return paint->item_id.empty(); })) {
        disableAllRecolor();
    }
}

void HeroController::setHeroColor(const GearData& colorData, int slotNum) {
    const std::optional<HeroColor> found = HeroCustomizationSettings::load()->find(colorData.item_id);
    // A paint that is unknown or not equipped becomes a default `HeroColor`, whose empty name
    // clears the slot below.
    HeroColor paint = found && colorData.equipped == 1 ? *found : HeroColor();
    const Ptr<GOHeroTemplate> hero = service<IHeroesLibrary>()->heroById(heroName());
    if (hero && hero->customization) {
        const GOHeroCustomization& looks = *hero->customization;
        // Brightness, contrast and gloss belong to the hero and differ for metal paints. A hero
        // without customization keeps the values already in `paint`.
        const GOHeroCustomization::SlotParams slots =
            paint.metal ? looks.colorShaderParamsMetal() : looks.colorShaderParams();
        paint.colorShaderParams = slots[slotNum == 0 ? 0 : 1];
    }
    setHeroColor(paint, slotNum);
}

void HeroController::setHeroColor(const HeroColor& colorParam, int slotNum) {
    // Slot 0 writes properties such as "_Recolor_1Work", and any other slot writes
    // "_Recolor_2Work".
    const std::string slot = slotNum == 0 ? "_Recolor_1" : "_Recolor_2";
    const bool isPainted = !colorParam.name.empty();
    for (const Ptr<Material>& material : _paintedMaterials) {
        // These two switches are written even for an empty paint, because they are what clears a
        // slot; the old colour and coefficients stay in the material unused until the next paint.
        material->setFloat(slot + "Work", isPainted ? 1 : 0);
        material->setFloat(slot + "MetallWork", isPainted && colorParam.metal ? 1 : 0);
        if (!isPainted) {
            continue;
        }
        material->enableKeyword(kRecolorKeyword);
        material->setColor(slot, colorParam.color);
        material->setFloat(slot + "Coef1", colorParam.colorShaderParams.brightness);
        material->setFloat(slot + "Coef2", colorParam.colorShaderParams.contrast);
        if (colorParam.metal) {
            material->setFloat(slot + "Gloss", colorParam.colorShaderParams.gloss);
        }
    }
}

void HeroController::disableAllRecolor() {
    for (const Ptr<Material>& material : _paintedMaterials) {
        material->disableKeyword(kRecolorKeyword);
    }
}

// Reaches the skinned materials captured at creation, so weapons put in the hands later keep their
// own mask.
void HeroController::setColorMask(const Color& color) {
    for (const Ptr<Material>& material : _paintedMaterials) {
        material->setColor(Properties::_ColorMask, color);
    }
}

} // namespace tw
