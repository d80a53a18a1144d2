#pragma once

#include "base/Event.h"
#include "base/List.h"

#include "game/server/models/IServerModel.h"
#include <string>

namespace tw {

struct GOClanMeta;
struct GOUserInfoWrapper;

/// The rankings of players and clans. The daily ones rank by the power gained today.
class ILadderModel : public virtual IServerModel {
public:
    /// (the entries, the player's own or the player's clan's, its gain today). Outside a clan there is no own clan.
    template <class Entry>
    using LadderEvent = Event<const List<Ptr<Entry>>&, const Ptr<Entry>&, int>;

    LadderEvent<GOUserInfoWrapper> updateGlobalUsersLadder;
    LadderEvent<GOClanMeta> updateGlobalClansLadder;
    LadderEvent<GOUserInfoWrapper> updateDailyUsersLadder;
    LadderEvent<GOClanMeta> updateDailyClansLadder;
    /// (the ladder's command, the error type): the ladder was refused, or given up after its answer failed to come.
    Event<const std::string&, const std::string&> onLadderFailed;

    // Each asks the server for the ladder.
    virtual void userGlobalLadder() = 0;
    virtual void clanGlobalLadder() = 0;
    virtual void userDailyLadder() = 0;
    virtual void clanDailyLadder() = 0;
};

} // namespace tw
