#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/profile/IProfileModel.h"
#include "game/data/pvp/Defenders.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/schedule/ICooldownsUpdateModel.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/store/BattlePass.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/data/store/PlayerOffers.h"
#include "game/data/store/VIPStatusSettings.h"
#include "game/events/defenders/IDefendersScreenModel.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/shop/StoreScreenModel.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

/// The sample profile and catalogues against the real models and the stand-in's timers.
class Veteran : public ScreenTest {
protected:
    Veteran() { service<ICooldownsUpdateModel>(); }
    // Runs after each test body, while the base fixture still stands. It has to be EXPECT:
    // GoogleTest's ASSERT macros return from the function and do not compile in a destructor.
    ~Veteran() override { EXPECT_TRUE(standin().refusals().empty()); }
};

TEST_F(Veteran, HasSomethingInEveryFeature) {
    startGame();
    service<IGUINotificationAggregator>();
    service<INewsFeedModel>()->callServerForNews();
    service<IProfileModel>()->setProfileSettings(false, false, true, true, "en_US");
    service<IProfileModel>()->setPushSettings(true, false);
    settle();
    EXPECT_TRUE(service<INewsFeedModel>()->hasNews());
    EXPECT_EQ(standin().player("game_profile." + standin().userId() + ".locked"), true);

    EXPECT_GT(service<ITechTreeModel>()->getRefundCount(), 0);
    EXPECT_TRUE(service<IOfferModel>()->getOfferData());
    EXPECT_EQ(IoCHelper::instantiate<StoreScreenModel>()->getBattlePassPack().id, "golden_pass");
    EXPECT_EQ(BonusesHelper::VIPStatusSettingsData()->objects->payments->levelsCount(), 4);
    EXPECT_TRUE(service<ITreasureHuntModel>()->isEventsAvalible());
    EXPECT_TRUE(service<IFactionEventModel>()->getCurrentSettings());
    EXPECT_TRUE(service<IEventHeroTaskModel>()->isEventAvailable());
    EXPECT_GT(service<IDefendersScreenModel>()->getStartWeight(), 0);
    for (const std::string& id : service<IPlayerState>()->state()->tournaments->getAllTournamentIDs()) {
        EXPECT_TRUE(service<ISimpleLibrary<TournamentTemplate>>()->itemById(id)->rewards) << id;
    }
}

TEST_F(Veteran, FindsTheClanStoreOpenAsFarAsTheLeagueAllows) {
    // All five goods are the same, so a lock on the fifth and not on the fourth can only come from
    // their places.
    const auto good = standin::Json::parse(R"({"price": [["clan_points", 10]], "item": [["hero_exp", "pip", 2]]})");
    standin().editPlayer(
        {{"clan", {{"store", {{"=products", standin::Json::array({good, good, good, good, good})}}}}}});
    startGame();
    const List<ProductWrapper> goods = IoCHelper::instantiate<StoreScreenModel>()->getClanPacks();
    EXPECT_FALSE(goods[3].lockReason);
    EXPECT_EQ(goods[4].lockReason, StoreScreenModel::LeagueSlotsLock);
    EXPECT_EQ(goods[4].itemType(), "hero");
}

TEST_F(Veteran, TheServerMovesOnWhateverTheClientFindsOverdue) {
    // One moment five seconds ahead ends every wait set up below: the buff, the offer that began
    // two days earlier, the subscription's day and the battle pass. The 15 seconds run later pass
    // it with room to spare.
    const std::int64_t soon = standin().now() + 5;
    standin().editPlayer({{"tech_tree", {{"updating_buff", {{"name", "ship_hp_buff"}, {"activate_time", soon}}}}},
                          {"offers", {{"current", {{"offer_salvage", {{"started_at", soon - 2 * kDay}}}}}}},
                          {"subscriptions", {{"active", {{"share", {{"last_accure", soon - kDay}}}}}}},
                          {"battle_pass", {{"started_at", soon - kDay}, {"expire_at", soon}}}});
    startGame();
    const Ptr<GOPlayer> player = service<IPlayerState>()->state();
    // Shows that the offer is still open before the deadline, so its absence after the run means
    // that it ran out.
    EXPECT_TRUE(service<IOfferModel>()->getOfferData());
    runSeconds(15);
    EXPECT_EQ(service<ITechTreeModel>()->getBuff("ship_hp_buff")->playerBuffData->current_lvl, 3);
    EXPECT_FALSE(service<IOfferModel>()->getOfferData());
    // The rank subscription's day has come, and waits behind the one already waiting on its gift card.
    EXPECT_EQ(player->subscriptions->active.at("share")->last_accure, soon);
    EXPECT_TRUE(player->quests->current.contains("quest_share_mate_daily"));
    EXPECT_EQ(player->battle_pass->points, 0);
}

} // namespace
} // namespace tw
