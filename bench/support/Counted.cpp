#include "Counted.h"

#include "base/Error.h"

#include <valgrind/callgrind.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tw::bench {

namespace {

/// Where the simulator writes the figures that a `Tally` reads; the counting command sets it for the program.
constexpr const char* kFolderVariable = "TIDEWELL_COUNTS";
/// The status of a program that could not be found, from the shell and `env` alike.
constexpr int kNotFound = 127;

/// Caches of one size on every machine, so that a count does not depend on the caches of the one it ran on: those of
/// a common desktop processor, which the game's data mostly fits in.
constexpr const char* kCaches[] = {"--I1=32768,8,64", "--D1=32768,8,64", "--LL=8388608,16,64"};

/// The simulator numbers the files of its figures from one, in the order asked.
std::string dumpFile(int dump) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) {
        throw Error(std::string("Counting needs ") + kFolderVariable + ", which the counting command sets");
    }
    return std::string(folder) + "/counts." + std::to_string(getpid()) + "." + std::to_string(dump);
}

/// The simulator counts only while a thread is in one of these, and tells them apart by name. Each body differs, so
/// that the compiler does not fold them into one.
volatile int lastPiece = 0;

template <int Piece>
[[gnu::noinline]] void countedPiece(const std::function<void()>& work) {
    lastPiece = Piece;
    work();
}

template <int... Pieces>
constexpr auto piecesOf(std::integer_sequence<int, Pieces...> /*unused*/) {
    return std::array{&countedPiece<Pieces>...};
}

constexpr auto kPieces = piecesOf(std::make_integer_sequence<int, Tally::kMostPieces>());

constexpr const char* kPieceFunctions = "--toggle-collect=*countedPiece<*";
const std::regex kPieceName(R"(countedPiece<(\d+)>)");

} // namespace

bool isCounting() {
    return RUNNING_ON_VALGRIND != 0;
}

std::vector<std::string> countingCommand(const std::string& folder, const std::string& program,
                                         const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"env",
                                        std::string(kFolderVariable) + "=" + folder,
                                        "valgrind",
                                        "--tool=callgrind",
                                        "--quiet",
                                        "--instr-atstart=no",
                                        "--collect-atstart=no",
                                        kPieceFunctions,
                                        "--cache-sim=yes",
                                        "--log-file=" + folder + "/simulator.%p.log",
                                        "--callgrind-out-file=" + folder + "/counts.%p"};
    command.insert(command.end(), std::begin(kCaches), std::end(kCaches));
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

namespace {

/// The exit status of `command`, run to its end; -1 when it ended by a signal. Throws when it cannot be started.
int exitStatus(const std::vector<std::string>& command) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> words;
        for (const std::string& word : command) {
            words.push_back(const_cast<char*>(word.c_str()));
        }
        words.push_back(nullptr);
        execvp(words[0], words.data());
        std::fprintf(stderr, "Could not run %s: %s\n", words[0], std::strerror(errno));
        std::_Exit(kNotFound);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw Error("Could not run " + command.front());
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

void runToTheEnd(const std::vector<std::string>& command) {
    const int status = exitStatus(command);
    if (status != 0) {
        throw Error(command.front() + " did not end well (status " + std::to_string(status) + ")");
    }
}

void runCounted(const std::string& folder, const std::string& program, const std::vector<std::string>& arguments) {
    const int status = exitStatus(countingCommand(folder, program, arguments));
    if (status == kNotFound) {
        throw Error("The figures are counted by valgrind, which is not installed: ./dev installs it");
    }
    if (status != 0) {
        printSimulatorLogs(folder);
        throw Error(program + " did not end well on the simulator (status " + std::to_string(status) + ")");
    }
}

void printSimulatorLogs(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".log") {
            std::ifstream log(entry.path());
            std::cerr << log.rdbuf();
        }
    }
}

Instrumented::Instrumented() {
    CALLGRIND_START_INSTRUMENTATION;
}

Instrumented::~Instrumented() {
    CALLGRIND_STOP_INSTRUMENTATION;
}

void Tally::count(const std::function<void()>& work) {
    if (_pieces == kMostPieces) {
        throw Error("A tally counts at most " + std::to_string(kMostPieces) + " pieces");
    }
    kPieces[static_cast<std::size_t>(_pieces++)](work);
}

std::vector<Counts> Tally::read() {
    static int dumps = 0;
    CALLGRIND_DUMP_STATS_AT("tally");
    const std::string file = dumpFile(++dumps);
    const std::vector<Counts> counts = readTally(file, std::exchange(_pieces, 0));
    std::filesystem::remove(file);
    return counts;
}

std::vector<Counts> readTally(const std::string& file, int pieces) {
    std::ifstream in(file);
    if (!in) {
        throw Error("The simulator wrote no figures to " + file);
    }
    // A function's name is written once, with a number that stands for it afterwards: "fn=(12) name" or "cfn=(12) name"
    // where it first comes, "cfn=(12)" in the calls after.
    std::map<std::string, int> pieceOfName;
    std::vector<std::vector<double>> totals(static_cast<std::size_t>(pieces));
    std::vector<std::string> events;
    std::size_t positions = 1;
    int callee = -1;
    bool callCosts = false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        if (callCosts) {
            // The line after a call holds its position and then what the call cost, the callee's work included.
            callCosts = false;
            if (callee < 0 || callee >= pieces) {
                continue;
            }
            std::string position;
            for (std::size_t i = 0; i < positions; ++i) {
                words >> position;
            }
            std::vector<double>& sum = totals[static_cast<std::size_t>(callee)];
            sum.resize(events.size());
            double value = 0;
            for (std::size_t i = 0; i < events.size() && words >> value; ++i) {
                sum[i] += value;
            }
            continue;
        }
        std::string key;
        words >> key;
        if (key == "events:") {
            for (std::string event; words >> event;) {
                events.push_back(event);
            }
        } else if (key == "positions:") {
            positions = 0;
            for (std::string kind; words >> kind;) {
                ++positions;
            }
        } else if (key.starts_with("fn=") || key.starts_with("cfn=")) {
            const bool isCall = key.front() == 'c';
            const std::string id = key.substr(key.find('=') + 1);
            std::string name;
            std::getline(words, name);
            std::smatch piece;
            if (std::regex_search(name, piece, kPieceName)) {
                pieceOfName[id] = std::stoi(piece[1]);
            }
            if (isCall) {
                const auto known = pieceOfName.find(id);
                callee = known == pieceOfName.end() ? -1 : known->second;
            }
        } else if (key.starts_with("calls=")) {
            callCosts = true;
        }
    }
    auto column = [&events](const std::vector<double>& sum, const char* event) {
        for (std::size_t i = 0; i < events.size() && i < sum.size(); ++i) {
            if (events[i] == event) {
                return sum[i] / 1e6;
            }
        }
        return 0.0;
    };
    std::vector<Counts> counts;
    for (int piece = 0; piece < pieces; ++piece) {
        const std::vector<double>& sum = totals[static_cast<std::size_t>(piece)];
        const Counts each{.instructions = column(sum, "Ir"),
                          .firstLevelMisses = column(sum, "I1mr") + column(sum, "D1mr") + column(sum, "D1mw"),
                          .lastLevelMisses = column(sum, "ILmr") + column(sum, "DLmr") + column(sum, "DLmw")};
        if (each.instructions <= 0) {
            throw Error("The simulator counted nothing for piece " + std::to_string(piece) + " in " + file +
                        ": the program runs on no simulator, or no Instrumented lived");
        }
        counts.push_back(each);
    }
    return counts;
}

} // namespace tw::bench
