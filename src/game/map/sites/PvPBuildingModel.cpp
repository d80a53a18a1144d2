/*
 * Turns the wishes of a site's window into server requests and reports changes of that site's part
 * of the player document. The id set on the model decides both the document path that is tracked
 * and the site that each request names, so it has to be set first. Requests go through one sender,
 * which picks out the answer to its own command and hands it to the home thread. The state itself
 * is not kept here but joined anew from the player state and the catalogue.
 */
#include "game/map/sites/PvPBuildingModel.h"

#include "base/Format.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/IClientWithUI.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {

PvPBuildingModel::PvPBuildingModel(Ptr<ILog> log, Ptr<IClientWithUI> client, Ptr<IPlayerState> playerState,
                                   Ptr<IHomeThreadHelper> homeThread,
                                   Ptr<ISimpleLibrary<PvPBuildingTemplate>> catalogue)
    : ServerModel(log, client->connection()),
      _client(client),
      _playerState(playerState),
      _homeThread(homeThread),
      _catalogue(catalogue) {}

void PvPBuildingModel::Dispose() {
    _log->Log(LogTag, "shutdown");
    ServerModel::Dispose();
}

std::string PvPBuildingModel::documentPath() const {
    return format("pvp_buildings.by_id.{0}", _buildingType);
}

// A model follows one site: a new id leaves the path of the old one, and the same id twice is tracked once.
void PvPBuildingModel::setBuildingType(const std::string& id) {
    // The same tracker serves both calls, and the path is built from the current id. The cancel
    // must therefore come before the assignment: going from "a" to "b" cancels
    // pvp_buildings.by_id.a and then tracks pvp_buildings.by_id.b.
    const Tracker tracker = bindWeak(this, &PvPBuildingModel::onStateChanged);
    stateChangeTrackCancel(documentPath(), tracker);
    _buildingType = id;
    stateChangeTrack(documentPath(), tracker);
}

void PvPBuildingModel::onStateChanged(const std::string& command, const Json&) {
    _log->Log(LogTag, "PvPBuilding state has changed");
    onPvpBuildingStateChanged(command);
}

Ptr<PvPBuildingWrapper> PvPBuildingModel::lastState() const {
    // Gives null when no id is set or the catalogue lacks it.
    return PvPBuildingUtility::getPvPBuilding(_playerState, _catalogue, _buildingType);
}

void PvPBuildingModel::pvpBuildingPreview(Action<> callback, OnError onError) {
    send(SMPVPBuildingPreview(_buildingType), callback, onError);
}

void PvPBuildingModel::pvpBuildingRegroup(Action<> callback, OnError onError) {
    send(SMPVPBuildingChangeTroops(_buildingType), callback, onError);
}

void PvPBuildingModel::pvpBuildingEnhance(Action<> callback, OnError onError) {
    send(SMPVPBuildingFortify(_buildingType), callback, onError);
}

void PvPBuildingModel::pvpBuildingClaimRewards(Action<const Ptr<RecompenseHelper>&> callback, OnError onError) {
    const auto readReward = [callback](const Json& diff) {
        callback.callIfSet(ServerMessageUtility::rewardFromUser(diff));
    };
    send(SMPVPBuildingClaimRewards(_buildingType), readReward, onError);
}

void PvPBuildingModel::send(const SMBase& request, Listener<const Json&> onDone, OnError onError) {
    // The command's name is copied because the request is a temporary of the caller, gone before a
    // later answer. Events with another name are passed over.
    const auto onEvent = [this, command = request.name, onDone](const std::string& name, const Json& diff) {
        if (name == command) {
            // The listener and the diff are captured by value, since the action may run after this
            // handler has returned.
            _homeThread->execute([onDone, diff] { onDone.callIfSet(diff); });
        }
    };
    _client->sendWithUIBlock(request, bind(this, onEvent), onError);
}

} // namespace tw
