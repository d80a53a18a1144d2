#pragma once

#include "game/clan/war/ILadderModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClansLibrary;
class IEventDispatcher;
class IPlayerState;
class IUsersLibrary;
struct DailyLadder;
struct SMBase;

/// Merges each ladder into the users or the clans cache, loads its entries, and then announces it.
class LadderModel : public ServerModel, public ILadderModel {
public:
    static constexpr char LogTag[] = "LadderModel";

    LadderModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IEventDispatcher> eventDispatcher,
                Ptr<IUsersLibrary> usersLibrary, Ptr<IClansLibrary> clansLibrary);

    void userGlobalLadder() override;
    void clanGlobalLadder() override;
    void userDailyLadder() override;
    void clanDailyLadder() override;

protected:
    /// The ladders live in the caches of other captains and clans: a failure leaves the player's state as it was.
    bool followsThePlayersState() const override { return false; }

private:
    void ask(const SMBase& request);

    /// A global ladder is a daily one without gains.
    using Places = List<Ptr<DailyLadder>>;

    void usersUpdate(const Json& serverEvent);
    void usersDailyUpdate(const Json& serverEvent);
    void clansUpdate(const Json& serverEvent);
    void clansDailyUpdate(const Json& serverEvent);
    void loadUsers(LadderEvent<GOUserInfoWrapper>& event, const Places& places, int ownDelta);
    void loadClans(LadderEvent<GOClanMeta>& event, const Places& places, int ownDelta);

    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IUsersLibrary> _usersLibrary;
    Ptr<IClansLibrary> _clansLibrary;
    LazyInjection<IPlayerState> _playerState;
};

} // namespace tw
