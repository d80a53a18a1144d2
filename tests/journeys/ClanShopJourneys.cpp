#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/store/shop/ShopWindow.h"
#include "standin/StandIn.h"

#include "journeys/CutRequests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

class ClanShopJourney : public Journey {
protected:
    // Needs a started game, and returns with ShopWindow on top and the interface settled, so
    // callers can press cards at once.
    void openClanShop() {
        tap("TransitionPanel/clan");
        waitForInterface();
        tap("_subPanel/clan_shop");
        waitUntil([&] { return topWindowName() == "ShopWindow"; });
        waitForInterface();
    }

    std::string countdown() const { return objectAt("ShopWindow/_timerText")->getComponent<Text>()->text(); }
    bool countdownShown() const { return objectAt("ShopWindow/_timerText")->activeInHierarchy(); }
    // Read from the server's side, so a balance that only the client has changed does not satisfy
    // a check.
    std::int64_t clanPoints() { return standin().player("wealth.clan_points").get<std::int64_t>(); }
    std::int64_t pipCards() { return standin().player("heroes.by_id.pip.exp").get<std::int64_t>(); }

    /// The pay button of the card in that place of the period's list.
    std::string payButton(int place) { return std::to_string(place) + "/buyButton_affordable"; }
};

TEST_F(ClanShopJourney, SellsThePeriodsGoodsForClanPointsAndFollowsTheNextPeriod) {
    startAs("veteran");
    openClanShop();
    saveShot("ClanShop");
    EXPECT_TRUE(countdownShown());
    EXPECT_TRUE(showsText("23:59")) << countdown();
    EXPECT_TRUE(showsText("New goods in 23:59")) << "the clan store counts down to its next goods";
    EXPECT_TRUE(showsText("+20"));

    // Refused: the player is told, nothing is paid, and the card can be bought again.
    tolerateErrors("not_today");
    // Both values predate the refused press and serve the accepted one too: a charge for the
    // refusal would leave points - 240, not points - 120.
    const std::int64_t points = clanPoints();
    const std::int64_t cards = pipCards();
    // Holds for one request; the second press below goes through with nothing reset.
    standin().refuse("clan_store_buy", "not_today");
    press(payButton(0));
    waitUntil([&] { return standin().refusals().size() == 1 && showsText("The purchase did not go through."); });
    waitForInterface();
    press("MessageBoxWindow/okButton");
    EXPECT_TRUE(canTap(payButton(0)));
    EXPECT_EQ(clanPoints(), points);

    press(payButton(0));
    waitUntil([&] { return clanPoints() == points - 120; });
    EXPECT_EQ(pipCards(), cards + 20);
    const standin::Json bought = standin().requests("clan_store_buy").back().body;
    EXPECT_EQ(standin::numberAt(bought, "args.product_idx"), 0);
    runSeconds(2);
    EXPECT_TRUE(canTap(payButton(0)));

    // A new period brings other goods into the open window, with a new countdown.
    const std::string endedAt = standin().player("clan.store.ended_at");
    // 86,460 seconds, a minute more than a day, outlasts the 23:59 left on the countdown.
    standin().advance(kDay + 60);
    waitUntil([&] { return standin().player("clan.store.ended_at") != endedAt; });
    runSeconds(1);
    waitForInterface();
    EXPECT_EQ(topWindowName(), "ShopWindow");
    // The shortened text accepts 23:50 to 23:59, since some of the new period has already run.
    EXPECT_TRUE(showsText("23:5")) << countdown();
    EXPECT_TRUE(showsText("+15")) << "the second period starts with the next good";
}

using ClanShopCuts = CutRequests<ClanShopJourney>;

TEST_P(ClanShopCuts, APurchaseIsPaidOnceAndTheCardStaysForSale) {
    startAs("veteran");
    openClanShop();
    const std::int64_t points = clanPoints();
    holdTheAnswer();
    press(payButton(0));
    // The same card may be pressed again here, so the exact difference matters: paying twice would
    // take 240.
    until([&] { return clanPoints() == points - 120; }, [&] { press(payButton(0)); });
    expectStruckAndFree();
    EXPECT_EQ(clanPoints(), points - 120) << "paid once";
    // The client's own copy must agree with the server's balance.
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->clan_points, clanPoints());
    EXPECT_TRUE(canTap(payButton(0)));
}

// Each name listed here runs the test once more with that request.
INSTANTIATE_TEST_SUITE_P(EachRequest, ClanShopCuts, testing::Values("clan_store_buy"));

} // namespace
} // namespace tw
