#pragma once

#include "game/core/events/Disposables.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class CarouselVerticalScroller;
class HeroCollectionCarouselHeroPortrait;
class HeroPortrait;
class HeroPortraitContextMenu;
class HeroPortraitExperience;
class Text;
template <class T>
class Carousel;
template <class T>
class TypedTabPanel;

/// All heroes of the game as a grid of cards on three tabs. A tap on a card opens its menu.
class HeroCollectionWindow : public BulkyWindow, public ICarouselFactory<Ptr<PlayerHero>> {
    TW_CLASS(HeroCollectionWindow, BulkyWindow);

    enum class Tabs { Mercs, Collected, Locked };
    using Hero = Ptr<PlayerHero>;
    using HeroList = ItemsListViewEventModel<Hero>;

    /// For the tooltip of the locked disassembly button.
    int disassembleActiveCount = 0;

    void init(const Ptr<HeroList>& availableHeroesModel, const Ptr<HeroList>& unavailableHeroesModel,
              const Ptr<HeroList>& mercsHeroesModel);
    void updateCollectionWeight(int weight);
    void updateDisassembleButtonEnabled(bool isEnable);
    void updateInventoryButtonEnabled(bool isEnable);
    void setGetHeroActive(bool active);
    /// Moves to the first tab that has heroes when the current one has none left.
    void refreshTabs();
    Tabs currentTab() const;
    /// The locked or the hired heroes' list has someone, so the tab bar may show.
    bool existTabs() const;
    /// The owned or the hired heroes are shown.
    bool isActiveHeroTab() const;

    Ref<ICarouselItem<Hero>> Create(const Ref<RectTransform>& parent) override;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDestroyed() override;

private:
    void initTabs();
    void countMarkedCards(Tabs tab);
    bool isTabEnabled(Tabs tab) const;
    const Ptr<HeroList>& heroesOf(Tabs tab) const;
    void openStore();
    void openInventory();
    void openHeroInfoScreen(const std::string& heroId);

    Routine fillWhenLaidOut();
    void tabChanged();
    void updateScrollContent(bool resetScroller);
    void layOutGrid();
    Ref<HeroCollectionCarouselHeroPortrait> shownItem(const Hero& hero) const;

    void animateUpgraded(const Hero& before, const Hero& after);
    void animateRemove(const Hero& hero);
    void finishChange();
    void refreshOtherItems(const Hero& hero);
    void syncUpgradeArrow(const Ref<HeroPortraitExperience>& bar);
    Routine syncUpgradeArrowWhenMoving(Ref<HeroPortraitExperience> bar);

    void onItemClicked(const Ref<HeroPortrait>& card);
    void onMenuHidden();
    Routine deferredEnableScrollIfMenuHidden();
    void unlockScrollAndItems();
    void togglePortraitsDarkened(bool darkened, const Ref<HeroPortrait>& skip);
    void onlyElementInteractiveEvent(const Payload& value);

    Ref<Button> _collectionWeightIcon;
    Ref<Text> _collectionWeightText;
    Ref<Button> _getNewHeroesButton;
    Ref<Button> _inventoryButton;
    Ref<Button> _inventoryLockButton;
    Ref<Button> _disassembleButton;
    Ref<Button> _disassembleLockButton;
    Ref<HeroPortraitContextMenu> portraitContextMenu;
    Ref<RectTransform> _verticalLayout;
    Ref<CarouselVerticalScroller> _scrollRect;
    Ref<HeroCollectionCarouselHeroPortrait> _itemTemplate;

    Ptr<HeroList> _availableHeroesModel;
    Ptr<HeroList> _unavailableHeroesModel;
    Ptr<HeroList> _mercsHeroesModel;
    Ptr<TypedTabPanel<Tabs>> _tabsPanel;
    Ptr<Carousel<Hero>> _carousel;
    List<Ref<HeroCollectionCarouselHeroPortrait>> _contentItems;
    /// What the carousel was last filled with, and for which tab.
    List<Hero> _prevList;
    std::optional<Tabs> _prevTab;
    /// The change that a card is animating; the carousel takes it when that ends.
    Hero _before;
    Hero _after;
    Disposables _subscriptions;
    int _lastWeight = 0;
    /// The grid can be measured, so it may be filled.
    bool _isLaidOut = false;
    bool _ignoreItemClick = false;
    bool _lockedByEvent = false;
    bool _removeAnimationRunning = false;
};
TW_ENUM(HeroCollectionWindow::Tabs);

} // namespace tw
