// The client ended at a random moment of a battle's road, and started again: what it shows is what the server holds.
#include "base/Random.h"
#include "engine/device/services/LocalServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/map/region/RegionPresenter.h"
#include "support/game/FirstMateLog.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr const char* kRegion = "sc_region_1";
constexpr const char* kEncounter = "rum_runners@sc_region_1";
constexpr const char* kQuest = "quest_side_rum_runners";
// Used to date a cooldown's start into the past, so it must not be shorter than the rest that the
// encounter really has.
constexpr std::int64_t kCooldownSeconds = 3600;
constexpr int kRounds = 6;
constexpr int kMostFramesBeforeTheEnd = 40;
constexpr int kRoadsRounds = 2;

class Restart : public Journey {
protected:
    /// The taps from the map to a claimed reward; the client may be ended after any of them.
    const List<std::function<void()>> road{
        [this] { SceneObjects::RegionPresenter::instance()->interact(kEncounter); },
        [this] { press("fightButton"); },
        [this] { press("_startAutoBattleButton_affordable"); },
        [this] { press("_autobattleSkipButton"); },
        [this] {
            waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 120);
            press("_claimButton");
        },
    };

    // Waiting for the control here lets the steps of a road follow each other without waits of
    // their own, whatever screen or animation the previous tap set off.
    void press(std::string_view path) {
        waitUntil([&] { return canTap(path); });
        tap(path);
    }

    /// Chests that a road won and the ended game did not show come at the next start, on their screen.
    void openShownChests() { openTheChestsShown(); }

    void waitUntilIdleOnTheMap() {
        // A start may lead to the map or to the chests, so waiting for the map alone would hang on
        // a chest. The chests are then opened in both cases, which means that the call must also
        // cope with none being shown.
        waitUntil([&] { return isIdleOnTheMap() || screenName() == "BoosterScreen"; });
        openShownChests();
        waitUntil([&] { return isIdleOnTheMap(); });
    }

    // The map's name is not enough: a window may lie over it, or input may still be blocked, and
    // the first tap of the next road would then miss.
    bool isIdleOnTheMap() {
        return screenName() == kRegion && topWindowName().empty() && !service<IGameEffects>()->inputBlocked();
    }

    void expectWhatTheServerHolds() {
        const Json shown = service<IGameModel>()->playerRaw();
        for (const char* currency : {"gold", "premium", "battle_points"}) {
            // The fallback of -1 keeps a missing currency apart from a balance of 0, so a value
            // the client failed to load does not pass as an empty purse.
            EXPECT_EQ(shown["wealth"][currency].longOr(-1), standin().player(std::string("wealth.") + currency))
                << currency;
        }
        for (const char* path : {"exp", "level"}) {
            EXPECT_EQ(shown[path].longOr(-1), standin().player(path)) << path;
        }
        std::vector<std::string> finished;
        // Kept in a local because items() refers to the object it is called on, and a temporary
        // could be gone before the loop runs.
        const standin::Json held = standin().player("missions.finished");
        for (const auto& [mission, _] : held.items()) {
            finished.push_back(mission);
        }
        // Compares the missions' keys and their order, not the values stored under them.
        EXPECT_EQ(shown["missions"]["finished"].keys(), finished);
    }

    /// As if its hour of rest had passed, so that every round can fight it.
    void endTheEncountersCooldown() {
        // A round cut before the battle counted leaves no cooldown, and then there is nothing to
        // push or to wait for.
        if (standin().player("quests.on_cooldown").contains(kQuest)) {
            // With the server's time at 10000 the start becomes 6399, which is 3601 seconds ago
            // and so one second past the hour.
            const std::int64_t started = standin().now() - kCooldownSeconds - 1;
            standin().push("check", {{"quests", {{"on_cooldown", {{kQuest, {{"cooldown_at", started}}}}}}}});
            // The push takes time to reach the client; the next round must not tap the encounter
            // while the client's model still lists the quest.
            waitUntil([&] { return !service<IGameModel>()->playerRaw()["quests"]["on_cooldown"].find(kQuest); });
            waitForInterface();
        }
    }
};

TEST_F(Restart, EndedAnywhereOnABattlesRoadTheGameComesBackAsTheServerHasIt) {
    // A fixed seed gives the same cuts in every run, so a failure can be repeated from the trace's
    // numbers.
    Random random(3);
    startAs("veteran");
    for (int round = 0; round < kRounds; ++round) {
        // The added one lets the whole road be walked: five steps give 0 to 5 taps, where 0 ends
        // the client on the untouched map.
        const int taps = random.next(road.count() + 1);
        const int frames = random.next(kMostFramesBeforeTheEnd);
        SCOPED_TRACE("ended after " + std::to_string(taps) + " taps and " + std::to_string(frames) + " frames");
        for (int step = 0; step < taps; ++step) {
            road[step]();
        }
        runFrames(frames);
        relaunch();
        waitUntilIdleOnTheMap();
        expectWhatTheServerHolds();
        // Comes after the comparison, which should see the state as the restart left it.
        endTheEncountersCooldown();
    }
}

/// The roads of the features that pay, sell or hand out something: each may be cut after any of its taps, and the
/// tap that sends its command is counted, so that a command sent more often than it was tapped shows as a double.
class RestartOnFeatureRoads : public Restart {
protected:
    struct Road {
        std::string command;
        List<std::function<void()>> taps;
    };

    std::map<std::string, int> _tapped;

    // The lambda copies both strings because it runs long after this call has returned.
    std::function<void()> send(const std::string& command, std::string path) {
        return [this, command, path] {
            press(path);
            ++_tapped[command];
        };
    }

    // Both taps form a single step of a road, so a cut falls before or after the pair, not between
    // them.
    void openFromNavigation(const std::string& group, const std::string& entry) {
        press("TransitionPanel/" + group);
        waitForInterface();
        press(entry);
        waitForInterface();
    }

    /// Offers the listed heroes in turn until the task may start.
    void fillTheTask() {
        waitUntil([&] { return bool(SceneObject::findActive("HeroList")); });
        for (const Ref<HeroPortrait>& card :
             SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>()) {
            // Checked before each tap, so that no further hero is offered once the task can start.
            if (canTap("_startButton")) {
                return;
            }
            tap(card->object());
            runSeconds(0.5f);
        }
    }

    // Every road starts from the idle map and has send() as its last step. The test relies on this
    // when it leaves out the last tap to keep a command from being sent again.
    const List<Road> roads{
        {"pack_buy",
         {[this] { press("TransitionPanel/shop"); }, [this] { press("ShopCategoriesWindow/gold/_openButton"); },
          send("pack_buy", "gold_purse/buyButton_affordable")}},
        {"clan_store_buy",
         {[this] { openFromNavigation("clan", "_subPanel/clan_shop"); },
          send("clan_store_buy", "0/buyButton_affordable")}},
        {"faction_event_claim",
         {[this] { press("_factionEventButton"); }, send("faction_event_claim", "FactionEventWindow/Free/_claimBtn")}},
        {"autobot_claim_reward",
         {[this] { openFromNavigation("autobot", "TransitionPanel/bot_log"); },
          send("autobot_claim_reward", "AutoBotLogWindow/_claimBtn")}},
        {"hero_task_run",
         {[this] { openFromNavigation("quest", "TransitionPanel/hero_tasks"); }, [this] { press("_prepareButton"); },
          [this] { fillTheTask(); }, send("hero_task_run", "_startButton")}},
    };

    void expectNothingSentTwice() {
        for (const Road& road : roads) {
            // Fewer requests than taps are accepted, since the client may end before the command
            // leaves. One tap with two requests fails.
            EXPECT_LE(standin().requests(road.command).size(), std::size_t(_tapped[road.command])) << road.command;
        }
        EXPECT_EQ(service<IGameModel>()->playerRaw()["wealth"]["clan_points"].longOr(-1),
                  standin().player("wealth.clan_points"));
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(standin().refusals().empty()) << standin().refusals().front().name;
    }
};

TEST_F(RestartOnFeatureRoads, EndedAnywhereOnTheRoadsOfTheShopClanEventBotAndTasksNothingIsLostOrDoubled) {
    Random random(5);
    useProfile("veteran");
    arrangeAFirstMatesBattleToClaim(standin());
    start();
    waitUntil([&] { return isIdleOnTheMap(); });
    for (int round = 0; round < kRoadsRounds; ++round) {
        for (const Road& road : roads) {
            // Each claim can be made once: a road whose command has gone through is walked only up to its last tap.
            const bool done = !standin().requests(road.command).empty() && road.command != "pack_buy";
            // For the two taps of faction_event_claim the draw is 0 to 2 while the claim is open,
            // and 0 or 1 once it has been made.
            const int taps = random.next(road.taps.count() + (done ? 0 : 1));
            const int frames = random.next(kMostFramesBeforeTheEnd);
            SCOPED_TRACE(road.command + " ended after " + std::to_string(taps) + " taps and " + std::to_string(frames) +
                         " frames");
            for (int step = 0; step < taps; ++step) {
                road.taps[step]();
            }
            runFrames(frames);
            relaunch();
            waitUntilIdleOnTheMap();
            expectWhatTheServerHolds();
            expectNothingSentTwice();
        }
    }
    for (const Road& road : roads) {
        // Depends on the seed, the order and length of the roads and the number of rounds;
        // changing one of them shifts the draws and may call for another seed.
        EXPECT_FALSE(standin().requests(road.command).empty()) << "the seed walks every road to its end once";
    }
}

/// What was paid for is the player's even when the game ends between the payment and the delivery.
class RestartAfterPaying : public Restart {
protected:
    RestartAfterPaying() { useProfile("veteran"); }

    void openShopCategory(const std::string& category) {
        press("TransitionPanel/shop");
        press("ShopCategoriesWindow/" + category + "/_openButton");
        waitUntil([&] { return topWindowName() == "ShopWindow"; });
    }

    // A chest type without an entry counts as 0.
    std::int64_t heldChests() { return standin().player("inventory.by_type.booster").value(kChest, 0); }

    /// The sales that the device's store of the running client has made.
    static int sales() {
        return service<ServiceJournal>()->calls().countIf(
            [](const std::string& call) { return call.starts_with("store.purchase "); });
    }

    static constexpr const char* kChest = "chest_driftwood";
};

TEST_F(RestartAfterPaying, AChestBoughtAndNotOpenedIsShownAtTheNextStartAndOpenedThereOnce) {
    start();
    openShopCategory("heroes");
    press(std::string(kChest) + "/buyButton_affordable");
    waitUntil([&] { return heldChests() == 1; });
    relaunch();

    waitUntil([&] { return screenName() == "BoosterScreen" && !service<IGameEffects>()->inputBlocked(); });
    openShownChests();
    waitUntil([&] { return isIdleOnTheMap(); });
    EXPECT_EQ(standin().requests("booster_open").size(), 1U);
    EXPECT_EQ(heldChests(), 0);
    EXPECT_EQ(service<IGameModel>()->playerRaw()["heroes"]["by_id"].size(), standin().player("heroes.by_id").size());
    expectWhatTheServerHolds();

    relaunch();
    waitUntil([&] { return isIdleOnTheMap(); });
    // Gives a chest screen that comes late the time to appear before its absence is checked.
    runSeconds(3);
    EXPECT_NE(screenName(), "BoosterScreen") << "an opened chest is shown once";
    EXPECT_EQ(standin().requests("booster_open").size(), 1U);
}

TEST_F(RestartAfterPaying, APaymentEndedBeforeOrDuringItsCheckIsDeliveredOnceAtTheNextStart) {
    // Must equal what premium_pouch delivers, because the wait below asks for the exact sum.
    constexpr std::int64_t kPouch = 100;
    start();
    std::int64_t premium = standin().player("wealth.premium").get<std::int64_t>();
    for (const bool checkSent : {false, true}) {
        SCOPED_TRACE(checkSent ? "ended while the check was out" : "ended before the check");
        // Requests of the first pass remain in the list, so the second pass has to wait for a
        // count above this one.
        const std::size_t checks = standin().requests("payment_check").size();
        const int salesBefore = sales();
        openShopCategory("premium");
        press("premium_pouch/buyButton_affordable");
        waitUntil([&] { return sales() > salesBefore; });
        if (checkSent) {
            waitUntil([&] { return standin().requests("payment_check").size() > checks; });
        }
        relaunch();
        // A running total over both passes: from 500 it expects 600, then 700.
        premium += kPouch;
        waitUntil([&] { return isIdleOnTheMap() && standin().player("wealth.premium") == premium; });
        // Time on this start, and again after another one, gives a second delivery the chance to
        // show up in the balance.
        runSeconds(10);
        relaunch();
        waitUntil([&] { return isIdleOnTheMap(); });
        runSeconds(10);
        EXPECT_EQ(standin().player("wealth.premium"), premium) << "delivered once";
        expectWhatTheServerHolds();
        EXPECT_TRUE(standin().refusals().empty()) << standin().refusals().front().name;
    }
}

} // namespace
} // namespace tw
