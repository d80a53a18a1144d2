#include "base/Format.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IGameModel.h"
#include "game/map/chests/ChestsController.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/MapObject.h"
#include "game/server/IServerTime.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

/// The sample settings: a chest period of 6 hours, 2 chests a period, and at most 4 waiting on the first region's map,
/// whose daily chest mission has 8 chests and a day-long quest.
constexpr char kRegion[] = "sc_region_1";
constexpr char kMission[] = "daily_chest@sc_region_1";
constexpr char kQuest[] = "quest_daily_chest_region_1";
constexpr int kChests = 8;
constexpr std::int64_t kDay = 86400;

using State = MapObjectChest::State;

struct Released {
    int shown = 0;
    int waited = 0;
    int lost = 0;
};

class RegionChests : public ModelTest {
protected:
    RegionChests() {
        const std::string mission = std::string("'") + kMission + "'";
        startGame("{'missions': {'active': {" + mission + ": {'id': " + mission +
                  ", 'active_episodes': ['chest_region_1_1']}}}}");
    }

    /// Starts a run of the day's quest that has this many minutes left.
    void questLeft(std::int64_t minutes) {
        const std::int64_t now = service<IServerTime>()->nowTimestamp();
        const std::int64_t start = now - kDay + minutes * 60;
        push("x", std::string("{'quests': {'current': {'") + kQuest + "': {'start_quest': " + std::to_string(start) +
                      "}}}}");
    }

    /// The map's chests after the release, of which the first `collected` were opened.
    Released release(int collected, bool* running = nullptr) {
        const auto pool = make<MapObjectPooled<MapObjectChest>>();
        for (int index = 0; index < kChests; ++index) {
            const auto chest = make<MapObjectChest>();
            chest->state = index < collected ? State::Finished : State::Locked;
            pool->pooled.push_back(chest);
        }
        const Ptr<MissionWrapper> mission = service<IMissionHelper>()->getActiveMission(kMission);
        const bool updated = service<IChestsController>()->updateChestsData(pool, kRegion, mission);
        if (running) {
            *running = updated;
        }
        Released result;
        result.shown =
            pool->pooled.countIf([](const Ptr<MapObjectChest>& chest) { return chest->state == State::Locked; });
        result.waited =
            pool->pooled.countIf([](const Ptr<MapObjectChest>& chest) { return chest->state == State::Waited; });
        const Ptr<ChestsData> stored =
            service<IGameModel>()->remoteLoad<ChestsData>(format(ChestsController::ChestsRemoteKey, kRegion));
        result.lost = stored ? stored->lostChests : 0;
        return result;
    }
};

TEST_F(RegionChests, EachPeriodReleasesItsChestsAndTheCapLosesWhatWouldWaitBeyondIt) {
    const struct {
        std::int64_t minutesLeft;
        int collected;
        int shown, waited, lost;
    } steps[] = {
        {23 * 60 + 59, 0, 2, 6, 0}, // the first period
        {13 * 60 + 30, 0, 4, 4, 0}, // the second: 4 due, all within the cap
        {30, 0, 4, 4, 4},           // the last hour, the fourth period: 8 due, 4 beyond the cap and lost for the day
        {20, 2, 2, 4, 4},           // collecting releases nothing more within the period
    };
    questLeft(steps[0].minutesLeft);
    std::int64_t minutesLeft = steps[0].minutesLeft;
    for (const auto& step : steps) {
        advance((minutesLeft - step.minutesLeft) * 60 * 1000);
        minutesLeft = step.minutesLeft;
        const Released released = release(step.collected);
        EXPECT_EQ(released.shown, step.shown) << step.minutesLeft << " minutes left";
        EXPECT_EQ(released.waited, step.waited) << step.minutesLeft << " minutes left";
        EXPECT_EQ(released.lost, step.lost) << step.minutesLeft << " minutes left";
    }
}

TEST_F(RegionChests, ChestsCollectedInTimeKeepLaterPeriodsFromLosingAny) {
    questLeft(30);
    const Released released = release(6);
    EXPECT_EQ(released.lost, 0);
    EXPECT_EQ(released.shown, 2);
    EXPECT_EQ(released.waited, 0);
}

TEST_F(RegionChests, ANewRunOfTheQuestCountsAfreshAndNoRunShowsNothing) {
    questLeft(30);
    ASSERT_EQ(release(0).lost, 4);
    questLeft(13 * 60 + 30);
    const Released fresh = release(0);
    EXPECT_EQ(fresh.lost, 0);
    EXPECT_EQ(fresh.shown, 4);

    push("x", std::string("{'quests': {'current': {'-") + kQuest + "': null}}}");
    bool running = true;
    const Released none = release(0, &running);
    EXPECT_FALSE(running);
    EXPECT_EQ(none.waited, 0);
}

} // namespace
} // namespace tw
