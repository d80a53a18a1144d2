#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "game/gui/controls/images/ImageWidget.h"
#include "game/heroes/roster/cards/HeroPortraitSettings.h"

namespace tw {

class Animator;
class ButtonExtended;
class GearItem;
class HeroPortraitExperience;
class HeroPortraitStamina;
class IGUITimer;
class LightLayoutGroup;
class Material;
class Text;
enum class GearStatus;
struct GearWrapper;

/// One block of a hero card: its gear, its weight or its rarity.
struct PortraitInfo {
    Ref<Text> TextInfo;
    Ref<Image> ImageInfo;
    Ref<SceneObject> ParentPanel;
};
TW_STRUCT(PortraitInfo);

/// The hero card, "GUI/Widgets/HeroPortrait", which every list of heroes shows. It is filled through
/// HeroPortraitInitializingExtension and animated through HeroPortraitAnimationExtension.
class HeroPortrait : public ImageWidget {
    TW_CLASS(HeroPortrait, ImageWidget);

    using Wrappers = List<Ptr<GearWrapper>>;

    /// Quests find a card by this, followed by the hero's name.
    static constexpr char NamePrefix[] = "HeroPortrait_";
    static constexpr char UnknownHero[] = "Unknown";
    static constexpr char UnknownPack[] = "UnknownPack";
    static constexpr char SpritesFolder[] = "HeroesPortraits";

    /// `heroTo` has been swapped in.
    Event<> onHeroChanged;
    Event<> onStarAnimationFinished;
    Event<> onArrowAnimationFinished;
    Event<> onStaminaAnimationFinished;
    Event<> onPowerUpBuyFinished;

    Ref<Animator> animator;
    Ref<HeroPortraitExperience> experience;
    Ref<HeroPortraitStamina> stamina;
    Ref<SceneObject> upgradeReplace;
    /// A badge that a screen may attach; a gain of experience writes it.
    Ref<SceneObject> addedCount;
    Ref<Text> addedCountText;

    /// A `PlayerHero`, a `GOHero` or a `GOHeroTemplate`: read it with `hero.as<T>()`.
    Ptr<Record> hero;
    /// Waits to replace `hero` in the middle of an animation.
    Ptr<Record> heroTo;

    bool disableEpic = false;
    /// Also shows what could be equipped.
    bool isCollectionCard = false;
    bool isHire = false;
    bool isDisableBySelectedMerks = false;
    HeroPortraitSize curPortraitSize = HeroPortraitSize::Medium;
    Vec2 currentSizeDelta{};

    Ref<ButtonExtended> button() const;
    Ref<Image> portrateImg() { return image(); }
    bool interactable() const;
    void setInteractable(bool value);

    /// Always hides the gems and the book.
    void toggleGear(bool active);
    void toggleAllStats(bool active);
    void setLevel(int level);
    void setEnhancement(int enhanceLevel, GOHeroRarity rarity);
    void setEnhancementRarity(GOHeroRarity rarity);
    /// Counted from 1.
    void setEnhancementStarOn(int number);
    void setRarity(GOHeroRarity rarity);
    void setWeight(float heroWeight);
    void reInitWeight();
    void showGear(int level, GearStatus status, bool hired);
    void showSpecialGear(const Wrappers& gems, const Wrappers& books, bool isEnemyCard, bool hired);
    void SetGearImageColor(Color color);
    void setCustomGearVisual(GOHeroFaction faction);
    void setFactionBuff(bool active);
    void setMercInfo(bool isMerc, std::int64_t seconds);
    void showSquad(int squadNum);
    void hideSquad();

    // A card without a rarity, such as a placeholder's, cannot be tinted.
    /// White at 1 is the full colour, and at 0 grey; any other colour is strongest at 1.
    void colorize(Color color, float intensity);
    void setSaturation(float intensity);
    /// A darkened card stands for a hero who can take no place in the choice it is listed for.
    void setDarkened(bool darkened);
    bool darkened() const { return _darkened; }
    void setMaterial(GOHeroRarity rarity);
    void removeMaterial();
    void clearPortraitMaterial();
    void clearRibbonMaterial();

    /// Lays the parts out; the card's own rectangle is left to `setOnParentParams`, or to its parent.
    void resizeCard(HeroPortraitSize portraitSize);
    void resetAnimation();
    /// Undoes whatever an interrupted animation has left.
    void resetPose();
    void checkRunUpdateStamina();

    // The clips call these.
    void changeHeroToSaved();
    void starFinished() { onStarAnimationFinished(); }
    void arrowFinished() { onArrowAnimationFinished(); }
    void powerUpBuyFinished() { onPowerUpBuyFinished(); }
    void staminaFinished() { onStaminaAnimationFinished(); }

protected:
    std::string spritesFolder() const override { return SpritesFolder; }
    std::string imageGOName() const override { return "HeroPortrait"; }

    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;

private:
    bool showGems(const Wrappers& gems);
    bool showBook(const Wrappers& books);
    void hideSpecialGear();
    void layOutSpecialGear();
    void resizeGear(const MainCardSettings& layout);

    Ref<RectTransform> _enhancementContainer;
    List<Ref<Image>> _enhancementImages;
    /// By rarity.
    List<Ptr<Sprite>> _enhanceSprites;
    /// Not equipped, equipped.
    List<Ptr<Sprite>> _gearSprites;
    Ref<Image> _gearImage;
    PortraitInfo _gear;
    PortraitInfo _weight;
    PortraitInfo _rarity;
    Ref<SceneObject> _geamBook;
    /// The book, then the gems.
    List<Ref<GearItem>> _specialGear;
    Ref<RectTransform> _specialGearMainRect;
    /// Lays the shown slots out side by side whenever the gear changes.
    Ref<LightLayoutGroup> _specialGearLayout;
    Ref<Image> _frame;
    Ref<Image> _ribbonBack;
    Ref<Text> _levelText;
    Ref<Text> _squadName;
    Ref<SceneObject> _mercIcon;
    Ref<Text> _mercRecovery;
    Ref<SceneObject> _factionBuffIcon;
    Ref<RectTransform> _lvlRect;
    Ref<RectTransform> _panelRect;
    Ref<RectTransform> _gearPanelRect;
    Ref<RectTransform> _footerRect;
    Ref<RectTransform> _gearBackRibbon;
    Ref<Image> _gearBackImage;

    Ptr<Material> _ribbonMaterial;
    Ptr<Material> _portraitMaterial;
    bool _runUpdateStamina = false;
    /// The swap happens in the middle of an animation, which must run on.
    bool _isSwapping = false;
    bool _darkened = false;
    LazyInjection<IGUITimer> _guiTimer;
};

} // namespace tw
