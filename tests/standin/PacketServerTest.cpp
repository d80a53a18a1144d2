/*
 * Talks to the game service of a StandIn over a real loopback socket and compares what comes back
 * frame by frame. A frame ends with a zero byte, and a packet carries its number before '>'.
 * Client and server number their packets separately, so an expected number depends on everything
 * sent earlier in the same test. Tests open one or more Wire clients, usually log in first, and
 * then steer time and faults through the shared StandIn.
 */
#include "standin/StandIn.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::standin {
namespace {

const std::string kClosed = "<closed>";

/// A bare client that sends and receives frames.
class Wire {
public:
    explicit Wire(const StandIn& standIn) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // Ten seconds bound each receive, so a missing answer shows up as "<silence>" instead of
        // hanging the test.
        const timeval patience{10, 0};
        const int on = 1;
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(standIn.port(Service::Game)));
        isConnected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Wire() { close(_socket); }

    // The extra byte is the zero that c_str() guarantees, and it ends the frame. MSG_NOSIGNAL
    // turns a write to a closed connection into an error instead of a signal that would kill the
    // test process.
    void send(const std::string& frame) { ::send(_socket, frame.c_str(), frame.size() + 1, MSG_NOSIGNAL); }

    /// The next frame; what there was of it, followed by kClosed, when the connection ends first.
    std::string next() {
        std::string frame;
        // An orderly close makes recv return 0 without setting errno, so an old EAGAIN would
        // otherwise be reported as silence.
        errno = 0;
        for (char byte = 0; recv(_socket, &byte, 1, 0) == 1; frame += byte) {
            if (byte == '\0')
                return frame;
        }
        return frame + (errno == EAGAIN ? "<silence>" : kClosed);
    }

    std::string ask(const std::string& frame) {
        send(frame);
        return next();
    }

    bool isConnected = false;

private:
    int _socket;
};

// The number serves as packet number and as cmd_id, so an answer can be matched to its request
// even when the server's own numbering differs.
std::string ping(int number) {
    return std::to_string(number) + R"(>PAS JSN {"name":"ping","cmd_id":)" + std::to_string(number) + "}";
}

std::int64_t answeredIn(const std::string& frame) {
    // Without a '>' find gives npos, and npos + 1 wraps to 0, so the whole frame is parsed.
    // Malformed JSON gives a discarded value, not an exception.
    return numberAt(Json::parse(frame.substr(frame.find('>') + 1), nullptr, false), "cmd_id");
}

class PacketServerTest : public testing::Test {
protected:
    /// Returns the reconnect key.
    std::string logIn(Wire& wire, const std::string& extra = "e30=") {
        const std::string answer = wire.ask("SYN QUE Game " + standIn.authToken() + ' ' + extra);
        EXPECT_TRUE(answer.starts_with("ACK ")) << answer;
        return answer.substr(4);
    }

    StandIn standIn;
};

TEST_F(PacketServerTest, AnswersInNumberedPacketsAndCompressesLargeOnes) {
    EXPECT_TRUE(Wire(standIn).isConnected); // the empty probe
    Wire wire(standIn);
    wire.send("1>NOOP"); // ahead of the login
    // The login answer must come first although NOOP was sent earlier; POON is read only after it.
    logIn(wire);
    EXPECT_EQ(wire.next(), "1>POON");
    EXPECT_EQ(wire.ask("2>HELO"), "2>HI");
    EXPECT_EQ(answeredIn(wire.ask(ping(3))), 3);
    standIn.push("news", {{"text", std::string(10000, 'x')}});
    // The push is number 4 because POON, HI and the ping answer took 1 to 3.
    EXPECT_TRUE(wire.next().starts_with("4>D"));
    EXPECT_NE(wire.ask("4>PAS JSN {oops").find("bad_request"), std::string::npos);
    EXPECT_EQ(wire.ask("oops"), "ERR bad packet");
    EXPECT_EQ(wire.next(), kClosed);
}

TEST_F(PacketServerTest, TurnsAwayStrangersAndTellsTheFirstOfTwoDevices) {
    EXPECT_NE(Wire(standIn).ask("SYN QUE Game guess e30=").find("@authentication_failed"), std::string::npos);
    EXPECT_EQ(Wire(standIn).ask("RSY guess 0"), "ERR unknown session");

    Wire first(standIn);
    Wire second(standIn);
    logIn(first, "one");
    logIn(second, "two");
    EXPECT_NE(first.next().find("@duplicate_found"), std::string::npos);
    EXPECT_EQ(first.next(), kClosed);
}

TEST_F(PacketServerTest, AResumeRepeatsLostAnswersAndRunsEachRequestOnce) {
    Wire broken(standIn);
    const std::string key = logIn(broken);
    // One whole packet passes, then three bytes of the next, which are exactly "2>{".
    standIn.cutAfter(Service::Game, Direction::ToClient, 1, 3);
    EXPECT_EQ(answeredIn(broken.ask(ping(1))), 1);
    EXPECT_EQ(broken.ask(ping(2)), "2>{" + kClosed);

    Wire resumed(standIn);
    // The client says that packet 1 was the last it got whole. The server has seen requests 1 and
    // 2, hence 3, and then repeats answer 2.
    EXPECT_EQ(resumed.ask("RSY " + key + " 1"), "RSY 3");
    EXPECT_EQ(answeredIn(resumed.next()), 2);
    for (const int number : {4, 2, 3, 4}) // one that overtakes the resend, and one that has run already
        resumed.send(ping(number));
    EXPECT_EQ(answeredIn(resumed.next()), 3);
    EXPECT_EQ(answeredIn(resumed.next()), 4);
    // Pings 1 to 4 ran once each: the repeated 2 and 4 add nothing, and the early 4 waited for 3.
    EXPECT_EQ(standIn.requests("ping").size(), 4U);
}

TEST_F(PacketServerTest, FaultsHoldBackOrRefuse) {
    Wire wire(standIn);
    logIn(wire);
    standIn.setTime(1000);
    standIn.delay("ping", 5);
    wire.send(ping(1));
    // HI overtakes the delayed ping and takes server number 1, so numbers follow the order of
    // sending, not of the requests.
    EXPECT_EQ(wire.ask("2>HELO"), "1>HI");
    standIn.advance(5);
    EXPECT_EQ(answeredIn(wire.next()), 1);

    standIn.refuse("ping", "busy");
    standIn.stall(Service::Game);
    wire.send(ping(3));
    standIn.settle();
    EXPECT_FALSE(standIn.inFlight());
    EXPECT_TRUE(standIn.refusals().empty());
    standIn.stall(Service::Game, false);
    // Packet 3 follows HI and the delayed answer, and the time is 1000 + 5. The refusal shows only
    // once the stall is lifted.
    EXPECT_EQ(wire.next(), R"(3>{"name":"FAIL","type":"busy","srv_time":1005,"cmd_id":3})");

    standIn.setDown(Service::Game);
    EXPECT_FALSE(Wire(standIn).isConnected);
    standIn.setDown(Service::Game, false);
    EXPECT_TRUE(Wire(standIn).isConnected);
}

} // namespace
} // namespace tw::standin
