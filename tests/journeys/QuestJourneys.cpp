#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"
#include "game/quest/windows/QuestsWindow.h"
#include "standin/features/Quests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class QuestJourney : public Journey {
protected:
    /// The veteran opens the day's chests, five in all: a daily quest and an achievement wait for their claim.
    void startAndOpenTwoChests() {
        startAs("veteran");
        standin().act("quest_check_goals", [](standin::Call& call) { standin::countDeed(call, "chest", 2); });
        settle();
    }

    void openFromTheNavigationPanel(const std::string& row, const std::string& window) {
        tap("TransitionPanel/quest");
        waitForInterface();
        tap("TransitionPanel/" + row);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }

    bool claimable(std::string_view path) { return objectAt(path)->getComponent<Button>()->interactable(); }

    /// The quest's claim button, among the rows of the other quests that are done, the day's rewards for one.
    Ref<SceneObject> claimButtonOf(const std::string& quest) {
        const Ref<QuestItem> row = SceneObject::findAllOfType<QuestItem>().find(
            [&](const Ref<QuestItem>& item) { return item->questId() == quest; });
        if (!row) {
            throw Error("no row of the quest " + quest);
        }
        return row->object()->findDescendant("_claimButton");
    }

    std::size_t claims() { return standin().requests("quest_claim_rewards").size(); }
};

// A claim that the server runs and loses, with the connection up, is given up within the bound of a request: the
// player is offered the way back, and the quest and the gold come back as the server has them, paid once.
TEST_F(QuestJourney, AClaimWhoseAnswerIsLostComesBackAsTheServerHasIt) {
    constexpr float kMostSeconds = 31;
    startAndOpenTwoChests();
    standin().act("quest_check_goals", [](standin::Call& call) { standin::countDeed(call, "chest", 3); });
    settle();
    openFromTheNavigationPanel("daily_quests", "QuestsWindow");
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    tolerateErrors("] disconnected");
    standin().loseAnswer("quest_claim_rewards");
    tap(claimButtonOf("dq_open_chests"));
    waitUntil([&] { return claims() == 1; });
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, standin().player("wealth.gold").get<int>());
    EXPECT_EQ(service<IGameModel>()->playerRaw()["quests"]["current"].contains("dq_open_chests"),
              standin().player("quests.current").contains("dq_open_chests"));
    EXPECT_EQ(claims(), 1U);
}

TEST_F(QuestJourney, AQuestAndAnAchievementAreClaimedAndAQuestLeadsToItsPlace) {
    startAndOpenTwoChests();
    openFromTheNavigationPanel("daily_quests", "QuestsWindow");
    saveShot("QuestsWindow");
    EXPECT_TRUE(showsText("(0/5)"));

    // A refused claim may be tried again, here and among the achievements. A refusal is logged as it comes, and again
    // as it is told.
    tolerateErrors("server_busy");
    standin().refuse("quest_claim_rewards", "server_busy");
    const auto chestsClaimable = [&] {
        return claimButtonOf("dq_open_chests")->getComponent<Button>()->interactable();
    };
    tap(claimButtonOf("dq_open_chests"));
    dismissRefusal();
    waitUntil([&] { return claims() == 1 && chestsClaimable(); });

    tap(claimButtonOf("dq_open_chests"));
    waitUntil([&] { return !standin().player()["quests"]["current"].contains("dq_open_chests"); });
    waitUntil([&] { return objectAt("_progressSlider")->getComponent<Slider>()->normalizedValue() > 0.3f; });
    EXPECT_TRUE(objectAt("_completedTick"));

    tap("QuestsWindow/_achievementsButton");
    waitUntil([&] { return topWindowName() == "AchievementsWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("(5/5)"));
    standin().refuse("quest_claim_rewards", "server_busy");
    tap("AchievementItem/claimBtn");
    dismissRefusal();
    waitUntil([&] { return claims() == 3 && claimable("AchievementItem/claimBtn"); });
    tap("AchievementItem/claimBtn");
    waitUntil([&] { return claims() == 4 && !showsText("(5/5)"); });
    tap("Tabs/Completed");
    waitForInterface();
    EXPECT_TRUE(showsText("Beachcomber I"));
    saveShot("AchievementsWindow");

    pressBack();
    waitUntil([&] { return topWindowName() == "QuestsWindow"; });
    waitForInterface();
    tap("QuestItem/_showButton");
    waitUntil([&] { return topWindowName() != "QuestsWindow"; });
    EXPECT_EQ(claims(), 4u);
}

TEST_F(QuestJourney, AToastOfAQuestsProgressOpensTheQuestsWindow) {
    startAs("veteran");
    const auto toasts = [] {
        return NotificationQueueProvider::instance()->GeneralQueue()->getComponentsInChildren<NotificationQueueItem>();
    };
    waitUntil([&] { return toasts().empty(); });
    standin().act("quest_check_goals", [](standin::Call& call) { standin::countDeed(call, "chest", 1); });
    waitUntil([&] { return !toasts().empty(); }, 5);
    runSeconds(1);
    saveShot("QuestToast");
    tap(toasts().front()->object()->findDescendant("Body"));
    waitUntil([&] { return topWindowName() == "QuestsWindow"; }, 5);
    waitForInterface();
    EXPECT_TRUE(objectAt("QuestsWindow/QuestItem"));
}

} // namespace
} // namespace tw
