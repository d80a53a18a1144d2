/*
 * Checks that changes to the player's document, pushed as server diffs, raise, keep and clear the
 * right badges and toasts. The running processors react to each push, and the tests read the
 * outcome from the store's pending lists or count lines in the log. Processors starts the game
 * with a small document, EveryBadge adds steps that run later, and two more fixtures use it for
 * toasts. In a diff a plain key merges, a leading = replaces the whole value and a leading -
 * removes the key. Document, store and log carry over between the steps of a test, so their order
 * matters.
 */
#include "game/clan/events/ClanEventTemplate.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/store/Booster.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/processors/GUINotificationProcessor_Events.h"
#include "game/notifications/processors/GUINotificationProcessor_TreasureHunt.h"
#include "game/notifications/processors/ProcessorTypes.h"
#include "game/server/IServerTime.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

#include <algorithm>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotificationType;

// A holder that keeps the last map it received, used where a test must know that holders were told
// and not only that the store's list changed.
struct Badge : INotifiable {
    NotificationMap shown;
    int updates = 0;

    void update(const NotificationMap& notifications) override {
        shown = notifications;
        ++updates;
    }
    std::string notifiableName() const override { return "Badge"; }
};

// A quest in progress with its counter still at 0. The same body serves for other quest ids as
// well, since the tests look at status and count and not at the goal.
constexpr char kOpenChests[] = "{'status': 2, 'nodes': {'count': {'results': {'0': {'count': 0}}}}}";

/// The processors, made by the game's start as in a real run, fed by pushed diffs.
class Processors : public GameTest {
protected:
    Processors() {
        installSampleData();
        service<IGameModel>();
        // What this diff brings counts as already there: bram, sc_region_1 and dq_open_chests
        // raise no new-quest or new-region badge in the tests below, which use other ids when they
        // need something new.
        server().push("game_start", "{'heroes.by_id.bram': {'id': 'bram', 'l': 1}, 'regions.opened.sc_region_1': {},"
                                    "'quests.current.dq_open_chests': " +
                                        std::string(kOpenChests) + "}");
    }

    static Ptr<IGUINotificationAggregator> store() { return service<IGUINotificationAggregator>(); }
    // Returns a copy, so a caller cannot change the store by way of it. A test that wants to alter
    // the live list goes through store() instead.
    static List<std::string> pending(NotificationType type) { return store()->notificationsForType(type); }

    int occurrences(const std::string& line) const {
        const std::string log = logText();
        int count = 0;
        // Counts over the whole log since the test began, so the number only grows. Tests that
        // repeat an action compare with an earlier count or expect the running total.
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

    // The list alone would not reveal a second set of processors, as it could still hold the id
    // once. The log would, because each processor that reacts writes its own line.
    server().push("sync", "{'regions.opened.sc_region_2': {}}");
    EXPECT_THAT(pending(RegionNew), ElementsAre("sc_region_2"));
    EXPECT_EQ(occurrences("adding notification 'sc_region_2'"), 1);

    // Disposing twice must do no harm. Afterwards no processor listens, so region 3 reaches the
    // document but not the badge, and the id raised earlier stays.
    GUINotificationProcessorInitialization::Dispose();
    GUINotificationProcessorInitialization::Dispose();
    EXPECT_THAT(service<RunningNotificationProcessors>()->processors(), IsEmpty());
    server().push("sync", "{'regions.opened.sc_region_3': {}}");
    EXPECT_THAT(pending(RegionNew), ElementsAre("sc_region_2"));
}

/// Announced once per event, across a restart, and a replacement ends the old event before the new one starts.
TEST_F(Processors, AFactionEventIsAnnouncedOnceAndItsSuccessorOnlyAfterItsEnd) {
    // The leading = replaces the whole event, so nothing of the former event is merged into its
    // successor.
    const auto event = [](int id, const std::string& faction) {
        return "{'=scheduler_events.faction': {'id': " + std::to_string(id) + ", 'faction': '" + faction +
               "', 'status': 'run', 'tier': {'tier': 1, 'milestones': [{'hero_dodge': {'goal': 2}}]}}}";
    };
    // Toasts still wait in the queue here, so a repeated one is dropped there: count every attempt.
    const auto toasts = [&](const std::string& type, const std::string& faction) {
        return occurrences("enqueued '" + faction + "' of '" + type + "'") +
               occurrences("adding notification '" + faction + "' of '" + type + "' again");
    };
    // This event is new to the document, so it is announced at once. The next start of the
    // processors sees the same id 4 and has to stay silent.
    server().push("sync", event(4, "native"));
    EXPECT_EQ(toasts("FactionEventStart", "native"), 1);

    GUINotificationProcessorInitialization::Init();
    EXPECT_EQ(toasts("FactionEventStart", "native"), 1) << "the file remembers the announced event";

    // One push swaps event 4 for event 5, so the end of "native" and the start of "eng" come out
    // of the same change.
    server().push("sync", event(5, "eng"));
    EXPECT_EQ(toasts("FactionEventFinish", "native"), 1);
    EXPECT_EQ(toasts("FactionEventStart", "eng"), 1);
    const std::string log = logText();
    // Positions in the log stand for time: the smaller index was written first.
    EXPECT_LT(log.find("enqueued 'native' of 'FactionEventFinish'"), log.find("enqueued 'eng' of 'FactionEventStart'"));

    // Only the status changes and no successor arrives, so the end is announced from the status
    // alone.
    server().push("sync", "{'scheduler_events.faction.status': 'finish'}");
    EXPECT_EQ(toasts("FactionEventFinish", "eng"), 1);
    GUINotificationProcessorInitialization::Init();
    EXPECT_EQ(toasts("FactionEventFinish", "eng"), 1) << "an ended event is not ended again";
}

TEST_F(Processors, OnlyQuestsThatAreStillCurrentAreNew) {
    // The diff names two quests, one added and one removed. A processor that took every id named
    // in it as new would list dq_open_chests as well.
    server().push("sync", "{'quests.current': {'dq_finish_any_encounter': " + std::string(kOpenChests) +
                              ", '-dq_open_chests': 1}}");
    EXPECT_THAT(pending(QuestNew), ElementsAre("dq_finish_any_encounter"));

    // The badge also keeps its id although the quest has left the document.
    server().push("sync", "{'quests.current': {'-dq_finish_any_encounter': 1}}");
    EXPECT_THAT(pending(QuestNew), ElementsAre("dq_finish_any_encounter")) << "a removal adds nothing";
}

// A quest is new as it arrives: its progress and its end say nothing new, and one that arrives done waits for a claim.
TEST_F(Processors, AQuestIsNewOnlyAsItArrives) {
    server().push("sync", "{'quests.current.dq_open_chests.nodes.count.results.0.count': 1}");
    EXPECT_THAT(pending(QuestNew), IsEmpty()) << "the start's quest made progress";

    server().push("sync", "{'quests.current.dq_finish_any_encounter': " + std::string(kOpenChests) + "}");
    ASSERT_THAT(pending(QuestNew), ElementsAre("dq_finish_any_encounter"));
    // The id has to go first. Otherwise the check after the next push could not tell a badge left
    // over from one raised by the quest's end.
    store()->removeNotification(QuestNew, "dq_finish_any_encounter");
    server().push("sync",
                  "{'quests.current.dq_finish_any_encounter': {'status': 3, 'nodes.count.results.0.count': 5}}");
    EXPECT_THAT(pending(QuestNew), IsEmpty()) << "its end";

    // This quest has not been seen before, so its status of 3 is the one thing that keeps it from
    // being new.
    server().push("sync", "{'quests.current.dq_finish_extra_encounter': {'status': 3}}");
    EXPECT_THAT(pending(QuestNew), IsEmpty()) << "it arrives done";
}

TEST_F(Processors, ACompletedQuestLeavesEveryBadgeOfItsOwn) {
    const auto badge = make<Badge>();
    store()->addNotifiable(badge, {DailyRewardClaim});
    // Written straight into the store's list, which tells no holder, so notifyUpdated has to
    // follow before the badge can show it.
    store()->notificationsForType(DailyRewardClaim).push_back("dq_open_chests");
    store()->notifyUpdated(DailyRewardClaim);
    ASSERT_THAT(badge->shown.at(DailyRewardClaim), ElementsAre("dq_open_chests"));

    // The quest leaves the current set and enters the completed one in a single push, as a claim
    // does. The check reads the badge and not the store, so an id dropped without telling the
    // holders would fail.
    server().push("quest_complete",
                  "{'quests': {'current': {'-dq_open_chests': 1}, 'completed': {'dq_open_chests': '1'}}}");
    EXPECT_THAT(badge->shown.get(DailyRewardClaim), IsEmpty()) << "its holders hear that the reward is gone";
}

TEST_F(Processors, AQuestIsToastedOnceItHasMadeProgress) {
    // The push names the counter but leaves it at the 0 it started with, so being mentioned is not
    // enough. The step from 0 to 1 is the first progress.
    server().push("sync", "{'quests.current.dq_open_chests.nodes.count.results.0.count': 0}");
    EXPECT_EQ(occurrences("enqueued 'dq_open_chests' of 'Quest'"), 0);
    server().push("sync", "{'quests.current.dq_open_chests.nodes.count.results.0.count': 1}");
    EXPECT_EQ(occurrences("enqueued 'dq_open_chests' of 'Quest'"), 1);
}

TEST_F(Processors, AFinishedCabinStepIsBadgedAndToastedButARunningOneIsNot) {
    // The level changes to 2 while updating_buff is still set, which means the step is running.
    server().push("tech_tree_level_up", "{'tech_tree.buffs.ship_hp_buff.current_lvl': 2, "
                                        "'tech_tree.updating_buff': {'name': 'ship_hp_buff', 'activate_time': 99}}");
    EXPECT_THAT(pending(ShipUpgrade), IsEmpty());

    // The step counts as finished here: updating_buff is replaced by null and the level has moved
    // on to 3.
    server().push("check", "{'tech_tree': {'=updating_buff': null, 'buffs': {'ship_hp_buff': {'current_lvl': 3}}}}");
    EXPECT_THAT(pending(ShipUpgrade), ElementsAre("shipUpgrade"));
    EXPECT_THAT(logText(), testing::HasSubstr("enqueued 'check' of 'TechTreeBuffUpdated'"));
}

TEST_F(Processors, ABattlePassIsDoneOnlyOnceItsGoalsHaveCome) {
    server().push("sync", "{'battle_pass': {'started_at': 5}}");
    EXPECT_THAT(pending(BattlePassFinished), IsEmpty()) << "no goals have come yet";
    server().push("sync", "{'battle_pass.goals': {}}");
    // The badge's id is the pass's started_at written as text, so a later pass has a different id.
    EXPECT_THAT(pending(BattlePassFinished), ElementsAre("5")) << "a pass without goals has nothing left to do";
}

// Each unclaimed battle that ended after the last one told is toasted once, the newest first; a claimed one, an alert
// and one from before this run of the game are not.
TEST_F(Processors, TheBotsBattlesAreToastedOnceEachNewestFirst) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    // Times are given in seconds relative to now, so a negative offset places a battle before the
    // processors started.
    const auto entry = [now](const std::string& type, int after, bool won, bool claimed) {
        return "{'type': '" + type + "', 'created_at': " + std::to_string(now + after) +
               ", 'result': " + (won ? "true" : "false") + ", 'is_claimed': " + (claimed ? "true" : "false") + "}";
    };
    const auto toasts = [&] {
        const std::string log = logText();
        std::string kinds;
        // Walks the log from front to back, so the letters stand in the order in which the toasts
        // were asked for.
        for (std::size_t at = log.find("' of 'AutobotBattleComplete"); at != std::string::npos;
             at = log.find("' of 'AutobotBattleComplete", at + 1)) {
            // The searched text is 27 characters long, so at + 27 is where the rest of the type's
            // name begins: "Win" gives W, anything else D.
            kinds += log.compare(at + 27, 3, "Win") == 0 ? 'W' : 'D';
        }
        return kinds;
    };
    // By time the battles that count are b at 30, lost, then c at 20 and a at 10, both won, hence
    // "DWW". d is claimed, e is an alert and f lies 5 seconds in the past.
    server().push("sync",
                  "{'autobot': {'enabled': 1, 'is_on': 1, 'log': {'a': " + entry("battle", 10, true, false) +
                      ", 'b': " + entry("battle", 30, false, false) + ", 'c': " + entry("battle", 20, true, false) +
                      ", 'd': " + entry("battle", 40, true, true) + ", 'e': " + entry("alert", 50, false, false) +
                      ", 'f': " + entry("battle", -5, true, false) + "}}}");
    EXPECT_EQ(toasts(), "DWW");
    server().push("sync", "{'autobot.limit': 3}");
    EXPECT_EQ(toasts(), "DWW") << "nothing newer";
    // The battle at 60 is newer than b at 30, the last one told, so just one D is added.
    server().push("sync", "{'autobot.log.g': " + entry("battle", 60, false, false) + "}");
    EXPECT_EQ(toasts(), "DWWD");
}

// Tired heroes that rest enough for one more fight stop the bot again after it: the stop is told once, until the bot is
// switched off and on, and a stop for another reason is told as well.
TEST_F(Processors, TheBotsStopIsToastedOnceUntilItIsSwitchedOffAndOn) {
    const auto stops = [&] { return occurrences("' of 'AutobotHasNoStamina'"); };
    const auto status = [&](const std::string& status) {
        server().push("sync", "{'autobot.status': '" + status + "'}");
    };
    server().push("sync", "{'autobot': {'enabled': 1, 'is_on': 1, 'status': 'stamina_lose'}}");
    EXPECT_EQ(stops(), 1);
    // Three rounds of going active and stopping again for the same reason must leave the count at
    // 1.
    for (int turn = 0; turn < 3; ++turn) {
        status("active");
        status("stamina_lose");
    }
    EXPECT_EQ(stops(), 1) << "the same stop again";
    status("need_more_heroes");
    EXPECT_EQ(occurrences("' of 'AutobotHasNoHeroes'"), 1);
    // The stop for missing heroes in between makes the stamina stop a new one, so the total goes
    // to 2.
    status("stamina_lose");
    EXPECT_EQ(stops(), 2) << "after another stop";
    server().push("sync", "{'autobot.is_on': 0}");
    // It comes back on as active, so the stop that follows is a change of its own and not part of
    // switching on.
    server().push("sync", "{'autobot.is_on': 1, 'autobot.status': 'active'}");
    status("stamina_lose");
    EXPECT_EQ(stops(), 3) << "once switched off and on";
}

TEST_F(Processors, ANewTournamentWaitsForTheServersTableOfWhatIsOnOffer) {
    // A change elsewhere among the tournaments wakes the processor, but a missing table must not
    // be read as an empty one.
    server().push("sync", "{'tournaments.rewards': {}}");
    EXPECT_THAT(pending(TournamentNew), IsEmpty()) << "no table of offered tournaments has come yet";
    server().push("sync", "{'tournaments.available': {}}");
    EXPECT_THAT(pending(TournamentNew), ElementsAre("TournamentNew")) << "an empty table is one";
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// Every badge type comes from its processor as the server's pushes change the document, and goes as the document or
/// the window that the badge points to says. The types that no case raises are named, with the reason.
class EveryBadge : public Processors {
protected:
    using Step = std::function<void()>;
    // The two steps are stored and not run: the test calls raise, looks at the list, calls clear
    // and looks again.
    struct Case {
        NotificationType type;
        Step raise;
        Step clear;
    };

    // The strings are captured by copy, because the step runs long after the arguments of this
    // call are gone.
    Step pushed(std::string diff, std::string name = "sync") {
        return [this, name, diff] { server().push(name, diff); };
    }
    // Two separate pushes, for badges that depend on the difference between two states of the
    // document. Joined into one diff, the first state would never have existed.
    Step pushedInTurn(std::string first, std::string second) {
        return [this, first, second] {
            server().push("sync", first);
            server().push("sync", second);
        };
    }
    // For badges raised by a client event and not by the document. The event is executed at once,
    // because the test checks the list right after the step.
    static Step fired(std::string event, Payload payload) {
        return [event, payload] { service<IEventDispatcher>()->executeEventImmediately(event, payload); };
    }
    /// What the window that the badge points to does once the player has looked at it.
    static Step lookedAt(NotificationType type) {
        return [type] { store()->seenNotifications(type); };
    }
    // For badges that no later document change in their row takes away.
    static Step dismissed(NotificationType type) {
        return [type] { store()->removeNotifications(type); };
    }

    // Returns the library's own template and not a copy, so a change made through it is seen by
    // everyone who looks the event up.
    static Ptr<ClanEventTemplate> boss() {
        return service<ISimpleLibrary<ClanEventTemplate>>()->itemById("admiral_grimkeel");
    }
    std::string me() const { return service<IPlayerState>()->id(); }
    // Merges a clan id and the player's own rank into the document; the rank decides whether join
    // requests concern the player.
    std::string asOfficerOf(const std::string& clan) const {
        return "{'clan': {'id': '" + clan + "', 'members': {'" + me() + "': {'rank': 'clan_officer'}}}}";
    }
};

TEST_F(EveryBadge, EachTypeIsRaisedByItsProcessorFromAPushAndCleared) {
    // Content that the sample data lacks: a site that replaces another, and a rank subscription with a free quest.
    service<ISimpleLibrary<PvPBuildingTemplate>>()->itemById("salt_pans_region_1")->inheritor = "old_salt_pans";
    // This changes the shared library entry. Together with the quest named below it gives the rank
    // subscription's badge something to watch: that quest's status.
    const Ptr<Booster> rank = service<ISimpleLibrary<Booster>>()->itemById("chest_doubloons");
    rank->client->category = "prem_subscription";
    rank->quest_for_free = "dq_open_chests";
    const Ptr<QuestTemplate> dailyReward = service<IQuestLibrary>()->getQuest("daily_reward_01");
    dailyReward->tags.set("interface_show", 1);
    dailyReward->tags.set("daily_reward", 1);
    // The free booster row uses a quest id that the quest library does not know, so this error is
    // expected there.
    tolerateErrors("Quest with id quest_free_booster not found");
    // Made again after the library entries were changed, so the processors under test start with
    // that content in place.
    GUINotificationProcessorInitialization::Init();
    server().push("clan_data", "{'clan_data': {'top': []}, 'regions.opened': {'region_1': {}, 'region_3': {}}}");
    // The push above opens two regions, which count as new. Left in place, they would make the
    // RegionNew row fail, because its clear step removes sc_region_2 alone.
    store()->removeNotifications(RegionNew);

    // Left open on purpose: a row appends the owner and the closing brace, as in building + "1}".
    const std::string building = "{'pvp_buildings.by_id.salt_pans_region_1.building_data.owner.id': ";
    const std::string finished = "{'status': 3, 'nodes': {}}";
    // The rows run in this order on one document, and some rest on earlier ones. The war row needs
    // clan c1, which the ClanJoin row sets. The last battle pass row names only g2, since g1 was
    // finished and claimed in the row before it. A new row should therefore clear what it raises
    // and be placed with an eye to its neighbours.
    const Case cases[] = {
        {TournamentNew, pushed("{'tournaments.available.cup': {}}"),
         pushed("{'tournaments.active.cup': {'users': {}}}")},
        {TournamentFinished, pushed("{'tournaments.rewards.cup': {'place': 2}}"),
         pushed("{'tournaments': {'=rewards': {}}}")},
        {TournamentPlaceDown,
         pushedInTurn("{'tournaments.active.cup.users." + me() + "': {'place': 1}}",
                      "{'tournaments.active.cup.users." + me() + "': {'place': 3}}"),
         dismissed(TournamentPlaceDown)},
        {HeroNew, pushed("{'heroes.by_id.pip': {'id': 'pip', 'l': 1}}"), lookedAt(HeroNew)},
        {HeroUnlock, pushed("{'heroes.by_id.nalu': {'id': 'nalu', 'l': 1, 'exp': 99999, 'status': 'open'}}"),
         pushed("{'heroes.by_id.nalu.exp': 0}")},
        {HeroUpgrade, pushed("{'heroes.by_id.bram': {'exp': 99999, 'status': 'available'}}"),
         pushed("{'heroes.by_id.bram.exp': 0}")},
        // A roster replaced without naming the hero drops its badge too.
        {HeroUpgrade, pushed("{'heroes.by_id.bram': {'exp': 99999, 'status': 'available'}}"),
         pushed("{'heroes': {'=by_id': {'pip': {'id': 'pip', 'l': 1}}}}")},
        {QuestNew, pushed("{'quests.current.dq_finish_any_encounter': " + std::string(kOpenChests) + "}"),
         lookedAt(QuestNew)},
        {QuestFinished, pushed("{'quests.current.dq_finish_any_encounter': " + finished + "}"),
         pushed("{'quests': {'current': {'-dq_finish_any_encounter': 1}, 'completed': {'dq_finish_any_encounter': "
                "'1'}}}",
                "quest_complete")},
        {AchievementFinished, pushed("{'quests.current.ach_chests_1': " + finished + "}"),
         pushed("{'quests': {'current': {'-ach_chests_1': 1}, 'completed': {'ach_chests_1': '1'}}}", "quest_complete")},
        {PvPBuildingNew, pushed("{'level': 3}", "level_up"), dismissed(PvPBuildingNew)},
        {PvPBuildingReward, pushed("{'pvp_buildings.by_id.fort': {'pending_rewards': [['gold', 10]]}}"),
         pushed("{'pvp_buildings.by_id.fort': {'=pending_rewards': []}}")},
        {PvPBuildingToCapture, pushedInTurn(building + me() + "}", building + "1}"), pushed(building + me() + "}")},
        {RegionNew, pushed("{'regions.opened.sc_region_2': {}}"),
         [] { store()->removeNotification(RegionNew, "sc_region_2"); }},
        {DailyRewardClaim, pushed("{'quests.current.daily_reward_01': " + finished + "}"),
         pushed("{'quests': {'current': {'-daily_reward_01': 1}, 'completed': {'daily_reward_01': '1'}}}",
                "quest_complete")},
        {SocialSupportDesk, fired(GlobalEventsName::HelpshiftNotificationUpdate, "3"),
         fired(GlobalEventsName::HelpshiftNotificationUpdate, "0")},
        {HeroTaskNew, pushed("{'hero_tasks.active.t1': {'status': 'open'}}"),
         pushed("{'hero_tasks.active.t1': {'status': 'run'}}")},
        {HeroTaskClaim, pushed("{'hero_tasks.active.t2': {'status': 'complete'}}"),
         pushed("{'hero_tasks': {'=active': {}}}")},
        {ShopFreeBooster, pushed("{'quests.current.quest_free_booster': " + finished + "}"),
         pushed("{'quests.current': {'-quest_free_booster': 1}}")},
        {ClanInvite, pushed("{'clan.invites.gulls': {'status': 'open'}}"), pushed("{'clan': {'=invites': {}}}")},
        {Chat, fired(GlobalEventsName::NewMessageNotifGUI, List<std::string>{"trade"}),
         fired("seen_message_notif_gui", "trade")},
        {ClanJoin, pushedInTurn(asOfficerOf("c1"), "{'clan.requests.r1': {'type': 'clan_join', 'status': 'open'}}"),
         pushed("{'clan.requests.r1.status': 'apply'}")},
        {ClanShop, pushedInTurn("{'clan.store.started_at': '100'}", "{'clan.store.started_at': '200'}"),
         lookedAt(ClanShop)},
        {ClanBossFinished, pushed("{'clan.events_finished.b1': {'ident': 'admiral_grimkeel'}}"),
         pushed("{'clan': {'=events_finished': {}}}")},
        {ClanBossStart,
         pushed("{'clan.events.b2': {'ident': 'admiral_grimkeel', 'status': 'open'}, 'clan.events.b3': {'ident': "
                "'admiral_grimkeel', 'status': 'open'}}"),
         pushed("{'clan': {'=events': {}}}")},
        {ClanEvent,
         [this] {
             // The template is turned from a boss into a quest before the push, because the kind
             // of a finished event decides which badge it raises.
             boss()->type = ClanEventType::quest;
             server().push("sync", "{'clan.events_finished.q1': {'ident': 'admiral_grimkeel'}}");
         },
         [this] {
             // The events are removed while the template is still a quest, so the same badge that
             // was raised is the one cleared. The type is put back last for whatever looks the
             // template up afterwards.
             server().push("sync", "{'clan': {'=events_finished': {}}}");
             boss()->type = ClanEventType::boss;
         }},
        {ClanStash, pushed("{'clan.stash.salary': [['gold', 5]]}"), lookedAt(ClanStash)},
        {ClanWar,
         pushedInTurn("{'clan.wars.w1': {'attacker': 'c1', 'status': 'prepared', 'started_at': '2026-01-01 00:00:00', "
                      "'ended_at': '2026-01-02 00:00:00'}}",
                      "{'clan.wars.w1.status': 'battle'}"),
         pushed("{'clan.wars.w1.status': 'finish'}")},
        {ShopCashBack,
         pushed("{'quests.current.quest_cashback': {'nodes': {}}, 'stash.by_name.buff_stash_gold': {'count': 1}}"),
         pushed("{'quests.current': {'-quest_cashback': 1}}")},
        {ShipUpgrade,
         pushed("{'tech_tree': {'=updating_buff': null, 'buffs': {'ship_hp_buff': {'current_lvl': 3}}}}", "check"),
         lookedAt(ShipUpgrade)},
        {ShopSubscription,
         pushed("{'subscriptions.active.tide_chest': {'option': 'monthly', 'rewards': [['premium', 40]]}}"),
         pushed("{'subscriptions.active.tide_chest': {'=rewards': null}}")},
        {TreasureHuntReward, pushed("{'thunt.rewards': {'ident': 'h1', 'rewards': [['gold', 5]]}}"),
         pushed("{'thunt': {'=rewards': null}}")},
        {NewsFeed,
         pushed("{'news_feed.list.n1': {'id': 1, 'type': 'feature', 'subtype': 'new_hero', 'created_at': 100}}"),
         dismissed(NewsFeed)},
        {MercsNew, pushed("{'mercs.1:7:odo': {'id': 'odo', 'l': 3}}"), pushed("{'mercs': {'-1:7:odo': 1}}")},
        {EventHeroTask, pushed("{'scheduler_events.coupling.reward.reward': [['gold', 5]]}"), dismissed(EventHeroTask)},
        {FactionEventReward,
         pushedInTurn(
             "{'scheduler_events.faction': {'id': 4, 'faction': 'native', 'status': 'run', 'tier': {'tier': 1, "
             "'milestones': [{'hero_dodge': {'goal': 2}}, {'hero_dodge': {'goal': 4}}]}}}",
             "{'scheduler_events.faction': {'counters': {'hero_dodge': 2}, 'free_reward': [['gold', 5]]}}"),
         pushed("{'scheduler_events.faction': {'completed_milestone': 1, '=free_reward': null}}")},
        {AutoBotLog, pushed("{'autobot': {'enabled': 1, 'log': {'l1': {'type': 'battle', 'rewards': [['gold', 5]]}}}}"),
         pushed("{'autobot': {'log': {'l1': {'is_claimed': true}}}}")},
        {AutoBotDisabled, pushed("{'autobot': {'enabled': 1, 'is_on': 0}}"), pushed("{'autobot': {'enabled': 0}}")},
        {RankSubscriptionReward, pushed("{'quests.current.dq_open_chests.status': 3}"),
         pushed("{'quests.current.dq_open_chests.status': 2}")},
        {BattlePassNew, pushed("{'battle_pass': {'started_at': 7, 'goals': {'g1': {'counter': 0, 'value': 3}}}}"),
         pushed("{'battle_pass.goals.g1.counter': 1}")},
        {BattlePassGoalFinished,
         pushed("{'battle_pass': {'started_at': 7, 'goals': {'g1': {'counter': 3, 'value': 3}, 'g2': {'counter': 1, "
                "'value': 3}}}}"),
         pushed("{'battle_pass': {'goals': {'g1': {'is_claimed': 1}}}}")},
        {BattlePassFinished, pushed("{'battle_pass': {'goals': {'g2': {'counter': 3, 'is_claimed': 1}}}}"),
         pushed("{'battle_pass.is_claimed': 1}")},
    };
    // The rest: the store itself raises the weekly badge as a run starts with a new weekly faction; nothing raises the
    // badges of a region's bosses and extra encounters, of a daily reward to start, or of the VIP status, although
    // their holders are on screen; the season's end of the clan league needs a finished season in the clan's log and
    // the league's table, which this fixture leaves out.
    const std::set<NotificationType> elsewhere{Weekly,         RegionBoss, RegionExtraEncounter,
                                               DailyRewardBuy, VIPStatus,  ClanLeagueEndSeason};

    // Starts from the types that are excused, and each row adds its own. A type with two rows,
    // such as HeroUpgrade, is simply inserted twice.
    std::set<NotificationType> covered = elsewhere;
    for (const Case& item : cases) {
        SCOPED_TRACE(enumName(item.type));
        covered.insert(item.type);
        item.raise();
        // Not fatal, so a row that fails here still runs its clear step and the rows after it are
        // checked too.
        EXPECT_FALSE(pending(item.type).empty()) << "raised";
        item.clear();
        EXPECT_TRUE(pending(item.type).empty()) << "cleared";
    }
    // A value added to the enum fails here until it gets a row above or is named among the
    // exceptions.
    for (const NotificationType type : enumValues<NotificationType>()) {
        EXPECT_TRUE(covered.contains(type)) << enumName(type) << " has no case";
    }
}

/// The toasts of the clan's happenings, each from the pushes that a server would send.
class EveryClanToast : public EveryBadge {
protected:
    // A fragment without braces, to be put inside a war's object.
    static constexpr char kWarTimes[] = "'started_at': '2026-01-05 12:00:00', 'ended_at': '2026-01-05 14:00:00'";

    EveryClanToast() {
        // The base constructor has already started the game. A second set of processors is made
        // here, before the clan data comes, so that it sees that data arrive.
        GUINotificationProcessorInitialization::Init();
        server().push("clan_data", "{'clan_data': {'top': []}, 'regions.opened': {'region_1': {}, 'region_3': {}}}");
    }

    std::string inClan(const std::string& rank) const {
        return "{'clan': {'id': 'c1', 'members': {'" + me() + "': {'rank': '" + rank + "'}}}}";
    }
    // Writes w1 each time, so several calls in a row describe one war going through its statuses.
    static std::string war(const std::string& attacker, const std::string& status) {
        return "{'clan.wars.w1': {'attacker': '" + attacker + "', 'status': '" + status + "', " + kWarTimes + "}}";
    }
};

TEST_F(EveryClanToast, EachHappeningIsToastedOnceAndOnlyToThoseItConcerns) {
    struct Case {
        std::vector<std::string> pushes;
        std::vector<std::string> toasts; // type:id
    };
    const std::string boss = "{'ident': 'admiral_grimkeel', 'status': 'open'}";
    // Pushes within a row build on one another. In the last row, w1 starts in battle without a
    // toast, then prepared, battle and finish give one each, and w2 with c9 as the attacker gives
    // ClanUnderAttack: five wars pushed, four toasts.
    const Case cases[] = {
        {{"{'clan.invites.gulls': {'status': 'open'}}"}, {"ClanInviteReceive:gulls"}},
        {{inClan("clan_officer"), "{'clan.requests.r1': {'type': 'clan_join', 'status': 'open'}}"},
         {"ClanJoinRequest:r1"}},
        {{inClan("clan_member"), "{'clan.join_request_history.c1': {'status': 'open'}}",
          "{'clan.join_request_history.c1.status': 'apply'}"},
         {"ClanRequestAccepted:c1"}},
        // A running boss is news only to those who may not wake one.
        {{inClan("clan_leader"), "{'clan.events.b1': " + boss + "}", "{'clan.events.b2': " + boss + "}"}, {}},
        {{inClan("clan_member"), "{'clan.events.b3': " + boss + "}", "{'clan.events.b4': " + boss + "}"},
         {"ClanBossStarted:admiral_grimkeel"}},
        // The first wars that the document sees are no news; every change of status after them is.
        {{inClan("clan_leader"), war("c1", "battle"), war("c1", "prepared"), war("c1", "battle"), war("c1", "finish"),
          "{'clan.wars.w2': {'attacker': 'c9', 'status': 'prepared', " + std::string(kWarTimes) + "}}"},
         {"ClanPrepareStarted:war", "ClanAttackStarted:war", "ClanAttackFinished:war", "ClanUnderAttack:war"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pushes.back());
        // Taken before the pushes so that the check after them can demand the exact growth. A
        // toast missing from the row's list fails there.
        const int before = occurrences("enqueued '");
        for (const std::string& diff : each.pushes) {
            server().push("sync", diff);
        }
        for (const std::string& toast : each.toasts) {
            const std::size_t colon = toast.find(':');
            // Searches the whole log, so a toast of the same type and id may belong to one row
            // only.
            EXPECT_EQ(occurrences("enqueued '" + toast.substr(colon + 1) + "' of '" + toast.substr(0, colon) + "'"), 1)
                << toast;
        }
        EXPECT_EQ(occurrences("enqueued '"), before + static_cast<int>(each.toasts.size()));
        // Replaces the clan as a whole, so that no rank, war or event of this row reaches the next
        // one.
        server().push("sync", "{'=clan': {'id': ''}}");
    }
}

// A leader hears that the clan may attack again once its war cooldown in the division ends; a change of the wars in
// the meantime sets the one call anew rather than adding a second.
TEST_F(EveryClanToast, TheEndOfTheWarCooldownIsToastedOnceAtItsTime) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    // Gives the end of the cooldown as an absolute time in seconds. The division's table travels
    // in the third argument, beside a player diff that is empty.
    const auto division = [&](std::int64_t expiry) {
        server().push("clan_division_info", "{}",
                      "{'meta': {'league': 'bronze', 'division': 'd', 'leagues': {'bronze': 4}}, 'divisions.d': "
                      "{'order': [7], 'clans': {'7': {'id': 7, 'cooldowns.war_attack.expired_at': " +
                          std::to_string(expiry) + "}}}}");
    };
    // A change of the wars is followed by a get_clan_data request, which is answered here after
    // 100 ms. Each call therefore moves the clock by 0.1 s, which the sums below include.
    const auto warsChange = [&](const std::string& status) {
        server().push("sync", "{'clan.wars.w1': {'attacker': '7', 'status': '" + status + "', " +
                                  std::string(kWarTimes) + "}}");
        advance(100);
        server().answer("get_clan_data", "{}", "{'clan_users_info': {'7': {'id': '7'}}}");
    };
    // Matches both the line for a queued toast and the line for one dropped as a repeat, so a
    // second call would show even if the queue swallowed its toast.
    const auto attackToasts = [&] { return occurrences("of 'ClanAttackAvailable'"); };
    server().push("sync", "{'clan': {'id': '7', 'members': {'" + me() + "': {'rank': 'clan_leader'}}}}");
    division(now + 90);
    warsChange("finish");
    advance(44'000);
    warsChange("finish");
    // So far 100 + 44,000 + 100 + 44,800 ms have passed, which makes 89 s of the 90.
    advance(44'800);
    EXPECT_EQ(attackToasts(), 0) << "89 s after the start, each change taking 0.1 s";
    // One more second reaches the 90 s. The two changes of the wars have each set the call, yet it
    // may fire once only.
    advance(1'000);
    EXPECT_EQ(attackToasts(), 1);
    EXPECT_EQ(occurrences("enqueued 'war' of 'ClanAttackAvailable'"), 1);
    // A minute further on, to catch a call that was left behind and would fire late.
    advance(60'000);
    EXPECT_EQ(attackToasts(), 1) << "the call was set anew, not doubled";

    // A cooldown already over announces nothing.
    division(service<IServerTime>()->nowTimestamp() - 5);
    warsChange("finish");
    advance(10'000);
    EXPECT_EQ(attackToasts(), 1);
}

/// The toasts of the player's own happenings, each from the pushes that a server would send.
class EveryToast : public EveryBadge {
protected:
    EveryToast() {
        // As with the clan's fixture, the new set is made before the clan data is pushed.
        GUINotificationProcessorInitialization::Init();
        server().push("clan_data", "{'clan_data': {'top': []}, 'regions.opened': {'region_1': {}, 'region_3': {}}}");
    }

    /// Asked for: a toast still waiting in its queue is not queued twice, but each asking is news.
    int toasted(const std::string& toast) const {
        const std::size_t colon = toast.find(':');
        return occurrences("'" + toast.substr(colon + 1) + "' of '" + toast.substr(0, colon) + "'");
    }
};

TEST_F(EveryToast, EachHappeningIsToastedOnceWhenItBegins) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    // A period that began a minute ago and runs for another hour, so whatever carries it is active
    // now.
    const std::string times =
        "'started_at': " + std::to_string(now - 60) + ", 'expired_at': " + std::to_string(now + 3600);
    const std::string hunt = "{'thunt': {'event_active': {'event_id': 5, " + times + "}, 'available': {'h1': 1}}}";
    // Completed by the rows with an owner and a closing brace.
    const std::string site = "{'pvp_buildings.by_id.fort.building_data.owner.id': ";
    struct Case {
        std::vector<std::string> pushes;
        std::vector<std::string> toasts; // type:id, each once
    };
    // Nothing is reset between the rows, so each starts from what the last one left. The second
    // bot row relies on the enabled flag set by the first. In the coupling row, level 10 meets the
    // demand of 5 and starts it, the reward ends the task, the status alone says nothing, and a
    // demand of 50 is no longer met and finishes it: four pushes, three toasts.
    const Case cases[] = {
        // The bot says it is tired when it stops for it, not again at each fight its rested heroes manage after, and
        // anew once the player has switched it off and on; nothing while it is switched off.
        {{"{'autobot': {'enabled': 1, 'is_on': 0, 'status': 'stamina_lose'}}"}, {}},
        {{"{'autobot': {'is_on': 1, 'status': 'fight'}}", "{'autobot.status': 'stamina_lose'}",
          "{'autobot.status': 'stamina_lose'}", "{'autobot.status': 'search'}", "{'autobot.status': 'stamina_lose'}",
          "{'autobot.is_on': 0}", "{'autobot': {'is_on': 1, 'status': 'fight'}}", "{'autobot.status': 'stamina_lose'}"},
         {"AutobotHasNoStamina:stamina_lose", "AutobotHasNoStamina:stamina_lose"}},
        // The market opens and closes with the level that the change brings, judged against the one before it.
        {{"{'level': 10, 'merc_event': {'id': 1}}", "{'merc_event': {'id': 2}}"}, {"MercenaryStart:0"}},
        {{"{'level': 9, 'merc_event': {'id': 3}}"}, {"MercenaryFinish:0"}},
        {{hunt, "{'thunt': {'=available': {}}}"}, {"TreashureHuntStart:", "TreashureHuntFinish:"}},
        {{"{'level': 10, 'scheduler_events.coupling': {'id': 'c1', 'reqs': [['level', '>=', 5]], " + times + "}}",
          "{'scheduler_events.coupling.reward': {'reward': [['gold', 5]]}}",
          "{'scheduler_events.coupling.status': 'run'}", "{'scheduler_events.coupling.reqs': [['level', '>=', 50]]}"},
         {"CouplingStart:0", "CouplingTaskEnd:0", "CouplingFinish:0"}},
        {{site + me() + "}", site + "1}"}, {"PvPBuildingLost:fort"}},
        {{"{'pvp_buildings.by_id.fort': {'pending_rewards': [['gold', 10]]}}",
          "{'pvp_buildings.by_id.fort.building_data.level': 2}"},
         {"PvPBuildingReward:fort"}},
        // Only a subscription whose card claims its rewards tells of them: the rank subscription's card has no claim.
        {{"{'subscriptions.active.tide_chest': {'option': 'monthly', 'rewards': [['premium', 40]]}}"},
         {"ShopSubscription:tide_chest"}},
        {{"{'subscriptions.active.share': {'option': 'mate', 'rewards': [['premium', 30]]}}"}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pushes.front());
        // Counts every line that names a toast, queued or dropped as a repeat, so unwanted repeats
        // show up in the total as well.
        const int before = occurrences("' of '");
        for (const std::string& diff : each.pushes) {
            server().push("sync", diff);
        }
        for (const std::string& toast : each.toasts) {
            // A row may list a toast twice, as the bot's does, and then it has to appear twice.
            // The count covers the whole log, so other rows must not raise the same one.
            EXPECT_EQ(toasted(toast), std::count(each.toasts.begin(), each.toasts.end(), toast)) << toast;
        }
        EXPECT_EQ(occurrences("' of '"), before + static_cast<int>(each.toasts.size()));
    }

    // The hunt that was announced is written down, and not announced again by a later run of the game.
    using Hunts = GUINotificationProcessor_TreasureHunt;
    const auto shown = service<IGameModel>()->localLoad<Hunts::ShownNotificationInfo>(Hunts::NotificationSaveKey);
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->event_id, 5);
    GUINotificationProcessorInitialization::Init();
    // The hunt had ended when its table of available hunts was emptied, so this push makes it
    // available again. Only the stored event_id of 5 keeps the new processors from announcing it a
    // second time.
    server().push("sync", hunt);
    EXPECT_EQ(toasted("TreashureHuntStart:"), 1);
}

} // namespace
} // namespace tw
