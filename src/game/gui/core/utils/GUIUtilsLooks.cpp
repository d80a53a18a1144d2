/*
 * Gives UI elements their look: colours read from and written to hex, sprites and effects loaded
 * by folder and id, materials for rarity, ribbons and window sections, and small marks and blink
 * effects put on objects. Materials may be shared between images, so the functions that style an
 * image for one rarity, ribbon or section first give it its own copy and then write shader
 * properties into that. Window styles are looked up in the GUI settings, and a missing one leaves
 * the element as it was. Marks and blink effects are found again by object name, which is what
 * keeps repeated calls from stacking them.
 */
#include <charconv>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Console.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "game/graphics/scenery/MaterialRandomizer.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::GUIUtils {
namespace {

template <class T>
Ptr<T> resource(const std::string& path) {
    return service<IResourceManager>()->getResource<T>(path);
}

// The template must not be null. Callers write to the returned material, the one the image now
// holds, so their changes stay off the template.
Ptr<Material> giveOwnCopy(const Ref<Image>& image, const Ptr<Material>& material) {
    image->setMaterial(material->clone());
    return image->material();
}

// A section without an entry is logged and gives null, so each caller tests the result before
// using it.
Ptr<SpecializedItem> sectionStyle(WindowSpecialized section) {
    const Ptr<SpecializedItem> style = GUIConstant::settings()->specializedWindows.find(
        [section](const Ptr<SpecializedItem>& item) { return item->name == section; });
    if (!style) {
        Console::error("Not exist window specialized in gui settings");
    }
    return style;
}

// Without a sprite the whole object is switched off and its old sprite stays set; a later call
// with a sprite switches it on again.
void showEmblem(Image& image, const Ptr<Sprite>& sprite) {
    image.object()->setActive(static_cast<bool>(sprite));
    if (sprite) {
        image.setSprite(sprite);
    }
}

} // namespace

// Takes six or eight digits after the prefixes are removed, two for each channel: "#FF8000" reads
// as 255, 128 and 0, which gives red 1, green about 0.502, blue 0 and alpha 1. Text that is too
// short or holds a bad pair throws, so callers with doubtful input must be ready for an Error.
Color hexToColor(std::string_view hex) {
    const std::string digits = text::replace(text::replace(hex, "0x", ""), "#", "");
    // Each pair is read on its own, so colours written in the settings as "ff 80 00" or with a padded pair still
    // parse; whatever is left inside a pair after its white space is trimmed must be hexadecimal.
    const auto pair = [&](std::size_t at) -> std::optional<float> {
        const std::string byte = text::trim(std::string_view(digits).substr(at, 2));
        unsigned value = 0;
        const char* end = byte.data() + byte.size();
        // from_chars stops quietly at the first character that is no hex digit, so "1g" would pass
        // as 1 if the end of the read were not compared with the end of the pair.
        if (byte.empty() || std::from_chars(byte.data(), end, value, 16).ptr != end) {
            return std::nullopt;
        }
        return static_cast<float>(value) / 255.0f;
    };
    if (digits.size() >= 6) {
        const std::optional<float> r = pair(0), g = pair(2), b = pair(4);
        const std::optional<float> a = digits.size() == 8 ? pair(6) : std::optional<float>(1.0f);
        if (r && g && b && a) {
            return Color(*r, *g, *b, *a);
        }
    }
    throw Error(format("'{0}' is no hexadecimal colour", hex));
}

// Gives eight digits without a prefix, alpha last. The clamp keeps each channel within two digits,
// and the cast cuts the fraction off: 0.5 becomes 127.5, then 127, written 7F.
std::string colorToHex(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(math::clamp01(channel) * 255); };
    return format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The channel is an index into the four components, so it must be 0 to 3. The mask is written to
// the material the image already holds, without a copy, so any other image holding that material
// changes too.
void channelize(const Ref<Image>& image, int channel) {
    Vec4 mask;
    mask[channel] = 1;
    image->material()->setVector("_Channel", mask);
}

void updateTitleColor(const Ref<Image>& title, Color color) {
    // Near enough counts: a white that went through a blend or a float field is a hair off exact.
    const Color difference = color - GUIConstant::DifficultyColors[1];
    const float distance = difference.r * difference.r + difference.g * difference.g + difference.b * difference.b +
                           difference.a * difference.a;
    // The limit is on the squared distance, so it allows about 0.00001 in one channel. A single
    // 1/255 step squares to about 0.000015, well above it, and keeps the colour passed in.
    title->setColor(distance < 1e-10f ? GUIConstant::HeadersColors[1] : color);
}

Ptr<Sprite> getResourcedSprite(std::string_view itemFolder, std::string_view itemId) {
    return resource<Sprite>(GUIConstant::spritePathResources({itemFolder, itemId}));
}

Ptr<Sprite> getBundledSprite(std::string_view itemFolder, std::string_view itemId) {
    return resource<Sprite>(GUIConstant::spritePathBundles({itemFolder, itemId}));
}

Ptr<AnimationClip> getBundledAnimationClip(const std::string& path) {
    return resource<AnimationClip>(path);
}

// Null means that there is no such asset or that it carries no ParticleAnimator. Otherwise the
// copy is made under the target, and its scale is set to one whatever the asset's own scale was.
Ref<ParticleAnimator> applyBundledEffect(ObjectArg target, std::string_view itemFolder, std::string_view itemId) {
    // Most goods have no effect, so a miss is no error.
    const Ptr<SceneObject> effect = Assets::find<SceneObject>(GUIConstant::spritePathBundles({itemFolder, itemId}));
    if (!effect || !effect->getComponent<ParticleAnimator>()) {
        return nullptr;
    }
    const Ref<ParticleAnimator> copy = instantiate(effect->getComponent<ParticleAnimator>(), target);
    copy->transform()->setLocalScale(Vec3::one());
    return copy;
}

// The caller keeps instance between calls and must pass the same variable for the same graphic.
// The first call fills it and sets it on the graphic; later calls return it without touching the
// graphic, even if that has been given another material since.
Ptr<Material> materialSingleCopy(const Ref<Graphic>& graphic, Ptr<Material>& instance) {
    if (!instance) {
        instance = graphic->material() ? graphic->material()->clone() : Material::create("UI/Default")->clone();
        graphic->setMaterial(instance);
    }
    return instance;
}

// Only a copy is dropped; a shared material stays on the graphic. A caller that still holds the
// instance from materialSingleCopy must clear it as well, or the next call there returns it
// without setting it on the graphic.
void tryDestroyMaterial(const Ref<Graphic>& graphic) {
    if (graphic->material() && graphic->material()->isCopy()) {
        graphic->setMaterial(nullptr);
    }
}

// Acts on epic alone. Any other rarity returns early and does not undo an epic look given before,
// so an image reused for another hero keeps it.
void setRarityMaterial(const Ref<Image>& image, GOHeroRarity rarity, std::string_view spritesFolder) {
    if (!image || !image->sprite() || rarity != GOHeroRarity::epic) {
        return;
    }
    // Without a mask of its own the whole picture shimmers.
    const Ptr<Sprite> mask =
        Assets::find<Sprite>(GUIConstant::spritePathBundles({spritesFolder, image->sprite()->name() + "_highlight"}));
    // The mask differs from picture to picture, so each image needs its own copy of the epic
    // material.
    giveOwnCopy(image, GUIConstant::Materials::portraitEpic())
        ->setTexture("_MaskTex", (mask ? mask : image->sprite())->texture());

    // A randomizer already on the image is switched on with the values it has; the two set below
    // are for a new one only. This also keeps repeated calls from adding a second component.
    if (const Ref<MaterialRandomizer> present = image->getComponent<MaterialRandomizer>()) {
        present->setEnabled(true);
        return;
    }
    const Ref<MaterialRandomizer> randomizer = image->object()->addComponent<MaterialRandomizer>();
    randomizer->rnd2_1 = 0.3f;
    randomizer->rnd2_2 = 0.5f;
}

void setRibbonMaterial(const Ref<Image>& image, SplashColorSet set, bool updateTextOutlineColor) {
    if (!image) {
        return;
    }
    // The ribbon material is set before the colours are looked up, so a set missing from the
    // settings still gives the ribbon, in the template's own colours. Each call makes a new copy.
    const Ptr<Material> material = giveOwnCopy(image, GUIConstant::Materials::ribbonBack());
    const List<SplashColors>& sets = GUIConstant::settings()->splashColors;
    const int index = sets.findIndex([set](const SplashColors& entry) { return entry.set == set; });
    if (index < 0) {
        return;
    }
    const LabelColorSet& colors = sets[index].colors;
    material->setColor("_ShieldColor", colors.shieldColor);
    material->setColor("_EncounterColor", colors.encounterColor);
    material->setColor("_StrokeColor", colors.strokeColor);
    if (updateTextOutlineColor) {
        for (const Ref<Text>& label : image->getComponentsInChildren<Text>()) {
            label->setOutlineColor(colors.strokeColor);
        }
    }
}

// An unknown name falls back to the default avatar, which must therefore exist. The texture goes
// straight into the material passed in, so the caller should pass a copy if other images share it.
void setMaterialAvatar(const Ptr<Material>& material, const std::string& avatarName) {
    const Ptr<Sprite> avatar = GUIConstant::getAvatar(avatarName);
    material->setTexture("_AvatarTex",
                         (avatar ? avatar : GUIConstant::getAvatar(GUIConstant::DefaultAvatarName))->texture());
}

void setBackWindowSpec(const Ref<Image>& background, WindowSpecialized winSpec) {
    const Ptr<SpecializedItem> style = sectionStyle(winSpec);
    if (!style || !background) {
        return;
    }
    background->setColor(style->back);
    // An image without a material gets only the tint above. A material that is already a copy is
    // written to again, so opening another section on the same background does not clone it each
    // time.
    if (Ptr<Material> material = background->material()) {
        // The template's material is shared with the windows of other sections.
        material = material->isCopy() ? material : giveOwnCopy(background, material);
        material->setColor("_GradientYFrom", style->gradienback);
        material->setColor("_GradientYTo", Color::black());
    }
}

void setBackIconWindowSpec(const Ref<Image>& backIcon, WindowSpecialized winSpec) {
    if (const Ptr<SpecializedItem> style = sectionStyle(winSpec); style && backIcon) {
        showEmblem(*backIcon, style->backIcon);
        // The alpha is set even when the section has no icon and the object has just been hidden.
        backIcon->setAlpha(style->backIconAlpha);
    }
}

void setTopIconWindowSpec(const Ref<Image>& topIcon, WindowSpecialized winSpec) {
    if (const Ptr<SpecializedItem> style = sectionStyle(winSpec); style && topIcon) {
        showEmblem(*topIcon, style->topIcon);
    }
}

Ref<Image> toggleSuccess(ObjectArg target, bool show) {
    return toggleImage(target, "GUI/Sprites/check_icon_success", "SelectedTick", GUIConstant::ColorAction(), show);
}

Ref<Image> toggleFail(ObjectArg target, bool show) {
    return toggleImage(target, "GUI/Sprites/check_icon_fail", "FailTick", GUIConstant::ColorWarning(), show);
}

// The child's name is the key: a mark is found by imageName under the target, so two kinds of mark
// on one target need different names. Showing one that is already there returns it unchanged, with
// no new animation, sprite or colour, and hiding one that is absent does nothing.
Ref<Image> toggleImage(ObjectArg target, const std::string& spritePath, const std::string& imageName, Color color,
                       bool show) {
    const Ref<Image> present = SceneUtils::findChild<Image>(target, imageName);
    if (present && !show) {
        // At once, or showing it again in this frame would find the one that is about to go.
        present->object()->destroyNow();
    }
    if (present || !show) {
        return present;
    }
    const Ref<Image> image = RectTransform::create(imageName, target)->object()->addComponent<Image>();
    image->setSprite(resource<Sprite>(spritePath));
    image->setColor(color);
    // The mark lies over its target and would otherwise catch the clicks meant for it.
    image->setRaycastTarget(false);
    image->transform()->setLocalPosition({});
    image->transform()->setLocalScale({});
    // easeOutBack overshoots full size slightly before settling, which gives the mark its pop.
    // Ignoring the time scale lets it play while the game is paused.
    Tweens::scaleTo(image, Vec3::one(), {.time = 0.35f, .ease = EaseCurveType::easeOutBack, .ignoreTimeScale = true});
    return image;
}

// The shake is sideways only, 15 units for half a second, and also runs while game time is
// stopped.
void shakeLock(ObjectArg object) {
    Tweens::shakePosition(object, {15, 0, 0}, {.time = 0.5f, .ignoreTimeScale = true});
}

// Both parts are optional: a button without a "BackgroundImage" child keeps its look, and the
// blink effect is created only when first asked for. After that it is switched on and off, not
// destroyed.
void changeButton(ObjectArg button, const Ptr<Sprite>& background, bool blinkEffectOn) {
    if (!button) {
        return;
    }
    if (const Ref<Image> image = SceneUtils::findChildRecursive<Image>(button, "BackgroundImage")) {
        image->setSprite(background);
    }
    Ref<SceneObject> blink = button->findDescendant(GUIConstant::ButtonBlinkEffectName);
    if (!blink && blinkEffectOn) {
        blink = instantiate(*resource<SceneObject>(GUIConstant::ButtonBlinkEffect), button);
        // The search above goes by this name. Without it the next call would miss the effect and
        // add another.
        blink->setName(GUIConstant::ButtonBlinkEffectName);
    }
    if (blink) {
        blink->setActive(blinkEffectOn);
    }
}

} // namespace tw::GUIUtils
