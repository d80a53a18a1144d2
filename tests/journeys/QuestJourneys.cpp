#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"
#include "game/quest/windows/QuestsWindow.h"
#include "standin/features/Quests.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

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

    /// What the marks of a quest's row say, each after where it stands: "claim" on the claim button, "row" elsewhere.
    List<std::string> marksOf(const std::string& quest) {
        const Ref<SceneObject> claimButton = claimButtonOf(quest);
        const Ref<SceneObject> row = claimButton->parent();
        List<std::string> marks;
        for (const Ref<NotificationWidget>& mark : row->getComponentsInChildren<NotificationWidget>()) {
            if (mark->object()->activeInHierarchy()) {
                const bool onClaim = mark->object()->isChildOf(claimButton);
                marks.push_back(std::string(onClaim ? "claim " : "row ") + shownWord(*mark));
            }
        }
        return marks;
    }

    static std::string shownWord(const NotificationWidget& mark) {
        return mark.object()->findDescendant("maintext")->getComponent<Text>()->text();
    }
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

/// The quests window as a player of each language meets it, at the shapes of a tablet and of a long phone.
class QuestMarks : public QuestJourney, public testing::WithParamInterface<std::string> {
protected:
    static constexpr char kArriving[] = "dq_finish_extra_encounter";
    static constexpr int kUntilItArrives = 60;

    /// The veteran, speaking the language, and one of the day's quests a minute away, as one claimed yesterday comes
    /// back.
    void startSpeaking() {
        useProfile("veteran");
        standin().editPlayer(
            {{"game_profile", {{standin().userId(), {{"locale", GetParam()}}}}},
             {"quests",
              {{"completed", {{kArriving, "1"}}},
               {"on_cooldown",
                {{kArriving, {{"cooldown_at", standin().now()}, {"cooldown_duration", kUntilItArrives}}}}}}}});
        start();
        waitForInterface();
    }

    void countDeeds(const std::string& counter, int amount) {
        standin().act("quest_check_goals", [&](standin::Call& call) { standin::countDeed(call, counter, amount); });
        settle();
    }

    /// Scrolls the list to its end, where the quests that are neither done nor near it stand.
    void scrollToTheEnd() {
        drag("QuestsWindow/_content", {0, 900});
        waitForInterface();
    }

    /// Fails on what a player would see go wrong, and keeps a picture at each shape, in the language spoken.
    void lookAtEachShape(const std::string& name) { Journey::lookAtEachShape(name + "_" + GetParam()); }
};

// The red "!" says that something waits to be claimed, so it stands on a claim button alone. A quest that has just come
// carries a word of its own until the player has seen it; no progress makes a quest new, and one that is done is only
// claimable.
TEST_P(QuestMarks, TheClaimMarkStandsOnlyWhereAClaimCanBeMade) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    startSpeaking();
    countDeeds("pve_battle_victory", 1);
    countDeeds("chest", 2);
    runSeconds(kUntilItArrives);
    countDeeds("chest", 0);
    ASSERT_TRUE(standin().player("quests.current").contains(kArriving));

    openFromTheNavigationPanel("daily_quests", "QuestsWindow");
    EXPECT_TRUE(showsText("(1/5)"));
    EXPECT_THAT(marksOf("dq_finish_any_encounter"), IsEmpty()) << "its progress made it no newer";
    EXPECT_THAT(marksOf("dq_open_chests"), ElementsAre("claim !")) << "done, so only claimable";
    lookAtEachShape("QuestMarks");
    scrollToTheEnd();
    const std::string fresh = "row " + service<ILocalization>()->localizedOrKey("dialog/quests/new");
    EXPECT_THAT(marksOf(kArriving), ElementsAre(fresh)) << "new, with nothing to claim";
    lookAtEachShape("QuestMarksNew");

    pressBack();
    waitUntil([&] { return topWindowName() != "QuestsWindow"; });
    countDeeds("pve_battle_victory", 1);
    openFromTheNavigationPanel("daily_quests", "QuestsWindow");
    EXPECT_TRUE(showsText("(2/5)"));
    EXPECT_THAT(marksOf("dq_finish_any_encounter"), IsEmpty());
    EXPECT_THAT(marksOf("dq_open_chests"), ElementsAre("claim !"));
    scrollToTheEnd();
    EXPECT_THAT(marksOf(kArriving), IsEmpty()) << "seen";
}

INSTANTIATE_TEST_SUITE_P(In, QuestMarks, testing::Values("en_US", "ru_RU", "ja_JP"));

} // namespace
} // namespace tw
