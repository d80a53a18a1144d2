// The client ended at a random moment of a battle's road, and started again: what it shows is what the server holds.
#include "base/Random.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/core/IGameEffects.h"
#include "game/map/region/RegionPresenter.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr const char* kRegion = "sc_region_1";
constexpr const char* kEncounter = "rum_runners@sc_region_1";
constexpr const char* kQuest = "quest_side_rum_runners";
constexpr std::int64_t kCooldownSeconds = 3600;
constexpr int kRounds = 6;
constexpr int kMostFramesBeforeTheEnd = 40;

class Restart : public Journey {
protected:
    /// The taps from the map to a claimed reward; the client may be ended after any of them.
    const List<std::function<void()>> road{
        [this] { SceneObjects::RegionPresenter::instance()->interact(kEncounter); },
        [this] { press("fightButton"); },
        [this] { press("_startAutoBattleButton_affordable"); },
        [this] { press("_autobattleSkipButton"); },
        [this] {
            waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 120);
            press("_claimButton");
        },
    };

    void press(std::string_view path) {
        waitUntil([&] { return canTap(path); });
        tap(path);
    }

    bool isIdleOnTheMap() {
        return screenName() == kRegion && topWindowName().empty() && !service<IGameEffects>()->inputBlocked();
    }

    void expectWhatTheServerHolds() {
        const Json shown = service<IGameModel>()->playerRaw();
        for (const char* currency : {"gold", "premium", "battle_points"}) {
            EXPECT_EQ(shown["wealth"][currency].longOr(-1), standin().player(std::string("wealth.") + currency))
                << currency;
        }
        for (const char* path : {"exp", "level"}) {
            EXPECT_EQ(shown[path].longOr(-1), standin().player(path)) << path;
        }
        std::vector<std::string> finished;
        const standin::Json held = standin().player("missions.finished");
        for (const auto& [mission, _] : held.items()) {
            finished.push_back(mission);
        }
        EXPECT_EQ(shown["missions"]["finished"].keys(), finished);
    }

    /// As if its hour of rest had passed, so that every round can fight it.
    void endTheEncountersCooldown() {
        if (standin().player("quests.on_cooldown").contains(kQuest)) {
            const std::int64_t started = standin().now() - kCooldownSeconds - 1;
            standin().push("check", {{"quests", {{"on_cooldown", {{kQuest, {{"cooldown_at", started}}}}}}}});
            waitUntil([&] { return !service<IGameModel>()->playerRaw()["quests"]["on_cooldown"].find(kQuest); });
            waitForInterface();
        }
    }
};

TEST_F(Restart, EndedAnywhereOnABattlesRoadTheGameComesBackAsTheServerHasIt) {
    Random random(3);
    startAs("veteran");
    for (int round = 0; round < kRounds; ++round) {
        const int taps = random.next(road.count() + 1);
        const int frames = random.next(kMostFramesBeforeTheEnd);
        SCOPED_TRACE("ended after " + std::to_string(taps) + " taps and " + std::to_string(frames) + " frames");
        for (int step = 0; step < taps; ++step) {
            road[step]();
        }
        runFrames(frames);
        relaunch();
        waitUntil([&] { return isIdleOnTheMap(); });
        expectWhatTheServerHolds();
        endTheEncountersCooldown();
    }
}

} // namespace
} // namespace tw
