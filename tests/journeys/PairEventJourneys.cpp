#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/events/pair/views/EventHeroTaskPrepareWindow.h"
#include "game/events/pair/views/EventHeroTaskWindow.h"
#include "game/gui/controls/prices/PayElement.h"
#include "standin/rules/Call.h"
#include "support/battle/HeroCards.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kEventButton[] = "_heroTaskEventButton";
constexpr char kWindow[] = "EventHeroTaskWindow";
constexpr char kPrepareWindow[] = "EventHeroTaskPrepareWindow";

/// The veteran's pair event runs for four more days, with no pair away.
class PairEventJourney : public Journey {
protected:
    PairEventJourney() { useProfile("veteran"); }

    void openEvent() {
        start();
        waitForInterface();
        openWindowWith(kEventButton, kWindow);
    }

    void openPreparation() {
        press(std::string(kWindow) + "/_prepareButton");
        // The window's name is marked while sending is locked.
        waitUntil([&] { return topWindowName() == std::string(kPrepareWindow) + "_locked"; });
        waitForInterface();
    }

    void choose(const std::string& hero) { press(heroCard(objectAt("_scrollRect"), hero)->path()); }

    /// Bram and Pip, whose pair data has come.
    void choosePair() {
        choose("bram");
        choose("pip");
        waitUntil([&] { return preparation()->canSend(); });
        waitForInterface();
    }

    Ref<EventHeroTaskPrepareWindow> preparation() { return topWindow<EventHeroTaskPrepareWindow>(); }
    std::string shown(const std::string& path) { return objectAt(path)->getComponent<Text>()->text(); }
    bool isShown(const std::string& path) { return objectAt(path)->activeInHierarchy(); }
    /// Whether a part of the event window shows; unlike `isShown`, also for one that is switched off.
    bool windowShows(const std::string& part) { return objectAt(kWindow)->findDescendant(part)->activeInHierarchy(); }
    int premium() const { return service<IPlayerState>()->state()->wealth->premium; }

    std::vector<std::string> couplingCommands() {
        std::vector<std::string> names;
        for (const standin::Request& request : standin().requests()) {
            if (request.name.starts_with("coupling_")) {
                names.push_back(request.name + (request.error.empty() ? "" : " " + request.error));
            }
        }
        return names;
    }

    /// As a player who leaves the game open: in steps short enough for the connection's keep-alive to go on, which
    /// one jump would outlast.
    void leaveTheGameOpenFor(int seconds) {
        constexpr int kStepSeconds = 1;
        for (int left = seconds; left > 0; left -= kStepSeconds) {
            advance(std::min(left, kStepSeconds) * 1000);
        }
        runSeconds(1);
    }

    std::vector<standin::Request> couplingChecks() {
        std::vector<standin::Request> checks = standin().requests("check");
        std::erase_if(checks,
                      [](const standin::Request& check) { return check.body.at("args").at("type") != "coupling"; });
        return checks;
    }
};

TEST_F(PairEventJourney, ChooseTwoHeroesSendThemCallThemBackAndClaimThreeCards) {
    openEvent();
    saveShot("pair_event_default");
    openPreparation();
    EXPECT_EQ(shown("_sendLocked/_label"), "HEROES 0/2");
    choose("bram");
    EXPECT_EQ(shown("_sendLocked/_label"), "HEROES 1/2");
    choose("pip");
    waitUntil([&] { return preparation()->canSend(); });
    waitForInterface();
    EXPECT_EQ(standin().requests("coupling_prepare").back().body.at("args").at("pair"), standin::Json({"bram", "pip"}));
    EXPECT_EQ(shown("Chance1/_probability"), "45%");
    EXPECT_EQ(shown("Chance2/_probability"), "35%");
    EXPECT_EQ(shown("Chance3/_probability"), "20%");
    // A known card shows its hero's face, the mark of its rarity and the bare number of cards.
    for (const char* chance : {"Chance1", "Chance2", "Chance3"}) {
        const std::string path = std::string(chance);
        EXPECT_TRUE(isShown(path + "/_portrait")) << chance;
        EXPECT_TRUE(isShown(path + "/_rarity")) << chance;
        EXPECT_FALSE(shown(path + "/_cardsNum").starts_with("x")) << chance;
    }
    EXPECT_EQ(shown("_duration"), "Ashore for 02:00:00");
    EXPECT_EQ(topWindowName(), kPrepareWindow) << "unlocked";
    EXPECT_FALSE(objectAt("SendRow")->getComponentsInChildren<Button>().any(
        [](const Ref<Button>& button) { return button->object()->name() == "_sendLocked"; }));
    saveShot("pair_event_prepare");

    press("_send");
    waitUntil([&] { return topWindowName() == kWindow && isShown(std::string(kWindow) + "/_progressGroup"); });
    waitForInterface();
    EXPECT_EQ(standin().player("scheduler_events.coupling.sended.pair"), standin::Json({"bram", "pip"}));
    EXPECT_TRUE(shown("_progressText").starts_with("Back in")) << shown("_progressText");
    saveShot("pair_event_away");

    const int before = premium();
    press("_skipProgressButton_affordable");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    press("SimpleWarningWindow/payButton_affordable");
    waitUntil([&] { return isShown(std::string(kWindow) + "/_claimButton"); });
    waitForInterface();
    EXPECT_EQ(premium(), before - 360) << "two hours at 0.05 a second";
    saveShot("pair_event_back");

    const standin::Json cards = standin().player("scheduler_events.coupling.reward.reward");
    press(std::string(kWindow) + "/_claimButton");
    waitUntil([&] { return screenName() == "BoosterScreen"; });
    EXPECT_FALSE(standin().player("scheduler_events.coupling.reward").is_object()) << "claimed";
    EXPECT_EQ(cards.size(), 1u);
    EXPECT_EQ(couplingCommands(),
              (std::vector<std::string>{"coupling_prepare", "coupling_send", "coupling_skip", "coupling_claim"}));
}

// The question to call the pair back names the price it pays, as it stood at the tap, while the button under it counts
// down on; what the server takes when it is answered a while later is less, and never more.
TEST_F(PairEventJourney, TheQuestionToCallThePairBackNamesThePriceAndTakesNoMore) {
    openEvent();
    openPreparation();
    choosePair();
    press("_send");
    waitUntil([&] { return topWindowName() == kWindow && isShown(std::string(kWindow) + "/_progressGroup"); });
    leaveTheGameOpenFor(30);
    const Ref<EventHeroTaskWindow> window = topWindow<EventHeroTaskWindow>();
    const auto skipPrice = [&] { return window->skipButton()->required()->premium; };
    const int asked = skipPrice();
    press("_skipProgressButton_affordable");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    const Ref<PayElement> pay = objectAt("SimpleWarningWindow/payButton_affordable")->getComponent<PayElement>();
    EXPECT_EQ(pay->required()->premium, asked);
    saveShot("pair_event_call_back_question");

    leaveTheGameOpenFor(100);
    EXPECT_LT(skipPrice(), asked) << "the button under the question counts down";
    EXPECT_EQ(pay->required()->premium, asked) << "the question keeps the price it named";
    const int before = premium();
    press("SimpleWarningWindow/payButton_affordable");
    waitUntil([&] { return isShown(std::string(kWindow) + "/_claimButton"); });
    EXPECT_GT(before - premium(), 0);
    EXPECT_LE(before - premium(), asked);
}

// Nobody calls the pair back: at the end of its time the client asks the server for it, shows the pair as coming back
// until the answer, and then its cards, which one claim takes.
TEST_F(PairEventJourney, APairLeftToComeBackByItselfBringsItsCardsAtTheEndOfItsTime) {
    constexpr int kPairingSeconds = 7200;
    constexpr int kSecondsBeforeTheEnd = 10;
    constexpr int kHeldAnswerSeconds = 3;
    openEvent();
    openPreparation();
    choosePair();
    press("_send");
    waitUntil([&] { return topWindowName() == kWindow && isShown(std::string(kWindow) + "/_progressGroup"); });
    const std::int64_t endingAt = standin().player("scheduler_events.coupling.sended.ending_at").get<std::int64_t>();

    leaveTheGameOpenFor(kPairingSeconds - kSecondsBeforeTheEnd);
    EXPECT_TRUE(shown("_progressText").starts_with("Back in")) << shown("_progressText");
    EXPECT_TRUE(couplingChecks().empty()) << "not asked for before its time";

    // The server's answer is held, so that the window is seen between the end and the cards.
    standin().delay("check", kHeldAnswerSeconds);
    waitUntil([&] { return standin().now() >= endingAt && !couplingChecks().empty(); }, 2 * kSecondsBeforeTheEnd);
    runSeconds(1);
    waitForInterface();
    EXPECT_TRUE(windowShows("_progressGroup")) << "the pair is coming back";
    EXPECT_FALSE(windowShows("_prepareButton"));
    EXPECT_FALSE(showsText("Choose a pair"));
    EXPECT_EQ(shown("_progressText"), "On the way back");
    EXPECT_FALSE(topWindow<EventHeroTaskWindow>()->skipButton()->object()->activeInHierarchy())
        << "nothing is left to call back";
    saveShot("pair_event_coming_back");

    waitUntil([&] { return windowShows("_claimButton"); }, 2 * kHeldAnswerSeconds);
    waitForInterface();
    const standin::Json cards = standin().player("scheduler_events.coupling.reward.reward");
    ASSERT_EQ(cards.size(), 1u);
    const std::string hero = cards.at(0).at(1).get<std::string>();
    const int exp = standin().player("heroes.by_id." + hero + ".exp").get<int>();
    press(std::string(kWindow) + "/_claimButton");
    waitUntil([&] { return screenName() == "BoosterScreen"; });
    EXPECT_EQ(standin().player("heroes.by_id." + hero + ".exp").get<int>(), exp + cards.at(0).at(2).get<int>());
    EXPECT_EQ(couplingCommands(), (std::vector<std::string>{"coupling_prepare", "coupling_send", "coupling_claim"}));
}

// Before any pair data every card is unknown: the missing face and the unknown mark, and no number.
TEST_F(PairEventJourney, UnknownCardsShowTheMissingFaceAndADoubleTapOpensTheHero) {
    openEvent();
    openPreparation();
    EXPECT_EQ(objectAt("Chance1/_portrait")->getComponent<Image>()->sprite()->name(), "ava_missing_1");
    EXPECT_EQ(objectAt("Chance1/_rarity")->getComponent<Image>()->sprite()->name(), "unknown");
    EXPECT_EQ(shown("Chance1/_cardsNum"), "");

    const Vec2 bram = pointOn(heroCard(objectAt("_scrollRect"), "bram"));
    tapAt(bram);
    tapAt(bram);
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
}

// Pair data that comes back after the player took a hero out again belongs to a pair no longer chosen.
TEST_F(PairEventJourney, LatePairDataDoesNotUnlockSendForAPairThatWasBrokenUp) {
    openEvent();
    openPreparation();
    choosePair();

    press(heroCard(objectAt("_slots"), "bram")->path());
    EXPECT_EQ(shown("_sendLocked/_label"), "HEROES 1/2");
    const auto card = make<EventCardProbabilityData>();
    card->heroName = "bram";
    card->prob = 0.5f;
    preparation()->onPairPrepare({card, card, card}, 3600, 0.05f);
    EXPECT_FALSE(preparation()->canSend());
    EXPECT_TRUE(isShown("_sendLocked"));
    EXPECT_FALSE(canTap("_send"));

    choose("bram");
    waitUntil([&] { return preparation()->canSend(); });
    EXPECT_EQ(preparation()->slotHero(0), "bram");
    EXPECT_EQ(preparation()->slotHero(1), "pip");
}

TEST_F(PairEventJourney, ARefusedClaimKeepsTheWindowAndShowsNoCards) {
    standin().editPlayer(
        {{"scheduler_events",
          {{"coupling", {{"reward", {{"pair", {"bram", "pip"}}, {"reward", {{"hero_exp", "bram", 3}}}}}}}}}});
    openEvent();
    EXPECT_TRUE(isShown(std::string(kWindow) + "/_claimButton"));
    saveShot("pair_event_reward");

    // The server no longer holds the cards that the client shows.
    tolerateErrors("coupling_nothing_to_claim");
    standin().editPlayer({{"scheduler_events", {{"coupling", {{"-reward", nullptr}}}}}});
    press(std::string(kWindow) + "/_claimButton");
    waitUntil([&] { return !standin().requests("coupling_claim").empty(); });
    runSeconds(1);
    waitForInterface();
    EXPECT_NE(screenName(), "BoosterScreen");
    EXPECT_TRUE(showsText("The cards could not be collected. Try again."));
    press("okButton");
    waitUntil([&] { return topWindowName() == kWindow; });
    EXPECT_TRUE(isShown(std::string(kWindow) + "/_claimButton")) << "the window stays for another try";
}

// One claim at a time: quick taps after the first, before its answer and while the window fades out after it, neither
// claim again nor show the refusal of a claim already paid.
TEST_F(PairEventJourney, QuickTapsOnClaimClaimOnce) {
    standin().editPlayer(
        {{"scheduler_events",
          {{"coupling", {{"reward", {{"pair", {"bram", "pip"}}, {"reward", {{"hero_exp", "bram", 3}}}}}}}}}});
    openEvent();
    const int cards = standin().player("heroes.by_id.bram.exp").get<int>();
    const Vec2 claim = pointOn(std::string(kWindow) + "/_claimButton");
    tapAt(claim);
    tapAt(claim);
    runFrames(1);
    tapAt(claim);
    waitUntil([&] { return screenName() == "BoosterScreen"; });
    runSeconds(1);
    EXPECT_EQ(couplingCommands(), std::vector<std::string>{"coupling_claim"});
    EXPECT_EQ(standin().player("heroes.by_id.bram.exp").get<int>(), cards + 3);
    EXPECT_FALSE(showsText("The cards could not be collected. Try again."));
}

// The preparation waits for the send's answer, and its send button is spent; one that a server loses with the
// connection up is given up at the bound of a request, and the pair comes back away, as the server has it.
TEST_F(PairEventJourney, ASendWhoseAnswerIsLostOffersTheWayBackAndThePairIsAway) {
    constexpr float kMostSeconds = 31;
    openEvent();
    openPreparation();
    choosePair();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("coupling_send");
    press("_send");
    waitUntil([&] { return !standin().requests("coupling_send").empty(); });

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests("coupling_send").size(), 1u);
    openWindowWith(kEventButton, kWindow);
    EXPECT_TRUE(isShown(std::string(kWindow) + "/_progressGroup"));
}

// The cards show only with the claim's answer, which a server may lose with the connection up: it is given up at the
// bound of a request, the player is offered the way back, and the event comes back as the server has it, paid once.
TEST_F(PairEventJourney, AClaimWhoseAnswerIsLostOffersTheWayBackAndPaysOnce) {
    constexpr float kMostSeconds = 31;
    standin().editPlayer(
        {{"scheduler_events",
          {{"coupling", {{"reward", {{"pair", {"bram", "pip"}}, {"reward", {{"hero_exp", "bram", 3}}}}}}}}}});
    openEvent();
    const int cards = standin().player("heroes.by_id.bram.exp").get<int>();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("coupling_claim");
    press(std::string(kWindow) + "/_claimButton");
    waitUntil([&] { return !standin().requests("coupling_claim").empty(); });
    ASSERT_TRUE(standin().player("scheduler_events.coupling.reward").is_null());

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests("coupling_claim").size(), 1u);
    EXPECT_EQ(standin().player("heroes.by_id.bram.exp").get<int>(), cards + 3) << "paid once";
    openWindowWith(kEventButton, kWindow);
    EXPECT_FALSE(canTap(std::string(kWindow) + "/_claimButton")) << "claimed";
}

TEST_F(PairEventJourney, AnEventThatEndsUnderItsWindowsClosesThemWithOneMessage) {
    openEvent();
    openPreparation();
    standin().act("coupling_over", [](standin::Call& call) { call.clear("scheduler_events.coupling"); });
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The event is over."));
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName().empty(); });
    EXPECT_FALSE(showsText("The event is over.")) << "told once";
    EXPECT_FALSE(canTap(kEventButton)) << "the button is gone";
}

/// The event's time left as the window last heard it against the pair's two hours ashore.
struct TimeLeftCase {
    const char* name;
    double secondsLeft;
    bool warns;
};

class PairSentNearTheEventsEnd : public PairEventJourney, public testing::WithParamInterface<TimeLeftCase> {
protected:
    /// Gives the window that time left just after a tick of the interface's timers, so that no tick takes a second off
    /// it before the next tap.
    void leaveExactly(double seconds) {
        const std::string shownBefore = shown(std::string(kPrepareWindow) + "/_timer");
        waitUntil([&] { return shown(std::string(kPrepareWindow) + "/_timer") != shownBefore; }, 2);
        preparation()->setTimer(seconds);
    }

    int sent() { return int(standin().requests("coupling_send").size()); }

    bool warns() { return objectAt(kPrepareWindow)->findDescendant("_message")->activeInHierarchy(); }
};

// A pairing that would not be back before the event ends is sent only after a warning, which the player may also
// back out of; one second more of the event and it goes at once.
TEST_P(PairSentNearTheEventsEnd, ThePairGoesAtOnceOnlyIfItIsBackBeforeTheEnd) {
    const TimeLeftCase& left = GetParam();
    openEvent();
    openPreparation();
    choosePair();
    EXPECT_EQ(shown("_duration"), "Ashore for 02:00:00");
    leaveExactly(left.secondsLeft);
    press("_send");
    if (!left.warns) {
        waitUntil([&] { return sent() == 1; });
        waitUntil([&] { return topWindowName() == kWindow; });
        return;
    }
    EXPECT_TRUE(warns());
    EXPECT_TRUE(showsText("The event will be over before this pair comes back. Send them all the same?"));
    press("_cancel");
    EXPECT_FALSE(warns());
    press("_send");
    EXPECT_TRUE(warns()) << "asked again";
    runSeconds(1);
    EXPECT_EQ(sent(), 0);

    press("_prepare");
    waitUntil([&] { return topWindowName() == kWindow; });
    runSeconds(1);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(standin().player("scheduler_events.coupling.sended.pair"), standin::Json({"bram", "pip"}));
}

INSTANTIATE_TEST_SUITE_P(TwoHoursAshore, PairSentNearTheEventsEnd,
                         testing::Values(TimeLeftCase{"AsLongAsThePairing", 7200, true},
                                         TimeLeftCase{"OneSecondMore", 7201, false}),
                         [](const testing::TestParamInfo<TimeLeftCase>& info) { return info.param.name; });

} // namespace
} // namespace tw
