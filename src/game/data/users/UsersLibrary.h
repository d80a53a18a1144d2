/*
 * Joins the public user lookup to the generic loader: callers come in through the interface, and
 * the loader turns to the private overrides for whatever depends on users. Two maps by user id add
 * an age and an activity to the loaded records.
 */
#pragma once

#include "base/DateTime.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/data/users/UserInfoLoader.h"

namespace tw {

class IClock;
class IEventDispatcher;
class IHeroCollectionModel;
class IPlayerState;

/// Loads other players from the user-info server, and serves the own player from the player document.
class UsersLibrary : public UserInfoLoader<GOUserInfoWrapper>, public IUsersLibrary {
public:
    /// Older data no longer answers a request.
    static constexpr int SecToClearCache = 30;

    UsersLibrary(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler, Ptr<IEventDispatcher> eventDispatcher,
                 Ptr<IPlayerState> playerState, Ptr<IClock> clock);

    using IUsersLibrary::getUsers;
    // With getOnlyOnline the request asks for the status alone; otherwise for the full info, tied
    // to the activity id.
    void getUsers(const UserReceiver& onComplete, const std::string& activityId, bool getOnlyOnline, bool strongUpdate,
                  const List<std::string>& ids) override;
    void removeRequest(const UserReceiver& onComplete, const List<std::string>& ids) override;
    void clear() override;
    ProfileStatus getUserOnlineStatus(const std::string& userId) const override;

private:
    bool checkDataExists(const RequestingInfoData& wanted, const List<std::string>& ids) override;
    void sendId(const RequestingInfoData& wanted, const List<std::string>& ids) override;
    Ptr<GOUserInfoWrapper> getInfoData(const List<std::string>& ids) override;

    // Never asks the server.
    Ptr<GOUserInfoWrapper> getUserFromState() const;
    void usersUpdate(const Json& serverEvent);
    void updateUserStatus(const Json& serverEvent);
    // Returns the ids found in the answer, which the handlers then use to complete requests.
    List<std::string> mergeAndAnnounce(const Json& serverEvent);

    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IPlayerState> _playerState;
    Ptr<IClock> _clock;
    // Not a constructor argument; read only for the own player's power.
    LazyInjection<IHeroCollectionModel> _heroCollectionModel;
    StringMap<TimeSpan> _usersLifeTime; ///< the steady time of each user's last full update
    // The activity id under which each user's data was last requested in full; a request for
    // another activity misses the cache.
    StringMap<std::string> _usersCacheActivities;
};

} // namespace tw
