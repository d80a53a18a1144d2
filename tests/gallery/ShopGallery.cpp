#include "engine/scene/SceneObject.h"
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/subscriptions/SubscribePromoPresenter.h"

namespace tw {
namespace {

void openShop(ProductCategory category) {
    Gallery::fetchStoreProducts();
    StoreHelper::showStore(category);
}

/// The cards at the end of a row, which a 4:3 screen does not reach at first.
void scrollRowsToTheEnd(EngineTest& test) {
    test.runUntil([] { return SceneObject::findAllOfType<CarouselScroller>().count() > 0; });
    for (const Ref<CarouselScroller>& row : SceneObject::findAllOfType<CarouselScroller>()) {
        row->SetHorizontalNormalizedPosition(1);
    }
}

} // namespace

GALLERY(ShopCategoriesWindow) {
    Gallery::fetchStoreProducts();
    StoreHelper::showAnyCategoryStore();
}

GALLERY_VARIANT(ShopCategoriesWindow, Holidays) {
    standin().push("flags_update", {{"flags", {{"holidays", 1}}}});
    runUntil([] { return GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), GlobalFlags::holidays); });
    Gallery::fetchStoreProducts();
    StoreHelper::showAnyCategoryStore();
}

GALLERY_VARIANT(ShopWindow, Chests) {
    openShop(ProductCategory::heroes);
}

// The end of the row: the bags name their tiers, and the figurehead's chest, which names no drops, says what it holds.
GALLERY_VARIANT(ShopWindow, ChestsEnd) {
    openShop(ProductCategory::heroes);
    scrollRowsToTheEnd(*this);
}

GALLERY_VARIANT(ShopWindow, Diamonds) {
    openShop(ProductCategory::premium);
}

// A running subscription between two shares, at the end of the row: the ring counts the hours to the next share, and
// the days to the renewal stand under the buttons.
GALLERY_VARIANT(ShopWindow, DiamondsToCollect) {
    const std::int64_t now = standin().now();
    standin().push(
        "subscription_accrue",
        {{"subscriptions.active.tide_chest",
          {{"option", "monthly"}, {"status", "active"}, {"last_accure", now}, {"expired_at", now + 20 * 86400}}}});
    runUntil([] {
        const Ptr<GOSubscriptions>& subscriptions = service<IPlayerState>()->state()->subscriptions;
        return subscriptions && subscriptions->active.contains("tide_chest");
    });
    openShop(ProductCategory::premium);
    scrollRowsToTheEnd(*this);
}

GALLERY_VARIANT(ShopWindow, Gold) {
    openShop(ProductCategory::gold);
}

GALLERY_VARIANT(ShopWindow, Shipyard) {
    openShop(ProductCategory::ship);
}

GALLERY_VARIANT(ShopWindow, Clan) {
    const auto hero = standin::Json::parse(R"({"price": [["clan_points", 120]], "item": [["hero_exp", "pip", 20]]})");
    const auto bag =
        standin::Json::parse(R"({"price": [["clan_points", 300]], "item": [["inventory", "bag_sailor", 1]]})");
    standin().push("clan_store_update", {{"clan", {{"store", {{"=products", standin::Json::array({hero, bag})}}}}}});
    runUntil([] {
        const Ptr<GOClan>& clan = service<IPlayerState>()->state()->clan;
        return clan && clan->store && clan->store->products.count() == 2;
    });
    openShop(ProductCategory::clan);
}

GALLERY_VARIANT(ShopWindow, Shares) {
    openShop(ProductCategory::prem_subscription);
}

// A day's share of the rank subscription waits to be claimed on its gift card, at the end of the row.
GALLERY_VARIANT(ShopWindow, SharesToClaim) {
    standin().push("quests_update",
                   {{"quests.current.quest_share_captain_daily", {{"status", 3}, {"nodes", standin::Json::object()}}}});
    runUntil([] { return service<IPlayerState>()->state()->quests->current.contains("quest_share_captain_daily"); });
    openShop(ProductCategory::prem_subscription);
    scrollRowsToTheEnd(*this);
}

GALLERY(SubscribePromoWindow) {
    Gallery::fetchStoreProducts();
    SubscribePromoPresenter::showPromo("share", "captain", GOSubscriptionOffer::Types::promo);
}

} // namespace tw
