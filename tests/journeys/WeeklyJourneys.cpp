#include "FirstLesson.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/events/weekly/WeeklyDay.h"
#include "game/events/weekly/WeeklyWindow.h"
#include "game/gui/core/IGameEffects.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using Time = WeeklyDay::WeeklyDayTime;

constexpr char kWeeklyPoint[] = "SceneObjectLabels/weekly/_iconBackground";
/// The clock of the journeys starts on a Monday, the Reefborn's day.
constexpr char kToday[] = "weekly_native";
// From the noon at which the clock starts to midnight: 43 200 seconds.
constexpr std::int64_t kHalfDay = 12 * 3600;
// Shorter than the quarter of an hour before midnight in which no fighting starts, so a clock set
// this far from midnight stands inside it.
constexpr std::int64_t kLastMinutes = 10 * 60;

class WeeklyJourney : public Journey {
protected:
    // Idle takes all four at once: the right screen, no window, no blocked input and no
    // interaction under way. Tests use it both to wait and, at the end, to prove that nothing else
    // came up.
    bool isMapIdle() {
        return screenName() == "GlobalMapScreen" && topWindowName().empty() &&
               !service<IGameEffects>()->inputBlocked() && !service<IRegionObjectsInteractor>()->currentInteraction();
    }

    void openGlobalMap() {
        press("StatsPanel/backButton");
        waitUntil([&] { return isMapIdle(); });
        waitForInterface();
    }

    // Waits by the window's type rather than its name, since the locked window goes by a name of
    // its own, WeeklyWindow_locked.
    Ref<WeeklyWindow> openWeekly() {
        press(kWeeklyPoint);
        waitUntil([&] { return bool(gui()->currentWindow().as<WeeklyWindow>()); });
        waitForInterface();
        return topWindow<WeeklyWindow>();
    }

    // One entry a day in the window's order, Monday first, so a place in an expected list is a day
    // of the week.
    static List<Time> times(const Ref<WeeklyWindow>& window) {
        return window->days().map([](const Ref<WeeklyDay>& day) { return day->time(); });
    }

    // Keeps the order in which the requests came. Step updates are left out because their number
    // follows the course of the fight, and would spoil a comparison with an exact list.
    std::vector<std::string> battleCommands() {
        std::vector<std::string> names;
        for (const standin::Request& request : standin().requests()) {
            if (request.name.starts_with("battle_") && request.name != "battle_step_update") {
                names.push_back(request.name);
            }
        }
        return names;
    }
};

TEST_F(WeeklyJourney, TheNewcomerSeesAWeekOfFlagsBehindTheLevelLock) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    openGlobalMap();
    const Ref<WeeklyWindow> window = openWeekly();
    saveShot("WeeklyLocked");

    EXPECT_THAT(times(window), testing::Each(Time::Future)) << "seven days to come";
    // Each also holds for an empty list, so this count is what proves that there are days to
    // judge.
    EXPECT_EQ(window->days().count(), 7);
    EXPECT_EQ(window->days().back()->tooltipState(), "weekly_day_future");
    EXPECT_TRUE(window->locker() && window->locker()->locked);
    EXPECT_TRUE(showsText("Unlocks at level 8"));
    EXPECT_FALSE(showsText("Fight!"));
    EXPECT_FALSE(showsText("Today's spoils"));
    EXPECT_TRUE(battleCommands().empty());

    press("WeeklyWindow_locked/_closeButton");
    waitUntil([&] { return isMapIdle(); });
    // Asked again after closing, so that a preview sent late or on the way out is caught too.
    EXPECT_TRUE(standin().requests("battle_preview").empty());
}

TEST_F(WeeklyJourney, TheLockedWeekClosesWhenItsLevelIsReachedUnderIt) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    openGlobalMap();
    openWeekly();
    standin().push("level_up", {{"level", 7}});
    waitForNetwork();
    // Gives the window time to react to the push; without it the check below could pass merely
    // because nothing had happened yet.
    runSeconds(1);
    EXPECT_FALSE(gui()->getAllWindows<WeeklyWindow>().empty()) << "a level short of the lock keeps it";
    standin().push("level_up", {{"level", 8}});
    waitForNetwork();
    runSeconds(1);
    EXPECT_TRUE(gui()->getAllWindows<WeeklyWindow>().empty()) << "no lock stays that names a level the player has";
}

TEST_F(WeeklyJourney, TheVeteranFightsTodaysFlagAndFindsTheDayWonOnReturn) {
    useProfile("veteran");
    start();
    EXPECT_TRUE(standin().player("quests.current").contains(kToday)) << "the day's quest runs from the first call";
    openGlobalMap();
    // The plate under the shield says what falls on the day, and not the day alone.
    const Ref<SceneObject> plate = objectAt("SceneObjectLabels/weekly")->findDescendant("Plate");
    List<std::string> words;
    for (const Ref<Text>& label : plate->getComponentsInChildren<Text>()) {
        words.push_back(label->shownText());
    }
    EXPECT_THAT(words, ElementsAre("Raid", "Mon"));
    saveShot("WeeklyOnTheMap");
    Ref<WeeklyWindow> window = openWeekly();
    saveShot("WeeklyToday");

    EXPECT_THAT(times(window), ElementsAre(Time::Current, Time::Future, Time::Future, Time::Future, Time::Future,
                                           Time::Future, Time::Future));
    EXPECT_EQ(window->maskPosition(), 0);
    EXPECT_TRUE(showsText("The Reefborn's war canoes"));
    EXPECT_TRUE(showsText("Today's spoils"));
    // The day holds 2 500 gold; the veteran's patron level adds 5 %.
    EXPECT_TRUE(showsText("2 625"));
    // The preview has gone out before the fight button is pressed.
    EXPECT_EQ(standin().requests("battle_preview").front().body.at("params").at("mission"), kToday);

    press("fightButton");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; });
    waitForInterface();
    saveShot("WeeklyPreparation");
    press("_startBattleButton_affordable");
    fightShownBattle();
    // The whole list is compared, so a second preview or a repeated start on the way through the
    // preparation would fail here.
    EXPECT_THAT(battleCommands(), ElementsAre("battle_preview", "battle_start", "battle_finish"));
    EXPECT_TRUE(standin().player("quests.completed").contains(kToday));
    EXPECT_EQ(standin().player("storage.weekly_beated_native"), "1");

    saveShot("WeeklyVictory");
    EXPECT_TRUE(showsText("2 625")) << "the day's chest brings what the window showed";
    press("_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return isMapIdle(); });
    // The earlier reference is to the window opened before the battle; the won day is judged on
    // the one opened now.
    window = openWeekly();
    saveShot("WeeklyWon");
    EXPECT_EQ(times(window).front(), Time::Passed);
    EXPECT_TRUE(window->days().front()->showsWin());
    EXPECT_EQ(window->maskPosition(), WeeklyWindow::MaskPositionCompleted);
    EXPECT_FALSE(showsText("Fight!"));
    EXPECT_TRUE(showsText("Sunday's hoard")) << "a won day points to the week's last prize";
    // Still the one request from before the battle: opening the window again added none.
    EXPECT_EQ(standin().requests("battle_preview").size(), 1U) << "a finished day asks for no battle";
}

// The journeys' clock stands at noon; the day's fighting stops a quarter of an hour before midnight.
TEST_F(WeeklyJourney, TheDayClosingUnderTheOpenWindowTurnsTheAttackIntoOneMessage) {
    useProfile("veteran");
    start();
    openGlobalMap();
    openWeekly();
    // 43 200 - 600 = 42 600 seconds after noon is 23:50, past the 23:45 at which fighting stops
    // but still on Monday.
    standin().advance(kHalfDay - kLastMinutes);
    standin().push("quest_check_goals", standin::Json::object()); // any answer brings the server's clock
    waitForNetwork();

    press("fightButton");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The day's fighting is nearly over."));
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return isMapIdle(); });
    // A second message that came late would show within this second and fail the check below.
    runSeconds(1);
    EXPECT_TRUE(isMapIdle()) << "one message, and the map free";
    EXPECT_TRUE(standin().requests("battle_start").empty());
}

// A battle begun before midnight still counts for its day, though the next day's flag has come meanwhile.
TEST_F(WeeklyJourney, ABattleThatOutlastsItsDayStillCountsForIt) {
    useProfile("veteran");
    start();
    openGlobalMap();
    openWeekly();
    press("fightButton");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; });
    waitForInterface();
    press("_startBattleButton_affordable");
    // The battle must be under way before the clock moves, or it would start on Tuesday and not
    // test Monday's win.
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    // A minute past midnight, 00:01 on Tuesday.
    standin().advance(kHalfDay + 60);
    EXPECT_TRUE(standin().player("quests.current").contains("weekly_eng")) << "Tuesday's flag";
    fightShownBattle();
    // The key is Monday's, though the battle ended on Tuesday.
    EXPECT_EQ(standin().player("storage.weekly_beated_native"), "1");

    press("_claimButton");
    press("BattleEndWindow/_closeButton");
    waitUntil([&] { return isMapIdle(); });
    const Ref<WeeklyWindow> window = openWeekly();
    EXPECT_THAT(times(window), ElementsAre(Time::Passed, Time::Current, Time::Future, Time::Future, Time::Future,
                                           Time::Future, Time::Future));
    EXPECT_TRUE(window->days().front()->showsWin());
    EXPECT_TRUE(showsText("The Admiralty's line"));
}

} // namespace
} // namespace tw
