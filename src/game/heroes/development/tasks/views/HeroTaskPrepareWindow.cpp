/*
 * Drives the dialog in which a player fills the slots of one hero task. The update method lays out
 * rewards and slots, and setModels then connects the lent team and inventory models; it has to
 * come second, because counts, marks and tab checks read the slots and the task. A click only
 * raises onHeroAdd or onHeroRemove, and the portraits move when the team model reports back
 * through heroAdded and heroLeaving. Both end by redrawing marks and counts, which also lock or
 * unlock the start button. The slot rows themselves record who sits where: a slot is free when no
 * portrait hangs under it.
 */
#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"
#include "game/data/localization/ILocalization.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"

namespace tw {
namespace {

constexpr char kFilledEvent[] = "Task.Filled";
constexpr char kPortraitInteract[] = "hero_portrait_interact";
// Key of a text with places for two numbers: refreshCounts fills in the chosen heroes and the
// slots.
constexpr char kNotReady[] = "dialog/tasks/button/not_ready";
const Color kFull = Color::rgb(0xADE32B);
const Color kShort = Color::rgb(0xD00000);
// Below this chance the bonus figure takes the kShort colour; exactly half already counts as
// white.
constexpr float kHalfChance = 0.5f;
constexpr int kPercent = 100;
constexpr float kPopIn = 0.4f;
constexpr float kPopOut = 0.3f;
constexpr float kShrunk = 0.1f;
constexpr float kListStaminaMargin = 4;
constexpr float kSlotStaminaMargin = 10;

// Gives null when there is no hero in the payload, which the click and team handlers test for
// before they go on.
Ptr<PlayerHero> heroOf(const Payload& data) {
    return data.object<PlayerHero>();
}

} // namespace

TW_FIELDS(HeroTaskPrepareWindow, _title, _duration, _noHeroesText, _rewardChance, _rewardAdditionalChance,
          _startButtonText, _inventoryList, _heroRequirementList, _slotTemplate, _heroTemplate, _reward,
          _rewardAdditional, _rewardAdditionalGroup, _rewards, _startButton, _startButtonImg);

void HeroTaskPrepareWindow::whenCreated() {
    GUIDialog::whenCreated();
    _duration->setColor(GUIConstant::ColorAttention());
    _staminaTemplate = HeroPortraitStamina::loadTemplate();
    _inventoryList->onSetData = bind(this, &HeroTaskPrepareWindow::fillInventoryCard);
    // The locked sprite is set before onAttack is raised, so whoever handles the start already
    // finds the button changed.
    _startButton->onClick += bind(this, [this] {
        _startButtonImg->setSprite(GUIConstant::ButtonLocked());
        onAttack();
    });
    // The panel is given tabUsable while no task or models are set yet, which is why that method
    // tests for them.
    _tabPanel =
        TabPanel::createAfterDivider(this)->init<Tabs>(bind(this, &HeroTaskPrepareWindow::tabUsable), localization());
    _tabPanel->onSelected += bind(this, &HeroTaskPrepareWindow::selectTab);
    onClosing += bind(this, &HeroTaskPrepareWindow::stopListening);
}

HeroTaskPrepareWindow::Tabs HeroTaskPrepareWindow::currentTab() const {
    return _tabPanel->currentTab();
}

void HeroTaskPrepareWindow::setCurrentTab(Tabs tab) {
    _tabPanel->setCurrentTab(tab);
}

// Filling

void HeroTaskPrepareWindow::update(const Ptr<HeroTaskWrapper>& wrapper) {
    // Stored before anything is drawn, since showSlots reads the task from this field and not from
    // a parameter.
    _wrapper = wrapper;
    const HeroTaskData& task = *wrapper->data;
    localization()->translate(_title, task.l10n ? task.l10n->title : task.ident);
    // The duration is in seconds; HeroTaskItem divides the seconds left by the same field to move
    // its bar.
    _duration->setText(
        format(localization()->localized(_duration), TimeFormatter::formatTimeLong(std::int64_t{task.duration})));
    _startButtonText->setText(service<ILocalization>()->upperCase(format(
        localization()->localized(_startButtonText), TimeFormatter::formatTimeVerbose(std::int64_t{task.duration}))));
    showRewards(task);
    showSlots();
}

/// With the player's bonuses on them; without a bonus reward the rewards take half the room.
void HeroTaskPrepareWindow::showRewards(const HeroTaskData& task) {
    _reward->setRewards(BonusesHelper::withBonuses(task.base_rewards, false));
    const bool hasBonus = task.bonus_rewards && !task.bonus_rewards->isListEmpty;
    _rewardAdditionalGroup->setActive(hasBonus);
    _rewardAdditionalChance->object()->setActive(hasBonus);
    // The width is measured once, before the first change to it. Measuring on each call would
    // halve an already halved panel: 600 would become 300, then 150, on two tasks without a bonus,
    // where the kept 600 gives 300 both times.
    if (!_fullRewardsWidth) {
        _fullRewardsWidth = _rewards->size().x;
    }
    GUIUtils::setWidth(_rewards, hasBonus ? *_fullRewardsWidth : *_fullRewardsWidth / 2);
    if (hasBonus) {
        _rewardAdditional->setRewards(BonusesHelper::withBonuses(task.bonus_rewards, false));
    }
}

// The slots are laid out from the task itself, in the order its card shows them (rarity, then faction), so the window
// needs no list model of them from the card.
void HeroTaskPrepareWindow::showSlots() {
    // Rows and their list are emptied together, so that no search runs over destroyed rows.
    // Portraits inside the rows go as well and are not put back here, hence the need to call
    // update before the team model starts adding heroes.
    SceneUtils::destroyChildren(_heroRequirementList, true);
    _slots.clear();
    List<Ptr<HeroRequirement>> slots = _wrapper->data->team;
    slots.sort([](const Ptr<HeroRequirement>& a, const Ptr<HeroRequirement>& b) {
        return a->hero_rarity != b->hero_rarity ? a->hero_rarity < b->hero_rarity : a->hero_faction < b->hero_faction;
    });
    for (const Ptr<HeroRequirement>& slot : slots) {
        const Ref<HeroRequirementItem> row = instantiate(_slotTemplate, _heroRequirementList);
        row->show(*slot);
        // The requirement travels on the row itself; freeSlotFor reads it back from this marker,
        // so a row without one could not be matched to a hero.
        row->object()->getOrAddComponent<DataMarker>()->data = slot;
        _slots.push_back(row);
    }
}

// Needs update to have run. The models are kept just in these two fields, where stopListening
// looks for them, so stopListening must run before another pair is lent or the earlier pair would
// go on calling this window.
void HeroTaskPrepareWindow::setModels(const Ptr<Heroes>& team, const Ptr<Heroes>& inventory) {
    _teamModel = team;
    _inventoryModel = inventory;
    // Comes after both fields are set, because filling a card asks inTeam, which looks at the team
    // model.
    _inventoryList->setViewModel(inventory);
    _teamModel->onAdded += bind(this, &HeroTaskPrepareWindow::heroAdded);
    _teamModel->onRemoving += bind(this, &HeroTaskPrepareWindow::heroLeaving);
    // Whether a tab is usable depends on the heroes in the inventory, so the tabs are asked again
    // along with the marks.
    _inventoryModel->onRefresh += bind(this, [this] {
        _tabPanel->refresh();
        refreshMarks();
    });
    // A refresh means new data for the team rather than a joined or departed hero: portraits are
    // refilled in place, then the counts are redone because weights may differ.
    _teamModel->onRefresh += bind(this, [this] {
        refillSlotPortraits();
        refreshCounts();
    });
    _tabPanel->refresh();
    _tabPanel->setCurrentTab(Tabs::Effective);
    _noHeroesText->object()->setActive(_inventoryModel->count() == 0);
    refreshCounts();
}

// Undoes the subscriptions of setModels when the window closes. The models are lent and may
// outlive the window, so they must not keep calling it; the null checks cover closing before any
// were set.
void HeroTaskPrepareWindow::stopListening() {
    if (_teamModel) {
        _teamModel->onAdded.removeAll(this);
        _teamModel->onRemoving.removeAll(this);
        _teamModel->onRefresh.removeAll(this);
    }
    if (_inventoryModel) {
        _inventoryModel->onRefresh.removeAll(this);
    }
    _inventoryList->setViewModel(nullptr);
}

// Runs for each card the list shows, and expects a PlayerHero in the payload, since it uses the
// hero without a test.
void HeroTaskPrepareWindow::fillInventoryCard(const Payload& data, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    addStamina(card, kListStaminaMargin);
    HeroPortraitInitializingExtension::initFromCast(card, heroOf(data), HeroPortraitSize::Small);
    if (const Ref<SceneObject> tick = item->findDescendant("Tick")) {
        tick->setActive(inTeam(heroOf(data)->id));
    }
    // A chosen hero stays bright even with no slot left, because clicking the card again is how to
    // take the hero out. Others darken once no open slot accepts them.
    card->setDarkened(!inTeam(heroOf(data)->id) && !freeSlotFor(*heroOf(data)));
}

/// Once for each card, which keeps it when it shows another hero.
void HeroTaskPrepareWindow::addStamina(const Ref<HeroPortrait>& card, float margin) {
    if (!card->stamina) {
        instantiate(_staminaTemplate, card)->init(card, false, margin);
    }
}

/// The chosen heroes may have changed under the same ids, as after a rest bought for one of them.
void HeroTaskPrepareWindow::refillSlotPortraits() {
    // Matches by id and swaps in the model's current object. Portraits still shrinking away are
    // not found here, because heroLeaving has moved them out of the slot list; one whose hero is
    // no longer in the team is left as it is.
    for (const Ref<HeroPortrait>& portrait : _heroRequirementList->getComponentsInChildren<HeroPortrait>()) {
        const Ptr<PlayerHero> shown = portrait->hero.as<PlayerHero>();
        const Ptr<PlayerHero> chosen =
            shown ? _teamModel->current().find([&](const Ptr<PlayerHero>& hero) { return hero->id == shown->id; })
                  : nullptr;
        if (chosen) {
            addStamina(portrait, kListStaminaMargin);
            HeroPortraitInitializingExtension::initFromCast(portrait, chosen, HeroPortraitSize::Small);
        }
    }
}

// Tabs

bool HeroTaskPrepareWindow::tabUsable(Tabs tab) const {
    // Mercs is refused outright, and any other tab is refused until both a task and an inventory
    // exist. After that one hero who suits both the tab and the task is enough.
    if (tab == Tabs::Mercs || !_inventoryModel || !_wrapper) {
        return false;
    }
    return _inventoryModel->has([&](const Ptr<PlayerHero>& hero) {
        return HeroTasksPresenter::meetsTabAndRequirement(tab, hero, *_wrapper->data);
    });
}

// The tab passed in is not used: the model is refreshed the same way for each of them, and
// currentTab tells which one is open.
void HeroTaskPrepareWindow::selectTab(Tabs) {
    if (_inventoryModel) {
        _inventoryModel->refresh(true);
    }
    TryReady();
}

// Choosing

/// A resting hero is only listed; a hero that fits no open place is refused without a word.
void HeroTaskPrepareWindow::onItemClicked(const Ref<SceneObject>&, const Payload& data, const Ref<ItemsListView>&) {
    const Ptr<PlayerHero> hero = heroOf(data);
    if (!hero) {
        return;
    }
    // Tested before the Recovering tab, so a chosen hero can be taken out from there too. This
    // only asks for the change; the portrait moves later, in heroLeaving.
    if (inTeam(hero->id)) {
        onHeroRemove(hero->id);
        setCurrentTab(Tabs::Effective);
    } else if (currentTab() == Tabs::Recovering) {
        return;
    } else if (_teamModel->count() < _slots.count() && freeSlotFor(*hero)) {
        onHeroAdd(hero->id);
    }
    // Reached for a refused hero as well, so the event means that a card was clicked, not that the
    // team changed. Clicks without a hero and clicks on unchosen heroes in the Recovering tab have
    // returned by now.
    service<IEventDispatcher>()->executeEvent(kPortraitInteract, ItemsListView::ClickType::Click);
}

void HeroTaskPrepareWindow::onItemDoubleClicked(const Ref<SceneObject>&, const Payload& data,
                                                const Ref<ItemsListView>&) {
    if (const Ptr<PlayerHero> hero = heroOf(data)) {
        HeroInfoScreen::onHeroInfo(_inventoryModel->current(), hero);
    }
}

bool HeroTaskPrepareWindow::inTeam(const std::string& heroId) const {
    return _teamModel && _teamModel->has([&](const Ptr<PlayerHero>& hero) { return hero->id == heroId; });
}

// Returns the first empty slot whose requirement the hero meets, or null. As the rows are sorted
// by rarity and then faction, a hero who fits the first and third slots lands in the first.
Ref<HeroRequirementItem> HeroTaskPrepareWindow::freeSlotFor(const PlayerHero& hero) const {
    return _slots.find([&](const Ref<HeroRequirementItem>& slot) {
        const Ptr<HeroRequirement> requirement = slot->getComponent<DataMarker>()->data.object<HeroRequirement>();
        return !slot->getComponentInChildren<HeroPortrait>() && HeroRequirementExtension::meets(hero, *requirement);
    });
}

// Compares ids rather than pointers, because refillSlotPortraits can give a portrait a different
// object for the same hero.
Ref<HeroRequirementItem> HeroTaskPrepareWindow::slotHolding(const std::string& heroId) const {
    return _slots.find([&](const Ref<HeroRequirementItem>& slot) {
        const Ref<HeroPortrait> portrait = slot->getComponentInChildren<HeroPortrait>();
        const Ptr<PlayerHero> shown = portrait ? portrait->hero.as<PlayerHero>() : nullptr;
        return shown && shown->id == heroId;
    });
}

void HeroTaskPrepareWindow::heroAdded(const Payload& data, int) {
    const Ptr<PlayerHero> hero = heroOf(data);
    const Ref<HeroRequirementItem> slot = hero ? freeSlotFor(*hero) : nullptr;
    if (!slot) {
        service<ILog>()->LogErrorFormat(LogTag, "failed to find slot for '{0}'", hero ? hero->id : "");
        // The team model has reported the hero as added even though no slot takes the portrait, so
        // the counts still have to follow the model.
        refreshCounts();
        return;
    }
    const Ref<HeroPortrait> portrait = instantiate(_heroTemplate, slot->object());
    portrait->object()->setActive(true);
    addStamina(portrait, kSlotStaminaMargin);
    HeroPortraitInitializingExtension::initFromCast(portrait, hero, HeroPortraitSize::Small);
    RectTransform::of(portrait)->fillParent();
    // The click handler keeps a copy of the id, so it goes on naming the right hero after the
    // portrait is refilled with a new object.
    const std::string id = hero->id;
    portrait->button()->onClick += bind(this, [this, id] { onHeroRemove(id); });
    // The card pops into its slot, and its own animations wait until it is there. A new scale tween replaces the one
    // running on the card, so no separate timers are kept to stop.
    portrait->animator->setEnabled(false);
    portrait->transform()->setLocalScale(Vec3::zero());
    const float seconds = GUIConstant::animationDuration(kPopIn);
    const Ref<HeroPortrait> popped = portrait;
    Tweens::scaleTo(portrait->object(), Vec3::one(),
                    {.time = seconds,
                     .ease = EaseCurveType::easeOutBack,
                     .ignoreTimeScale = true,
                     .onComplete = bind(this, [popped] {
                         // The card can be destroyed while it is still growing, so it is tested
                         // before its animator is touched.
                         if (popped) {
                             popped->animator->setEnabled(true);
                         }
                     })});
    // Runs after the portrait hangs in its slot: from then on freeSlotFor skips that slot, and
    // inventory heroes who could only have gone there turn dark.
    refreshMarks();
    refreshCounts();
}

void HeroTaskPrepareWindow::heroLeaving(const Payload& data) {
    const Ptr<PlayerHero> hero = heroOf(data);
    const Ref<HeroRequirementItem> slot = hero ? slotHolding(hero->id) : nullptr;
    if (!slot) {
        service<ILog>()->LogErrorFormat(LogTag, "failed to find slot for '{0}'", hero ? hero->id : "");
        return;
    }
    // The card shrinks away outside the slot, which is free at once.
    const Ref<HeroPortrait> leaving = slot->getComponentInChildren<HeroPortrait>();
    // Moving the card out from under the slot is what frees it, since the searches look for
    // portraits among the slot's children. It has to happen before refreshMarks, or heroes who fit
    // this slot would stay dark.
    leaving->object()->setParent(object(), true);
    // A click during the shrinking would otherwise ask to remove the same hero again.
    leaving->button()->setInteractable(false);
    leaving->animator->setEnabled(false);
    const Ref<SceneObject> gone = leaving->object();
    Tweens::scaleTo(gone, Vec3::one() * kShrunk,
                    {.time = GUIConstant::animationDuration(kPopOut),
                     .ignoreTimeScale = true,
                     .onComplete = bind(this, [gone] { SceneUtils::disableDestroy(gone); })});
    refreshMarks();
    // The id is passed because the model announces the removal while it may still list the hero.
    refreshCounts(hero->id);
}

// Counts

float HeroTaskPrepareWindow::bonusChance(const List<Ptr<PlayerHero>>& team, float requiredWeight) {
    // Heroes without a goHero add nothing. Weights of 3 and 4 against a required 10 give 0.7,
    // while 12 against 10 is capped at 1. A required weight of zero or less gives 1 and avoids the
    // division.
    float weight = 0;
    for (const Ptr<PlayerHero>& hero : team) {
        weight += static_cast<float>(hero->goHero ? hero->goHero->Weight : 0);
    }
    return requiredWeight > 0 ? std::min(1.0f, weight / requiredWeight) : 1.0f;
}

// Redoes the figures and the start button's lock from the team without leavingId. With three slots
// full and one hero leaving, this gives 2/3 and a locked button, where counting that hero would
// still show 3/3.
void HeroTaskPrepareWindow::refreshCounts(const std::string& leavingId) {
    const List<Ptr<PlayerHero>> team =
        _teamModel ? _teamModel->current().filter([&](const Ptr<PlayerHero>& hero) { return hero->id != leavingId; })
                   : List<Ptr<PlayerHero>>();
    const int chosen = team.count();
    const int slots = _slots.count();
    const bool filled = chosen == slots;
    _rewardChance->setText(format("{0}/{1}", chosen, slots));
    _rewardChance->setColor(filled ? kFull : kShort);

    const float chance = bonusChance(team, _wrapper ? _wrapper->data->req_weight : 0);
    _rewardAdditionalChance->setText(GUIUtils::formatPercent(roundToInt(chance * kPercent)));
    // The colour follows the exact chance and the text the rounded one: 0.4 gives kShort, 0.7
    // white and 1 kFull, while 0.996 is written as 100 percent but stays white.
    _rewardAdditionalChance->setColor(chance < kHalfChance ? kShort : chance < 1 ? Color::white() : kFull);

    if (filled) {
        unlockMe();
        // Sent on each recount that finds the slots full, not just on the change from short to
        // full, so listeners must accept repeats.
        service<IEventDispatcher>()->executeEvent(kFilledEvent);
    } else {
        // Has to come before the label is looked up: lockMe creates _locker on first use, and the
        // next line uses it without a null check.
        lockMe(kNotReady, LockReason::Error);
        if (const Ref<Text> label = _locker->lockButton()->getComponentInChildren<Text>()) {
            label->setText(format(label->text(), chosen, slots));
        }
    }
    service<ILog>()->Log(LogTag, "chances refreshed");
}

void HeroTaskPrepareWindow::lockMe(const std::string& lockedText, LockReason reason) {
    // Created on the first lock and reused later, so a team that is full from the start never
    // needs one.
    if (!_locker) {
        _locker = make<LockableContainer>()->init({}, {_startButton->object()});
    }
    _locker->lockMe(nullptr, _startButton->object()->parent(), lockedText, {}, reason);
}

void HeroTaskPrepareWindow::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

// Applies the darkening rule of fillInventoryCard to cards already on show, without refilling
// them. The two conditions must stay alike, or a card's look would depend on which of them ran
// last.
void HeroTaskPrepareWindow::refreshMarks() {
    for (const Ref<HeroPortrait>& card : _inventoryList->getComponentsInChildren<HeroPortrait>()) {
        if (const Ptr<PlayerHero> hero = card->hero.as<PlayerHero>()) {
            card->setDarkened(!inTeam(hero->id) && !freeSlotFor(*hero));
        }
    }
}

} // namespace tw
