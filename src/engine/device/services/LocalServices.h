#pragma once

#include "engine/device/services/OutsideServices.h"

#include <functional>

/// The outside services, played on this machine. They send nothing anywhere, answer at once and record their calls.
namespace tw {

/// The latest calls to the local services, as "service.operation detail". Tokens and keys are never written.
class ServiceJournal final : public virtual Object {
public:
    void record(const std::string& call, const std::string& detail = {});
    const List<std::string>& calls() const { return _calls; }

private:
    List<std::string> _calls;
};

Ptr<IGamesSignIn> makeLocalSignIn(Ptr<ServiceJournal> journal);
Ptr<IProductAnalytics> makeLocalProductAnalytics(Ptr<ServiceJournal> journal);
Ptr<IEngineAnalytics> makeLocalEngineAnalytics(Ptr<ServiceJournal> journal);
Ptr<ISocialNetwork> makeLocalSocialNetwork(Ptr<ServiceJournal> journal);
Ptr<IAttribution> makeLocalAttribution(Ptr<ServiceJournal> journal);
Ptr<ISupportDesk> makeLocalSupportDesk(Ptr<ServiceJournal> journal);
Ptr<IPushMessaging> makeLocalPushMessaging(Ptr<ServiceJournal> journal);

/// Alarms that never go off: they wait, as they were set, until they are cancelled.
class LocalAlarmService : public IAlarmService {
public:
    struct Alarm {
        std::string id;
        std::string ticker;
        std::string title;
        std::string subTitle;
        std::int64_t timeDelay = 0;
        std::int64_t timeInterval = 0;
        std::int64_t removeDelay = 0;
    };

    virtual List<Alarm> alarms() const = 0;
};

Ptr<IAlarmService> makeLocalAlarms(Ptr<ServiceJournal> journal);
Ptr<IPhone> makeLocalPhone(Ptr<ServiceJournal> journal);

/// A store that charges nothing. A product costs, in dollars, one cent less than the number that ends its id, and its
/// price is written as the language of `locale` (asked at each fetch) writes money. A sale stays unfinished, and is
/// delivered again by the game's replay at its start, until the game confirms it. Each sale's order id is drawn from
/// `randomBits`, which must differ from one start of the game to the next as a real source does.
class LocalDeviceStore : public IDeviceStore {
public:
    /// The player backs out of the store's own sheet at the next purchase: it fails as cancelled, and nothing is sold.
    virtual void cancelNextPurchase() = 0;
};

Ptr<IDeviceStore> makeLocalStore(Ptr<ServiceJournal> journal, std::function<std::string()> locale,
                                 std::function<std::uint64_t()> randomBits);

} // namespace tw
