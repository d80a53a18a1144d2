#include "standin/StandIn.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

using namespace tw::standin;

namespace {

/// Blocked before any thread starts, so that only the waiting main thread receives them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void printAddresses(const StandIn& standIn) {
    for (const Service service : kPacketServices)
        std::printf("%s 127.0.0.1:%d\n", nameOf(service), standIn.port(service));
    // The path is made absolute so that it holds for a reader with another working directory.
    std::printf("ca-file %s\nrouter %s\n", absolute(standIn.caFile()).c_str(), standIn.url().c_str());
    // A program that starts this one through a pipe would otherwise not see the addresses while
    // main() sleeps.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    options.askConsent = true;
    options.recordTraffic = false;
    std::string dataDir;

    CLI::App app("Plays Tidewell's servers on loopback until it is interrupted.", "tidewell-standin");
    app.add_option("--data-dir", dataDir, "Where the certificate and the players are kept (default: nothing is kept)");
    app.add_option("--port", options.port, "The HTTPS port (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--profile", options.profile, "What a new player starts with: newcomer (default) or veteran");
    app.add_option("--client-key", options.clientKey, "The key with which clients sign their registration");
    app.add_option("--restart-in", options.restartIn,
                   "Plans a restart of the game server this many seconds after the start, announced to the players")
        ->check(CLI::PositiveNumber);
    // Bad options and --help return from main() here, before any server is started.
    CLI11_PARSE(app, argc, argv);
    options.dataDir = dataDir;

    try {
        // Must precede the making of standIn, since new threads inherit the mask. Unblocked,
        // either signal would by default kill the process without running any destructor.
        const sigset_t stopSignals = blockStopSignals();
        const StandIn standIn(options);
        printAddresses(standIn);
        int received = 0;
        // Takes the pending signal without a handler, so that the ordinary return below can clean
        // up.
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tidewell-standin: %s\n", error.what());
        return 1;
    }
}
