// The three connections against the stand-in, over real sockets.

#include "base/Backoff.h"
#include "base/Format.h"
#include "base/Text.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/settings/ISettings.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerEventsName.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/login/SocialApplication.h"
#include "game/server/protocol/XPacket.h"
#include "game/server/requests/BattleRequests.h"
#include "game/server/requests/ChatRequests.h"
#include "game/server/requests/GameRequests.h"
#include "game/server/requests/ProfileRequests.h"
#include "standin/net/Socket.h"
#include "standin/rules/Call.h"
#include "support/game/SampleData.h"
#include "support/game/StandInTest.h"

namespace tw {
namespace {

using standin::Direction;
using standin::Service;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace ServerEventsName;

// An answer with an empty body: the request succeeds and changes no state.
const standin::Json kNoChange = standin::Json::object();

class Session : public StandInTest {
protected:
    // Records the connection events in the order they come, so a test can compare the whole
    // sequence. "flag_set" gets a standing answer because most tests use it as their plain
    // request.
    Session() {
        installSampleData();
        for (const char* name : {PacketError, ConnectionRestored, AuthenticationDone, AuthenticationFailed,
                                 ConnectionError, ConnectionClosed})
            bus->addEventListener(name, [this, name] { busEvents.push_back(name); });
        standin().reply("flag_set", kNoChange);
    }

    /// Notes "ok" or the error in `answers`.
    void send(const SMBase& request) {
        // Errors and successes go into one list, so its order is the order in which the receivers
        // were called, and a receiver called twice shows up as an extra entry.
        client->sendMessage(
            request, [this](const ServerAnswer& answer) { answers.push_back(answer.error ? answer.errorType : "ok"); });
    }

    // Drops the events of the login itself, so that `busEvents` afterwards holds just what the
    // test brings about.
    void logInQuietly() {
        logIn();
        busEvents.clear();
    }

    std::string takeErrorText() { return text::join(takeErrors(), "\n"); }

    // Looked up once, when the fixture is built. A test that restarts the client has to look the
    // service up again.
    Ptr<IServer> client = service<IServer>();
    Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    List<std::string> busEvents;
    List<std::string> answers;
};

TEST_F(Session, LogsInToAllThreeServersAndSendsEachItsRequests) {
    standin().advance(1000);
    logIn();
    EXPECT_THAT(busEvents, ElementsAre(AuthenticationDone));
    EXPECT_EQ(client->userId(), standin().userId());
    // One lobby request supplies the addresses of all three connections.
    EXPECT_EQ(standin().requests("/get_backends").size(), 1u);

    standin().reply("get_history", kNoChange, {}, Service::Chat);
    standin().reply("user_ladder", kNoChange, {}, Service::UserInfo);
    // Splits the answers into single bytes, so the client has to join partial reads before it can
    // parse a frame.
    standin().writeByteByByte();
    send(SMFlagSet("seen", 1));
    send(SMGetHistory("global", 0));
    send(SMUserLadder());
    int pongs = 0;
    // The second ping is sent before the first is answered, and both callbacks must still run,
    // hence two pongs.
    client->sendPing([&] { ++pongs; });
    client->sendPing([&] { ++pongs; });
    settle();

    EXPECT_THAT(answers, ElementsAre("ok", "ok", "ok"));
    EXPECT_EQ(standin().requests("get_history").at(0).service, Service::Chat);
    EXPECT_EQ(standin().requests("user_ladder").at(0).service, Service::UserInfo);
    EXPECT_EQ(pongs, 2);
    EXPECT_EQ(service<IServerTime>()->nowTimestamp(), standin().now());
}

TEST_F(Session, DeliversPushesAndAnswersByName) {
    logIn();
    Json pushed;
    client->onData += [&](const std::string& name, const Json& event) {
        if (name == "gift")
            pushed = ServerMessageUtility::getUserFromEvent(event);
    };
    // 100,000 bytes exceed the 65,535 that an IP packet can hold, so this push has to be put
    // together from several segments.
    const std::string longText(100'000, 'x');
    standin().push("gift", {{"flags", {{"note", longText}}}});
    settle();
    EXPECT_EQ(pushed["flags"]["note"].stringOr(""), longText);

    // The refusal is used up by the first request, and the standing reply serves the second:
    // "not_yours", then "ok". A refusal without a leading "@" leaves the connection open.
    standin().reply("pvp_building_preview", kNoChange);
    standin().refuse("pvp_building_preview", "not_yours");
    for (int i = 0; i < 2; ++i) {
        send(SMPVPBuildingPreview("mine"));
        // Settling inside the loop makes sure that the first answer is in before the second
        // request goes out.
        settle();
    }
    EXPECT_THAT(answers, ElementsAre("not_yours", "ok"));
    EXPECT_TRUE(client->isMainServerActive());
}

TEST_F(Session, EveryListenerSeesAWholeAnswerBeforeItsReceiverAndThePushAfterIt) {
    logIn();
    // The answer carries three events: flag_set itself, ping and tide. The push travels as a
    // packet of its own after it.
    standin().script("flag_set", [](standin::Call& call) {
        call.set("flags.seen", 1);
        call.event("ping");
        call.event("tide");
        call.push("gift");
    });
    List<std::string> trace;
    client->onBeforeData += [&](const std::string& name, const Json&) { trace.push_back("before " + name); };
    client->onData += [&](const std::string& name, const Json&) { trace.push_back("data " + name); };
    client->onDispatched += [&] { trace.push_back("dispatched"); };
    client->sendMessage(SMFlagSet("seen", 1), [&](const ServerAnswer& answer) {
        trace.push_back(format("answer of {0} events", answer.eventList.size()));
    });
    settle();
    // The listeners run in passes: onBeforeData for the whole answer, then onData for the whole
    // answer, then the receiver, then one "dispatched" for the packet. "ping" is counted among the
    // 3 events but is not announced to the listeners.
    EXPECT_THAT(trace, ElementsAre("before flag_set", "before tide", "data flag_set", "data tide", "answer of 3 events",
                                   "dispatched", "before gift", "data gift", "dispatched"));
}

TEST_F(Session, AListenerOrReceiverThatFailsIsReportedAndTheOthersStillHearTheirAnswers) {
    logIn();
    List<std::string> failures;
    client->onApplyFailed +=
        [&](const std::string& name, const std::string& error) { failures.push_back(name + ": " + error); };
    // This listener throws on the push alone, and the receiver of the first request throws on its
    // answer. The second request shows that neither failure stops the dispatch of later packets.
    client->onData += [&](const std::string& name, const Json&) {
        if (name == "gift")
            throw Error("a bad gift");
    };
    standin().push("gift", {{"flags", {{"note", 1}}}});
    client->sendMessage(SMFlagSet("seen", 1), [](const ServerAnswer&) { throw Error("a bad answer"); });
    send(SMFlagSet("seen", 2));
    settle();
    EXPECT_THAT(failures, ElementsAre("gift: a bad gift", "flag_set: a bad answer"));
    EXPECT_THAT(answers, ElementsAre("ok"));
    EXPECT_EQ(takeErrors().count(), 2);
}

// Where to cut the line: after `frames` whole frames in the given direction and `bytes` bytes of
// the next one. With {ToClient, 2, 3} two frames arrive, then 3 bytes of the third. With 0 bytes
// the cut falls on a frame boundary.
struct Break {
    Direction direction;
    int frames;
    size_t bytes;
};

class BrokenSession : public Session {
protected:
    static constexpr int kRequests = 4;

    /// Sends a run of requests through the breaks, and gives how many of them failed with "disconnected".
    int runThrough(const std::vector<Break>& breaks) {
        // The counts below must cover this run alone, since the callers use one session for many
        // runs.
        standin().clearTraffic();
        for (const Break& next : breaks)
            standin().cutAfter(Service::Game, next.direction, next.frames, next.bytes);
        // Shared with the callbacks, because one that comes late may run after this function has
        // returned. There is a list for each request, so a second callback is seen instead of
        // overwriting the first.
        const auto outcomes = std::make_shared<std::vector<List<std::string>>>(kRequests);
        for (int i = 0; i < kRequests; ++i) {
            // The value `i` identifies the request on both sides: it picks the outcome list here
            // and the entry in `runs` below.
            client->sendMessage(SMFlagSet("run", i), [outcomes, i](const ServerAnswer& answer) {
                outcomes->at(i).push_back(answer.error ? answer.errorType : "ok");
            });
        }
        // A second break waits for the pause before the next attempt.
        settle();
        advance(Backoff::First);
        EXPECT_THAT(takeErrors(), Not(IsEmpty())) << "nothing broke";

        // Counts how often the server carried out each request, which the client's answers alone
        // cannot tell.
        std::vector<int> runs(kRequests);
        for (const standin::Request& request : standin().requests("flag_set"))
            ++runs.at(request.body["value"].get<int>());
        int failed = 0;
        for (int i = 0; i < kRequests; ++i) {
            // A failed request may still have run once, as its answer can be lost after the work
            // was done. Running twice would mean that a resume repeated it.
            if (outcomes->at(i) == List<std::string>{ServerErrorDisconnected}) {
                EXPECT_LE(runs[i], 1);
                ++failed;
            } else {
                // Exactly one "ok" and exactly one run: a lost callback, a doubled one and a
                // repeated request all fail here.
                EXPECT_THAT(outcomes->at(i), ElementsAre("ok")) << "request " << i;
                EXPECT_EQ(runs[i], 1) << "request " << i;
            }
        }
        return failed;
    }
};

TEST_F(BrokenSession, ResumesAfterACutAtAnyPacketBoundaryAndAnotherDuringTheResume) {
    logInQuietly();
    // Two directions, four cut positions and four variants make 32 runs on the same login, so the
    // state left by one resume is the start of the next. None of them may lose a request.
    for (const Direction direction : {Direction::FromClient, Direction::ToClient}) {
        for (int frames = 0; frames < kRequests; ++frames) {
            SCOPED_TRACE(format("direction {0}, after {1} frames", static_cast<int>(direction), frames));
            const Break first{direction, frames, 0};
            EXPECT_EQ(runThrough({first}), 0);
            // In place of the client's "RSY", of the server's, and of the first packet that is sent again.
            EXPECT_EQ(runThrough({first, {Direction::FromClient, 0, 0}}), 0);
            EXPECT_EQ(runThrough({first, {Direction::ToClient, 0, 0}}), 0);
            EXPECT_EQ(runThrough({first, {direction, 1, 0}}), 0);
        }
    }
    EXPECT_THAT(busEvents, testing::Each(ConnectionRestored));
}

TEST_F(BrokenSession, LosesNoCallbackToACutInMidFrame) {
    logIn();
    for (const size_t bytes : {1, 2, 3, 4, 20}) {
        for (int frames = 0; frames < kRequests; ++frames) {
            SCOPED_TRACE(format("after {0} frames and {1} bytes", frames, bytes));
            // Unlike a cut between packets, one inside a frame may end the connection. That is
            // accepted as long as each request gets its one callback, which runThrough checks. The
            // next round then needs a new connection.
            if (runThrough({{Direction::ToClient, frames, bytes}}) > 0) {
                EXPECT_FALSE(client->isMainServerActive());
                client->connect();
                runUntil([&] { return client->isMainServerActive(); });
            }
        }
    }
}

TEST_F(Session, AnIdleConnectionIsKeptAliveWhateverTheCalendarDoes) {
    logInQuietly();
    // The calendar jumps an hour ahead and then two back, which puts it an hour behind. Timeouts
    // measured by it would fire at once or stall. Each 20-second stretch is also longer than the
    // 15 seconds of silence that cause a reconnect, so the keep-alive has to work.
    clock()->setUtcNow(clock()->utcNow().addHours(1));
    runSeconds(20);
    clock()->setUtcNow(clock()->utcNow().addHours(-2));
    runSeconds(20);
    // Slow frames: the keep-alive and the silence check fall due together, a little late.
    for (int i = 0; i < 40; ++i)
        advance(1003);
    EXPECT_THAT(busEvents, IsEmpty());
    EXPECT_TRUE(client->isMainServerActive());
}

TEST_F(Session, ReconnectsAfterFifteenSecondsOfSilence) {
    logInQuietly();
    // The server goes quiet while the socket stays open, so the client can notice the loss by the
    // silence alone.
    standin().stall(Service::Game);
    send(SMFlagSet("seen", 1));
    runSeconds(14.5f);
    EXPECT_THAT(takeErrors(), IsEmpty());
    // Now at 16.5 seconds, past the limit of 15; the check before it was at 14.5.
    runSeconds(2);
    EXPECT_THAT(takeErrorText(), HasSubstr("[Game] Reconnect Timeout!!!!"));

    standin().stall(Service::Game, false);
    settle();
    EXPECT_THAT(busEvents, ElementsAre(ConnectionRestored));
    EXPECT_THAT(answers, ElementsAre("ok"));
    // The request was pending across the reconnect, yet the server has carried it out once.
    EXPECT_EQ(standin().requests("flag_set").size(), 1u);
}

TEST_F(Session, ResumesThatNeverBringAMissingAnswerEndTheConnectionAfterAFewGrowingPauses) {
    constexpr std::string_view kAttempt = "[Game] Try to socket reconnect!";
    logInQuietly();
    List<int64_t> restoredAt;
    bus->addEventListener(ConnectionRestored, [&] { restoredAt.push_back(clock()->steady().wholeMilliseconds()); });
    // The first answer stays missing however often the client resumes. The second request is
    // needed because its answer, coming after the missing one, reveals the gap.
    standin().withholdAnswer("flag_set");
    const int64_t start = clock()->steady().wholeMilliseconds();
    send(SMFlagSet("lost", 1));
    send(SMFlagSet("shows the gap", 1));
    runUntil([&] { return busEvents.contains(ConnectionClosed); });

    EXPECT_LT(clock()->steady().wholeMilliseconds() - start, 30'000);
    ASSERT_LE(countLogged(kAttempt), 6);
    // The second request fails as well: its answer comes after the gap and is not handed over
    // ahead of the missing one.
    EXPECT_THAT(answers, ElementsAre(ServerErrorDisconnected, ServerErrorDisconnected));
    EXPECT_EQ(busEvents.back(), ConnectionClosed);
    // Two pauses need three times, so the loop starts at 2. Resumes at 0, 1000 and 3000 ms give
    // pauses of 1000 and 2000, which grow as required.
    for (int i = 2; i < restoredAt.count(); ++i) {
        EXPECT_GT(restoredAt[i] - restoredAt[i - 1], restoredAt[i - 1] - restoredAt[i - 2]) << "resume " << i;
    }
    // The game line ends by itself; the chat line is not taken down with it.
    EXPECT_TRUE(client->isServerActive(ServerType::Chat));
    takeErrors();
}

TEST_F(Session, GivesUpAfterTwentyFiveSecondsOfSilence) {
    logInQuietly();
    standin().stall(Service::Game);
    send(SMFlagSet("seen", 1));
    runSeconds(24.5f);
    EXPECT_THAT(answers, IsEmpty());
    // Now at 26.5 seconds, past the limit of 25. The resume tried at about 15 seconds got no
    // answer either, so the bus hears of the closing without a ConnectionRestored before it.
    runSeconds(2);
    EXPECT_THAT(takeErrorText(), HasSubstr("[Game] Timeout!!!!"));
    EXPECT_THAT(answers, ElementsAre(ServerErrorDisconnected));
    EXPECT_THAT(busEvents, ElementsAre(ConnectionClosed));
    EXPECT_TRUE(client->isServerActive(ServerType::Chat));
}

// Each resume is answered, so only the silence since the server last said anything else can tell that it is gone.
TEST_F(Session, AServerThatAnswersOnlyItsResumesIsGivenUpAfterTwentyFiveSecondsOfSilence) {
    logInQuietly();
    standin().mute(Service::Game);
    send(SMFlagSet("seen", 1));
    runSeconds(24);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(busEvents, ElementsAre(ConnectionRestored)) << "resumed once";
    // Now at 27 seconds. If the answered resume at about 15 seconds restarted the count, the limit
    // would move to about 40 and the connection would still be open here.
    runSeconds(3);
    settle();
    EXPECT_THAT(answers, ElementsAre(ServerErrorDisconnected));
    EXPECT_THAT(busEvents, ElementsAre(ConnectionRestored, ConnectionClosed));
    EXPECT_THAT(takeErrorText(), HasSubstr("[Game] Timeout!!!!"));
    EXPECT_TRUE(client->isServerActive(ServerType::Chat));
}

TEST_F(Session, AFatalErrorAnswersItsRequestAndEndsTheConnection) {
    logInQuietly();
    Ptr<XPacket> packet;
    // Keeps the packet beyond the event, so that its fields can be checked once the connection has
    // ended.
    bus->addEventListener(PacketError, [&](const Payload& parameter) { packet = parameter.object<XPacket>(); });
    // The leading "@" makes the error fatal. The packet's name comes without it, while the
    // answer's error type keeps it.
    standin().refuse("flag_set", "@maintenance");
    send(SMFlagSet("first", 1));
    send(SMFlagSet("second", 1));
    settle();

    // The refused request gets its own error. The one behind it fails with the connection, so no
    // receiver is left waiting.
    EXPECT_THAT(answers, ElementsAre("@maintenance", ServerErrorDisconnected));
    EXPECT_THAT(busEvents, ElementsAre(PacketError, ConnectionClosed));
    EXPECT_EQ(packet->name, "maintenance");
    EXPECT_TRUE(packet->fatal);
    EXPECT_THAT(takeErrorText(), Not(HasSubstr("Try to socket reconnect")));
}

TEST_F(Session, ALostChatIsReopenedUnlessADuplicateOrAClosingEndedIt) {
    logInQuietly();
    standin().sendFrame(Service::Chat, "ERR");
    // The pause before a side line is reopened is about 5 seconds: still closed at 4.5, open again
    // at 5.5.
    runSeconds(4.5f);
    EXPECT_FALSE(client->isServerActive(ServerType::Chat));
    runSeconds(1);
    EXPECT_TRUE(client->isServerActive(ServerType::Chat));
    EXPECT_THAT(busEvents, IsEmpty());

    standin().sendPacket(Service::Chat, R"({"name":"FAIL","type":"@duplicate_found"})");
    // 11 seconds is twice the pause seen above, enough to show that no reopening was planned.
    runSeconds(11);
    EXPECT_FALSE(client->isServerActive(ServerType::Chat));

    standin().sendFrame(Service::UserInfo, "ERR");
    runSeconds(1);
    // Closes the client while the reopening of the user-info line is still pending, which must
    // call it off.
    client->close();
    runSeconds(11);
    EXPECT_FALSE(standin().isConnected(Service::UserInfo));
    takeErrors();
}

// A chat or user-info line whose first login has no answer (its answer cut, the login itself cut, its port refused)
// comes back as a lost line does, after its pause, and the game line goes on without a word of it.
TEST_F(Session, ASideLineWhoseFirstLoginFailsComesBack) {
    const struct {
        const char* name;
        Service service;
        ServerType type;
        std::function<void()> fault;
    } cases[] = {
        {"the answer cut", Service::Chat, ServerType::Chat,
         [this] { standin().cutAfter(Service::Chat, Direction::ToClient, 0, 2); }},
        {"the login cut", Service::UserInfo, ServerType::UserInfo,
         [this] { standin().cutAfter(Service::UserInfo, Direction::FromClient, 0); }},
        {"the port refused", Service::Chat, ServerType::Chat, [this] { standin().setDown(Service::Chat); }},
    };
    for (const auto& [name, service, type, fault] : cases) {
        SCOPED_TRACE(name);
        // The fault has to hit a first login, so each case starts with a new client. The fixture's
        // `client` is from before the restart, hence the fresh lookup below.
        restartClient();
        // The qualifier is needed: in this loop `service` is the case's own field, which hides the
        // function of that name.
        const Ptr<IServer> server = tw::service<IServer>();
        const auto configuration = make<ISettings::Configuration>();
        configuration->lobbyServer = standin().url();
        tw::service<ISettings>()->setServerConfiguration(configuration);
        // Set before the login starts, or the side line could already be up when the fault
        // arrives.
        fault();
        server->socialAuthentication(
            true, [server](const Ptr<SocialApplication>&) { server->connect(); },
            [](const std::string& error) { ADD_FAILURE() << error; });
        // 3 seconds is shorter than the pause before a side line is tried again, so the line must
        // still be down here while the game line is already up.
        runSeconds(3);
        EXPECT_TRUE(server->isServerActive(ServerType::Game));
        EXPECT_FALSE(server->isServerActive(type));
        standin().setDown(service, false);
        EXPECT_TRUE(runUntil([&] { return server->isServerActive(type); }, 10));
        EXPECT_TRUE(standin().isConnected(service));
        takeErrors();
    }
}

TEST_F(Session, ALoginRefusedForItsTokenWaitsForTheNextLoginAndThenLogsInOnce) {
    logInQuietly();
    // Counts login attempts by the frames that open them on the chat line, so a refused attempt
    // counts too.
    const auto chatLogins = [this] {
        int logins = 0;
        for (const standin::TrafficEntry& entry : standin().traffic()) {
            logins += entry.service == Service::Chat && entry.text.starts_with("SYN QUE") ? 1 : 0;
        }
        return logins;
    };
    const int before = chatLogins();
    standin().sendPacket(Service::Chat, R"({"name":"FAIL","type":"@authentication_failed"})");
    // Well over the roughly 5 seconds after which a lost chat line is otherwise reopened.
    runSeconds(16);
    EXPECT_FALSE(client->isServerActive(ServerType::Chat));
    EXPECT_EQ(chatLogins(), before) << "the same token is not tried again";

    logIn();
    EXPECT_TRUE(client->isServerActive(ServerType::Chat));
    // One more login exactly: the new login must not be joined by a retry left over from the
    // refusal.
    EXPECT_EQ(chatLogins(), before + 1);
    takeErrors();
}

TEST_F(Session, AFailedConnectNeverReportsAuthenticationDone) {
    logInQuietly();
    client->close();
    settle();
    busEvents.clear();
    // The client still knows the address from its first login, so the failure is in reaching the
    // port and is reported as ConnectionError alone.
    standin().setDown(Service::Game);
    client->connect();
    runSeconds(1);
    EXPECT_THAT(busEvents, ElementsAre(ConnectionError));

    // A lobby answer that cannot be read makes the client forget the address it had.
    busEvents.clear();
    // Status 200 with a body that is not JSON: the web request succeeds and the failure lies in
    // reading it.
    standin().failWeb("/get_backends", 200, "<html>");
    client->connect();
    runSeconds(1);
    EXPECT_THAT(busEvents, Contains(AuthenticationFailed));
    EXPECT_THAT(busEvents, Not(Contains(AuthenticationDone)));
    EXPECT_THAT(takeErrorText(), HasSubstr("[Game] WEB: not authorized!"));
}

TEST_F(Session, ALobbyPortThatIsClosedIsReportedAndTheNextOneConnects) {
    logInQuietly();
    client->close();
    settle();
    busEvents.clear();
    // Removes the events sent during the first login, so the port checks counted below belong to
    // this connect.
    standin().clearTraffic();
    // Port 0 lets the system choose a free port. The temporary socket is gone at the end of this
    // statement, which leaves a number that nothing listens on.
    const int closed = standin::Socket::listenOn(0).port();
    // The closed port comes first in the list, so the client has to fail on it before it reaches
    // the working one.
    const standin::Json game = {
        {"id", "Game"}, {"host", "127.0.0.1"}, {"port", {closed, standin().port(Service::Game)}}};
    standin().failWeb("/get_backends", 200, standin::Json{{"Game", game}}.dump());
    client->connect();
    runUntil([&] { return client->isMainServerActive(); });

    List<std::string> portChecks;
    for (const standin::Request& event : standin().requests("/event")) {
        if (event.body.value("type", "") == "run.step.client.port.check")
            portChecks.push_back(event.body.value("error/s", ""));
    }
    // One report, for the port that failed, and the bus hears of no error because the second port
    // worked.
    EXPECT_THAT(portChecks, ElementsAre(format("Port: {0}", closed)));
    EXPECT_THAT(busEvents, Not(Contains(ConnectionError)));
    EXPECT_TRUE(standin().isConnected(Service::Game)) << "logged in on the second port";
}

// A server that takes the socket and then says nothing, to the login or to the first packets after it, must not keep
// the player waiting for good: the connection ends, and says so, within the bound of its silence.
TEST_F(Session, AServerThatAcceptsTheLoginAndSaysNothingEndsTheConnectionWithinTheBoundOfSilence) {
    logInQuietly();
    client->close();
    settle();
    busEvents.clear();
    standin().stall(Service::Game);
    client->connect();
    // 20 seconds is past the 15 at which a silent session reconnects, yet a login that is still
    // waiting causes no event. At 30 seconds the limit of 25 has passed.
    runSeconds(20);
    EXPECT_THAT(busEvents, IsEmpty()) << "a slow login is waited for";
    runSeconds(10);
    EXPECT_FALSE(client->isMainServerActive());
    EXPECT_THAT(busEvents, Contains(ConnectionClosed));
    EXPECT_THAT(busEvents, Not(Contains(AuthenticationDone)));
    takeErrors();
}

TEST_F(Session, NoTokenOrKeyReachesTheLog) {
    logIn();
    // Forces a resume, so that the log also covers the frames of a reconnect.
    standin().cut(Service::Game);
    settle();
    takeErrors();

    List<std::string> secrets{standin().authToken(), service<ISettings>()->serviceSettings()->clientKey};
    for (const standin::TrafficEntry& entry : standin().traffic()) {
        // What follows "ACK " counts as a secret. The 4 skips that prefix: "ACK abc" gives "abc".
        if (const size_t ack = entry.text.find("ACK "); ack != std::string::npos)
            secrets.push_back(entry.text.substr(ack + 4));
    }
    // The token, the client key and three values from "ACK" frames. Without this check, a search
    // that found no such frame would let the loop below pass with less to look for.
    ASSERT_EQ(secrets.count(), 5);
    // Shows that the log does record outgoing handshake frames, so the absence of the secrets
    // means something.
    ASSERT_THAT(logText(), HasSubstr("OUT: RSY "));
    for (const std::string& secret : secrets)
        EXPECT_THAT(logText(), Not(HasSubstr(secret)));
}

} // namespace
} // namespace tw
