// Daily rewards for a captain who has never bought one: every package of the catalogue is offered.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/server/IServerTime.h"
#include "game/store/rewards/DailyRewardListWindow.h"
#include "journeys/FirstLesson.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class DailyRewardJourney : public Journey {
protected:
    void openFromTheQuestTab(const std::string& row, const std::string& window) {
        press("TransitionPanel/quest");
        tap("_subPanel/" + row);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }
};

TEST_F(DailyRewardJourney, ANewcomerInHisSecondGameIsOfferedEveryPackage) {
    pastTheFirstLesson(*this);
    standin().editPlayer({{"level", 3}, {"=wealth.premium", 1000}});
    start();
    relaunch();
    waitForInterface();
    press("TransitionPanel/quest");
    tap("_subPanel/daily_rewards");
    waitUntil([&] { return topWindowName() == "DailyRewardListWindow"; });
    waitForInterface();
    saveShot("DailyRewardsOfANewcomer");
    const auto shown = [] {
        return SceneObject::findAllOfType<DailyRewardItem>().countIf(
            [](const Ref<DailyRewardItem>& item) { return item->object()->activeInHierarchy(); });
    };
    ASSERT_EQ(shown(), 2);
    // The row of cards stands in the middle of the window.
    float left = 1e9f;
    float right = -1e9f;
    for (const Ref<DailyRewardItem>& item : SceneObject::findAllOfType<DailyRewardItem>()) {
        if (item->object()->activeInHierarchy()) {
            left = std::min(left, RectTransform::of(item)->screenRect().xMin());
            right = std::max(right, RectTransform::of(item)->screenRect().xMax());
        }
    }
    const Rect window = RectTransform::of(objectAt("DailyRewardListWindow/Frame"))->screenRect();
    EXPECT_NEAR((left + right) / 2, window.center().x, 8);

    tap("daily_01/_startButton_affordable");
    waitUntil([&] { return standin().player("daily_rewards.daily_01.active") == true; });
    waitUntil([&] { return canTap("daily_01/_claimButton"); });
}

// The veteran's first package has today's gold waiting, 8 000 and the bonus of 5 %. The daily quests list the same
// quest with the bonus; the package's card shows it so too, and that is what the claim pays.
TEST_F(DailyRewardJourney, TheDaysGoldIsShownWithTheBonusAsTheQuestsShowItAndPaidSo) {
    useProfile("veteran");
    start();
    waitForInterface();
    openFromTheQuestTab("daily_quests", "QuestsWindow");
    EXPECT_TRUE(showsText("8 400"));
    press("QuestsWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });

    openFromTheQuestTab("daily_rewards", "DailyRewardListWindow");
    saveShot("DailyRewardsOfAVeteran");
    EXPECT_TRUE(showsText("8 400"));
    const std::int64_t gold = standin().player("wealth.gold");
    tap("daily_01/_claimButton");
    waitUntil([&] { return standin().player("wealth.gold") != gold; });
    EXPECT_EQ(standin().player("wealth.gold"), gold + 8400);
}

// The server stops a package whose days are over only at the next start, so one can run out in play: the card then says
// that it has ended, in its window and when the window opens again, and never shows the time's pattern unfilled.
TEST_F(DailyRewardJourney, APackagePastItsEndSaysItHasEnded) {
    constexpr char kEnded[] = "ENDED";
    const auto bottomLine = [] {
        const Ref<SceneObject> line = SceneObject::findActive("daily_01/_bottomText");
        return line ? line->getComponent<Text>()->text() : std::string();
    };
    useProfile("veteran");
    start();
    waitForInterface();
    openFromTheQuestTab("daily_rewards", "DailyRewardListWindow");
    tap("daily_01/_claimButton");
    waitUntil([&] { return bottomLine().starts_with("ENDS IN"); });

    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    standin().act("the days run out", [now](standin::Call& call) {
        call.set("daily_rewards.daily_01.started_at", now - call.number("daily_rewards.daily_01.duration") - 60);
    });
    waitUntil([&] { return bottomLine() == kEnded; });
    press("DailyRewardListWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    openFromTheQuestTab("daily_rewards", "DailyRewardListWindow");
    EXPECT_EQ(bottomLine(), kEnded);
    saveShot("DailyRewardEnded");
}

} // namespace
} // namespace tw
