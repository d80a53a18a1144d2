#pragma once

#include "game/data/users/InfoRequestQueue.h"

namespace tw {

/// The base of the caches that the user-info server fills: users, clans and detailed profiles. A derived class sends
/// the ids, and on the answer calls `mergeData` and then `completeRequests`.
template <class T>
class UserInfoLoader : public InfoRequestQueue {
public:
    using Receiver = Action<const Ptr<T>&>;

    /// Calls back once: at once when there are no ids or (without `strongUpdate`) the cache will do, else when one
    /// answer has covered all the ids. There is no time-out.
    void getData(const Receiver& onComplete, const RequestingInfoData& wanted, bool strongUpdate,
                 const List<std::string>& ids) {
        submit(makeRequest(onComplete, wanted, ids), strongUpdate);
    }

    /// Drops the waiting requests of this very callback whose ids are all among `ids`.
    void removeRequest(const Receiver& onComplete, const List<std::string>& ids) {
        _infoRequests.removeIf([&](const Ptr<InfoRequest>& request) {
            return request.as<Request>()->onComplete == onComplete && checkInfoIsLoaded(*request, ids);
        });
    }

protected:
    using InfoRequestQueue::InfoRequestQueue;

    /// What a request for these ids is answered with.
    virtual Ptr<T> getInfoData(const List<std::string>& ids) = 0;

    static Ptr<InfoRequest> makeRequest(const Receiver& onComplete, const RequestingInfoData& wanted,
                                        const List<std::string>& ids) {
        const auto request = make<Request>();
        request->onComplete = onComplete;
        request->requestingInfoData = wanted;
        request->infoIds = ids;
        return request;
    }

private:
    struct Request : InfoRequest {
        Receiver onComplete;
    };

    void callBack(const InfoRequest& request) override {
        static_cast<const Request&>(request).onComplete.callIfSet(getInfoData(request.infoIds));
    }
};

} // namespace tw
