#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct GOClanRequest;
struct GODonatorsInfo;
struct Message;
struct PlayerHero;
struct RecompenseHelper;
struct RequestData;

/// Clan members' requests for hero cards. It keeps one `RequestMessage` for each running request, and hands it to the
/// chat with the bus events "request_added" and "request_refresh".
class IRequestHeroModel : public virtual IServerModel {
public:
    Event<> onRequestCardChange;
    Event<> onCooldownCardChange;
    /// Takes a request id. Comes for every completed request of the player's whenever one of them changes.
    Event<const std::string&> onRequestCompleted;

    virtual void initRequest(const std::string& heroId) = 0;
    /// Gives one card. `onDone` is called only when that has earned a reward; a refusal is told to the player.
    virtual void donateHero(const std::string& requestId, Action<const Ptr<RecompenseHelper>&> onDone) = 0;

    // Both give a blank record for an unknown id.
    virtual Ptr<RequestData> getRequestDataById(const std::string& requestId) const = 0;
    virtual Ptr<RequestData> getRequestCompleteDataById(const std::string& requestId) const = 0;

    /// Gives a chat message about a request its view record, or hides it when the request is over. A new message may
    /// be ahead of its request, and gets a placeholder.
    virtual void checkRequestMessage(const Ptr<Message>& message, bool isNew) = 0;

    virtual bool avalibleRequest() const = 0;
    /// Copies of the heroes whose cards the player may ask for.
    virtual List<Ptr<PlayerHero>> getHeroToRequests() const = 0;
    virtual List<Ptr<GOClanRequest>> getClanHeroRequests() = 0;

    // The most generous first. Their public data is being loaded into the users cache.
    virtual List<Ptr<GODonatorsInfo>> getMyDonators(const std::string& requestId) = 0;
    virtual List<Ptr<GODonatorsInfo>> getCompleteDonators(const std::string& requestId) = 0;
};

} // namespace tw
