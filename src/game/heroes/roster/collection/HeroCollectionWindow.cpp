/*
 * Shows the player's heroes as a scrolling grid of cards under tabs, with a header of buttons and
 * the collection's weight. The window listens to three lists it is given in init: a refresh leads
 * to updateScrollContent, a replaced hero is animated on its card, and a removed one fades out
 * before the grid is rebuilt. The grid is rebuilt only if the tab or the list differs from
 * _prevTab and _prevList, so finishChange keeps the latter in step with animated changes. A tap
 * opens the one shared menu, which holds the scrolling until it is hidden.
 */
#include "game/heroes/roster/collection/HeroCollectionWindow.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/heroes/gear/IGearCache.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/controls/animation/AnimatorParameter.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/development/gear/views/GearWindow.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/collection/HeroCollectionCarouselHeroPortrait.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/platform/stat/IStat.h"

namespace tw {
namespace {

using Item = Ref<HeroCollectionCarouselHeroPortrait>;

/// The grid's room below its last row and between its rows. An owned hero's card carries its experience bar and
/// stamina row below it, about 106 units, which the least bottom inset of 80 would cut off at the end of the list; so
/// the owned tabs keep 120 there.
struct GridRoom {
    float bottom;
    float spacing;
};
constexpr GridRoom kHeroTabRoom{120, 120};
constexpr GridRoom kLockedRoom{64, 104};
/// The scroll area's distance from the top of its panel, with and without the tab bar above it.
constexpr float kTopOffsetWithTabs = 60;
constexpr float kTopOffsetWithoutTabs = 30;

/// The room that a tapped card's menu needs around it.
constexpr Vec2 kMenuReach{240, 260};
constexpr int kFramesBeforeTaps = 5;
// The fade starts after the delay, so a removed card is gone 0.5 + 1 = 1.5 after its removal
// began.
constexpr float kRemoveDelay = 0.5f;
constexpr float kRemoveTime = 1;

} // namespace

TW_ENUM_VALUES(HeroCollectionWindow::Tabs, Mercs, Collected, Locked);
TW_FIELDS(HeroCollectionWindow, _collectionWeightIcon, _collectionWeightText, _getNewHeroesButton, _inventoryButton,
          _inventoryLockButton, _disassembleButton, _disassembleLockButton, portraitContextMenu, _verticalLayout,
          _scrollRect, _itemTemplate);

void HeroCollectionWindow::whenCreated() {
    BulkyWindow::whenCreated();
    _getNewHeroesButton->onClick += bind(this, &HeroCollectionWindow::openStore);
    _inventoryButton->onClick += bind(this, &HeroCollectionWindow::openInventory);
    _inventoryLockButton->onClick += bind(this, [this] { Tooltip::show("inventory_lock", _inventoryLockButton); });
    _disassembleButton->onClick += &DisassembleScreen::open;
    _disassembleLockButton->onClick += bind(this, [this] {
        Tooltip::Settings settings;
        // The count is read at the tap, so the tooltip tells the number last set on the window.
        settings.state = "disassemble_lock_low_heroes";
        settings.injections = {disassembleActiveCount};
        Tooltip::show(std::move(settings), _disassembleLockButton);
    });
    _collectionWeightIcon->onClick += bind(this, [this] { Tooltip::show("collection_power", _collectionWeightIcon); });
    _collectionWeightText->setColor(GUIConstant::ColorAttention());
    portraitContextMenu->onInfo += bind(this, &HeroCollectionWindow::openHeroInfoScreen);
    portraitContextMenu->onHidden += bind(this, &HeroCollectionWindow::onMenuHidden);
    // The dispatcher is a shared service, so the subscription is kept and disposed of in
    // whenDestroyed.
    _subscriptions.add(service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::OneElementInteractiveLock, bind(this, &HeroCollectionWindow::onlyElementInteractiveEvent)));

    const List<EventField> fields = {{"reason", EventFieldType::td16, "inv_from_collection"},
                                     {"window_id", EventFieldType::pd, "HeroCollectionWindow"}};
    // Sent when the window is created, so showing it again after a hiding sends nothing.
    service<IStat>()->sendEvent({StatEventType::client_ui, fields}, {FieldGroups::Global});
}

// Nothing else waits for the window to become active, so it offers no hook for that.
void HeroCollectionWindow::whenEnabled() {
    BulkyWindow::whenEnabled();
    // A fade cut off by hiding the window may not reach its completion, and this flag left set
    // would turn taps away.
    _removeAnimationRunning = false;
    // Hiding the window ends the routines that would have done these.
    portraitContextMenu->hide();
    // The menu has to be hidden before this, because the scrolling is restored only while the menu
    // is not active.
    unlockScrollAndItems();
    startRoutine(fillWhenLaidOut());
}

void HeroCollectionWindow::whenDestroyed() {
    _subscriptions.Dispose();
    // There is no carousel until the grid has first been filled.
    if (_carousel) {
        _carousel->Clear();
    }
    BulkyWindow::whenDestroyed();
}

void HeroCollectionWindow::init(const Ptr<HeroList>& availableHeroesModel, const Ptr<HeroList>& unavailableHeroesModel,
                                const Ptr<HeroList>& mercsHeroesModel) {
    _availableHeroesModel = availableHeroesModel;
    _unavailableHeroesModel = unavailableHeroesModel;
    _mercsHeroesModel = mercsHeroesModel;
    for (const Tabs tab : {Tabs::Mercs, Tabs::Collected, Tabs::Locked}) {
        heroesOf(tab)->onRefresh += bind(this, [this] { updateScrollContent(true); });
        // _prevTab names the tab whose cards are in the grid, so a change in another list is not
        // animated; that list is drawn when its tab is opened.
        heroesOf(tab)->onRefreshed += bind(this, [this, tab](const Payload& before, const Payload& after, int) {
            if (_prevTab == tab) {
                animateUpgraded(before.object<PlayerHero>(), after.object<PlayerHero>());
            }
        });
        heroesOf(tab)->onRemoving += bind(this, [this, tab](const Payload& hero) {
            if (_prevTab == tab) {
                animateRemove(hero.object<PlayerHero>());
            }
        });
    }
    // The tabs come after the lists are set and heard, since both their enabling and the filters
    // of their badges read the lists.
    initTabs();
}

// The header

void HeroCollectionWindow::updateCollectionWeight(int weight) {
    // A previous weight of 0 means that none has been shown yet, so the new one is written at
    // once. Otherwise the text counts from the old to the new, for example from 1200 to 1350, each
    // step rounded to a whole number. An unchanged weight starts nothing.
    const int from = std::exchange(_lastWeight, weight);
    if (from == 0) {
        _collectionWeightText->setText(GUIUtils::formatNumber(weight));
    } else if (from != weight) {
        const auto settings = make<NumberAdditionSettings>();
        settings->target = _collectionWeightText->object();
        settings->from = static_cast<float>(from);
        settings->to = static_cast<float>(weight);
        settings->onChange = bind(
            this, [this](float value) { _collectionWeightText->setText(GUIUtils::formatNumber(roundToInt(value))); });
        _guiAnimation->changeNumber(settings);
    }
}

void HeroCollectionWindow::updateDisassembleButtonEnabled(bool isEnable) {
    // Just one of the two buttons is active at a time, so a tap on the locked one can explain what
    // is missing. The inventory's pair works alike.
    _disassembleButton->object()->setActive(isEnable);
    _disassembleLockButton->object()->setActive(!isEnable);
}

void HeroCollectionWindow::updateInventoryButtonEnabled(bool isEnable) {
    _inventoryButton->object()->setActive(isEnable);
    _inventoryLockButton->object()->setActive(!isEnable);
}

void HeroCollectionWindow::setGetHeroActive(bool active) {
    _getNewHeroesButton->object()->setActive(active);
}

// The shop hides this window while it is open; shown again, the window refills its grid if the list changed, keeping
// the player's place in it.
void HeroCollectionWindow::openStore() {
    unlockScrollAndItems();
    service<IFeatureEntries>()->open("shop", {.tab = "heroes"});
}

void HeroCollectionWindow::openInventory() {
    using enum GOInventoryType;
    unlockScrollAndItems();
    // The second tab joins two inventory types as flags, so gems and skill books share it.
    guiManager->loadWindow<GearWindow>()->showInventory(
        {{GearTabSettings::Tabs::GearItem, gear_item, GearMode::inventory},
         {GearTabSettings::Tabs::GemsAndSkills, gear_gem | gear_skillbook, GearMode::craft}});
}

void HeroCollectionWindow::openHeroInfoScreen(const std::string& heroId) {
    _scrollRect->StopMovement();
    const List<Hero>& heroes = heroesOf(currentTab())->current();
    // The menu passes only an id, and the hero may have left this tab's list since the menu
    // opened; then no screen is opened.
    if (const Hero hero = heroes.find([&](const Hero& listed) { return listed->id == heroId; })) {
        HeroInfoScreen::onHeroInfo(heroes, hero);
    }
}

// Tabs

void HeroCollectionWindow::initTabs() {
    _tabsPanel = TabPanel::createAfterDivider(_verticalLayout)
                     ->init<Tabs>(bind(this, &HeroCollectionWindow::isTabEnabled), localization());
    _tabsPanel->onSelected += bind(this, &HeroCollectionWindow::tabChanged);
    countMarkedCards(Tabs::Collected);
    countMarkedCards(Tabs::Locked);
    // A new hire raises its own badge on the heroes' button, which only this tab can show and clear.
    NotificationUtils::notifyMeAbout(_tabsPanel->tabButton(Tabs::Mercs), {NotificationType::MercsNew});
}

// A tab counts the heroes of its own list that are pending for the types its cards are marked for, so that every hero
// counted is a card marked: a hero new to the player but already owned is none of the locked tab's.
void HeroCollectionWindow::countMarkedCards(Tabs tab) {
    const Ref<NotifiableFiltering> badge =
        _tabsPanel->tabButton(tab)->object()->getOrAddComponent<NotifiableFiltering>();
    badge->init(Notifiable::NotificationContainerName, true,
                HeroCollectionCarouselHeroPortrait::badgeTypes(tab == Tabs::Collected));
    badge->filter = bind(this, [this, tab](const NotificationMap& pending) {
        // The list is read whenever the badge filters, not once at the start, so the count follows
        // the list as long as refilter is called after a change.
        const List<Hero>& heroes = heroesOf(tab)->current();
        const auto listed = [&](const std::string& id) {
            return heroes.any([&](const Hero& hero) { return hero && hero->id == id; });
        };
        NotificationMap own;
        for (const auto& [type, ids] : pending) {
            own.set(type, ids.filter(listed));
        }
        return own;
    });
    // A hero moves from one list to another by leaving the one and then joining the other.
    for (const Tabs list : {Tabs::Mercs, Tabs::Collected, Tabs::Locked}) {
        heroesOf(list)->onRefresh += bind(badge.get(), &NotifiableFiltering::refilter);
        // An addition to any of the three lists is heard, so the badge of the list the hero has
        // left counts again too.
        heroesOf(list)->onAdded += bind(badge.get(), [badge = badge.get()](const Payload&, int) { badge->refilter(); });
    }
}

bool HeroCollectionWindow::isTabEnabled(Tabs tab) const {
    // The owned heroes' tab stays enabled even when empty, so there is always one to show.
    return tab == Tabs::Collected || heroesOf(tab)->count() > 0;
}

const Ptr<HeroCollectionWindow::HeroList>& HeroCollectionWindow::heroesOf(Tabs tab) const {
    if (tab == Tabs::Mercs) {
        return _mercsHeroesModel;
    }
    return tab == Tabs::Locked ? _unavailableHeroesModel : _availableHeroesModel;
}

HeroCollectionWindow::Tabs HeroCollectionWindow::currentTab() const {
    return _tabsPanel->currentTab();
}

void HeroCollectionWindow::refreshTabs() {
    _tabsPanel->refresh();
}

void HeroCollectionWindow::tabChanged() {
    // A card that was fading out goes with the old tab's grid, so taps on the new one need not
    // wait for it.
    _removeAnimationRunning = false;
    updateScrollContent(true);
}

// The grid

Routine HeroCollectionWindow::fillWhenLaidOut() {
    // The wait lets the layout settle, as the carousel measures its view. The exchange then sets
    // _isLaidOut before updateScrollContent tests it, and gives the argument: true at the first
    // fill, which resets the scroller, and false later, which keeps the player's place.
    co_await nextFrame;
    updateScrollContent(!std::exchange(_isLaidOut, true));
}

void HeroCollectionWindow::updateScrollContent(bool resetScroller) {
    // Lists may be refreshed before the first layout or while the window is hidden. Nothing is
    // lost by leaving then, since whenEnabled starts a fill that compares the lists afresh.
    if (!_isLaidOut || !object()->activeInHierarchy()) {
        return;
    }
    const List<Hero> heroes = heroesOf(currentTab())->current();
    if (heroes != _prevList || _prevTab != currentTab()) {
        portraitContextMenu->hide();
        // The pending change is dropped without finishChange: the new carousel is filled from the
        // current list, which already has the new record, and would not know the old one.
        _before = nullptr;
        _after = nullptr;
        if (_carousel) {
            _carousel->Clear();
        }
        _contentItems.clear();
        _prevList = heroes;
        _prevTab = currentTab();
        // The room for the cards is set before the carousel is made, because it works from the
        // measured view.
        layOutGrid();
        _carousel = make<Carousel<Hero>>(_scrollRect, this, Action<const Carousel<Hero>::ItemRef&>(), std::nullopt, 1);
        if (resetScroller) {
            _carousel->ResetScroller();
        }
        _carousel->Init(heroes, false, {}, {},
                        {.changeVisibilityViaGroupCanvas = true, .initWithRoutine = true, .animateOnSpawn = true});
    }
    // Reached also when the grid was left as it is, so an unchanged list does not keep the window
    // from becoming ready.
    TryReady();
}

bool HeroCollectionWindow::existTabs() const {
    // The owned heroes' tab is not asked for, since it is enabled in any case; the tab bar takes
    // up room only if there is another tab beside it.
    return _unavailableHeroesModel->count() > 0 || _mercsHeroesModel->count() > 0;
}

bool HeroCollectionWindow::isActiveHeroTab() const {
    return currentTab() == Tabs::Collected || currentTab() == Tabs::Mercs;
}

void HeroCollectionWindow::layOutGrid() {
    const GridRoom room = isActiveHeroTab() ? kHeroTabRoom : kLockedRoom;
    const Ref<GridLayoutGroup> grid = _scrollRect->Content()->getComponent<GridLayoutGroup>();
    Insets padding = grid->padding();
    // Only the bottom inset and the spacing between rows depend on the tab; the other values are
    // read from the grid and written back.
    padding.bottom = room.bottom;
    grid->setPadding(padding);
    grid->setSpacing({grid->spacing().x, room.spacing});
    // The carousel measures its view, which grows when the tabs go.
    GUIUtils::updateLayout(_verticalLayout);
    const Ref<RectTransform> area = _scrollRect->rectTransform();
    const float top = existTabs() ? kTopOffsetWithTabs : kTopOffsetWithoutTabs;
    // The offset counts upwards from the top edge, so a distance of 60 below it is written as -60.
    area->setOffsetMax({area->offsetMax().x, -top});
}

Ref<ICarouselItem<HeroCollectionWindow::Hero>> HeroCollectionWindow::Create(const Ref<RectTransform>& parent) {
    const Item item = instantiate(_itemTemplate, parent);
    // The environment is set before the carousel binds a hero to the cell, as the first binding
    // copies callbacks out of it. Its flags come from the tab shown now and need no renewal,
    // because a change of tab clears the cells.
    item->SetEnvironment({.collected = currentTab() == Tabs::Collected,
                          .notifEnable = currentTab() != Tabs::Mercs,
                          .onClicked = bind(this, &HeroCollectionWindow::onItemClicked),
                          .onHeroChanged = bind(this, &HeroCollectionWindow::refreshOtherItems),
                          .onAnimationFinished = bind(this, &HeroCollectionWindow::finishChange),
                          .syncUpgradeArrow = bind(this, &HeroCollectionWindow::syncUpgradeArrow)});
    // Remembered for finding a hero's card, refreshing gear and darkening. A card may be gone
    // while its entry remains, so the loops over this list test each item.
    _contentItems.push_back(item);
    return item;
}

// Gives null while the window is hidden or when no cell has the hero; the callers then make the
// change without an animation.
Item HeroCollectionWindow::shownItem(const Hero& hero) const {
    if (!object()->activeInHierarchy()) {
        return nullptr;
    }
    return _contentItems.find([&](const Item& item) { return item && item->id() == hero->id; });
}

// Changes

void HeroCollectionWindow::animateUpgraded(const Hero& before, const Hero& after) {
    const Item item = shownItem(after);
    if (before == after) {
        // Only what it could wear has changed, which must not cut a running animation short.
        if (item && after != _after) {
            HeroPortraitInitializingExtension::initFromCastWithoutResize(item->heroPortrait(), after);
        }
        return;
    }
    // Only one pair of records is remembered, so a change that arrives during an animation first
    // settles the one before it.
    finishChange();
    _before = before;
    _after = after;
    // With no card to animate, no animation would report its end, so the data is replaced right
    // away.
    if (!item) {
        finishChange();
        return;
    }
    if (before->l != after->l) {
        HeroPortraitAnimationExtension::playUpgradeSound(item->heroPortrait());
    }
    HeroPortraitAnimationExtension::animateUpgraded(item->heroPortrait(), before, after, true);
    if (currentTab() == Tabs::Collected) {
        syncUpgradeArrow(item->heroPortrait()->experience);
    }
}

// Puts the new record in place of the old one once the animation is over. The pair is emptied
// first, so a further call for the same change, such as the stamina's end after the star's, finds
// nothing and returns.
void HeroCollectionWindow::finishChange() {
    const Hero before = std::exchange(_before, nullptr);
    const Hero after = std::exchange(_after, nullptr);
    if (!before) {
        return;
    }
    // Left with the old record, this copy would differ from the list at the next
    // updateScrollContent, and the whole grid would be rebuilt for one changed card.
    if (const int index = _prevList.indexOf(before); index >= 0) {
        _prevList[index] = after;
    }
    _carousel->ReplaceData(before, after);
}

void HeroCollectionWindow::animateRemove(const Hero& hero) {
    const Item item = shownItem(hero);
    if (!item) {
        // The hero is still in its list.
        startRoutine(fillWhenLaidOut());
        return;
    }
    item->heroPortrait()->experience->animator()->setBool("unlocking", true);
    // Taps are turned away until the fade ends, so that no menu opens on a card about to go.
    _removeAnimationRunning = true;
    const auto fade = make<FaderSettings>();
    fade->target = item->object();
    fade->time = kRemoveTime;
    fade->delay = kRemoveDelay;
    fade->onComplete = bind(this, [this] {
        _removeAnimationRunning = false;
        // By the next frame the hero has left its list, so the list differs from _prevList and the
        // grid is rebuilt without the card, at the same scroll position.
        startRoutine(fillWhenLaidOut());
    });
    _guiAnimation->fadeObject(fade);
}

/// Gear that one hero has taken is no longer there for the others.
void HeroCollectionWindow::refreshOtherItems(const Hero& hero) {
    for (const Item& item : _contentItems) {
        // The hero that changed is left out, as its own card is the one that reported it, and
        // cells without a hero have no gear to update.
        if (item && item->Data() && item->Data() != hero) {
            HeroPortraitInitializingExtension::updateGear(item->heroPortrait(), item->Data(), false, false);
        }
    }
}

void HeroCollectionWindow::syncUpgradeArrow(const Ref<HeroPortraitExperience>& bar) {
    if (object()->activeInHierarchy()) {
        startRoutine(syncUpgradeArrowWhenMoving(bar));
    }
}

/// An arrow that starts moving later joins those already moving, so that all of them run in step.
Routine HeroCollectionWindow::syncUpgradeArrowWhenMoving(Ref<HeroPortraitExperience> bar) {
    const auto isMoving = [](const Ref<HeroPortraitExperience>& other) {
        return other->animator()->currentState().isName("move");
    };
    // Looks once a frame whether the bar's animator has reached "move". The wait ends when the
    // hero is no longer upgradable, and also when the bar is destroyed with its card, which is why
    // it is tested again after each frame.
    while (bar && !isMoving(bar)) {
        if (!bar->animator()->getBool(Parameters::Upgradable)) {
            co_return;
        }
        co_await nextFrame;
    }
    if (!bar) {
        co_return;
    }
    // The first other arrow found moving will do, since those already moving are in step. If there
    // is none, this one keeps its own time and later ones join it.
    for (const Ref<HeroPortraitExperience>& other : _scrollRect->getComponentsInChildren<HeroPortraitExperience>()) {
        if (other != bar && isMoving(other)) {
            AnimatorExtension::sync(bar->animator(), other->animator(), 0);
            co_return;
        }
    }
}

// The card's menu

void HeroCollectionWindow::onItemClicked(const Ref<HeroPortrait>& card) {
    if (_removeAnimationRunning || _ignoreItemClick) {
        return;
    }
    // Clamped keeps the grid from being pulled past its ends while the menu is open;
    // unlockScrollAndItems brings the elastic movement back.
    _scrollRect->Movement = ScrollMovement::Clamped;
    GUIUtils::freezeScrollOnPortrait(card->object()->parent(), _scrollRect, currentTab() == Tabs::Collected,
                                     kMenuReach);
    // No hiding first: the one menu moves to the new card and lets the old one go, and a tap that hid it on the way
    // here was already turned away for a few frames.
    portraitContextMenu->show(card, !service<IGameModel>()->getGlobalFlag(GlobalFlags::tutorial_finished));
    togglePortraitsDarkened(true, card);
}

void HeroCollectionWindow::onMenuHidden() {
    // A hidden window starts no routine here; whenEnabled unlocks the scrolling and the taps when
    // it is shown again.
    if (object()->activeInHierarchy()) {
        startRoutine(deferredEnableScrollIfMenuHidden());
    }
    // Outside the condition, so that cards do not stay dark when the menu closes together with the
    // window.
    togglePortraitsDarkened(false, nullptr);
}

/// The tap that closed the menu must not open another.
Routine HeroCollectionWindow::deferredEnableScrollIfMenuHidden() {
    _ignoreItemClick = true;
    for (int frame = 0; frame < kFramesBeforeTaps; ++frame) {
        co_await nextFrame;
    }
    unlockScrollAndItems();
}

void HeroCollectionWindow::unlockScrollAndItems() {
    _ignoreItemClick = false;
    // If the menu is active again by now, only the taps are freed, and the scrolling waits for its
    // next hiding.
    if (!portraitContextMenu->isActive()) {
        _scrollRect->Movement = ScrollMovement::Elastic;
        // Goes back to what the event last asked for and not simply to unlocked, so closing the
        // menu does not undo a lock set from outside.
        _scrollRect->Locked = _lockedByEvent;
    }
}

void HeroCollectionWindow::togglePortraitsDarkened(bool darkened, const Ref<HeroPortrait>& skip) {
    for (const Item& item : _contentItems) {
        if (item && item->heroPortrait()) {
            // With `darkened` false every card becomes light, whatever `skip` is.
            item->heroPortrait()->setDarkened(darkened && item->heroPortrait() != skip);
        }
    }
}

void HeroCollectionWindow::onlyElementInteractiveEvent(const Payload& value) {
    // Kept as well as applied, because unlockScrollAndItems restores it later. A payload without a
    // value counts as unlocked.
    _lockedByEvent = value.valueOr(false);
    _scrollRect->Locked = _lockedByEvent;
}

} // namespace tw
