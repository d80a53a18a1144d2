/*
 * Fills a site's window from the model's latest state and turns its buttons into server requests.
 * Opening loads and shows the window, then draws the page; each later change of the site's state
 * draws it again in full. Between these, a countdown moves the progress bar for a holder who waits
 * for a reward. Attacking closes the window first and then asks for the preview, and one flag
 * tells the closing handlers that the map interaction must go on. A locked site gets a window
 * filled once, without model or presenter.
 */
#include "game/map/sites/PvPBuildingPresenter.h"

#include "base/Format.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "game/map/sites/PvPBuildingHelper.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/map/sites/PvPBuildingWrapper.h"
#include "game/map/sites/windows/PVPBuildingWindow.h"
#include "game/map/sites/windows/SiteCountdown.h"

namespace tw {

void PvPBuildingPresenter::open(const Ptr<IPvPBuildingModel>& model) {
    const Ref<PVPBuildingWindow> window = service<IGUIManager>()->loadWindow<PVPBuildingWindow>();
    const auto presenter = make<PvPBuildingPresenter>(service<IEventDispatcher>(), service<IGUIManager>(), window,
                                                      model, service<ILocalization>(), service<IHomeThreadHelper>());
    // Filled once shown rather than from its `onShow`, as the locked window below: the window sets its buttons up
    // when it first becomes active, which would undo the buttons and the lock that the page gives.
    window->show();
    presenter->updatePreviewPage();
}

void PvPBuildingPresenter::openLocked(const std::string& buildingId) {
    const Ptr<ISimpleLibrary<PvPBuildingTemplate>> catalogue = service<ISimpleLibrary<PvPBuildingTemplate>>();
    const Ptr<PvPBuildingTemplate> site = catalogue->itemById(buildingId);
    // A site that is to take this one's place is what unlocks here, on its own terms.
    const Ptr<PvPBuildingTemplate> successor =
        catalogue->find([&](const Ptr<PvPBuildingTemplate>& it) { return it->inheritor == buildingId; });
    // A site that takes an earlier one's place is shown under the earlier one's id: when B names A
    // as its inheritor, opening B shows A's title, while the building id stays B.
    const std::string titleId = site->inheritor.empty() ? buildingId : site->inheritor;
    const int period = site->rewards_duration;
    const Ref<PVPBuildingWindow> window = service<IGUIManager>()->loadWindow<PVPBuildingWindow>();
    // No presenter listens to this window, so it has to end the map interaction itself.
    window->onClosing +=
        [] { service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop); };
    // Shown before it is filled and locked: the window sets its buttons up when it first becomes active, which would
    // undo a lock given before.
    window->show();
    window->setBuildingId(buildingId);
    window->setBuildingObjectId(titleId);
    window->setTitle(titleId);
    window->setOwnerProfileVisible(false);
    window->setTroopList(GOHeroUnknown::getThree());
    window->setRewards(BonusesHelper::withBonuses(site->rewards, false), nullptr);
    window->setProgressMax(period);
    // The bar stands empty, and its text gives the whole period instead of a remaining time.
    window->setProgressValue(0);
    window->setProgressBarText(TimeFormatter::formatTimeLong(period));
    const std::string pattern = service<ILocalization>()->localizedOrKey(LocPath::Locked::ByLevel);
    // The level comes from the successor's requirements when there is one, although the rewards
    // and the period above are the site's own.
    const int level = RequirementsHelper::level((successor ? successor : site)->requirements);
    window->lockMe(format(pattern, level), LockReason::Requirement);
}

PvPBuildingPresenter::PvPBuildingPresenter(Ptr<IEventDispatcher> bus, Ptr<IGUIManager> gui, Ref<PVPBuildingWindow> view,
                                           Ptr<IPvPBuildingModel> model, Ptr<ILocalization> localization,
                                           Ptr<IHomeThreadHelper> homeThread)
    : _bus(bus),
      _gui(gui),
      _view(view),
      _model(model),
      _localization(localization),
      _homeThread(homeThread),
      // The countdown holds the timer and the clock that the reward's seconds are counted with.
      _countdown(IoCHelper::instantiate<SiteCountdown>()) {
    _model->onPvpBuildingStateChanged += bind(this, &PvPBuildingPresenter::updatePreviewPage);
    _view->presenter = this;
    _view->onShow += bind(_view.get(), &PVPBuildingWindow::updateCurrencyVisible);
    _view->onClosed += bind(this, &PvPBuildingPresenter::onViewClosed);
    // The attack handler sets the flag before it closes the window, so this ends the interaction
    // on an ordinary close only.
    _view->onClosing += bind(this, [this] {
        if (!_attacking) {
            endInteraction();
        }
    });
}

// Undoes the subscription with the same binding that the constructor used, gives up the model, and
// stops the countdown, whose ticks would otherwise go on writing to the window.
void PvPBuildingPresenter::shutdown() {
    _model->onPvpBuildingStateChanged -= bind(this, &PvPBuildingPresenter::updatePreviewPage);
    _model->Dispose();
    _countdown->stop();
}

void PvPBuildingPresenter::updatePreviewPage() {
    const Ptr<PvPBuildingWrapper> site = _model->lastState();
    const Ptr<PvPBuildingData> data = site->dataOrClosed();
    // Only the title and the picture follow the replaced site; the building id, like the requests,
    // stays with the model's own site.
    const std::string titleId = site->inheritedBuildingId.empty() ? _model->buildingType() : site->inheritedBuildingId;
    _view->setBuildingId(_model->buildingType());
    _view->setBuildingObjectId(titleId);
    _view->setTitle(titleId);
    updateTroops(*data);

    _view->setOwnerProfileVisible(!data->closed);
    _view->setProgressTextVisibility(!data->closed);
    _view->setProgressVisibility(!data->closed);
    _view->setShowStatButtonVisibility(!data->closed);
    if (!data->closed) {
        _view->setOwnerProfile(site->userIsOwner(), site->hasReward(), data->message, data->owner);
        updateProgress(*site, *data);
    }
    _view->setRewards(BonusesHelper::withBonuses(site->template_->rewards, false), nullptr);
    // Has to follow the progress calls above, because it sets the visibility of the progress text
    // again, and the last call wins. For an open site that someone else holds, the text is shown
    // first and hidden here.
    updateButtons(*site, *data);
    _view->updateName(site->userIsOwner(), data->locked);

    // A site without statistics shows the defaults of an empty record.
    const Ptr<PvPBuildingStats> stats = data->stats ? data->stats : make<PvPBuildingStats>();
    _view->setTopList(stats->top);
    _view->setAttackStatistics(stats->captures, stats->attacks);
}

void PvPBuildingPresenter::updateTroops(const PvPBuildingData& data) {
    // Troops are handed to the window only when they differ from the last ones shown. The
    // remembered list is optional, and an unset one differs even from an empty list, so the first
    // page always fills the troops. Closing the site unsets it, so the same troops are filled in
    // again when it opens and replace the unknown heroes.
    if (data.closed) {
        _previousTroops.reset();
        _view->setTroopList(GOHeroUnknown::getThree());
    } else if (_previousTroops != data.troops) {
        _previousTroops = data.troops;
        _view->setTroopList(PvPBuildingHelper::toGOHeroes(data.troops));
        _view->changeFightButtonTitle(data.troops.empty() ? BattleTypeCapture::capture : BattleTypeCapture::battle);
    }
}

/// The remaining time is none with a reward waiting, the holder's own count, or else the one that the site sent.
void PvPBuildingPresenter::updateProgress(const PvPBuildingWrapper& site, const PvPBuildingData& data) {
    const int period = site.template_->rewards_duration;
    _view->setProgressMax(period);
    // A waiting reward fills the bar completely, whatever remaining time the data still holds.
    if (site.hasReward()) {
        _view->setProgressValue(period);
        _view->setProgressBarText(_localization->localizedOrKey(LocPath::Building::Progress_Claim));
    } else {
        showTimeLeft(period, site.userIsOwner() ? data.timeTillRewardOwnerActual() : data.time_left_until_reward);
    }
}

void PvPBuildingPresenter::showTimeLeft(int period, int secondsLeft) {
    const std::string pattern = _localization->localizedOrKey(LocPath::Building::Progress);
    // The bar shows the time that has passed, the text the time that is left: with a period of
    // 3600 and 600 seconds left, the bar stands at 3000 of 3600.
    _view->setProgressValue(period - secondsLeft);
    _view->setProgressBarText(format(pattern, TimeFormatter::formatTimeLong(secondsLeft)));
}

void PvPBuildingPresenter::startProgressTimer(int timeLeft, int maxTime) {
    // A count below zero is shown as zero, so the bar cannot run past its maximum.
    _countdown->start(timeLeft, bind(this, [this, maxTime](int left) { showTimeLeft(maxTime, std::max(left, 0)); }));
}

/// The holder's reward counts down every second while none waits, whether the site is busy, closed or open.
void PvPBuildingPresenter::updateButtons(const PvPBuildingWrapper& site, const PvPBuildingData& data) {
    const bool hasReward = site.hasReward();
    const bool isOwner = site.userIsOwner();
    const int period = site.template_->rewards_duration;
    // A waiting reward comes before closed, and closed before locked, so at most one of the three
    // buttons shows. A site both closed and locked shows the closed button, and with a reward only
    // the claim button.
    const bool closedShown = data.closed && !hasReward;
    const bool lockedShown = !closedShown && data.locked && !hasReward;
    _view->setClaimButtonVisibility(hasReward);
    _view->setClosedButtonVisibility(closedShown);
    _view->setLockedButtonVisibility(lockedShown);
    // The text is left visible only for the holder, while no reward waits and the site is not
    // shown as locked.
    if (lockedShown || !isOwner) {
        _view->setProgressTextVisibility(false);
    } else {
        _view->setProgressTextVisibility(!hasReward);
    }
    if (isOwner && !hasReward) {
        // The remaining time goes first and the full period second. Both are plain integers, so a
        // swap would compile and show a wrong bar.
        startProgressTimer(data.timeTillRewardOwnerActual(), period);
    }
    // Stricter than the state alone: the holder cannot attack their own site, and a reward has to
    // be claimed first.
    _view->setAttackButtonVisibility(site.available() && !isOwner && !hasReward);
    // The exact opposite of the condition that starts the countdown, so each update either starts
    // it or stops it. A site just lost, or a reward just earned, ends the ticking here.
    if (!isOwner || hasReward) {
        _countdown->stop();
    }
}

// Availability is read afresh at the tap, as the site may have become busy since the page was
// drawn. Once set, the attacking flag is never cleared, so a presenter starts one attack at most.
void PvPBuildingPresenter::onAttackHandler() {
    // A second tap while the window closes would send a second preview.
    if (_attacking || !_model->lastState()->available()) {
        return;
    }
    // Must be set before the window closes, since both the closing and the closed handler read it.
    _attacking = true;
    _view->close(true, true);
    // Runs only once the preview has been answered, which the battle entry requires.
    const auto startBattle = [this] { PvPBuildingHelper::startBattle(*_model, {}); };
    // The window has closed without ending the map interaction, so a refused preview ends it here, or the map would
    // stay zoomed on the site with nothing open.
    const auto giveUp = [this](const std::string& error) {
        PvPBuildingHelper::onError(error);
        endInteraction();
    };
    _model->pvpBuildingPreview(bind(this, startBattle), bind(this, giveUp));
}

void PvPBuildingPresenter::onClaimRewardHandler() {
    // The button's position is taken at the tap and kept by value, so the answer needs neither
    // this presenter nor the window to show the reward.
    const auto flyOut = [from = _view->claimButtonPosition()](const Ptr<RecompenseHelper>& reward) {
        RewardBlender::load()->showUI(from, reward);
    };
    _model->pvpBuildingClaimRewards(flyOut, &PvPBuildingHelper::onError);
}

void PvPBuildingPresenter::onEnhanceHandler() {
    // Nothing to do on success: the server's change of the site reaches the page through the
    // model's state event. Regrouping works the same way.
    _model->pvpBuildingEnhance({}, &PvPBuildingHelper::onError);
}

void PvPBuildingPresenter::onRegroupHandler() {
    _model->pvpBuildingRegroup({}, &PvPBuildingHelper::onError);
}

void PvPBuildingPresenter::endInteraction() {
    _bus->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
}

void PvPBuildingPresenter::onViewClosed() {
    // The list returns only for a player who came from it, did not attack and has no other window
    // open. It then waits for the camera event instead of opening over the moving map.
    if (!_attacking && _showSitesWindowOnClose && !_gui->currentWindow()) {
        _bus->addEventListener(GlobalEventsName::CameraAnimated, bind(this, &PvPBuildingPresenter::onCameraReturned));
    }
}

void PvPBuildingPresenter::onCameraReturned() {
    // Listens once: without the removal, every later camera animation would try to open the list.
    _bus->removeEventListener(GlobalEventsName::CameraAnimated, bind(this, &PvPBuildingPresenter::onCameraReturned));
    // The sites list is opened through its feature entry, which makes its presenter.
    _homeThread->execute([gui = _gui] {
        // Asked again, since another window may have opened between the close and this action. The
        // action holds the window manager itself and so does not depend on the presenter.
        if (!gui->currentWindow()) {
            service<IFeatureEntries>()->open("sites");
        }
    });
}

} // namespace tw
