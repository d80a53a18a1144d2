#pragma once

#include "engine/math/Color.h"
#include "game/battle/entry/prepare/IBattlePrepareModel.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Animator;
class BattlePrepareCarouselHeroPortrait;
class BattleStartButtons;
class CarouselScroller;
class HateMark;
class HeroPortrait;
class HeroPortraitStamina;
class ISchedulerTask;
class ProfileView;
class Text;
enum class BattleType;
enum class HateStatus;
struct RecompenseHelper;
template <class T>
class Carousel;
template <class T>
class TypedTabPanel;

/// Where the player picks the team from the inventory, facing the enemies. Its source is split into the lists, the
/// hate marks and the panels.
class BattlePrepareWindow : public GUIDialog,
                            public ILockableView,
                            public ICarouselFactory<Ptr<PlayerHero>>,
                            public IItemClickedListener,
                            public IItemDoubleClickedListener,
                            public IItemHeldListener {
    TW_CLASS(BattlePrepareWindow, GUIDialog);

    using Item = const Ref<SceneObject>&;

    enum class Tabs { Mercs, Effective, Recovering };

    static constexpr char LogTag[] = "BattlePrepareWindow";
    static constexpr char ModifierIconsPath[] = "GUI/Sprites/icon_modifiers";
    static constexpr int kTeamSize = 3;

    /// (team hero, inventory hero); the first is always empty, which adds the second.
    Event<const std::string&, const std::string&> onHeroesSwap;
    Event<const std::string&> onHeroRemove;
    Event<> onOpenTactics;
    Event<const Ptr<PlayerHero>&> onRecoveryClick;
    Event<const std::string&> onStaminaRecover;

    /// Once.
    void setModels(const Ptr<PlayerHeroesModel>& team, const Ptr<PlayerHeroesModel>& inventory,
                   const Ptr<EnemyHeroesModel>& enemies);
    void setCurrentTab(Tabs tab);
    const Ref<BattleStartButtons>& startButtons() const { return _startButtons; }
    void setTacticsButtonVisibility(bool visible);
    /// Offers to restore a hero's stamina; for free without a price.
    void showStaminaWarning(const std::string& hero_id, const Ptr<RecompenseHelper>& price);

    // The panels
    void setUserTitle(const std::string& enemyId, const std::string& activityId);
    void setSpecWindow(BattleType type);
    void setHardModeView();
    void setDifficulty(BattleDifficulty difficulty, int teamWeight, bool instant);
    /// Replaces the team's weight for good.
    void setBossDifficulty(const std::string& bossName);
    void setModifier(const std::string& modifierName);
    void setBuffs(const StringMap<float>& playerBuffs, const StringMap<float>& enemyBuffs, bool isEnemyHasHeroes);
    void showTurnsCount(int turnsCount);
    /// In seconds; below 1 it hides the countdown.
    void setTimer(int duration);

    Ptr<LockableContainer> locker() const override;
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

    using GUIDialog::close;
    void close() override { close(true, true); }
    /// Only once the inventory shows its cards, so that whoever waits for the window finds them.
    bool isReady() const override;

    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;
    void onItemClicked(Item item, const Payload& data, const Ref<ItemsListView>& list) override;
    void onItemDoubleClicked(Item item, const Payload& data, const Ref<ItemsListView>& list) override;
    void onItemHeld(Item item, const Payload& data, const Ref<ItemsListView>& list) override;
    void onItemHeldCancel(Item item, const Payload& data, const Ref<ItemsListView>& list) override;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    using InventoryCard = Ref<BattlePrepareCarouselHeroPortrait>;

    // The inventory
    bool hasHeroesFor(Tabs tab) const;
    void selectTab(Tabs tab);
    void updateContent();
    void rebindCards();
    void rebuildCards();
    void onInventoryClicked(const Ptr<PlayerHero>& hero);
    void applySameHeroRule(const InventoryCard& card);
    void applySameHeroRuleToAll();
    void openHeroInfo(List<Ptr<Object>> heroes, const Ptr<Object>& hero);

    // The team and the enemies
    void fillTeamCard(const Payload& data, Item item);
    void fillEnemyCard(const Payload& data, Item item);
    void syncStaminaBlinking(const Ref<HeroPortraitStamina>& stamina);
    void onTeamCardAdded(Item item);
    void onTeamCardRemoving(Item item);
    void cancelItemAnimation(Item item);
    /// Also drops the tasks of items already gone.
    Ptr<ISchedulerTask> forgetItemAnimation(Item item);
    void removeHero(const Ptr<PlayerHero>& hero);
    void announceInteraction(ItemsListView::ClickType type);

    // The hate marks
    List<Ref<HeroPortrait>> ownCards() const;
    void showHate(const Ref<HeroPortrait>& card, HateStatus status, bool isHeld);
    void enemiesHatedHighlight(const Ptr<GOHero>& goHero, const List<Ref<HeroPortrait>>& cards);
    void enemiesHatedHighlightIdle(const Ref<HeroPortrait>& card);
    void onItemHeldHandler(Item item, const Payload& data);
    void onItemHeldCancelHandler();

    void showModifierTooltip(const std::string& name);
    void fillBuffs(const Ref<Button>& row, const StringMap<float>& buffs, Color color, const std::string& titleKey);

    Ref<Text> _title;
    Ref<ProfileView> _profile;
    Ref<ItemsListView> _teamList;
    Ref<ItemsListView> _enemiesList;
    Ref<Button> _tacticsButton;
    Ref<BattleStartButtons> _startButtons;
    Ref<SceneObject> _weightContainer;
    Ref<Text> _teamWeightName;
    Ref<Text> _teamWeight;
    Ref<Button> _weightButton;
    Ref<SceneObject> _bossWeightContainer;
    Ref<Text> _bossName;
    Ref<HateMark> _hateTemplate;
    /// All marks pulse in step with this one. The window's template holds it, pulsing at the slow speed for ever.
    Ref<Animator> _toSyncHateAnimator;
    Ref<Button> _modifierObj;
    Ref<Image> _modifierIcon;
    Ref<Text> _timerText;
    Ref<Image> _buffImage;
    Ref<Button> _playerBuffs;
    Ref<Button> _enemyBuffs;
    InventoryCard _cardTemplate;
    Ref<CarouselScroller> _scrollRect;
    Ref<SceneObject> _currency;
    Ref<Button> _turnsCount;
    Ref<Text> _turnsCountValue;
    Ref<SceneObject> _hardMode;

    Ptr<PlayerHeroesModel> _team;
    Ptr<PlayerHeroesModel> _inventory;
    Ptr<EnemyHeroesModel> _enemies;
    Ptr<TypedTabPanel<Tabs>> _tabPanel;
    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    List<InventoryCard> _inventoryItems;
    /// The pending end of each team card's appearing or leaving.
    List<std::pair<Ref<SceneObject>, Ptr<ISchedulerTask>>> _animationTasks;
    Ref<SceneObject> _portraitHeld;
    bool _isTutorialFinished = false;
    bool _isSetBossWeight = false;
    int _pastTeamWeight = 0;
};
TW_ENUM(BattlePrepareWindow::Tabs);

} // namespace tw
