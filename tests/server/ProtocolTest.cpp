// The packet connection, frame by frame, against a peer that the test plays.

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/net/FrameSplitter.h"
#include "game/server/connection/XConnection.h"
#include "support/game/FakeNetwork.h"
#include "support/game/GameTest.h"

#include <zlib.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Plays the server's side of the packet connection: frames are handed to a fake socket, and the
// test compares what the connection sends, which packets it passes on, whether it closes and what
// it logs. Most tests begin with logIn(), which opens a session and clears the records, and break
// the socket with breakAndRestore(), whose result tells the last packet that the connection counts
// as received. Reading the sent lines or the errors also empties them, so a comparison covers just
// what came since the one before. A packed body is a 'D' and then zlib data in Base64.
std::string compressed(const std::string& body) {
    // The size goes in as the room there is and comes back as the length written. Without the
    // resize below, the unused zero bytes would be encoded too.
    uLongf size = compressBound(body.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(body.data()), body.size());
    bytes.resize(size);
    return 'D' + text::toBase64(bytes);
}

class Protocol : public GameTest {
protected:
    // The handlers are attached once, as a test keeps one connection through all its logins.
    Protocol() {
        connection->onData += [this](const Json& data) { names.push_back(data["name"].text()); };
        connection->onConnectionClosed += [this] { ++closings; };
    }

    // A reconnect makes another socket the latest, so a reference kept from before a break would
    // point to the old one.
    FakeNetworkClient& socket() { return network->latest(); }
    List<std::string> takeSent() { return std::exchange(socket().sent, {}); }

    // Starts a new session on the same connection, with packet numbers from 1 again. The records
    // are cleared last, so nothing from the login or an earlier case is counted.
    void logIn() {
        connection->connect("host", 1, ServerType::Game);
        socket().accept();
        socket().onReceived("ACK key");
        names.clear();
        closings = 0;
    }

    void sendPings(int count) {
        for (int i = 0; i < count; ++i)
            connection->sendPing();
    }

    /// Breaks the socket, and gives the resume that the next one carries.
    std::string breakAndRestore() {
        // The end of the socket makes the connection open the next one at once, so the line below
        // already accepts the new socket.
        socket().end();
        socket().accept();
        connection->restore();
        takeErrors();
        // Taking the sent lines here leaves the list empty, so a later takeSent() begins after the
        // resume.
        return takeSent().back();
    }

    /// Whether the connection closes its socket and is given up once that has ended.
    bool isGivenUp() {
        // The connection merely asks for the close; the fake socket has to report its end before
        // the connection gives up.
        if (socket().closeRequested)
            socket().end();
        return closings == 1 && !connection->ready();
    }

    // Members are built in the order they are declared, so the fake network must stand before the
    // connection that uses it.
    Ptr<FakeNetwork> network = make<FakeNetwork>(ioc());
    Ptr<XConnection> connection = IoCHelper::instantiate<XConnection>();
    List<std::string> names;
    int closings = 0;
};

TEST_F(Protocol, NumberedPacketsWaitForTheLoginAndTheResume) {
    connection->connect("host", 1, ServerType::Game);
    // Sent before there is a socket: the packet is kept back, and gets its number 1 on the wire
    // after the ACK.
    connection->send(Json::object({{"a", 1}}));
    socket().accept();
    connection->authenticate("game-1", "token", Json::object({{"main", 1}}));
    EXPECT_THAT(takeSent(), ElementsAre("SYN QUE game-1 token eyJtYWluIjoxfQ=="));
    socket().onReceived("ACK key");
    // Fifteen seconds without traffic bring a NOOP, which takes a number like any other packet.
    advance(15'000);
    EXPECT_THAT(takeSent(), ElementsAre(R"(1>PAS JSN {"a":1})", "2>NOOP"));

    socket().onReceived("1>POON");
    // A number without a body is no whole packet, so the resume below still names 1.
    socket().onReceived("2>");
    EXPECT_EQ(breakAndRestore(), "RSY key 1");
    // The ping comes before the peer's resume and must wait, or it would overtake packet 2, which
    // is still to be sent again.
    connection->sendPing();
    EXPECT_THAT(takeSent(), IsEmpty());
    // The number is the first packet the peer lacks, so sending starts at 2 itself.
    socket().onReceived("RSY 2");
    EXPECT_THAT(takeSent(), ElementsAre("2>NOOP", "3>HELO"));

    breakAndRestore();
    socket().onReceived("RSY 2");
    EXPECT_THAT(takeSent(), ElementsAre("2>NOOP", "3>HELO")) << "resent packets must stay in the buffer";
}

TEST_F(Protocol, AResumeIsServedFromTheLastFourHundredPackets) {
    // Of 450 packets the last 400 are kept, numbers 51 to 450. "RSY 51" brings all of them, "RSY
    // 450" one, and "RSY 500" none without being a fault. Number 50 is gone, so the session cannot
    // go on; -1 stands for that.
    const std::pair<const char*, int> cases[] = {{"RSY 51", 400}, {"RSY 450", 1}, {"RSY 500", 0}, {"RSY 50", -1},
                                                 {"RSY 0", -1},   {"RSY", -1},    {"RSY x", -1}};
    for (const auto& [answer, resent] : cases) {
        SCOPED_TRACE(answer);
        logIn();
        sendPings(450);
        breakAndRestore();
        socket().onReceived(answer);
        EXPECT_EQ(takeSent().count(), std::max(resent, 0));
        EXPECT_EQ(isGivenUp(), resent < 0);
        EXPECT_EQ(takeErrors().empty(), resent >= 0);
    }
}

TEST_F(Protocol, FramesAreCutIntoPacketsOnlyOutsideJsonValues) {
    // Base64 without padding may end in digits, right before the next packet's number.
    std::string endsInDigit;
    std::string itsName;
    // Tries names of changing length until the Base64 ends in a digit; one that ends in padding is
    // passed over.
    for (int i = 0; endsInDigit.empty() || !text::isDigit(endsInDigit.back()); ++i) {
        itsName = text::repeat("z", i % 3) + std::to_string(i);
        endsInDigit = compressed("{'name':'" + itsName + "'}");
    }
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(1>{"name":"a"}2>{"name":"b"})", {"a", "b"}},
        {R"(1>{"name":"5>3 \"}7>"}2>{'name':'9>}'})", {"5>3 \"}7>", "9>}"}},
        {"1>" + compressed(R"({"name":"x"})") + "2>POON", {"x"}},
        {"1>" + endsInDigit + R"(2>{"name":"b"})", {itsName, "b"}},
        {R"(1>{"name":"a"}2>POON3>{"name":"b"})", {"a", "b"}},
    };
    for (const auto& [frame, expected] : cases) {
        SCOPED_TRACE(frame);
        logIn();
        socket().onReceived(frame);
        // A line with no number in front is dropped without an error and does not move the count.
        socket().onReceived("letters>ignored");
        EXPECT_THAT(names, ElementsAreArray(expected));
        EXPECT_THAT(takeErrors(), IsEmpty());
        // Counts packets and not names, so a POON counts too. The search looks at the raw frame: a
        // new case with "3>" inside a value would be taken for three packets.
        EXPECT_EQ(breakAndRestore(), frame.find("3>") == std::string::npos ? "RSY key 2" : "RSY key 3");
    }
}

TEST_F(Protocol, APacketThatCameBeforeIsDroppedAndOneAfterAGapBringsTheResume) {
    logIn();
    socket().onReceived(R"(1>{"name":"a"}2>{"name":"b"})");
    socket().onReceived(R"(2>{"name":"b"})");
    // A frame may mix old and new packets: 1 and 2 are skipped and 3 is passed on.
    socket().onReceived(R"(1>{"name":"a"}2>{"name":"b"}3>{"name":"c"})");
    EXPECT_THAT(names, ElementsAre("a", "b", "c")) << "each once";
    EXPECT_THAT(takeErrors(), IsEmpty());

    // Packet 4 was due, so 5 is not passed on, nor is 6 after it. The count stays at 3, and the
    // peer sends both missing packets again after the resume.
    socket().onReceived(R"(5>{"name":"e"})");
    socket().onReceived(R"(6>{"name":"f"})");
    EXPECT_THAT(names, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(socket().closeRequested) << "packet 4 was lost";
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Packets from 4 to 4 were lost")));
    EXPECT_EQ(breakAndRestore(), "RSY key 3");
    socket().onReceived("RSY 1");
    socket().onReceived(R"(4>{"name":"d"}5>{"name":"e"})");
    EXPECT_THAT(names, ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_EQ(closings, 0);
}

TEST_F(Protocol, ABadFrameEndsTheConnection) {
    // The limit on packed data holds for its unpacked size: the body of spaces is one byte too
    // long, however small it is when packed.
    const std::pair<std::string, const char*> cases[] = {
        {"12x", "Expected '>' but 'x' found"},
        {"12", "No packets found"},
        {R"({"name":"5>3")", "No packets found"},
        {R"(1>{"name":"a"} trailing)", "Faulty packet parsing"},
        {"1>Dnot base64", "Faulty packet parsing"},
        {"99999999999>POON", "Faulty packet parsing"},
        {"1>" + compressed(std::string(PacketReader::kMaxInflatedSize + 1, ' ')), "Faulty packet parsing"},
        {std::string(kMaxFrameSize + 1, 'x'), "Faulty packet parsing"},
        {"ERR", "Connection closed!"},
    };
    for (const auto& [frame, error] : cases) {
        SCOPED_TRACE(frame.substr(0, 40));
        logIn();
        socket().onReceived(frame);
        // Some of these frames could be the start of a packet cut in two; that more follows makes
        // them a fault. Nothing may be passed on after it.
        socket().onReceived(R"(2>{"name":"after the end"})");
        EXPECT_TRUE(isGivenUp());
        EXPECT_TRUE(connection->isMayReconnect());
        // Not even the whole packet in front of " trailing" is passed on.
        EXPECT_THAT(names, IsEmpty());
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(error)));
    }
}

// The peer's close within a frame hands its unfinished tail on: the socket is lost, not the session, and the resume
// asks for that packet again. A frame that would not parse and is followed by more, or by a second of silence, is a
// fault of the stream, which ends the connection.
TEST_F(Protocol, AFrameCutByThePeersCloseIsResumedAndOneThatStaysEndsTheConnection) {
    for (const std::string& tail : {std::string(R"(2>{"na)"), std::string("22"), std::string("2>Dx")}) {
        SCOPED_TRACE(tail);
        logIn();
        socket().onReceived(R"(1>{"name":"a"})");
        socket().onReceived(tail);
        // The tail is held without an error for now, as the rest or the peer's close may still
        // come.
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_EQ(breakAndRestore(), "RSY key 1");
        socket().onReceived("RSY 1");
        socket().onReceived(R"(2>{"name":"b"})");
        EXPECT_THAT(names, ElementsAre("a", "b"));
        EXPECT_EQ(closings, 0);
        EXPECT_TRUE(connection->ready());
    }

    logIn();
    socket().onReceived(R"(1>{"na)");
    // 900 ms of silence leave the socket open, and 1100 ms are past the one second allowed.
    advance(900);
    EXPECT_FALSE(socket().closeRequested);
    advance(200);
    EXPECT_TRUE(isGivenUp());
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("Faulty packet parsing")));
}

TEST_F(Protocol, ReconnectsWaitEverLongerUntilFifteenSecondsOfSilence) {
    constexpr int kStep = 50;
    logIn();
    socket().end();
    EXPECT_EQ(network->clients.count(), 2) << "the first attempt goes at once";
    List<int64_t> pauses;
    // A round refuses the newest attempt, then moves the clock in steps of 50 ms until the next
    // attempt or the end. The last wait brings no attempt and is not noted.
    while (closings == 0) {
        socket().onConnectionError("refused");
        const int64_t failed = clock()->steady().wholeMilliseconds();
        const int attempts = network->clients.count();
        while (network->clients.count() == attempts && closings == 0)
            advance(kStep);
        if (closings == 0)
            pauses.push_back(clock()->steady().wholeMilliseconds() - failed);
    }
    // The pause doubles from 250 ms up to 4000. These add up to 11,750 ms, and another 4000 would
    // go past the 15 seconds.
    EXPECT_THAT(pauses, ElementsAre(250, 500, 1000, 2000, 4000, 4000));
    EXPECT_TRUE(isGivenUp());
    takeErrors();

    logIn();
    socket().end();
    socket().onConnectionError("refused");
    advance(250);
    socket().accept();
    connection->restore();
    // The peer's answer to the resume is what sets the pauses back: the next refusal waits 250 ms
    // again and not 500.
    socket().onReceived("RSY 1");
    socket().end();
    socket().onConnectionError("refused");
    const int attempts = network->clients.count();
    advance(250);
    EXPECT_EQ(network->clients.count(), attempts + 1) << "a resume starts the pauses over";
    takeErrors();
}

TEST_F(Protocol, TheReconnectKeyIsMaskedInEveryFormOfFrame) {
    const std::string packed = compressed("ACK s3cret");
    for (const std::string& frame : List<std::string>{"1>ACK s3cret", packed, R"(1>{"name":"a"}2>ACK s3cret)"}) {
        logIn();
        socket().onReceived(frame);
        // The key is masked in the log alone; the connection must still resume with the real one.
        EXPECT_THAT(breakAndRestore(), HasSubstr("RSY s3cret"));
    }
    EXPECT_THAT(logText(), HasSubstr(" IN-DECODED: ACK "));
    EXPECT_THAT(logText(), Not(HasSubstr("s3cret")));
    // The packed form must stay out of the log too, as anyone could unpack the key from it.
    EXPECT_THAT(logText(), Not(HasSubstr(packed)));
}

} // namespace
} // namespace tw
