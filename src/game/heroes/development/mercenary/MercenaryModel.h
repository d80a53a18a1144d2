/*
 * Declares the model behind the market windows: it draws on the player state, the hero collection
 * and the hero and mercenary libraries, talks to the server, and reports back through events that
 * MercenaryPresenter follows. Loading a market takes two requests in order: getMarketShortKeys()
 * for the listings, then getMarketHeroesInfo() once onMarketUpdate has come. Lists and counters do
 * not travel with the update events, so the presenter pulls them again through the getters.
 */
#pragma once

#include "game/core/Payload.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IEventDispatcher;
class IHeroCollectionModel;
class IHeroesLibrary;
class IMercenaryLibrary;
class IPlayerState;
class IServerTime;
struct MercenaryEvent;
struct MercenaryTemplate;

/// Turns the market's parts of the player document into the lists that its windows show.
class MercenaryModel final : public ServerModel, public IMercenaryModel {
public:
    MercenaryModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IHeroesLibrary> heroesLibrary,
                   Ptr<IEventDispatcher> eventDispatcher, Ptr<IHeroCollectionModel> heroCollection);

    bool isEventActive() const override;
    bool isEventsAvailable() override;
    bool isClaimAvalible() const override;
    std::int64_t duration() const override;
    std::int64_t getTimeLeft() const override;
    int currentRentCount() const override;
    int currentHiringCount() const override;
    int maxRentCount() const override;
    int maxHiringCount() const override;
    // The optional lets a caller tell a missing minimum from a minimum of zero.
    std::optional<int> minMercWeight() const override;
    List<Ptr<Requirement>> getRequirements() override;
    List<Ptr<MarketItemGO>> getAvailableMarkets() const override;
    List<Ptr<PlayerHero>> getAvailablePrepareMercsHero() const override;
    List<Ptr<MarketHeroGO>> getMercListOnMarket() const override;
    List<Ptr<HireHeroGO>> getHireHeroes() override;
    List<Ptr<MercEndHeroGO>> getMercEndHeroes() const override;
    // Subscribe to onMarketUpdate before this call, since the result is reported through that
    // event and not returned.
    void getMarketShortKeys(const Ptr<MarketFilter>& filter) override;
    void getMarketHeroesInfo() override;
    // The answer comes as onMercPrepareRangeLoad or onMercPrepareRangeFailed, both with the hero
    // id, so that answers for several heroes can be told apart.
    void requestPriceRange(const std::string& heroId) override;
    void rentHero(const std::string& heroId, int price) override;
    void changePrice(const std::string& heroId, int price) override;
    // The holder and the market id are both strings and stand side by side, so the compiler does
    // not notice when they are swapped.
    void hireHero(int count, const std::string& heroId, float price, const std::string& holder,
                  const std::string& marketId) override;
    void claimReward() override;
    void Dispose() override;

private:
    /// Pairs of holder id and hero id.
    using Listings = List<std::pair<std::int64_t, std::string>>;

    Ptr<MercenaryEvent> event() const;
    Ptr<MercenaryTemplate> settings() const;
    Ptr<MarketItemGO> sellEntry() const;
    Ptr<MarketItemGO> clanEntry() const;
    List<Ptr<MarketItemGO>> configuredMarkets() const;
    Listings filteredListings() const;
    bool passesFilter(const MarketShortKey& listing) const;

    /// In milliseconds, how long a request whose answer a window waits for is kept before it is given up.
    static int64_t answerBound();
    void onPriceRange(const std::string& heroId, const ServerAnswer& answer);
    void onHireMessage(const Json& message);
    void onEventDataMessage();
    void onEventChanged();
    void onRentListChanged();
    void onMarketsChanged();
    void onMercInfoChanged();
    void onResultChanged(const Json& result);
    void onLevelUp(const Payload& level);

    Ptr<IPlayerState> _playerState;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<IHeroCollectionModel> _heroCollection;
    LazyInjection<IMercenaryLibrary> _library;
    LazyInjection<IServerTime> _serverTime;
    Ptr<IDisposable> _levelUpSubscription;

    StringMap<RentPrice> _myHeroPrices;
    Ptr<MarketFilter> _marketLoadFilter;
    bool _isEventsActive = false; // a level-up has just opened the market
};

} // namespace tw
