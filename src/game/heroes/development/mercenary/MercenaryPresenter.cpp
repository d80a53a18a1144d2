/*
 * Opens the windows of the mercenary market, fills them from the model and passes the player's
 * clicks back to it as requests. The market list leads to hiring, to preparing a hero for rent or
 * to the heroes already rented out, and a second pair of windows shows the reward. Each window is
 * loaded, counted by countOpen(), wired and shown, and handlers on the model's events are dropped
 * again when the window closes or once they have run. When the event ends, onModelEventUpdate()
 * closes the market windows and tells the player once.
 */
#include "game/heroes/development/mercenary/MercenaryPresenter.h"

#include "base/Numbers.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/mercenary/Mercenary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/utils/MathHelper.h"
#include "game/heroes/development/mercenary/IMercenaryLibrary.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/MarketWindow.h"
#include "game/heroes/development/mercenary/views/MercEndHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercPrepareWindow.h"
#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercRewardWindow.h"

namespace tw {
namespace {

constexpr float kPercent = 100;

/// Rarity, then faction, then id, as hero lists elsewhere are sorted.
bool listedBefore(const Ptr<PlayerHero>& a, const Ptr<PlayerHero>& b) {
    // Two heroes that compare equal give false both ways round, which the strict ordering needed
    // by a sort requires.
    return GUIUtils::compareActivatableRarityFactionIdent(a, b) < 0;
}

// An empty reference counts as not showing, and the short-circuit keeps isShowed() from being
// called through it.
template <class T>
bool isShowing(const Ref<T>& window) {
    return window && window->isShowed();
}

} // namespace

MercenaryPresenter::MercenaryPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                                       Ptr<IMercenaryModel> model, Ptr<IHeroesLibrary> heroesLibrary,
                                       Ptr<IHeroCollectionModel> heroCollection, Ptr<IGOHeroFactory> heroFactory)
    : _log(std::move(log)),
      _guiManager(std::move(guiManager)),
      _playerState(std::move(playerState)),
      _model(std::move(model)),
      _heroesLibrary(std::move(heroesLibrary)),
      _heroCollection(std::move(heroCollection)),
      _heroFactory(std::move(heroFactory)) {
    // Nothing here waits for the next frame, so no main-thread helper is taken; the hero factory builds the battle
    // heroes of the rented-out list.
    // The event can end while any window of the market is open, whichever way it was entered.
    _model->onEventEnd -= bind(this, &MercenaryPresenter::onModelEventUpdate);
    _model->onEventEnd += bind(this, &MercenaryPresenter::onModelEventUpdate);
}

/// Once none of its windows is open any more, the presenter stops following the event, and goes.
void MercenaryPresenter::countOpen(IGUIView& window) {
    ++_openWindows;
    // The count is lowered before it is tested. With the list and a market open it stands at 2:
    // closing the market gives 1 and the subscription stays, closing the list gives 0 and it is
    // dropped. Each window that is loaded has to pass through here once, or the count reaches zero
    // while that window is still open.
    window.onClosed += bind(this, [this](Ref<IGUIView>) {
        if (--_openWindows == 0) {
            _model->onEventEnd -= bind(this, &MercenaryPresenter::onModelEventUpdate);
        }
    });
}

// The list

void MercenaryPresenter::openMarketList() {
    // Arms the message of showEventOver() again, which otherwise stays silent after its first
    // showing.
    _endEventMessageShow = false;
    _marketList = _guiManager->loadWindow<MarketListWindow>();
    countOpen(*_marketList);
    _marketList->onMarketClick += bind(this, &MercenaryPresenter::marketClick);
    // Hooked up before show(), so that the first showing already fills the list; later showings
    // read the timer, markets and counters anew.
    _marketList->onShow += bind(this, [this](Ref<IGUIDialog>) { setMarketList(); });
    _marketList->show();
}

void MercenaryPresenter::setMarketList() {
    if (!_marketList) {
        return;
    }
    _marketList->setTimer(static_cast<double>(_model->getTimeLeft()));
    _marketList->initMarkets(_model->getAvailableMarkets());
    _marketList->setRentNum(_model->currentRentCount(), _model->maxRentCount());
    _marketList->setHireNum(_model->currentHiringCount(), _model->maxHiringCount());
}

// Ordinary and clan markets share one window and differ in the id passed on. The id and the status
// matter for these two alone; the other entries ignore them.
void MercenaryPresenter::marketClick(MarketType type, const std::string& id, MarketStatus status) {
    switch (type) {
    case MarketType::sell:
        openMercPrepare();
        break;
    case MarketType::market:
    case MarketType::clan:
        openMarket(id, status);
        break;
    case MarketType::heroes:
        openMercRentHero();
        break;
    case MarketType::none:
        break;
    }
}

// Hiring

void MercenaryPresenter::openMarket(const std::string& id, MarketStatus status) {
    // Kept for refreshMarket(), which has to name the same market again in its filter.
    _currentMarketId = id;
    _market = _guiManager->loadWindow<MarketWindow>();
    countOpen(*_market);
    _market->setCurrentMarket(id, status == MarketStatus::open);
    _market->show();
    _market->setLoadingActive(true);
    _market->OnRefresh += bind(this, &MercenaryPresenter::refreshMarket);
    _market->OnHire += bind(this, &MercenaryPresenter::hireHero);
    // The model's events are subscribed to before the request below goes out, so that an answer
    // cannot arrive unheard.
    _model->onMarketUpdate += bind(this, &MercenaryPresenter::marketUpdate);
    _model->onHireSuccess += bind(this, &MercenaryPresenter::setMarketCounters);
    _model->onHireError += bind(this, &MercenaryPresenter::showHireWrong);
    // The first request narrows by market id alone; the other fields keep their defaults until the
    // window sends a filter of its own through OnRefresh.
    const auto filter = make<MarketFilter>();
    filter->marketId = id;
    _model->getMarketShortKeys(filter);
    _market->onClosing += bind(this, &MercenaryPresenter::unsubscribeMarketWindow);
    _market->setWeight(_heroCollection->collectionWeight());
    setMarketCounters();
}

// Whatever market id the window left in the filter is overwritten with that of the open market.
// The subscription has to be renewed for each refresh, because marketUpdate() removes itself when
// it runs.
void MercenaryPresenter::refreshMarket(const Ptr<MarketFilter>& filter) {
    filter->marketId = _currentMarketId;
    _model->onMarketUpdate += bind(this, &MercenaryPresenter::marketUpdate);
    _model->getMarketShortKeys(filter);
}

// Second stage of loading: the listings have arrived, and now the details of their heroes are
// asked for. It runs once per request. Removing loadMarketMercInfo() before adding it leaves a
// single subscription even if an earlier request for details is still waiting for its answer.
void MercenaryPresenter::marketUpdate() {
    _model->onMarketUpdate -= bind(this, &MercenaryPresenter::marketUpdate);
    _model->onMercInfoUpdate -= bind(this, &MercenaryPresenter::loadMarketMercInfo);
    _model->onMercInfoUpdate += bind(this, &MercenaryPresenter::loadMarketMercInfo);
    _model->getMarketHeroesInfo();
}

// Takes the first details after a load and builds the list from them, then hands over to
// updMarketMercInfo(). Without that handover each later update would build the list afresh and set
// the sorting back to cost.
void MercenaryPresenter::loadMarketMercInfo() {
    _model->onMercInfoUpdate -= bind(this, &MercenaryPresenter::loadMarketMercInfo);
    if (!_market) {
        return;
    }
    // Offers with no battles left are dropped when the list is built: of three offers with 3, 0
    // and 1 battles left, two are listed. Later updates through updMarketMercInfo() pass the list
    // unfiltered.
    _market->initHeroList(
        _model->getMercListOnMarket().filter([](const Ptr<MarketHeroGO>& offer) { return offer->battles_left != 0; }));
    _market->setDefaultSort(MarketSort::cost);
    // Each refresh comes through here again, so the old subscription is removed first; otherwise
    // one update would be applied several times.
    _model->onMercInfoUpdate -= bind(this, &MercenaryPresenter::updMarketMercInfo);
    _model->onMercInfoUpdate += bind(this, &MercenaryPresenter::updMarketMercInfo);
}

void MercenaryPresenter::updMarketMercInfo() {
    if (_market) {
        _market->updHeroList(_model->getMercListOnMarket());
    }
}

// Called at opening and again through onHireSuccess, as a successful hire changes the numbers.
void MercenaryPresenter::setMarketCounters() {
    if (_market) {
        _market->setHireNum(_model->currentHiringCount(), _model->maxHiringCount());
        _market->setRentNum(_model->currentRentCount(), _model->maxRentCount());
    }
}

// Only noneBattles has a warning of its own. Every other error is shown as a changed price, so a
// new kind of error needs its own case here to be told apart.
void MercenaryPresenter::showHireWrong(MercError error) {
    using enum SimpleWarningWindow::ResourceType;
    SimpleWarningWindow::show(error == MercError::noneBattles ? NoHire : MercChangePrice);
}

// The price sent is the one carried by the window's hire data. The outcome comes back later
// through onHireSuccess or onHireError.
void MercenaryPresenter::hireHero(const HireData& hire) {
    _model->hireHero(hire.battle_count, hire.heroName, hire.price, hire.holderName, hire.market);
}

// removeAll() drops this presenter's handlers whichever stage the loading has reached, so it need
// not know whether loadMarketMercInfo() or updMarketMercInfo() is currently subscribed. The
// subscription to onEventEnd is left to countOpen().
void MercenaryPresenter::unsubscribeMarketWindow() {
    _model->onMarketUpdate.removeAll(this);
    _model->onMercInfoUpdate.removeAll(this);
    _model->onHireSuccess.removeAll(this);
    _model->onHireError.removeAll(this);
}

// Renting out

void MercenaryPresenter::openMercPrepare() {
    _mercPrepare = _guiManager->loadWindow<MercPrepareWindow>();
    countOpen(*_mercPrepare);
    _mercPrepare->onHeroRent += bind(this, [this](const std::string& id, int price) { _model->rentHero(id, price); });
    // Removed before it is added, so that one successful rent runs rentSuccess() once.
    _model->onRentSuccess -= bind(this, &MercenaryPresenter::rentSuccess);
    _model->onRentSuccess += bind(this, &MercenaryPresenter::rentSuccess);
    _model->onMercPrepareRangeLoad += bind(this, &MercenaryPresenter::priceRangeLoad);
    _model->onMercPrepareRangeFailed += bind(this, &MercenaryPresenter::priceRangeFailed);
    List<Ptr<PlayerHero>> heroes = _model->getAvailablePrepareMercsHero();
    heroes.sort(&listedBefore);
    _mercPrepare->availableHeroes = heroes;
    // The list is made here once the window shows, rather than by a routine of the window waiting for it.
    _mercPrepare->show();
    _mercPrepare->initScrollContent();
    _mercPrepare->setTimer(static_cast<double>(_model->getTimeLeft()));
    _heroCollection->onHeroUpdated += bind(this, &MercenaryPresenter::onHeroUpdated);
    _mercPrepare->onClosing += bind(this, &MercenaryPresenter::unsubscribePrepareWindow);
    _mercPrepare->setRentNum(_model->currentRentCount(), _model->maxRentCount());
    _mercPrepare->setHireNum(_model->currentHiringCount(), _model->maxHiringCount());
    // The answer returns through priceRangeLoad() or priceRangeFailed(), subscribed to above.
    _mercPrepare->onGetPrice += bind(this, [this](const std::string& id) { _model->requestPriceRange(id); });
    // The price of recovery is worked out when the window asks for it, from the hero as it is at
    // that moment.
    _mercPrepare->onCheckRecoverPrice += bind(this, [this](const Ptr<PlayerHero>& hero) {
        _mercPrepare->showStaminaWarning(_heroCollection->skipRecoverPrice(hero));
    });
    _mercPrepare->onStaminaRecover += bind(
        this, [this](const std::string& id) { _heroCollection->skipRecover(id, SkipFromWindow::MercPrepareWindow); });
}

// The hero id travels with the range, so the window can match a late answer to the right hero.
void MercenaryPresenter::priceRangeLoad(const std::string& heroId, const RentPrice& price) {
    if (_mercPrepare) {
        _mercPrepare->setRequerement(heroId, price);
    }
}

void MercenaryPresenter::priceRangeFailed(const std::string& heroId) {
    if (_mercPrepare) {
        _mercPrepare->priceRangeFailed(heroId);
    }
}

// Added when the preparation window opens and removed when it closes. The counters are read from
// the model again, since a change to a hero can go along with a change in what is rented out.
void MercenaryPresenter::onHeroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    if (_mercPrepare) {
        _mercPrepare->updModels(before, after);
        _mercPrepare->setRentNum(_model->currentRentCount(), _model->maxRentCount());
    }
    if (_mercRentWindow) {
        _mercRentWindow->setRentNum(_model->currentRentCount(), _model->maxRentCount());
    }
}

// Removes itself first, so that one success moves the player on once; openMercPrepare() subscribes
// again for the next rent. The preparation window is closed before the list of rented heroes opens
// in its place.
void MercenaryPresenter::rentSuccess() {
    _model->onRentSuccess -= bind(this, &MercenaryPresenter::rentSuccess);
    if (_mercPrepare) {
        _mercPrepare->close(true, false);
    }
    openMercRentHero();
}

void MercenaryPresenter::unsubscribePrepareWindow() {
    // After a successful rent this handler is already gone; the removal counts when the window is
    // closed without one.
    _model->onRentSuccess -= bind(this, &MercenaryPresenter::rentSuccess);
    _model->onMercPrepareRangeLoad -= bind(this, &MercenaryPresenter::priceRangeLoad);
    _model->onMercPrepareRangeFailed -= bind(this, &MercenaryPresenter::priceRangeFailed);
    _heroCollection->onHeroUpdated -= bind(this, &MercenaryPresenter::onHeroUpdated);
}

// The own rented heroes

void MercenaryPresenter::openMercRentHero() {
    _mercRentWindow = _guiManager->loadWindow<MercRentHeroWindow>();
    countOpen(*_mercRentWindow);
    _mercRentWindow->setTimer(static_cast<double>(_model->getTimeLeft()));
    // The number of heroes that may still be rented out: with a maximum of 5 and 3 rented, the
    // window gets 2.
    _mercRentWindow->setDiffLimit(_model->maxRentCount() - _model->currentRentCount());
    _mercRentWindow->show();
    // Assigned rather than added, so the window has one handler for price changes, which
    // unsubscribeMercRentHeroWindow() clears by assigning an empty one.
    _mercRentWindow->onPriceChange =
        bind(this, [this](const std::string& id, int price) { _model->changePrice(id, price); });
    loadMyRentInfo();
    _mercRentWindow->onRentHeroClick = bind(this, &MercenaryPresenter::rentHeroFromMercList);
    _mercRentWindow->onClosing += bind(this, &MercenaryPresenter::unsubscribeMercRentHeroWindow);
    // Tells the window that no hero is left to offer for rent.
    if (_model->getAvailablePrepareMercsHero().empty()) {
        _mercRentWindow->setPrepareNothing();
    }
}

// Needs _mercRentWindow to be loaded, since it is used unchecked at the end. Without an event in
// the player state it returns early and writes neither the list nor the counters; with an event
// but no rented heroes it writes an empty list.
void MercenaryPresenter::loadMyRentInfo() {
    const Ptr<MercenaryEvent> event = _playerState->state()->merc_event;
    if (!event) {
        return;
    }
    // The lower bound of 1 keeps the division below from dividing by zero when the library gives
    // no cost.
    const int battleCost = std::max(1, _heroesLibrary->battleStaminaCost);
    List<Ptr<RentHeroGO>> heroes;
    for (const auto& [heroId, rented] : event->rent_list) {
        if (!rented || !rented->hero) {
            continue;
        }
        const Ptr<PlayerHero>& hero = rented->hero;
        // The battle hero has to be built before its stamina and weight are read below. It is
        // stored on the hero object of the player state itself, so other holders of that object
        // see it too.
        hero->goHero = _heroFactory->getHero(hero->id, hero);
        // Rounded down to whole fights: a stamina of 100 at a cost of 30 per battle gives 3.
        const int fights = hero->goHero->MaxStamina / battleCost;
        const auto shown = make<RentHeroGO>();
        shown->hero = hero;
        shown->maxFight = fights;
        // Counts the fights already used, not those left: with 10 possible and 4 left it is 6.
        shown->currentFight = fights - rented->battles_left;
        // Both ends of the range are needed; with fewer entries the two prices keep their
        // defaults.
        if (rented->price_range.count() >= 2) {
            shown->minPrice = static_cast<float>(rented->price_range[0]);
            shown->maxPrice = static_cast<float>(rented->price_range[1]);
        }
        // Worked out here from the hero's weight and the catalogue's coefficients, apart from the
        // range stored with the rented hero.
        shown->fairPrice = MathHelper::getRentRange(hero->goHero->Weight, rentCoefficients()).fairPrice;
        shown->currentPrice = rented->rent_price;
        heroes.push_back(shown);
    }
    _mercRentWindow->writeRentHeroList(heroes);
    _mercRentWindow->setRentNum(_model->currentRentCount(), _model->maxRentCount());
    _mercRentWindow->setHireNum(_model->currentHiringCount(), _model->maxHiringCount());
}

// From the one catalogue, read once at its first lookup: the price of a hero's rent need not read the file again.
RentCoefficients MercenaryPresenter::rentCoefficients() const {
    // Starts from the defaults of the structure and overwrites only what the catalogue holds, so
    // with no template, no coefficients or a short range the defaults remain for that part.
    RentCoefficients coefficients;
    const Ptr<MercenaryTemplate> settings = service<IMercenaryLibrary>()->mercTemplate();
    if (settings && settings->merc_coefs) {
        coefficients.hire_1 = settings->merc_coefs->hire_1;
        coefficients.hire_2 = settings->merc_coefs->hire_2;
        coefficients.hire_3 = settings->merc_coefs->hire_3;
    }
    // The first entry is the low factor and the second the high one; further entries are ignored.
    if (settings && settings->holder_coef_range.count() >= 2) {
        coefficients.lowFactor = settings->holder_coef_range[0];
        coefficients.highFactor = settings->holder_coef_range[1];
    }
    return coefficients;
}

// The way back from the rented heroes to the preparation window, the counterpart of rentSuccess().
void MercenaryPresenter::rentHeroFromMercList() {
    _mercRentWindow->close(true, false);
    openMercPrepare();
}

void MercenaryPresenter::unsubscribeMercRentHeroWindow() {
    if (_mercRentWindow) {
        _mercRentWindow->onPriceChange = {};
    }
}

// The reward

void MercenaryPresenter::openRewardWindow() {
    _mercRewardWindow = _guiManager->loadWindow<MercRewardWindow>();
    countOpen(*_mercRewardWindow);
    const Ptr<MercenaryReward> reward = _playerState->state()->merc_reward;
    // The window has to accept a null reward, which it gets when the player state holds none.
    _mercRewardWindow->setReward(reward ? reward->reward : nullptr);
    _mercRewardWindow->show();
    _mercRewardWindow->onClaimClick += bind(this, &MercenaryPresenter::claimReward);
    _mercRewardWindow->onInfoClick += bind(this, &MercenaryPresenter::openMercEndInfo);
    // Taken once at opening and reused by openMercEndInfo(), so the details show the heroes as
    // listed now, even when they are opened after the claim.
    _currentEndHeroesList = _model->getMercEndHeroes();
    _haveClaim = true;
}

void MercenaryPresenter::openMercEndInfo() {
    _mercEndHeroWindow = _guiManager->loadWindow<MercEndHeroWindow>();
    countOpen(*_mercEndHeroWindow);
    _mercEndHeroWindow->onClosing += bind(this, &MercenaryPresenter::closeMercEndInfo);
    _mercEndHeroWindow->show();
    _mercEndHeroWindow->onClaimClick += bind(this, &MercenaryPresenter::claimReward);
    // The flag tells the details window whether the reward can still be claimed, since the claim
    // may already have been made in the reward window.
    _mercEndHeroWindow->initHeroList(_currentEndHeroesList, _haveClaim);
    const Ptr<MercenaryReward> reward = _playerState->state()->merc_reward;
    _mercEndHeroWindow->setRewardNum(reward && reward->reward ? reward->reward->premium : 0);
    const Ptr<MercenaryTemplate> settings = service<IMercenaryLibrary>()->mercTemplate();
    // The commission is the share that the reward coefficient leaves over, in percent: a
    // coefficient of 0.9 gives about 10. Without settings the coefficient counts as 0, which gives
    // 100.
    _mercEndHeroWindow->setComissionNum((1 - (settings ? settings->reward_coef : 0)) * kPercent);
}

// Serves the claim buttons of both reward windows. The flag drops as soon as the request is handed
// to the model, without waiting for an answer.
void MercenaryPresenter::claimReward() {
    _model->claimReward();
    _haveClaim = false;
}

// Carries a claim made in the details window back to the reward window, which is not told about it
// otherwise.
void MercenaryPresenter::closeMercEndInfo() {
    if (_mercRewardWindow) {
        _mercRewardWindow->setClaimClicked(!_haveClaim);
    }
}

// The end of the event

template <class T>
void MercenaryPresenter::closeWindow(const Ref<T>& window) {
    // Tests only that the reference is set, not that the window is showing, unlike isShowing().
    if (window) {
        window->close(true, false);
    }
}

/// Each window that shows is closed with the list below it, and the player is told once.
void MercenaryPresenter::onModelEventUpdate() {
    // The event may be raised while the market is still active; in that case the windows stay
    // open.
    if (_model->isEventActive()) {
        return;
    }
    // The blocks are separate tests rather than alternatives, because several windows can be open
    // at once. With the list and a market showing, this block closes the list and shows the
    // message, and the next closes the market while its message is held back. The two reward
    // windows are not closed here.
    if (isShowing(_marketList)) {
        closeWindow(_marketList);
        showEventOver();
    }
    if (isShowing(_market)) {
        closeWindow(_marketList);
        closeWindow(_market);
        showEventOver();
    }
    if (isShowing(_mercPrepare)) {
        closeWindow(_marketList);
        closeWindow(_mercPrepare);
        showEventOver();
    }
    if (isShowing(_mercRentWindow)) {
        closeWindow(_marketList);
        closeWindow(_mercPrepare);
        closeWindow(_mercRentWindow);
        showEventOver();
    }
}

void MercenaryPresenter::showEventOver() {
    // The exchange sets the flag and returns its old value in one step: the first call gets false
    // and shows the message, later calls get true and leave, until openMarketList() resets it.
    if (std::exchange(_endEventMessageShow, true)) {
        return;
    }
    MessageBoxWindow::showMessage(EventOverMessage);
}

} // namespace tw
