#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotLogViewItem.h"
#include "game/battle/entry/bot/AutoBotLogWindow.h"
#include "game/battle/entry/bot/AutoBotPartyPrepareWindow.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/windows/HeroRequementEvent.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/heroes/roster/cards/PrepareCard.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace tw {
namespace {

using standin::Json;
using testing::ElementsAre;

/// The veteran has the first mate, with room for five heroes.
class AutoBotWindows : public ScreenTest {
protected:
    /// A won battle whose reward holds the bags given, as [id, count] pairs.
    void logBattleWithBags(const Json& bags) {
        // Gold is always in the reward, so an entry without bags still has something to claim. A
        // bag becomes a flat triple: the pair bag_sailor, 2 is stored as inventory, bag_sailor, 2.
        Json rewards = Json::array({Json::array({"gold", 240})});
        for (const Json& bag : bags) {
            rewards.push_back(Json::array({"inventory", bag.at(0), bag.at(1)}));
        }
        // The entry gets the id 7, by which the tests find it again. This has to run before
        // startGame(), so that the entry is part of the log the game loads.
        standin().editPlayer({{"autobot.log",
                               {{"7",
                                 {{"type", "battle"},
                                  {"created_at", 100},
                                  {"rewards", rewards},
                                  {"team", Json::array({{{"id", "bram"}, {"l", 15}, {"enhancement", 1}}})},
                                  {"enemy", Json::array({{{"id", "marine"}, {"l", 5}, {"enhancement", 0}}})},
                                  {"result", true},
                                  {"ratio", 90},
                                  {"battle_type", "pve"},
                                  {"is_claimed", false}}}}}});
    }

    Ref<AutoBotLogWindow> openLog() {
        // Making the presenter is enough to open the log, whereas the presenter of the settings
        // has to be told to show its window.
        IoCHelper::instantiate<AutoBotLogPresenter>();
        waitForInterface();
        waitForNetwork(); // the log's entries answer what the window asked for as it opened
        runSeconds(1);    // and its list settles where a finger finds its buttons
        return topWindow<AutoBotLogWindow>();
    }

    Ref<SceneObject> claimButtonOf(const std::string& ident) { return partOf(ident, "_claimBtn"); }

    Ref<SceneObject> partOf(const std::string& ident, const std::string& part) {
        for (const Ref<AutoBotLogViewItem>& item : SceneObject::findAllOfType<AutoBotLogViewItem>()) {
            // The search may also return items that are hidden or hold no entry, so both are ruled
            // out before the ids are compared. The part itself is returned even when it is hidden,
            // which lets a test ask for its activeSelf().
            if (item->object()->activeInHierarchy() && item->Data() && item->Data()->ident == ident) {
                return item->object()->findDescendant(part);
            }
        }
        // Throwing names the missing entry, where a null would only fail later in the caller.
        throw Error("no entry " + ident + " is shown");
    }

    /// Runs a second of frames, answers and all, and counts the fly-outs that appear meanwhile.
    int flyOutsDuringClaim() {
        // A set of addresses counts a fly-out once however many frames it stays, and keeps one
        // that is gone before the end.
        std::set<const RewardBlender*> seen;
        int frames = 0;
        runUntil([&] {
            for (const Ref<RewardBlender>& blender : SceneObject::findAllOfType<RewardBlender>()) {
                seen.insert(blender.get());
            }
            // The counter goes up before it is compared, so the check runs 61 times and ends the
            // wait on the last.
            return ++frames > kClaimFrames;
        });
        return static_cast<int>(seen.size());
    }

    // Counted in frames: a second at 60 frames a second.
    static constexpr int kClaimFrames = 60;

    Ref<AutoBotSettingsWindow> openSettings() {
        _settings = IoCHelper::instantiate<AutoBotSettingsPresenter>();
        _settings->showSettings();
        waitForInterface();
        return topWindow<AutoBotSettingsWindow>();
    }

    /// The settings' list scrolled to its end, where the party and its heroes stand.
    void scrollSettingsToTheEnd() {
        // 0 is the bottom of the scroll range and 1 the top. The frames after it let the list take
        // its new place before anything in it is tapped.
        objectAt("AutoBotSettingsWindow/_scrollRect")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0);
        runFrames(2);
    }

    /// From the settings, by their button at the list's end, to the window that prepares the party.
    Ref<AutoBotPartyPrepareWindow> openPartyPreparation() {
        openSettings();
        scrollSettingsToTheEnd();
        tap("AutoBotSettingsWindow/_preparePaty");
        waitForInterface();
        return topWindow<AutoBotPartyPrepareWindow>();
    }

    // Empty until openSettings() has run, so a test must open the settings before it reads through
    // this.
    Ptr<AutoBotSettingsPresenter> _settings;
};

TEST_F(AutoBotWindows, AClaimWithBagsFliesOutOnceWithTheGearOfEveryBagThatOpened) {
    // Two bags of one kind and one of another make three to open. Each takes a booster_open
    // request of its own, while the claim and the fly-out happen once for all of them.
    logBattleWithBags(Json::array({Json::array({"bag_sailor", 2}), Json::array({"bag_quartermaster", 1})}));
    startGame();
    openLog();
    tap(claimButtonOf("7"));
    EXPECT_EQ(flyOutsDuringClaim(), 1);
    EXPECT_EQ(standin().requests("autobot_claim_reward").size(), 1u);
    EXPECT_EQ(standin().requests("booster_open").size(), 3u);
}

TEST_F(AutoBotWindows, AClaimWhoseBagsAllFailStillFliesOutItsReward) {
    logBattleWithBags(Json::array({Json::array({"bag_sailor", 2})}));
    startGame();
    // Only the opening of bags is refused. The claim itself still goes through, so there is a
    // reward to fly out.
    standin().script("booster_open", [](standin::Call&) { standin::refuse("busy"); });
    openLog();
    tap(claimButtonOf("7"));
    EXPECT_EQ(flyOutsDuringClaim(), 1);
    // Each bag reports its own failure, so the same text is expected twice. The two requests
    // counted below show that the first refusal doesn't hold back the second bag and that neither
    // is tried again.
    expectError("Failed to open booster: bag_sailor");
    expectError("Failed to open booster: bag_sailor");
    EXPECT_EQ(standin().requests("booster_open").size(), 2u);
}

// After a claim the logbook moves on only to another battle whose reward waits: an alert has nothing to claim, and
// scrolling to the one below the view moved the list under the player's finger.
TEST_F(AutoBotWindows, AClaimMovesTheLogbookOnlyToAnotherRewardThatWaits) {
    const auto battle = [](std::int64_t createdAt, bool claimed) {
        return Json{{"type", "battle"},
                    {"created_at", createdAt},
                    {"rewards", Json::array({Json::array({"gold", 240})})},
                    {"team", Json::array({{{"id", "bram"}, {"l", 15}, {"enhancement", 1}}})},
                    {"enemy", Json::array({{{"id", "marine"}, {"l", 5}, {"enhancement", 0}}})},
                    {"result", true},
                    {"ratio", 90},
                    {"battle_type", "pve"},
                    {"is_claimed", claimed}};
    };
    const auto alert = [](std::int64_t createdAt) {
        return Json{{"type", "alert"}, {"reason", "no_activities"}, {"created_at", createdAt}};
    };
    // Only the first entry has a reward that waits: the next two are claimed and the rest are
    // alerts. Once it is claimed there is no entry left that the list may move to.
    standin().editPlayer({{"autobot.log",
                           {{"1", battle(900, false)},
                            {"2", battle(800, true)},
                            {"3", battle(700, true)},
                            {"4", alert(600)},
                            {"5", alert(500)},
                            {"6", alert(400)}}}});
    startGame();
    openLog();
    const auto places = [] {
        std::map<std::string, float> shown;
        for (const Ref<AutoBotLogViewItem>& item : SceneObject::findAllOfType<AutoBotLogViewItem>()) {
            if (item->object()->activeInHierarchy() && item->Data()) {
                // Corner 1 is the top left one, so this is the height of the entry's upper edge in
                // the world.
                shown[item->Data()->ident] = item->rectTransform()->worldCorners()[1].y;
            }
        }
        return shown;
    };
    const std::map<std::string, float> before = places();
    tap(claimButtonOf("1"));
    // A list that did scroll would need some time to do so; two seconds let such a move show
    // before the places are read again.
    runSeconds(2);
    const std::map<std::string, float> after = places();
    for (const auto& [ident, top] : before) {
        // An entry that is no longer shown can't be compared and is passed over here; the
        // comparison of sizes after the loop catches a list that lost one.
        if (after.contains(ident)) {
            EXPECT_NEAR(after.at(ident), top, 1.0f) << "the entry " << ident << " moved";
        }
    }
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(AutoBotWindows, ARefusedClaimShowsItsButtonAgain) {
    // Without bags the reward is gold alone, so the claim is the only request that matters here.
    logBattleWithBags(Json::array());
    startGame();
    standin().script("autobot_claim_reward", [](standin::Call&) { standin::refuse("busy"); });
    openLog();
    // The tap hides the button at once, but the stand-in may refuse within the tap's own frames: what holds is that
    // the claim went out and the refusal gave the button back.
    tap(claimButtonOf("7"));
    waitForNetwork();
    runFrames(1);
    EXPECT_EQ(standin().requests("autobot_claim_reward").size(), 1u);
    EXPECT_TRUE(claimButtonOf("7")->activeSelf());
}

// A lost battle shows its reward in a panel of its own and pays it through its own button; a win already claimed says
// so, marks its reward done and offers no second claim.
TEST_F(AutoBotWindows, ALostBattlePaysThroughItsOwnButtonAndAClaimedWinOffersNone) {
    const auto battle = [](bool won, bool claimed, int createdAt) {
        return Json{{"type", "battle"},
                    {"created_at", createdAt},
                    {"rewards", Json::array({Json::array({"gold", 40})})},
                    {"team", Json::array({{{"id", "bram"}, {"l", 15}, {"enhancement", 1}}})},
                    {"enemy", Json::array({{{"id", "marine"}, {"l", 5}, {"enhancement", 0}}})},
                    {"result", won},
                    {"ratio", 90},
                    {"battle_type", "pve"},
                    {"is_claimed", claimed}};
    };
    standin().editPlayer({{"autobot.log", {{"8", battle(false, false, 200)}, {"9", battle(true, true, 100)}}}});
    startGame();
    openLog();
    // Entry 8 is lost and unclaimed: it shows the panel and the button for a loss, and nothing
    // marked done. Entry 9 is won and claimed: it shows the winner's panel with the title and the
    // mark, and neither button.
    const struct {
        const char* ident;
        bool wonPanel, lostPanel, claim, lostClaim, doneTitle, doneMark;
    } entries[] = {{"8", false, true, false, true, false, false}, {"9", true, false, false, false, true, true}};
    for (const auto& shown : entries) {
        SCOPED_TRACE(shown.ident);
        EXPECT_EQ(partOf(shown.ident, "_rewardsRoot")->activeSelf(), shown.wonPanel);
        EXPECT_EQ(partOf(shown.ident, "_additionalRewards")->activeSelf(), shown.lostPanel);
        EXPECT_EQ(partOf(shown.ident, "_claimBtn")->activeSelf(), shown.claim);
        EXPECT_EQ(partOf(shown.ident, "_claimLooseBtn")->activeSelf(), shown.lostClaim);
        EXPECT_EQ(partOf(shown.ident, "_doneTitle")->activeSelf(), shown.doneTitle);
        // Both panels have a part named _done, so the mark is looked up inside the panel that
        // belongs to the result and not in the whole entry.
        const Ref<SceneObject> panel = partOf(shown.ident, shown.wonPanel ? "_rewards" : "_additionalRewards");
        EXPECT_EQ(panel->findDescendant("_done")->activeSelf(), shown.doneMark);
    }

    tap(partOf("8", "_claimLooseBtn"));
    waitForNetwork();
    runFrames(1);
    // An assertion, because the next line takes the front of this list, which must not be empty.
    ASSERT_EQ(standin().requests("autobot_claim_reward").size(), 1u);
    EXPECT_EQ(standin::textAt(standin().requests("autobot_claim_reward").front().body, "args.id"), "8");
    EXPECT_EQ(standin().player("autobot.log.8.is_claimed"), true);
}

TEST_F(AutoBotWindows, AProblemsButtonLeadsToWhereItIsMended) {
    const auto alert = [](const char* reason, int createdAt) {
        return Json{{"type", "alert"}, {"reason", reason}, {"created_at", createdAt}};
    };
    standin().editPlayer({{"autobot.log",
                           {{"1", alert("no_activities", 100)},
                            {"2", alert("need_more_heroes", 200)},
                            {"3", alert("stamina_lose", 300)}}}});
    startGame();
    const Ref<AutoBotLogWindow> log = openLog();
    EXPECT_FALSE(partOf("1", "_showBtn")->activeSelf()) << "there is nothing to mend when no target is near";

    tap(partOf("2", "_showBtn"));
    waitForInterface();
    EXPECT_EQ(topWindowName(), "AutoBotSettingsWindow") << "more heroes are given to the first mate in its settings";
    gui()->currentWindow()->close();
    waitForInterface();

    // Closing the settings has to bring the log back, or the next tap would have no entry to find.
    // That is why a failure here ends the test.
    ASSERT_EQ(topWindowName(), "AutoBotLogWindow");
    tap(partOf("3", "_showBtn"));
    waitForInterface();
    EXPECT_EQ(topWindowName(), "HeroCollectionWindow") << "tired heroes are rested from the collection";
}

TEST_F(AutoBotWindows, AnEditedToggleOutlivesANewLogEntryAndIsSentOnClosing) {
    startGame();
    const Ref<AutoBotSettingsWindow> window = openSettings();
    tap("AutoBotSettingsWindow/pvp_ships/_tabPanel/on");
    // At this point the edit is known to the presenter; the request that carries it is checked
    // after the window closes.
    EXPECT_EQ(_settings->settings()->pvp_ships, 1);

    // The new entry reaches the game while the edit is still unsent. Neither the presenter's
    // settings nor the toggle on the screen may fall back to the value the server holds.
    standin().act("autobot_fight", [](standin::Call& call) {
        call.set("autobot.log.9", {{"type", "alert"}, {"reason", "need_more_heroes"}, {"created_at", call.now()}});
    });
    waitForNetwork();
    EXPECT_EQ(_settings->settings()->pvp_ships, 1);
    EXPECT_EQ(window->toggles().back()->current(), 1);

    window->close();
    waitForNetwork();
    // One request in all: the tap and the update in between must not have sent any of their own.
    ASSERT_EQ(standin().requests("autobot_settings").size(), 1u);
    EXPECT_EQ(standin::numberAt(standin().requests("autobot_settings").front().body, "args.pvp_ships"), 1);
    EXPECT_EQ(standin().player("autobot.settings.pvp_ships"), 1);
}

TEST_F(AutoBotWindows, AHeroOfThePartyOpensItsInformation) {
    standin().editPlayer(
        {{"autobot.settings", {{"heroes", {"bram"}}, {"mode", "easy"}, {"pve", 1}, {"pvp_ships", 0}}}});
    startGame();
    const Ref<AutoBotSettingsWindow> window = openSettings();
    ASSERT_EQ(window->slots().front()->id(), "bram");
    // The heroes stand at the end of the list, so their slot has to be scrolled into view before a
    // tap can reach it.
    scrollSettingsToTheEnd();
    tap(window->slots().front()->object());
    waitForInterface();
    // It is enough that another window has come to the top; which one it is stays open here.
    EXPECT_NE(topWindowName(), "AutoBotSettingsWindow");
}

// A resting hero's face is drawn greyed and dimmed towards red, a ready one's in full colour, and the frame round
// either keeps its own colour; a place without a hero shows the open frame alone.
TEST_F(AutoBotWindows, ARestingHeroIsGreyedTowardsRedAndAnEmptyPlaceShowsTheOpenFrame) {
    standin().editPlayer(
        {{"autobot.settings", {{"heroes", {"bram"}}, {"mode", "easy"}, {"pve", 1}, {"pvp_ships", 0}}}});
    startGame();
    const Ref<AutoBotSettingsWindow> window = openSettings();
    // The test needs one slot with the hero and a second without, and this guards the access by
    // index further down.
    ASSERT_GE(window->slots().size(), 2u);
    const Ref<HeroRequementEvent> held = window->slots().front();
    ASSERT_EQ(held->id(), "bram");
    const Ref<SceneObject> portrait = held->object()->findDescendant("_portrait");
    const Ref<Image> face = portrait->findDescendant("_image")->getComponent<Image>();
    const Ref<Image> frame = portrait->findDescendant("_frame")->getComponent<Image>();
    // The same slot goes from resting to ready and back to resting. The middle case shows that the
    // grey is fully undone, and the last that a slot which was once in full colour can be greyed
    // again.
    const struct {
        bool resting;
        Color blend;
        float amount;
    } cases[] = {{true, Color::red(), 0.15f}, {false, Color::white(), 1}, {true, Color::red(), 0.15f}};
    for (const auto& [resting, blend, amount] : cases) {
        SCOPED_TRACE(resting ? "resting" : "ready");
        held->botInit("bram", resting);
        // The checks that follow read through this pointer, so the test stops here when the face
        // has no material.
        ASSERT_TRUE(face->material());
        EXPECT_EQ(face->material()->getColor("_BlendColor"), blend);
        EXPECT_FLOAT_EQ(face->material()->getFloat("_StaminaAmount"), amount);
        EXPECT_FLOAT_EQ(face->material()->getFloat("_Saturation"), amount);
        EXPECT_FLOAT_EQ(face->color().a, 1) << "the face is greyed, not see-through";
        EXPECT_FLOAT_EQ(frame->color().a, 1);
        EXPECT_FALSE(held->object()->findDescendant("_center")->activeSelf());
    }

    // The party in the settings has a single hero, so the second slot stands for a place without
    // one.
    const Ref<HeroRequementEvent> empty = window->slots()[1];
    ASSERT_TRUE(empty->id().empty());
    EXPECT_FALSE(empty->object()->findDescendant("_center")->activeSelf());
    EXPECT_FALSE(empty->object()->findDescendant("_portrait")->activeSelf());
    const Ref<Image> back = empty->object()->findDescendant("_back")->getComponent<Image>();
    ASSERT_TRUE(back->sprite());
    EXPECT_THAT(back->sprite()->name(), testing::HasSubstr("slot_open"));
    // A slot that loses its hero must look like one that never had any, so the two are compared by
    // the very sprite they show.
    held->botInitEmpty();
    EXPECT_EQ(held->object()->findDescendant("_back")->getComponent<Image>()->sprite(), back->sprite());
    held->botInit("bram", false);
    EXPECT_NE(held->object()->findDescendant("_back")->getComponent<Image>()->sprite(), back->sprite())
        << "a slot that holds a hero again takes back its own frame";
}

TEST_F(AutoBotWindows, TheFirstPageOffersTheNextWhosePlacesAreAllLocked) {
    standin().editPlayer({{"autobot.limit", 3}});
    startGame();
    const Ref<AutoBotPartyPrepareWindow> window = openPartyPreparation();
    const auto locked = [&] {
        return window->slots().filter([](const Ref<AsptbotParty>& slot) { return slot->isLock(); }).count();
    };
    // The limit opens three places and leaves the others of the page locked: with 14 places to a
    // page, 11 of them.
    EXPECT_EQ(locked(), AutoBotPartyPrepareWindow::CountPerPage - 3);
    const auto shows = [&](const char* button) { return window->object()->findDescendant(button)->activeSelf(); };
    EXPECT_TRUE(shows("_next"));

    tap("AutoBotPartyPrepareWindow/_next");
    runSeconds(0.5f);
    // The second page starts beyond the limit, so nothing on it is open. It is also the last one
    // offered: from here the player can only go back.
    EXPECT_EQ(locked(), AutoBotPartyPrepareWindow::CountPerPage);
    EXPECT_FALSE(shows("_next"));
    EXPECT_TRUE(shows("_prev"));
}

TEST_F(AutoBotWindows, TheCrewWeighsEveryHeroOfItsPlacesOnAnyPage) {
    // Twenty open places are more than the sixteen heroes need, so the party runs on to a second
    // page without meeting a locked place.
    standin().editPlayer({{"autobot.limit", 20}});
    startGame();
    List<std::string> party;
    // The ids come from the collection of the running game, so they can be gathered only after
    // startGame().
    for (const Ptr<PlayerHero>& hero : service<IHeroCollectionModel>()->heroes()) {
        if (hero->l > 0 && party.count() < 16) {
            party.push_back(hero->id);
        }
    }
    ASSERT_EQ(party.count(), 16);
    standin().act("sync", [party](standin::Call& call) {
        call.set("autobot.settings.heroes", Json(std::vector<std::string>(party.begin(), party.end())));
    });
    waitForNetwork();
    const Ref<AutoBotPartyPrepareWindow> window = openPartyPreparation();

    const auto weightOf = [](const std::string& id) {
        for (const Ptr<PlayerHero>& hero : service<IHeroCollectionModel>()->heroes()) {
            if (hero->id == id) {
                return hero->goHero->Weight;
            }
        }
        // An id that the collection doesn't know weighs nothing, which lowers the expected sum
        // instead of stopping the test here.
        return 0;
    };
    int total = 0;
    for (const std::string& id : party) {
        total += weightOf(id);
    }
    // The first page shows only part of the party, yet the weight has to cover all sixteen heroes.
    EXPECT_EQ(window->weight(), total);

    // The fifteenth hero stands on the second page; taking it out leaves the weight of the other fifteen.
    window->changePage(true);
    runSeconds(0.5f);
    // Index 14 comes first on the second page, which means 14 places to a page. This is asserted
    // before the tap, since taking out another hero would make the sums that follow meaningless.
    ASSERT_EQ(window->slots()[0]->id(), party[14]);
    tap(window->slots()[0]->card()->object());
    runSeconds(0.5f);
    EXPECT_EQ(window->weight(), total - weightOf(party[14]));
    EXPECT_EQ(window->party()[14], "");
}

} // namespace
} // namespace tw
