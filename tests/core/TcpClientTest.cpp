/*
 * Checks the cutting of a byte stream at zero bytes, then runs the TCP client against a loopback
 * socket that the test holds itself. connect() starts listening, lets the client connect and hands
 * back the accepted peer; from there a test sends or reads raw bytes and compares what the
 * client's callbacks have put into `events`. Those callbacks wait for the main thread, so a test
 * has to tick or settle before it looks.
 */
#include "base/Format.h"
#include "game/core/net/FrameSplitter.h"
#include "game/core/net/TcpClientZE.h"
#include "support/game/GameTest.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace tw {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(FrameSplitter, CutsAtZeroBytesAcrossReadsAndBoundsAFrame) {
    FrameSplitter splitter(4);
    // The bound of 4 lets BCDE through whole, and the empty frame between two zeroes is skipped.
    // 'far' and ' too long' pass the bound at the fifth byte: 'far t' is handed out once, and the
    // rest is swallowed up to the next zero, 'end' included. finish() gives the unended X a single
    // time.
    EXPECT_THAT(splitter.feed("A\0\0B"s), ElementsAre("A"));
    EXPECT_THAT(splitter.feed("CDE\0far"s), ElementsAre("BCDE"));
    EXPECT_THAT(splitter.feed(" too long"), ElementsAre("far t"));
    EXPECT_THAT(splitter.feed("and more"), IsEmpty());
    EXPECT_THAT(splitter.feed("end\0ok\0X"s), ElementsAre("ok"));
    EXPECT_EQ(splitter.finish(), "X");
    EXPECT_EQ(splitter.finish(), std::nullopt);
}

/// The test plays the peer on a socket of its own.
class TcpClient : public GameTest {
protected:
    TcpClient() {
        // The port is left at 0, so the system picks a free one, which getsockname() reads back.
        // The socket is bound but not yet listening, and the refused connection below depends on
        // that.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(listener.get(), generic, size), 0);
        ::getsockname(listener.get(), generic, &size);
        port = ntohs(address.sin_port);
        renewClient();
    }

    /// A client serves one connection.
    void renewClient() {
        client = IoCHelper::instantiate<TcpClientZE>();
        client->onConnected += [this] { events.push_back("connected"); };
        client->onConnectionError += [this](const std::string& reason) { events.push_back(reason); };
        client->onReceived += [this](const std::string& frame) { events.push_back(frame); };
        client->onClosed += [this] { events.push_back("closed"); };
    }

    FileDescriptor connect() {
        ::listen(listener.get(), 1);
        EXPECT_TRUE(client->connect("localhost", port));
        return FileDescriptor(::accept(listener.get(), nullptr, nullptr));
    }

    static std::string readToEnd(const FileDescriptor& peer) {
        std::string bytes(100, '\0');
        // MSG_WAITALL holds the call until 100 bytes are there or the stream ends, so a shorter
        // result also shows that the client has closed.
        bytes.resize(static_cast<size_t>(::recv(peer.get(), bytes.data(), bytes.size(), MSG_WAITALL)));
        return bytes;
    }

    void waitForNetwork() override {
        while (!client->isIdle())
            std::this_thread::yield();
    }

    FileDescriptor listener{::socket(AF_INET, SOCK_STREAM, 0)};
    int port = 0;
    Ptr<TcpClientZE> client;
    List<std::string> events;
};

TEST_F(TcpClient, DeliversFramesOnTheMainThreadAndNoticesTheEndOfTheStream) {
    {
        const FileDescriptor peer = connect();
        EXPECT_FALSE(client->connect("localhost", port));
        const std::string bytes = "A\0"s + std::string(10'000, 'B') + "\0"s;
        ::send(peer.get(), bytes.data(), bytes.size(), 0);
    }
    waitForNetwork();
    EXPECT_THAT(events, IsEmpty());
    tick();
    EXPECT_THAT(events, ElementsAre("connected", "A", std::string(10'000, 'B'), "closed"));
    EXPECT_FALSE(client->isConnected());
}

// What a peer that closes within a frame leaves would read as another frame: a login with half its key, a resume
// from packet 1 instead of 12. It is dropped, and the log tells of it without the key.
TEST_F(TcpClient, BytesWithoutTheirEndingZeroAtTheCloseAreNoFrame) {
    for (const std::string& tail : {"ACK 5f3a"s, "RSY 1"s, "X"s}) {
        SCOPED_TRACE(tail);
        events.clear();
        {
            const FileDescriptor peer = connect();
            const std::string bytes = "HI\0"s + tail;
            ::send(peer.get(), bytes.data(), bytes.size(), 0);
        }
        settle();
        EXPECT_THAT(events, ElementsAre("connected", "HI", "closed"));
        // For 'ACK 5f3a' this is 8 bytes beginning 'ACK'. 'X' has no space, so find() gives npos
        // and substr() takes the whole text.
        const std::string dropped =
            format("its {0} bytes so far, beginning '{1}', are dropped", tail.size(), tail.substr(0, tail.find(' ')));
        EXPECT_EQ(countLogged(dropped), 1) << logText();
        EXPECT_EQ(countLogged("5f3a"), 0);
        renewClient();
    }
}

TEST_F(TcpClient, SendsWhatWasQueuedBeforeClosing) {
    // Text sent before there is a connection is dropped, not kept for later.
    client->send("lost");
    const FileDescriptor peer = connect();
    client->send("one");
    settle();
    client->send("two");
    client->closeSync();
    EXPECT_EQ(readToEnd(peer), "one\0two\0"s);
    tick();
    EXPECT_THAT(events, ElementsAre("connected", "closed"));
}

TEST_F(TcpClient, APeerThatHangsUpDuringAWriteEndsOnlyTheConnection) {
    {
        const FileDescriptor peer = connect();
        // 32 MiB is more than socket buffers commonly take, so the write is still under way when
        // the peer has read its 100 bytes and closes.
        client->send(std::string(size_t{32} << 20, 'x'));
        readToEnd(peer);
    }
    settle();
    EXPECT_THAT(events, ElementsAre("connected", "closed"));
    expectError("[TcpClientZE] Socket exception:");
}

TEST_F(TcpClient, ARefusedConnectionIsReportedOnceWithBothFailures) {
    // Nobody listens on the bound port, so the system refuses. The failures for both address
    // families arrive joined in one event, with no 'closed' after it.
    client->connect("127.0.0.1", port);
    settle();
    EXPECT_THAT(events, ElementsAre(testing::AllOf(HasSubstr("AddressFamily.InterNetwork failed with"),
                                                   HasSubstr("\n\nAddressFamily.InterNetworkV6 failed with"))));
    expectError("[TcpClientZE] Connection error:");
}

} // namespace
} // namespace tw
