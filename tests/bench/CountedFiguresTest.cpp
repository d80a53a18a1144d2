#include "support/Counted.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tw::bench {
namespace {

/// A folder of the simulator's figures, as it writes them when a program ends, gone with the test.
class Figures : public testing::Test {
protected:
    Figures() : _folder(std::filesystem::temp_directory_path() / ("tidewell-figures-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_folder);
    }
    ~Figures() override { std::filesystem::remove_all(_folder); }

    std::string write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = _folder / name;
        std::ofstream(file) << text;
        return file.string();
    }

    std::string folder() const { return _folder.string(); }

private:
    std::filesystem::path _folder;
};

constexpr const char* kHeader = "version: 1\n"
                                "creator: callgrind-3.19.0\n"
                                "positions: line\n"
                                "events: Ir I1mr D1mr D1mw ILmr DLmr DLmw\n";

const CountedWork kWithoutTheDriver{.leftOut = {}, .leftOutLibraries = {"libgallium", "libLLVM", "???"}};

// A process's figures: the summary, less each call from the game's code into the driver, which includes what the
// driver calls in turn; a call that the driver makes within itself is not taken off twice, and a call to the game's
// own code stays. The objects' names are written once and then stand for by their numbers.
TEST_F(Figures, AProcessCountsItsSummaryLessWhatItsCallsIntoLeftOutLibrariesCost) {
    write("counts.100", std::string(kHeader) + "summary: 10000 100 200 50 10 20 5\n"
                                               "\n"
                                               "ob=(1) /bin/bench-startup\n"
                                               "fl=(1) Start.cpp\n"
                                               "fn=(1) tw::runCountedStart()\n"
                                               "3 1000 10 20 5 1 2 0\n"
                                               "cob=(2) /usr/lib/libgallium-22.3.so\n"
                                               "cfi=(2) ???\n"
                                               "cfn=(2) lp_draw\n"
                                               "calls=2 0\n"
                                               "4 3000 30 60 10 3 6 1\n"
                                               "cfn=(3) tw::Scenes::loadNow()\n"
                                               "calls=1 0\n"
                                               "5 2000 20 40 10 2 4 1\n"
                                               "cob=(3) ???\n"
                                               "cfn=(4) 0x0000000005a1c000\n"
                                               "calls=1 0\n"
                                               "6 500 0 10 0 0 1 0\n"
                                               "\n"
                                               "ob=(2)\n"
                                               "fl=(2)\n"
                                               "fn=(2)\n"
                                               "0 1000 10 20 0 1 2 0\n"
                                               "cob=(4) /usr/lib/libLLVM-15.so.1\n"
                                               "cfn=(5) llvm::compile\n"
                                               "calls=1 0\n"
                                               "0 2000 20 40 10 2 4 1\n");
    // A second thread or part of the run adds its own summary.
    write("counts.100-02", std::string(kHeader) + "summary: 1000 0 0 0 0 0 0\n");
    write("simulator.100.log", "not figures\n");

    const Counts counts = readProcessCounts(folder(), kWithoutTheDriver);
    EXPECT_DOUBLE_EQ(counts.instructions, (11000 - 3000 - 500) / 1e6);
    EXPECT_DOUBLE_EQ(counts.firstLevelMisses, (350 - 100 - 10) / 1e6);
    EXPECT_DOUBLE_EQ(counts.lastLevelMisses, (35 - 10 - 1) / 1e6);
    EXPECT_DOUBLE_EQ(counts.cycles(),
                     counts.instructions + 10 * counts.firstLevelMisses + 100 * counts.lastLevelMisses);
}

TEST_F(Figures, AProcessWithoutCountsIsAnError) {
    // Nothing was written: the program ran on no simulator.
    EXPECT_THROW(readProcessCounts(folder(), kWithoutTheDriver), std::exception);
    // Cut short before its summary.
    write("counts.7", std::string(kHeader) + "ob=(1) /bin/bench-startup\n");
    EXPECT_THROW(readProcessCounts(folder(), kWithoutTheDriver), std::exception);
    // The work ran outside the counted function, so that nothing was counted.
    write("counts.7", std::string(kHeader) + "summary: 0 0 0 0 0 0 0\n");
    EXPECT_THROW(readProcessCounts(folder(), kWithoutTheDriver), std::exception);
}

// A tally's figures: each piece costs what the calls of its own function cost, wherever they were made from, and a
// function's number stands for its name once named, in a call or as the function whose costs follow.
TEST_F(Figures, ATallyGivesEachPieceWhatTheCallsOfItsFunctionCost) {
    const std::string file =
        write("counts.5.1", std::string(kHeader) +
                                "summary: 9000 0 0 0 0 0 0\n"
                                "ob=(1) /bin/bench-frames\n"
                                "fl=(1) Counted.cpp\n"
                                "fn=(1) tw::bench::Tally::count(std::function<void ()> const&)\n"
                                "cfn=(2) void tw::bench::(anonymous namespace)::countedPiece<0>(std::function<void ()> "
                                "const&)\n"
                                "calls=1 0\n"
                                "10 1000 1 2 3 0 1 0\n"
                                "cfn=(3) void tw::bench::(anonymous namespace)::countedPiece<1>(std::function<void ()> "
                                "const&)\n"
                                "calls=1 0\n"
                                "11 3000 0 0 0 1 0 0\n"
                                "cfn=(2)\n"
                                "calls=1 0\n"
                                "12 500 1 0 0 0 0 0\n"
                                "fn=(3)\n"
                                "20 200 0 0 0 0 0 0\n"
                                "cfn=(4) tw::Graphics::renderFrame()\n"
                                "calls=1 0\n"
                                "21 2800 0 0 0 0 0 0\n");

    const std::vector<Counts> counts = readTally(file, 2);
    ASSERT_EQ(counts.size(), 2U);
    EXPECT_DOUBLE_EQ(counts[0].instructions, 1500 / 1e6);
    EXPECT_DOUBLE_EQ(counts[0].firstLevelMisses, 7 / 1e6);
    EXPECT_DOUBLE_EQ(counts[0].lastLevelMisses, 1 / 1e6);
    EXPECT_DOUBLE_EQ(counts[1].instructions, 3000 / 1e6);
    EXPECT_DOUBLE_EQ(counts[1].lastLevelMisses, 1 / 1e6);
    // A piece that never ran was not counted.
    EXPECT_THROW(readTally(file, 3), std::exception);
    EXPECT_THROW(readTally(folder() + "/counts.5.2", 1), std::exception);
}

} // namespace
} // namespace tw::bench
