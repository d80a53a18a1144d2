// What the client reports of how it is played: a list that the player scrolled, and how a scene runs on the device.
#include "support/battle/MapBattle.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Json;

class StatisticsJourney : public Journey {
protected:
    /// The statistics events of that type that reached the stand-in, in the order they came.
    std::vector<Json> reports(const std::string& type) {
        std::vector<Json> found;
        for (const standin::Request& request : standin().requests()) {
            // The object check comes first because looking up a key with a default throws on JSON
            // of another kind; an object without a type reads as empty and is passed over.
            if (request.body.is_object() && request.body.value("type", "") == type) {
                found.push_back(request.body);
            }
        }
        return found;
    }

    std::size_t scrollsReported(const std::string& window) {
        return std::ranges::count_if(reports("client_gui_scroll"),
                                     [&](const Json& report) { return report.value("window_name/pd", "") == window; });
    }

    void scrollTheGoldShop() {
        openWindowWith("TransitionPanel/shop", "ShopCategoriesWindow");
        openWindowWith("ShopCategoriesWindow/gold/_openButton", "ShopWindow");
        // There and back makes two scrolls in one visit, so a count of one also shows that the
        // second went unreported.
        drag("ShopWindow/_scrollRect", {-600, 0});
        waitForInterface();
        drag("ShopWindow/_scrollRect", {600, 0});
        waitForInterface();
    }
};

TEST_F(StatisticsJourney, AScrolledListIsReportedOnceForEachPlayerAndWindowEvenAfterARestart) {
    startAs("veteran");
    scrollTheGoldShop();
    EXPECT_EQ(scrollsReported("ShopWindow"), 1U);
    EXPECT_EQ(standin().player("storage.scroll_ShopWindow_send"), Json("1"));

    relaunch();
    scrollTheGoldShop();
    // The report from before the relaunch is still counted here: a repeat would make two.
    EXPECT_EQ(scrollsReported("ShopWindow"), 1U) << "the flag is the player's, kept by the server";
}

TEST_F(StatisticsJourney, ABattleReportsItsFrameTimePingAndQualityOnceItHasSettled) {
    startAs("veteran");
    startBattleFromMap(*this, "rum_runners@sc_region_1", true);
    runSeconds(7);

    // Reports from scenes other than an arena, or with no scene named, are left out of the count.
    const auto isArena = [](const Json& report) { return report.value("scene/td16", "").starts_with("arena_"); };
    std::vector<Json> battle;
    std::ranges::copy_if(reports("client_performance"), std::back_inserter(battle), isArena);
    // Stops the test here on an empty list, as the lines below read the first element.
    ASSERT_EQ(battle.size(), 1U);
    EXPECT_EQ(battle[0].value("phase/td16", ""), "on_start");
    EXPECT_TRUE(battle[0].contains("render_time/ui32"));
    EXPECT_TRUE(battle[0].contains("ping/ui32"));
    EXPECT_TRUE(battle[0].contains("settings/td16"));
}

} // namespace
} // namespace tw
