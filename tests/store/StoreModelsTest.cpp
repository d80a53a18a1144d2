/*
 * Checks the store's models by calling them directly, with no window opened. The first test builds
 * its wrappers by hand. The others use the store fixture: they write a catalogue or push server
 * JSON, then read a model made afresh by makeModel or resolved from the container. As makeModel
 * gives a new object, whatever two models agree on has to come from services they share. Pushed
 * diffs build on one another within a test, so the order of the pushes is part of what is tested.
 */
#include "game/core/storage/IWritableStorage.h"
#include "game/data/clan/GOClan.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/data/store/PlayerOffers.h"
#include "game/store/battlepass/IBattlePassModel.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/catalogue/ProductWrapper.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/subscriptions/Subscription.h"
#include "game/store/vip/IVIPStatusModel.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Store = StoreTest;

// What a product record says of itself, for each kind of item it can carry.
TEST(ProductWrapperTest, EachKindOfItemGivesItsOwnProductIdTypeAndDisplayBlock) {
    // Both packs have the same product id, so only the subscription flag can turn the item type
    // from "pack" into "subscribe".
    const auto pack = [](bool subscription) {
        const auto made = make<Pack>();
        made->product_id = "tidewell.pack";
        made->is_subscription = subscription;
        return made;
    };
    // The type of a clan good follows from its reward: 20 experience for a hero makes it "hero",
    // while 100 gold with no hero experience gives "gear_booster".
    const auto clanGood = [](bool heroExperience) {
        const auto good = make<ClanStoreProduct>();
        good->item = make<RecompenseHelper>();
        good->item->gold = heroExperience ? 0 : 100;
        if (heroExperience) {
            good->item->hero_exp.set("pip", 20);
        }
        return good;
    };
    // Without options the map stays unset. With them, the option "big" has a product id of its
    // own, which has to win over the offer's.
    const auto offer = [](bool options) {
        const auto made = make<OfferData>();
        made->product_id = "tidewell.offer";
        if (options) {
            const auto chosen = make<OptionState>();
            chosen->product_id = "tidewell.offer.big";
            made->options = StringMap<Ptr<OptionState>>{};
            made->options->set("big", chosen);
        }
        return made;
    };
    const auto booster = make<Booster>(); // sold for game currency, with no display block
    struct Case {
        const char* name;
        ProductWrapper item;
        std::string productId;
        std::string itemType;
    };
    // Clan goods and the booster have no product id, so an empty one is expected and not the
    // wrapper's own id. Both offer rows choose "big": the first has no options and falls back to
    // "tidewell.offer", the second gives "tidewell.offer.big".
    const List<Case> cases = {
        {"pack", {.id = "p", .pack = pack(false)}, "tidewell.pack", "pack"},
        {"subscription pack", {.id = "p", .pack = pack(true)}, "tidewell.pack", "subscribe"},
        {"clan gold", {.id = "0", .clanProduct = clanGood(false)}, "", "gear_booster"},
        {"clan hero", {.id = "0", .clanProduct = clanGood(true)}, "", "hero"},
        {"offer", {.id = "o", .option = "big", .offer = offer(false)}, "tidewell.offer", "offer"},
        {"offer with options", {.id = "o", .option = "big", .offer = offer(true)}, "tidewell.offer.big", "offer"},
        {"booster", {.id = "b", .booster = booster}, "", "booster"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.item.productId(), each.productId);
        EXPECT_EQ(each.item.itemType(), each.itemType);
    }
    // A record without a display block still gets one with neutral values, so the wrapper can be
    // laid out: both size multipliers are 1, order and discount are 0, and there is no glow
    // position.
    const ProductWrapper plain{.id = "b", .booster = booster};
    EXPECT_TRUE(plain.product.productId.empty());
    ASSERT_TRUE(plain.client());
    EXPECT_EQ(plain.client()->width_multi, 1);
    EXPECT_EQ(plain.client()->height_multi, 1);
    EXPECT_EQ(plain.order(), 0);
    EXPECT_EQ(plain.discountRate(), 0);
    EXPECT_FALSE(plain.glow_pos());
    // The clan good sets no display block either, but the one it is given differs from the
    // booster's in its category and its double height.
    const ProductWrapper clan{.id = "0", .clanProduct = clanGood(false)};
    EXPECT_EQ(clan.client()->category, "clan");
    EXPECT_EQ(clan.client()->height_multi, 2);
    // An offer is the exception with no display block at all, so code that handles wrappers of
    // every kind has to test client() before reading from it.
    const ProductWrapper anOffer{.id = "o", .offer = offer(false)};
    EXPECT_FALSE(anOffer.client());
}

TEST_F(Store, TheRealMoneyListHasEveryProductAndTheCategorysGifts) {
    service<IWritableStorage>()->writeText("packs.json", R"({'objects': {
        'gift': {'client.category': 'premium', 'quest_for_free': 'q'},
        'other_gift': {'client.category': 'gold', 'quest_for_free': 'q'},
        'coins': {'client.category': 'gold', 'product_id': 'a.coins.1'},
        'share_mate': {'is_subscription': true},
        'share_captain': {'is_subscription': true, 'client.is_debug': true}}})");
    // The subscription has run out but still holds 30 premium. That is why the same item must be
    // inactive and claimable at once.
    server().push("sync", "{'subscriptions.active.share': {'option': 'mate', 'status': 'expired', "
                          "'rewards': [['premium', 30]]}}");
    List<ProductWrapper> items;
    makeModel()->getStoreItems(ProductCategory::premium, [&](const List<ProductWrapper>& list) { items = list; });
    // The list for premium takes "coins" although its category is gold, as products are not
    // filtered by category. Gifts are: "gift" matches premium and "other_gift" does not.
    // "share_captain" is left out by its debug mark.
    ASSERT_THAT(idsOf(items), ElementsAre("coins", "share_mate", "gift"));
    EXPECT_EQ(items[1].itemType(), "subscribe");
    EXPECT_FALSE(items[1].subscription->isActive());
    EXPECT_TRUE(items[1].subscription->isClaimable());

    // The flag is turned off on the bridge that the services already hold. The failure callback
    // has to run before getStoreItems returns, since the result is read on the next line.
    _bridge->available = false;
    bool failed = false;
    makeModel()->getStoreItems(ProductCategory::premium, {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    // A category this list does not serve is refused with an exception, not through the failure
    // callback.
    EXPECT_THROW(makeModel()->getStoreItems(ProductCategory::avatars, {}), Error);
}

TEST_F(Store, HolidayGoodsComeBeforeOffers) {
    service<IWritableStorage>()->writeText("packs.json", R"({'objects': {
        'wreath': {'client.category': 'gold', 'event_id': ['yule']},
        'candle': {'client.category': 'gold', 'event_id': ['yule']}}})");
    // One model is captured for all the steps, so each expectation also shows that it follows
    // later syncs and does not keep the rows it had when it was made.
    const auto rows = [model = makeModel()] {
        return model->getSpecialSubCategory().map([](const Ptr<StoreEntry>& row) { return row->itemId; });
    };
    // Both offers are current, but neither is listed until the server switches offers on. After
    // that only "plain" appears, because an offer with options does not belong in this row.
    server().push("sync", "{'offers.current': {'plain': {}, 'pack': {'options': {}}}}");
    EXPECT_THAT(rows(), IsEmpty());
    server().push("sync", "{'service_options.client_extra.store_show_offer': true}");
    EXPECT_THAT(rows(), ElementsAre("plain"));
    // The sample catalogue's holiday chest is sold whenever the holidays are on; a holiday pack only where allowed.
    server().push("sync", "{'flags.holidays': 1}");
    // Holiday goods take the place of offers: "plain" is gone although the switch for offers is
    // still on. The two yule packs are still missing, as neither is allowed yet.
    EXPECT_THAT(rows(), ElementsAre("chest_regatta"));
    server().push("sync", "{'allowed_packs': ['candle']}");
    // Only "candle" was allowed, so "wreath" stays out though it belongs to the same event. The
    // pack stands before the chest.
    EXPECT_THAT(rows(), ElementsAre("candle", "chest_regatta"));
}

TEST_F(Store, CashBackFollowsTheBuffAndThenTheQuest) {
    // Each diff lands on the state left by the ones before it. The quest therefore has to win over
    // a buff that is still unlocked, and the cooldown over a quest that is still current; another
    // order would test something else.
    const std::pair<const char*, ShopCategoryStatus> steps[] = {
        {"{'quests': {}}", ShopCategoryStatus::Locked},
        {"{'tech_tree.buffs.ship_gold_buff.status': 'unlocked'}", ShopCategoryStatus::BuffActive},
        {"{'quests.current.quest_cashback': {}}", ShopCategoryStatus::Available},
        {"{'quests.on_cooldown.quest_cashback': {}}", ShopCategoryStatus::Cooldown}};
    for (const auto& [diff, status] : steps) {
        server().push("sync", diff);
        EXPECT_EQ(makeModel()->getCashBackStatus(), status) << diff;
    }
    // The gold and the premium lie in two separate stashes, and getCashBack has to join them into
    // one reward.
    server().push("sync",
                  "{'stash.by_name': {'buff_stash_gold': [['gold', 7]], 'buff_stash_premium': [['premium', 2]]}}");
    EXPECT_EQ(makeModel()->getCashBack()->gold, 7);
    EXPECT_EQ(makeModel()->getCashBack()->premium, 2);
}

TEST_F(Store, TheTutorialsListReachesEveryModel) {
    const auto shop = makeModel();
    int updates = 0;
    shop->availableOnlyUpdated += [&] { ++updates; };
    // The list is set through a second model. The first one hears of it exactly once and reads the
    // same value, so neither the list nor its event may be private to one model.
    makeModel()->setAvailableOnly(List<std::string>{"chest_driftwood"});
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(shop->availableOnly().value(), ElementsAre("chest_driftwood"));
}

TEST_F(Store, AnOfferIsSeenUntilItStartsAgainAndAChestOnlyOnce) {
    const auto offers = service<IOfferModel>();
    server().push("start_chest_offer", "{'offers': {'current': {'b': {'id': 'b', 'started_at': 1}, 'a': {'id': 'a'}}, "
                                       "'chest': {'x': {'ident': 'x'}, 'y': {'ident': 'y'}}}}");
    // What is saved is a record made from the offer as it stands now, to be compared later with a
    // record made from the live offer.
    offers->setUserSeenOffer(OfferSaveData::fromOfferData(offers->getOfferData()));
    EXPECT_EQ(offers->userSeenOffer()->shownOfferId, "b");
    // Only the start time changes, from 1 to 2, under the same id. The saved record must no longer
    // match, or an offer that starts again would count as already seen.
    server().push("sync", "{'offers.current.b.started_at': 2}");
    EXPECT_FALSE(OfferSaveData::fromOfferData(offers->getOfferData())->equals(offers->userSeenOffer()));

    EXPECT_TRUE(offers->hasChestOffer());
    offers->seenChest(offers->getChestOfferData());
    // One look settles the matter for both chests: hasChestOffer turns false although "y" has not
    // been seen, while getChestOfferData moves on to it.
    EXPECT_FALSE(offers->hasChestOffer());
    EXPECT_EQ(offers->getChestOfferData()->ident, "y");
}

TEST_F(Store, AVipLevelIsAnnouncedUntilShownAndAgainWhenItRises) {
    server().push("sync", "{'vip_status': {'payments': 3}}");
    // Removing the model makes the next service call build a new one, as a restart would. The
    // first rebuild shows that level 3 is announced from the data alone, the second that
    // levelUpShown was stored outside the model.
    ioc().remove<IVIPStatusModel>();
    EXPECT_THAT(service<IVIPStatusModel>()->levelUpdated(), ElementsAre(GOVIPStatusType::Payment));
    service<IVIPStatusModel>()->levelUpShown({GOVIPStatusType::Payment});
    ioc().remove<IVIPStatusModel>();

    const auto vip = service<IVIPStatusModel>();
    List<int> rises;
    vip->onLevelUp += [&](GOVIPStatusType, int level) { rises.push_back(level); };
    // Payments fall from 3 to 2 while the collection level reaches 4. A fall is not announced, so
    // the event gives only 4 and the collection track alone is left to show.
    server().push("sync", "{'=vip_status': {'payments': 2, 'collection': 4}}");
    EXPECT_THAT(rises, ElementsAre(4));
    EXPECT_THAT(vip->levelUpdated(), ElementsAre(GOVIPStatusType::Collection));
}

TEST_F(Store, TheBattlePassChangesOnlyWithTheServersAnswer) {
    const auto pass = service<IBattlePassModel>();
    EXPECT_EQ(pass->pointsGoal(), 100);
    EXPECT_EQ(pass->vipReward()->premium, 200);
    int changes = 0;
    pass->onDataChange += [&] { ++changes; };
    // Claiming only sends the request. The count must stay at 0 until the answer brings the
    // claimed mark, so the model may not change its data in advance.
    pass->getGoalReward("qte_done");
    EXPECT_EQ(changes, 0);
    server().answer("battle_pass_claim_goal", "{'battle_pass.goals.qte_done.is_claimed': 1}");
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace tw
