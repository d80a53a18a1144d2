#pragma once

#include "base/Delegate.h"
#include "game/data/profile/GOUserInfo.h"

namespace tw {

/// The cache of other players' public data. Each update of a user is announced on the bus as "profile_update", with
/// the user's id. Requests made close together go out as one, and wait while there is no connection.
class IUsersLibrary : public virtual Object {
public:
    using UserReceiver = Action<const Ptr<GOUserInfoWrapper>&>;

    /// Nothing is ever evicted.
    Ptr<GOUsers> users = make<GOUsers>();

    /// Calls back at once for the own player. For the others it calls back once, when all of them are known, with the
    /// first; that is at once when the cache is fresh, unless `strongUpdate`. A request that only asks who is online
    /// is not answered through its callback: follow "profile_update". `activityId` is empty for none.
    virtual void getUsers(const UserReceiver& onComplete, const std::string& activityId, bool getOnlyOnline,
                          bool strongUpdate, const List<std::string>& ids) = 0;

    /// For callers that read `users` afterwards. Such a request cannot be removed.
    void getUsers(const Action<>& onComplete, bool getOnlyOnline, bool strongUpdate, const List<std::string>& ids) {
        const auto ignoringUser = [onComplete](const Ptr<GOUserInfoWrapper>&) { onComplete.callIfSet(); };
        getUsers(ignoringUser, std::string(), getOnlyOnline, strongUpdate, ids);
    }

    /// Refreshes the cache in the background.
    void getUsers(bool getOnlyOnline, bool strongUpdate, const List<std::string>& ids) {
        getUsers(Action<>(), getOnlyOnline, strongUpdate, ids);
    }

    /// Drops the waiting requests of this very callback whose ids are all among `ids`.
    virtual void removeRequest(const UserReceiver& onComplete, const List<std::string>& ids) = 0;
    /// Drops all waiting requests and makes all cached data stale.
    virtual void clear() = 0;
    virtual ProfileStatus getUserOnlineStatus(const std::string& userId) const = 0;
};

} // namespace tw
