// A terminal for the developers' inspector: start the game with --inspector at the address that this prints, then
// type "dump" for the player document, "scene" for the scene's objects, or any command as a JSON object.
#include "standin/inspector/InspectionPeer.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

using namespace tw::standin;

namespace {

constexpr auto kAnswerWait = std::chrono::seconds(10);
constexpr auto kPollStep = std::chrono::milliseconds(20);

// Polls for the answer with that number. Input is not read meanwhile, so the next command may wait
// ten seconds; an answer that comes after the deadline is not printed, as its number is forgotten
// by then.
void printAnswer(const InspectionPeer& peer, int from) {
    // The steady clock keeps the wait right even when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<Json> answer = peer.answer(from)) {
            std::cout << answer->dump(2) << std::endl;
            return;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    std::cout << "no answer yet" << (peer.deviceId().empty() ? ": no game has connected" : "") << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    CLI::App app("Looks into a Tidewell client that was started with --inspector.", "tidewell-inspector");
    app.add_option("--port", port, "The port to listen on (default: a free one)")->check(CLI::Range(0, 65535));
    // Returns from main() with the parser's exit code on a bad option or after --help.
    CLI11_PARSE(app, argc, argv);

    InspectionPeer peer(port);
    std::printf("inspector 127.0.0.1:%d\n", peer.port());
    // Output to a pipe is buffered in full, so without this a script reading the address would get
    // nothing yet.
    std::fflush(stdout);
    // Hints and complaints go to stderr, which leaves stdout to the address and the answers.
    std::cerr << "commands: dump, scene, a JSON object such as {\"cmd\": \"updateStorage\"}, quit" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "quit")
            break;
        Json command;
        if (line == "dump")
            command = InspectionPeer::dumpDocument();
        else if (line == "scene")
            command = InspectionPeer::listScene();
        else
            command = Json::parse(line, nullptr, false);
        // Catches text that is not JSON as well as arrays and bare numbers; request() needs an
        // object to write "from" into.
        if (!command.is_object()) {
            std::cerr << "not a command: " << line << std::endl;
            continue;
        }
        printAnswer(peer, peer.request(command));
    }
    return 0;
}
