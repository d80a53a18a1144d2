/*
 * Turns the tech tree's data into calls on the upgrade window and the window's clicks into
 * requests to the model. The constructor loads the window and subscribes to both sides;
 * updateUpgradeWindow then remembers the buff and takes one of two paths, showOwn for the player's
 * ship or showLocked for a tree handed in. After a click nothing is redrawn here directly: the
 * window changes when the model reports a ship update, which runs showOwn again for the remembered
 * buff. Closing the window ends that subscription.
 */
#include "game/ships/techtree/windows/TechTreePresenter.h"

#include "base/Numbers.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/gui/core/IGUIManager.h"
#include "game/server/IServerTime.h"
#include "game/ships/techtree/BuffPercent.h"
#include "game/ships/techtree/windows/ShipUpgradeWindow.h"

#include <cmath>

namespace tw {
namespace {

constexpr float kSecondsInMinute = 60.0f;

// A buff without player data counts as not unlocked, and levelOf gives it level 0.
bool isUnlocked(const TechTreeBuffWrapper& buff) {
    return buff.playerBuffData && buff.playerBuffData->status == TechTreeBuffStatus::unlocked;
}

int levelOf(const TechTreeBuffWrapper& buff) {
    return buff.playerBuffData ? buff.playerBuffData->current_lvl : 0;
}

// The level is used directly as an index. With five entries, level 4 reads the last one and level
// 5, asked for as the next level, gives 0.
int percentAt(const Buff& buff, int level) {
    return buff.levels.hasIndex(level) ? BuffPercent::whole(buff.levels[level]) : 0;
}

} // namespace

TechTreePresenter::TechTreePresenter(Ptr<IGUIManager> guiManager, Ptr<ITechTreeModel> techTreeModel,
                                     Ptr<IServerTime> serverTime, Ptr<IEventDispatcher> eventDispatcher)
    : _guiManager(std::move(guiManager)),
      _techTreeModel(std::move(techTreeModel)),
      _serverTime(std::move(serverTime)),
      _eventDispatcher(std::move(eventDispatcher)) {
    _shipUpgradeWindow = _guiManager->loadWindow<ShipUpgradeWindow>();
    _techTreeModel->onShipUpdate += bind(this, &TechTreePresenter::refresh);
    _shipUpgradeWindow->onClosing += bind(this, &TechTreePresenter::close);
    _shipUpgradeWindow->onUpgradeClick += bind(this, &TechTreePresenter::upgradeClick);
    _shipUpgradeWindow->onSkipClick += bind(this, &TechTreePresenter::skipUpgradeClick);
}

void TechTreePresenter::updateUpgradeWindow(const std::string& buffName, const Ptr<GOTechTree>& techTree,
                                            bool isLocked) {
    // This flag concerns the view, not the buff: it selects the read-only display, while the
    // buff's own lock is tested by isUnlocked. Both values are stored first because refresh
    // depends on them.
    _isLocked = isLocked;
    _currentBuff = buffName;
    if (isLocked) {
        showLocked(techTree, buffName);
    } else {
        showOwn(buffName);
    }
    _shipUpgradeWindow->show();
}

/// A locked buff whose unlock step runs is in progress too, so that it offers the skip and not the unlock again.
UpgradeStatus TechTreePresenter::statusOf(const TechTreeBuffWrapper& buff, const std::string& upgrading,
                                          int metRequirements) {
    const Ptr<GOTechTreeBuff>& player = buff.playerBuffData;
    // The order of the tests matters. The maximum comes first, so a finished buff reads Full even
    // while another buff's step runs.
    if (player && player->current_lvl == player->max_level) {
        return UpgradeStatus::Full;
    }
    // Without the check for an empty name, a ship on which nothing runs would report
    // AnotherUpgrade for its buffs.
    if (!upgrading.empty() && upgrading != buff.buffId) {
        return UpgradeStatus::AnotherUpgrade;
    }
    if (upgrading == buff.buffId) {
        return UpgradeStatus::Progress;
    }
    if (isUnlocked(buff)) {
        return UpgradeStatus::Upgrade;
    }
    // With three requirements, two met give RequementsFail and three give Lock. A buff without a
    // template needs none, so it gives Lock.
    const int needed = buff.template_ ? buff.template_->reqs.count() : 0;
    return metRequirements < needed ? UpgradeStatus::RequementsFail : UpgradeStatus::Lock;
}

int TechTreePresenter::skipPrice(float pricePerMinute, std::int64_t secondsLeft) {
    // Rounded up at the end: at 2 a minute, 45 seconds come to 1.5 and cost 2, and 0 seconds cost
    // 0. Keep the division before the multiplication, since a tiny float difference near a whole
    // number can move the ceiling by one.
    const float price = pricePerMinute / kSecondsInMinute * static_cast<float>(secondsLeft);
    return static_cast<int>(std::ceil(price));
}

void TechTreePresenter::showOwn(const std::string& buffName) {
    const Ptr<TechTreeBuffWrapper> buff = _techTreeModel->getBuff(buffName);
    if (!buff) {
        return;
    }
    // Filled by getUpgradingBuff with the time at which the running step ends; it is read below
    // only when that step is this buff's.
    std::int64_t doneAt = 0;
    const std::string upgrading = _techTreeModel->getUpgradingBuff(doneAt);
    // The count of met requirements decides the status, and the names mark the single lines in
    // showRequirements.
    const List<std::string> met = _techTreeModel->checkBuffRequirements(buff);
    _shipUpgradeWindow->setLocked(false);
    _shipUpgradeWindow->setUpgStatus(statusOf(*buff, upgrading, met.count()));
    showValues(*buff);
    showPrice(*buff);
    if (upgrading == buffName && buff->template_) {
        // Step 0 is the unlock. An unlocked buff at level 2 is on its way to step 3; showPrice
        // counts in the same way.
        const int step = isUnlocked(*buff) ? levelOf(*buff) + 1 : 0;
        // The remaining time is measured against the server's time, and the timer's callback keeps
        // the skip price in line with it.
        _shipUpgradeWindow->setUpgradeTime(doneAt - _serverTime->nowTimestamp(), buff->template_->stepDuration(step),
                                           bind(this, &TechTreePresenter::updateSkipPrice));
    }
    // Comes after setUpgStatus, which shows the requirements block that showRequirements may have
    // to hide again.
    if (!isUnlocked(*buff)) {
        showRequirements(*buff, met);
    }
}

void TechTreePresenter::showLocked(const Ptr<GOTechTree>& techTree, const std::string& buffName) {
    const Ptr<TechTreeBuffWrapper> buff = _techTreeModel->getBuff(techTree, buffName);
    if (!buff) {
        return;
    }
    // Only two statuses are used for this view: Upgrade keeps the level text visible and Lock
    // hides it. The buttons that they switch on are covered by setLocked(true) below.
    _shipUpgradeWindow->setUpgStatus(isUnlocked(*buff) ? UpgradeStatus::Upgrade : UpgradeStatus::Lock);
    showValues(*buff);
    _shipUpgradeWindow->setLocked(true);
}

void TechTreePresenter::showValues(const TechTreeBuffWrapper& buff) {
    const int level = levelOf(buff);
    if (buff.buffData && buff.buffData->hasCardBonus()) {
        _shipUpgradeWindow->updateCardBonus(buff.buffId, level, buff.buffData->getHeroExp(level),
                                            buff.buffData->getHeroExp(level + 1));
    } else {
        // An empty buff stands in for missing data, so percentAt can take a reference; it is
        // declared out here to outlive that reference.
        const Buff none;
        const Buff& values = buff.buffData ? *buff.buffData : none;
        _shipUpgradeWindow->update(buff.buffId, level, percentAt(values, level), percentAt(values, level + 1));
    }
}

void TechTreePresenter::showPrice(const TechTreeBuffWrapper& buff) {
    if (!buff.template_) {
        return;
    }
    const int step = isUnlocked(buff) ? levelOf(buff) + 1 : 0;
    if (const Ptr<RecompenseHelper> price = buff.template_->stepPrice(step)) {
        _shipUpgradeWindow->setUpgradePrice(price);
    }
}

void TechTreePresenter::showRequirements(const TechTreeBuffWrapper& buff, const List<std::string>& met) {
    // Hiding the list does not change the status: statusOf still counts these requirements.
    if (!buff.template_ || buff.template_->hide_reqs == 1) {
        _shipUpgradeWindow->setRequements(nullptr, nullptr);
        return;
    }
    OrderedMap<std::string, bool> requirements;
    List<int> values;
    for (const Ptr<Requirement>& requirement : buff.template_->reqs) {
        const std::string entity = enumName(requirement->entity);
        requirements.set(entity, met.contains(entity));
        values.push_back(requirement->value);
    }
    // The window reads both lists during this call and keeps no pointer to them, so locals are
    // enough.
    _shipUpgradeWindow->setRequements(&requirements, &values);
}

// Runs on the timer's updates. Any fraction of a second is dropped before the price is worked out.
void TechTreePresenter::updateSkipPrice(TimeSpan left) {
    const auto price = make<RecompenseHelper>();
    price->premium = skipPrice(_techTreeModel->settings()->time_skip_minute_price_prem,
                               static_cast<std::int64_t>(left.totalSeconds()));
    _shipUpgradeWindow->setSkipPrice(price);
}

void TechTreePresenter::refresh() {
    // A ship update concerns the player's own tree, so a read-only view must not be overwritten by
    // it. For the own ship the redraw also closes an open preview of the next level.
    if (!_isLocked && _shipUpgradeWindow) {
        showOwn(_currentBuff);
    }
}

void TechTreePresenter::upgradeClick(const std::string& buffId) {
    const Ptr<TechTreeBuffWrapper> buff = _techTreeModel->getBuff(buffId);
    // The buff is read again at the click, so the request follows its present state: upgrade when
    // unlocked, otherwise unlock.
    const bool unlocked = buff && isUnlocked(*buff);
    _techTreeModel->buffLevelUp(buffId, unlocked ? BuffLevelUpMethod::upgrade : BuffLevelUpMethod::unlock);
}

void TechTreePresenter::skipUpgradeClick() {
    _techTreeModel->buffSkipTime();
}

/// The ship camera comes back from the cabin.
void TechTreePresenter::close() {
    // Without this, later ship updates would still reach refresh after the window has closed.
    _techTreeModel->onShipUpdate.removeAll(this);
    _eventDispatcher->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
}

} // namespace tw
