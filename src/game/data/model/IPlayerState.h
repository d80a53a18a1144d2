#pragma once

#include "base/Event.h"
#include "base/Json.h"
#include "game/data/player/GOPlayer.h"

namespace tw {

/// Read access to the player document, and who the player is. Ask for `state` each time: a restart replaces it.
class IPlayerState : public virtual Object {
public:
    /// Raised by every `setInit`, also when nothing changes.
    Event<bool> onInit;

    /// Whether this run of the game has received its document.
    virtual bool inited() const = 0;
    virtual void setInit(bool value) = 0;

    /// The user id, and the same as a number (0 while there is none).
    virtual std::string id() const = 0;
    virtual std::int64_t playerId() const = 0;

    virtual Ptr<GOPlayer> state() const = 0;

    /// The same document as a tree, which also keeps the keys that no record has a field for.
    virtual Json stateRaw() const = 0;

    /// The player's own profile, if the server has sent it.
    virtual Ptr<ProfileBase> profile() const = 0;

    virtual List<std::string> playerTeam() const = 0;
};

} // namespace tw
