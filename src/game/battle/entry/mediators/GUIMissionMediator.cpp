#include "game/battle/entry/mediators/GUIMissionMediator.h"

#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {

void GUIMissionMediator::requestEpisode(const std::string& playerMissionId, Action<> onDone) {
    SMBattlePreviewParams parameters;
    parameters.mission = playerMissionId;
    parameters.episode = _episodeId;
    requestBattle(parameters, std::move(onDone));
}

void GUIMissionMediator::initStatData() {
    addStatField(FieldGroups::BattlePvE, "battle_reason", EventFieldType::td, "pve");
    for (const FieldGroups group : {FieldGroups::BattlePvE, FieldGroups::BattleHeroStamina}) {
        addStatField(group, "mission_id", EventFieldType::td16, _missionId);
        addStatField(group, "episode_id", EventFieldType::td16, _episodeId);
    }
    addStatField(FieldGroups::BattlePvE, "VIP_type", EventFieldType::pd16, vipMultiplierType());
}

BattleEndMode GUIMissionMediator::endModeOfWin() const {
    const bool nothingPaid = RecompenseHelperInfo::getInfo(_battleResult->rewards).isEmpty && !paysCompletionChest();
    return nothingPaid ? BattleEndMode::Continue : BattleEndMode::Claim;
}

bool GUIMissionMediator::paysCompletionChest() const {
    const Ptr<RecompenseHandle>& chest = _battleResult->completionChest;
    return chest && RecompenseHelperInfo::getInfo(chest->recompense).hasClaimable;
}

bool GUIMissionMediator::hasEndWindow() const {
    return _parameters->isShowEndSequence || alwaysShowsEndWindow();
}

void GUIMissionMediator::onBattleEnd() {
    if (!hasEndWindow()) {
        // A battle without its end window reports its result twice: now, before the finish request, whose answer may
        // be lost with the connection, and again with the answer's rewards.
        _controller->sendStat(_battleResult, false);
    }
    GUIBaseBattleMediator::onBattleEnd();
}

// A quest that turns the end sequence off for a mission battle wants it to end where it ends, without a window to
// close.
void GUIMissionMediator::showBattleEndDialogInner() {
    if (!hasEndWindow()) {
        releaseRewards();
        return;
    }
    const BattleEndMode modeOfLoss =
        _parameters->isReplayButtonAvailable ? BattleEndMode::Retry : BattleEndMode::Continue;
    _endPresenter = showEndWindow(_battleResult->isWin ? endModeOfWin() : modeOfLoss);
    _endPresenter->onRepeat += bind(this, [this] {
        leaveEndWindow();
        repeat();
    });
}

void GUIMissionMediator::leaveEndWindow() {
    _endPresenter->onClose.removeAll(this);
    _endPresenter->close();
    _parameters->isPreviewWindowAvailable = false;
}

} // namespace tw
