/*
 * Runs an attack on a player's ship, asking the server for a preview twice. The first request,
 * made in open, leads through showPreview to the preview window or straight to the prepare screen.
 * The second, made in battlePrepared, renews the preview, and its answer triggers the start. Both
 * are built from the ship and group that open stores.
 */
#include "game/battle/entry/mediators/GUIPvPShipBattleMediator.h"

#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/result/IBattleServer.h"
#include "game/battle/entry/preview/BattlePresenter.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/map/objects/PvPShipWrapper.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {

void GUIPvPShipBattleMediator::open(const Ptr<PvPShipWrapper>& shipData, const std::string& shipGroup,
                                    const Ptr<BattleFlowParameters>& battleParameters) {
    const auto mediator = IoCHelper::instantiate<GUIPvPShipBattleMediator>();
    mediator->_shipData = shipData;
    mediator->_shipGroup = shipGroup;
    mediator->useParameters(battleParameters);
    // The ship and the group must be set by now, because previewParameters reads both.
    mediator->requestBattle(mediator->previewParameters(), bind(mediator, &GUIPvPShipBattleMediator::showPreview));
}

// Shared by the first request and the renewal, so both name the same rival. The user id travels as
// decimal text: 1207 becomes "1207".
SMBattlePreviewParams GUIPvPShipBattleMediator::previewParameters() const {
    SMBattlePreviewParams parameters;
    parameters.ident = _shipGroup;
    parameters.enemy_id = std::to_string(_shipData->shipData->user_id);
    return parameters;
}

void GUIPvPShipBattleMediator::showPreview() {
    // A caller can switch the preview window off, and the prepare screen then opens directly.
    if (!_parameters->isPreviewWindowAvailable) {
        showPrepareScreen();
        return;
    }
    const auto presenter = IoCHelper::instantiate<BattlePresenter>();
    presenter->onNext += bind(this, &GUIPvPShipBattleMediator::showPrepareScreen);
    presenter->onCancel += bind(this, &GUIPvPShipBattleMediator::sendBattleCancel);
    presenter->init(_shipData, firstWave());
    makeWindowModalIfAsked();
}

std::string GUIPvPShipBattleMediator::getArena() {
    // The seeds service is the clock in play and a fixed source in tests.
    return make<RandomWithChance>(service<IRandomSeeds>()->nextSeed())->next(2) == 0 ? "Ship" : "AsianShip";
}

Ptr<RecompenseHelper> GUIPvPShipBattleMediator::getBattlePrice() {
    return _shipData->template_->battle_price;
}

void GUIPvPShipBattleMediator::initStatData() {
    addStatField(FieldGroups::BattlePvPShip, "battle_reason", EventFieldType::td, "pvp_ship");
    addStatField(FieldGroups::BattlePvPShip, "pvp_ship_type", EventFieldType::td16, _shipData->template_->ident);
    addStatField(FieldGroups::BattlePvPShip, "pvp_ship_rival_id", EventFieldType::ui32, _shipData->shipData->user_id);
}

// The server expects a fresh preview right before the start, which then carries that preview's battle id.
void GUIPvPShipBattleMediator::battlePrepared() {
    // The heroes are recorded before the request leaves, not when its answer arrives.
    rememberHeroesBeforeBattle();
    const auto onRenewed = [this](const Json& answer) {
        // The answer has to be taken in before the start is sent, or the start would go out with
        // the earlier preview's data. If the renewal fails, battleServerPrepareError runs and no
        // start is sent.
        updateAttackProbability(answer);
        sendStartBattle(_isAutoBattle);
    };
    _battleServer->requestBattle(serverBattleType(), previewParameters(), bind(this, onRenewed),
                                 bind(this, &GUIPvPShipBattleMediator::battleServerPrepareError));
}

void GUIPvPShipBattleMediator::onBattleEnd() {
    // Without an end window the result is reported here, before the base carries on with the end
    // of the battle.
    if (!_parameters->isShowEndSequence) {
        _controller->sendStat(_battleResult, false);
    }
    GUIBaseBattleMediator::onBattleEnd();
}

void GUIPvPShipBattleMediator::showBattleEndDialogInner() {
    if (_parameters->isShowEndSequence) {
        showEndWindow(_battleResult->isWin ? BattleEndMode::Claim : BattleEndMode::Continue);
    } else {
        // No window will let the rewards go in this case, so they are released at once.
        releaseRewards();
    }
}

} // namespace tw
