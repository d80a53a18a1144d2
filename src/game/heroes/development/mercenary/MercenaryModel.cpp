/*
 * Serves the mercenary market from the player state that the server keeps up to date, and sends
 * the player's requests. Browsing takes two steps: getMarketShortKeys stores the filter and asks
 * for a market's short listings, then getMarketHeroesInfo asks for the details of those that pass.
 * getMercListOnMarket joins the two. Most answers arrive as state changes, and the handlers
 * registered in the constructor turn them into signals for the windows. Apart from the filter, the
 * learned prices and a level-up flag, results are worked out from the state on each call.
 */
#include "game/heroes/development/mercenary/MercenaryModel.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/mercenary/Mercenary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/requirements/Requirement.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/heroes/development/mercenary/IMercenaryLibrary.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/MercenaryRequests.h"

namespace tw {

using namespace PlayerHeroExtension;

namespace {

constexpr char kResultPath[] = "service_mercenary.result";
// The first hero bound of this market is the least weight at which a hero can be rented out at
// all; see minMercWeight.
constexpr char kLightestMarket[] = "market_1";
/// "event:holder:hero"
constexpr int kHireKeyFields = 3;

/// From "holder:hero:weight:price:level"; nothing for any other text.
Ptr<MarketShortKey> parseShortKey(const std::string& key) {
    // For example, "17:knight:250:12.5:30" is hero "knight" of holder 17, with weight 250, price
    // 12.5 and level 30. The hero's id is not checked here; passesFilter looks it up.
    const List<std::string> fields = text::split(key, ':');
    if (fields.count() != 5) {
        return nullptr;
    }
    const auto holderId = text::tryParseLong(fields[0]);
    const auto weight = text::tryParseInt(fields[2]);
    const auto price = text::tryParseFloat(fields[3]);
    const auto level = text::tryParseInt(fields[4]);
    if (!holderId || !weight || !price || !level) {
        return nullptr;
    }
    const auto listing = make<MarketShortKey>();
    listing->holderId = holderId.value();
    listing->heroId = fields[1];
    listing->weight = weight.value();
    listing->price = price.value();
    listing->level = level.value();
    return listing;
}

Ptr<MarketItemGO> marketEntry(MarketType type, MarketStatus status) {
    const auto entry = make<MarketItemGO>();
    entry->type = type;
    entry->status = status;
    return entry;
}

// Adds to the totals in result, so it expects a fresh one. The count of each hirer's fights is
// summed into leftFights.
void addHirers(MercEndHeroGO& result, const StringMap<Ptr<MercHeroPerson>>& hirers) {
    for (const auto& [id, hirer] : hirers) {
        const auto person = make<MercEndPersonGO>();
        person->id = id;
        person->fights = hirer->count;
        // Rounded up for each hirer before summing, so the total matches the rows: rewards of 2.2
        // and 3.3 give 3 + 4 = 7, not 6.
        person->gold = ceilToInt(hirer->hire_reward);
        result.persons.push_back(person);
        result.leftFights += person->fights;
        result.gold += person->gold;
    }
}

} // namespace

MercenaryModel::MercenaryModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                               Ptr<IHeroesLibrary> heroesLibrary, Ptr<IEventDispatcher> eventDispatcher,
                               Ptr<IHeroCollectionModel> heroCollection)
    : ServerModel(log, server, true),
      _playerState(playerState),
      _heroesLibrary(heroesLibrary),
      _heroCollection(heroCollection) {
    handleMessage<&MercenaryModel::onHireMessage>("merc_hire");
    handleMessage<&MercenaryModel::onEventDataMessage>("mercenary_event_data");
    handleUserState<&MercenaryModel::onEventChanged>("merc_event");
    handleUserState<&MercenaryModel::onRentListChanged>("merc_event.rent_list");
    handleUserState<&MercenaryModel::onMarketsChanged>("mercenary.markets");
    handleUserState<&MercenaryModel::onResultChanged>(kResultPath);
    handleUserState<&MercenaryModel::onMercInfoChanged>("mercenary.merc_info");
    // Bound weakly, so the subscription does not keep the model alive. Dispose ends it.
    _levelUpSubscription =
        eventDispatcher->addEventListener(GlobalEventsName::LevelUp, bindWeak(this, &MercenaryModel::onLevelUp));
}

void MercenaryModel::Dispose() {
    _levelUpSubscription->Dispose();
    ServerModel::Dispose();
}

Ptr<MercenaryEvent> MercenaryModel::event() const {
    return _playerState->state()->merc_event;
}

// Gives empty settings rather than null, so callers can read them unchecked. With those there are
// no markets, the required level is 0 and no hero is heavy enough to rent out.
Ptr<MercenaryTemplate> MercenaryModel::settings() const {
    const Ptr<MercenaryTemplate> loaded = _library->mercTemplate();
    return loaded ? loaded : make<MercenaryTemplate>();
}

bool MercenaryModel::isEventActive() const {
    return event() && event()->status != SchedulerStatus::sleep;
}

bool MercenaryModel::isEventsAvailable() {
    // The flag raised by onLevelUp is good for one call, as reading it clears it. That call says
    // yes even if the player state still holds the old level; later ones compare the levels.
    return std::exchange(_isEventsActive, false) || _playerState->state()->level >= settings()->req_level;
}

bool MercenaryModel::isClaimAvalible() const {
    const Ptr<MercenaryReward> reward = _playerState->state()->merc_reward;
    // A reward whose event id is 0 counts as none.
    return reward && reward->event_id != 0;
}

std::int64_t MercenaryModel::duration() const {
    return event() ? event()->expired_at - event()->started_at : 0;
}

std::int64_t MercenaryModel::getTimeLeft() const {
    // Goes negative once the event is past its end, until the state drops it. With no event it is
    // 0.
    return event() ? event()->expired_at - _serverTime->nowTimestamp() : 0;
}

int MercenaryModel::currentRentCount() const {
    return event() ? event()->rent_list.count() : 0;
}

int MercenaryModel::currentHiringCount() const {
    return event() ? event()->hired : 0;
}

int MercenaryModel::maxRentCount() const {
    return event() ? event()->rent_limit : 0;
}

int MercenaryModel::maxHiringCount() const {
    return event() ? event()->hire_limit : 0;
}

// Empty when the market is not configured, lists no bounds or leaves its first bound open. Callers
// differ: sellEntry then shows 0, while getAvailablePrepareMercsHero offers nobody.
std::optional<int> MercenaryModel::minMercWeight() const {
    const Ptr<MarketLibInfo> market = settings()->markets.get(kLightestMarket);
    return market && !market->hero_reqs.empty() ? market->hero_reqs.front() : std::nullopt;
}

List<Ptr<Requirement>> MercenaryModel::getRequirements() {
    const auto level = make<Requirement>();
    level->entity = Requirement::Entity::level;
    level->value = settings()->req_level;
    return {level};
}

List<Ptr<MarketItemGO>> MercenaryModel::getAvailableMarkets() const {
    // This also guards configuredMarkets, which reads the event without a check.
    if (!event()) {
        return {};
    }
    const Ptr<MarketItemGO> sell = sellEntry();
    const Ptr<MarketItemGO> own =
        marketEntry(MarketType::heroes, currentRentCount() < 1 ? MarketStatus::no_mercenaries : MarketStatus::show);
    const Ptr<MarketItemGO> clan = clanEntry();
    const auto isUsable = [](const Ptr<MarketItemGO>& entry) {
        return entry->status == MarketStatus::open || entry->status == MarketStatus::show;
    };
    // Usable entries come first, then the configured markets, then the unusable entries with the
    // clan in front. A player without a clan who has rented nobody out but could do so sees sell,
    // the markets, clan, own.
    List<Ptr<MarketItemGO>> entries = List<Ptr<MarketItemGO>>{sell, own, clan}.filter(isUsable);
    entries.append(configuredMarkets());
    entries.append(List<Ptr<MarketItemGO>>{clan, sell, own}.filter(std::not_fn(isUsable)));
    return entries;
}

Ptr<MarketItemGO> MercenaryModel::sellEntry() const {
    const Ptr<MarketItemGO> entry = marketEntry(MarketType::sell, MarketStatus::open);
    // Having nobody to send is tested first, so it is the reason given even when the limit is
    // reached as well.
    if (getAvailablePrepareMercsHero().empty()) {
        entry->status = MarketStatus::mercenaries_send_nobody;
    } else if (currentRentCount() >= maxRentCount()) {
        entry->status = MarketStatus::limit_reached;
    }
    entry->rentLimit = maxRentCount();
    entry->minMarketWeight = minMercWeight().value_or(0);
    return entry;
}

Ptr<MarketItemGO> MercenaryModel::clanEntry() const {
    if (!ClanGOHelper::isPlayerInClan()) {
        return marketEntry(MarketType::clan, MarketStatus::locked);
    }
    const Ptr<MarketItemGO> entry = marketEntry(MarketType::clan, MarketStatus::open);
    // The clan is read only after the check above, since a player outside any clan may have none
    // in the state.
    entry->id = _playerState->state()->clan->id;
    return entry;
}

List<Ptr<MarketItemGO>> MercenaryModel::configuredMarkets() const {
    // Held in a local for the whole loop: settings() may have made the object just for this call,
    // and then nothing else keeps it alive.
    const Ptr<MercenaryTemplate> catalogue = settings();
    List<Ptr<MarketItemGO>> entries;
    for (const auto& [id, market] : catalogue->markets) {
        // A market that the event's own list does not name is still shown, but not as open.
        const MarketStatus status = event()->markets.contains(id) ? MarketStatus::open : MarketStatus::show;
        const Ptr<MarketItemGO> entry = marketEntry(MarketType::market, status);
        entry->id = id;
        entry->minHeroCollection = market->collection_min;
        entry->myHeroCollection = _heroCollection->collectionWeight();
        // An open bound becomes 0. Bounds of 500 and none give from 500 to 0, where the 0 means no
        // upper limit. A single bound serves as both ends.
        entry->fromHeroCollection = market->hero_reqs.empty() ? 0 : market->hero_reqs.front().value_or(0);
        entry->toHeroCollection = market->hero_reqs.empty() ? 0 : market->hero_reqs.back().value_or(0);
        entries.push_back(entry);
    }
    return entries;
}

List<Ptr<PlayerHero>> MercenaryModel::getAvailablePrepareMercsHero() const {
    const std::optional<int> minWeight = minMercWeight();
    return _heroCollection->heroes().filter([&](const Hero& hero) {
        const bool isBusy = isOnDuty(hero) || isOnRent(hero) || inLove(hero) || IsBotParty(hero);
        // Without a known minimum nobody qualifies. A hero whose weight equals the minimum does.
        return minWeight && !isLocked(hero) && !isBusy && hero->goHero->Weight >= minWeight.value();
    });
}

void MercenaryModel::getMarketShortKeys(const Ptr<MarketFilter>& filter) {
    // The server is told only the market's id. The other limits are kept here and applied to the
    // listings once they arrive.
    _marketLoadFilter = filter;
    _server->sendMessage(SMMercenaryListToRent(filter->marketId));
}

// Parses the listings from the current state on every call, so the result follows each state
// change. It is empty until a filter has been set and the state holds that market. All of a
// listing's data is in the key, and keys that do not parse are skipped.
MercenaryModel::Listings MercenaryModel::filteredListings() const {
    const Ptr<Mercenary> mercenary = _playerState->state()->mercenary;
    const Ptr<MarketInfo> market =
        _marketLoadFilter && mercenary ? mercenary->markets.get(_marketLoadFilter->marketId) : nullptr;
    Listings listings;
    if (!market) {
        return listings;
    }
    for (const std::string& key : market->list_to_rent.keys()) {
        const Ptr<MarketShortKey> listing = parseShortKey(key);
        if (listing && passesFilter(*listing)) {
            listings.emplace_back(listing->holderId, listing->heroId);
        }
    }
    return listings;
}

// Needs the filter to be set, which filteredListings makes sure of. A maximum price of 0 means no
// limit, and an empty list of factions or rarities allows all of them. The limits are inclusive:
// with a maximum of 100, a price of 100 passes and 100.5 does not. A hero that the library does
// not know never passes.
bool MercenaryModel::passesFilter(const MarketShortKey& listing) const {
    const MarketFilter& filter = *_marketLoadFilter;
    const Ptr<GOHeroTemplate> hero = _heroesLibrary->heroById(listing.heroId);
    const auto allows = [](const List<std::string>& names, const std::string& name) {
        return names.empty() || names.contains(name);
    };
    return hero && (filter.maxPrice == 0 || listing.price <= filter.maxPrice) && listing.level >= filter.minLevel &&
           listing.weight >= filter.minWeight && allows(filter.factions, enumName(hero->faction)) &&
           allows(filter.rarity, enumName(hero->rarity));
}

void MercenaryModel::getMarketHeroesInfo() {
    const Listings listings = filteredListings();
    if (listings.empty()) {
        // There is nothing to ask the server for, so no state change would follow. The signal is
        // raised here, or a window waiting for it would wait on.
        onMercInfoUpdate();
    } else {
        _server->sendMessage(SMMercenaryGetRentInfo(listings));
    }
}

List<Ptr<MarketHeroGO>> MercenaryModel::getMercListOnMarket() const {
    List<Ptr<MarketHeroGO>> offers;
    for (const auto& [holderId, heroId] : filteredListings()) {
        // The player's own heroes are listed in the market too, but cannot be hired by their
        // owner.
        if (holderId == _playerState->playerId()) {
            continue;
        }
        const std::string holder = std::to_string(holderId);
        // The state's mercenary part is known to exist here, because filteredListings returns
        // nothing without it. A listing whose details have not arrived matches no entry and is
        // left out.
        for (const Ptr<MercHeroInfo>& info : _playerState->state()->mercenary->merc_info.get(holder).values()) {
            if (info && info->hero && info->hero->id == heroId) {
                const auto offer = make<MarketHeroGO>();
                offer->name = holder;
                offer->hero = copyMerc(info->hero, heroId, heroId, info->battles_left);
                offer->price = info->rent_price;
                offer->battles_left = info->battles_left;
                offers.push_back(offer);
            }
        }
    }
    return offers;
}

List<Ptr<HireHeroGO>> MercenaryModel::getHireHeroes() {
    const Ptr<GOPlayer> player = _playerState->state();
    List<Ptr<HireHeroGO>> hired;
    for (const auto& [key, hero] : player->mercs) {
        const List<std::string> fields = text::split(key, ':');
        // A key that names no hire of a known hero stands for nobody the player can field.
        if (fields.count() != kHireKeyFields || !hero || !_heroesLibrary->heroById(fields[2])) {
            _log->LogFormat(LogLevels::Warning, "MercenaryModel", "the hire '{0}' names no hero", key);
            continue;
        }
        const auto hire = make<HireHeroGO>();
        hire->id = key;
        hire->eventId = fields[0];
        hire->holderId = fields[1];
        hire->heroId = fields[2];
        hire->hero = hero;
        hired.push_back(hire);
    }
    return hired;
}

List<Ptr<MercEndHeroGO>> MercenaryModel::getMercEndHeroes() const {
    const Ptr<MercenaryReward> reward = _playerState->state()->merc_reward;
    List<Ptr<MercEndHeroGO>> results;
    if (!reward) {
        return results;
    }
    for (const auto& detail : reward->reward_detail) {
        for (const auto& rent : detail) {
            // Results are shown only for heroes still in the collection; a hero that is not found
            // is skipped along with its hirers.
            const Hero hero = _heroCollection->heroes().find([&](const Hero& own) { return own->id == rent.first; });
            if (hero) {
                const auto result = make<MercEndHeroGO>();
                result->hero = hero->goHero;
                // The number of fights that the hero's full stamina pays for.
                result->allFights = divide(hero->goHero->MaxStamina, _heroesLibrary->battleStaminaCost);
                addHirers(*result, rent.second);
                results.push_back(result);
            }
        }
    }
    return results;
}

void MercenaryModel::requestPriceRange(const std::string& heroId) {
    if (_myHeroPrices.contains(heroId)) {
        // A price learned earlier is reported at once, before this function returns, and no
        // request is sent. Callers must be ready for the signal by then.
        onMercPrepareRangeLoad(heroId, _myHeroPrices.get(heroId));
        return;
    }
    // The price field spins until the answer: one that the server loses is given up rather than spinning for good.
    _server->sendMessage(SMMercenaryPrepare(heroId),
                         bind(this, [this, heroId](const ServerAnswer& answer) { onPriceRange(heroId, answer); }),
                         false, true, answerBound());
}

int64_t MercenaryModel::answerBound() {
    return service<IClientWithUI>()->answerBound();
}

// Ends in exactly one of two signals, loaded or failed. An answer with a price of 12.5 and a range
// of [10, 20] gives those three numbers. A missing price becomes 0, but a range with fewer than
// two numbers fails the whole answer.
void MercenaryModel::onPriceRange(const std::string& heroId, const ServerAnswer& answer) {
    const Json diff = ServerMessageUtility::getUserFromEvents(answer.eventList, "merc_prepare");
    const Json terms = ObjectUtils::firstByPath(diff, "service_mercenary.result.res");
    const Json range = ObjectUtils::getDictionaryField(terms, "price_range");
    // The price field spins until one or the other comes: a refusal is told, and a range that cannot be read is one.
    if (!range.isArray() || range.size() < 2 || !range[0].isNumber() || !range[1].isNumber()) {
        // An error from the server is shown with its own reason. An unreadable range without one
        // is logged with its content, and the player gets a refusal without a reason.
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType);
        } else {
            _log->LogErrorFormat("MercenaryModel", "The price range of '{0}' cannot be read: {1}", heroId,
                                 range.dump());
            MessageBoxWindow::showRefusal({});
        }
        onMercPrepareRangeFailed(heroId);
        return;
    }
    const RentPrice price{ObjectUtils::getDictionaryField(terms, "price").floatOr(0), range[0].asInt(),
                          range[1].asInt()};
    // Stored before the signal, so a receiver that asks again is served from here.
    _myHeroPrices.set(heroId, price);
    onMercPrepareRangeLoad(heroId, price);
}

// The receivers of these two do nothing, but a request that has one is watched for a slow connection. Their windows
// wait for what the answer brings, the rent list or the hire's result, so an answer that the server runs and loses is
// given up, and the way back brings the market as the server has it.
void MercenaryModel::rentHero(const std::string& heroId, int price) {
    // Success is reported through the state: the changed rent list reaches onRentListChanged.
    _server->sendMessage(
        SMMercenaryRent(heroId, price), [] {}, false, true, answerBound());
}

void MercenaryModel::hireHero(int count, const std::string& heroId, float price, const std::string& holder,
                              const std::string& marketId) {
    _server->sendMessage(
        SMMercenaryHire(count, heroId, holder, count * truncateToInt(price), marketId), [] {}, false, true,
        answerBound());
}

void MercenaryModel::changePrice(const std::string& heroId, int price) {
    _server->sendMessage(SMMercenaryChangePrice(heroId, price));
}

// A refused claim is shown to the player: the reward stays waiting, and the tap must not seem to have been lost. One
// that the server pays and whose answer it loses would leave the reward claimable here, so it is given up.
void MercenaryModel::claimReward() {
    _server->sendMessage(SMMercenaryClaimReward(), UserDiffReceiver(), MessageBoxWindow::refusalNotice(), false, {},
                         answerBound());
}

// Raises no signal when the status is missing or is neither of the two known ones. Every error
// other than "wrong_price" is reported as having no battles left.
void MercenaryModel::onHireMessage(const Json& message) {
    const Json result = ObjectUtils::firstByPath(ServerMessageUtility::getUserFromEvent(message), kResultPath);
    const std::string status = result["status"].stringOr("");
    if (status == "success") {
        onHireSuccess();
    } else if (status == "error") {
        onHireError(result["message"].stringOr("") == "wrong_price" ? MercError::wrongPrice : MercError::noneBattles);
    }
}

void MercenaryModel::onEventDataMessage() {
    // Receivers hear of the update first, and of the end only if the state no longer holds an
    // event.
    onEventUpdate();
    if (!event()) {
        onEventEnd();
    }
}

void MercenaryModel::onEventChanged() {
    onEventUpdate();
}

void MercenaryModel::onRentListChanged() {
    onRentSuccess();
}

void MercenaryModel::onMarketsChanged() {
    onMarketUpdate();
}

void MercenaryModel::onMercInfoChanged() {
    onMercInfoUpdate();
}

void MercenaryModel::onResultChanged(const Json& result) {
    // This path also carries refusals; those of a hire are reported by onHireMessage, so only a
    // success counts as new data.
    if (result["status"].stringOr("") == "success") {
        onDataUpdate();
    }
}

void MercenaryModel::onLevelUp(const Payload& level) {
    // The level is taken from the event itself rather than from the player state. With a required
    // level of 20, reaching 20 or any later level passes while an event is active.
    if (isEventActive() && level.as<int>() >= settings()->req_level) {
        // Raised before the signal, so that a receiver calling isEventsAvailable in response
        // already gets a yes.
        _isEventsActive = true;
        onEventUpdate();
    }
}

} // namespace tw
