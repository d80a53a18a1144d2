#pragma once

#include "base/Delegate.h"
#include "game/data/clan/GOClanInfo.h"

namespace tw {

/// The cache of clans' public data. Each update is announced on the bus as "clans_update", with the clan's id or, for
/// a profile, its record. Requests made close together go out as one, and wait while there is no connection.
class IClansLibrary : public virtual Object {
public:
    using ClanReceiver = Action<const Ptr<GOClanInfo>&>;

    /// Nothing is ever evicted.
    Ptr<GOClans> clans = make<GOClans>();

    /// Always asks the server, and calls back with the first of the clans once it has answered. A clan that no longer
    /// exists is then missing from the cache.
    virtual void getClans(const ClanReceiver& onComplete, const List<std::string>& ids) = 0;

    /// For callers that read `clans` afterwards. Such a request cannot be removed.
    void getClans(const Action<>& onComplete, const List<std::string>& ids) {
        getClans(ClanReceiver([onComplete](const Ptr<GOClanInfo>&) { onComplete.callIfSet(); }), ids);
    }

    /// Drops the waiting requests of this very callback whose ids are all among `ids`.
    virtual void removeRequest(const ClanReceiver& onComplete, const List<std::string>& ids) = 0;
    /// Drops all waiting requests.
    virtual void clear() = 0;
};

} // namespace tw
