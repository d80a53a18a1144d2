/*
 * Declares one object that stands between the mercenary model and six windows, with a reference
 * kept for each window and the id of the current market beside them. Outside callers get two ways
 * in, the reward window and the market list; the steps that follow are private. Several of those
 * private methods take just what the windows send out through their events, so data comes back
 * from a window as plain arguments or a filled record.
 */
#pragma once

#include "game/data/mercenary/MarketRecords.h"

namespace tw {

// Forward declarations are enough here, since these types appear as pointers, references,
// parameters or a return type. A source file that uses their members has to include their headers
// itself.
class IGOHeroFactory;
class IGUIManager;
class IHeroCollectionModel;
class IGUIView;
class IHeroesLibrary;
class ILog;
class IMercenaryModel;
class IPlayerState;
class MarketListWindow;
class MarketWindow;
class MercEndHeroWindow;
class MercPrepareWindow;
class MercRentHeroWindow;
class MercRewardWindow;
struct HireData;
struct RentCoefficients;
struct RentPrice;
struct RecompenseHelper;

/// Runs the windows of the mercenary market: the list of markets, hiring in one, renting an own hero out, the own
/// rented heroes, and the reward with its results once the event is over. The model holds all the data.
class MercenaryPresenter : public virtual Object {
public:
    static constexpr char EventOverMessage[] = "dialog/treasure_hunt/event_over_message";

    MercenaryPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                       Ptr<IMercenaryModel> model, Ptr<IHeroesLibrary> heroesLibrary,
                       Ptr<IHeroCollectionModel> heroCollection, Ptr<IGOHeroFactory> heroFactory);

    void openRewardWindow();
    void openMarketList();

private:
    void setMarketList();
    // Takes the same three arguments as MarketListWindow::onMarketClick, so the two signatures
    // have to change together.
    void marketClick(MarketType type, const std::string& id, MarketStatus status);

    void openMarket(const std::string& id, MarketStatus status);
    // MarketWindow::refresh builds such a filter from its committed fields and chosen flags.
    void refreshMarket(const Ptr<MarketFilter>& filter);
    void marketUpdate();
    void loadMarketMercInfo();
    void updMarketMercInfo();
    void setMarketCounters();
    void showHireWrong(MercError error);
    // MarketWindow::hire fills this record with the battle count, hero id, price, holder name and
    // market id.
    void hireHero(const HireData& hire);
    void unsubscribeMarketWindow();

    void openMercPrepare();
    void rentSuccess();
    void priceRangeLoad(const std::string& heroId, const RentPrice& price);
    void priceRangeFailed(const std::string& heroId);
    void onHeroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void unsubscribePrepareWindow();

    void openMercRentHero();
    void loadMyRentInfo();
    RentCoefficients rentCoefficients() const;
    void rentHeroFromMercList();
    void unsubscribeMercRentHeroWindow();

    void claimReward();
    void openMercEndInfo();
    void closeMercEndInfo();

    void countOpen(IGUIView& window);
    void onModelEventUpdate();
    template <class T>
    static void closeWindow(const Ref<T>& window);
    void showEventOver();

    Ptr<ILog> _log;
    Ptr<IGUIManager> _guiManager;
    Ptr<IPlayerState> _playerState;
    Ptr<IMercenaryModel> _model;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<IHeroCollectionModel> _heroCollection;
    Ptr<IGOHeroFactory> _heroFactory;

    Ref<MarketListWindow> _marketList;
    Ref<MarketWindow> _market;
    Ref<MercPrepareWindow> _mercPrepare;
    Ref<MercRentHeroWindow> _mercRentWindow;
    Ref<MercRewardWindow> _mercRewardWindow;
    Ref<MercEndHeroWindow> _mercEndHeroWindow;
    std::string _currentMarketId;
    List<Ptr<MercEndHeroGO>> _currentEndHeroesList;
    bool _haveClaim = false;
    bool _endEventMessageShow = false;
    int _openWindows = 0;
};

} // namespace tw
