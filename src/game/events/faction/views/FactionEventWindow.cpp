/*
 * Shows the faction event as stage tabs, the goals of the stage in view and its three rewards.
 * init binds the buttons and creates the tabs, so it comes before updateInfo, which fills them in.
 * The event data and the flags of what can still be taken arrive separately and are both kept. A
 * change of either, or of the tab, leads to updateRewardOffers, which redraws goals and rewards
 * for _currentTab.
 */
#include "game/events/faction/views/FactionEventWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/events/faction/FactionEventSettings.h"
#include "game/events/faction/views/FactionEventGoalItem.h"
#include "game/events/faction/views/FactionEventRewardOfferItem.h"
#include "game/events/faction/views/FactionEventTabButton.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

using Status = FactionEventTabButton::Statuses;

// A null entry counts as not done.
int doneGoals(const StringMap<Ptr<GOFactionMilestoneData>>& goals) {
    int done = 0;
    for (const auto& [key, goal] : goals) {
        done += goal && goal->done ? 1 : 0;
    }
    return done;
}

// The milestone is the index, from 0, of the stage in progress. With milestone 2, tab 0 is Locked,
// tab 1 Done, tab 2 Progress and tab 3 Future. So the stage just finished can still be opened,
// while the ones before it no longer take taps.
Status statusOf(int tab, int milestone) {
    if (tab == milestone - 1) {
        return Status::Done;
    }
    if (tab < milestone - 1) {
        return Status::Locked;
    }
    return tab == milestone ? Status::Progress : Status::Future;
}

} // namespace

TW_FIELDS(FactionEventWindow, _factionContent, _title, _cardBonus, _description, _tabPanel, _timerText, _claimButton,
          _premButton, _offerButton, _goalTemplate);

void FactionEventWindow::whenCreated() {
    GUIDialog::whenCreated();
    _timerText->object()->setActive(false);
    // The template is only a source for copies; updateGoals switches each copy on.
    _goalTemplate->object()->setActive(false);
}

void FactionEventWindow::whenDestroyed() {
    // The timer is registered with a shared service under this text, so it is withdrawn before the
    // dialog is taken down.
    service<IGUITimer>()->tryRemoveTimer(_timerText);
    GUIDialog::whenDestroyed();
}

void FactionEventWindow::show(const std::string& faction) {
    GUIDialog::show();
    localization()->translate(_title, faction);
    localization()->translate(_description, faction);
    _cardBonus->updateBonuses(BonusesHelper::GetCardBonusPercent());
    // A name that the enum does not know leaves the icon as it was.
    const std::optional<GOHeroFaction> value = Utils::tryParseEnum<GOHeroFaction>(faction);
    if (_topIcon && value) {
        _topIcon->setSprite(GUIConstant::factionSprite(*value));
    }
}

void FactionEventWindow::init(const Ptr<FactionEventInfoWrapper>& data) {
    _data = data;
    _claimButton->setEnvironment(bind(this, [this] { onClaim(); }));
    _premButton->setEnvironment(bind(this, [this] { onBuy(); }));
    // _currentTab is read at the tap, not here, so the purchase is for the stage then in view.
    _offerButton->setEnvironment(bind(this, [this] { onBuyReal(_currentTab); }));
    createTabs(_data->settings ? _data->settings->milestones.count() : 0);
    initTabs();
    // Taken off before it is put on, so that a repeated init does not make one selection run the
    // handler twice.
    _tabPanel->onSelected -= bind(this, &FactionEventWindow::setCurrentTab);
    _tabPanel->onSelected += bind(this, &FactionEventWindow::setCurrentTab);
}

// The new data replaces the old as a whole, but the number of tabs and their goal totals stay as
// init set them.
void FactionEventWindow::updateInfo(const Ptr<FactionEventInfoWrapper>& data) {
    _data = data;
    updateTabs();
    updateRewardOffers();
}

void FactionEventWindow::updateTimer(std::int64_t endTime) {
    const Ptr<IGUITimer> timer = service<IGUITimer>();
    // The old timer goes in either case, so a new end time replaces it, and a zero or negative one
    // leaves the text hidden with no timer.
    timer->tryRemoveTimer(_timerText);
    _timerText->object()->setActive(endTime > 0);
    if (endTime > 0) {
        timer->createUpdateTimer(GUITimerSettings::fromStop(_timerText, endTime).apply([](TimeSpan left) {
            return format("{0}", TimeFormatter::formatTimeLong(left));
        }));
    }
}

void FactionEventWindow::updateRewardsState(const FactionEventRewardState& state) {
    // Stored before drawing, because updateRewardOffers does nothing while there is no data; the
    // next updateInfo then draws with this state.
    _rewardsState = state;
    updateRewardOffers();
    // Only the first state may move the player to another tab; later ones, such as those after a
    // claim, leave the view alone.
    if (_firstRewardUpdate) {
        _firstRewardUpdate = false;
        openCurrentTabIfAllRewardsCollected();
    }
}

void FactionEventWindow::updateLoading(bool isLoading) {
    setLoadingActive(isLoading);
    _factionContent->setActive(!isLoading);
}

void FactionEventWindow::purchaseAnswered() {
    // Only the premium item needs telling: the real-money item hears its answer on the event bus.
    _premButton->purchaseAnswered();
}

// The index must be 0 for the free item, 1 for the premium one or 2 for the real-money one.
Ref<FactionEventRewardOfferItem> FactionEventWindow::item(int index) const {
    const Ref<FactionEventRewardOfferItem> items[] = {_claimButton, _premButton, _offerButton};
    return items[index];
}

// The panel selects none of them: the stage in view stays the first until the player taps a tab.
void FactionEventWindow::createTabs(int count) {
    List<std::string> names;
    // Titles count from 1 and tabs from 0, so tab 0 bears the title of stage 1.
    for (int stage = 1; stage <= count; ++stage) {
        names.push_back(service<ILocalization>()->localizedOrKey(format(StageTitle, stage)));
    }
    _tabs.clear();
    for (const Ref<TabButton>& tab : _tabPanel->init(names)) {
        _tabs.push_back(tab.as<FactionEventTabButton>());
    }
}

void FactionEventWindow::initTabs() {
    for (int tab = 0; tab < _tabs.count(); ++tab) {
        // The tabs are counted from the settings and the goals from the event data, so a tab may
        // have no goals entry and then gets a total of 0.
        const int goals = _data->milestones.hasIndex(tab) ? _data->milestones[tab].count() : 0;
        _tabs[tab]->init(tab, goals);
        NotificationUtils::notifyAboutMe(_tabs[tab]->object(), std::to_string(tab),
                                         {NotificationType::FactionEventReward});
    }
}

void FactionEventWindow::updateTabs() {
    for (int tab = 0; tab < _tabs.count(); ++tab) {
        const int done = _data->milestones.hasIndex(tab) ? doneGoals(_data->milestones[tab]) : 0;
        _tabs[tab]->update(statusOf(tab, _data->milestone), done);
    }
}

void FactionEventWindow::setCurrentTab(int index) {
    _currentTab = index;
    updateRewardOffers();
}

void FactionEventWindow::clearGoalItems() {
    for (const auto& [key, item] : _goalItems) {
        if (item) {
            SceneUtils::disableDestroy(item->object());
        }
    }
    _goalItems.clear();
}

// The stage in progress counts with the event's counters; those before it are done, those after it wait.
void FactionEventWindow::updateGoals() {
    // Cleared before the index check, so a stage without goals does not keep the rows of the last
    // tab.
    clearGoalItems();
    if (!_data->milestones.hasIndex(_currentTab)) {
        return;
    }
    const Ptr<FactionTierData>& settings = _data->settings;
    const bool inSettings = settings && settings->milestones.hasIndex(_currentTab);
    const GOHeroFaction faction = Utils::tryParseEnum<GOHeroFaction>(_data->faction).value_or(GOHeroFaction::undefined);
    for (const auto& [key, goal] : _data->milestones[_currentTab]) {
        if (!goal) {
            continue;
        }
        // The settings only add the hero here. Without an entry the hero id is empty and the row
        // names no hero.
        const Ptr<FactionMilestoneData>* setting = inSettings ? settings->milestones[_currentTab].find(key) : nullptr;
        const Ref<FactionEventGoalItem> item = GUIUtils::dupe(_goalTemplate);
        item->object()->setActive(true);
        item->init(key, goal->goal, goal->reward, faction, setting && *setting ? (*setting)->hero_id : std::string());
        const bool past = _currentTab < _data->milestone;
        const int counted = _currentTab == _data->milestone ? _data->counters.get(key) : 0;
        const bool done = past || goal->done;
        // With milestone 1 and goals of 50, a row on tab 0 shows 50/50 as done. On tab 1 a counter
        // of 70 is capped to 50/50 and stays undone until the data marks it. On tab 2 the row is
        // locked at 0/50, unless the data already marks it done.
        item->setValues(_currentTab > _data->milestone, done ? goal->goal : std::min(counted, goal->goal), done);
        _goalItems.set(key, item);
    }
}

// The server keeps one set of the three availabilities, and it speaks of the stage on offer alone. So only that stage's
// items take or buy: a later stage's rewards are shown locked, as a goal still ahead, and an earlier one's as taken.
// Offered on every tab, their buttons would take or buy the rewards of the stage on offer under another stage's look.
void FactionEventWindow::updateRewardOffers() {
    if (!_data) {
        return;
    }
    updateGoals();
    if (!_data->rewards.hasIndex(_currentTab) || !_data->rewards[_currentTab]) {
        return;
    }
    const Ptr<GOFactionRewardData>& reward = _data->rewards[_currentTab];
    const int onOffer = GOFactionEvent::rewardStage(_data->milestone);
    // Both are false on the stage on offer itself. With onOffer 1, tab 0 is earlier and tab 2 is
    // later.
    const bool later = _currentTab > onOffer;
    const bool earlier = _currentTab < onOffer;

    // The chests are those of the first stage's rewards; another stage shows one only where its own reward holds it.
    const std::map<std::string, ProductWrapper>& chests = _data->products->rewardProducts;
    // The result points into the products that _data holds, so it is used only within this call. A
    // null reward, or one without the chest in its inventory, gives null.
    const auto storeProduct = [&chests](const char* part, const Ptr<RecompenseHelper>& shown) -> const ProductWrapper* {
        const auto found = chests.find(part);
        const bool held = found != chests.end() && shown && shown->inventory.contains(found->second.id);
        return held ? &found->second : nullptr;
    };
    // Without the player's VIP data the rewards show as they stand, without bonuses: an empty item would hide the free
    // reward and its claim button from a player who has it to take.
    RewardItemWrapper free{.reward = BonusesHelper::withBonuses(reward->free, true), .isFree = true};
    free.storeProduct = storeProduct("free", reward->free);
    // setData looks at the lock before the claimed mark, so a later stage shows its lock whatever
    // the flag says.
    _claimButton->setData(free, earlier || !_rewardsState.freeAvalible, later, !later, true);

    RewardItemWrapper premium;
    if (reward->offer_for_prem) {
        // The price is what brings up the pay button: ignorePrice sets aside only a store product,
        // not an in-game price.
        premium.price = reward->offer_for_prem->price;
        premium.reward = BonusesHelper::withBonuses(reward->offer_for_prem->reward, true);
        premium.storeProduct = storeProduct("offer_for_prem", reward->offer_for_prem->reward);
    }
    _premButton->setData(premium, earlier || !_rewardsState.premAvalible, later, !later, true);
    // A stage sells only what its reward holds: no empty frame stands for an offer it does not make.
    _premButton->object()->setActive(reward->offer_for_prem != nullptr);
    _offerButton->object()->setActive(reward->offer_for_real != nullptr);

    RewardItemWrapper real;
    real.reward = reward->offer_for_real ? reward->offer_for_real->rewards : nullptr;
    real.storeProduct = storeProduct("offer_for_real", real.reward);
    const auto product = _data->products->offerProducts.find(_currentTab);
    // Only a stage already reached, with a store product of its own, can show a real-money price.
    // Here ignorePrice is false, so setData takes the price from the product.
    if (product != _data->products->offerProducts.end() && !later) {
        real.product = &product->second;
        _offerButton->setData(real, earlier || !_rewardsState.offerAvalible, false, true, false);
        _offerButton->setProduct(product->second);
    } else {
        // Without a product the item is locked, which also hides the claimed mark, and it loses
        // the last stage's ribbons. Only a later stage is greyed out as well, because isCurrent is
        // true for the others.
        _offerButton->clearSplashes();
        _offerButton->setData(real, earlier || !_rewardsState.offerAvalible, true, !later, true);
    }
}

void FactionEventWindow::openCurrentTabIfAllRewardsCollected() {
    const int current = _tabPanel->current();
    // No tab has been selected yet, so there is no finished stage to move on from.
    if (current == TabPanel::FakeStartTab) {
        return;
    }
    const bool anyLeft = _rewardsState.freeAvalible || _rewardsState.premAvalible || _rewardsState.offerAvalible;
    // Moves on only from the stage just finished, once its rewards are all taken. With milestone 2
    // and three tabs, tab 1 gives way to tab 2; the last tab has no next one and stays.
    if (current + 1 == _data->milestone && current < _tabPanel->count() - 1 && !anyLeft) {
        _tabPanel->changeCurrentTab(current + 1);
    }
}

} // namespace tw
