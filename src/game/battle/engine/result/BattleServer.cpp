#include "game/battle/engine/result/BattleServer.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/server/IClientWithUI.h"
#include "game/server/ServerEventsName.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/models/RMName.h"
#include "game/server/requests/BattleRequests.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {
namespace {

SMBattleFinishParams totalsOf(const BattleResult& result) {
    SMBattleFinishParams totals;
    totals.qte_count = result.qteWinCount;
    totals.free_attacks_count = result.qteFreeAttackCount;
    totals.dmg = result.dmg;
    totals.dmg_taken = result.dmg_taken;
    totals.heal = result.heal;
    totals.enemy_killed = result.enemy_killed;
    totals.team_killed = result.team_killed;
    totals.is_flawless_victory = result.flawless_victory;
    totals.enemy_set_killed = result.enemySetKilled;
    totals.turn_count = result.turn_count;
    return totals;
}

std::string firstKeyOf(const Json& object) {
    return object.empty() ? std::string() : object.members().begin()->key;
}

bool gaveGear(const BoosterWrapper& booster) {
    return booster.isOpened && booster.handle && booster.handle->recompense &&
           RecompenseParser::inventoryByType(booster.handle->recompense->inventory).contains(Inventory::Gear);
}

} // namespace

BattleServer::BattleServer(Ptr<ILog> log, Ptr<IServer> server, Ptr<IClientWithUI> client,
                           Ptr<IRecompenseAccruer> accruer, Ptr<IEventDispatcher> bus)
    : ServerModel(std::move(log), std::move(server)),
      _client(std::move(client)),
      _accruer(std::move(accruer)),
      _bus(std::move(bus)) {
    handleMessage<&BattleServer::battlePreview>("clan_war_get_enemy");
}

std::string BattleServer::getBattleId(const Json& userData) {
    // The answer is a diff of the whole player document, so another changed object may come before the battle; and
    // a preview may also remove an older battle, an entry that counts only when nothing else names one.
    Json battle;
    Json firstObject;
    for (const auto& [key, value] : userData.members()) {
        if (!value.isObject()) {
            continue;
        }
        if (MergeObject::getFieldName(key) == "battle") {
            if (MergeObject::getMergeCommand(key) != MergeCommand::Remove) {
                return firstKeyOf(value);
            }
            battle = value;
        } else if (firstObject.isNull()) {
            firstObject = value;
        }
    }
    return firstKeyOf(battle.isNull() ? firstObject : battle);
}

void BattleServer::requestBattle(const std::string& type, const SMBattlePreviewParams& params, OnUserData onDone,
                                 Action<const std::string&> onError) {
    const UserDiffReceiver onAnswer = bind(this, [this, onDone](const std::string&, const Json& userData) {
        _battleId = getBattleId(userData);
        onDone.callIfSet(userData);
    });
    _client->sendWithUIBlock(SMBattlePreview(type, params), onAnswer, std::move(onError), true);
}

// A refused search brings no push, so the refusal is the search's end. A lost connection is not: the resume sends the
// search again, and its push still comes. The answer is heard for the refusal alone, so the send stays as plain as one
// without an answer: no slow-connection notice.
void BattleServer::requestBattleASYNC(const std::string& type, const SMBattlePreviewParams& params, OnUserData onDone,
                                      Action<const std::string&> onRefused) {
    _onAsyncPreview = std::move(onDone);
    const auto onAnswer = [this, onRefused](const ServerAnswer& answer) {
        if (answer.error && answer.errorType != ServerErrorDisconnected) {
            _onAsyncPreview = {};
            onRefused.callIfSet(answer.errorType);
        }
    };
    _server->sendMessage(SMBattlePreview(type, params), bind(this, onAnswer), false, false);
}

void BattleServer::battlePreview(const Json& message) {
    const Json userData = ServerMessageUtility::getUserFromEvent(message);
    _battleId = getBattleId(userData);
    std::exchange(_onAsyncPreview, {}).callIfSet(userData);
}

void BattleServer::sendStartBattle(bool isAutoBattle, OnUserData onDone, Action<const std::string&> onError) {
    const UserDiffReceiver onAnswer = [onDone](const std::string&, const Json& userData) {
        onDone.callIfSet(userData);
    };
    _client->sendWithUIBlock(SMBattleStart(_battleId, isAutoBattle), onAnswer, std::move(onError), true);
}

void BattleServer::sendBattleStep(const Ptr<BattleResult>& result) {
    _server->sendMessage(SMBattleStepUpdate(_battleId, totalsOf(*result)));
}

void BattleServer::sendFinishBattle(const Ptr<BattleResult>& result, Action<const Ptr<RecompenseHandle>&> onDone) {
    SMBattleFinishParams totals = totalsOf(*result);
    totals.reason = text::toLower(toString(result->reason));
    totals.extended_params = SMExtendedParams{result->extended_params.counters};

    const IRecompenseAccruer::OnHandle onAnswer =
        bind(this, [this, onDone, result](const Ptr<RecompenseHandle>& handle) {
            stopWatchingForCompletionChest();
            addGearFromBoosters(*handle);
            result->completionChest = std::exchange(_completionChest, nullptr);
            onDone.callIfSet(handle);
        });
    const IRecompenseAccruer::OnError onError = bind(this, [this](const std::string&) {
        stopWatchingForCompletionChest();
        _bus->executeEvent(ServerEventsName::ConnectionError);
    });
    _completionChest = nullptr;
    _server->onData += bindWeak(this, &BattleServer::watchForCompletionChest);
    _accruer->sendWithDeferredAccrue(SMBattleFinish(_battleId, result->isWin ? 1 : 0, totals), onAnswer, onError, true);
}

// The chest comes in an event of its own beside the finish's, which the request's callback does not see. Holding it
// back while the answer is dispatched keeps the top bar from showing it before the end window does.
void BattleServer::watchForCompletionChest(const std::string& command, const Json& serverEvent) {
    if (command == RMName::EncounterCompletion) {
        _completionChest = _accruer->holdBack(ServerMessageUtility::getUserFromEvent(serverEvent));
    }
}

void BattleServer::stopWatchingForCompletionChest() {
    _server->onData -= bindWeak(this, &BattleServer::watchForCompletionChest);
}

// Gear out of the reward's boosters is shown with the battle's own rewards, not on the booster screen.
void BattleServer::addGearFromBoosters(RecompenseHandle& handle) {
    List<Ptr<BoosterWrapper>> boosters = _accruer->boosterHandlers();
    boosters.reverse();
    for (const Ptr<BoosterWrapper>& booster : boosters) {
        if (gaveGear(*booster)) {
            handle.appendRecompense(booster->handle->recompense);
            booster->handle->Dispose();
            _accruer->boosterHandlers().remove(booster);
        }
    }
}

void BattleServer::sendCancelBattle() {
    _server->sendMessage(SMBattleCancel(_battleId));
}

void BattleServer::cancelWarBattle() {
    _server->sendMessage(SMClanWarCancelBattle(_battleId));
}

} // namespace tw
