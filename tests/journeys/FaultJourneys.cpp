// The game against a back end that goes away, and against a device that lets it down.
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/core/IGameEffects.h"
#include "game/server/BackEndOptions.h"
#include "game/server/IServer.h"
#include "game/server/requests/GameRequests.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace tw {
namespace {

using testing::HasSubstr;

// Runs the whole game client against a simulated back end, standin(), that goes down, falls
// silent, cuts frames or sends what can't be applied, and against a device with a full disk, bad
// settings or spoilt files. A journey arms its fault before the step that is to meet it, waits for
// a dialog or a quiet recovery, and then often compares the client's raw player data with what the
// server holds. The number of game_start requests tells how often the client took the whole
// document. Journeys that need several cases run one body over a table of parameters. Texts given
// to tolerateErrors are the log errors that the fault is expected to cause.
class FaultJourney : public Journey {
protected:
    // Each search starts behind the whole last match, so overlapping matches count once: "aa" is
    // found twice in "aaaa". The part must not be empty, since the search would then stay where it
    // is and never end.
    static int countOf(const std::string& text, std::string_view part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
            ++count;
        }
        return count;
    }
};

// Samples the log once a second while the server is down, until the dialog comes, and judges the
// retry rate from the differences between samples. The server then returns, and the dialog's
// button has to lead back into a game.
TEST_F(FaultJourney, AVanishedServerIsCalledFewerTimesTheLongerItIsGoneAndTheLogStaysShort) {
    constexpr std::string_view kAttempt = "[Game] Try to socket reconnect!";
    tolerateErrors("] Connection failed!");
    tolerateErrors("Connection error: ");
    tolerateErrors("Can't send data to server");
    tolerateErrors("socket reconnect");
    tolerateErrors("Restarting");
    start();
    // The length of the log before the outage marks where the outage's own lines begin, so the
    // line count further down leaves out what start-up wrote.
    const std::string before = logText();
    standin().setDown(standin::Service::Game);

    List<int> attemptsEachSecond;
    int attempts = 0;
    // Two things end the sampling: the dialog, or thirty samples without one. The assertion after
    // the loop tells them apart, so a client that retries for ever fails there instead of hanging
    // the test.
    while (!canTap("MessageBoxWindow/okButton") && attemptsEachSecond.count() < 30) {
        runSeconds(1);
        const int total = countOf(logText(), kAttempt);
        // The exchange stores the new total and hands back the old one, which turns running totals
        // into attempts per second: totals of 3, 5 and 5 give 3, 2 and 0.
        attemptsEachSecond.push_back(total - std::exchange(attempts, total));
    }
    ASSERT_TRUE(showsText("The connection was lost."));
    EXPECT_LE(attemptsEachSecond.front(), 4) << testing::PrintToString(attemptsEachSecond);
    // Index 5 is the sixth second. Up to four attempts are allowed in the first second and one in
    // each from the sixth on; the seconds between are left free, so the exact back-off curve may
    // change.
    for (int second = 5; second < attemptsEachSecond.count(); ++second) {
        EXPECT_LE(attemptsEachSecond[second], 1) << "second " << second;
    }
    const std::string outage = logText().substr(before.size());
    EXPECT_LT(countOf(outage, "\n"), 200) << outage;

    // The server has to be back before the button is tapped, because the tap starts a new game
    // that needs it.
    standin().setDown(standin::Service::Game, false);
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    // The old game may still be up just after the tap. Seeing it go first keeps the next wait from
    // being met by the game that is about to end.
    waitUntil([&] { return !isInGame(); });
    waitForGame();
}

// Counts game_start requests to tell the two recoveries apart: one from the start, a second that
// the client sends by itself after the first bad update, and a third that may come only after the
// player taps the button.
TEST_F(FaultJourney, AnUpdateThatFailsToApplyBringsTheWholeDocumentAgainAndASecondSoonAsksThePlayer) {
    tolerateErrors("is not a 32-bit integer");
    tolerateErrors("failed");
    tolerateErrors("out of step");
    tolerateErrors("Restarting");
    tolerateErrors("Connection closed!");
    tolerateErrors("cleareRooms");
    useProfile("veteran");
    start();
    const auto sendBadUpdate = [&] {
        // The packet is well-formed JSON and names a real place in the inventory, but has the word
        // "many" where a "+" key needs a number. It therefore gets past parsing and fails while it
        // is being applied.
        const standin::Json bad = {{"inventory", {{"by_type", {{"booster", {{"+chest_doubloons", "many"}}}}}}}};
        const standin::Json packet = {{"events", {{{"name", "check"}, {"users", {{standin().userId(), bad}}}}}}};
        standin().sendPacket(standin::Service::Game, packet.dump());
    };
    sendBadUpdate();
    waitUntil([&] { return standin().requests("game_start").size() == 2; });
    waitForGame();
    // The second bad update must meet a game that has fully come back, so the test waits for input
    // to be free as well as for the game.
    waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); });
    // Gold that is absent or no number reads as -1, so a lost value can't pass for a balance of 0.
    EXPECT_EQ(service<IGameModel>()->playerRaw()["wealth"]["gold"].longOr(-1), standin().player("wealth.gold"));
    EXPECT_FALSE(showsText("The connection was lost."));

    sendBadUpdate();
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); });
    waitForInterface();
    EXPECT_EQ(standin().requests("game_start").size(), 2U) << "a second failure soon after is the player's to retry";
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return standin().requests("game_start").size() == 3; });
    waitForGame();
}

TEST_F(FaultJourney, AnAnswerLostOnTheWayIsAskedForAgainWithinSecondsOnTheSameSocket) {
    useProfile("veteran");
    start();
    runSeconds(1);
    // With 0 frames let through first, the very next frame to be sent is the one lost. The second
    // of play before this lets start-up traffic settle, so that the loss falls on the answer to
    // the check below.
    standin().loseFrameAfter(standin::Service::Game, 0);
    bool answered = false;
    // An answer with an error leaves the flag false, so the wait below runs out and the test
    // fails. The flag is captured by reference and has to outlive the request.
    service<IServer>()->sendMessage(SMCheck("tide"), [&](const ServerAnswer& answer) { answered = !answer.error; });
    waitUntil([&] { return answered; }, 6);
    // Asking again must happen on the open connection. A reconnect would also bring the answer,
    // and this line is what rules that way out.
    EXPECT_THAT(logText(), testing::Not(HasSubstr("socket reconnect")));
}

TEST_F(FaultJourney, AnAnswerThatNoResumeBringsEndsInTheReconnectDialogWithinSeconds) {
    constexpr float kMostSeconds = 30;
    tolerateErrors("were lost: resuming");
    tolerateErrors("socket reconnect");
    tolerateErrors("have not brought");
    tolerateErrors("Restarting");
    // Armed before the launch, because game_start is sent during start-up. The journey uses
    // launch() and not start(), since no game can be waited for while the answer is held back.
    standin().withholdAnswer("game_start");
    launch();
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); }, kMostSeconds);
    waitForInterface();
    EXPECT_TRUE(showsText("The connection was lost."));
    // Resuming can't bring the answer here, so the client has to stop trying: more than six
    // attempts would mean that it goes on resuming instead of asking the player.
    EXPECT_LE(countOf(logText(), "[Game] Try to socket reconnect!"), 6);

    // Nothing lifts the withholding before this tap, so the journey relies on the new game_start
    // being answered.
    tap("MessageBoxWindow/okButton");
    waitForGame();
}

TEST_F(FaultJourney, AServerThatTakesTheLoginAndNeverAnswersEndsInTheReconnectDialogWithinSeconds) {
    constexpr float kMostSeconds = 30;
    tolerateErrors("The login has had no answer");
    tolerateErrors("Restarting");
    standin().stall(standin::Service::Game);
    launch();
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); }, kMostSeconds);
    waitForInterface();
    EXPECT_TRUE(showsText("The connection was lost."));

    // Unlike a withheld answer, a stall is a lasting state of the service. It has to be lifted
    // before the tap, or the new login would go unanswered too.
    standin().stall(standin::Service::Game, false);
    tap("MessageBoxWindow/okButton");
    waitForGame();
}

// A server that keeps the connection up but never delivers the document, by answering only the login and
// every resume, or by losing the answer while it still answers each keep-alive.
TEST_F(FaultJourney, AServerThatNeverSendsTheGameEndsInTheReconnectDialogWithinSeconds) {
    constexpr float kMostSeconds = 35;
    tolerateErrors("socket reconnect");
    tolerateErrors("Reconnect Timeout");
    tolerateErrors("Timeout!!!!");
    tolerateErrors("No answer to 'game_start'");
    tolerateErrors("Restarting");
    // Both ways of never delivering the document must end in the same dialog. Each round closes
    // its client at the end, so the second begins with a fresh launch.
    for (const bool muted : {true, false}) {
        SCOPED_TRACE(muted ? "answers only the login and the resumes" : "loses the answer");
        if (muted)
            standin().mute(standin::Service::Game);
        else
            standin().loseAnswer("game_start");
        launch();
        waitUntil([&] { return canTap("MessageBoxWindow/okButton"); }, kMostSeconds);
        waitForInterface();
        EXPECT_TRUE(showsText("The connection was lost."));

        // This undoes the first round's muting and has nothing to undo in the second, where the
        // lost answer is not lifted and the new game_start is expected to get through.
        standin().mute(standin::Service::Game, false);
        tap("MessageBoxWindow/okButton");
        waitForGame();
        closeClient();
    }
}

TEST_F(FaultJourney, AResumeThatTheServerRefusesEndsInTheReconnectDialogAndTheGameComesBackAsTheServerHasIt) {
    tolerateErrors("Connection closed!");
    tolerateErrors("The server answered ERR");
    tolerateErrors("socket reconnect");
    tolerateErrors("Restarting");
    useProfile("veteran");
    start();
    // The sessions must be forgotten before the cut. The cut makes the client resume at once, and
    // a server that still knew the session would accept it, so the refusal would never be met.
    standin().forgetSessions();
    standin().cut(standin::Service::Game);
    comeBackAfterTheLoss(30);
    EXPECT_EQ(service<IGameModel>()->playerRaw()["wealth"]["gold"].longOr(-1), standin().player("wealth.gold"));
}

// A cut within a frame, in play, hands the frame's unfinished tail on: the connection resumes, the answer comes whole,
// and the player sees no dialog.
TEST_F(FaultJourney, ACutWithinAFrameInPlayIsResumedAndTheAnswerComesWhole) {
    tolerateErrors("Connection closed!");
    tolerateErrors("socket reconnect");
    startAs("veteran");
    // Keeps the whole answer and not just a flag, so that a failure below can print the type of
    // the error. An empty optional means that no answer has come yet.
    std::optional<ServerAnswer> answered;
    // No whole frame passes first and 5 bytes of the next one do, so the client is left holding
    // the start of the answer when the socket closes.
    standin().cutAfter(standin::Service::Game, standin::Direction::ToClient, 0, 5);
    service<IServer>()->sendMessage(SMCheck("tide"), [&](const ServerAnswer& answer) { answered = answer; });
    waitUntil([&] { return answered.has_value(); }, 20);
    EXPECT_FALSE(answered->error) << answered->errorType;
    // A dialog or a parsing error could still follow the answer, so the checks below wait three
    // seconds more.
    runSeconds(3);
    EXPECT_TRUE(service<IServer>()->isMainServerActive());
    EXPECT_EQ(topWindowName(), "");
    EXPECT_EQ(countLogged("Faulty packet parsing"), 0);
}

// The login's answer cut after "ACK" and two characters of its key is no login: no resume goes out with half a key,
// and the player is offered the way back, as after any loss before the login was answered.
TEST_F(FaultJourney, HalfTheLoginsAnswerBeforeACloseIsDroppedAndNoResumeTriesHalfAKey) {
    tolerateErrors("Connection closed!");
    tolerateErrors("Restarting");
    // The 6 bytes let through here are the same 6 that the expected log text names further down;
    // the two have to change together.
    standin().cutAfter(standin::Service::Game, standin::Direction::ToClient, 0, 6);
    launch();
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); });
    waitForInterface();
    EXPECT_TRUE(showsText("The connection was lost."));
    EXPECT_EQ(countLogged("its 6 bytes so far, beginning 'ACK', are dropped"), 1);
    // The log shows what the client says it did, the recorded traffic what it really sent. A frame
    // from the client that begins with "RSY" would be a resume.
    const std::vector<standin::TrafficEntry> traffic = standin().traffic();
    EXPECT_FALSE(std::any_of(traffic.begin(), traffic.end(), [](const standin::TrafficEntry& entry) {
        return entry.direction == standin::Direction::FromClient && entry.text.starts_with("RSY");
    }));
    tap("MessageBoxWindow/okButton");
    waitForGame();
}

TEST_F(FaultJourney, AServerClockSetForwardPastTheEndsOfTheOfferAndTheEventEndsThemAtTheNextPacket) {
    constexpr std::int64_t kDay = 24 * 3600;
    constexpr char kEventCountdown[] = "_factionEventButton/_button/_timer/_text";
    // The veteran's offer ends in two days, the faction event in three.
    startAs("veteran");
    waitForInterface();
    EXPECT_EQ(textAt(kEventCountdown), "3d");
    // Asks the service for the state at each call and keeps no pointer to it, so the wait below
    // sees the offers as they are at that moment.
    const auto offerShown = [&] { return service<IPlayerState>()->state()->offers->current.contains("offer_salvage"); };
    ASSERT_TRUE(offerShown());

    // Three days and a minute ahead puts the offer, which had two days left, more than a day past
    // its end, and the event, which had three, about a minute past.
    standin().setTime(standin().now() + 3 * kDay + 60);
    // The client learns of the new time from a packet, so a harmless request is sent to bring one
    // without waiting for other traffic.
    service<IServer>()->sendMessage(SMCheck("tide"));
    waitUntil([&] { return !offerShown(); }, 5);
    const auto checks = standin().requests("check");
    // It is not enough that the offer vanishes from the client's state: the client must also have
    // asked the server to check its offers.
    EXPECT_TRUE(std::any_of(checks.begin(), checks.end(), [](const standin::Request& check) {
        return standin::textAt(check.body, "args.type") == "offers";
    }));
    runSeconds(2);
    // The countdown has to stop at zero once its end has passed, and not run on into negative
    // time.
    EXPECT_EQ(textAt(kEventCountdown), "00s");
}

/// A cut of the game server's socket while the game starts: where it falls, and how many bytes of that frame still go.
struct StartingCut {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    standin::Direction direction;
    // Whole frames that pass in the given direction before the cut, counted from 0. With ToClient,
    // 1 and 300, the login's answer goes through and the next frame is cut after 300 bytes.
    int frames;
    std::size_t bytes;
};

// FaultJourney already is a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base. The other parameterised fixtures here do the
// same.
class StartingCutJourney : public FaultJourney, public testing::WithParamInterface<StartingCut> {};

// Before the login's answer there is no session to resume, so the player is offered the way back; after it, the resume
// brings what the cut took. Either way the game comes to be as the server has it, within the bound of a loss.
TEST_P(StartingCutJourney, EndsInTheGameAsTheServerHasItWithinTheBoundOfALoss) {
    constexpr float kMostSeconds = 30;
    tolerateErrors("Connection closed!");
    tolerateErrors("Connection failed!");
    tolerateErrors("socket reconnect");
    tolerateErrors("Restarting");
    tolerateErrors("Can't send data to server");
    const StartingCut& cut = GetParam();
    // The login is the first frame on this socket, so the cut has to be armed before the launch
    // for the count of frames to start there.
    standin().cutAfter(standin::Service::Game, cut.direction, cut.frames, cut.bytes);
    launch();
    // Either outcome ends the wait, as the table mixes cuts that cost the session with cuts that
    // can be resumed. The branch below then takes the player's way back only where the dialog
    // came.
    waitUntil([&] { return isInGame() || canTap("MessageBoxWindow/okButton"); }, kMostSeconds);
    if (!isInGame()) {
        waitForInterface();
        EXPECT_TRUE(showsText("The connection was lost."));
        tap("MessageBoxWindow/okButton");
        waitForGame();
    }
    EXPECT_EQ(service<IGameModel>()->playerRaw()["wealth"]["gold"].longOr(-1), standin().player("wealth.gold"));
    EXPECT_EQ(service<IGameModel>()->playerRaw()["heroes"]["by_id"].size(), standin().player("heroes.by_id").size());
}

// The rows walk down the exchange of a start in order. The first two cut before the login is
// answered in full, so there is no session yet; the other three fall after it, where a resume is
// possible.
INSTANTIATE_TEST_SUITE_P(
    WhileStarting, StartingCutJourney,
    testing::Values(StartingCut{"TheLogin", standin::Direction::FromClient, 0, 0},
                    StartingCut{"TheLoginsAnswerInMidFrame", standin::Direction::ToClient, 0, 2},
                    StartingCut{"TheFirstRequest", standin::Direction::FromClient, 1, 0},
                    StartingCut{"TheFirstDocumentInMidFrame", standin::Direction::ToClient, 1, 300},
                    StartingCut{"WhatFollowsTheFirstDocument", standin::Direction::ToClient, 2, 0}),
    [](const testing::TestParamInfo<StartingCut>& info) { return std::string(info.param.name); });

/// An error of the server's that ends the game: the request it refuses, the server's word for it, and what the player
/// reads. A word that the game has no text for is told as a connection error, never shown raw.
struct FatalRefusal {
    const char* name;
    const char* command;
    // May begin with '@', as "@hold_flooded" does. The test sends it as it stands and strips the
    // sign before it looks for the word on the screen.
    const char* type;
    const char* shown;
};

class FatalRefusalJourney : public FaultJourney, public testing::WithParamInterface<FatalRefusal> {};

TEST_P(FatalRefusalJourney, SaysWhatHappenedInWordsAndItsButtonStartsAgain) {
    const FatalRefusal& refusal = GetParam();
    tolerateErrors("non fatal server error");
    tolerateErrors("Restarting");
    tolerateErrors("Connection closed!");
    standin().refuse(refusal.command, refusal.type);
    // The string_view makes this compare text and not addresses. A refused game_start never leads
    // into a game, so that case only launches; the others need a running game from which to send
    // the refused request.
    if (std::string_view(refusal.command) == "game_start") {
        launch();
    } else {
        start();
        service<IServer>()->sendMessage(SMCheck("tide"), [](const ServerAnswer&) {});
    }
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); });
    waitForInterface();
    EXPECT_TRUE(showsText(refusal.shown));
    // Drops one leading '@': "@hold_flooded" becomes "hold_flooded", while "internal_error" stays
    // whole. Searching with the sign would overlook a dialog that shows the bare word.
    const std::string word = std::string(refusal.type).substr(refusal.type[0] == '@' ? 1 : 0);
    EXPECT_FALSE(showsText(word)) << "the server's own word is no text for the player";
    saveShot(std::string("journey-error-") + refusal.name);

    // The refusal is not lifted before the tap. For the game_start rows this means that it must
    // apply to one request only, or the new start would be refused as well.
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return !isInGame(); });
    waitForGame();
}

// The known word has a text of its own, and the two unknown ones fall back to the same general
// text, one at the start and one during play.
INSTANTIATE_TEST_SUITE_P(Words, FatalRefusalJourney,
                         testing::Values(FatalRefusal{"StartWithAnUnknownWord", "game_start", "internal_error",
                                                      "Could not reach the server."},
                                         FatalRefusal{"StartWithAKnownWord", "game_start", "duplicate_found",
                                                      "Your account is being played on another device."},
                                         FatalRefusal{"FatalWithAnUnknownWord", "check", "@hold_flooded",
                                                      "Could not reach the server."}),
                         [](const testing::TestParamInfo<FatalRefusal>& info) { return std::string(info.param.name); });

/// A part of an answer that the client refuses, told by a proxy that rewrites what the server sent: `real` is what the
/// server did (dotted keys) after `before` had been done before the start, `told` the diff that reached the client.
struct RewrittenPart {
    const char* name;
    // JSON text, as are the two fields below, with "{}" for nothing. This edit is made before the
    // start, so the client's first document already includes it.
    const char* before;
    const char* real;
    // Nested like a real update, unlike the dotted keys of the two edits above, because it goes
    // into the packet as it is.
    const char* told;
};

class RefusedPartJourney : public FaultJourney, public testing::WithParamInterface<RewrittenPart> {
protected:
    Json shown(const std::string& part) { return service<IGameModel>()->playerRaw()[part]; }
    // The server's JSON and the game's are different types, so the value goes through text to
    // become something that can be compared with what shown() returns.
    Json held(const std::string& part) { return Json::parse(standin().player(part).dump()); }
};

// Lets the server's state and the client's news of it drift apart, then expects a second
// game_start to bring them together. Whole parts are compared, so a half-applied update that
// leaves any trace in them is caught.
TEST_P(RefusedPartJourney, TheGameTakesItsStateAgainQuietlyAndEndsInStep) {
    tolerateErrors("Can't merge");
    tolerateErrors("Can't build the hero");
    useProfile("veteran");
    standin().editPlayer(standin::Json::parse(GetParam().before));
    start();
    const standin::Json real = standin::Json::parse(GetParam().real);
    // Rows with "{}" describe an update with no change behind it on the server, so there is
    // nothing to edit.
    if (!real.empty()) {
        standin().editPlayer(real);
    }
    const standin::Json told = standin::Json::parse(GetParam().told);
    const standin::Json packet = {{"events", {{{"name", "check"}, {"users", {{standin().userId(), told}}}}}}};
    standin().sendPacket(standin::Service::Game, packet.dump());
    waitUntil([&] { return standin().requests("game_start").size() == 2; });
    runSeconds(3);
    for (const char* part : {"wealth", "inventory", "heroes"}) {
        EXPECT_EQ(shown(part), held(part)) << part;
    }
    // The loop above compares raw data. This checks that the model built from it was refreshed
    // too.
    EXPECT_EQ(service<IGameModel>()->player()->wealth->gold, standin().player("wealth.gold"));
    EXPECT_TRUE(isInGame());
    // A restart would also end in step, but the player would notice it. Its absence from the log
    // is what makes the recovery a quiet one.
    EXPECT_THAT(logText(), testing::Not(HasSubstr("Restarting")));

    // Every hero that a list holds is a whole one, so the heroes' window opens.
    press("TransitionPanel/collection");
    EXPECT_EQ(topWindowName(), "HeroCollectionWindow");
}

// In ABadValue the server takes 100 gold while the client is told to subtract "lots", so only the
// whole document can bring the right balance. AHeroWithoutItsMembers removes nalu before the
// start, so that the update adds a new hero with a single member. The debts are well-formed
// numbers that would take the balance below zero, once as a number and once as text.
INSTANTIATE_TEST_SUITE_P(
    Parts, RefusedPartJourney,
    testing::Values(RewrittenPart{"ABadValue", "{}", R"({"+wealth.gold": -100})", R"({"wealth": {"-gold": "lots"}})"},
                    RewrittenPart{"AListForAnObject", "{}", R"({"+inventory.by_type.booster.chest_brass": 2})",
                                  R"({"inventory": []})"},
                    RewrittenPart{"ANullForAnObject", "{}", R"({"+heroes.by_id.bram.exp": 5})", R"({"heroes": null})"},
                    RewrittenPart{"AHeroWithoutItsMembers", R"({"-heroes.by_id.nalu": null})", "{}",
                                  R"({"heroes": {"+by_id": {"nalu": {"l": 1}}}})"},
                    RewrittenPart{"ADebt", "{}", "{}", R"({"wealth": {"+gold": -2147483647}})"},
                    RewrittenPart{"ADebtWrittenAsText", "{}", "{}",
                                  R"({"wealth": {"+gold": "-2147483647", "+premium": "-100000"}})"}),
    [](const testing::TestParamInfo<RewrittenPart>& info) { return std::string(info.param.name); });

/// A request whose answer never comes is given up after a while: the game no longer knows what the server holds.
class GivenUpJourney : public FaultJourney, public testing::WithParamInterface<bool> {};

TEST_P(GivenUpJourney, ARequestGivenUpOnOffersTheReconnectAndTheGameComesBackAsTheServerHasIt) {
    const bool onTheScreen = GetParam();
    // Each way of opening has its own chest: chest_brass waits on the screen, chest_doubloons is
    // opened on arrival.
    const char* chest = onTheScreen ? "chest_brass" : "chest_doubloons";
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    tolerateErrors("disconnected");
    useProfile("veteran");
    start();
    // The delay of 40 is longer than the 35 allowed for the dialog below, so the late answer can't
    // arrive in time to spare the client from giving up.
    standin().delay("booster_open", 40);
    standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", {{std::string("+") + chest, 1}}}}}}}});
    if (onTheScreen) {
        // The screen asks for the chest's heroes as it shows it.
        waitUntil([&] { return screenName() == "BoosterScreen"; });
    }
    comeBackAfterTheLoss(35);
    runSeconds(3);
    const Json shown = service<IGameModel>()->playerRaw();
    EXPECT_EQ(shown["wealth"]["gold"].longOr(-1), standin().player("wealth.gold"));
    EXPECT_EQ(shown["heroes"]["by_id"].size(), standin().player("heroes.by_id").size());
    // A chest with no entry reads as 0 on both sides, so one that was used up matches whether its
    // entry was removed or set to 0.
    EXPECT_EQ(shown["inventory"]["by_type"]["booster"][chest].longOr(0),
              standin().player("inventory.by_type.booster").value(chest, 0));
}

INSTANTIATE_TEST_SUITE_P(OpenedOnArrivalOrOnTheScreen, GivenUpJourney, testing::Bool());

/// Start-up on a device that lets the game down, which says what is wrong with it instead of blaming the network.
class LocalFaultJourney : public FaultJourney {
protected:
    // Waits for the text itself, so a dialog that blames something else runs into the limit of 60
    // seconds and fails.
    void waitForDialog(std::string_view text) {
        waitUntil([&] { return showsText(text); }, 60);
        waitForInterface();
    }

    // The fault must be undone before this is called, since the tap starts the game again and
    // waits until it is up.
    void reconnect() {
        tolerateErrors("Restarting");
        tap("MessageBoxWindow/okButton");
        waitUntil([&] { return !isInGame(); });
        waitForGame();
    }

    // All three addresses are set alike, so that no good one is left to fall back on. The change
    // stays in the settings until the next call, so a caller that wants the old address back has
    // to save it first.
    void pointRoutersAt(const std::string& router) {
        const Ptr<TidewellServerSettings> servers = service<ISettings>()->serverConfigurations();
        servers->routerUrl_0 = servers->routerUrl_1 = servers->routerUrl_2 = router;
    }
};

/// The device's limit on the size of a file stands in for a full disk: the write fails for want of room all the same.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignoring it first
    // turns the same event into a failed write that the game can report. Both settings hold for
    // the whole process, test code included.
    explicit FileSizeLimit(rlim_t bytes) : _oldSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_old);
        rlimit limited = _old;
        // Lowers the soft limit and leaves the hard one alone, because a process without
        // privileges can't raise a hard limit again and lift() would fail.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would restore the limit a second time, at the end of its own life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { lift(); }

    // Runs twice when a test lifts the limit early, as the destructor calls it again; the second
    // run sets the same values. The limit goes back before the signal handler, so that no write
    // can meet the low limit with the default action in force.
    void lift() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldSignal);
    }

private:
    rlimit _old{};
    void (*_oldSignal)(int);
};

TEST_F(LocalFaultJourney, AFullDiskOnTheFirstDownloadSaysSo) {
    // The limit applies to each file and not to their sum: files up to 16384 bytes are still
    // written, and the first larger one fails.
    constexpr rlim_t kRoomLeft = 16 * 1024;
    tolerateErrors("Local storage writing error");
    tolerateErrors("Error downloading file");
    FileSizeLimit full(kRoomLeft);
    launch();
    waitForDialog("There is no room left on this device");
    EXPECT_FALSE(showsText("internet"));
    // The screenshot and the new downloads are files too and would meet the same limit, so it is
    // lifted before both.
    full.lift();
    saveShot("journey-error-StorageFull");
    reconnect();
}

TEST_F(LocalFaultJourney, ACertificateFileWithoutACertificateSaysSo) {
    const std::string junk = Device::dataFolder() + "/junk.pem";
    Files::write(junk, "not a certificate\n");
    // Applied before the launch, so that the client's first connections already use the junk file.
    // The server's own certificate file is put back below, before the reconnect needs it.
    BackEndOptions{"", junk}.applyTo(ioc());
    tolerateErrors("Error sending event");
    launch();
    waitForDialog("holds no certificate");
    EXPECT_FALSE(showsText("internet"));
    saveShot("journey-error-CertificateFile");
    BackEndOptions{"", standin().caFile()}.applyTo(ioc());
    reconnect();
}

TEST_F(LocalFaultJourney, AMalformedRouterAddressSaysSo) {
    const std::string router = service<ISettings>()->serverConfigurations()->routerUrl_0;
    // The statistics go to the router as well.
    tolerateErrors("Error sending event");
    tolerateErrors("is no https address");
    // One address each with no host, a misspelt scheme, a single slash, and a port without a host.
    // All of them look close to a valid address.
    const List<std::string> malformed{"https://", "htps://127.0.0.1", "https:/127.0.0.1", "https://:8443/"};
    for (const std::string& address : malformed) {
        SCOPED_TRACE(address);
        pointRoutersAt(address);
        launch();
        waitForDialog("not an https address");
        EXPECT_FALSE(showsText("internet"));
        // The last client stays open, because the screenshot and the reconnect after the loop need
        // its dialog.
        if (address != malformed.back()) {
            closeClient();
        }
    }
    saveShot("journey-error-RouterAddress");
    pointRoutersAt(router);
    reconnect();
}

TEST_F(LocalFaultJourney, ALinkInTheDataFolderIsRemovedAndItsFileDownloadedAgain) {
    start();
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    // Taken from the first download, this is the content that the file must have again at the end.
    // If the file can't be read, value() throws and the test stops here.
    const std::string gear = storage->readText("gear.json").value();
    const std::string outside = Device::dataFolder() + "/outside.json";
    Files::write(outside, "{\"kept\": true}");
    closeClient();
    const std::string data = Device::dataFolder() + "/data/";
    std::filesystem::remove(data + "gear.json");
    // Both links are planted while the client is closed. This one leads to a file outside the data
    // folder, so writing through it would change that file.
    std::filesystem::create_symlink(outside, data + "gear.json");
    std::filesystem::create_directories(data + "localsave");
    // This link leads back to a folder that contains it, so a walk through the saves that followed
    // links would go round in a circle.
    std::filesystem::create_directory_symlink(Device::dataFolder(), data + "localsave/loop");

    tolerateErrors("does not lead into the data folder");
    start();
    EXPECT_FALSE(std::filesystem::is_symlink(data + "gear.json"));
    // exists() follows links and the target is still there, so false means that the link itself is
    // gone.
    EXPECT_FALSE(std::filesystem::exists(data + "localsave/loop"));
    EXPECT_EQ(service<IWritableStorage>()->readText("gear.json"), gear);
    EXPECT_EQ(Files::read(outside), "{\"kept\": true}") << "the link's target is never touched";
    EXPECT_THAT(logText(), HasSubstr("Removed the link"));
}

TEST_F(LocalFaultJourney, AFileInThePlaceOfTheSavesFolderIsKeptAsideAndTheConsentIsAskedOnce) {
    const std::string data = Device::dataFolder() + "/data/";
    // The game has not run yet, so the test makes the data folder itself to put the file in place
    // before the first start.
    std::filesystem::create_directories(data);
    Files::write(data + "localsave", "what was there");
    start();
    EXPECT_TRUE(std::filesystem::is_directory(data + "localsave"));
    EXPECT_EQ(Files::read(data + "localsave.moved"), "what was there");
    EXPECT_THAT(logText(), HasSubstr("it is kept as 'localsave.moved'"));
    EXPECT_THAT(logText(), HasSubstr("Made the folder 'localsave'"));
    EXPECT_EQ(standin().requests("/gdpr").size(), 1U);

    // The consent is remembered in the saves folder's files, so a second request here would show
    // that the repaired folder can't be written or read back.
    relaunch();
    EXPECT_EQ(standin().requests("/gdpr").size(), 1U) << "the consent is remembered";
}

/// What a damaged or foreign data folder may hold in the place of each of the game's own small files.
struct SpoiltSave {
    const char* name;
    const char* bytes;
    /// A folder stands where the file belongs.
    bool folder = false;
};

class SpoiltSaveJourney : public LocalFaultJourney, public testing::WithParamInterface<SpoiltSave> {};

// A first start makes the real save files, and each is then replaced while the client is closed.
// The test needs no list of their names and takes in new saves by itself.
TEST_P(SpoiltSaveJourney, TheGameStartsAndLosesNothingThatTheServerHolds) {
    start();
    const std::string data = Device::dataFolder() + "/data/";
    List<std::string> saves;
    // The paths are gathered first and changed later, because it is unspecified whether a
    // directory iterator sees entries added or removed while it runs.
    for (const auto& entry : std::filesystem::directory_iterator(data + "localsave")) {
        saves.push_back(entry.path().string());
    }
    // Without any saves nothing would be spoilt, and the test would pass without having tested
    // anything.
    ASSERT_FALSE(saves.empty());
    closeClient();
    for (const std::string& save : saves) {
        std::filesystem::remove_all(save);
        if (GetParam().folder) {
            // The folder gets another one inside, so that it is not empty and a plain remove of
            // the save's path would fail.
            std::filesystem::create_directories(save + "/inside");
        } else {
            Files::write(save, GetParam().bytes);
        }
    }
    tolerateErrors("Can't load data from the file");
    tolerateErrors("Can't parse object from the file");
    tolerateErrors("Local storage writing error");
    start();
    EXPECT_EQ(service<IGameModel>()->playerRaw()["wealth"]["gold"].longOr(-1), standin().player("wealth.gold"));
    EXPECT_EQ(service<IGameModel>()->playerRaw()["heroes"]["by_id"].size(), standin().player("heroes.by_id").size());
}

// The rows run from content that is no JSON, through JSON of the wrong kind and objects whose
// members have wrong types or unlikely values, to a folder. Each fails at a different depth of
// loading, so a new check in the loader may affect one row and not the others.
INSTANTIATE_TEST_SUITE_P(
    EachKind, SpoiltSaveJourney,
    testing::Values(SpoiltSave{"Empty", ""}, SpoiltSave{"Truncated", "{\"music_enabled\": tr"},
                    SpoiltSave{"Binary", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe"},
                    SpoiltSave{"List", "[1, 2, 3]"}, SpoiltSave{"Number", "12"},
                    SpoiltSave{"WrongKinds",
                               R"({"music_enabled": "loud", "locale": 7, "graphics_quality": [1], "list": 5})"},
                    SpoiltSave{"OtherVersion", R"({"version": 99, "locale": "xx_XX", "graphics_quality": 1000000})"},
                    SpoiltSave{"Folder", "", true}),
    [](const testing::TestParamInfo<SpoiltSave>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw
