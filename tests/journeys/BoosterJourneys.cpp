#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/views/BoosterChest.h"
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"
#include "game/heroes/development/boosters/views/BoosterScreen.h"
#include "game/heroes/development/boosters/views/BoosterStand.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "journeys/FirstLesson.h"
#include "support/game/Journey.h"

#include <cmath>
#include <map>
#include <string>

namespace tw {
namespace {

constexpr char kScreen[] = "BoosterScreen";

/// A booster that the player has won arrives in the inventory and opens on its own screen once the region is ready.
class BoosterJourney : public Journey {
protected:
    /// Opens an admiral's chest, with a power-up offer for each hero it can begin with, up to the offer's window.
    void openChestUpToItsPowerUpOffer();

    // The profile is chosen in the constructor, so it is in place before the test body edits the
    // player or launches the game.
    BoosterJourney() { useProfile("veteran"); }

    // Sends all the chests in one diff, so that those after the first are queued behind it, and
    // returns with the first one waiting on the screen. Each id is assigned a count of one, so an
    // id given twice still wins a single chest. It needs a game that is already running and able
    // to show the screen: where the chest has to wait or is refused, the tests push the diff
    // themselves.
    void winBoosters(const std::vector<std::string>& ids) {
        standin::Json boosters = standin::Json::object();
        for (const std::string& id : ids) {
            // The leading plus makes the diff add to the count held; the bare id would set the
            // count instead.
            boosters["+" + id] = 1;
        }
        standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", boosters}}}}}});
        // The screen's name alone is not enough, because the input is still held while the screen
        // opens and a tap made then would be lost.
        waitUntil([&] { return screenName() == kScreen && !service<IGameEffects>()->inputBlocked(); });
        waitForInterface();
        runSeconds(1.5f);
    }

    // The pause after the tap gives the opening time to move on, so that callers can look at the
    // result straight away.
    void tapContinue() {
        tap("BoosterScreen/_continueButton");
        runSeconds(1.5f);
    }

    /// Taps continue until the screen has gone.
    void continueToTheEnd() {
        // A round in which the button cannot be tapped also uses up one of the twenty, so an
        // opening that is stuck ends the loop instead of hanging it; the wait below then decides
        // whether the screen has really gone.
        for (int taps = 0; taps < 20 && screenName() == kScreen; ++taps) {
            if (canTap("BoosterScreen/_continueButton")) {
                tapContinue();
            } else {
                runSeconds(0.5f);
            }
        }
        // An empty name also differs from the booster screen's, so without the second condition
        // the wait could end between two screens.
        waitUntil([&] { return screenName() != kScreen && !screenName().empty(); });
    }

    // Gold that the player's state already includes but that has not yet been released to the
    // display.
    static int pendingGold() { return service<IRecompenseAccruer>()->totalPending()->gold; }
    static int documentGold() { return service<IPlayerState>()->state()->wealth->gold; }

    // Meant for the end of an opening, since pending gold is normal while a chest is still being
    // shown. Gold is compared with the server's figure; for premium only the pending amount is
    // checked.
    void expectWealthInStep() {
        EXPECT_EQ(pendingGold(), 0);
        EXPECT_EQ(service<IRecompenseAccruer>()->totalPending()->premium, 0);
        EXPECT_EQ(documentGold(), standin().player("wealth.gold").get<int>());
    }
};

// A chest won away from the map, here on the disassembly screen, waits with the player free to go on; it opens, with
// the input held for it, once the player is back on the map.
TEST_F(BoosterJourney, AChestWonAwayFromTheMapWaitsUntilTheMapIsShown) {
    start();
    waitForInterface();
    tap("TransitionPanel/collection");
    waitForInterface();
    tap("HeroCollectionWindow/_disassembleButton");
    waitUntil([&] { return screenName() == "DisassembleScreen" && !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    // Pushed directly, because winBoosters would wait for the booster screen, which must not come
    // up here yet.
    standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", {{"+chest_brass", 1}}}}}}}});
    runSeconds(3);
    EXPECT_EQ(screenName(), "DisassembleScreen");
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());

    pressBack();
    // Overwritten on every poll, so the value that remains is the one read in the same poll that
    // first saw the booster screen.
    bool blockedAtTheOpening = false;
    waitUntil([&] {
        blockedAtTheOpening = service<IGameEffects>()->inputBlocked();
        return screenName() == kScreen;
    });
    EXPECT_TRUE(blockedAtTheOpening);
    waitForInterface();
    runSeconds(1.5f);
    continueToTheEnd();
    EXPECT_NE(screenName(), kScreen);
}

// The state takes the chest's gold at once, and the pending amount makes up the difference. If the
// player had 100 and the chest holds 40, the state reads 140 with 40 pending, and 140 - 40 is
// still the 100 from before. The first tap releases the 40, and the state keeps 140.
TEST_F(BoosterJourney, TheGoldOfAChestIsShownOnlyWhenItFliesOut) {
    start();
    const int before = documentGold();
    winBoosters({"chest_doubloons"});
    // The request has gone out before any tap: the server is asked when the chest comes up, not
    // when the player opens it.
    ASSERT_EQ(standin().requests("booster_open").size(), 1u);
    EXPECT_GT(pendingGold(), 0);
    EXPECT_EQ(documentGold() - pendingGold(), before);

    tapContinue();
    EXPECT_EQ(pendingGold(), 0);
    EXPECT_GT(documentGold(), before);
    continueToTheEnd();
    expectWealthInStep();
}

TEST_F(BoosterJourney, AHeroChestTappedOpenShowsItsHeroesOneByOneByRisingRarity) {
    start();
    winBoosters({"chest_brass"});
    tap("ChestPlace");
    runSeconds(2);
    const Ref<BoosterScreen> screen = gui()->currentScreen().as<BoosterScreen>();
    EXPECT_EQ(screen->showingIndex(), 0);
    List<std::string> shown;
    List<GOHeroRarity> rarities;
    // The loop also ends when the reference to the screen turns false, which keeps the body from
    // reading the stands of a screen that has closed.
    for (int taps = 0; taps < 20 && screen; ++taps) {
        // The card is looked up afresh each round, because the showing index moves on with the
        // taps and a stand may have no card yet.
        const Ref<HeroPortrait>& card = screen->stands()[screen->showingIndex()]->currentPortrait;
        const Ptr<PlayerHero> hero = card ? card->hero.as<PlayerHero>() : nullptr;
        // A hero can stay on show for several rounds and must count once, or the check for at
        // least two heroes could be met by one.
        if (hero && !shown.contains(hero->id)) {
            shown.push_back(hero->id);
            rarities.push_back(hero->goHero->Rarity);
        }
        if (canTap("BoosterScreen/_continueButton")) {
            tapContinue();
        } else {
            runSeconds(0.5f);
        }
    }
    waitUntil([&] { return screenName() != kScreen && !screenName().empty(); });
    // A list of one hero is sorted whatever it holds, so the order below means something only with
    // two or more.
    EXPECT_GE(shown.count(), 2);
    // Equal neighbours pass: rarities of 1, 1, 2 are in order, while 2, 1 are not.
    EXPECT_TRUE(std::is_sorted(rarities.begin(), rarities.end())) << "heroes come by rising rarity";
    EXPECT_EQ(standin().requests("booster_open").size(), 1u);
    expectWealthInStep();
}

// The card bonus on the opening's badge arrives: each hero gets the cards it drew and the bonus on top, and the
// opening shows both.
TEST_F(BoosterJourney, TheCardBonusThatTheOpeningShowsIsPaidWithEveryHero) {
    standin().editPlayer({{"vip_status.card_bonus", 0.5}});
    start();
    // Taken from the server before the chest is won, as the base from which each hero's gain is
    // measured.
    const standin::Json before = standin().player("heroes.by_id");
    winBoosters({"chest_brass"});
    const Ref<SceneObject> badge = SceneObject::findActive("BoosterScreen/_cardBonus");
    ASSERT_TRUE(badge) << "the chest waits with the card bonus on show";
    EXPECT_EQ(badge->getComponentInChildren<Text>()->text(), "+50%");
    tap("ChestPlace");
    runSeconds(2);
    // Hero id to the two texts last seen for that hero, the base cards first and the bonus second.
    std::map<std::string, std::pair<std::string, std::string>> shown;
    const Ref<BoosterScreen> screen = gui()->currentScreen().as<BoosterScreen>();
    for (int taps = 0; taps < 20 && screen; ++taps) {
        const Ref<BoosterStand>& stand = screen->stands()[screen->showingIndex()];
        const Ref<HeroPortrait>& card = stand->currentPortrait;
        const Ptr<PlayerHero> hero = card ? card->hero.as<PlayerHero>() : nullptr;
        const auto textOf = [&](const char* name) {
            // The stand's texts come and go with its animation; a hidden one says nothing.
            const Ref<SceneObject> label = SceneUtils::findChildRecursive(stand->openAnimation()->object(), name);
            return label && label->activeSelf() ? label->getComponent<Text>()->text() : std::string();
        };
        // Recorded only while the base text is visible. Later rounds overwrite earlier ones, so a
        // bonus text that appears after the base one is still picked up.
        if (hero && !textOf("_cardBase").empty()) {
            shown[hero->id] = {textOf("_cardBase"), textOf("_cardVipBonus")};
        }
        if (canTap("BoosterScreen/_continueButton")) {
            tapContinue();
        } else {
            runSeconds(0.5f);
        }
    }
    waitUntil([&] { return screenName() != kScreen && !screenName().empty(); });
    ASSERT_FALSE(shown.empty());
    for (const auto& [id, texts] : shown) {
        // The cards gained are the rise in the hero's exp on the server; a hero not owned before
        // the chest starts from 0.
        const int cards = standin().player("heroes.by_id." + id + ".exp").get<int>() -
                          (before.contains(id) ? before[id].value("exp", 0) : 0);
        // Checked before the parsing, since a text without its colon or plus would be parsed from
        // its first letter and std::stoi would throw.
        ASSERT_TRUE(texts.first.starts_with("Cards: ") && texts.second.starts_with("Bonus cards: +"))
            << id << ": " << texts.first << " / " << texts.second;
        // From "Cards: 5" this takes " 5", and std::stoi skips the space and gives 5.
        const int base = std::stoi(texts.first.substr(texts.first.find(':') + 1));
        const int bonus = std::stoi(texts.second.substr(texts.second.find('+') + 1));
        // std::lround rounds halves away from zero: 5 base cards give 2.5, so a bonus of 3, and 5
        // + 3 = 8 must arrive.
        EXPECT_EQ(bonus, std::lround(base * 0.5)) << id;
        EXPECT_EQ(cards, base + bonus) << id << ": what the opening shows is what arrives";
    }
    expectWealthInStep();
}

TEST_F(BoosterJourney, BoostersOpenInTheEnvironmentOfTheRegionOnItsOwnStandsAndChestPlace) {
    // Regions with booster environments of their own: the screen takes that environment's stands and chest place.
    const std::pair<const char*, const char*> regions[] = {{"sc_region_2", "booster_fort"},
                                                           {"sc_region_3", "booster_wreck"}};
    for (const auto& [region, environment] : regions) {
        SCOPED_TRACE(region);
        standin().editPlayer({{"storage", {{"currentMission", region}}}});
        // The first region launches the game and the second relaunches it, so that each time the
        // client loads the edited mission. The comparison is of pointers, which works because both
        // sides come from the same array element.
        region == regions[0].first ? start() : relaunch();
        ASSERT_EQ(screenName(), region);
        winBoosters({"chest_brass"});
        const Ref<BoosterScreen> screen = gui()->currentScreen().as<BoosterScreen>();
        EXPECT_EQ(BoosterScreen::visualSceneName(), environment);
        // The stands and the chest place with the plain names must not be active beside the
        // environment's own, which carry its name as a suffix.
        EXPECT_FALSE(SceneObject::findActive("StandPoints"));
        EXPECT_FALSE(SceneObject::findActive("ChestPlace"));
        const Ref<SceneObject> stands = SceneObject::findActive(std::string("StandPoints_") + environment);
        ASSERT_TRUE(stands);
        ASSERT_EQ(screen->stands().count(), 3);
        EXPECT_TRUE(
            screen->stands().all([&](const Ref<BoosterStand>& stand) { return stand->object()->parent() == stands; }));
        tap(std::string("ChestPlace_") + environment);
        runSeconds(2);
        tapContinue();
        saveShot(std::string("BoosterScreen_") + environment);
        continueToTheEnd();
        EXPECT_EQ(screenName(), region);
    }
    // One chest in each of the two regions; the server's record of requests carries on over the
    // relaunch.
    EXPECT_EQ(standin().requests("booster_open").size(), 2u);
    expectWealthInStep();
}

TEST_F(BoosterJourney, AnAvatarShowsWhicheverTapOpensItsChest) {
    for (const bool byTheChest : {true, false}) {
        SCOPED_TRACE(byTheChest ? "the chest" : "the continue button");
        if (byTheChest) {
            start();
        } else {
            // The first round has already granted the avatar. Unless it is taken away again, the
            // check at the end of the second round would pass without the chest giving anything.
            standin().editPlayer({{"avatar", {{"available", {{"-ava_figurehead", 0}}}}}});
            relaunch();
        }
        winBoosters({"chest_figurehead"});
        if (byTheChest) {
            tap("ChestPlace");
        } else {
            tapContinue();
        }
        runSeconds(2);
        EXPECT_TRUE(SceneObject::findActive("_avatarBooster"));
        continueToTheEnd();
        EXPECT_TRUE(standin().player("avatar.available.ava_figurehead").is_number());
    }
}

// The first tap opens the avatar's chest and the second has to bring up the queued one, so the
// screen must still be there after it.
TEST_F(BoosterJourney, AfterAnAvatarWithMoreQueuedATapShowsTheNextChest) {
    start();
    winBoosters({"chest_figurehead", "chest_driftwood"});
    tapContinue();
    runSeconds(2.5f);
    tapContinue();
    EXPECT_EQ(screenName(), kScreen);
    continueToTheEnd();
    expectWealthInStep();
}

/// The veteran's power-up offer raises teko; these raise the other heroes of the rarity with which an admiral's chest
/// begins, so that one of them follows whichever comes first.
standin::Json powerUpOffers(standin::Json offers) {
    for (const char* hero : {"greaves", "odo", "tomas"}) {
        // Each offer is a full copy of teko's with its own id and reward, so whatever else the
        // client needs from an offer stays valid. The profile must hold teko's offer to copy from.
        standin::Json offer = offers.at("power_up_teko");
        offer["id"] = offer["ident"] = std::string("power_up_") + hero;
        offer["rewards"] = standin::Json::array({standin::Json::array({"level_up", hero, 60})});
        offers[std::string("power_up_") + hero] = offer;
    }
    return offers;
}

// Relaunches after adding the offers so that the client loads them. A second chest is won along
// with the admiral's, which lets the callers check that the queue survives the offer. The loop
// gives up quietly after twenty rounds, so callers must assert that the offer's window is on top
// before they go on.
void BoosterJourney::openChestUpToItsPowerUpOffer() {
    start();
    standin().editPlayer({{"offers", {{"power_up", powerUpOffers(standin().player("offers.power_up"))}}}});
    relaunch();
    winBoosters({"chest_admiral", "chest_doubloons"});
    tap("ChestPlace");
    runSeconds(2);
    for (int taps = 0; taps < 20 && topWindowName() != "OfferPowerUpWindow"; ++taps) {
        if (canTap("BoosterScreen/_continueButton")) {
            tapContinue();
        } else {
            runSeconds(0.5f);
        }
    }
}

TEST_F(BoosterJourney, APowerUpOfferFollowsTheHeroesOfItsChestOnceAndTheOpeningGoesOn) {
    openChestUpToItsPowerUpOffer();
    ASSERT_EQ(topWindowName(), "OfferPowerUpWindow");
    const Ref<BoosterScreen> screen = gui()->currentScreen().as<BoosterScreen>();
    EXPECT_TRUE(screen->chest()->object()->getComponentInChildren<Animator>()->currentState().isName("OpenOffer"))
        << "the chest knew that an offer follows";
    EXPECT_FALSE(canTap("BoosterScreen/_continueButton")) << "the offer is answered first";
    waitForInterface();
    saveShot("BoosterPowerUpOffer");
    // Counts the offers in the client's own state, not the server's, so it shows whether closing
    // the window used one up there.
    const auto offers = [] { return service<IPlayerState>()->state()->offers->power_up.count(); };
    const int before = offers();

    tap("OfferPowerUpWindow/_closeButton");
    waitUntil([&] { return canTap("BoosterScreen/_continueButton"); });
    EXPECT_EQ(offers(), before - 1) << "an offer is made once";
    continueToTheEnd();
    // One request for the admiral's chest and one for the chest queued behind it.
    EXPECT_EQ(standin().requests("booster_open").size(), 2u) << "the queued chest still opens";
    expectWealthInStep();
}

// A hire who leaves while the chest's power-up offer is open changes nothing there, and the opening goes on.
TEST_F(BoosterJourney, AHireWhoLeavesWhileAPowerUpOfferIsOpenLeavesTheOpeningAsItWas) {
    constexpr char kHire[] = "1:gulls:marlow";
    standin().editPlayer({{"mercs", {{kHire, {{"l", 10}, {"exp", 0}, {"stamina", 10}, {"expired_at", 4102444800}}}}}});
    openChestUpToItsPowerUpOffer();
    ASSERT_EQ(topWindowName(), "OfferPowerUpWindow");
    // The minus removes the hire's entry from the player while the offer's window is open, so the
    // client handles a change to its heroes in the middle of an opening.
    standin().push("check", {{"mercs", {{std::string("-") + kHire, 1}}}});
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "OfferPowerUpWindow");
    waitForInterface();
    tap("OfferPowerUpWindow/_closeButton");
    waitUntil([&] { return canTap("BoosterScreen/_continueButton"); });
    continueToTheEnd();
    expectWealthInStep();
}

TEST_F(BoosterJourney, APowerUpOfferBoughtOnTheWayIsPaidOnceAndTheOpeningGoesOn) {
    openChestUpToItsPowerUpOffer();
    ASSERT_EQ(topWindowName(), "OfferPowerUpWindow");
    waitForInterface();
    tap("OfferPowerUpWindow/_buyButton_affordable");
    // The continue button comes back before the sale is confirmed, so the opening does not depend
    // on the payment; the check is awaited separately below.
    waitUntil([&] { return canTap("BoosterScreen/_continueButton"); }, 60);
    // The device's store reports the sale a while later, and the check then delivers it.
    waitUntil([&] { return !standin().requests("payment_check").empty(); }, 60);
    // Leaves time for a repeated check to turn up, which the counts below would then catch.
    runSeconds(2);
    EXPECT_TRUE(standin().refusals().empty()) << "the offer was found and sold";
    EXPECT_EQ(standin().requests("offer_request").size(), 1u);
    EXPECT_EQ(standin().requests("payment_check").size(), 1u);
    continueToTheEnd();
    EXPECT_EQ(standin().requests("booster_open").size(), 2u) << "the queued chest still opens";
    expectWealthInStep();
}

// The screen is closed after the first chest with the second still queued, so that rewards not yet
// shown have to be released by the closing itself.
TEST_F(BoosterJourney, ClosingMidWayReleasesEveryRewardAndEndsCleanly) {
    start();
    winBoosters({"chest_figurehead", "chest_doubloons"});
    tapContinue();
    runSeconds(3);
    tap("BoosterScreen/_closeButton");
    waitUntil([&] { return screenName() != kScreen && !screenName().empty(); });
    runSeconds(3);
    expectWealthInStep();
}

TEST_F(BoosterJourney, ARefusedOpeningLeavesTheBoosterAndThePlayerFree) {
    start();
    tolerateErrors("not_today");
    // Set before the push, because the client asks to open the chest as soon as it arrives.
    standin().refuse("booster_open", "not_today");
    standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", {{"+chest_brass", 1}}}}}}}});
    runSeconds(3);
    EXPECT_NE(screenName(), kScreen);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    // The chest is still in the server's inventory, so the refusal has cost the player nothing.
    EXPECT_EQ(standin().player("inventory.by_type.booster.chest_brass").get<int>(), 1);
}

TEST_F(BoosterJourney, AConnectionCutDuringTheOpeningShowsTheBoosterOnce) {
    start();
    tolerateErrors("socket reconnect");
    // Holding the answer back leaves a gap in which the server has the request and the client does
    // not yet have the result; the connection is cut in that gap.
    standin().delay("booster_open", 2);
    standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", {{"+chest_doubloons", 1}}}}}}}});
    waitUntil([&] { return !standin().requests("booster_open").empty(); });
    standin().cut(standin::Service::Game);
    waitUntil([&] { return screenName() == kScreen && !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    runSeconds(1.5f);
    continueToTheEnd();
    // A single request shows that the client did not ask to open the chest again after
    // reconnecting.
    EXPECT_EQ(standin().requests("booster_open").size(), 1u);
    expectWealthInStep();
}

// Whether the count that the answer sets is wrong (one won, and one still held after the opening) or right (one won
// over one held, and one left), a set count is no chest received: the screen never waits for one to show.
TEST_F(BoosterJourney, AnAnswerThatSetsTheChestsCountInPlaceOfTakingOneLeavesTheScreenFreeAndInStep) {
    tolerateErrors("did not take it");
    tolerateErrors("out of step");
    start();
    // With none held, 0 + 1 won - 1 opened leaves 0, and an answer of 1 is wrong. With one held, 1
    // + 1 - 1 leaves 1, and the same answer is right.
    for (const int heldBefore : {0, 1}) {
        SCOPED_TRACE(heldBefore);
        // Given as a count, which shows no chest.
        standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", {{"chest_driftwood", heldBefore}}}}}}}});
        runSeconds(1);
        standin().rewriteAnswer("booster_open", [](standin::Json& diff) {
            standin::Json& chests = diff["inventory"]["by_type"]["booster"];
            // Every form in which the diff could name this chest is removed, so that the plain
            // count set below is the only thing the answer says about it.
            for (const char* key : {"chest_driftwood", "+chest_driftwood", "-chest_driftwood", "=chest_driftwood"}) {
                chests.erase(key);
            }
            chests["chest_driftwood"] = 1;
        });
        winBoosters({"chest_driftwood"});
        continueToTheEnd();
        runSeconds(3);
        EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
        expectWealthInStep();
        // Compares the client's raw inventory with the server's; a chest missing from either side
        // counts as 0.
        const Json shown = service<IGameModel>()->playerRaw()["inventory"]["by_type"]["booster"];
        EXPECT_EQ(shown["chest_driftwood"].longOr(0),
                  standin().player("inventory.by_type.booster").value("chest_driftwood", 0));
    }
}

/// A newcomer in the middle of the first lesson, whose tutorial is not finished yet.
class FirstLessonBoosterJourney : public BoosterJourney {
protected:
    // Runs after the base constructor, so this profile is chosen last, over the veteran's.
    FirstLessonBoosterJourney() { useProfile("newcomer"); }
};

TEST_F(FirstLessonBoosterJourney, AChestWonBeforeTheFirstLessonEndsOpensAndLeadsBackToTheMap) {
    start();
    passTheIntro(*this);
    listenToTheFirstTalk(*this);
    winBoosters({"chest_brass"});
    continueToTheEnd();
    waitUntil([&] { return screenName() == "sc_region_1" && !service<IGameEffects>()->inputBlocked(); });
    // A flag that is absent reads as 0 too, so this holds whether the server stores it as unset or
    // has no entry for it.
    EXPECT_EQ(standin().player("flags").value("tutorial_finished", 0), 0);
    expectWealthInStep();
}

} // namespace
} // namespace tw
