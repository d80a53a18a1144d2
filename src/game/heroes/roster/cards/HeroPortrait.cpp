/*
 * Draws one hero card: portrait, level, weight, rarity, stars, gear and marks. The setters each
 * change one part and are called by the code that fills the card, while resizeCard fits the parts
 * to one of the stored card layouts. Portrait and ribbon each use a material of their own, made by
 * setRarity, so the colour methods need that call first. An animated change of hero leaves the
 * next hero in heroTo, and changeHeroToSaved fills the card with it, either when called during the
 * animation or when the card is enabled again.
 */
#include "game/heroes/roster/cards/HeroPortrait.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/graphics/scenery/MaterialRandomizer.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/layout/LightLayoutGroup.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/roster/cards/EnhancementStars.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

// Caps the tint, so that at least 0.15 of the portrait's own colour remains.
constexpr float kStrongestTint = 0.85f;
constexpr float kInLoveTint = 0.5f;
constexpr float kRarityPanelAlpha = 0.6f;
constexpr float kGearPanelAlpha = 0.3f;
constexpr float kDarkenedGearPanelAlpha = 0.1f;
constexpr Color kDarkened{0.5f, 0.5f, 0.5f};

void showSlot(const Ref<GearItem>& slot, const Ptr<GearWrapper>& item) {
    slot->object()->setActive(true);
    slot->update(item, false, false, false);
}

bool isEquipped(const Ptr<GearWrapper>& item) {
    return item->status == GearStatus::Equipped;
}

} // namespace

TW_STRUCT_FIELDS(PortraitInfo, TextInfo, ImageInfo, ParentPanel);

TW_TABLE(HeroPortrait) {
    TW_MEMBERS(animator, disableEpic, currentSizeDelta, _enhancementContainer, _enhancementImages, _enhanceSprites,
               _gearSprites, _gearImage, _gear, _weight, _rarity, _geamBook, _specialGear, _specialGearMainRect, _frame,
               _ribbonBack, _levelText, _squadName, _lvlRect, _panelRect, _gearPanelRect, _footerRect, _gearBackRibbon,
               _gearBackImage);
    // These parts may be absent from a card, so each use tests them first.
    TW_OPTIONAL(_mercIcon, _mercRecovery, _factionBuffIcon, _specialGearLayout);
    TW_MEMBERS(changeHeroToSaved, starFinished, arrowFinished, powerUpBuyFinished, setEnhancementStarOn);
}

// The portrait, the figures and the rarity's panels press and darken with the card; its frame and its marks of gear,
// gems, hire and faction keep their colours, so that a darkened card still shows what it is and holds. The gear panel,
// the gems and book and their slots start hidden in the template.
void HeroPortrait::whenCreated() {
    ImageWidget::whenCreated();
    const Ref<ButtonExtended> pressed = button();
    for (const Ref<Graphic>& graphic : List<Ref<Graphic>>{_rarity.ImageInfo, _weight.ImageInfo, _rarity.TextInfo,
                                                          _weight.TextInfo, _ribbonBack, _levelText}) {
        if (graphic) {
            pressed->addTargetGraphic(graphic);
        }
    }
    for (const Ref<Image>& star : _enhancementImages) {
        pressed->addTargetGraphic(star);
    }
}

void HeroPortrait::whenEnabled() {
    ImageWidget::whenEnabled();
    // A hero still waiting in heroTo is put in place now, so a change that the animation did not
    // get to is not lost.
    changeHeroToSaved();
}

void HeroPortrait::whenDisabled() {
    ImageWidget::whenDisabled();
    // An animation cut off by disabling could leave the card scaled, turned, half faded or with
    // its effects showing, and the next use would start from there.
    resetPose();
}

void HeroPortrait::resetPose() {
    transform()->setLocalScale(Vec3::one());
    transform()->setLocalEulerAngles({});
    getComponent<CanvasGroup>()->setAlpha(1);
    if (upgradeReplace) {
        for (const char* part : {"GlowOverlay", "EnhanceStar", "UpgradeArrow"}) {
            upgradeReplace->findDescendant(part)->setActive(false);
        }
    }
}

Ref<ButtonExtended> HeroPortrait::button() const {
    return getComponent<ButtonExtended>();
}

bool HeroPortrait::interactable() const {
    return button()->enabled();
}

void HeroPortrait::setInteractable(bool value) {
    button()->setEnabled(value);
}

// Numbers and marks

void HeroPortrait::toggleAllStats(bool active) {
    // This hides the gems and book whichever way it is called, so after showing the stats again
    // showSpecialGear is needed to bring them back.
    toggleGear(active);
    _weight.ParentPanel->setActive(active);
    _rarity.ParentPanel->setActive(active);
    _lvlRect->object()->setActive(active);
    _enhancementContainer->object()->setActive(active);
    if (_factionBuffIcon) {
        // The icon's parent is switched, not the icon, so the state given by setFactionBuff
        // survives hiding and showing the stats.
        _factionBuffIcon->parent()->setActive(active);
    }
}

void HeroPortrait::setLevel(int level) {
    // Level 0 is what a hero the player has lost is reset to, and such a card shows no number.
    _levelText->object()->setActive(level != 0);
    if (level == 0) {
        return;
    }
    // An unlock fades the level in; a card filled again mid-way shows it whole.
    if (const Ref<CanvasGroup> fade = _levelText->getComponent<CanvasGroup>()) {
        fade->setAlpha(1);
    }
    _levelText->setText(std::to_string(level));
}

void HeroPortrait::setEnhancement(int enhanceLevel, GOHeroRarity rarity) {
    EnhancementStars::show(_enhancementImages, enhanceLevel, _enhanceSprites, rarity);
}

void HeroPortrait::setEnhancementRarity(GOHeroRarity rarity) {
    EnhancementStars::setRarity(_enhancementImages, _enhanceSprites, rarity);
}

void HeroPortrait::setEnhancementStarOn(int number) {
    // Stars are numbered from 1, so the number must lie between 1 and the count of star images.
    // The sprite is not touched here; setEnhancementRarity sets it.
    _enhancementImages[number - 1]->object()->setActive(true);
}

void HeroPortrait::setWeight(float heroWeight) {
    _weight.TextInfo->setText(GUIUtils::formatNumber(roundToInt(heroWeight), true));
}

void HeroPortrait::reInitWeight() {
    // Switching the panel off and on again restarts it, and leaves it shown even if toggleAllStats
    // had hidden it.
    _weight.ParentPanel->setActive(false);
    _weight.ParentPanel->setActive(true);
}

void HeroPortrait::setFactionBuff(bool active) {
    if (_factionBuffIcon) {
        _factionBuffIcon->setActive(active);
    }
}

void HeroPortrait::setMercInfo(bool isMerc, std::int64_t seconds) {
    isHire = isMerc;
    if (_mercIcon) {
        _mercIcon->setActive(isMerc);
    }
    if (_mercRecovery) {
        _guiTimer->createUpdateTimer(GUITimerSettings::fromDuration(_mercRecovery, seconds));
    }
}

void HeroPortrait::showSquad(int squadNum) {
    _squadName->object()->setActive(true);
    _squadName->setText(format(localization()->localized("dialog/prepare/boss/crew_stage"), squadNum));
}

void HeroPortrait::hideSquad() {
    _squadName->object()->setActive(false);
}

// Gear

void HeroPortrait::toggleGear(bool active) {
    _gear.ParentPanel->setActive(active);
    // Hidden in both cases, because only showSpecialGear knows whether there is something to show.
    _geamBook->setActive(false);
}

void HeroPortrait::showGear(int level, GearStatus status, bool hired) {
    _gear.TextInfo->setText(GUIUtils::ToRoman(level + 1));
    _gear.ParentPanel->setActive(true);
    if (hired || status == GearStatus::None || !isCollectionCard) {
        // The image is made transparent and the panel stays, so the gear level can still be read
        // on hired heroes and on cards outside the collection.
        SetGearImageColor(Color::clear());
        return;
    }
    _gearImage->setSprite(_gearSprites[status == GearStatus::Equipped ? 1 : 0]);
    SetGearImageColor(status == GearStatus::CraftableNow ? GearItem::CraftColor : GearItem::EquipColor);
}

void HeroPortrait::SetGearImageColor(Color color) {
    _gearImage->setColor(color);
}

void HeroPortrait::showSpecialGear(const Wrappers& gems, const Wrappers& books, bool isEnemyCard, bool hired) {
    _geamBook->setActive(true);
    // showGems and showBook only switch slots on, so slots left from the previous hero have to be
    // hidden first.
    hideSpecialGear();
    const bool hasGems = showGems(gems);
    // showBook stands on the left so that it always runs. The other way round, a hero with gems
    // would never get the book's slot filled.
    const bool hasAny = showBook(books) || hasGems;
    _gearBackRibbon->object()->setActive(hasAny);
    _gear.ImageInfo->setColor((hasAny ? Color::white() : Color::black()).withAlpha(kGearPanelAlpha));
    if (isEnemyCard || hired || !isCollectionCard) {
        for (const Ref<GearItem>& slot : _specialGear) {
            slot->inActiveCraftable();
        }
    }
    layOutSpecialGear();
}

void HeroPortrait::layOutSpecialGear() {
    if (_specialGearLayout) {
        _specialGearLayout->needResize = true;
    }
}

void HeroPortrait::hideSpecialGear() {
    for (const Ref<GearItem>& slot : _specialGear) {
        slot->object()->setActive(false);
    }
}

/// Of several empty gem slots, only the first that can be filled says so.
bool HeroPortrait::showGems(const Wrappers& gems) {
    const int lastSlot = _specialGear.count() - 1;
    bool shown = false;
    bool marked = false;
    // Slot 0 holds the skill book, so gems fill the slots above it from the last down; a hero with more gems than
    // those slots shows only as many as fit, rather than covering the book or reaching before the first slot.
    for (int i = 0; i < std::min(gems.count(), lastSlot); ++i) {
        // With four slots, gem 0 goes to slot 3, gem 1 to slot 2 and gem 2 to slot 1, and a fourth
        // gem is not shown.
        const Ref<GearItem>& slot = _specialGear[lastSlot - i];
        if (isEquipped(gems[i])) {
            showSlot(slot, gems[i]);
            shown = true;
        } else if (isCollectionCard) {
            // An unfilled slot shows the first gem of the list that is not equipped, which may
            // differ from the gem at this index. The search cannot fail, since the gem at this
            // index is itself not equipped. Outside the collection the slot stays hidden.
            showSlot(slot, gems.find(std::not_fn(isEquipped)));
            shown = true;
            // The mark is tested before it is set, so the slot that sets it keeps its own sign.
            // With the statuses None, CraftableNow and CraftableNow, the first two slots are left
            // as they are and the third is made inactive.
            if (marked) {
                slot->inActiveCraftable();
            }
            marked = marked || gems[i]->status != GearStatus::None;
        }
    }
    return shown;
}

bool HeroPortrait::showBook(const Wrappers& books) {
    // Only the first book counts. It shows when equipped, and on a collection card whatever its
    // status.
    if (books.empty() || !(isEquipped(books[0]) || isCollectionCard)) {
        return false;
    }
    showSlot(_specialGear[0], books[0]);
    return true;
}

void HeroPortrait::setCustomGearVisual(GOHeroFaction faction) {
    // The first setting for the faction is used. A faction without one leaves the bag's picture as
    // it was.
    const Ptr<HeroPortraitSettings> settings = HeroPortraitSettings::load();
    for (const BagFactionSetting& bag : settings->bagSettings) {
        if (bag.faction == faction) {
            _gearBackImage->setSprite(GUIUtils::getBundledSprite("Shop", bag.bagName));
            _gearBackImage->object()->setActive(true);
            return;
        }
    }
}

// Colours

void HeroPortrait::setRarity(GOHeroRarity rarity) {
    setMaterial(rarity);
    // The ribbon gets its own copy once and keeps it over later calls. Without a copy, the colours
    // set below would go into the material that other cards share.
    if (!_ribbonMaterial) {
        _ribbonBack->setMaterial(GUIConstant::Materials::ribbonBack());
        GUIUtils::materialSingleCopy(_ribbonBack, _ribbonMaterial);
    }
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity);
    _ribbonMaterial->setColor("_ShieldColor", colors->experienceBarFillColor);
    _ribbonMaterial->setColor("_EncounterColor", colors->levelBorder);
    // Our ribbon's outline and the card's frame take the rarity too, the frame in the ribbon's border colour.
    _ribbonMaterial->setColor("_StrokeColor", colors->experienceBarBackColor);
    _frame->setColor(colors->levelBorder);
    _weight.ImageInfo->setColor(colors->rarityBackColor.withAlpha(kRarityPanelAlpha));
    _rarity.ImageInfo->setColor(colors->rarityBackColor.withAlpha(kRarityPanelAlpha));
}

void HeroPortrait::setMaterial(GOHeroRarity rarity) {
    const bool isEpic = rarity == GOHeroRarity::epic && !disableEpic;
    const Ref<MaterialRandomizer> shimmer = image()->getComponent<MaterialRandomizer>();
    // The shimmer's enabled state doubles as the record of which material is in use, epic or
    // plain. The material is therefore made again only when that changes or when there is none,
    // and a refill with the same kind of rarity keeps it.
    if (isEpic != shimmer->enabled() || !_portraitMaterial) {
        // It takes hold of the material when it is switched on.
        shimmer->setEnabled(false);
        clearPortraitMaterial();
        image()->setMaterial(isEpic ? GUIConstant::Materials::portraitEpic() : GUIConstant::Materials::portrait());
        GUIUtils::materialSingleCopy(image(), _portraitMaterial);
    }
    // A portrait without a mask of its own shimmers over its whole picture.
    if (isEpic && image()->sprite()) {
        const Ptr<Sprite> mask =
            Assets::find<Sprite>(GUIConstant::spritePathBundles({SpritesFolder, imageName() + "_highlight"}));
        _portraitMaterial->setTexture("_MaskTex", (mask ? mask : image()->sprite())->texture());
    }
    shimmer->setEnabled(isEpic);
}

void HeroPortrait::removeMaterial() {
    // After this the portrait has no material, so colorize and setSaturation must wait until
    // setMaterial has made a new one.
    clearPortraitMaterial();
    image()->setMaterial(nullptr);
    _frame->setColor(kDarkened);
}

void HeroPortrait::clearPortraitMaterial() {
    GUIUtils::tryDestroyMaterial(image());
    _portraitMaterial = nullptr;
}

void HeroPortrait::clearRibbonMaterial() {
    GUIUtils::tryDestroyMaterial(_ribbonBack);
    // Dropping the pointer makes the next setRarity give the ribbon a new copy.
    _ribbonMaterial = nullptr;
}

void HeroPortrait::colorize(Color color, float intensity) {
    // For an ordinary colour the intensity is the strength of the tint: 0.4 keeps 0.6, and 1 is
    // cut to 0.85 and keeps 0.15. For white the meaning turns round and the intensity is what is
    // kept, so 1 leaves the portrait untinted. The in-love colour keeps one half whatever the
    // intensity.
    float kept = 1 - std::clamp(intensity, 0.0f, kStrongestTint);
    if (color == Color::white()) {
        kept = math::clamp01(intensity);
    } else if (color == GUIConstant::ColorInLove()) {
        kept = kInLoveTint;
    }
    _portraitMaterial->setColor("_BlendColor", color);
    _portraitMaterial->setFloat("_StaminaAmount", kept);
    setSaturation(kept);
}

void HeroPortrait::setSaturation(float intensity) {
    // This replaces the saturation that colorize derived, until colorize is called again.
    _portraitMaterial->setFloat("_Saturation", intensity);
}

void HeroPortrait::setDarkened(bool darkened) {
    _darkened = darkened;
    ColorBlock colors = button()->colors();
    // The button passes its colour to the graphics registered in whenCreated, so this one change
    // darkens them all. The highlighted colour is kept equal, or pointing at a darkened card would
    // light it up.
    colors.normal = darkened ? kDarkened : Color::white();
    colors.highlighted = colors.normal;
    button()->setColors(colors);
    // The gear panel is not among the button's targets and is dimmed by its alpha alone, which
    // keeps the white or black chosen by showSpecialGear.
    _gear.ImageInfo->setAlpha(darkened ? kDarkenedGearPanelAlpha : kGearPanelAlpha);
}

// Layout

void HeroPortrait::resizeCard(HeroPortraitSize portraitSize) {
    const MainCardSettings layout = HeroPortraitSettings::load()->card(portraitSize);
    curPortraitSize = portraitSize;
    currentSizeDelta = layout.cardSize;
    // The offset becomes the margin on the left, bottom and right, while the top stays as it was:
    // an offset of 4 gives a minimum of (4, 4) and a maximum x of -4.
    _panelRect->setOffsets({layout.panelOffset, layout.panelOffset}, {-layout.panelOffset, _panelRect->offsetMax().y});

    _lvlRect->setSize(layout.lvl);
    _levelText->setFontSize(static_cast<float>(layout.lvlTextSize));
    // The right and top margins are negated because offsets at that corner count inwards as
    // negative numbers.
    RectTransform::of(_levelText)->setOffsets(layout.lvlTextAnchorLeftBottom, -layout.lvlTextAnchorRightTop);
    // The portrait image and the footer are stretched over the card by their anchors, so they take its size and
    // the gear panel's width by themselves.
    GUIUtils::setHeight(_footerRect, layout.footer.y);
    _weight.TextInfo->setFontSize(static_cast<float>(layout.textSize));
    _weight.TextInfo->setMaxFontSize(static_cast<float>(layout.textSize));
    resizeGear(layout);

    // The depth keeps 1: a flat scale would leave the icon's transform without an inverse for the raycaster.
    if (_factionBuffIcon) {
        _factionBuffIcon->transform()->setLocalScale({layout.factionBuffScale.x, layout.factionBuffScale.y, 1});
    }
    _enhancementContainer->setLocalScale(layout.enhancementScale);
    _enhancementContainer->setAnchoredPosition(layout.enhancementPosition);
    if (experience) {
        experience->setLockPosition();
    }
}

void HeroPortrait::resizeGear(const MainCardSettings& layout) {
    GUIUtils::setHeight(_gearPanelRect, layout.gear.y);
    // Placed at the footer's height, so the gear panel stands directly on top of the footer for
    // each card size.
    _gearPanelRect->setAnchoredPosition({0, layout.footer.y});
    _gear.TextInfo->setFontSize(static_cast<float>(layout.textSize));
    GUIUtils::setWidth(_gearBackRibbon, static_cast<float>(layout.gearRibbonWeight));
    // The slots are square widgets of a fixed size, so their row is scaled.
    _specialGearMainRect->setLocalScale(Vec3::one() * (layout.gearBox.x / _specialGearMainRect->size().y));
}

// Animation

// A swap is called by the running animation itself, which must go on with the new hero.
void HeroPortrait::resetAnimation() {
    if (!_isSwapping) {
        GUIUtils::ResetAnimatorToIdle(animator, "enter");
    }
}

void HeroPortrait::changeHeroToSaved() {
    // Taking the hero out of heroTo first makes a second call do nothing, as when the animation
    // has changed the hero and the card is enabled later.
    const Ptr<Record> saved = std::exchange(heroTo, nullptr);
    if (!saved) {
        return;
    }
    // Read before the card is filled below, because that replaces the hero shown.
    const Ptr<PlayerHero> before = hero.as<PlayerHero>();
    const Ptr<PlayerHero> after = saved.as<PlayerHero>();
    // The stamina change is noted only if both are player heroes, the former one was not
    // recovering and the amounts differ.
    if (before && after && !PlayerHeroExtension::isRecovering(before) && before->stamina != after->stamina) {
        _runUpdateStamina = true;
    }
    // While this is set, resetAnimation does nothing. It is cleared before onHeroChanged, so a
    // reset asked for there takes effect.
    _isSwapping = true;
    HeroPortraitInitializingExtension::initFromCast(this, saved, curPortraitSize);
    _isSwapping = false;
    onHeroChanged();
}

void HeroPortrait::checkRunUpdateStamina() {
    // The flag is cleared as it is read, so one change of stamina leads to one call.
    if (std::exchange(_runUpdateStamina, false)) {
        onStaminaAnimationFinished();
    }
}

} // namespace tw
