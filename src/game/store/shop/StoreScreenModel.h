#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/store/catalogue/ProductWrapper.h"
#include "game/store/shop/AvailableStoreItems.h"

namespace tw {

class IGameController;
class IGameEffects;
class ILeagueModel;
class ILog;
class IPlayerState;
class IPurchaseProcessor;
class IQuestsModel;
class IServer;
class ISimpleDiskStorage;
class IStoreBinding;
struct GOPlayerCooldownQuest;
struct GOSubscription;
struct PaymentRequest;
struct Subscription;

enum class ShopCategoryStatus { Open, Available, Locked, Cooldown, BuffActive };
TW_ENUM(ShopCategoryStatus);

/// Lists what the store sells, and buys it. Every window makes its own with `IoCHelper::instantiate`, and must call
/// `Dispose` when it closes, which also releases the input block that all store models share.
class StoreScreenModel : public IDisposable {
public:
    static constexpr char LogTag[] = "StoreScreenModel";
    /// The lock reason of a clan good in a slot that the clan's league has not opened.
    static constexpr char LeagueSlotsLock[] = "league_store_slots";

    using Products = List<ProductWrapper>;
    using ProductsReceiver = Action<const Products&>;
    using RewardReceiver = Action<const Ptr<RecompenseHelper>&>;

    StoreScreenModel(Ptr<IStoreBinding> binding, Ptr<IPlayerState> playerState, Ptr<ISimpleDiskStorage> storage,
                     Ptr<IServer> server, Ptr<IGameEffects> gameEffects, Ptr<ILog> log,
                     Ptr<IPurchaseProcessor> purchaseProcessor, Ptr<IGameController> gameController,
                     Ptr<AvailableStoreItems> availableItems);

    void Dispose() override;

    /// Raised whichever model has set the list.
    Event<> availableOnlyUpdated;
    const AvailableStoreItems::Ids& availableOnly() const { return _availableItems->ids(); }
    void setAvailableOnly(AvailableStoreItems::Ids ids) { _availableItems->setIds(std::move(ids)); }

    /// Calls back at once, with a list that the caller still has to filter by category. `onError` means that the
    /// device's store is unavailable. Throws for a category that has no list of its own.
    void getStoreItems(ProductCategory category, ProductsReceiver onDone, Action<> onError = {},
                       bool blockInput = false);
    Products readBoosters() const;
    Products readPacks() const;
    Products getClanPacks() const;
    Products getAutobattlePacks() const;
    /// Those of `allProducts` whose product id is listed, with their prices where the device's store has given them.
    Products requestProducts(const Products& allProducts, const List<std::string>& productIds) const;
    /// Empty unless the pack is a subscription.
    Ptr<SubscriptionWrapper> findSubscription(const std::string& packId, const Ptr<Pack>& pack) const;
    Ptr<SubscriptionWrapper> findSubscription(const std::string& subscriptionId, const std::string& optionId) const;

    /// The rows at the head of the shop: holiday goods, else offers, else none.
    List<Ptr<StoreEntry>> getSpecialSubCategory() const;
    List<Ptr<StoreEntry>> getHolidaysSpecialSubCategory() const;
    List<Ptr<StoreEntry>> getOfferSpecialSubCategory() const;
    /// Its id is empty when there is no such pack.
    ProductWrapper getBattlePassPack() const;
    /// Calls back at once, with one item for each option of the offer. It has no error callback: nothing here fails
    /// once the offer is known, and an item without the device's price is listed without one.
    void getOffer(const Ptr<OfferData>& offerData, ProductsReceiver onDone);

    ShopCategoryStatus getCashBackStatus() const;
    Ptr<RecompenseHelper> getCashBack() const;
    Ptr<GOPlayerCooldownQuest> getCahBackCooldownDuration() const;
    bool isPremBuffActive() const;
    bool isCashBackBuffActive(const std::string& buffName) const;
    /// A refusal is logged, and then given to `onRefused` when there is one.
    void claimCashBack(RewardReceiver onDone, Action<> onRefused = {});

    /// Input is blocked until the purchase ends. `onRecompense` gets the reward of a pack bought for game currency
    /// (empty after a refusal). `onPurchaseComplete` runs once, when the device's store has sold this very product.
    /// With `onPurchaseError` an offer is first checked with the server; it runs when the player confirms the failure.
    void purchase(const ProductWrapper& item, RewardReceiver onRecompense = {}, Action<> onPurchaseComplete = {},
                  Action<> onPurchaseError = {});
    /// Exactly one of the two is called. An item that is no offer passes at once.
    void checkOffer(const ProductWrapper& item, Action<> onDone, Action<> onError);
    /// `onRecompense` gets the reward of each event of the answer; `onAnswered` then comes once, and hears whether the
    /// share was paid. A refusal is told.
    void claimSubscription(const ProductWrapper& item, RewardReceiver onRecompense, Action<bool> onAnswered = {});
    /// Input is blocked until the device's store has restored the earlier purchases.
    void restore();

private:
    Products readAllPacks() const;
    Products getRealMoneyItems(ProductCategory category, bool withBlock);
    Products withPrices(const Products& products) const;
    bool isHidden(const ProductWrapper& item) const;
    std::optional<int> leagueStoreSlots() const;
    Ptr<GOSubscription> heldSubscription(const std::string& subscriptionId) const;
    void onError(const std::string& error);

    void purchaseForCurrency(const ProductWrapper& item, RewardReceiver onRecompense);
    void purchaseImpl(const ProductWrapper& item);
    void startDevicePurchase(const ProductWrapper& item, const PaymentRequest& request);
    std::string replacedProductId(const ProductWrapper& item) const;
    void forgetPurchase();
    void abandonPurchase();
    void onPurchaseInStoreComplete(const std::string& transactionId, const std::string& productId,
                                   const std::string& receipt);
    void onPurchaseInStoreError(const std::string& transactionId, const std::string& productId,
                                const std::string& error);
    void blockInput();
    void unblockInput();

    Ptr<IStoreBinding> _binding;
    Ptr<IPlayerState> _playerState;
    Ptr<ISimpleDiskStorage> _storage;
    Ptr<IServer> _server;
    Ptr<IGameEffects> _gameEffects;
    Ptr<ILog> _log;
    Ptr<IPurchaseProcessor> _purchaseProcessor;
    Ptr<IGameController> _gameController;
    Ptr<AvailableStoreItems> _availableItems;
    // Looked up on first use rather than given to the constructor, as the catalogues are: only the clan store and the
    // cash-back ask for them.
    LazyInjection<ILeagueModel> _leagueModel;
    LazyInjection<IQuestsModel> _questsModel;
    LazyInjection<ISimpleLibrary<Booster>> _boosters;
    LazyInjection<ISimpleLibrary<Subscription>> _subscriptions;

    Action<> _purchaseComplete;
    std::optional<std::string> _startedProductId; ///< what this model has asked the device's store for
};

} // namespace tw
