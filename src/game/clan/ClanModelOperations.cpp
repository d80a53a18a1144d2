#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanModel.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClansLibrary.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/ProfanityFilter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IClientWithUI.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {
namespace {

constexpr char kBadWordsKey[] = "dialog/message/description/bad_words_found";
/// A founding or a rename that the server refused outright.
constexpr char kRefusedKey[] = "dialog/message/description/clan_change_refused";

Json userValue(const Json& serverEvent, std::string_view path) {
    return ObjectUtils::firstByPath(ServerMessageUtility::getUserFromEvent(serverEvent), path);
}

/// The clan's windows show their loading sign until the answer: one that the server loses is given up then.
int64_t answerBound() {
    return service<IClientWithUI>()->answerBound();
}

} // namespace

// Their outcome shows as a change of the document; only a refusal needs telling. The answer is heard for that alone,
// so the send stays as plain as one without an answer: no slow-connection notice. The window waits for it under its
// loading sign, so it is given up at the bound of a request.
void ClanModel::sendAction(const SMBase& message, bool isLoad) {
    const std::string command = message.name;
    _server->sendMessage(message,
                         bind(this,
                              [this, command, isLoad](const ServerAnswer& answer) {
                                  if (answer.error) {
                                      if (!isLoad) {
                                          MessageBoxWindow::showRefusal(answer.errorType);
                                      }
                                      onClanActionFailed(command);
                                  }
                              }),
                         false, false, answerBound());
}

void ClanModel::clanCreate(const ClanCreateParams& params) {
    if (ProfanityFilter::Instance(_localization->currentLocale())->IsFine(params.name)) {
        _server->sendMessage(SMClanCreate(params), bind(this, &ClanModel::reportRefusal), false, false, answerBound());
    } else {
        onClanChangeFailed(kBadWordsKey);
    }
}

void ClanModel::clanCreatePrepare() {
    _server->sendMessage(SMClanCreatePrepare());
}

void ClanModel::changeName(const std::string& name) {
    _server->sendMessage(SMClanNameChange(name), bind(this, &ClanModel::reportRefusal), false, false, answerBound());
}

// An answer without an error tells its outcome in "service_clan.result", which the message handlers read.
void ClanModel::reportRefusal(const ServerAnswer& answer) {
    if (answer.error) {
        onClanChangeFailed(answer.errorType == ServerErrorDisconnected ? std::string() : kRefusedKey);
    }
}

// The list locks a row once its join is sent; a refusal must reach it, or the row would claim a request that waits.
void ClanModel::clanJoin(const std::string& clanId) {
    const SMClanJoin message(clanId);
    const std::string command = message.name;
    const auto onAnswer = [this, command, clanId](const ServerAnswer& answer) {
        if (answer.error) {
            onClanActionFailed(command);
            onClanJoinRefused(clanId, answer.errorType);
        }
    };
    _server->sendMessage(message, bind(this, onAnswer), false, false);
}

void ClanModel::getClanProfile(const std::string& clanId) {
    sendAction(SMGetClanProfile(clanId), true);
}

void ClanModel::loadClanCandidates() {
    sendAction(SMGetClanCandidates(), true);
}

void ClanModel::changeClanLead(const std::string& userId) {
    sendAction(SMClanChangeLead(userId));
}

void ClanModel::applyRequest(const std::string& requestId) {
    sendAction(SMClanApplyRequest(requestId));
}

void ClanModel::rejectRequest(const std::string& requestId) {
    sendAction(SMClanRejectRequest(requestId));
}

void ClanModel::applyInvite(const std::string& clanId) {
    sendAction(SMClanApplyInvite(clanId));
}

// Declining an invitation and saving the clan's settings are the player's own presses, and a refused press is told
// as every request of the player's is; a success still shows only as the change of the document.
void ClanModel::rejectInvite(const std::string& clanId) {
    _server->sendMessage(SMClanRejectInvite(clanId), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

void ClanModel::clanEdit(const ClanCreateParams& params) {
    _server->sendMessage(SMClanEdit(params), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

// A refused dissolution still raises no event, so nothing acts as though the clan were gone; but the leader asked for
// it and is told why it did not happen.
void ClanModel::clanDestroy() {
    const auto onAnswer = [this](const ServerAnswer& answer) {
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType);
        } else {
            onClanDestroed();
        }
    };
    _server->sendMessage(SMClanDestroy(), bind(this, onAnswer));
}

// The page comes as the server's message; the answer is heard only to end a search that brings none.
void ClanModel::clansSearch(int rating, int size, const std::optional<std::string>& region, int page,
                            const std::optional<std::string>& name, int available) {
    _server->sendMessage(SMClanSearch(rating, size, region, page, available, name),
                         bind(this,
                              [this](const ServerAnswer& answer) {
                                  if (answer.error) {
                                      onClanLadderFailed();
                                  }
                              }),
                         false, false, ListGiveUpMilliseconds);
}

void ClanModel::leaveClan(const std::string& userId) {
    if (userId == _playerState->id()) {
        sendAction(SMClanLeave());
    } else {
        sendAction(SMClanKick(userId));
    }
}

void ClanModel::changeRank(const std::string& userId, bool isUp) {
    if (isUp) {
        sendAction(SMClanPromote(userId));
    } else {
        sendAction(SMClanReduce(userId));
    }
}

// A refused invitation is told apart from a sent one: the candidate's row must not go for an invitation never made.
// The window waits for the answer under its loading sign.
void ClanModel::inviteUser(const std::string& userId) {
    const auto onAnswer = [this, userId](const ServerAnswer& answer) {
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType);
            onInviteCandidateFailed(userId);
        } else {
            onInviteCandidate(userId);
        }
    };
    _server->sendMessage(SMClanInviteUser(userId), bind(this, onAnswer), false, true, answerBound());
}

void ClanModel::ClanPriceReceived(const Json& serverEvent) {
    if (onReceivedClanPrice) {
        onReceivedClanPrice(RecompenseParser::parse(userValue(serverEvent, "service_clan.clan_create_price")));
    }
}

void ClanModel::clanCreated(const Json& serverEvent) {
    reportFailure(serverEvent, "message");
}

void ClanModel::editClanName(const Json& serverEvent) {
    reportFailure(serverEvent, "error");
}

void ClanModel::reportFailure(const Json& serverEvent, std::string_view reasonKey) {
    const Json result = userValue(serverEvent, "service_clan.result");
    if (!result.isObject()) {
        _log->LogError(LogTag, "create clan result empty");
    } else if (result["status"].toString() == "error") {
        onClanChangeFailed(result[reasonKey].toString());
    }
}

void ClanModel::mergeClanMeta(const Json& serverEvent) {
    if (!onClanLadderReceived) {
        return;
    }
    const Json result = ObjectUtils::firstByPath(serverEvent, "clan_search.result");
    if (!result.isArray()) {
        _log->LogError(LogTag, "empty clans ladder");
        onClanLadderFailed();
        return;
    }
    List<std::string> clanIds;
    for (const Json& id : result.items()) {
        clanIds.push_back(id.toString());
    }
    _clansLibrary->getClans(Action<>(bind(this, [this, clanIds] { announceSearchResult(clanIds); })), clanIds);
}

void ClanModel::announceSearchResult(const List<std::string>& clanIds) {
    List<Ptr<GOClanMeta>> rows;
    for (const std::string& id : clanIds) {
        if (const Ptr<GOClanInfo> clan = _clansLibrary->clans->clan_users_info.get(id)) {
            const auto row = make<GOClanMeta>(clan);
            row->joinState = joinStateOf(id, *clan);
            rows.push_back(row);
        }
    }
    onClanLadderReceived(rows);
}

JoinReason ClanModel::joinStateOf(const std::string& clanId, const GOClanInfo& clan) const {
    const Ptr<GOPlayer> player = _playerState->state();
    if (!player->clan || ClanGOHelper::isPlayerInClan()) {
        return JoinReason::onclan;
    }

    const Ptr<RequestLogInfo> earlierRequest = player->clan->join_request_history.get(clanId);
    const bool hasAsked = earlierRequest && clan.type == ClanType::tprivate;
    if (hasAsked && earlierRequest->status != RequestStatus::reject) {
        return JoinReason::cooldown;
    }
    if (clan.on_war) {
        return JoinReason::clanInWar;
    }

    const bool lacksPower = clan.min_power && _heroCollectionModel->collectionWeight() < clan.min_power.value();
    const int rating = player->rating ? player->rating->player : 0;
    if (rating < clan.min_rating) {
        return lacksPower ? JoinReason::ratingpowerfailed : JoinReason::ratingfailed;
    }
    if (lacksPower) {
        return JoinReason::powerfailed;
    }
    return hasAsked ? JoinReason::reject : JoinReason::canjoin;
}

} // namespace tw
