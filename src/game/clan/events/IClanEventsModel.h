#pragma once

#include "base/Delegate.h"
#include "base/Event.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// Follows the clan's shop and its events (bosses and quests). `ClanEventWrapper` reads one event.
class IClanEventsModel : public virtual IServerModel {
public:
    Event<> onClanStoreUpdate;
    Event<> onClanEventsUpdate;
    /// Takes the key of the record that changed; `onClanEventsUpdate` follows.
    Event<const std::string&> onClanEventUpdate;

    // Both take the event's catalogue key.
    virtual void activateEvent(const std::string& eventId) = 0;
    /// `onFailed` runs when the claim is refused or the connection closes before it is answered, so that a window that
    /// held the input while it waited can let it go; the outcome of a granted claim still comes as a change of the
    /// document.
    virtual void claimEventReward(const std::string& eventId, Action<> onFailed) = 0;
};

} // namespace tw
