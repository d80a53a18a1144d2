#include "engine/ui/Text.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/data/events/GOTreasureHunt.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/events/treasurehunt/views/TreasureHuntLogView.h"
#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/quest/windows/QuestsWindow.h"
#include "standin/StandIn.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kHuntButton[] = "_treasureHuntButton";
constexpr char kFirstCard[] = "TreasureHuntEventItem_hunt_1";

/// The veteran's hunt runs for two more days and offers three events; none is picked yet.
class TreasureHuntJourney : public Journey {
protected:
    TreasureHuntJourney() { useProfile("veteran"); }

    void openHunt() {
        start();
        waitForInterface();
        press(kHuntButton);
        waitUntil([&] { return topWindowName() == "TreasureHuntWindow"; });
        waitForInterface();
    }

    /// Starts with the rewards of a won hunt waiting, and opens the window that claims them.
    void openTheWonHunt() {
        standin().editPlayer(
            {{"=thunt.rewards",
              {{"ident", "hunt_1"}, {"rewards", standin::Json::array({standin::Json::array({"gold", 4000})})}}}});
        start();
        waitForInterface();
        press(kHuntButton);
        waitUntil([&] { return topWindowName() == "TreasureHuntWinWindow"; });
        waitForInterface();
    }

    void pickFirstEvent() {
        press(std::string(kFirstCard) + "/_btnSelect");
        waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
        press("SimpleWarningWindow/okButton");
    }

    std::string shown(const std::string& path) { return objectAt(path)->getComponent<Text>()->text(); }

    std::vector<std::string> commands() {
        std::vector<std::string> names;
        for (const standin::Request& request : standin().requests()) {
            const bool counted = request.name.starts_with("battle_") || request.name.starts_with("treasure_hunt_");
            // The log is asked for at every showing of the window; steps go out while the battle runs.
            if (counted && request.name != "battle_step_update" && request.name != "treasure_hunt_get_log") {
                if (names.empty() || names.back() != request.name) {
                    names.push_back(request.name);
                }
            }
        }
        return names;
    }

    int gold() const { return service<IPlayerState>()->state()->wealth->gold; }
    int premium() const { return service<IPlayerState>()->state()->wealth->premium; }
};

TEST_F(TreasureHuntJourney, PickAHuntWinBothEpisodesAndClaimTheTreasure) {
    openHunt();
    EXPECT_EQ(standin().requests("treasure_hunt_get_log").size(), 1u);
    waitUntil([&] {
        return topWindow<TreasureHuntWindow>()->getComponentInChildren<TreasureHuntLogView>()->lineCount() > 0;
    });
    EXPECT_EQ(shown(std::string(kFirstCard) + "/_progressText"), "24") << "no turn used yet";

    pickFirstEvent();
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    EXPECT_EQ(shown("_turnsCountValue"), "24");
    press("_startBattleButton_affordable");
    fightShownBattle();
    const int usedFirst = standin().player("missions.active.treasure_hunt_1.stash.turn_count");
    EXPECT_GT(usedFirst, 0) << "the fight used turns";
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return screenName() == "sc_region_1" && topWindowName() == "TreasureHuntWindow"; }, 60);
    waitForInterface();
    EXPECT_EQ(shown(std::string(kFirstCard) + "/_progressText"), std::to_string(24 - usedFirst) + "/24");
    // Back from the fight, with the won episode's crew shown, every text of the cards reads.
    press(std::string(kFirstCard) + "/_hideShowPartiesBtn");
    runSeconds(0.5f);
    checkLooks("treasure_hunt_after_a_fight");
    press(std::string(kFirstCard) + "/_btnFight");

    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    EXPECT_EQ(shown("_turnsCountValue"), std::to_string(24 - usedFirst)) << "the turns fall";
    press("_startBattleButton_affordable");
    fightShownBattle();
    EXPECT_EQ(standin().player("thunt.active.status"), "complete");
    press("BattleEndWindow/_claimButton");
    press("BattleEndWindow/_closeButton");

    waitUntil([&] { return screenName() != "BattleScreen" && !topWindowName().empty(); }, 60);
    waitForInterface();
    if (topWindowName() != "TreasureHuntWinWindow") {
        press(kHuntButton);
        waitUntil([&] { return topWindowName() == "TreasureHuntWinWindow"; });
        waitForInterface();
    }
    EXPECT_TRUE(objectAt("TreasureHuntWinWindow/_picture")->activeSelf()) << "the treasure's picture was found";
    // The hunt holds 4 000 gold and 20 diamonds; the veteran's patron level adds 5 %, shown and paid.
    EXPECT_TRUE(showsText("4 200") && showsText("21"));
    const int before = gold();
    const int beforePremium = premium();
    tap("TreasureHuntWinWindow/_claimButton");
    EXPECT_TRUE(objectAt("TreasureHuntWinWindow/_continueButton")->activeSelf()) << "at once, before the answer";
    waitUntil([&] { return !SceneObject::findAllOfType<RewardBlender>().empty(); });
    waitUntil([&] { return gold() > before; });
    EXPECT_EQ(gold(), before + 4200);
    EXPECT_EQ(premium(), beforePremium + 21);
    waitForInterface();
    press("TreasureHuntWinWindow/_continueButton");

    const std::vector<std::string> expected = {
        "treasure_hunt_run", "battle_preview", "battle_start",  "battle_finish",
        "battle_preview",    "battle_start",   "battle_finish", "treasure_hunt_claim_rewards"};
    EXPECT_EQ(commands(), expected);
    EXPECT_TRUE(standin().player("thunt.rewards").is_null());
    EXPECT_EQ(standin().player("thunt.log").back().at("user_id"), standin().userId());
}

// The turns left are the server's count in the preview, which holds over what the client last heard of the mission.
// The quests' go-to leads to another island, which replaces every screen: the hunt's window below the quests goes with
// its screen, and no longer stands over the new island taking its taps.
TEST_F(TreasureHuntJourney, AQuestsGoToAnotherIslandTakesTheHuntsWindowAlong) {
    openHunt();
    const std::string island = screenName();
    service<IFeatureEntries>()->open("quests"); // as a quest's toast opens it over any window
    waitUntil([&] { return topWindowName() == "QuestsWindow"; });
    waitForInterface();
    const Ref<QuestItem> row = SceneObject::findAllOfType<QuestItem>().find(
        [](const Ref<QuestItem>& item) { return item->questId() == "dq_finish_any_encounter"; });
    ASSERT_TRUE(row);
    tap(row->object()->findDescendant("_showButton"));
    waitUntil([&] { return screenName() != island && screenName().starts_with("sc_region"); }, 30);
    waitForInterface();
    runSeconds(2);
    EXPECT_FALSE(SceneObject::findActive("TreasureHuntWindow"));
}

TEST_F(TreasureHuntJourney, TheTurnsLeftAreThoseThePreviewCounts) {
    openHunt();
    pickFirstEvent();
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    press("BattlePrepareWindow/_closeButton");
    waitUntil([&] { return topWindowName() == "TreasureHuntWindow"; }, 60);
    waitForInterface();
    standin().editPlayer({{"missions.active.treasure_hunt_1.stash.turn_count", 7}});
    press(std::string(kFirstCard) + "/_btnFight");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    EXPECT_EQ(shown("_turnsCountValue"), "17");
}

TEST_F(TreasureHuntJourney, ARefusedPickGivesTheWindowBackWithTheReason) {
    openHunt();
    standin().refuse("treasure_hunt_run", "treasure_hunt_not_available");
    pickFirstEvent();
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    expectError("treasure_hunt_not_available");
    EXPECT_TRUE(showsText("cannot be chosen"));
    press("MessageBoxWindow/okButton");
    EXPECT_EQ(topWindowName(), "TreasureHuntWindow");
    EXPECT_TRUE(canTap(std::string(kFirstCard) + "/_btnSelect"));
}

TEST_F(TreasureHuntJourney, TheHuntEndingUnderTheOpenWindowSaysSoOnceAndGivesTheMapBack) {
    openHunt();
    standin().push("treasure_hunt_over", {{"=thunt.available", standin::Json::object()}});
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The event is over."));
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName().empty(); });
    press(kHuntButton);
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "") << "the button is locked and opens nothing";
}

// The hunt is still on, so a refused start is an ordinary failed start, not the end of the event; after the end it is.
TEST_F(TreasureHuntJourney, AFailedStartIsCalledTheEventsEndOnlyWhenTheEventHasEnded) {
    openHunt();
    pickFirstEvent();
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    standin().refuse("battle_start", "battle_busy");
    press("_startBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    expectError("battle_busy");
    EXPECT_FALSE(showsText("The event is over."));
    press("MessageBoxWindow/okButton");

    // The player is back at the hunt and tries again, just as the hunt closes.
    waitUntil([&] { return topWindowName() == "TreasureHuntWindow"; }, 60);
    waitForInterface();
    press(std::string(kFirstCard) + "/_btnFight");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    standin().advance(3 * 24 * 3600);
    press("_startBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The event is over."));
    tolerateErrors("treasure_hunt_over");
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() != "MessageBoxWindow"; });
    runSeconds(1);
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "one message, not two";
}

TEST_F(TreasureHuntJourney, TheHuntEndingMidBattleCancelsItWithOneMessage) {
    openHunt();
    pickFirstEvent();
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    press("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    runSeconds(2);
    standin().push("treasure_hunt_over", {{"=thunt.available", standin::Json::object()}});
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The event is over."));
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return screenName() != "BattleScreen"; }, 60);
    EXPECT_EQ(standin().requests("battle_cancel").size(), 1u);
}

// The continue comes where the claim stood at the claim's tap: quick taps more meant for the claim close nothing, and
// once it has settled the continue closes the window.
TEST_F(TreasureHuntJourney, QuickTapsOnTheClaimLeaveTheWindowOpen) {
    constexpr float kBetweenTaps = 0.1f;
    openTheWonHunt();
    const int before = gold();
    const Vec2 claim = pointOn("TreasureHuntWinWindow/_claimButton");
    for (int taps = 0; taps < 4; ++taps) {
        tapAt(claim);
        runSeconds(kBetweenTaps);
    }
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "TreasureHuntWinWindow");
    EXPECT_EQ(standin().requests("treasure_hunt_claim_rewards").size(), 1u);
    waitUntil([&] { return gold() > before; });
    press("TreasureHuntWinWindow/_continueButton");
    waitUntil([&] { return topWindowName().empty(); });
}

TEST_F(TreasureHuntJourney, AFailedClaimGivesTheClaimButtonBack) {
    openTheWonHunt();
    standin().refuse("treasure_hunt_claim_rewards", "nothing_to_claim");
    press("TreasureHuntWinWindow/_claimButton");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    expectError("nothing_to_claim");
    press("MessageBoxWindow/okButton");
    EXPECT_TRUE(canTap("TreasureHuntWinWindow/_claimButton"));
    EXPECT_FALSE(canTap("TreasureHuntWinWindow/_continueButton"));
}

// What the end window offers next follows the turns and the time the hunt has left. Here the mission gives sixty
// turns, its first episode pays nothing and its second is held by a crew far above the player's: a win with nothing to
// claim leads to the next fight, a loss with turns and time to spare to another try, and a loss with turns to spare
// but the hunt over only back.
TEST_F(TreasureHuntJourney, TheEndWindowOffersTheNextFightARetryOrTheWayBackAsTheHuntAllows) {
    const standin::Json mission = standin::Json::parse(R"({
      "id": "treasure_hunt_1", "type": "treasure_hunt", "level": 1, "max_level": 1, "turn_limit": 60,
      "battle_arena": "Beach", "initial_episodes": ["battle_1"],
      "episodes": {
        "battle_1": {"type": "battle", "troop": [{"id": "smuggler", "level": 4}],
                     "actions": {"win": {"next": ["battle_2"], "rewards": []}}},
        "battle_2": {"type": "battle",
                     "troop": [{"id": "ruaka", "level": 20, "enhancement": 2},
                               {"id": "bell_warden", "level": 20, "enhancement": 2},
                               {"id": "ruaka", "level": 20, "enhancement": 2}],
                     "actions": {"win": {"next": [], "rewards": [["gold", 150]]}}}}})");
    standin().setDataFile("missions/treasure_hunt_1.json", mission.dump());
    const auto offers = [&](const char* button) {
        return objectAt("BattleEndWindow")->findDescendant(button)->activeInHierarchy();
    };
    openHunt();
    pickFirstEvent();
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    press("_startBattleButton_affordable");
    fightShownBattle();
    EXPECT_TRUE(offers("nextBattleButton")) << "won, nothing to claim, turns left";
    EXPECT_FALSE(offers("_claimButton"));
    EXPECT_FALSE(offers("retryButton"));

    press("BattleEndWindow/nextBattleButton");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    press("_startBattleButton_affordable");
    fightShownBattle();
    ASSERT_EQ(standin::numberAt(standin().requests("battle_finish").back().body, "result"), 0) << "the second is lost";
    EXPECT_TRUE(offers("retryButton")) << "lost, with turns and time left";
    EXPECT_FALSE(offers("nextBattleButton"));

    ASSERT_LT(standin().player("missions.active.treasure_hunt_1.stash.turn_count").get<int>(), 40) << "turns to spare";
    press("BattleEndWindow/retryButton");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
    waitForInterface();
    // The hunt runs out while the lost fight's result is on its way.
    standin().delay("battle_finish", 3 * 24 * 3600);
    press("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    waitUntil(
        [&] {
            tapAt(Vec2(900, 700));
            runSeconds(0.2f);
            return standin().requests("battle_finish").size() == 3;
        },
        240);
    standin().advance(3 * 24 * 3600);
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 60);
    waitForInterface();
    EXPECT_FALSE(offers("retryButton")) << "no time left for another try";
    EXPECT_FALSE(offers("nextBattleButton"));
    EXPECT_TRUE(offers("_closeButton"));
    EXPECT_EQ(textAt("BattleEndWindow/_closeText"), "Continue");
}

} // namespace
} // namespace tw
