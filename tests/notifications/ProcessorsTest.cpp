#include "game/data/model/IGameModel.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/IGUINotificationAggregator.h"
#include "game/notifications/processors/ProcessorTypes.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotificationType;

struct Badge : INotifiable {
    NotificationMap shown;
    int updates = 0;

    void update(const NotificationMap& notifications) override {
        shown = notifications;
        ++updates;
    }
    std::string notifiableName() const override { return "Badge"; }
};

constexpr char kOpenChests[] = "{'status': 2, 'nodes': {'count': {'results': {'0': {'count': 0}}}}}";

/// The processors, made by the game's start as in a real run, fed by pushed diffs.
class Processors : public GameTest {
protected:
    Processors() {
        installSampleData();
        service<IGameModel>();
        server().push("game_start", "{'heroes.by_id.bram': {'id': 'bram', 'l': 1}, 'regions.opened.sc_region_1': {},"
                                    "'quests.current.dq_open_chests': " +
                                        std::string(kOpenChests) + "}");
    }

    static Ptr<IGUINotificationAggregator> store() { return service<IGUINotificationAggregator>(); }
    static List<std::string> pending(NotificationType type) { return store()->notificationsForType(type); }

    int occurrences(const std::string& line) const {
        const std::string log = logText();
        int count = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(Processors, AnotherStartReplacesTheProcessorsInsteadOfAddingASecondSet) {
    const int kinds = notificationProcessorTypes().count();
    EXPECT_EQ(service<RunningNotificationProcessors>()->processors().count(), kinds);
    GUINotificationProcessorInitialization::Init();
    EXPECT_EQ(service<RunningNotificationProcessors>()->processors().count(), kinds);

    server().push("sync", "{'regions.opened.sc_region_2': {}}");
    EXPECT_THAT(pending(RegionNew), ElementsAre("sc_region_2"));
    EXPECT_EQ(occurrences("adding notification 'sc_region_2'"), 1);

    GUINotificationProcessorInitialization::Dispose();
    GUINotificationProcessorInitialization::Dispose();
    EXPECT_THAT(service<RunningNotificationProcessors>()->processors(), IsEmpty());
    server().push("sync", "{'regions.opened.sc_region_3': {}}");
    EXPECT_THAT(pending(RegionNew), ElementsAre("sc_region_2"));
}

TEST_F(Processors, OnlyQuestsThatAreStillCurrentAreNew) {
    server().push("sync", "{'quests.current': {'dq_finish_any_encounter': " + std::string(kOpenChests) +
                              ", '-dq_open_chests': 1}}");
    EXPECT_THAT(pending(QuestNew), ElementsAre("dq_finish_any_encounter"));

    server().push("sync", "{'quests.current': {'-dq_finish_any_encounter': 1}}");
    EXPECT_THAT(pending(QuestNew), ElementsAre("dq_finish_any_encounter")) << "a removal adds nothing";
}

TEST_F(Processors, ACompletedQuestLeavesEveryBadgeOfItsOwn) {
    const auto badge = make<Badge>();
    store()->addNotifiable(badge, {DailyRewardClaim});
    store()->notificationsForType(DailyRewardClaim).push_back("dq_open_chests");
    store()->notifyUpdated(DailyRewardClaim);
    ASSERT_THAT(badge->shown.at(DailyRewardClaim), ElementsAre("dq_open_chests"));

    server().push("quest_complete",
                  "{'quests': {'current': {'-dq_open_chests': 1}, 'completed': {'dq_open_chests': '1'}}}");
    EXPECT_THAT(badge->shown.get(DailyRewardClaim), IsEmpty()) << "its holders hear that the reward is gone";
}

TEST_F(Processors, AQuestIsToastedOnceItHasMadeProgress) {
    server().push("sync", "{'quests.current.dq_open_chests.nodes.count.results.0.count': 0}");
    EXPECT_EQ(occurrences("enqueued 'dq_open_chests' of 'Quest'"), 0);
    server().push("sync", "{'quests.current.dq_open_chests.nodes.count.results.0.count': 1}");
    EXPECT_EQ(occurrences("enqueued 'dq_open_chests' of 'Quest'"), 1);
}

TEST_F(Processors, AFinishedCabinStepIsBadgedAndToastedButARunningOneIsNot) {
    server().push("tech_tree_level_up", "{'tech_tree.buffs.ship_hp_buff.current_lvl': 2, "
                                        "'tech_tree.updating_buff': {'name': 'ship_hp_buff', 'activate_time': 99}}");
    EXPECT_THAT(pending(ShipUpgrade), IsEmpty());

    server().push("check", "{'tech_tree': {'=updating_buff': null, 'buffs': {'ship_hp_buff': {'current_lvl': 3}}}}");
    EXPECT_THAT(pending(ShipUpgrade), ElementsAre("shipUpgrade"));
    EXPECT_THAT(logText(), testing::HasSubstr("enqueued 'check' of 'TechTreeBuffUpdated'"));
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// Each badge comes from its processor as the document changes, and goes when the change is undone.
TEST_F(Processors, EachBadgeFollowsThePushedDocument) {
    struct Case {
        NotificationType type;
        const char* raise;
        const char* clear;
    };
    const Case cases[] = {
        {NotificationType::ClanInvite, "{'clan.invites.gulls': {'status': 'open'}}", "{'clan': {'=invites': {}}}"},
        {NotificationType::HeroTaskNew, "{'hero_tasks.active.t1': {'status': 'open'}}",
         "{'hero_tasks.active.t1': {'status': 'run'}}"},
        {NotificationType::HeroTaskClaim, "{'hero_tasks.active.t2': {'status': 'complete'}}",
         "{'hero_tasks': {'=active': {}}}"},
        {NotificationType::AutoBotDisabled, "{'autobot': {'enabled': 1, 'is_on': 0}}", "{'autobot': {'enabled': 0}}"},
        {NotificationType::AutoBotLog,
         "{'autobot': {'enabled': 1, 'log': {'l1': {'type': 'battle', 'rewards': [['gold', 5]]}}}}",
         "{'autobot': {'log': {'l1': {'is_claimed': true}}}}"},
        {NotificationType::BattlePassGoalFinished,
         "{'battle_pass': {'started_at': 7, 'goals': {'g1': {'counter': 3, 'value': 3}, 'g2': {'counter': 1, 'value': "
         "3}}}}",
         "{'battle_pass': {'goals': {'g1': {'is_claimed': 1}}}}"},
        {NotificationType::PvPBuildingReward, "{'pvp_buildings.by_id.fort': {'pending_rewards': [['gold', 10]]}}",
         "{'pvp_buildings.by_id.fort': {'=pending_rewards': []}}"},
        {NotificationType::TournamentFinished, "{'tournaments.rewards.cup': {'place': 2}}",
         "{'tournaments': {'=rewards': {}}}"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(enumName(item.type));
        server().push("sync", item.raise);
        EXPECT_FALSE(pending(item.type).empty());
        server().push("sync", item.clear);
        EXPECT_TRUE(pending(item.type).empty());
    }
}

} // namespace
} // namespace tw
