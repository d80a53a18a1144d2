#include "Counted.h"

#include "base/Error.h"

#include <valgrind/callgrind.h>

#include <algorithm>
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

/// What `countWork` does after its work.
volatile int countedWorks = 0;
constexpr const char* kWorkFunction = "--toggle-collect=*tw::bench::countWork*";

/// A `Counts` from the figures of one kind of event each, named as the simulator names them.
Counts countsOfEvents(const std::map<std::string, double>& events) {
    auto millions = [&events](const char* event) {
        const auto found = events.find(event);
        return found == events.end() ? 0.0 : found->second / 1e6;
    };
    return {.instructions = millions("Ir"),
            .firstLevelMisses = millions("I1mr") + millions("D1mr") + millions("D1mw"),
            .lastLevelMisses = millions("ILmr") + millions("DLmr") + millions("DLmw")};
}

/// The name that an "ob=" or "cob=" line gives an object file: "ob=(3) /lib/libc.so.6" names it and numbers it, and
/// "ob=(3)" names it by its number afterwards.
std::string objectName(const std::string& value, std::map<std::string, std::string>& names) {
    if (!value.starts_with('(')) {
        return value;
    }
    const std::size_t close = value.find(')');
    const std::string id = value.substr(0, close + 1);
    if (close + 2 < value.size()) {
        names[id] = value.substr(close + 2);
    }
    return names[id];
}

bool isAmong(const std::string& object, const std::vector<std::string>& libraries) {
    return std::ranges::any_of(
        libraries, [&object](const std::string& library) { return object.find(library) != std::string::npos; });
}

/// Adds one file's figures to `events`: the whole run's, from its "summary:" line, less what each call from elsewhere
/// into one of `leftOut` cost, its callees' work included.
void addRun(const std::filesystem::path& file, const std::vector<std::string>& leftOut,
            std::map<std::string, double>& events) {
    std::ifstream in(file);
    std::map<std::string, std::string> objects;
    std::vector<std::string> names;
    std::size_t positions = 1;
    std::string caller;
    std::string callee;
    bool summarised = false;
    bool callCosts = false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        if (std::exchange(callCosts, false)) {
            const std::string target = callee.empty() ? caller : std::exchange(callee, "");
            if (isAmong(target, leftOut) && !isAmong(caller, leftOut)) {
                std::string position;
                for (std::size_t i = 0; i < positions; ++i) {
                    words >> position;
                }
                double value = 0;
                for (std::size_t i = 0; i < names.size() && words >> value; ++i) {
                    events[names[i]] -= value;
                }
            }
            continue;
        }
        std::string key;
        words >> key;
        if (key == "events:" || key == "positions:") {
            std::vector<std::string> list;
            for (std::string name; words >> name;) {
                list.push_back(name);
            }
            if (key == "events:") {
                names = list;
            } else {
                positions = list.size();
            }
        } else if (key == "summary:") {
            summarised = true;
            double value = 0;
            for (std::size_t i = 0; i < names.size() && words >> value; ++i) {
                events[names[i]] += value;
            }
        } else if (line.starts_with("ob=")) {
            caller = objectName(line.substr(3), objects);
        } else if (line.starts_with("cob=")) {
            callee = objectName(line.substr(4), objects);
        } else if (line.starts_with("fn=")) {
            callee.clear();
        } else if (line.starts_with("calls=")) {
            callCosts = true;
        }
    }
    if (!summarised) {
        throw Error("The simulator's figures in " + file.string() + " have no summary");
    }
}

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

/// Copies to standard error what the simulator wrote of itself into `folder`: why it failed, say.
void printSimulatorLogs(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".log") {
            std::ifstream log(entry.path());
            std::cerr << log.rdbuf();
        }
    }
}

} // namespace

void runCounted(const std::string& folder, const std::vector<std::string>& command) {
    const int status = exitStatus(command);
    if (status == kNotFound) {
        throw Error("The figures are counted by valgrind, which is not installed: ./dev installs it");
    }
    if (status != 0) {
        printSimulatorLogs(folder);
        throw Error("The counted run did not end well on the simulator (status " + std::to_string(status) + ")");
    }
}

std::vector<std::string> processCountingCommand(const std::string& folder, const std::string& program,
                                                const std::vector<std::string>& arguments, const CountedWork& work) {
    std::vector<std::string> command = {
        "valgrind",        "--tool=callgrind", "--quiet",     "--collect-atstart=no",
        "--cache-sim=yes", "--dump-line=no",   kWorkFunction, "--log-file=" + folder + "/simulator.%p.log"};
    for (const std::string& function : work.leftOut) {
        command.push_back("--toggle-collect=" + function);
    }
    command.push_back("--callgrind-out-file=" + folder + "/counts.%p");
    command.insert(command.end(), std::begin(kCaches), std::end(kCaches));
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

[[gnu::noinline]] void countWork(const std::function<void()>& work) {
    work();
    // Something after the call, so that the compiler does not leave this function by a jump into the work's: the
    // simulator would take that for its end.
    countedWorks = countedWorks + 1;
}

Counts readProcessCounts(const std::string& folder, const CountedWork& work) {
    std::map<std::string, double> events;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("counts.")) {
            addRun(entry.path(), work.leftOutLibraries, events);
        }
    }
    const Counts counts = countsOfEvents(events);
    if (counts.instructions <= 0) {
        throw Error("The simulator counted nothing in " + folder +
                    ": the program ran on no simulator, or its work "
                    "ran outside countWork");
    }
    return counts;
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
