/*
 * Declares the clan loader, which joins the request queue of `UserInfoLoader` to the
 * `IClansLibrary` interface. The public methods forward to the loader, and the private overrides
 * supply what is specific to clans.
 */
#pragma once

#include "game/clan/IClansLibrary.h"
#include "game/data/users/UserInfoLoader.h"

namespace tw {

class IEventDispatcher;

/// Loads clans from the user-info server.
class ClansLibrary : public UserInfoLoader<GOClanInfo>, public IClansLibrary {
public:
    ClansLibrary(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler, Ptr<IEventDispatcher> eventDispatcher);

    using IClansLibrary::getClans;
    void getClans(const ClanReceiver& onComplete, const List<std::string>& ids) override;
    void removeRequest(const ClanReceiver& onComplete, const List<std::string>& ids) override;
    void clear() override;

private:
    void sendId(const RequestingInfoData& wanted, const List<std::string>& ids) override;
    Ptr<GOClanInfo> getInfoData(const List<std::string>& ids) override;

    // Both handlers run on server messages, and only this one completes waiting requests.
    void usersUpdate(const Json& serverEvent);
    void clanProfileUpdate(const Json& serverEvent);

    Ptr<IEventDispatcher> _eventDispatcher;
};

} // namespace tw
