// The store model's life and its lists; StoreScreenModelPurchases.cpp has the buying.

#include "game/store/shop/StoreScreenModel.h"

#include "base/Error.h"
#include "base/Fields.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/store/Booster.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/core/IGameEffects.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {
namespace {

using Products = StoreScreenModel::Products;

constexpr char kBattlePassCategory[] = "battle_pass";
constexpr char kCashBackQuest[] = "quest_cashback";
// The two buffs are looked up on the player's current ship, the two stashes by name in the
// player's stash.
constexpr char kGoldBuff[] = "ship_gold_buff";
constexpr char kPremiumBuff[] = "ship_prem_buff";
constexpr char kGoldStash[] = "buff_stash_gold";
constexpr char kPremiumStash[] = "buff_stash_premium";

Products inCategory(const Products& products, const std::string& category) {
    return products.filter([&](const ProductWrapper& item) { return item.client()->category == category; });
}

// Fills what holiday and offer rows have in common. The caller then adds its own part: wrapperRef
// for a holiday good, offerData for an offer.
Ptr<StoreEntry> makeRow(const std::string& itemId, ProductCategory category) {
    const auto row = make<StoreEntry>();
    row->itemId = itemId;
    row->category = category;
    row->isAvailableOnStart = true;
    return row;
}

// Offers stay off for a player without service options; only a value equal to JSON true turns them
// on.
bool showsOffers(const Ptr<ServiceOptions>& options) {
    return options && options->client_extra.get(toString(ServiceOptions::ClientExtras::store_show_offer)) == Json(true);
}

} // namespace

TW_ENUM_VALUES(ShopCategoryStatus, Open, Available, Locked, Cooldown, BuffActive);

StoreScreenModel::StoreScreenModel(Ptr<IStoreBinding> binding, Ptr<IPlayerState> playerState,
                                   Ptr<ISimpleDiskStorage> storage, Ptr<IServer> server, Ptr<IGameEffects> gameEffects,
                                   Ptr<ILog> log, Ptr<IPurchaseProcessor> purchaseProcessor,
                                   Ptr<IGameController> gameController, Ptr<AvailableStoreItems> availableItems)
    : _binding(std::move(binding)),
      _playerState(std::move(playerState)),
      _storage(std::move(storage)),
      _server(std::move(server)),
      _gameEffects(std::move(gameEffects)),
      _log(std::move(log)),
      _purchaseProcessor(std::move(purchaseProcessor)),
      _gameController(std::move(gameController)),
      _availableItems(std::move(availableItems)) {
    // These handlers run for purchases that other models started too, so they compare the product
    // id with the one this model asked for before they call anything back.
    _binding->onProductPurchased += bindWeak(this, &StoreScreenModel::onPurchaseInStoreComplete);
    _binding->onPurchaseError += bindWeak(this, &StoreScreenModel::onPurchaseInStoreError);
    _binding->onRestoreComplete += bindWeak(this, &StoreScreenModel::unblockInput);
    _availableItems->onUpdated += bindWeak(this, [this] { availableOnlyUpdated(); });
}

void StoreScreenModel::Dispose() {
    // Comes first so that the pending completion is dropped along with the input block: a purchase
    // that the device's store finishes later finds no callback of the closed window here.
    abandonPurchase();
    _binding->onProductPurchased -= bindWeak(this, &StoreScreenModel::onPurchaseInStoreComplete);
    _binding->onPurchaseError -= bindWeak(this, &StoreScreenModel::onPurchaseInStoreError);
    _binding->onRestoreComplete.removeAll(this);
    // The constructor subscribed a lambda, which can't be named again for a removal, so everything
    // that belongs to this model is taken off.
    _availableItems->onUpdated.removeAll(this);
}

void StoreScreenModel::blockInput() {
    _gameEffects->blockInput(false, false, BlockSender::ShopModel);
}

void StoreScreenModel::unblockInput() {
    _gameEffects->unblockInput(BlockSender::ShopModel);
}

void StoreScreenModel::onError(const std::string& error) {
    _log->LogError(LogTag, error);
}

void StoreScreenModel::getStoreItems(ProductCategory category, ProductsReceiver onDone, Action<> onError,
                                     bool blockInput) {
    // The blockInput argument matters only to the two premium categories, and only they can end in
    // onError. Gold, ship and tech_points share one answer, the whole list of packs, which is why
    // the caller has to filter.
    switch (category) {
    case ProductCategory::heroes:
        return onDone.callIfSet(readBoosters());
    case ProductCategory::gold:
    case ProductCategory::ship:
    case ProductCategory::tech_points:
        return onDone.callIfSet(readPacks());
    case ProductCategory::clan:
        return onDone.callIfSet(getClanPacks());
    case ProductCategory::auto_battle:
        return onDone.callIfSet(getAutobattlePacks());
    case ProductCategory::premium:
    case ProductCategory::prem_subscription:
        // The list is complete, and its input block released, before onDone runs, so the receiver
        // may block the input itself. When the device's store is unavailable the input is never
        // blocked.
        return _binding->isAvailable() ? onDone.callIfSet(getRealMoneyItems(category, blockInput))
                                       : onError.callIfSet();
    default:
        // The offer category ends here too: its goods come from getOffer, one offer at a time.
        throw Error(format("The store has no list of the category {0}", category));
    }
}

/// Everything with a product id, whatever its category, and then what quests hand out in this category.
Products StoreScreenModel::getRealMoneyItems(ProductCategory category, bool withBlock) {
    if (withBlock) {
        blockInput();
    }
    // Releases the block on every way out, also when reading the catalogue throws. It is tied to
    // withBlock because the block is shared: releasing one that this call didn't take could free
    // the input during another purchase.
    const ScopeExit release([&] {
        if (withBlock) {
            unblockInput();
        }
    });
    Products all = readBoosters();
    all.append(readPacks());
    Products items = withPrices(all.filter([](const ProductWrapper& item) { return !item.productId().empty(); }));
    // Goods given for a quest have nothing to price, so they skip withPrices. The test for an
    // empty product id keeps a good that has both a quest and a product id from being listed
    // twice.
    items.append(inCategory(all, toString(category)).filter([](const ProductWrapper& item) {
        return !item.questForFree().empty() && item.productId().empty();
    }));
    return items;
}

Products StoreScreenModel::readBoosters() const {
    return _boosters->keys().map(
        [&](const std::string& id) { return ProductWrapper{.id = id, .booster = _boosters->itemById(id)}; });
}

Products StoreScreenModel::readAllPacks() const {
    Products items;
    if (const Ptr<Packs> packs = _storage->readObject<Packs>(Packs::FilePath)) {
        for (const auto& [id, pack] : packs->objects) {
            if (pack) {
                items.push_back({.id = id, .pack = pack});
            }
        }
    }
    return items;
}

Products StoreScreenModel::readPacks() const {
    Products items = readAllPacks();
    for (ProductWrapper& item : items) {
        item.subscription = findSubscription(item.id, item.pack);
    }
    items.removeIf([&](const ProductWrapper& item) { return isHidden(item); });
    return items;
}

// Hides a pack only when all three hold: a debug subscription appears just while the game
// controller reports subscriptions as available, and a subscription not marked debug is never
// hidden here.
bool StoreScreenModel::isHidden(const ProductWrapper& item) const {
    return item.isSubscription() && item.client()->is_debug && !_gameController->subscriptionAvailable();
}

Products StoreScreenModel::getClanPacks() const {
    const Ptr<GOClan> clan = _playerState->state()->clan;
    Products items;
    if (!clan || !clan->store) {
        return items;
    }
    // Without a league limit the count of products stands in for it, so nothing gets locked.
    const int slots = leagueStoreSlots().value_or(clan->store->products.count());
    for (const Ptr<ClanStoreProduct>& product : clan->store->products) {
        // The id is the good's position in the clan's store, taken before the item is added, and
        // it is what the purchase request sends. Locked goods therefore stay in the list: with 5
        // products and 3 slots the ids run from "0" to "4", and "3" and "4" carry the lock.
        ProductWrapper item{.id = toString(items.count()), .clanProduct = product};
        if (items.count() >= slots) {
            item.lockReason = LeagueSlotsLock;
        }
        items.push_back(item);
    }
    return items;
}

// Gives no value when the clan has no league, the clan settings or their league part are missing,
// or the league isn't listed there. The caller reads that as no limit, which differs from a limit
// of 0, where every good is locked.
std::optional<int> StoreScreenModel::leagueStoreSlots() const {
    const std::string league = _leagueModel->myLeague();
    const auto settings = league.empty() ? nullptr : ClanGOHelper::playerClanData();
    const auto division = settings && settings->league ? settings->league->leagues.get(league) : nullptr;
    return division ? std::optional(division->store_slots) : std::nullopt;
}

Products StoreScreenModel::getAutobattlePacks() const {
    // Starts from the stored packs rather than readPacks, so these items have no subscription
    // attached and the hiding of debug subscriptions doesn't apply.
    return inCategory(readAllPacks(), toString(ProductCategory::auto_battle));
}

Products StoreScreenModel::requestProducts(const Products& allProducts, const List<std::string>& productIds) const {
    _log->LogFormat(LogTag, "Getting products: {0}", text::join(productIds, ", "));
    Products priced;
    // Works on a copy, so the caller's items keep their own product, clan good and lock. The
    // result follows the order of allProducts, not that of productIds.
    for (ProductWrapper item : allProducts) {
        const std::string productId = item.productId();
        if (!productIds.contains(productId) || isHidden(item)) {
            continue;
        }
        // A product that the device's store hasn't given leaves an empty product id here, and the
        // item is still listed, just without a price.
        item.product = _binding->getProducts().find([&](const auto& known) { return known.productId == productId; });
        if (!item.product.productId.empty()) {
            _log->LogFormat(LogTag, "Product {0} for item {1}", item.product.title, item.id);
        }
        item.subscription = findSubscription(item.id, item.pack);
        // A priced item is bought through the device's store, so it carries neither a clan good
        // nor a slot lock, even if the one passed in did.
        item.clanProduct = nullptr;
        item.lockReason.reset();
        priced.push_back(std::move(item));
    }
    return priced;
}

Products StoreScreenModel::withPrices(const Products& products) const {
    // Every item's own id is on the list, so no item drops out for its id, not even one whose id
    // is empty or shared with another; only isHidden can still remove some.
    return requestProducts(products, products.map([](const ProductWrapper& item) { return item.productId(); }));
}

Ptr<SubscriptionWrapper> StoreScreenModel::findSubscription(const std::string& packId, const Ptr<Pack>& pack) const {
    if (!pack || !pack->is_subscription) {
        return nullptr;
    }
    // A subscription pack that matches nothing gets this empty wrapper, not null: null means that
    // the pack is no subscription at all.
    Ptr<SubscriptionWrapper> found = make<SubscriptionWrapper>();
    for (const std::string& id : _subscriptions->keys()) {
        for (const std::string& option : _subscriptions->itemById(id)->options.keys()) {
            // Pack ids join subscription and option, as "vip_month" for "vip" and "month". Each
            // known pair is joined and compared, because splitting would be ambiguous: "a_b_c"
            // could be "a" with "b_c" or "a_b" with "c". If several pairs match, the last one
            // wins.
            if (packId == format("{0}_{1}", id, option)) {
                found = findSubscription(id, option);
            }
        }
    }
    return found;
}

Ptr<SubscriptionWrapper> StoreScreenModel::findSubscription(const std::string& subscriptionId,
                                                            const std::string& optionId) const {
    if (subscriptionId.empty() || optionId.empty()) {
        return nullptr;
    }
    const auto wrapper = make<SubscriptionWrapper>();
    const Ptr<Subscription> product = _subscriptions->itemById(subscriptionId);
    if (!product || !product->options.contains(optionId)) {
        // Here too an unknown subscription or option gives an empty wrapper, while an empty
        // argument gives null.
        return wrapper;
    }
    wrapper->id = subscriptionId;
    wrapper->optionId = optionId;
    wrapper->subscriptionProduct = product;
    // The held subscription is attached only to the option it runs on. A player who holds "month"
    // gets a "year" wrapper with its product but no subscription, so the two options can be told
    // apart.
    if (const Ptr<GOSubscription> held = heldSubscription(subscriptionId); held && held->option == optionId) {
        wrapper->subscription = held;
    }
    return wrapper;
}

// Held subscriptions are keyed by subscription id alone, so the one found may run on any option;
// callers compare the option themselves.
Ptr<GOSubscription> StoreScreenModel::heldSubscription(const std::string& subscriptionId) const {
    const Ptr<GOSubscriptions> subscriptions = _playerState->state()->subscriptions;
    return subscriptions ? subscriptions->active.get(subscriptionId) : nullptr;
}

List<Ptr<StoreEntry>> StoreScreenModel::getSpecialSubCategory() const {
    const Ptr<GOPlayer> player = _playerState->state();
    List<Ptr<StoreEntry>> rows;
    if (GOPlayerExtension::getGlobalFlag(player, GlobalFlags::holidays)) {
        rows = getHolidaysSpecialSubCategory();
    }
    // Offers also step in when the holiday flag is set but no holiday good could be listed.
    return rows.empty() && showsOffers(player->service_options) ? getOfferSpecialSubCategory() : rows;
}

List<Ptr<StoreEntry>> StoreScreenModel::getHolidaysSpecialSubCategory() const {
    Products items;
    // A player without a list of allowed packs gets no holiday packs at all, as with an empty
    // list. Boosters are added below in either case, since the list doesn't apply to them.
    if (const std::optional<List<std::string>>& allowed = _playerState->state()->allowed_packs) {
        const Products holidayPacks =
            readPacks().filter([](const ProductWrapper& item) { return !item.pack->event_id.empty(); });
        items = withPrices(holidayPacks).filter([&](const ProductWrapper& item) { return allowed->contains(item.id); });
    }
    items.append(readBoosters().filter([](const ProductWrapper& item) { return !item.booster->event_id.empty(); }));

    List<Ptr<StoreEntry>> rows;
    for (const ProductWrapper& item : items) {
        // A row needs an enum category, while the catalogue holds a plain name. An unknown name
        // costs only that one row and leaves a line in the log.
        if (const auto category = enumFromName<ProductCategory>(item.client()->category)) {
            rows.push_back(makeRow(item.id, *category));
            rows.back()->wrapperRef = item;
        } else {
            _log->LogErrorFormat(LogTag, "The holiday item '{0}' is in no category of the shop", item.id);
        }
    }
    return rows;
}

List<Ptr<StoreEntry>> StoreScreenModel::getOfferSpecialSubCategory() const {
    List<Ptr<StoreEntry>> rows;
    if (const Ptr<PlayerOffers> offers = _playerState->state()->offers) {
        for (const auto& [id, offer] : offers->current) {
            // Offers that are packs get no row here; getOffer can still list the options of one.
            if (offer && !offer->is_pack()) {
                rows.push_back(makeRow(id, ProductCategory::offer));
                rows.back()->offerData = offer;
            }
        }
    }
    return rows;
}

ProductWrapper StoreScreenModel::getBattlePassPack() const {
    const Products packs = withPrices(inCategory(readPacks(), kBattlePassCategory));
    // If several packs carry the category, the first in stored order is taken, with or without a
    // price from the device's store.
    return packs.empty() ? ProductWrapper() : packs.front();
}

void StoreScreenModel::getOffer(const Ptr<OfferData>& offerData, ProductsReceiver onDone) {
    // An offer that is no pack still needs one pass, so it gets a single empty option. A pack
    // offer with the options "a" and "b" gives two items that share the offer's id and differ in
    // option.
    const List<std::string> options = offerData->is_pack() ? offerData->options->keys() : List<std::string>{""};
    blockInput();
    const Products items = withPrices(options.map([&](const std::string& option) {
        return ProductWrapper{.id = offerData->id, .option = option, .offer = offerData};
    }));
    // Released before the receiver runs: if the receiver starts a purchase at once, a later
    // release would lift the block that the purchase had just taken.
    unblockInput();
    onDone.callIfSet(items);
}

ShopCategoryStatus StoreScreenModel::getCashBackStatus() const {
    const Ptr<GOPlayerQuests> quests = _playerState->state()->quests;
    if (!quests) {
        return ShopCategoryStatus::Locked;
    }
    // The order of the checks decides when several states hold: a quest on cooldown reports
    // Cooldown even while a buff is active, and a buff counts only when the quest is neither on
    // cooldown nor current. Without quest data the answer is Locked, whatever the buffs.
    if (quests->on_cooldown.contains(kCashBackQuest)) {
        return ShopCategoryStatus::Cooldown;
    }
    if (quests->current.contains(kCashBackQuest)) {
        return ShopCategoryStatus::Available;
    }
    const bool hasBuff = isCashBackBuffActive(kGoldBuff) || isPremBuffActive();
    return hasBuff ? ShopCategoryStatus::BuffActive : ShopCategoryStatus::Locked;
}

Ptr<RecompenseHelper> StoreScreenModel::getCashBack() const {
    const Ptr<PlayerStash> stash = _playerState->state()->stash;
    // Adds the gold and the premium stash into one reward; a player with no stash gets null.
    return stash ? stash->by_name.get(kGoldStash) + stash->by_name.get(kPremiumStash) : nullptr;
}

Ptr<GOPlayerCooldownQuest> StoreScreenModel::getCahBackCooldownDuration() const {
    const Ptr<GOPlayerQuests> quests = _playerState->state()->quests;
    // Reads the same entry that makes getCashBackStatus answer Cooldown, so ask for it in that
    // state.
    return quests ? quests->on_cooldown.get(kCashBackQuest) : nullptr;
}

bool StoreScreenModel::isPremBuffActive() const {
    return isCashBackBuffActive(kPremiumBuff);
}

// Looks at the ship the player has now, so the answer can change with the ship. A buff that is
// present but not unlocked counts as inactive, and so does a missing ship.
bool StoreScreenModel::isCashBackBuffActive(const std::string& buffName) const {
    const Ptr<GOTechTree> ship = _playerState->state()->tech_tree;
    const Ptr<GOTechTreeBuff> buff = ship ? ship->buffs.get(buffName) : nullptr;
    return buff && buff->status == TechTreeBuffStatus::unlocked;
}

void StoreScreenModel::claimCashBack(RewardReceiver onDone, Action<> onRefused) {
    // The error text goes only to the log; onRefused learns that the claim failed, not why.
    _questsModel->onClaim(kCashBackQuest, std::move(onDone), bind(this, [this, onRefused](const std::string& error) {
                              onError(error);
                              onRefused.callIfSet();
                          }));
}

} // namespace tw
