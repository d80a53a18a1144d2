/*
 * Holds the VIP levels last seen and the tracks whose rise is still to be announced, and keeps in
 * a remote save which tracks have been shown.
 */
#pragma once

#include "game/server/models/ServerModel.h"
#include "game/store/vip/IVIPStatusModel.h"

namespace tw {

class IEventDispatcher;
class IGameModel;
class IPlayerState;

class VIPStatusModel final : public ServerModel, public IVIPStatusModel {
public:
    // The constructor and levelUpShown share this key; under another one the marks saved so far
    // would not be found.
    static constexpr char InitShownKey[] = "vip_model_init_shown";

    /// The save on the server.
    struct RemoteData : Record {
        StringMap<bool> shownTypes; ///< by track name: it has been announced at least once

        TW_RECORD(RemoteData);
    };

    VIPStatusModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IEventDispatcher> dispatcher,
                   Ptr<IGameModel> gameModel);

    const List<GOVIPStatusType>& levelUpdated() const override { return _levelUpdated; }
    void levelUpShown(List<GOVIPStatusType> shownTypes) override;

private:
    int levelOf(GOVIPStatusType track) const;
    Ptr<RemoteData> loadRemoteData() const;
    void dataUpdate();

    Ptr<IPlayerState> _playerState;
    Ptr<IEventDispatcher> _dispatcher;
    Ptr<IGameModel> _gameModel;
    // dataUpdate adds a track only if it is not listed yet, and levelUpShown removes it.
    List<GOVIPStatusType> _levelUpdated;
    OrderedMap<GOVIPStatusType, int> _oldStatuses;
};

} // namespace tw
