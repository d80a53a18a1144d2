/*
 * Plays whole battles against the test server, from the map through the team's preparation to the
 * end window, and checks that rewards are paid and shown once. EncounterJourney holds the steps
 * and the readers of the screen; DuelJourney adds a tournament with a rival, and the fault suites
 * repeat the cove's battle with a request refused, cut or left unanswered. Sums are compared at
 * two places: the server's record, which has the reward once the battle is finished, and the gold
 * on the screen, which in an undisturbed battle rises at the claim. Edits of the profile come
 * before start(); pushes need a running client.
 */
#include "engine/ui/Text.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIPVPMediator.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/settings/ISettings.h"
#include "game/core/settings/SettingsRecords.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/core/IGameEffects.h"
#include "game/map/region/RegionPresenter.h"
#include "game/ships/sailing/ShipAgent.h"
#include "standin/rules/Call.h"
#include "support/battle/HeroCards.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tw {
namespace {

using testing::ElementsAre;

// A mission id joins a name and a region with "@"; it holds no dot, so it can be appended to a
// dotted path such as "missions.active.".
constexpr char kCove[] = "smugglers_cove@sc_region_1";
constexpr char kLanding[] = "fishers_landing@sc_region_1";
// The sums add up in the tests: the server pays 200 + 300 for the cove and 200 for the second
// level, 700 in all, while the claim of the battle alone shows 500.
constexpr int kCoveGold = 200;
/// The cove's chest for finishing it, which the battle's own reward does not include.
constexpr int kCoveChestGold = 300;
/// Odo's cards in that chest.
constexpr int kCoveChestCards = 8;
/// The cove's cards for each of Bram, Pip and Nalu, of whom Pip stays on the bench.
constexpr int kCoveCards = 3;
constexpr int kSecondLevelGold = 200;
/// Far above anything that the newcomer's crew can beat.
const standin::Json kKrakenCrew =
    standin::Json::parse(R"([{"id": "sable", "l": 20}, {"id": "sable", "l": 20}, {"id": "sable", "l": 20}])");

/// The newcomer past the tutorial, one encounter from the second level, with a fourth hero for the bench.
class EncounterJourney : public Journey {
protected:
    void arrangeNewcomer() {
        useProfile("newcomer");
        standin().editPlayer({{"flags.tutorial_finished", 1}, {"exp", 80}, {"heroes.by_id.yrsa", {{"l", 1}}}});
    }

    static std::string label(const std::string& id) { return "SceneObjectLabels/" + id + "/_iconBackground"; }

    // Gold is taken to be the first entry of the currency layout, so a change of that order would
    // make this read another currency.
    int shownGold() {
        const Ref<SceneObject> gold = objectAt("StatsPanel/_currencyLayout")->child(0);
        return digitsOf(SceneUtils::findChildRecursive(gold, "_value")->getComponent<Text>()->text());
    }

    /// The sum on the tiles of one kind in one part of the end window's rewards; 0 when that part is not shown.
    int shownTileSum(const std::string& part, Recompense kind = Recompense::gold) {
        const Ref<SceneObject> tiles = objectAt("BattleEndWindow/" + part);
        int sum = 0;
        for (const Ref<RewardItem>& tile : tiles->getComponentsInChildren<RewardItem>()) {
            // Hidden tiles are skipped, which is also what makes a part that is not shown count as
            // 0.
            if (tile->object()->activeInHierarchy() && tile->type == kind) {
                sum += digitsOf(tile->text());
            }
        }
        return sum;
    }

    /// The cards on the badges above the crew's own cards.
    int shownCrewCards() {
        int sum = 0;
        for (const Ref<Text>& text : objectAt("BattleEndWindow/heroesList")->getComponentsInChildren<Text>()) {
            if (text->object()->activeInHierarchy() && text->object()->parent()->name() == "_cardsWon") {
                sum += digitsOf(text->text());
            }
        }
        return sum;
    }

    // Drops all characters but digits, so "1,250" gives 1250 and "+8" gives 8. A text without
    // digits gives 0, as std::stoi throws on an empty string. A sign or a decimal point is lost,
    // so this suits whole, positive amounts that fit an int.
    static int digitsOf(std::string text) {
        std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
        return text.empty() ? 0 : std::stoi(text);
    }

    /// The beacon marks the next encounter of the story.
    bool beckons(const std::string& id) const {
        return SceneUtils::findChildRecursive(objectAt("SceneObjectLabels/" + id), "_beacon")->activeInHierarchy();
    }

    // Idle means that nothing is left over: the first region is on the screen, no window is open,
    // input is not blocked and the window queue is free. A battle that ends without releasing
    // either block therefore makes a wait for this time out.
    bool isMapIdle() {
        return screenName() == "sc_region_1" && topWindowName().empty() && !service<IGameEffects>()->inputBlocked() &&
               !gui()->blockWindowQueue();
    }

    /// From the map to the preparation of an attack on the first region's salt pans.
    void prepareSaltPansAttack() {
        SceneObjects::RegionPresenter::instance()->interact("salt_pans_region_1");
        waitUntil([&] { return topWindowName().starts_with("PVPBuildingWindow"); });
        waitForInterface();
        press("_fightButton");
        waitUntil([&] { return canTap("_startBattleButton_affordable"); });
        waitForInterface();
    }

    void openCove() {
        tap(label(kCove));
        waitUntil([&] { return canTap("fightButton"); });
        waitForInterface();
        press("fightButton");
    }

    void benchPipForYrsa() {
        // Pip is tapped first to free a place in the team, which Yrsa, tapped in the list of the
        // others, then takes: Bram, Pip and Nalu become Bram, Nalu and Yrsa.
        tap(heroCard(objectAt("_teamList"), "pip"));
        runSeconds(0.4f);
        tap(heroCard(objectAt("_scrollRect"), "yrsa"));
        runSeconds(0.4f);
    }

    std::vector<std::string> battleCommands() {
        std::vector<std::string> names;
        for (const standin::Request& request : standin().requests()) {
            if (request.name.starts_with("battle_") || request.name == "set_team") {
                // Repeats that follow one another are merged, because the number of
                // battle_step_update requests can vary with the battle: start, update, update,
                // finish becomes start, update, finish. Other requests are filtered out first and
                // so do not break a run. A command that returns after a different one is listed
                // again.
                if (names.empty() || names.back() != request.name) {
                    names.push_back(request.name);
                }
            }
        }
        return names;
    }
};

TEST_F(EncounterJourney, TheNewcomerWinsTheCoveClaimsTheRewardAndSeesTheNextEncounterAndTheLevel) {
    arrangeNewcomer();
    start();
    const int gold = shownGold();
    EXPECT_FALSE(beckons(kLanding));
    openCove();
    benchPipForYrsa();
    saveShot("encounter_team");
    tap("_startBattleButton_affordable");
    fightShownBattle(5);
    saveShot("encounter_victory");

    EXPECT_THAT(battleCommands(),
                ElementsAre("battle_preview", "set_team", "battle_start", "battle_step_update", "battle_finish"));
    // Counted on its own, since battleCommands() would merge two finishes in a row into one.
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);
    // Compared as text, so the order of the team counts too; Yrsa stands last, in the place filled
    // after Pip left.
    EXPECT_EQ(standin().player("heroes.team").dump(), R"(["bram","nalu","yrsa"])");
    EXPECT_EQ(standin().player("level"), 2);
    EXPECT_EQ(standin().player("wealth.gold"), gold + kCoveGold + kCoveChestGold + kSecondLevelGold);
    EXPECT_EQ(shownGold(), gold) << "nothing is shown before the claim";
    EXPECT_EQ(shownTileSum("_battleRewards"), kCoveGold);
    EXPECT_EQ(shownTileSum("_completionChest"), kCoveChestGold) << "the chest that the encounter window promised";
    EXPECT_EQ(shownTileSum("_completionChest", Recompense::hero_exp), kCoveChestCards) << "with its hero cards";
    EXPECT_EQ(shownCrewCards(), 2 * kCoveCards) << "Bram's and Nalu's cards stand on their own cards";
    EXPECT_EQ(shownTileSum("_battleRewards", Recompense::hero_exp), kCoveCards) << "Pip's are a tile of the rewards";

    press("_claimButton");
    runSeconds(2);
    // The claim shows 500 of the 700; the missing 200 belong to the level and come with its own
    // window.
    EXPECT_EQ(shownGold(), gold + kCoveGold + kCoveChestGold);
    EXPECT_EQ(topWindowName(), "BattleEndWindow") << "the level-up waits";
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return topWindowName() == "LevelUpWindow"; });
    waitForInterface();
    saveShot("encounter_level_up");
    press("LevelUpWindow/_claimButton");
    press("LevelUpWindow/ContinueButton");
    waitUntil([&] { return isMapIdle(); });
    // A second level-up window would need a moment to open, so the map is checked again after a
    // pause.
    runSeconds(3);
    EXPECT_TRUE(isMapIdle()) << "the level-up is not shown twice";
    EXPECT_EQ(shownGold(), standin().player("wealth.gold").get<int>());
    EXPECT_TRUE(beckons(kLanding));
}

TEST_F(EncounterJourney, ALostBattleIsRetriedStraightFromThePreparation) {
    arrangeNewcomer();
    const std::string cove = std::string("missions.active.") + kCove;
    // The mission is entered as already active, with an enemy of the test's choosing, before
    // start(), so that the first battle is lost.
    standin().editPlayer({{cove,
                           {{"id", kCove},
                            {"level", 1},
                            {"active_episodes", {"battle_1"}},
                            {"finished_episodes", standin::Json::array()},
                            {"episodes", {{"battle_1", {{"enemy", kKrakenCrew}}}}},
                            {"encounter", standin::Json::object()}}}});
    start();
    const int gold = shownGold();
    openCove();
    press("_startBattleButton_affordable");
    fightShownBattle(5);
    saveShot("encounter_defeat");
    EXPECT_TRUE(canTap("retryButton"));
    EXPECT_FALSE(canTap("_claimButton"));
    EXPECT_EQ(standin().player("wealth.gold"), gold);
    EXPECT_EQ(standin().player(cove + ".active_episodes").dump(), R"(["battle_1"])");

    // The leading "=" replaces the list as a whole, so no member of the former crew of three
    // remains beside the two smugglers.
    standin().editPlayer({{"=" + cove + ".episodes.battle_1.enemy",
                           standin::Json::parse(R"([{"id": "smuggler", "l": 1}, {"id": "smuggler", "l": 1}])")}});
    // From here the traffic belongs to the retry alone, which the commands and the single finish
    // below rely on.
    standin().clearTraffic();
    press("retryButton");
    waitUntil([&] { return canTap("_startBattleButton_affordable"); });
    waitForInterface();
    EXPECT_THAT(battleCommands(), ElementsAre("battle_preview"));
    EXPECT_EQ(topWindowName(), "BattlePrepareWindow");
    press("_startBattleButton_affordable");
    fightShownBattle(5);
    press("_claimButton");
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);
    EXPECT_EQ(standin().player("missions.finished").count(kCove), 1U);
    EXPECT_EQ(standin().player("wealth.gold"), gold + kCoveGold + kCoveChestGold + kSecondLevelGold);
}

TEST_F(EncounterJourney, TheVeteranTakesASiteOnAutoBattleAndSendsARivalShipHome) {
    startAs("veteran");
    const std::string site = "pvp_buildings.by_id.salt_pans_region_1.building_data";
    const int gold = standin().player("wealth.gold");
    const int autoBattles = standin().player("wealth.autobattle_points");
    SceneObjects::RegionPresenter::instance()->interact("salt_pans_region_1");
    waitUntil([&] { return topWindowName().starts_with("PVPBuildingWindow"); });
    waitForInterface();
    saveShot("site_window");
    press("_fightButton");
    waitUntil([&] { return canTap("_startAutoBattleButton_affordable"); });
    waitForInterface();
    saveShot("site_preparation");
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 240);
    waitForInterface();
    runSeconds(5);
    saveShot("site_captured");
    // dump() writes a number without quotes and a string with them, so this also requires the
    // owner's id to be stored as a number.
    EXPECT_EQ(standin().player(site + ".owner.id").dump(), standin().userId());
    EXPECT_EQ(standin().player("wealth.gold"), gold - 50);
    EXPECT_EQ(standin().player("wealth.autobattle_points"), autoBattles - 1);
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return isMapIdle(); });
    SceneObjects::RegionPresenter::instance()->interact("salt_pans_region_1");
    waitUntil([&] { return topWindowName().starts_with("PVPBuildingWindow"); });
    waitForInterface();
    saveShot("site_owned");
    EXPECT_FALSE(canTap("_fightButton")) << "nobody attacks their own site";
    pressBack();
    waitUntil([&] { return isMapIdle(); });

    const Ref<ShipAgent> ship = SceneObject::findAllOfType<ShipAgent>().find(
        [](const Ref<ShipAgent>& agent) { return agent->object()->name().starts_with("pvp_ship_region_1_"); });
    ASSERT_TRUE(ship);
    // What follows the prefix is the rival's id: a ship named pvp_ship_region_1_2001 would give
    // 2001.
    const std::string rival = ship->object()->name().substr(std::string("pvp_ship_region_1_").size());
    SceneObjects::RegionPresenter::instance()->interact(ship->object()->name());
    waitUntil([&] { return topWindowName() == "BattleWindow (PvPShip)"; });
    waitForInterface();
    saveShot("pvp_ship_preview");
    press("_fightButton");
    waitUntil([&] { return canTap("_startBattleButton_affordable"); });
    waitForInterface();
    tap("_startBattleButton_affordable");
    fightShownBattle(5);
    saveShot("pvp_ship_victory");
    const int beforeClaim = shownGold();
    press("_claimButton");
    runSeconds(2);
    EXPECT_GT(shownGold(), beforeClaim);
    EXPECT_THAT(battleCommands(), testing::Contains("battle_finish"));
    press("BattleEndWindow/_closeButton");
    const standin::Json groups = standin().player("pvp_ships");
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(),
                            [&](const standin::Json& group) { return group.at("completed").contains(rival); }));
    // The reference turns empty when the ship is destroyed, so the wait follows this very ship and
    // needs no new search.
    waitUntil([&] { return !ship; }, 120);
    EXPECT_TRUE(isMapIdle());
}

TEST_F(EncounterJourney, ASiteWhoseDataGoesDuringThePreparationLocksItUntilItIsBack) {
    startAs("veteran");
    // Kept now, because the first push takes this data away and the second has to give the same
    // back.
    const standin::Json data = standin().player("pvp_buildings.by_id.salt_pans_region_1.building_data");
    prepareSaltPansAttack();

    const auto site = [](const standin::Json& record) {
        // The "=" before the site's key replaces its record whole. A merge would keep the old
        // building_data when the new record leaves it out, and the preparation would not lock.
        return standin::Json{{"pvp_buildings", {{"by_id", {{"=salt_pans_region_1", record}}}}}};
    };
    standin().push("check", site({{"pending_rewards", standin::Json::array()}}));
    waitUntil([&] { return !canTap("_startBattleButton_affordable"); });
    EXPECT_EQ(topWindowName(), "BattlePrepareWindow_locked");
    EXPECT_TRUE(showsText("CHANGING HANDS"));
    saveShot("site_preparation_shuffling");

    standin().push("check", site({{"pending_rewards", standin::Json::array()}, {"building_data", data}}));
    waitUntil([&] { return canTap("_startBattleButton_affordable"); });
}

TEST_F(EncounterJourney, AnAttemptWhoseTurnsAreUsedUpIsCalledOffAtOnce) {
    arrangeNewcomer();
    standin().script("battle_preview", [](standin::Call& call) {
        const standin::Json enemy = standin::Json::parse(R"([{"id": "smuggler", "l": 1}])");
        const standin::Json turns{{"current", 10}, {"limit", 10}};
        call.set("battle", {{"battle_7", {{"enemy", enemy}, {"battle_params", {{"turn_limit", turns}}}}}});
        call.notes()["battle"] = {
            {"id", "battle_7"}, {"type", "pve"}, {"target", call.arg("params")}, {"started", false}};
    });
    start();
    // This tap is the player's last act here: the client asks for the preview, finds 10 of 10
    // turns used and cancels without a button being pressed.
    tap(label(kCove));
    waitUntil([&] { return !standin().requests("battle_cancel").empty(); });
    waitUntil([&] { return isMapIdle(); });
    EXPECT_TRUE(standin().requests("battle_start").empty());
    EXPECT_TRUE(standin().refusals().empty());
}

TEST_F(EncounterJourney, ASiteThatRefusesTheBattleInItsConfirmationGivesTheMapBack) {
    startAs("veteran");
    // The start is accepted, not refused: the failure arrives as the result inside the battle's
    // data, which is a different path from a refused request.
    standin().script("battle_start", [](standin::Call& call) {
        call.push("battle_started");
        call.set("service_battle.result", {{"status", "error"}});
    });
    prepareSaltPansAttack();
    press("_startBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    EXPECT_TRUE(showsText("Could not reach the server"));
    EXPECT_FALSE(gui()->blockWindowQueue());
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return isMapIdle(); });
    EXPECT_NE(screenName(), "BattleScreen");
}

class DuelJourney : public EncounterJourney {
protected:
    static constexpr char kRival[] = "2001";

    // Sent as a push, so the client must be running. The player is placed second, directly behind
    // the rival.
    void joinRegattaBehindTheRival() {
        const standin::Json users{{kRival, {{"place", 1}}}, {standin().userId(), {{"place", 2}}}};
        changeRegatta({{"start", standin().now()}, {"instance_id", "r1"}, {"users", users}});
    }

    void changeRegatta(const standin::Json& diff) {
        standin().push("check", {{"tournaments", {{"active", {{"regatta", diff}}}}}});
        runSeconds(0.5f);
    }

    // A default argument is evaluated at each call, so duels started without parameters do not
    // share one object.
    void challengeTheRival(const Ptr<BattleFlowParameters>& parameters = make<BattleFlowParameters>()) {
        GUIPVPMediator::open("regatta", kRival, parameters, {});
        waitUntil([&] { return canTap("_startAutoBattleButton_affordable"); });
        waitForInterface();
    }
};

TEST_F(DuelJourney, TheEndWindowWaitsForTheFinishAnswerAndForNothingElse) {
    startAs("veteran");
    joinRegattaBehindTheRival();
    // An answer that changes nothing of the tournament.
    standin().script("battle_finish", [](standin::Call&) {});
    // The answer is held for 6. The unrelated change below takes half a second and the wait
    // another 3, so at the check the finish is still unanswered, and a window opened by the change
    // itself would be caught.
    standin().delay("battle_finish", 6);
    challengeTheRival();
    press("_startAutoBattleButton_affordable");
    waitUntil([&] { return !standin().requests("battle_finish").empty(); }, 240);
    changeRegatta({{"users", {{kRival, {{"count", 1}}}}}});
    runSeconds(3);
    EXPECT_NE(topWindowName(), "BattleEndWindow");
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; });
    waitForInterface();
    saveShot("duel_end");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return screenName() == "sc_region_1" && topWindowName().empty(); });
    EXPECT_FALSE(gui()->blockWindowQueue());
}

// A duel started by a caller that leaves out the end sequence ends without its window, and pays at once.
TEST_F(DuelJourney, ADuelWithoutItsEndSequenceShowsNoEndWindow) {
    startAs("veteran");
    joinRegattaBehindTheRival();
    const auto parameters = make<BattleFlowParameters>();
    parameters->isShowEndSequence = false;
    challengeTheRival(parameters);
    press("_startAutoBattleButton_affordable");
    waitUntil([&] { return !standin().requests("battle_finish").empty(); }, 240);
    runSeconds(5);
    EXPECT_EQ(topWindowName(), "");
    // Nothing may be left waiting for a claim, as there is no window in which to make it.
    EXPECT_EQ(service<IRecompenseAccruer>()->totalPending()->gold, 0);
}

TEST_F(DuelJourney, ATournamentThatEndsWhileTheTeamIsSavedCallsTheDuelOffAndFreesTheWindows) {
    startAs("veteran");
    joinRegattaBehindTheRival();
    challengeTheRival();
    // The exchange changes the team, so the start has something to save and sends set_team, whose
    // answer then brings the end of the tournament.
    tap(heroCard(objectAt("_teamList"), "nalu"));
    runSeconds(0.4f);
    tap(heroCard(objectAt("_scrollRect"), "bram"));
    runSeconds(0.4f);
    standin().reply("set_team", {{"tournaments", {{"rewards", {{"regatta", {{"place", 2}}}}}}}});
    tap("_startBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    saveShot("duel_over");
    EXPECT_TRUE(showsText("The tournament is over"));
    EXPECT_FALSE(gui()->blockWindowQueue());
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return isMapIdle(); });
    EXPECT_TRUE(standin().requests("battle_start").empty());
}

/// A request refused, cut with its connection while it is out, or run by a server that loses its answer.
enum class Fault { Refusal, Cut, Lost };

struct FaultCase {
    const char* command;
    Fault fault;
};

std::string PrintToString(const FaultCase& fault) {
    // Indexed by the value of Fault, so both lists must keep the same order. The command set_team
    // with Fault::Cut becomes "set_team_cut".
    constexpr const char* kNames[] = {"_refused", "_cut", "_lost"};
    return std::string(fault.command) + kNames[static_cast<int>(fault.fault)];
}

/// Journey 1 with one of its requests refused, its connection cut while the request is out, or its answer lost.
class EncounterFaults : public EncounterJourney, public testing::WithParamInterface<FaultCase> {
protected:
    // Called after start(), so the login goes through undisturbed and the settings changed for a
    // lost answer are those of the running client.
    void injectFault() {
        const auto& [command, fault] = GetParam();
        if (fault == Fault::Refusal) {
            standin().refuse(command, "try_later");
            tolerateErrors("try_later");
            // The client cannot tell a refused finish from a lost one, so it starts again.
            tolerateErrors("Restarting");
        } else if (fault == Fault::Cut) {
            standin().delay(command, 2);
            tolerateErrors("socket reconnect");
        } else {
            // Within the time that a tap waits for the screen to settle, which the bound holds up.
            constexpr int kBoundMilliseconds = 10000;
            service<ISettings>()->localSettings()->blockedRequestTimeout = kBoundMilliseconds;
            standin().loseAnswer(command);
            tolerateErrors("given up");
            tolerateErrors("Restarting");
        }
    }

    /// Plays on as a player would, whatever comes, until the map is idle again.
    void playThrough(bool toTheEnd) {
        const auto& [command, fault] = GetParam();
        bool benched = false;
        bool ended = false;
        // The condition does the work: each poll takes at most one branch, for the first button
        // that can be tapped, and then reports whether the map is idle. So the loop copes with
        // windows in varying order, including a message box that a fault brings up. Without
        // toTheEnd an idle map is enough, as after a refusal; with it a reward must have been
        // claimed first, or a map that is idle again before the battle is over would end the loop
        // too soon.
        waitUntil(
            [&] {
                // The cut strikes once, as soon as the server has seen the command and while its
                // delayed answer is outstanding.
                if (fault == Fault::Cut && !_cut && !standin().requests(command).empty()) {
                    standin().cut(standin::Service::Game);
                    _cut = true;
                }
                if (canTap("MessageBoxWindow/okButton")) {
                    press("MessageBoxWindow/okButton");
                } else if (canTap("fightButton")) {
                    press("fightButton");
                } else if (!benched && canTap("_startBattleButton_affordable")) {
                    // The first sight of the start button is used to change the team, so that
                    // there is one to save; the start itself follows at a later poll. After a
                    // fault the server may already hold the new team, and then Pip is not there to
                    // be tapped.
                    if (standin().player("heroes.team").dump().find("pip") != std::string::npos) {
                        benchPipForYrsa();
                    }
                    benched = true;
                } else if (canTap("_startBattleButton_affordable")) {
                    press("_startBattleButton_affordable");
                } else if (canTap("_claimButton")) {
                    press("_claimButton");
                    ended = true;
                } else if (canTap("BattleEndWindow/_closeButton")) {
                    press("BattleEndWindow/_closeButton");
                } else if (canTap("LevelUpWindow/_claimButton")) {
                    press("LevelUpWindow/_claimButton");
                } else if (canTap("LevelUpWindow/ContinueButton")) {
                    press("LevelUpWindow/ContinueButton");
                } else if (screenName() == "BattleScreen") {
                    // With no button to press, taps on a fixed point of the screen move the battle
                    // along.
                    tapAt(Vec2(900, 700));
                }
                runSeconds(0.2f);
                return isMapIdle() && isInGame() && (!toTheEnd || ended);
            },
            300);
        // Gives late answers and windows time to appear before the caller compares sums.
        runSeconds(3);
    }

    /// Whether the fault has struck.
    bool hasStruck() {
        const std::vector<standin::Request> refusals = standin().refusals();
        // A lost answer leaves no refusal behind, so the arrival of the request is the sign.
        // Without such a check, a command that was not sent at all would let the test pass with no
        // fault.
        if (GetParam().fault == Fault::Lost) {
            return !standin().requests(GetParam().command).empty();
        }
        return _cut || std::any_of(refusals.begin(), refusals.end(),
                                   [&](const standin::Request& refusal) { return refusal.name == GetParam().command; });
    }

    // Keeps playThrough() from cutting again at every later poll, as the request that triggers the
    // cut stays in the traffic.
    bool _cut = false;
};

TEST_P(EncounterFaults, NeverLeaveThePlayerBlockedNorLoseOrDoubleAReward) {
    arrangeNewcomer();
    start();
    const int gold = standin().player("wealth.gold");
    injectFault();
    tap(label(kCove));
    // A cut merely delays the battle, so it is played to the claim. After a refusal or a lost
    // answer the client may be back on the map with nothing won, and waiting for a claim would run
    // into the limit.
    playThrough(GetParam().fault == Fault::Cut);
    ASSERT_TRUE(hasStruck());
    EXPECT_EQ(shownGold(), standin().player("wealth.gold").get<int>());
    // At most one and not exactly one, because a fault before the finish can mean that none is
    // sent.
    EXPECT_LE(standin().requests("battle_finish").size(), 1U);

    const bool won = standin().player("missions.finished").contains(kCove);
    // A lost report of the running totals is no reason to stop a battle.
    if (GetParam().fault == Fault::Cut || GetParam().command == std::string("battle_step_update")) {
        EXPECT_TRUE(won) << "the battle is only held up";
    } else {
        EXPECT_FALSE(won);
        EXPECT_EQ(standin().player("wealth.gold"), gold);
        tap(label(kCove));
        playThrough(true);
    }
    EXPECT_EQ(standin().player("wealth.gold"), gold + kCoveGold + kCoveChestGold + kSecondLevelGold);
    EXPECT_EQ(shownGold(), standin().player("wealth.gold").get<int>());
}

// Six requests are refused and cut in turn, and set_team also loses its answer, which makes 13
// cases. The lost answer to battle_finish has its own suite, LostFinishAnswer.
INSTANTIATE_TEST_SUITE_P(
    EachRequest, EncounterFaults,
    testing::Values(FaultCase{"mission_start", Fault::Refusal}, FaultCase{"battle_preview", Fault::Refusal},
                    FaultCase{"set_team", Fault::Refusal}, FaultCase{"battle_start", Fault::Refusal},
                    FaultCase{"battle_step_update", Fault::Refusal}, FaultCase{"battle_finish", Fault::Refusal},
                    FaultCase{"mission_start", Fault::Cut}, FaultCase{"battle_preview", Fault::Cut},
                    FaultCase{"set_team", Fault::Cut}, FaultCase{"battle_start", Fault::Cut},
                    FaultCase{"battle_step_update", Fault::Cut}, FaultCase{"battle_finish", Fault::Cut},
                    FaultCase{"set_team", Fault::Lost}),
    [](const auto& info) { return PrintToString(info.param); });

// NeverSent drops the answer; ToTheOldSocket directs it to a socket that the client has left, so
// the connection is resumed and the answer is still missing.
enum class LostAnswer { NeverSent, ToTheOldSocket };

/// The finish of a won battle is run by the server, but its answer never reaches the client.
class LostFinishAnswer : public EncounterJourney, public testing::WithParamInterface<LostAnswer> {};

TEST_P(LostFinishAnswer, IsGivenUpAtTheBoundAndTheReconnectBringsTheRewardOnce) {
    arrangeNewcomer();
    start();
    const int gold = standin().player("wealth.gold");
    if (GetParam() == LostAnswer::NeverSent) {
        standin().loseAnswer("battle_finish");
    } else {
        standin().misdirectAnswer("battle_finish");
        tolerateErrors("socket reconnect");
    }
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    openCove();
    tap("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; });
    // Taps until the finish has gone out, polling about every 0.2 seconds, so the time noted below
    // is close to the sending.
    waitUntil(
        [&] {
            tapAt(Vec2(900, 700));
            runSeconds(0.2f);
            return !standin().requests("battle_finish").empty();
        },
        240);
    const TimeSpan sent = clock()->steady();
    ASSERT_TRUE(service<IGameEffects>()->inputBlocked());

    // The limit of 60 is wider than the bound of 31, so a late message fails the next check with
    // the measured time instead of ending in a timeout.
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); }, 60);
    EXPECT_LE((clock()->steady() - sent).totalSeconds(), 31);
    EXPECT_TRUE(showsText("The connection was lost."));
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_TRUE(standin().player("missions.finished").contains(kCove)) << "the server has paid the reward";
    if (GetParam() == LostAnswer::ToTheOldSocket) {
        EXPECT_THAT(logText(), testing::HasSubstr("] RECONNECTED")) << "the answer was lost to a resume";
    }

    waitForInterface();
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return screenName() == "sc_region_1" && isInGame(); }, 120);
    waitUntil([&] { return shownGold() == standin().player("wealth.gold").get<int>(); });
    EXPECT_EQ(standin().player("wealth.gold"), gold + kCoveGold + kCoveChestGold + kSecondLevelGold);
    // The finish is not sent again after the reconnect, as the reward already stands in the
    // player's document.
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);

    // The rise that the document brought at the reconnect is shown all the same.
    waitUntil([&] { return topWindowName() == "LevelUpWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("2"));
    while (!isMapIdle()) {
        for (const char* button : {"LevelUpWindow/_claimButton", "LevelUpWindow/ContinueButton"}) {
            if (canTap(button)) {
                press(button);
            }
        }
        runSeconds(0.5f);
    }
    EXPECT_EQ(shownGold(), standin().player("wealth.gold").get<int>()) << "the level's reward was paid once";
    // A fresh start would show the level-up again if the fact that it was seen were kept in memory
    // alone.
    relaunch();
    waitUntil([&] { return isMapIdle(); });
    runSeconds(3);
    EXPECT_TRUE(isMapIdle()) << "the level-up is not shown again";
}

INSTANTIATE_TEST_SUITE_P(Faults, LostFinishAnswer, testing::Values(LostAnswer::NeverSent, LostAnswer::ToTheOldSocket),
                         [](const auto& info) {
                             return info.param == LostAnswer::NeverSent ? "NeverSent" : "SentToTheOldSocket";
                         });

} // namespace
} // namespace tw
