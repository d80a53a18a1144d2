#pragma once

#include "base/Event.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// The mercenary markets, where players rent their heroes out and hire those of others while an event runs.
///
/// To list a market: `getMarketShortKeys`; on `onMarketUpdate`, `getMarketHeroesInfo`; on `onMercInfoUpdate`,
/// `getMercListOnMarket`.
class IMercenaryModel : public virtual IServerModel, public virtual IRequirementExtractor {
public:
    Event<> onEventUpdate;
    Event<> onEventEnd;
    Event<> onRentSuccess;
    Event<> onHireSuccess;
    Event<MercError> onHireError;
    Event<> onMarketUpdate;
    Event<> onMercInfoUpdate;
    /// The server has reported any request of the market as a success.
    Event<> onDataUpdate;
    /// Takes the hero's id.
    Event<const std::string&, const RentPrice&> onMercPrepareRangeLoad;
    /// Takes the hero's id: the server refused the range, or sent none that can be read.
    Event<const std::string&> onMercPrepareRangeFailed;

    virtual bool isEventActive() const = 0;
    /// Whether the player's level opens the market. The first call after the level-up that does so is always true.
    virtual bool isEventsAvailable() = 0;
    virtual bool isClaimAvalible() const = 0;

    // These are 0 without an event; times are in seconds.
    virtual std::int64_t duration() const = 0;
    virtual std::int64_t getTimeLeft() const = 0;
    virtual int currentRentCount() const = 0;
    virtual int currentHiringCount() const = 0;
    virtual int maxRentCount() const = 0;
    virtual int maxHiringCount() const = 0;

    /// The least weight of a hero that may be rented out.
    virtual std::optional<int> minMercWeight() const = 0;
    /// The configured markets, with the usable fixed entries before them and the others after.
    virtual List<Ptr<MarketItemGO>> getAvailableMarkets() const = 0;
    virtual List<Ptr<PlayerHero>> getAvailablePrepareMercsHero() const = 0;
    virtual List<Ptr<MarketHeroGO>> getMercListOnMarket() const = 0;
    virtual List<Ptr<HireHeroGO>> getHireHeroes() = 0;
    /// What the player's heroes have earned, while that reward waits.
    virtual List<Ptr<MercEndHeroGO>> getMercEndHeroes() const = 0;

    virtual void getMarketShortKeys(const Ptr<MarketFilter>& filter) = 0;
    virtual void getMarketHeroesInfo() = 0;
    virtual void requestPriceRange(const std::string& heroId) = 0;
    virtual void rentHero(const std::string& heroId, int price) = 0;
    virtual void changePrice(const std::string& heroId, int price) = 0;
    /// `price` is that of one battle; its fraction is not paid.
    virtual void hireHero(int count, const std::string& heroId, float price, const std::string& holder,
                          const std::string& marketId) = 0;
    virtual void claimReward() = 0;
};

} // namespace tw
