#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct GOClanLog;

/// The history of the player's clan, as records to show.
class IClanLogModel : public virtual IServerModel {
public:
    Event<> onClanLogUpdate;
    /// May come twice for one load: at once for the player, and again for the others.
    Event<> onUsersInfoLoad;
    Event<> onClansInfoLoad;

    /// Loads the players and clans that the log names. Those who listen now hear when each kind has arrived.
    virtual void loadClanLog() = 0;
    /// Asks the game server for users; the answer is not handled here.
    virtual void loadUserInfo(const List<std::string>& ids) = 0;
    /// Newest first.
    virtual List<Ptr<GOClanLog>> getMyClanLog() const = 0;
};

} // namespace tw
