#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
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
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

constexpr char kFilledEvent[] = "Task.Filled";
constexpr char kPortraitInteract[] = "hero_portrait_interact";
constexpr char kNoSlotTooltip[] = "hero_task_no_slot";
constexpr char kRestingTooltip[] = "hero_task_resting";
const Color kFull = Color::rgb(0xADE32B);
const Color kShort = Color::rgb(0xD00000);
constexpr float kHalfChance = 0.5f;
constexpr int kPercent = 100;
constexpr float kPopIn = 0.4f;
constexpr float kPopOut = 0.3f;
constexpr float kShrunk = 0.1f;

Ptr<PlayerHero> heroOf(const Payload& data) {
    return data.object<PlayerHero>();
}

} // namespace

TW_FIELDS(HeroTaskPrepareWindow, _title, _duration, _noHeroesText, _rewardChance, _rewardAdditionalChance,
          _startButtonText, _inventoryList, _heroRequirementList, _slotTemplate, _heroTemplate, _reward,
          _rewardAdditional, _rewardAdditionalGroup, _startButton);

void HeroTaskPrepareWindow::whenCreated() {
    GUIDialog::whenCreated();
    _duration->setColor(GUIConstant::ColorAttention());
    _inventoryList->onSetData = bind(this, &HeroTaskPrepareWindow::fillInventoryCard);
    _startButton->onClick += bind(this, [this] { onAttack(); });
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
    _wrapper = wrapper;
    const HeroTaskData& task = *wrapper->data;
    localization()->translate(_title, task.l10n ? task.l10n->title : task.ident);
    _duration->setText(
        format(localization()->localized(_duration), TimeFormatter::formatTimeLong(std::int64_t{task.duration})));
    _startButtonText->setText(text::toUpper(format(localization()->localized(_startButtonText),
                                                   TimeFormatter::formatTimeVerbose(std::int64_t{task.duration}))));
    _reward->setRewards(task.base_rewards);
    const bool hasBonus = task.bonus_rewards && !task.bonus_rewards->isListEmpty;
    _rewardAdditionalGroup->setActive(hasBonus);
    if (hasBonus) {
        _rewardAdditional->setRewards(task.bonus_rewards);
    }
    showSlots();
}

void HeroTaskPrepareWindow::showSlots() {
    SceneUtils::destroyChildren(_heroRequirementList, true);
    _slots.clear();
    List<Ptr<HeroRequirement>> slots = _wrapper->data->team;
    slots.sort([](const Ptr<HeroRequirement>& a, const Ptr<HeroRequirement>& b) {
        return a->hero_rarity != b->hero_rarity ? a->hero_rarity < b->hero_rarity : a->hero_faction < b->hero_faction;
    });
    for (const Ptr<HeroRequirement>& slot : slots) {
        const Ref<HeroRequirementItem> row = instantiate(_slotTemplate, _heroRequirementList);
        row->show(*slot);
        row->object()->getOrAddComponent<DataMarker>()->data = slot;
        _slots.push_back(row);
    }
}

void HeroTaskPrepareWindow::setModels(const Ptr<Heroes>& team, const Ptr<Heroes>& inventory) {
    _teamModel = team;
    _inventoryModel = inventory;
    _inventoryList->setViewModel(inventory);
    _teamModel->onAdded += bind(this, &HeroTaskPrepareWindow::heroAdded);
    _teamModel->onRemoving += bind(this, &HeroTaskPrepareWindow::heroLeaving);
    _inventoryModel->onRefresh += bind(this, [this] {
        _tabPanel->refresh();
        refreshMarks();
    });
    _tabPanel->refresh();
    _tabPanel->setCurrentTab(Tabs::Effective);
    _noHeroesText->object()->setActive(_inventoryModel->count() == 0);
    refreshCounts();
}

void HeroTaskPrepareWindow::stopListening() {
    if (_teamModel) {
        _teamModel->onAdded.removeAll(this);
        _teamModel->onRemoving.removeAll(this);
    }
    if (_inventoryModel) {
        _inventoryModel->onRefresh.removeAll(this);
    }
    _inventoryList->setViewModel(nullptr);
}

void HeroTaskPrepareWindow::fillInventoryCard(const Payload& data, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    HeroPortraitInitializingExtension::initFromCast(card, heroOf(data), HeroPortraitSize::Small);
    if (const Ref<SceneObject> tick = item->findDescendant("Tick")) {
        tick->setActive(inTeam(heroOf(data)->id));
    }
    card->setDarkened(!inTeam(heroOf(data)->id) && !freeSlotFor(*heroOf(data)));
}

// Tabs

bool HeroTaskPrepareWindow::tabUsable(Tabs tab) const {
    if (tab == Tabs::Mercs || !_inventoryModel || !_wrapper) {
        return false;
    }
    return _inventoryModel->has([&](const Ptr<PlayerHero>& hero) {
        return HeroTasksPresenter::meetsTabAndRequirement(tab, hero, *_wrapper->data);
    });
}

void HeroTaskPrepareWindow::selectTab(Tabs) {
    if (_inventoryModel) {
        _inventoryModel->refresh(true);
    }
    TryReady();
}

// Choosing

void HeroTaskPrepareWindow::onItemClicked(const Ref<SceneObject>& item, const Payload& data,
                                          const Ref<ItemsListView>&) {
    const Ptr<PlayerHero> hero = heroOf(data);
    if (!hero) {
        return;
    }
    if (inTeam(hero->id)) {
        onHeroRemove(hero->id);
        setCurrentTab(Tabs::Effective);
    } else if (currentTab() == Tabs::Recovering) {
        // A resting hero is listed, but cannot be sent; the tap says why.
        Tooltip::show(kRestingTooltip, item);
        return;
    } else if (_teamModel->count() < _slots.count() && freeSlotFor(*hero)) {
        onHeroAdd(hero->id);
    } else {
        Tooltip::show(kNoSlotTooltip, item);
    }
    service<IEventDispatcher>()->executeEvent(kPortraitInteract, ItemsListView::ClickType::Click);
}

bool HeroTaskPrepareWindow::inTeam(const std::string& heroId) const {
    return _teamModel && _teamModel->has([&](const Ptr<PlayerHero>& hero) { return hero->id == heroId; });
}

Ref<HeroRequirementItem> HeroTaskPrepareWindow::freeSlotFor(const PlayerHero& hero) const {
    return _slots.find([&](const Ref<HeroRequirementItem>& slot) {
        const Ptr<HeroRequirement> requirement = slot->getComponent<DataMarker>()->data.object<HeroRequirement>();
        return !slot->getComponentInChildren<HeroPortrait>() && HeroRequirementExtension::meets(hero, *requirement);
    });
}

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
        refreshCounts();
        return;
    }
    const Ref<HeroPortrait> portrait = instantiate(_heroTemplate, slot->object());
    portrait->object()->setActive(true);
    HeroPortraitInitializingExtension::initFromCast(portrait, hero, HeroPortraitSize::Small);
    RectTransform::of(portrait)->fillParent();
    const std::string id = hero->id;
    portrait->button()->onClick += bind(this, [this, id] { onHeroRemove(id); });
    // The card pops into its slot, and its own animations wait until it is there.
    portrait->animator->setEnabled(false);
    portrait->transform()->setLocalScale(Vec3::zero());
    const float seconds = GUIConstant::animationDuration(kPopIn);
    const Ref<HeroPortrait> popped = portrait;
    Tweens::scaleTo(portrait->object(), Vec3::one(),
                    {.time = seconds,
                     .ease = EaseCurveType::easeOutBack,
                     .ignoreTimeScale = true,
                     .onComplete = bind(this, [popped] {
                         if (popped) {
                             popped->animator->setEnabled(true);
                         }
                     })});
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
    leaving->object()->setParent(object(), true);
    leaving->button()->setInteractable(false);
    leaving->animator->setEnabled(false);
    const Ref<SceneObject> gone = leaving->object();
    Tweens::scaleTo(gone, Vec3::one() * kShrunk,
                    {.time = GUIConstant::animationDuration(kPopOut),
                     .ignoreTimeScale = true,
                     .onComplete = bind(this, [gone] { SceneUtils::disableDestroy(gone); })});
    refreshMarks();
    refreshCounts(hero->id);
}

// Counts

float HeroTaskPrepareWindow::bonusChance(const List<Ptr<PlayerHero>>& team, float requiredWeight) {
    float weight = 0;
    for (const Ptr<PlayerHero>& hero : team) {
        weight += static_cast<float>(hero->goHero ? hero->goHero->Weight : 0);
    }
    return requiredWeight > 0 ? std::min(1.0f, weight / requiredWeight) : 1.0f;
}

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
    _rewardAdditionalChance->setText(format("{0}%", roundToInt(chance * kPercent)));
    _rewardAdditionalChance->setColor(chance < kHalfChance ? kShort : chance < 1 ? Color::white() : kFull);

    _startButton->setInteractable(filled);
    if (filled) {
        service<IEventDispatcher>()->executeEvent(kFilledEvent);
        _startButtonText->setText(
            text::toUpper(format(localization()->localized(_startButtonText),
                                 TimeFormatter::formatTimeVerbose(std::int64_t{_wrapper->data->duration}))));
    } else {
        _startButtonText->setText(format(localization()->localized("dialog/tasks/button/not_ready"), chosen, slots));
    }
    service<ILog>()->Log(LogTag, "chances refreshed");
}

void HeroTaskPrepareWindow::refreshMarks() {
    for (const Ref<HeroPortrait>& card : _inventoryList->getComponentsInChildren<HeroPortrait>()) {
        if (const Ptr<PlayerHero> hero = card->hero.as<PlayerHero>()) {
            card->setDarkened(!inTeam(hero->id) && !freeSlotFor(*hero));
        }
    }
}

} // namespace tw
