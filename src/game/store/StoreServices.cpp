/*
 * Ties the store into the game in two independent steps. One tells the container which class
 * stands behind each of the store's interfaces, so that the rest of the game can ask for the
 * interface alone. The other enters the classes of the store's windows, cards and their parts in
 * ComponentClasses. The two libraries defined here exist only for the first step and are known by
 * name nowhere else.
 */
#include "game/store/StoreServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/store/battlepass/BattlePassGoal.h"
#include "game/store/battlepass/BattlePassLibrary.h"
#include "game/store/battlepass/BattlePassModel.h"
#include "game/store/battlepass/BattlePassWindow.h"
#include "game/store/battlepass/SimpleBuyWindow.h"
#include "game/store/catalogue/BoosterLibrary.h"
#include "game/store/catalogue/StoreConfigReader.h"
#include "game/store/offers/OfferIcon.h"
#include "game/store/offers/OfferModel.h"
#include "game/store/offers/OfferPackItem.h"
#include "game/store/offers/OfferPackWindow.h"
#include "game/store/offers/OfferPowerUpWindow.h"
#include "game/store/purchases/PurchaseProcessor.h"
#include "game/store/purchases/StoreBinding.h"
#include "game/store/rewards/DailyRewardListWindow.h"
#include "game/store/rewards/DailyRewardModel.h"
#include "game/store/shop/AvailableStoreItems.h"
#include "game/store/shop/ShopCategoriesWindow.h"
#include "game/store/shop/ShopCategory.h"
#include "game/store/shop/ShopWindow.h"
#include "game/store/shop/cards/ChestShopItem.h"
#include "game/store/shop/cards/ClanShopItem.h"
#include "game/store/shop/cards/CurrencyShopItem.h"
#include "game/store/shop/cards/OfferShopItem.h"
#include "game/store/shop/cards/ShipShopItem.h"
#include "game/store/shop/cards/SubscriptionShopItem.h"
#include "game/store/subscriptions/SubscribePromoWindow.h"
#include "game/store/subscriptions/Subscription.h"
#include "game/store/subscriptions/SubscriptionPromoModel.h"
#include "game/store/vip/VIPStatusInfoWindow.h"
#include "game/store/vip/VIPStatusLevelUpWindow.h"
#include "game/store/vip/VIPStatusModel.h"
#include "game/store/vip/VIPStatusRewardsView.h"

namespace tw {
namespace {

// Gives SimpleLibrary its element type and file and adds no behaviour. It is local to this source,
// so other code reaches it through ISimpleLibrary<Subscription>.
struct SubscriptionLibrary final : SimpleLibrary<Subscription> {
    // Being static, the name can be handed to the base constructor, which runs before any ordinary
    // member of this struct would be initialised.
    static constexpr char TemplatesFilePath[] = "subscriptions.json";

    SubscriptionLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage)
        : SimpleLibrary(log, storage, TemplatesFilePath) {}
};

// Built as SubscriptionLibrary is; the element type has to agree with the ISimpleLibrary that it
// is registered under.
struct DailyRewardLibrary final : SimpleLibrary<DailyRewardTemplate> {
    static constexpr char TemplatesFilePath[] = "daily_rewards.json";

    DailyRewardLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage)
        : SimpleLibrary(log, storage, TemplatesFilePath) {}
};

} // namespace

void StoreServices::registerServices(IIoC& ioc) {
    // The catalogues and the models register here with the rest of the store, rather than each from an initializer
    // of its own: the container makes them on first look-up either way.
    ioc.registerClass<ISimpleLibrary<Booster>, BoosterLibrary>();
    // The element type is part of the interface, so the libraries of boosters, subscriptions and
    // daily rewards stay separate entries although they share one template.
    ioc.registerClass<ISimpleLibrary<Subscription>, SubscriptionLibrary>();
    ioc.registerClass<ISimpleLibrary<DailyRewardTemplate>, DailyRewardLibrary>();
    ioc.registerClass<IStoreConfigReader, StoreConfigReader>();
    ioc.registerClass<IBattlePassLibrary, BattlePassLibrary>();

    ioc.registerClass<IStoreBinding, StoreBinding>();
    ioc.registerClass<IPurchaseProcessor, PurchaseProcessor>();
    // Registered under its own type, with no interface in front, so its users depend on the class
    // itself.
    ioc.registerClass<AvailableStoreItems>();
    ioc.registerClass<IOfferModel, OfferModel>();
    ioc.registerClass<IVIPStatusModel, VIPStatusModel>();
    ioc.registerClass<IBattlePassModel, BattlePassModel>();
    ioc.registerClass<IDailyRewardModel, DailyRewardModel>();
    ioc.registerClass<ISubscriptionPromoModel, SubscriptionPromoModel>();
}

// This is a free function outside the IServiceInitializer interface, so registering the services
// does not run it: it needs a call of its own.
void installStoreComponents() {
    ComponentClasses::add<ShopWindow, ShopCategoriesWindow, ShopCategory, DropChance>();
    ComponentClasses::add<ChestShopItem, CurrencyShopItem, ShipShopItem, SubscriptionShopItem, OfferShopItem,
                          SpecialShopItem, ClanShopItem>();
    // OfferWindow and OfferChestWindow have no include of their own above; they come in through
    // the headers of the other offer classes.
    ComponentClasses::add<OfferWindow, OfferChestWindow, OfferPackWindow, OfferPackItem, OfferIcon,
                          OfferPowerUpWindow>();
    ComponentClasses::add<VIPStatusInfoWindow, VIPStatusInfoViewItem, VIPStatusRewardsView, VIPBonusViewItem,
                          VIPStatusLevelUpWindow>();
    ComponentClasses::add<BattlePassWindow, BattlePassGoal, SimpleBuyWindow, DailyRewardListWindow, DailyRewardItem,
                          SubscribePromoWindow>();
}

} // namespace tw
