#include "FirstLesson.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/Position.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/pvp/PvPShips.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/map/RegionScreen.h"
#include "game/map/region/RegionPresenter.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/map/sites/windows/SitesWindow.h"
#include "game/ships/sailing/ShipAgent.h"
#include "game/ships/sailing/ShipPool.h"
#include "standin/features/Missions.h"
#include "support/battle/HeroCards.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

/// What the server does when the player wins every battle of an encounter.
void winEncounter(standin::Call& call, const std::string& id) {
    // The mission has to be started first, since the loop below reads its episodes from the active
    // missions.
    standin::startMission(call, id);
    const std::string episodes = "missions.active." + id + ".active_episodes";
    // The list is read afresh on each pass because finishing an episode changes it. The has()
    // check comes first, as the whole entry may be gone after the last win and get() would then
    // have nothing to read.
    while (call.has(episodes) && !call.get(episodes).empty()) {
        standin::finishEpisode(call, id, call.get(episodes).at(0), "win");
    }
}

class RegionJourney : public Journey {
protected:
    // The size is fixed because some tests depend on the layout, such as the marker that has to
    // stand clear of the top bar and the left column.
    RegionJourney() : Journey({.width = 1280, .height = 720}) {}

    // Gives the path of an object's label on the map: "salt_pans_region_1" becomes
    // "SceneObjectLabels/salt_pans_region_1", to which the tests add the part to be tapped.
    static std::string label(const std::string& name) { return "SceneObjectLabels/" + name; }
    static int shownGold() { return service<IPlayerState>()->state()->wealth->gold; }
    static bool interacting() { return service<IRegionObjectsInteractor>()->currentInteraction() != nullptr; }

    // A closed window alone doesn't free the map: the interaction with the tapped object must have
    // ended too, and no effect may still block the input.
    void expectTheMapBack() {
        waitUntil([&] { return topWindowName().empty() && !interacting(); });
        EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    }
};

TEST_F(RegionJourney, ALockedEncounterSaysWhyAndAnActiveOneShowsItsEnemies) {
    useProfile("newcomer");
    // Edited before start(), so that the game already loads a player who is done with the tutorial
    // and the map can be used freely.
    standin().editPlayer({{"flags.tutorial_finished", 1}});
    start();
    press(label("fishers_landing@sc_region_1") + "/_iconBackground");
    EXPECT_EQ(topWindowName(), "EncounterWindow_locked");
    saveShot("EncounterLocked");
    EXPECT_TRUE(showsText("Follow the story to unlock"));
    pressBack();
    expectTheMapBack();

    // The same player has this encounter active, so the same kind of tap leads to the window with
    // the enemies instead of the locked one.
    press(label("smugglers_cove@sc_region_1") + "/_iconBackground");
    EXPECT_EQ(topWindowName(), "EncounterWindow(Main)");
    tap(heroCard(objectAt("enemiesList"), "smuggler"));
    runSeconds(0.5f);
    press("_infoButton");
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
    waitForInterface();
    saveShot("EnemyCard");
    pressBack();
    // Going back from the hero screen must return to the encounter it was opened from, not to the
    // bare map.
    waitUntil([&] { return topWindowName() == "EncounterWindow(Main)"; });
}

TEST_F(RegionJourney, ASideEncounterOnItsCooldownOpensAgainOnceTheCooldownEnds) {
    startAs("veteran");
    const std::string encounter = "rum_runners@sc_region_1";
    standin().act("won", [&](standin::Call& call) { winEncounter(call, encounter); });
    // The win happens on the server; tapping before the client knows of the cooldown would open
    // the encounter as still playable.
    waitUntil([] { return service<IPlayerState>()->state()->quests->on_cooldown.contains("quest_side_rum_runners"); });
    press(label(encounter) + "/_labelBackground");
    waitUntil([&] { return topWindowName() == "EncounterWindow_locked"; });
    waitForInterface();
    EXPECT_TRUE(objectAt("_cooldownTimer")->activeInHierarchy());
    EXPECT_FALSE(canTap("fightButton"));
    // Held to prove later that this very window was destroyed, since a look at the top window
    // alone couldn't tell closed from covered.
    const Ref<SceneObject> cooldownWindow = objectAt("EncounterWindow_locked");
    // No preview has been asked for so far, so the single request counted at the end must come
    // from the reopening.
    EXPECT_TRUE(standin().requests("battle_preview").empty());

    standin().act("cooled_down", [](standin::Call& call) {
        // Puts the cooldown's time behind the server's clock: at a now of 10000 it becomes 6400,
        // so the wait is over.
        call.set("quests.on_cooldown.quest_side_rum_runners.cooldown_at", call.now() - 3600);
    });
    // Nothing is pressed between the server's change and this wait: the locked window has to give
    // way to the playable one by itself.
    waitUntil([&] { return !cooldownWindow && topWindowName() == "EncounterWindow(Side)"; });
    waitForInterface();
    EXPECT_TRUE(canTap("fightButton"));
    EXPECT_FALSE(objectAt("EncounterWindow(Side)")->findDescendant("_cooldownTimer")->activeInHierarchy());
    EXPECT_EQ(standin().requests("battle_preview").size(), 1U) << "the encounter was tapped again";
}

// The back key on the map asks, under no title, whether to leave the game; no leaves the map as it was.
TEST_F(RegionJourney, TheBackKeyOnTheMapAsksUntitledWhetherToLeaveTheGame) {
    useProfile("newcomer");
    standin().editPlayer({{"flags.tutorial_finished", 1}});
    start();
    // Kept to show at the end that answering no leaves the player on the same screen.
    const std::string region = screenName();
    pressBack();
    waitForInterface();
    const Ref<MessageBoxWindow> question = topWindow<MessageBoxWindow>();
    saveShot("ExitQuestion");
    EXPECT_EQ(question->titleLabel->text(), "");
    EXPECT_FALSE(question->titleLabel->object()->activeInHierarchy()) << "nor an empty plate";
    EXPECT_EQ(question->descriptionLabel->text(), "Drop anchor and leave the game?");
    EXPECT_EQ(question->okButtonLabel->text(), "Yes");
    EXPECT_EQ(question->cancelButtonLabel->text(), "No");
    tap(question->cancelButton->object());
    expectTheMapBack();
    EXPECT_EQ(screenName(), region);
}

// A list of the navigation bar lies over the map: the back key closes it first, and only the next press asks.
TEST_F(RegionJourney, TheBackKeyClosesTheOpenListOfTheBarBeforeItAsksToLeave) {
    startAs("veteran");
    tap("TransitionPanel/clan");
    waitForInterface();
    // An assertion that stops the test: with no list open, the first back press would ask to leave
    // at once and the checks below would mean nothing.
    ASSERT_TRUE(TransitionPanel::anyListOpen());
    pressBack();
    // A fixed time instead of a wait for the list to close, so that a question wrongly opened by
    // the same press would have time to show up.
    runSeconds(0.5f);
    EXPECT_FALSE(TransitionPanel::anyListOpen());
    EXPECT_EQ(topWindowName(), "") << "the question waits for the next press";
    pressBack();
    waitForInterface();
    EXPECT_EQ(topWindow<MessageBoxWindow>()->descriptionLabel->text(), "Drop anchor and leave the game?");
}

TEST_F(RegionJourney, AFinishedRegionIsClaimedOnceTheServerAgrees) {
    startAs("veteran");
    // Both battles are won within one server action, so the client learns of the finished region
    // in a single step.
    standin().act("won", [](standin::Call& call) {
        for (const char* encounter : {"duellists_steps@sc_region_2", "white_citadel@sc_region_2"}) {
            winEncounter(call, encounter);
        }
    });
    waitUntil([&] { return topWindowName() == "RegionCompleteWindow"; });
    waitForInterface();
    saveShot("RegionComplete");
    EXPECT_TRUE(showsText("The Gilded Strait"));
    // Read after the wins, so that gold earned by the battles doesn't mix with the region's
    // reward.
    const int gold = standin().player("wealth.gold").get<int>();

    standin().refuse("quest_claim_rewards", "not_now");
    tolerateErrors("not_now");
    press("RegionCompleteWindow/_claimButton");
    // A refusal leaves no new window or state to wait for here, so a second is let pass before
    // checking that nothing moved.
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "RegionCompleteWindow");
    EXPECT_TRUE(canTap("RegionCompleteWindow/_claimButton")) << "a refused claim may be tried again";
    EXPECT_EQ(standin().player("wealth.gold"), gold);

    // The region's quest holds 4 000 gold; the veteran's patron level adds 5 %, shown and paid.
    EXPECT_TRUE(showsText("4 200"));
    // The refusal set up above was used by the first press, so this one goes through and pays 4000
    // plus 5 %, which is 4200.
    press("RegionCompleteWindow/_claimButton");
    EXPECT_EQ(standin().player("wealth.gold"), gold + 4200);
    press("RegionCompleteWindow/ContinueButton");
    waitUntil([&] { return screenName() == "GlobalMapScreen" && topWindowName().empty(); });
    EXPECT_TRUE(standin().player("quests.completed").contains("quest_complete_region_2"));
    EXPECT_TRUE(showsText("The Drowned Crown"));
}

TEST_F(RegionJourney, TwoRegionsFinishedByOneUpdateAreClaimedOneAfterTheOther) {
    startAs("veteran");
    // Wins the open encounters of two regions in one action, so that two completions are waiting
    // at the same moment.
    standin().act("won", [](standin::Call& call) {
        for (const char* encounter :
             {"duellists_steps@sc_region_2", "white_citadel@sc_region_2", "risen_convoy@sc_region_3",
              "brides_lantern@sc_region_3", "last_blockade@sc_region_3", "sunken_belfry@sc_region_3",
              "the_tidewell@sc_region_3"}) {
            winEncounter(call, encounter);
        }
    });
    // The window is kept as a Ref so that the last wait can see it destroyed; its name alone
    // wouldn't do, as a level-up window may be on top by then.
    const Ref<SceneObject> window = [&] {
        waitUntil([&] { return topWindowName() == "RegionCompleteWindow"; });
        return objectAt("RegionCompleteWindow");
    }();
    for (const char* region : {"The Gilded Strait", "The Drowned Crown"}) {
        waitForInterface();
        // The name is checked before each claim, which fixes the order of the regions and would
        // catch the first one being offered twice.
        EXPECT_EQ(textAt("RegionCompleteWindow/_regionName"), region);
        press("RegionCompleteWindow/_claimButton");
        press("RegionCompleteWindow/ContinueButton");
    }
    // So many battles won also raise the player's level, whose window then opens on the global map.
    waitUntil([&] { return screenName() == "GlobalMapScreen" && !window; });
    // One claim for each region: a third request would mean that a reward was asked for twice.
    EXPECT_EQ(standin().requests("quest_claim_rewards").size(), 2U);
    for (const char* quest : {"quest_complete_region_2", "quest_complete_region_3"}) {
        EXPECT_TRUE(standin().player("quests.completed").contains(quest)) << quest;
    }
}

TEST_F(RegionJourney, ASiteIsClaimedFromTheListAndVisitedWhileItsRewardCountsDown) {
    useProfile("veteran");
    const standin::Json mine = {{"owner", {{"=id", std::stoll(standin().userId())}}}};
    // Three sites for three looks: one owned with 600 gold waiting, one owned without a set
    // reward, and one whose data is taken away.
    standin().editPlayer(
        {{"pvp_buildings",
          {{"by_id",
            {{"salt_pans_region_1",
              {{"=pending_rewards", standin::Json::parse(R"([["gold", 600]])")}, {"building_data", mine}}},
             {"trading_post_region_1", {{"building_data", mine}}},
             {"silver_mint_region_2", {{"-building_data", nullptr}}}}}}}});
    start();
    press("TransitionPanel/pvp");
    press("TransitionPanel/sites");
    EXPECT_EQ(topWindowName(), "SitesWindow");
    saveShot("SitesList");
    // A holder in the top ladder wears a round wreath: the portrait inside is round and no square frame shows.
    int wreathed = 0;
    for (const Ref<ProfileView>& view : objectAt("SitesWindow")->getComponentsInChildren<ProfileView>()) {
        const Ref<SceneObject> wreath = view->object()->findDescendant("decorAvatar");
        // Holders outside the top ladder have no wreath or a hidden one, and the rule about round
        // portraits doesn't apply to them.
        if (!wreath || !wreath->activeInHierarchy()) {
            continue;
        }
        ++wreathed;
        EXPECT_TRUE(view->object()->getComponentInChildren<AvatarView>()->avatarImage()->round());
        EXPECT_FALSE(view->object()->findDescendant("_avatarBackImg")->getComponent<Image>()->enabled());
    }
    EXPECT_GT(wreathed, 0);
    EXPECT_TRUE(canTap("silver_mint_region_2/_closedButton")) << "a site without its data looks closed";
    // The list is drawn from what the client already knows; merely opening it must not ask the
    // server for a preview of a site.
    EXPECT_TRUE(standin().requests("pvp_building_preview").empty());

    // The site holds 600 gold; the veteran's patron level adds 5 %, shown on its card and paid.
    EXPECT_TRUE(showsText("630"));
    const int gold = standin().player("wealth.gold").get<int>();
    press("salt_pans_region_1/_claimButton");
    EXPECT_EQ(standin().player("wealth.gold"), gold + 630);
    // The server's gold was checked first; the client's own figure may follow a little later, so
    // it is waited for.
    waitUntil([&] { return shownGold() == gold + 630; });

    // The list is scrolled first, so that the button of the trading post comes within reach of the
    // press.
    drag("SitesWindow/GridList", {0, 400});
    press("trading_post_region_1/_showButton");
    waitUntil([&] { return topWindowName().starts_with("PVPBuildingWindow"); });
    waitForInterface();
    saveShot("SiteHeld");
    // The holder's own site: no fight, and the reward counts down every second.
    EXPECT_FALSE(canTap("_fightButton"));
    EXPECT_TRUE(objectAt("_inProgressLabel")->activeSelf());
    const std::string countdown = textAt("_progress/_label");
    // The label changes once a second, so two seconds cover at least one change wherever in the
    // second the first reading fell.
    runSeconds(2);
    EXPECT_NE(textAt("_progress/_label"), countdown);

    // Closing a site visited from the list brings the list back.
    pressBack();
    waitUntil([&] { return topWindowName() == "SitesWindow"; });
}

// The list hides itself for the preparation and closes once the battle starts; a refused preview closes it too.
TEST_F(RegionJourney, ASiteIsAttackedFromTheSitesList) {
    startAs("veteran");
    const std::string site = "salt_pans_region_1";
    // Opens the list from the bar and returns its object. It is used twice, because the refused
    // attack closes the first list for good.
    const auto openList = [&] {
        press("TransitionPanel/pvp");
        press("TransitionPanel/sites");
        waitUntil([&] { return topWindowName() == "SitesWindow"; });
        waitForInterface();
        return objectAt("SitesWindow");
    };

    Ref<SceneObject> list = openList();
    tolerateErrors("busy");
    standin().refuse("pvp_building_preview", "busy");
    press(site + "/_fightButton");
    // The Ref turning false means that the list was destroyed, not just hidden as it is during the
    // preparation of a battle.
    waitUntil([&] { return !list; });
    EXPECT_EQ(countLogged("[PvPBuildingHelper] busy"), 1) << "the refusal is logged";
    expectTheMapBack();

    list = openList();
    // Forgets the earlier requests, so that the one preview counted below belongs to this attack
    // and not to the refused one.
    standin().clearTraffic();
    press(site + "/_fightButton");
    waitUntil([&] { return canTap("_startBattleButton_affordable"); });
    waitForInterface();
    ASSERT_EQ(standin().requests("pvp_building_preview").size(), 1U);
    EXPECT_EQ(standin().requests("pvp_building_preview").front().body.value("type", ""), site);
    EXPECT_EQ(topWindowName(), "BattlePrepareWindow");
    ASSERT_TRUE(list) << "only hidden while the team is chosen";
    // Either way of hiding is accepted: the object may be inactive, or still active with its
    // window not shown.
    EXPECT_FALSE(list->activeInHierarchy() && list->getComponent<SitesWindow>()->isShowed());
    press("_startBattleButton_affordable");
    // Only the start of the battle ends the list; up to then it has to live on in case the player
    // turns back.
    waitUntil([&] { return !list; });
}

// A site that loses its data between the preview and the battle stops the battle before it begins, and the list that
// hid itself for it comes back.
TEST_F(RegionJourney, AnAttackThatStopsBeforeItsBattleGivesTheSitesListBack) {
    startAs("veteran");
    const std::string site = "salt_pans_region_1";
    press("TransitionPanel/pvp");
    press("TransitionPanel/sites");
    waitUntil([&] { return topWindowName() == "SitesWindow"; });
    waitForInterface();
    // Holds this exact window, so that the later wait accepts only its return and not a fresh list
    // opened in its place.
    const Ref<SitesWindow> list = topWindow<SitesWindow>();
    // Runs when the preview is requested and takes the site's data away at that moment, after the
    // attack was tapped. The name is captured by value because the script is called later, outside
    // this statement.
    standin().script("pvp_building_preview",
                     [site](standin::Call& call) { call.clear("pvp_buildings.by_id." + site + ".building_data"); });
    press(site + "/_fightButton");
    waitUntil([&] { return countLogged("Building salt_pans_region_1 has no data") == 1; });
    expectError("Building salt_pans_region_1 has no data");
    // All three have to hold: the window still exists, it counts as shown, and nothing lies over
    // its grid to swallow a tap.
    waitUntil([&] { return list && list->isShowed() && canTap("SitesWindow/GridList"); });
    EXPECT_EQ(topWindowName(), "SitesWindow");
    pressBack();
    expectTheMapBack();
    runSeconds(1);
    // Tapping the map must work again as well, so no invisible layer of the stopped attack may be
    // left over the labels.
    EXPECT_TRUE(canTap(label("salt_pans_region_1") + "/_iconBackground"));
}

TEST_F(RegionJourney, ASiteWithoutDataLooksClosedAndARefusedAttackGivesTheMapBack) {
    useProfile("veteran");
    standin().editPlayer({{"pvp_buildings", {{"by_id", {{"trading_post_region_1", {{"-building_data", nullptr}}}}}}}});
    start();
    tolerateErrors("busy");
    // Each refusal set up this way serves one request, which is why it is set again further down
    // just before the attack.
    standin().refuse("pvp_building_preview", "busy");
    // Its place lies under the top bar here: the marker stands clear below it, once the camera has come to rest, and
    // takes the tap itself.
    runSeconds(1);
    press(label("trading_post_region_1") + "/Marker/_iconBackground");
    waitUntil([&] { return topWindowName().starts_with("PVPBuildingWindow"); });
    waitForInterface();
    EXPECT_TRUE(canTap("_closedButton"));
    EXPECT_FALSE(canTap("_fightButton"));
    pressBack();
    expectTheMapBack();

    // Out from under the left column, once the camera has come back to rest.
    runSeconds(1);
    press(label("salt_pans_region_1") + "/_iconBackground");
    // Waits for the interaction as well as the window; otherwise the later check that the
    // interaction has ended could pass before it had even begun.
    waitUntil([&] { return topWindowName().starts_with("PVPBuildingWindow") && interacting(); });
    standin().refuse("pvp_building_preview", "busy");
    press("_fightButton");
    expectTheMapBack();
    // One for each refusal set up in this test, so the attack really reached the server and was
    // turned down there.
    EXPECT_EQ(standin().refusals().size(), 2U);
    EXPECT_TRUE(canTap(label("salt_pans_region_1") + "/_iconBackground"));
}

TEST_F(RegionJourney, ARefusedSkipOfTheTutorialOffersItAgain) {
    useProfile("newcomer");
    standin().editPlayer({{"flags.show_skip_tutorial_button", 1}});
    pastTheFirstLesson(*this);
    start();
    standin().refuse("flag_set", "not_now");
    tolerateErrors("not_now");
    press("_skipTutorialButton");
    // The button must come back by itself after the refusal, without a restart of the game.
    waitUntil([&] { return canTap("_skipTutorialButton"); });
    // The flag may be missing altogether after a refused request, so a missing one is read as 0.
    EXPECT_EQ(standin().player("flags").value("tutorial_skipped", 0), 0);
    press("_skipTutorialButton");
    // The second press meets no refusal, so now the server itself must have the flag.
    EXPECT_EQ(standin().player("flags.tutorial_skipped"), 1);
}

TEST_F(RegionJourney, AFoughtShipKeepsTheModelOfItsTypeAndAParkedOneLeavesAtOnce) {
    // Rivals' ships, and so no moored ones that the pool could take instead.
    startAs("veteran");
    // The map shows no beaten ship, but the pool must still be able to build one.
    standin().push("check", standin::Json::parse(R"({"pvp_ships": {"brigs": {"completed": {"2099": {}},
        "active": {"2099": {"user_id": 2099, "region_id": "region_1"}}}}})"));
    // The pool looks the ship up in the client's state, so the pushed data has to arrive before a
    // ship is asked for by name.
    waitUntil([] { return service<IPlayerState>()->state()->pvp_ships.get("brigs")->completed.contains("2099"); });
    const Ref<ShipPool> pool = objectAt("PvPShips")->getComponent<ShipPool>();
    const Ref<MapSceneObject> fought = pool->addSceneObject("pvp_ship_region_1_2099", nullptr);
    ASSERT_TRUE(fought) << "no model named after the ship";
    const Ref<ShipAgent> ship = fought->getComponent<ShipAgent>();
    // The ship is listed as both active and completed, and completed wins: it gets its model but
    // isn't set sailing.
    EXPECT_FALSE(ship->shipEnabled);
    pool->removeFromPool("pvp_ship_region_1_2099");
    // A ship that isn't sailing has no way home to make, so two frames are enough for it to be
    // gone, unlike an active ship, which outlives its removal.
    runFrames(2);
    EXPECT_FALSE(ship);
}

TEST_F(RegionJourney, AnAttackableShipSetsOffInTheParkedShipOfItsType) {
    startAs("veteran");
    // Of another region, so that the map places it nowhere by itself.
    standin().push("check", standin::Json::parse(R"({"pvp_ships": {"brigs": {
        "active": {"2098": {"user_id": 2098, "region_id": "region_9"}}}}})"));
    waitUntil([] { return service<IPlayerState>()->state()->pvp_ships.get("brigs")->active.contains("2098"); });
    const Ref<ShipPool> pool = objectAt("PvPShips")->getComponent<ShipPool>();
    // A bare type name, with no region or user id in it, gives a ship at rest that belongs to no
    // rival.
    const Ref<MapSceneObject> parked = pool->addSceneObject("brig", nullptr);
    ASSERT_TRUE(parked) << "a type's name makes a parked ship of that type";
    EXPECT_FALSE(parked->getComponent<ShipAgent>()->shipEnabled);

    const Ref<MapSceneObject> rival = pool->addSceneObject("pvp_ship_region_9_2098", nullptr);
    // The rival 2098 is a brig, so the pool hands out the parked brig, renames it and enables it.
    // Comparing the Refs shows that it is the same object and not a copy.
    EXPECT_EQ(rival, parked) << "no second brig is made";
    EXPECT_EQ(parked->object()->name(), "pvp_ship_region_9_2098");
    EXPECT_TRUE(parked->getComponent<ShipAgent>()->shipEnabled);
}

TEST_F(RegionJourney, AnActiveShipSailsHomeWhenRemovedAndAShipComesBackWhereItWasSaved) {
    startAs("veteran");
    // Two active rivals: 2097 is made and sent home, and 2096 is then restored at the place that
    // 2097 gave up.
    standin().push("check", standin::Json::parse(R"({"pvp_ships": {"brigs": {"active": {
        "2097": {"user_id": 2097, "region_id": "region_9"}, "2096": {"user_id": 2096, "region_id": "region_9"}}}}})"));
    waitUntil([] { return service<IPlayerState>()->state()->pvp_ships.get("brigs")->active.contains("2096"); });
    const Ref<ShipPool> pool = objectAt("PvPShips")->getComponent<ShipPool>();
    const Ref<ShipAgent> sailing = pool->addSceneObject("pvp_ship_region_9_2097", nullptr)->getComponent<ShipAgent>();
    ASSERT_TRUE(sailing->shipEnabled);
    // Read before the removal, which detaches the ship from its spawn point and would leave
    // nothing to compare with.
    const Ref<SceneObject> spawnPoint = sailing->object()->parent();
    // The place is taken from the Buoyancy transform and not from the ship's root, and the
    // restored ship is measured at the same part below.
    const Vec3 sea = sailing->Buoyancy->transform()->position();

    pool->removeFromPool("pvp_ship_region_9_2097");
    ASSERT_TRUE(sailing);
    // The ship is still alive but no longer belongs to the spawn point, which can therefore take
    // another ship while this one sails away.
    EXPECT_FALSE(sailing->object()->parent());
    EXPECT_TRUE(spawnPoint->children().empty()) << "the spawn point is free again";
    List<Ref<SceneObject>> homes = pool->points();
    // Points with "disable" in their name don't count as homes, so they are dropped before the
    // nearest one is sought.
    homes.removeIf([](const Ref<SceneObject>& point) { return text::contains(point->name(), "disable"); });
    homes.sortBy([&](const Ref<SceneObject>& home) { return Vec3::distance(home->transform()->position(), sea); });
    // After sorting by distance the front is the nearest home: with homes 80 and 30 away, the ship
    // must head for the one at 30.
    EXPECT_EQ(sailing->currentDestination(), homes.front()->transform()->position());

    const auto saved = make<DailyShipBattleData>();
    saved->parentName = spawnPoint->name();
    saved->position = make<Position4D>(Position3D(sea), 90);
    // The farthest home is saved on purpose: a ship that ignored the saved data and chose the
    // nearest home would end up with another destination.
    saved->lastDestination = make<Position3D>(homes.back()->transform()->position());
    const Ref<MapSceneObject> restored = pool->addSceneObject("pvp_ship_region_9_2096", saved);
    ASSERT_TRUE(restored);
    const Ref<ShipAgent> again = restored->getComponent<ShipAgent>();
    EXPECT_EQ(restored->object()->parent(), spawnPoint);
    // Only the horizontal place is compared; the height is left out.
    EXPECT_EQ(again->Buoyancy->transform()->position().xz(), sea.xz());
    EXPECT_NEAR(restored->transform()->eulerAngles().y, 90, 0.01f);
    EXPECT_EQ(again->currentDestination(), homes.back()->transform()->position());
    EXPECT_TRUE(again->shipEnabled);
}

} // namespace
TEST_F(RegionJourney, TheDevelopersLevelUpsOfTheMapAnnounceTheirOwnVIPTrack) {
    startAs("veteran");
    const Ref<RegionScreen> map = SceneObject::findOfType<RegionScreen>(true);
    ASSERT_TRUE(map);
    // Asking for an object that isn't there throws, so the error is turned into false and absence
    // can be compared like any other value.
    const auto shown = [&](std::string_view path) {
        try {
            return bool(objectAt(path));
        } catch (const Error&) {
            return false;
        }
    };
    // Pairs each level-up method with the heading it must show; the flag is negated for the other
    // heading, so showing both or neither fails.
    const struct {
        void (RegionScreen::*levelUp)();
        bool collection;
    } cases[] = {{&RegionScreen::tstVipCollectionLevelUp, true}, {&RegionScreen::tstVipPaymentLevelUp, false}};
    for (const auto& [levelUp, collection] : cases) {
        ((*map).*levelUp)();
        waitUntil([&] { return topWindowName() == "VIPStatusLevelUpWindow"; });
        EXPECT_EQ(shown("VIPStatusLevelUpWindow/_collectionsHead"), collection);
        EXPECT_EQ(shown("VIPStatusLevelUpWindow/_paymentsHead"), !collection);
        press("VIPStatusLevelUpWindow/ContinueButton");
        // Both rounds wait for the same window name, so the first window must be gone before the
        // second round, or its wait would be met by the old one.
        waitUntil([&] { return topWindowName().empty(); });
    }
}

} // namespace tw
