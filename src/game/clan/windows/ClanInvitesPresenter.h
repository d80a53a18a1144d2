#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the player's invitations to clans.
class ClanInvitesPresenter : public virtual Object {
public:
    ClanInvitesPresenter();
};

} // namespace tw
