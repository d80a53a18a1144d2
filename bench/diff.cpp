// What one small diff costs on a small player document and on one a hundred times larger.

#include "base/Format.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/data/model/IGameModel.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

#include <chrono>

namespace tw {
namespace {

constexpr int kSmallEntries = 20;
constexpr int kLargeEntries = 100 * kSmallEntries;
constexpr int kRounds = 15;
constexpr int kDiffsPerRound = 500;

/// So many heroes, missions, ships, quests and items.
Json makeDocument(int entries) {
    Json document = Json::object();
    for (int number = 0; number < entries; ++number) {
        const auto add = [&](const char* path, const Json& entry) {
            document.set(format("{0}.e{1}", path, number), entry);
        };
        add("heroes.by_id", Json::object({{"id", "bram"}, {"l", 3}, {"status", "available"}, {"stamina", 100}}));
        add("missions.active",
            Json::object({{"id", format("e{0}", number)}, {"active_episodes", Json::array({"cove"})}}));
        add("pvp_ships.fleet.active", Json::object({{"user_id", number}, {"region_id", "reef"}}));
        add("quests.current", Json::object({{"status", "available"}}));
        document.set(format("inventory.by_type.gear.e{0}:1", number), number); // gear is held by id and tier
    }
    return document;
}

class DiffBench : public GameTest {
public:
    DiffBench() {
        installSampleData();
        _model = service<IGameModel>();
        _model->onDataChanged()->addEventListener("user.heroes.by_id.e7.exp", [this] { ++_changesHeard; });
    }

    bool didTheWork() { return _changesHeard == 2 * kRounds * kDiffsPerRound && takeErrors().empty(); }

    /// From the server's event to the last change event, on a fresh document.
    double microsecondsPerDiff(int entries) {
        _model->restart();
        server().push("game_start", makeDocument(entries).dump());
        settle();
        const Json event = server().event(
            "reward",
            "{'wealth': {'+gold': 5}, 'heroes.by_id.e7': {'+exp': 1}, 'inventory.by_type.gear': {'+e3:1': 1}}");
        const auto start = std::chrono::steady_clock::now();
        for (int count = 0; count < kDiffsPerRound; ++count) {
            server().onBeforeData("reward", event);
            server().onData("reward", event);
            server().onDispatched();
            tick();
        }
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
               kDiffsPerRound;
    }

private:
    void TestBody() override {}

    Ptr<IGameModel> _model;
    int _changesHeard = 0;
};

int run() {
    DiffBench bench;

    // The two take turns and each keeps its best round, so that a busy machine favours neither.
    double small = std::numeric_limits<double>::max();
    double large = small;
    for (int round = 0; round < kRounds; ++round) {
        small = std::min(small, bench.microsecondsPerDiff(kSmallEntries));
        large = std::min(large, bench.microsecondsPerDiff(kLargeEntries));
    }
    if (!bench.didTheWork()) {
        std::fputs("The diffs did not go through the game model\n", stderr);
        return 1;
    }
    std::printf("diff_small_us %.2f\n", small);
    std::printf("diff_large_us %.2f\n", large);
    std::printf("diff_large_vs_small %.2f\n", large / small);
    return 0;
}

} // namespace
} // namespace tw

int main() {
    return tw::run();
}
