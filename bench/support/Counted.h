// The processor's work for a piece of the game, counted rather than timed. The program runs again on a simulated
// processor (valgrind's callgrind), which counts the instructions that a thread executes and runs them through
// simulated caches of a fixed size. Those counts are the same from one run to the next, on a quiet machine and a busy
// one alike, where a time moves with what else the machine does: other programs' use of the shared caches and memory
// makes the same frame dearer by up to a third. A count is this machine's kind's own, though: another processor or
// other libraries (the software rasteriser compiles its shaders for the processor it finds) count otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tw::bench {

/// What a piece of work cost on the simulated processor, in millions.
struct Counts {
    double instructions = 0;
    /// Misses of the first level of cache (instructions and data, read and written).
    double firstLevelMisses = 0;
    /// Misses of the last level, which go to memory.
    double lastLevelMisses = 0;

    /// The usual estimate of the processor's cycles: an instruction costs one, a miss of the first level of cache ten
    /// more, one that goes to memory a hundred.
    double cycles() const { return instructions + 10 * firstLevelMisses + 100 * lastLevelMisses; }
};

/// Whether this process runs on the simulator, and so can count.
bool isCounting();

/// The command that runs `program` on the simulator, its counts going to `folder`. Nothing is looked at until an
/// `Instrumented` lives, so that what leads up to the measured work runs many times faster than the work counted, and
/// nothing is counted but what a `Tally` counts.
std::vector<std::string> countingCommand(const std::string& folder, const std::string& program,
                                         const std::vector<std::string>& arguments);

/// Runs a command made by `countingCommand` or `processCountingCommand` with the same `folder`, and waits for it;
/// throws when the simulator is not installed or the run does not end well, after copying to standard error what the
/// simulator wrote of itself (why it failed, say).
void runCounted(const std::string& folder, const std::vector<std::string>& command);

/// What a whole program's run counts on the simulator: the work that each thread does within `countWork`, less what it
/// does within the functions that `leftOut` names, each by a pattern of its name in which `*` stands for any text, as
/// `*Graphics::renderFrame*`. The simulator flips its counting on a thread at each entry and exit of one of them, so
/// none of them may run within another, nor outside `countWork`: that would flip it the other way.
struct CountedWork {
    std::vector<std::string> leftOut;
    /// Calls into these libraries are left out whatever they call, wherever they are made: parts of the file names of
    /// shared objects, as "libLLVM". "???" stands for code in no file, which a library may make as it runs.
    std::vector<std::string> leftOutLibraries;
};

/// The command that runs `program` on the simulator from its first instruction, counting the `work` of all its threads
/// and nothing else; its counts go to `folder` when it ends.
std::vector<std::string> processCountingCommand(const std::string& folder, const std::string& program,
                                                const std::vector<std::string>& arguments, const CountedWork& work);

/// Runs `work`, which the simulator counts on this thread when the program runs by a `processCountingCommand`.
void countWork(const std::function<void()>& work);

/// What the counted `work` of a program run by a `processCountingCommand` cost, its threads' together, from the
/// figures that the simulator wrote to `folder` when the program ended. Throws when there are none, or nothing was
/// counted.
Counts readProcessCounts(const std::string& folder, const CountedWork& work);

/// While one lives, the simulator looks at the instructions run, and a `Tally` can count them. Starting and ending one
/// throws away the simulator's translations, so it spans many counts.
class Instrumented {
public:
    Instrumented();
    ~Instrumented();
    Instrumented(const Instrumented&) = delete;
    Instrumented& operator=(const Instrumented&) = delete;
};

/// Counts pieces of work one by one, each run from a function of its own that the simulator tells apart, and reads
/// their counts all at once: asking the simulator for its figures takes it about a second, so each piece cannot.
class Tally {
public:
    static constexpr int kMostPieces = 1024;

    /// Counts `work` on this thread: other threads' work in the meantime is left out.
    void count(const std::function<void()>& work);
    /// What each piece cost, in the order counted; the tally starts again. Throws when a piece was not counted, as
    /// when the process is not on the simulator or no `Instrumented` lived.
    std::vector<Counts> read();

private:
    int _pieces = 0;
};

/// What each piece of a tally cost, from the file that the simulator wrote when asked for its figures: the calls of
/// the function that ran piece n hold its cost.
std::vector<Counts> readTally(const std::string& file, int pieces);

} // namespace tw::bench
