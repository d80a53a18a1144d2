#pragma once

#include "game/server/models/IServerModel.h"

namespace tw {

/// The rankings of players and clans.
class ILadderModel : public virtual IServerModel {
public:
    // Each asks the server for the ladder.
    virtual void userGlobalLadder() = 0;
    virtual void clanGlobalLadder() = 0;
};

} // namespace tw
