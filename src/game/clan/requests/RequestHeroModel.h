#pragma once

#include "game/clan/requests/IRequestHeroModel.h"
#include "game/data/chat/Message.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IEventDispatcher;
class IPlayerState;
class IUsersLibrary;
struct GOClanRequestInfo;
struct RequestLimit;

/// RequestHeroModel.cpp keeps the view records in step with the document; RequestHeroModelRules.cpp decides what may be
/// asked for and given.
class RequestHeroModel : public ServerModel, public IRequestHeroModel {
public:
    RequestHeroModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                     Ptr<IEventDispatcher> eventDispatcher, Ptr<IUsersLibrary> usersLibrary);

    void initRequest(const std::string& heroId) override;
    void donateHero(const std::string& requestId, Action<const Ptr<RecompenseHelper>&> onDone) override;
    Ptr<RequestData> getRequestDataById(const std::string& requestId) const override;
    Ptr<RequestData> getRequestCompleteDataById(const std::string& requestId) const override;
    void checkRequestMessage(const Ptr<Message>& message, bool isNew) override;
    bool avalibleRequest() const override;
    List<Ptr<PlayerHero>> getHeroToRequests() const override;
    List<Ptr<GOClanRequest>> getClanHeroRequests() override;
    List<Ptr<GODonatorsInfo>> getMyDonators(const std::string& requestId) override;
    List<Ptr<GODonatorsInfo>> getCompleteDonators(const std::string& requestId) override;

private:
    using Request = Ptr<GOClanRequestInfo>;

    struct Donation {
        DonateStatus status = DonateStatus::haventCard;
        int freeCard = 0; ///< the cards that the player could give
        int limit = 0;    ///< the number that a reached limit concerns
    };

    void onClanRequestUpdate(const std::string& command, const Json& diff);
    void announceChange(const Request& before, const Request& after, const Json& change);
    void onClanRequestAfter();
    void announceNewRequest(const Request& request);
    void clanStorageChange(const Json& diff);
    void requestFinalize();
    void clanCooldownUpdate() { onCooldownCardChange(); }

    Ptr<RequestMessage> createRequestMessage(const Request& request);
    void updateDonateStatus(const GOClanRequestInfo& request, RequestMessage& record) const;
    void updateRequestMessage(const Request& request);
    void setActualRequestList();
    bool disagreesWithLimit(const std::string& requestId, DonateStatus limitStatus, bool isReached) const;
    List<Ptr<GODonatorsInfo>> loadDonators(const Ptr<RequestData>& data);

    /// The document's hero-card requests of any status, each with its id filled in.
    static List<Request> heroRequests();
    static Ptr<RequestLimit> donationLimits();
    Ptr<PlayerHero> ownHero(const std::string& heroId) const;
    bool hasOwnRequestFor(const std::string& heroId) const;
    Donation checkDonateCardPossible(const std::string& requestId, const std::string& heroId) const;
    static bool checkAllLimit(int givenInPeriod);
    bool checkRarityLimit(int givenToRequest, const std::string& heroId) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IUsersLibrary> _usersLibrary;
    /// The requests that the document held before the change that is being merged.
    List<std::string> _pastRequests;
    StringMap<Ptr<RequestMessage>> _requestMessages;
};

} // namespace tw
