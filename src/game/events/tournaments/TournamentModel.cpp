#include "game/events/tournaments/TournamentModel.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/models/RMPath.h"
#include "game/server/requests/EventRequests.h"

namespace tw {

TW_FIELDS(UserPlacesSave, value);

TournamentModel::TournamentModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel)
    : ServerModel(std::move(log), std::move(server), true), _gameModel(std::move(gameModel)) {
    stateChangeTrack(RMPath::Tournaments, bindWeak(this, [this] { onTournamentChange(); }));
}

void TournamentModel::enter(const std::string& id, Action<const std::string&> onRefused) {
    // The enter button waits for the answer: one that the server loses is given up, and the way back brings the
    // tournament as the server has it.
    _server->sendMessage(SMTournamentEnter(id), UserDiffReceiver(), ErrorReceiver(std::move(onRefused)), true, {},
                         service<IClientWithUI>()->answerBound());
}

void TournamentModel::claim(const std::string& id, Action<const Ptr<RecompenseHelper>&> onDone) {
    const auto claimed = [onDone](const std::string&, const Json& diff) {
        onDone.callIfSet(ServerMessageUtility::rewardFromUser(diff));
    };
    // A refusal is told, or the player's tap on claim would seem to do nothing; `onDone` is still not called.
    sendOnce("claim/" + id, SMTournamentClaimRewards(id), MessageBoxWindow::refusalNotice(), claimed, true);
}

std::optional<int> TournamentModel::place(const std::string& id) {
    const int* saved = places().find(id);
    return saved ? std::optional(*saved) : std::nullopt;
}

void TournamentModel::place(const std::string& id, int place) {
    places().set(id, place);
}

void TournamentModel::save(const List<std::string>& active) {
    for (const std::string& id : places().keys()) {
        if (!active.contains(id)) {
            places().erase(id);
        }
    }
    _gameModel->localSave(_places, PlacesFileName);
}

StringMap<int>& TournamentModel::places() {
    if (!_places) {
        const auto saved = _gameModel->localLoad<UserPlacesSave>(PlacesFileName);
        _places = saved ? saved : make<UserPlacesSave>();
    }
    return _places->value;
}

} // namespace tw
