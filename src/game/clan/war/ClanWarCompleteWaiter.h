#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IClanWarModel;
class IClansLibrary;
class IHomeThreadHelper;
class IUsersLibrary;

/// Shows the result of a clan war once the game is idle, after both clans' and all players' data has loaded. It
/// reads everything from the war that ended, however many wars have begun since.
class ClanWarCompleteWaiter final : public GameModeWatcherInstance {
public:
    ClanWarCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IClanWarModel> clanWarModel,
                          Ptr<IClansLibrary> clansLibrary, Ptr<IUsersLibrary> usersLibrary,
                          Ptr<IHomeThreadHelper> homeThread);

    Order order() const override { return Order::ClanWarComplete; }
    void Dispose() override;

    /// The war whose result waits to be shown; empty when none does.
    const std::string& endWarId() const { return _endWarId; }

private:
    bool needUpdates() override { return true; }
    bool momentCame() override;
    void onMomentCame() override;

    void warEnd(const std::string& warId);
    void dataLoaded();
    Routine show();

    Ptr<IClanWarModel> _clanWarModel;
    Ptr<IClansLibrary> _clansLibrary;
    Ptr<IUsersLibrary> _usersLibrary;
    Ptr<IHomeThreadHelper> _homeThread;
    std::string _endWarId;
    /// The loads still awaited.
    int _clanWarStartCounter = 0;
};

} // namespace tw
