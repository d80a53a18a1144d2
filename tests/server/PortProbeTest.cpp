// The probe of a front server's port, against listeners of the test's own on loopback.

#include "game/server/connection/PortProbe.h"
#include "game/core/net/FileDescriptor.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>

namespace tw {
namespace {

using namespace std::chrono_literals;

/// A loopback listener with a queue of `backlog` connections that nobody takes.
struct Listener {
    explicit Listener(int backlog) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(socket.get(), generic, size), 0);
        EXPECT_EQ(::listen(socket.get(), backlog), 0);
        ::getsockname(socket.get(), generic, &size);
        port = ntohs(address.sin_port);
    }

    FileDescriptor socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int port = 0;
};

TEST(PortProbe, AnOpenPortAnswersAndAClosedOneDoesNot) {
    std::optional<Listener> listener(std::in_place, 8);
    const int port = listener->port;
    EXPECT_TRUE(checkPort("127.0.0.1", port));
    EXPECT_TRUE(checkPort("localhost", port));
    listener.reset();
    EXPECT_FALSE(checkPort("127.0.0.1", port));
    EXPECT_FALSE(checkPort("localhost", port));
}

TEST(PortProbe, AHostThatDropsConnectionAttemptsIsGivenUpAtTheBound) {
    // A queue of none is full with one connection waiting, and then the system drops every further attempt unanswered.
    Listener listener(0);
    const FileDescriptor waiting(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(listener.port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(waiting.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    constexpr auto bound = 200ms;
    const auto start = std::chrono::steady_clock::now();
    std::packaged_task<bool()> probe([port = listener.port] { return checkPort("127.0.0.1", port, bound); });
    std::future<bool> answered = probe.get_future();
    std::thread prober(std::move(probe));
    // A probe without a bound waits for the system's own, minutes; closing the listener lets its next resend be
    // refused, so that a failing run ends.
    const bool returned = answered.wait_for(5s) == std::future_status::ready;
    if (!returned)
        listener.socket = FileDescriptor();
    prober.join();
    ASSERT_TRUE(returned) << "the probe was still waiting after 5 s";
    EXPECT_FALSE(answered.get());
    EXPECT_GE(std::chrono::steady_clock::now() - start, bound);
}

} // namespace
} // namespace tw
