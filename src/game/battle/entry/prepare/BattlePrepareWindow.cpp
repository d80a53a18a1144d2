/*
 * Drives the pre-battle screen where heroes from an inventory carousel go into and out of a team
 * of at most three. setModels hooks updateContent to the inventory's onRefresh and picks the first
 * tab; selecting a tab filters and refreshes the inventory, after which the live cards are rebound
 * or the carousel is built anew. Clicks do not change the team here: they fire onHeroesSwap,
 * onHeroRemove or onRecoveryClick, and the team list calls back as its cards come and go.
 * _inventoryItems holds the carousel's cards so that team changes can grey them, and
 * _animationTasks ties team cards to the scheduled end of their animations.
 */
#include "game/battle/entry/prepare/BattlePrepareWindow.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/battle/entry/prepare/BattlePrepareCarouselHeroPortrait.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/battle/entry/prepare/HateMark.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/platform/stat/IStat.h"

namespace tw {
namespace {

using Hero = Ptr<PlayerHero>;
using Tabs = BattlePrepareWindow::Tabs;

constexpr char kSkipItemSprite[] = "GUI/Sprites/temporary_rewards#stamina_free_skip";
constexpr float kStaminaMargin = 10;
constexpr float kAddShare = 0.4f;
constexpr float kRemoveShare = 0.3f;
constexpr Vec3 kRemovedScale{0.1f, 0.1f, 0.1f};
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kShake{15, 0, 0};
// In milliseconds, like the other delays given to the scheduler here.
constexpr std::int64_t kAfterRemoval = 1;

// Rounds instead of truncating, because a float is rarely exact: 0.7f widens to about 0.69999999,
// which would truncate to 699 but rounds to 700.
std::int64_t toMilliseconds(float seconds) {
    return roundToLong(static_cast<double>(seconds) * 1000);
}

void setAnimatorEnabled(const Ref<Animator>& animator, bool enabled) {
    if (animator) {
        animator->setEnabled(enabled);
    }
}

// Both tests must hold. Mercs takes hired heroes that are effective, Effective takes own heroes
// that are effective, and Recovering takes own heroes that are not. A hired hero that is not
// effective therefore belongs to no tab.
bool belongsTo(Tabs tab, const Hero& hero) {
    const bool hired = PlayerHeroExtension::isHire(hero);
    const bool effective = PlayerHeroExtension::isEffective(hero);
    return hired == (tab == Tabs::Mercs) && effective == (tab != Tabs::Recovering);
}

// Copies the pointers in the same order; the heroes themselves are shared with the source list.
template <class T>
List<Ptr<Object>> asObjects(const List<Ptr<T>>& heroes) {
    return List<Ptr<Object>>(heroes.begin(), heroes.end());
}

} // namespace

TW_ENUM_VALUES(BattlePrepareWindow::Tabs, Mercs, Effective, Recovering);
TW_TABLE(BattlePrepareWindow) {
    TW_MEMBERS(_title, _profile, _teamList, _enemiesList, _tacticsButton, _startButtons, _weightContainer,
               _teamWeightName, _teamWeight, _weightButton, _bossWeightContainer, _bossName, _hateTemplate,
               _toSyncHateAnimator, _modifierObj, _modifierIcon, _buffImage, _playerBuffs, _enemyBuffs, _cardTemplate,
               _scrollRect, _currency, _turnsCount, _turnsCountValue);
    // Windows of kinds without a countdown or a hard mode may leave these out.
    TW_OPTIONAL(_timerText, _hardMode);
}

// Life cycle

void BattlePrepareWindow::whenCreated() {
    GUIDialog::whenCreated();
    // Read once and kept, so a window created during the tutorial stays restricted for as long as
    // it lives, even if the flag changes meanwhile.
    _isTutorialFinished =
        GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), GlobalFlags::tutorial_finished);
    _closeButton->object()->setActive(_isTutorialFinished);
    // This quiets only the team and enemy lists. Inventory cards have their own click handlers,
    // which is why openHeroInfo tests the flag again.
    if (!_isTutorialFinished) {
        _teamList->clickableItems = ItemsListView::ClickType::None;
        _enemiesList->clickableItems = ItemsListView::ClickType::None;
    }
    // The callbacks are in place before setModels hands the lists their models, so cards made from
    // the first data pass through them too.
    _teamList->onSetData = bind(this, &BattlePrepareWindow::fillTeamCard);
    _teamList->onAdded = bind(this, &BattlePrepareWindow::onTeamCardAdded);
    _teamList->onRemoving = bind(this, &BattlePrepareWindow::onTeamCardRemoving);
    _enemiesList->onSetData = bind(this, &BattlePrepareWindow::fillEnemyCard);
    _tacticsButton->onClick += bind(this, [this] { onOpenTactics(); });

    // hasHeroesFor answers false for each tab until setModels has run, so the panel can be created
    // before there is an inventory.
    _tabPanel =
        TabPanel::createAfterDivider(this)->init<Tabs>(bind(this, &BattlePrepareWindow::hasHeroesFor), localization());
    // Connected before setModels chooses the first tab, so that choice reaches selectTab as well.
    _tabPanel->onSelected += bind(this, &BattlePrepareWindow::selectTab);
}

void BattlePrepareWindow::whenEnabled() {
    GUIDialog::whenEnabled();
    // A card may still be marked as held from before the window was hidden; this puts the marks
    // back to rest.
    onItemHeldCancelHandler();
}

void BattlePrepareWindow::whenStarted() {
    GUIDialog::whenStarted();
    // Catches up on a setModels that came before the dialog was ready, when updateContent returned
    // without building anything.
    updateContent();
    // Comes after updateContent because isReady is false until a carousel exists.
    TryReady();
}

bool BattlePrepareWindow::isReady() const {
    // An empty inventory still gets a carousel from rebuildCards, so a player without heroes does
    // not keep the window from becoming ready.
    return GUIDialog::isReady() && _carousel;
}

// The live cards are the window's children and go with it.
void BattlePrepareWindow::whenDestroyed() {
    _inventoryItems.clear();
    if (_carousel) {
        _carousel->Clear();
    }
    // The inventory model comes from outside and may outlive the window, so the window takes its
    // handlers off it. There is none if setModels was never called.
    if (_inventory) {
        _inventory->onRefresh.removeAll(this);
    }
    GUIDialog::whenDestroyed();
}

void BattlePrepareWindow::setModels(const Ptr<PlayerHeroesModel>& team, const Ptr<PlayerHeroesModel>& inventory,
                                    const Ptr<EnemyHeroesModel>& enemies) {
    // A set _team marks the window as set up. A second call changes nothing, otherwise
    // updateContent would be subscribed twice.
    if (_team) {
        service<ILog>()->LogError(LogTag, "already set up");
        return;
    }
    // All three fields are assigned before the lists get their models, because filling a team card
    // reads _enemies for its hate mark.
    _team = team;
    _inventory = inventory;
    _enemies = enemies;
    _teamList->setViewModel(team);
    _enemiesList->setViewModel(enemies);
    // Must precede setCurrentTab, so that the refresh made by selectTab already leads to
    // updateContent.
    inventory->onRefresh += bind(this, &BattlePrepareWindow::updateContent);
    // Effective is also the fallback when it has no heroes itself: a player whose heroes are all
    // recovering still starts there.
    setCurrentTab(hasHeroesFor(Tabs::Mercs) ? Tabs::Mercs : Tabs::Effective);
}

// The inventory

bool BattlePrepareWindow::hasHeroesFor(Tabs tab) const {
    return _inventory && _inventory->has([tab](const Hero& hero) { return belongsTo(tab, hero); });
}

void BattlePrepareWindow::setCurrentTab(Tabs tab) {
    // The filtering is not done here; it follows from the panel's onSelected, which runs
    // selectTab.
    _tabPanel->setCurrentTab(tab);
}

void BattlePrepareWindow::selectTab(Tabs tab) {
    // The filter goes first so that the refresh announces the new selection. TryReady then
    // follows, since that refresh may have built the first carousel.
    _inventory->filter([tab](const Hero& hero) { return belongsTo(tab, hero); });
    _inventory->refresh();
    TryReady();
}

// The carousel measures its view, so it waits for the first frame and for the tab bar to take or leave its room.
void BattlePrepareWindow::updateContent() {
    // Nothing is lost by leaving early: whenStarted calls this again.
    if (!_inventory || !GUIDialog::isReady()) {
        return;
    }
    _tabPanel->refresh();
    // Only the counts are compared. Going from five heroes to five others reuses the cards and
    // leaves the scroller alone, while going from five to four builds a new carousel.
    if (_carousel && _carousel->data()->count() == _inventory->count()) {
        rebindCards();
    } else {
        rebuildCards();
    }
}

// Gives each live card the hero now standing at the place of its old one. With A, B, C replaced by
// A, D, C, the card showing B finds index 1 in the old list and is filled with D. The index is
// valid in the new list only because updateContent has checked that the counts match.
void BattlePrepareWindow::rebindCards() {
    List<Hero>& shown = *_carousel->data();
    // Writes the new heroes into the carousel's own list and keeps the old one, which is still
    // needed to find each card's place.
    const List<Hero> previous = std::exchange(shown, _inventory->current());
    for (const InventoryCard& card : _inventoryItems) {
        // A card whose hero is not in the old list, such as an unused one, gives a negative index
        // and is left as it is.
        if (const int index = previous.indexOf(card->Data()); index >= 0) {
            card->Clear();
            card->Init(shown[index]);
        }
    }
}

void BattlePrepareWindow::rebuildCards() {
    if (_carousel) {
        _carousel->Clear();
    }
    // The member is emptied before the loop, so the cards that Create adds for the new carousel do
    // not mix with the ones being destroyed.
    for (const InventoryCard& card : std::exchange(_inventoryItems, {})) {
        SceneUtils::disableDestroy(card);
    }
    // Settles pending layout first; otherwise the carousel would measure the view at its size from
    // before the tab bar changed.
    LayoutRebuilder::flush();
    // The window is passed as the card factory, so the carousel gets its cards through Create.
    _carousel = make<Carousel<Hero>>(_scrollRect, this);
    _carousel->ResetScroller();
    _carousel->Init(_inventory->current());
}

// Makes one inventory card, connects it to the window and records it. It relies on _team and
// _inventory being set, which holds because updateContent builds no carousel without an inventory.
Ref<ICarouselItem<Hero>> BattlePrepareWindow::Create(const Ref<RectTransform>& parent) {
    const InventoryCard card = instantiate(_cardTemplate, parent);
    card->object()->setActive(true);
    // The list is read when the info is opened, so it holds the heroes of the tab shown at that
    // moment.
    const auto showInfo = [this](const Hero& hero) { openHeroInfo(asObjects(_inventory->current()), hero); };
    const auto addBadge = [card](const Hero& hero, Item) {
        HeroCarouselPortrait::addUpgradeNotification(hero, card->object());
    };
    card->SetEnvironment(_team, bind(this, &BattlePrepareWindow::onInventoryClicked), bind(this, showInfo),
                         bind(card, addBadge));
    card->onItemHeld += bind(this, [this, card](const Hero& hero) { onItemHeldHandler(card->object(), hero); });
    card->onItemHeldCancel += bind(this, &BattlePrepareWindow::onItemHeldCancelHandler);
    // Hate marks and greying depend on the hero, so they are worked out again whenever the card
    // reports a new one, not just at creation.
    card->onInited += bind(this, [this, card] {
        enemiesHatedHighlightIdle(card->heroPortrait());
        applySameHeroRule(card);
    });
    _inventoryItems.push_back(card);
    return card;
}

// The order of the cases matters. A hero already in the team is removed on any tab, even when the
// team is full; on the Recovering tab any other hero goes to recovery instead of joining;
// elsewhere a hero joins while the team has fewer than three, and a fourth only shakes the team
// list.
void BattlePrepareWindow::onInventoryClicked(const Hero& hero) {
    if (_team->has([&](const Hero& member) { return member->id == hero->id; })) {
        removeHero(hero);
    } else if (_tabPanel->currentTab() == Tabs::Recovering) {
        onRecoveryClick(hero);
        // Leaves before announceInteraction, so a recovery click is not reported as a portrait
        // interaction.
        return;
    } else if (_team->count() < kTeamSize) {
        onHeroesSwap({}, hero->id);
    } else {
        // Ignoring the time scale lets the shake play even when game time is slowed or stopped.
        Tweens::shakePosition(_teamList, kShake, {.time = kShakeSeconds, .ignoreTimeScale = true});
    }
    announceInteraction(ItemsListView::ClickType::Click);
}

/// A hero and a hired copy of it cannot both be in the team.
void BattlePrepareWindow::applySameHeroRule(const InventoryCard& card) {
    const Hero hero = card->Data();
    // The ids must differ, or a hero in the team would count as its own twin and grey itself.
    const bool hasTwin = _team->has([&](const Hero& member) {
        return member->id != hero->id && member->goHero->HeroName == hero->goHero->HeroName;
    });
    // Stores the new answer and returns the old one, which tells whether this rule had greyed the
    // card before.
    const bool hadTwin = std::exchange(card->heroPortrait()->isDisableBySelectedMerks, hasTwin);
    // The saturation is touched only if there is a twin now or there was one before. A card that
    // never had a twin keeps whatever saturation other code gave it.
    if (hasTwin || hadTwin) {
        card->heroPortrait()->setSaturation(hasTwin ? 0 : 1);
    }
}

void BattlePrepareWindow::applySameHeroRuleToAll() {
    for (const InventoryCard& card : _inventoryItems) {
        // Cards without a hero are skipped because applySameHeroRule reads the hero's fields.
        if (card->Data()) {
            applySameHeroRule(card);
        }
    }
}

void BattlePrepareWindow::openHeroInfo(List<Ptr<Object>> heroes, const Ptr<Object>& hero) {
    if (!_isTutorialFinished) {
        return;
    }
    const List<EventField> fields = {{"reason", EventFieldType::td16, "hero_info"},
                                     {"window_id", EventFieldType::pd, LogTag}};
    service<IStat>()->sendEvent({StatEventType::client_ui, fields}, {FieldGroups::Global});
    HeroInfoScreen::onHeroInfo(std::move(heroes), hero);
}

void BattlePrepareWindow::showStaminaWarning(const std::string& hero_id, const Ptr<RecompenseHelper>& price) {
    const Ref<SimpleWarningWindow> warning = SimpleWarningWindow::show(
        SimpleWarningWindow::ResourceType::BattlePrepareNoStamina,
        MessageBoxWindow::Params{.descriptionLocale = "dialog/bot_log/alert/stamina_lose/name",
                                 .payButtonLocale =
                                     price ? "dialog/hero_info/button/heal" : "dialog/hero_info/button/heal_free",
                                 .buttonType = MessageBoxWindow::ButtonsType::OkClose,
                                 .price = price ? price : make<RecompenseHelper>(),
                                 .singleShow = true});
    if (!warning) {
        return;
    }
    // hero_id is captured by value, as the button is pressed long after this call has returned.
    // The recovery is announced first, then the warning closes.
    warning->payButton->onClickedCheckSuccess = bind(this, [this, hero_id, warning] {
        onStaminaRecover(hero_id);
        warning->close(true, true);
    });
    if (!RecompenseHelperInfo::getInfo(price).hasCurrency) {
        GUIUtils::changeButton(warning->payButton, GUIConstant::ButtonClaim(), false);
    }
    // The button knows only currencies.
    if (const int items = price ? price->inventory.get(Inventory::StaminaFreeSkip) : 0) {
        warning->payButton->showPrice(std::to_string(items), Assets::find<Sprite>(kSkipItemSprite));
    }
    SceneUtils::findChildRecursive(warning->payButton, "Price")->setActive(static_cast<bool>(price));
}

// The team and the enemies

void BattlePrepareWindow::fillTeamCard(const Payload& data, Item item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    // The list may fill the same card many times, so the stamina bar is added only on the first.
    if (!card->stamina) {
        const Ref<HeroPortraitStamina> stamina = instantiate(HeroPortraitStamina::loadTemplate(), card);
        // Subscribed before init, so that an update raised during init is not missed.
        stamina->onAfterInitialUpdate += bind(this, &BattlePrepareWindow::syncStaminaBlinking);
        stamina->init(card, true, kStaminaMargin);
    }
    HeroPortraitInitializingExtension::initFromCast(card, data.object<Record>(), HeroPortraitSize::Small);
    card->setInteractable(_isTutorialFinished);
    HeroCarouselPortrait::addUpgradeNotification(data.object<PlayerHero>(), item);
    enemiesHatedHighlightIdle(card);
}

void BattlePrepareWindow::fillEnemyCard(const Payload& data, Item item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    card->setInteractable(_isTutorialFinished);
    HeroPortraitInitializingExtension::initFromCast(card, data.object<Record>(), HeroPortraitSize::Small);
}

// Puts a newly shown stamina bar in step with one already blinking in the team, so that the cards
// pulse together. The first bar finds no other initialized one and keeps its own rhythm, which
// later bars then follow.
void BattlePrepareWindow::syncStaminaBlinking(const Ref<HeroPortraitStamina>& stamina) {
    const auto leader = _teamList->object()->getComponentsInChildren<HeroPortraitStamina>().find(
        [&](const Ref<HeroPortraitStamina>& other) { return other != stamina && other->initialized(); });
    if (leader && leader->cycledStaminaPart() && stamina->cycledStaminaPart()) {
        const List<std::string> blinking{HeroPortraitStamina::BlinkInState, HeroPortraitStamina::BlinkOutState};
        AnimatorExtension::sync(stamina->cycledStaminaPart(), leader->cycledStaminaPart(), 0, blinking);
    }
}

void BattlePrepareWindow::onTeamCardAdded(Item item) {
    const Ref<Animator> animator = item->getComponent<HeroPortrait>()->animator;
    // The animator is off while the tween runs, so that the two do not both drive the card; the
    // task below turns it on again.
    setAnimatorEnabled(animator, false);
    item->transform()->setLocalScale(Vec3{});
    // A pending removal of this same object would otherwise destroy it, and an old tween would
    // pull at its scale.
    cancelItemAnimation(item);
    const float duration = GUIConstant::animationDuration(kAddShare);
    // The tween alone may be cut short; the task makes sure the card ends full size with its animator running.
    _animationTasks.emplace_back(
        item, service<IScheduler>()->schedule(toMilliseconds(duration), bind(this, [item] {
                                                  // The card may be destroyed before the task runs, so
                                                  // the reference is tested first.
                                                  if (item) {
                                                      item->transform()->setLocalScale(Vec3{1, 1, 1});
                                                      setAnimatorEnabled(item->getComponent<HeroPortrait>()->animator,
                                                                         true);
                                                  }
                                              })));
    Tweens::scaleTo(item, Vec3{1, 1, 1},
                    {.time = duration, .ease = EaseCurveType::easeOutBack, .ignoreTimeScale = true});
    applySameHeroRuleToAll();
}

void BattlePrepareWindow::onTeamCardRemoving(Item item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    // A card on its way out must not take another click, which would ask to remove the same hero
    // again.
    card->button()->setEnabled(false);
    setAnimatorEnabled(card->animator, false);
    cancelItemAnimation(item);
    const float duration = GUIConstant::animationDuration(kRemoveShare);
    _animationTasks.emplace_back(item,
                                 service<IScheduler>()->schedule(toMilliseconds(duration), bind(this, [this, item] {
                                                                     // If the player is still holding the leaving card,
                                                                     // its hold ends here, so the enemies do not keep
                                                                     // marks for a hero that has left.
                                                                     if (item == _portraitHeld) {
                                                                         onItemHeldCancelHandler();
                                                                     }
                                                                     forgetItemAnimation(item);
                                                                     SceneUtils::disableDestroy(item);
                                                                 })));
    // The list drops the hero only after this call, so the team is asked again a moment later.
    service<IScheduler>()->schedule(kAfterRemoval, bind(this, &BattlePrepareWindow::applySameHeroRuleToAll));
    Tweens::scaleTo(item, kRemovedScale, {.time = duration, .ignoreTimeScale = true});
}

// Stops both halves of an animation: the scheduled end and the tween. The tween is stopped even
// when no task is found.
void BattlePrepareWindow::cancelItemAnimation(Item item) {
    if (const Ptr<ISchedulerTask> task = forgetItemAnimation(item)) {
        service<IScheduler>()->remove(task);
    }
    Tweens::stop(item);
}

Ptr<ISchedulerTask> BattlePrepareWindow::forgetItemAnimation(Item item) {
    Ptr<ISchedulerTask> task;
    for (auto it = _animationTasks.begin(); it != _animationTasks.end();) {
        if (!it->first || it->first == item) {
            // An entry can match because its item is gone, so only one that really belongs to the
            // asked item supplies the returned task.
            if (it->first == item) {
                task = it->second;
            }
            it = _animationTasks.erase(it);
        } else {
            ++it;
        }
    }
    return task;
}

void BattlePrepareWindow::removeHero(const Hero& hero) {
    onHeroRemove(hero->id);
    // Asked after onHeroRemove, so it sees whatever the listeners did to the inventory. If the
    // last hired hero went with the removal, the Mercs tab has nothing to show and the window
    // moves to Effective.
    if (_tabPanel->currentTab() == Tabs::Mercs && !hasHeroesFor(Tabs::Mercs)) {
        setCurrentTab(Tabs::Effective);
    }
}

void BattlePrepareWindow::onItemClicked(Item, const Payload& data, const Ref<ItemsListView>& list) {
    // Clicks on enemies have no effect here; they answer only to a double click or a hold.
    if (list != _teamList) {
        return;
    }
    if (const Hero hero = data.object<PlayerHero>()) {
        removeHero(hero);
        announceInteraction(ItemsListView::ClickType::Click);
        // The click came from the team list, so the carousel card of the same hero, if one is
        // live, has to be told to update its selection.
        for (const InventoryCard& card : _inventoryItems) {
            if (card->Data() == hero) {
                card->setHeroSelected();
            }
        }
    }
}

void BattlePrepareWindow::onItemDoubleClicked(Item, const Payload& data, const Ref<ItemsListView>& list) {
    // Any list other than the team's is taken to be the enemies'.
    openHeroInfo(list == _teamList ? asObjects(_team->current()) : asObjects(_enemies->current()),
                 data.object<Object>());
}

void BattlePrepareWindow::announceInteraction(ItemsListView::ClickType type) {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::PortraitInteract, type);
}

// The buttons

void BattlePrepareWindow::setTacticsButtonVisibility(bool visible) {
    _tacticsButton->object()->setActive(visible);
}

// The window keeps no lock state of its own; locking it means locking the start buttons.
Ptr<LockableContainer> BattlePrepareWindow::locker() const {
    return _startButtons->locker();
}

void BattlePrepareWindow::lockMe(const std::string& lockedText, LockReason reason) {
    _startButtons->lockMe(this, lockedText, reason);
}

void BattlePrepareWindow::unlockMe() {
    _startButtons->unlockMe();
}

} // namespace tw
