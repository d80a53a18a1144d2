/*
 * Runs an attack on a building from the preview request to the reward claim. start() stores the
 * site's id and times and requests the preview, after which a model of the site locks or unlocks
 * the preparation window as the site changes. Once the server has prepared the battle, control
 * waits for a battle_started message, which either aborts with an error or hands over to the base
 * class. After the battle the site is followed again, and the end window opens when both the base
 * has asked for it and the site's update has come.
 */
#include "game/battle/entry/mediators/GUIBuildingMediator.h"

#include "base/Text.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "game/map/sites/PvPBuildingHelper.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "GUIEncounterMediator";
constexpr char kConnectionError[] = "connection_error";

/// Why the server's confirmation refuses the battle, if it does.
std::optional<std::string> refusalOf(const Json& message) {
    // An empty message carries no objection and lets the battle go on. It has to be tested before
    // the diff is looked for, because a missing diff is taken for a connection error.
    if (message.empty()) {
        return std::nullopt;
    }
    const Json diff = ServerMessageUtility::getUserFromEvent(message);
    if (diff.isNull()) {
        return kConnectionError;
    }
    // A status of "error" refuses with the server's own message, or with the connection error if
    // it sent none. With status "error" and message "busy" the result is "busy"; another status,
    // or none, means no refusal.
    const Json result = ObjectUtils::firstByPath(diff, "service_battle.result");
    if (result["status"].stringOr("") == "error") {
        return result["message"].stringOr(kConnectionError);
    }
    return std::nullopt;
}

// Looks the site up from the player state on each call, so no step works with a wrapper kept from
// before a server update. The result can be null, which start() rules out before it stores the id.
Ptr<PvPBuildingWrapper> buildingOf(const std::string& id) {
    return PvPBuildingUtility::getPvPBuilding(service<IPlayerState>(), service<ISimpleLibrary<PvPBuildingTemplate>>(),
                                              id);
}

} // namespace

void GUIBuildingMediator::open(const std::string& buildingId, const Ptr<BattleFlowParameters>& battleParameters,
                               Action<> onBattleStarted) {
    IoCHelper::instantiate<GUIBuildingMediator>()->start(buildingId, battleParameters, std::move(onBattleStarted));
}

void GUIBuildingMediator::start(const std::string& buildingId, const Ptr<BattleFlowParameters>& battleParameters,
                                Action<> onBattleStarted) {
    useParameters(battleParameters);
    const Ptr<PvPBuildingWrapper> building = buildingOf(buildingId);
    // Without its site the battle has no price, arena or times to show, so it stops before the preview. The window
    // that asked for the battle may have hidden itself already, so it is given back as after a refused preview.
    if (!building) {
        _log->LogErrorFormat(kLogTag, "Building with id {0} not found", buildingId);
        abandon();
        return;
    }
    // Nor without the document's data of it: the time it has held its owner is read from there.
    if (!building->building || !building->building->building_data) {
        _log->LogErrorFormat(kLogTag, "Building {0} has no data", buildingId);
        abandon();
        return;
    }
    // getArena(), getBattlePrice() and followBuilding() all find the site by this id, so it is set
    // before the preview is requested.
    _buildingId = buildingId;
    _onBattleStarted = std::move(onBattleStarted);
    // The time already held is taken now because showBuildingEndWindow() adds the won time to it.
    // Read after the battle, it could already contain that time and count it twice.
    _battleResult->buildingResult = make<BuildingResult>();
    _battleResult->buildingResult->buildingOverallTime = building->template_->rewards_duration;
    _battleResult->buildingResult->buildingTimeBeforeBattle = building->timeSpent();

    SMBattlePreviewParams parameters;
    parameters.ident = buildingId;
    // The site is followed only once the window stands: a change before it would find no window and end the following.
    requestBattle(parameters, bind(this, [this] {
                      showPrepareScreen();
                      followBuilding(bind(this, &GUIBuildingMediator::updateStatus));
                      // The site may have been locked before the following began, so its state is
                      // read once here instead of waiting for the next change.
                      updateStatus();
                  }));
}

// Serves two phases: updateStatus() is the callback while the preparation is open,
// buildingUpdateReceived() after the battle. The former model is dropped first, so the callback of
// one phase can't fire in the other.
void GUIBuildingMediator::followBuilding(Action<> onChanged) {
    stopFollowingBuilding();
    _pvpBuildingModel = service<ISmartFactory<IPvPBuildingModel>>()->create();
    _pvpBuildingModel->setBuildingType(_buildingId);
    _pvpBuildingModel->onPvpBuildingStateChanged += onChanged;
}

// Clears the model's whole event, whichever of the two callbacks is on it. The pointer is kept,
// since claimBuildingRewards() still sends its claim through the model after the following has
// ended.
void GUIBuildingMediator::stopFollowingBuilding() {
    if (_pvpBuildingModel) {
        _pvpBuildingModel->onPvpBuildingStateChanged.clear();
        _pvpBuildingModel->Dispose();
    }
}

void GUIBuildingMediator::updateStatus() {
    const Ptr<PvPBuildingWrapper> building = buildingOf(_buildingId);
    _log->LogFormat(kLogTag, "PvP building availability {0}", building && building->available());
    // Without a loaded preparation there is no button to lock, so a change that comes then ends
    // the following.
    if (!_preparePresenter || !_preparePresenter->loaded()) {
        stopFollowingBuilding();
        return;
    }
    const Ptr<PvPBuildingData> data = building && building->building ? building->building->building_data : nullptr;
    if (!data) {
        // A site without its data is being dealt out again, as the map shows it: no attack until it is back.
        _preparePresenter->lockMe("dialog/pvp_building/button/shuffling", LockReason::Temporary);
        return;
    }
    // The owner is noted at each lock and compared once the site is free. Last locked under owner
    // 5 and free under 5, the window unlocks; free under 7, it stays locked. With no lock seen
    // yet, value_or compares the owner with itself and unlocks. A site without an owner counts as
    // owner 0.
    const std::int64_t owner = data->owner ? data->owner->id : 0;
    if (data->closed) {
        _preparePresenter->lockMe("dialog/pvp_building/button/shuffling", LockReason::Temporary);
        _lastLockOwnerID = owner;
    } else if (data->locked) {
        _preparePresenter->lockMe("dialog/general/button/busy", LockReason::Error);
        _lastLockOwnerID = owner;
    } else if (_lastLockOwnerID.value_or(owner) == owner) {
        // A site that changed hands while it was locked no longer has the defenders on show.
        _preparePresenter->unlockMe();
    }
}

std::string GUIBuildingMediator::getArena() {
    // Spaces are taken out of the template's arena name: "Old Harbour" becomes "OldHarbour".
    return text::replace(buildingOf(_buildingId)->template_->battle_arena, " ", "");
}

Ptr<RecompenseHelper> GUIBuildingMediator::getBattlePrice() {
    return buildingOf(_buildingId)->template_->battle_price;
}

void GUIBuildingMediator::initStatData() {
    const Ptr<PvPBuildingData> data = buildingOf(_buildingId)->building->building_data;
    addStatField(FieldGroups::BattlePvPBuiding, "battle_reason", EventFieldType::td, "pvp_building");
    addStatField(FieldGroups::BattlePvPBuiding, "building_type", EventFieldType::td16, _buildingId);
    addStatField(FieldGroups::BattlePvPBuiding, "building_lvl", EventFieldType::ui16, data->level);
    addStatField(FieldGroups::BattlePvPBuiding, "fortify_lvl", EventFieldType::ui16, data->fortify_level);
    addStatField(FieldGroups::BattleHeroStamina, "buiding_type", EventFieldType::td16, _buildingId);
}

void GUIBuildingMediator::onPrepareClosed() {
    // The site is let go before the base runs, so a change during the closing no longer reaches
    // updateStatus().
    stopFollowingBuilding();
    GUIBaseBattleMediator::onPrepareClosed();
}

// The answer itself is not used: the battle is held back until battle_started arrives through the
// server's data event. Removing the handler before adding it keeps a single subscription if this
// runs again.
void GUIBuildingMediator::battleServerPrepared(const Json&) {
    service<IServer>()->onData -= bind(this, &GUIBuildingMediator::checkMessageName);
    service<IServer>()->onData += bind(this, &GUIBuildingMediator::checkMessageName);
}

void GUIBuildingMediator::checkMessageName(const std::string& command, const Json& message) {
    if (command != "battle_started") {
        return;
    }
    // One confirmation settles the start, so the handler goes before either outcome. Left in
    // place, a later battle_started would start or abandon the battle a second time.
    service<IServer>()->onData -= bind(this, &GUIBuildingMediator::checkMessageName);
    stopFollowingBuilding();
    if (const std::optional<std::string> refusal = refusalOf(message)) {
        abandonWithError(*refusal);
    } else {
        // The base reads this kind's attack probability from the diff it is given, under the battle's id.
        GUIBaseBattleMediator::battleServerPrepared(ServerMessageUtility::getUserFromEvent(message));
    }
}

void GUIBuildingMediator::startBattle(Ref<IBattleScreen> screen) {
    GUIBaseBattleMediator::startBattle(screen);
    _onBattleStarted.callIfSet();
}

void GUIBuildingMediator::onBattleEnd() {
    // Without an end sequence showBattleEndDialogInner() opens no window and only releases the
    // rewards, so the statistics are sent here.
    if (!_parameters->isShowEndSequence) {
        _controller->sendStat(_battleResult, false);
    }
    // Followed before the base goes on, so an update that comes while the battle is being wound up
    // is caught. If it were missed, _buildingUpdateReceived would stay false and the end window
    // would not open.
    followBuilding(bind(this, &GUIBuildingMediator::buildingUpdateReceived));
    GUIBaseBattleMediator::onBattleEnd();
}

// The model goes at once; its claim, if any, goes out on a request of its own, which needs no following.
void GUIBuildingMediator::buildingUpdateReceived() {
    stopFollowingBuilding();
    _buildingUpdateReceived = true;
    showEndWindowWhenDue();
}

void GUIBuildingMediator::showBattleEndDialogInner() {
    if (!_parameters->isShowEndSequence) {
        releaseRewards();
        return;
    }
    _isEndWindowDue = true;
    showEndWindowWhenDue();
}

// The base's call and the site's update can come in either order. Each sets its flag and then
// calls this, so the first finds the other flag unset and the second opens the window. The
// update's handler is cleared on arrival, which keeps later site changes from opening another
// window.
void GUIBuildingMediator::showEndWindowWhenDue() {
    if (_isEndWindowDue && _buildingUpdateReceived) {
        service<IHomeThreadHelper>()->executeCoroutine(showBuildingEndWindow());
    }
}

Routine GUIBuildingMediator::showBuildingEndWindow() {
    co_await nextFrame;
    co_await nextFrame;

    // Looked up after the two frames, so the remaining time tested below is the one current at
    // that moment.
    const Ptr<PvPBuildingWrapper> building = buildingOf(_buildingId);
    // Only a win moves the time on: with 3600 before the battle and a skip_time of 600, the time
    // after it is 4200.
    if (_battleResult->isWin) {
        BuildingResult& times = *_battleResult->buildingResult;
        times.buildingTimeAfterBattle = times.buildingTimeBeforeBattle + building->template_->skip_time;
    }
    // The site's reward falls due only with a win and no time left. A win with 1 left still ends
    // with Continue; a win with 0 goes on to the claim.
    if (!_battleResult->isWin || building->building->building_data->time_left_until_reward > 0) {
        showEndWindow(BattleEndMode::Continue);
        co_return;
    }
    // The battle's rewards are appended to a helper made here, not to the template's own object,
    // which serves later battles too. The joined reward replaces the battle's before offerClaim()
    // opens the window.
    const auto siteReward = make<RecompenseHelper>(building->template_->rewards);
    siteReward->vipInfo = BonusesHelper::GetBonus(false);
    RecompenseHelper::Append(siteReward, _battleResult->rewards);
    _battleResult->rewards = siteReward;
    offerClaim();
}

void GUIBuildingMediator::offerClaim() {
    const Ptr<BattleEndPresenter> presenter = showEndWindow(BattleEndMode::Claim);
    // The handler is held by the presenter's own event, so a strong pointer in it would make a
    // cycle that keeps the presenter alive.
    presenter->onClaim += bind(this, [this, window = Weak<BattleEndPresenter>(presenter)] {
        claimBuildingRewards(window->claimButtonPosition());
    });
}

void GUIBuildingMediator::claimBuildingRewards(Vec3 buttonPosition) {
    // The exchange returns the old value, so the first tap sends the claim and further taps do
    // nothing. The flag stays set after a failed claim too.
    if (std::exchange(_claimed, true)) {
        return;
    }
    // Neither callback captures this or the window, only the button's position, so the answer may
    // come after both are gone.
    _pvpBuildingModel->pvpBuildingClaimRewards(
        [buttonPosition](const Ptr<RecompenseHelper>& reward) {
            RewardBlender::load()->showUI(buttonPosition, reward);
        },
        [](const std::string& error) { PvPBuildingHelper::onError(error); });
}

} // namespace tw
