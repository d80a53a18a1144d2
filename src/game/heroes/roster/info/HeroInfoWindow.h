#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class ButtonExtraImg;
class GearItem;
class HeroCustomizationWindow;
class HeroStat;
class IDisposable;
class IGearModel;
class IHeroCollectionModel;
class ITimerTask;
class LockableButton;
class PayElement;
class Raycaster;
class Sprite;
class Text;
enum class AbilityType;
enum class Recompense;
struct GearData;
struct GearWrapper;
struct GOHero;
struct GOHeroWrapper;
struct PlayerHero;

namespace widgets {
class HeroAbility;
}

enum class HeroInfoLayout { hero, gear, gems, skillbooks };

/// The panel of the hero screen: a hero's stats and abilities, its gear, gems and books, and the buttons that improve
/// it. A button first previews its change, and then asks for the price. The window only sends requests; its screen
/// shows the outcome by calling `show` again.
class HeroInfoWindow : public GameplayWindow {
    TW_CLASS(HeroInfoWindow, GameplayWindow);

    static constexpr char LogTag[] = "HeroInfoWindow";
    static constexpr char RequestUnableColorLoc[] = "repaint_lock";

    /// The request has been sent.
    Event<> onUpgrade;
    Event<> onEnhance;
    /// The enhancement level whose look the model should take.
    Event<int> onEnhancePreview;
    Event<> onCloseButton;
    Event<Ref<IGUIDialog>> onCloseCustomization;

    /// The level that the recolour button's lock names.
    int recolorLvlUnloc = 0;

    HeroInfoWindow();
    ~HeroInfoWindow() override;

    UIMode uiMode() const override { return UIMode::None; }

    using GameplayWindow::show;
    /// With `before`, the same hero before a change, the figures count up.
    void show(const Ptr<PlayerHero>& after, const Ptr<PlayerHero>& before);
    /// Without buttons or equipment.
    void show(const Ptr<GOHero>& hero);

    /// Whether the item of that id and tier is worn in `after` and was not worn in `before`; never without
    /// `before`. The item is looked for by id and tier, so one that only moved to another slot counts as worn.
    static bool isJustEquipped(const std::string& itemId, int tier, const List<Ptr<GearData>>* before,
                               const List<Ptr<GearData>>& after);

    void toggleDescription();
    /// The recolour lock is only ever set, so it is a setter rather than a property.
    void setIsLockRecolor(bool locked);
    void refreshCustomization();

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    void frameUpdate() override;
    bool allowAnimation() const override { return false; }

private:
    using Hero = const Ptr<GOHero>&;
    using Items = List<Ref<GearItem>>;
    using Wrappers = List<Ptr<GearWrapper>>;

    // HeroInfoWindow.cpp: what the hero is
    void createStats();
    void showCommon(Hero after, Hero before);
    Routine showRoutine();
    void showHeader(Hero before);
    float factionModifier(const char* key) const;
    void showStats(Hero before);
    void showStatRanges();
    void showCompare(Hero next);
    void hideCompare();
    void showAbilities(AbilityType type, List<Ref<widgets::HeroAbility>>& widgets, const Ptr<GOHeroWrapper>& figures);
    void sendOpeningStat();

    // HeroInfoWindowActions.cpp: the buttons
    void wireButtons();
    void updateButtons();
    bool offersUnlock() const;
    std::string nextEnhanceMark() const;
    void showPreviewButtons();
    void showActiveButton(ObjectArg a, ObjectArg b = nullptr);
    void resetButtons();
    void preview(int addedLevels, int addedEnhancement);
    void previewUpgrade();
    void previewEnhance();
    void previewFuse();
    void showEnhanceLock();
    void upgrade();
    void enhance(Recompense currency);
    void refreshSkipPrice();
    void showRecolorButton(bool shown);
    void openCustomization();
    void raiseCloseCustomization(Ref<IGUIDialog> window) { onCloseCustomization(window); }

    // HeroInfoWindowGear.cpp: the tabs
    void wireTabs();
    Ref<ButtonExtraImg> tabOf(HeroInfoLayout layout) const;
    void changeTab(HeroInfoLayout layout);
    void activateLayout();
    void hideAllTabs();
    bool hasEquipment() const;
    void loadEquipment(Hero before);
    void refreshEquipment();
    void loadHeroGear(Hero before, bool fullRefresh);
    void loadHeroGems(Hero before);
    void loadHeroBooks(Hero before);
    void loadSpecialTab(HeroInfoLayout layout, const Ref<SceneObject>& holders, Items& items, const Wrappers& data,
                        const List<Ptr<GearData>>* wornBefore, const List<Ptr<GearData>>& wornNow);
    void setGearData(const Items& items, int count, const Wrappers& data, const List<Ptr<GearData>>* wornBefore,
                     const List<Ptr<GearData>>& wornNow);
    void flyGearAway(int newGearLevel);
    void openGearWindow(const Ptr<GearWrapper>& entry);

    Ref<Text> _title;
    Ref<Text> _description;
    Ref<SceneObject> _descriptionGO;
    Ref<SceneObject> _heroInfoGO;
    Ref<Text> faction;
    Ref<Text> _heroRarity;
    Ref<HeroStat> _heroWeight;
    Ref<HeroStat> _statTemplate;
    List<Ptr<Sprite>> _statSprites; // damage, health, critical chance, initiative
    Ref<widgets::HeroAbility> _abilityTemplate;

    Ref<SceneObject> _heroLayout;
    Ref<SceneObject> _gearLayout;
    Ref<SceneObject> _gemsLayout;
    Ref<SceneObject> _booksLayout;
    Ref<ButtonExtraImg> _heroTab;
    Ref<ButtonExtraImg> _gearTab;
    Ref<ButtonExtraImg> _gemsTab;
    Ref<ButtonExtraImg> _bookTab;
    Ref<SceneObject> _heroBtns;
    Ref<SceneObject> _gearBtns;

    Ref<SceneObject> _buttonsActiveZone;
    Ref<SceneObject> _buttonsHeroFirstContainer;
    Ref<SceneObject> _buttonsGearFirstContainer;
    Ref<SceneObject> _buttonsHeroSecondContainer;
    Ref<SceneObject> _buttonsGearSecondContainer;
    Ref<Button> _upgradePreviewButton;
    Ref<Button> _enhancePreviewButton;
    Ref<Button> _upgradeGearPreviewButton;
    Ref<Button> _enhanceLockedButton;
    Ref<PayElement> _upgradePayElement;
    Ref<PayElement> _enhancePayElement;
    Ref<PayElement> _enhanceBattlePointsPayElement;
    Ref<PayElement> _skipRecoverPayElement;
    Ref<PayElement> _upgradeGearPayElement;
    Ref<Text> _enhanceText;
    Ref<Text> _enhanceBattlePointsText;
    Ref<Text> _enhancePreviewText;
    /// Absent from a window that offers no recolouring.
    Ref<LockableButton> _recolorButton;

    LazyInjection<IHeroCollectionModel> _collectionModel;
    LazyInjection<IGearModel> _gearModel;
    List<Ref<Raycaster>> _raycasters;
    Ptr<IDisposable> _lockSubscription;
    Ptr<ITimerTask> _refreshSkipPriceTask;

    Ptr<PlayerHero> _playerHero; // none for a plain hero
    /// A plain hero's enhancement is read from it when needed, so it is not kept apart.
    Ptr<GOHero> _goHero;
    StringMap<Ref<HeroStat>> _heroStats;
    List<Ref<widgets::HeroAbility>> _activeAbility;
    List<Ref<widgets::HeroAbility>> _passiveAbility;
    Items _gearItems;
    Items _gemsItems;
    Items _bookItems;
    Ref<SceneObject> _gearLayoutCopy;
    Ref<HeroCustomizationWindow> _customizationWindow;
    HeroInfoLayout _currentLayout = HeroInfoLayout::hero;
    bool _isOnlyElementInteractive = false;
    bool _isHeroUpgradable = false;
    int _enhanceNeedHeroLevel = -1;
};

} // namespace tw
