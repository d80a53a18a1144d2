// Times the game's JSON reader against RapidJSON's DOM parse, on a document shaped like a veteran player's.

#include "base/Format.h"
#include "base/Random.h"
#include "game/core/json/JsonToDictionary.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdio>

namespace tw {
namespace {

// Generates one large document as text, then has both parsers read that same text in turn and
// reports the best time of each and their ratio. The text comes from a fixed seed, so repeated
// runs of the program parse the same input. Both parse functions also record whether the reading
// worked, in a flag they share, and run() prints figures only if it held throughout.
constexpr int kHeroes = 900;
constexpr int kEncounters = 1500;
constexpr int kItems = 1500;
constexpr int kRounds = 200;

Json makeHero(Random& random, int number) {
    Json gear = Json::array();
    for (int slot = 0; slot < 6; ++slot) {
        gear.add(Json::object({{"item_id", format("cutlass_of_the_deep_{0}", random.next(200))},
                               {"tier", random.next(8)},
                               {"equipped", random.next(2)}}));
    }
    return Json::object({
        {"name", format("hero_{0}", number)},
        {"level", random.next(60)},
        {"exp", random.next(1'000'000)},
        {"stamina", Json::object({{"value", random.next(100)}, {"restored_at", 1'700'000'000 + random.next(99999)}})},
        {"params", Json::object({{"hp", random.next(90000) / 4.0}, {"d", random.next(900)}, {"crit", 0.15}})},
        {"gear", gear},
        {"mercenary", nullptr},
    });
}

Json makeEncounter(Random& random) {
    return Json::object({
        {"completed", random.next(2) == 1},
        {"stars", random.next(4)},
        {"title", "Бухта"},
        {"reward", Json::array({Json::array({"gold", random.next(5000)}), Json::array({"exp", random.next(300)})})},
    });
}

std::string makePlayerText() {
    Random random(1);
    Json heroes = Json::object();
    for (int number = 0; number < kHeroes; ++number) {
        heroes.set(format("hero_{0}", number), makeHero(random, number));
    }
    Json encounters = Json::object();
    for (int number = 0; number < kEncounters; ++number) {
        // Fifty encounters to a region: number 49 is in region_0, 50 in region_1 and 1499 in
        // region_29. The running number alone keeps the keys distinct.
        encounters.set(format("encounter_{0}@region_{1}", number, number / 50), makeEncounter(random));
    }
    Json inventory = Json::object();
    for (int number = 0; number < kItems; ++number) {
        inventory.set(format("gem_{0}:{1}", number, random.next(8)), Json::object({{"count", random.next(50)}}));
    }
    // The heroes go in under a dotted key, while the check in parseOurs looks for by_id inside
    // heroes. A change to this key has to be matched there.
    return Json::object({{"heroes.by_id", heroes}, {"encounters", encounters}, {"inventory", inventory}}).dump();
}

/// Building the tree and freeing it both count.
template <class Parse>
double millisecondsOf(Parse parse) {
    const auto start = std::chrono::steady_clock::now();
    // The tree is local to the function called here, so it is already freed when the clock is read
    // again.
    parse();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int run() {
    const std::string text = makePlayerText();
    const JsonToDictionary reader;
    bool bothRead = true;
    const auto parseOurs = [&] {
        const Json tree = reader.parse(text);
        // Once false, the flag stays false, so a single bad reading in any round fails the whole
        // run. The size is compared with the number of heroes written.
        bothRead = bothRead && tree["heroes"]["by_id"].size() == kHeroes;
    };
    const auto parseYardstick = [&] {
        rapidjson::Document document;
        document.Parse(text.c_str());
        // The parsed document is not used for anything but the error check, and this keeps the
        // compiler from dropping the work of building it.
        benchmark::DoNotOptimize(document);
        bothRead = bothRead && !document.HasParseError();
    };

    // The two take turns and each keeps its best round, so that a busy machine favours neither.
    double ours = millisecondsOf(parseOurs);
    // These first readings give the minimums a real value to start from, so each parser reads the
    // text 201 times in all.
    double yardstick = millisecondsOf(parseYardstick);
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, millisecondsOf(parseOurs));
        yardstick = std::min(yardstick, millisecondsOf(parseYardstick));
    }
    if (!bothRead) {
        std::fputs("The document was not read back\n", stderr);
        return 1;
    }
    std::printf("json_document_kb %zu\n", text.size() / 1024);
    std::printf("json_parse_ms %.2f\n", ours);
    std::printf("json_rapidjson_ms %.2f\n", yardstick);
    std::printf("json_parse_vs_rapidjson %.2f\n", ours / yardstick);
    return 0;
}

} // namespace
} // namespace tw

int main() {
    return tw::run();
}
