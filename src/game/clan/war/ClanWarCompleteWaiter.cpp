/*
 * Shows the end window of a clan war once the game is idle and the data of both sides has loaded.
 * warEnd stores the id, momentCame holds back until an idle moment, onMomentCame starts two loads,
 * and the last of them to finish starts show. A non-empty _endWarId means that a window is still
 * owed.
 */
#include "game/clan/war/ClanWarCompleteWaiter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/windows/ClanWarEndWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {
namespace {

constexpr int kTicksBeforeShowing = 5;

// Gathers the ids from both sides; a war without data, or a missing side, adds none.
List<std::string> playersOf(const GOClanWar& war) {
    List<std::string> ids;
    if (war.data) {
        for (const Ptr<GOClanWarSide>& side : {war.data->attackers, war.data->defenders}) {
            if (side) {
                ids.append(side->users.keys());
            }
        }
    }
    return ids;
}

} // namespace

ClanWarCompleteWaiter::ClanWarCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher,
                                             Ptr<IClanWarModel> clanWarModel, Ptr<IClansLibrary> clansLibrary,
                                             Ptr<IUsersLibrary> usersLibrary, Ptr<IHomeThreadHelper> homeThread)
    : GameModeWatcherInstance(gameModeWatcher),
      _clanWarModel(std::move(clanWarModel)),
      _clansLibrary(std::move(clansLibrary)),
      _usersLibrary(std::move(usersLibrary)),
      _homeThread(std::move(homeThread)) {
    _clanWarModel->onClanWarEnd += bind(this, &ClanWarCompleteWaiter::warEnd);
    init();
}

void ClanWarCompleteWaiter::Dispose() {
    GameModeWatcherInstance::Dispose();
    _clanWarModel->onClanWarEnd -= bind(this, &ClanWarCompleteWaiter::warEnd);
}

void ClanWarCompleteWaiter::warEnd(const std::string& warId) {
    _endWarId = warId;
    runWhenPossible();
}

bool ClanWarCompleteWaiter::momentCame() {
    return !_endWarId.empty() && _gameModeWatcher->idleMoment();
}

// The clans and players are those of the war that ended, which need not be the model's current one any more.
void ClanWarCompleteWaiter::onMomentCame() {
    // A load is still running, so another idle moment must not start a second pair.
    if (_clanWarStartCounter > 0) {
        return;
    }
    const Ptr<GOClanWar> war = ClanGOHelper::playerClan()->wars.get(_endWarId);
    if (!war) {
        // The clan no longer lists this war; dropping the id makes momentCame false.
        _endWarId.clear();
        return;
    }
    // Set before the calls, one count for each load: a callback that ran at once would otherwise
    // take the counter from 0 to -1.
    _clanWarStartCounter = 2;
    _clansLibrary->getClans(Action<>(bind(this, &ClanWarCompleteWaiter::dataLoaded)), {war->attacker, war->defender});
    _usersLibrary->getUsers(Action<>(bind(this, &ClanWarCompleteWaiter::dataLoaded)), false, true, playersOf(*war));
}

void ClanWarCompleteWaiter::dataLoaded() {
    // The loads may finish in either order; 2 falls to 1, and only the step to 0 shows the window.
    if (--_clanWarStartCounter == 0) {
        _homeThread->executeCoroutine(show());
    }
}

Routine ClanWarCompleteWaiter::show() {
    // Taking the id out ends the wait, and the local copy outlives the frames skipped below.
    const std::string warId = std::exchange(_endWarId, std::string());
    for (int tick = 0; tick < kTicksBeforeShowing; ++tick) {
        co_await nextFrame;
    }
    IoCHelper::instantiate<ClanWarEndPresenter>()->init(warId);
}

} // namespace tw
