/*
 * Keeps the level last seen on each VIP track and a list of the tracks whose rise still waits to
 * be announced. The constructor fills both from the player state and the remote save. After that,
 * dataUpdate compares each new state with the stored levels and extends the list, while
 * levelUpShown takes tracks off it and saves them as shown.
 */
#include "game/store/vip/VIPStatusModel.h"

#include "base/Fields.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/server/models/RMPath.h"

namespace tw {

TW_FIELDS(VIPStatusModel::RemoteData, shownTypes);

VIPStatusModel::VIPStatusModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                               Ptr<IEventDispatcher> dispatcher, Ptr<IGameModel> gameModel)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _dispatcher(std::move(dispatcher)),
      _gameModel(std::move(gameModel)) {
    handleUserState<&VIPStatusModel::dataUpdate>(RMPath::VIPStatus);

    const Ptr<RemoteData> saved = loadRemoteData();
    for (const GOVIPStatusType track : enumValues<GOVIPStatusType>()) {
        _oldStatuses.set(track, levelOf(track));
        // A track at level 2 without a mark in the save is listed at start. At level 0, or once
        // marked, it is listed only when dataUpdate sees a rise.
        if (levelOf(track) != 0 && !saved->shownTypes.get(enumName(track))) {
            _levelUpdated.push_back(track);
        }
    }
}

void VIPStatusModel::levelUpShown(List<GOVIPStatusType> shownTypes) {
    const Ptr<RemoteData> saved = loadRemoteData();
    for (const GOVIPStatusType track : shownTypes) {
        _levelUpdated.remove(track);
        saved->shownTypes.set(enumName(track), true);
    }
    _gameModel->remoteSave(InitShownKey, saved);
}

int VIPStatusModel::levelOf(GOVIPStatusType track) const {
    const Ptr<GOVIPStatus> status = _playerState->state()->vip_status;
    return status ? status->getValue(track) : 0;
}

Ptr<VIPStatusModel::RemoteData> VIPStatusModel::loadRemoteData() const {
    const auto saved = _gameModel->remoteLoad<RemoteData>(InitShownKey);
    return saved ? saved : make<RemoteData>();
}

void VIPStatusModel::dataUpdate() {
    // Without a status the old levels stay as they are; dropping them to 0 would make the next
    // state look like a rise.
    if (!_playerState->state()->vip_status) {
        return;
    }
    for (const GOVIPStatusType track : enumValues<GOVIPStatusType>()) {
        const int level = levelOf(track);
        // Stored before the events go out, so a listener that leads back here finds no change on
        // this track.
        const int old = std::exchange(_oldStatuses[track], level);
        if (level != old) {
            _dispatcher->executeEvent(GlobalEventsName::ProfileUpdate, _playerState->id());
        }
        // A fall from 3 to 2 sends the profile event but lists nothing; going back to 3 then
        // counts as a rise.
        if (level > old) {
            if (!_levelUpdated.contains(track)) {
                _levelUpdated.push_back(track);
            }
            onLevelUp(track, level);
        }
    }
    onDataUpdate();
}

} // namespace tw
