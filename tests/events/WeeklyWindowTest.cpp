#include "game/events/weekly/WeeklyWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/events/weekly/WeeklyDay.h"
#include "game/events/weekly/WeeklyPresenter.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/map/objects/MapObject.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAreArray;
using Time = WeeklyDay::WeeklyDayTime;

constexpr std::int64_t kDay = 24 * 60 * 60;
/// The stand-in's clock starts at noon on a Monday.
constexpr int kWednesday = 2;
// Days count from Monday as 0, so the number is at once the days to add to the clock and the index
// of that day's tile.
constexpr int kSunday = 6;

// The fields up to `sundayWon` set the week up; those after it are what the window must show.
struct Case {
    const char* name;
    int weekday;
    std::vector<const char*> beaten;
    bool sundayWon;
    std::vector<Time> times;
    /// Of the days gone by, in order.
    std::vector<const char*> pastTooltips;
    const char* description;
    bool showsDayTitle;
    // Only compared with "Today's spoils": any other text means that this title must be absent.
    const char* rewardTitle;
};

/// The week as the veteran finds it on a later day, with the factions beaten so far.
class WeeklyWindowTest : public ScreenTest, public testing::WithParamInterface<Case> {
protected:
    /// `beforeOpening` may change the player's document once the game has it.
    Ref<WeeklyWindow> open(const Case& day, const std::function<void()>& beforeOpening = {}) {
        // For Sunday this adds 6 * 86400 = 518400 seconds. It comes before the win is written
        // below, so that the win bears Sunday's time.
        standin().setTime(standin().now() + day.weekday * kDay);
        for (const char* faction : day.beaten) {
            standin().editPlayer({{std::string("storage.weekly_beated_") + faction, "1"}});
        }
        if (day.sundayWon) {
            standin().editPlayer({{"quests.completed.weekly_random", std::to_string(standin().now())}});
        }
        startGame();
        if (beforeOpening) {
            beforeOpening();
        }
        const auto point = make<MapObjectWeekly>();
        point->id = "weekly";
        point->state = day.sundayWon ? MapObjectWeekly::State::Finished : MapObjectWeekly::State::Active;
        IoCHelper::instantiate<WeeklyPresenter>()->init(point, {});
        waitForInterface();
        return topWindow<WeeklyWindow>();
    }
};

TEST_P(WeeklyWindowTest, ShowsTheWeekSoFar) {
    const Case& day = GetParam();
    const Ref<WeeklyWindow> window = open(day);
    const List<Ref<WeeklyDay>>& days = window->days();
    // Compares order and count together, so a missing or extra tile fails as well.
    EXPECT_THAT(days.map([](const Ref<WeeklyDay>& tile) { return tile->time(); }), ElementsAreArray(day.times));
    // Checks only as many days as the case lists: SundayOfTheLot names two of its six past days.
    for (std::size_t past = 0; past < day.pastTooltips.size(); ++past) {
        const Ref<WeeklyDay>& tile = days[static_cast<int>(past)];
        EXPECT_EQ(tile->tooltipState(), day.pastTooltips[past]) << past;
        EXPECT_NE(tile->showsWin(), tile->showsLoss()) << "a day gone by is won or lost";
    }
    for (int index = 0; index < days.count(); ++index) {
        // The days to come carry their faction's emblem, or the lot's question; a day gone by its reward.
        EXPECT_EQ(days[index]->showsEmblem(), days[index]->time() != Time::Passed) << index;
    }
    EXPECT_TRUE(showsText(day.description));
    EXPECT_EQ(showsText("The Gilded Armada's treasure fleet"), day.showsDayTitle);
    EXPECT_EQ(showsText("Fight!"), !day.sundayWon);
    // The string_view makes this compare the characters; == on two char pointers would compare
    // addresses.
    EXPECT_EQ(showsText("Today's spoils"), std::string_view(day.rewardTitle) == "Today's spoils");
}

// On Wednesday two days are past. Only "native" is beaten, and the tooltips read win, then fail:
// it is Monday's faction.
const Case kCases[] = {
    {"Wednesday",
     kWednesday,
     {"native"},
     false,
     {Time::Passed, Time::Passed, Time::Current, Time::Future, Time::Future, Time::Future, Time::Future},
     {"weekly_day_passed_win", "weekly_day_passed_fail"},
     "Beat today's crew",
     true,
     "Today's spoils"},
    {"SundayOfTheLot",
     kSunday,
     {},
     false,
     {Time::Passed, Time::Passed, Time::Passed, Time::Passed, Time::Passed, Time::Passed, Time::Current},
     {"weekly_day_passed_fail", "weekly_day_passed_fail"},
     "On Sunday the sea draws lots",
     false,
     "Today's spoils"},
    // The lot's day won: nothing is left to win this week.
    {"SundayWon",
     kSunday,
     {"random"},
     true,
     {Time::Passed, Time::Passed, Time::Passed, Time::Passed, Time::Passed, Time::Passed, Time::Passed},
     {"weekly_day_passed_fail", "weekly_day_passed_fail", "weekly_day_passed_fail", "weekly_day_passed_fail",
      "weekly_day_passed_fail", "weekly_day_passed_fail", "weekly_day_passed_win"},
     "Come back tomorrow",
     false,
     ""},
};

// GoogleTest builds the test names from these, so each name has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Days, WeeklyWindowTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the player's VIP bonus data there is no bonus to add: the panel shows the plain reward, not nothing.
TEST_F(WeeklyWindowTest, WithoutVipBonusDataTheRewardIsStillShown) {
    // A plain TEST_F has no parameter to read, so the Wednesday case is passed in. The bonus data
    // goes after the game has loaded the player and before the presenter opens the window.
    const Ref<WeeklyWindow> window =
        open(kCases[0], [] { service<IPlayerState>()->state()->vip_status->bonus_data = nullptr; });
    EXPECT_FALSE(window->object()->findDescendant("rewardPanel")->getComponentsInChildren<RewardItem>().empty());
}

TEST(WeeklyDayTest, NamesTheTooltipOfEachTimeAndResult) {
    using Success = WeeklyDay::WeeklyDaySuccess;
    EXPECT_EQ(WeeklyDay::tooltipKey(Time::Future, Success::None), "weekly_day_future");
    EXPECT_EQ(WeeklyDay::tooltipKey(Time::Passed, Success::Win), "weekly_day_passed_win");
    EXPECT_EQ(WeeklyDay::tooltipKey(Time::Passed, Success::Fail), "weekly_day_passed_fail");
    EXPECT_THROW(WeeklyDay::tooltipKey(Time::Passed, static_cast<Success>(3)), std::out_of_range);
}

} // namespace
} // namespace tw
