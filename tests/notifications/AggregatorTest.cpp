/*
 * Tests the store that keeps notification ids by type, tells badge holders about changes, saves to
 * a file and queues toasts. A test changes the store directly or pushes a server diff, then reads
 * the result from a recording badge, from the store's own lists, from the saved JSON or from the
 * log. Restarts are imitated by removing the store from the container and writing a save file, so
 * that the next store() call builds a new one from it. The save is written on quit, so tests that
 * read the file call onQuit first.
 */
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/model/IGameModel.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotificationType;

constexpr char kSaveFile[] = "localsave/notifications.json";

// Stands in for a widget: it keeps the last map it was given and counts the calls, so a test can
// tell a repeated notice from no notice.
struct Badge : INotifiable {
    NotificationMap shown;
    int updates = 0;

    void update(const NotificationMap& notifications) override {
        shown = notifications;
        ++updates;
    }
    std::string notifiableName() const override { return "Badge"; }
};

class Aggregator : public GameTest {
protected:
    Aggregator() {
        installSampleData();
        // The result is dropped because the call is made for its effect: the game model has to
        // exist before the start diff is pushed.
        service<IGameModel>();
        server().push("game_start", "{'heroes.by_id.bram': {'id': 'bram', 'l': 1}}");
    }

    static Ptr<IGUINotificationAggregator> store() { return service<IGUINotificationAggregator>(); }

    static Ptr<Badge> badgeFor(const List<NotificationType>& types) {
        const auto badge = make<Badge>();
        store()->addNotifiable(badge, types);
        // Registering may itself call update, so the count is cleared and a test counts just the
        // changes it makes.
        badge->updates = 0;
        return badge;
    }

    void reopenWith(std::string_view save) {
        // The removed store is built anew at the next store() call, so the file has to be written
        // before anyone asks for it.
        ioc().remove<IGUINotificationAggregator>();
        service<IWritableStorage>()->writeText(kSaveFile, save);
    }
};

TEST_F(Aggregator, HoldersHearOnlyOfRealChangesOfTheirTypes) {
    const auto badge = badgeFor({RegionNew});
    store()->notificationsForTypeAdd(RegionNew, {"a", "b"});
    store()->notificationsForTypeAdd(RegionNew, {"b", "c"});
    EXPECT_THAT(badge->shown.at(RegionNew), ElementsAre("a", "b", "c"));

    // None of these four calls counts: Chat is not a type of this badge, "a" is listed already,
    // the new list equals the old one, and "z" was never there. The count stays at 2, one for each
    // add above.
    store()->notifyUpdated(Chat, "room");
    store()->notifyUpdated(RegionNew, "a");
    store()->notificationsForType(RegionNew, {"a", "b", "c"});
    store()->removeNotification(RegionNew, "z");
    EXPECT_EQ(badge->updates, 2);

    // Marking as seen empties the list, which is the third update. The id "a" is remembered as
    // seen, so adding it again changes nothing and tells nobody.
    store()->seenNotifications(RegionNew);
    store()->notificationsForTypeAdd(RegionNew, {"a"});
    EXPECT_TRUE(badge->shown.empty());
    EXPECT_EQ(badge->updates, 3);

    // Naming the id in notifyUpdated brings it back although it was seen, unlike
    // notificationsForTypeAdd.
    store()->notifyUpdated(RegionNew, "a");
    EXPECT_THAT(badge->shown.at(RegionNew), ElementsAre("a"));
}

TEST_F(Aggregator, PermanentTypesChangeOnlyThroughTheirListAndLocksOnlyHideThem) {
    const auto badge = badgeFor({HeroTaskClaim});
    // A reference to the store's own list, taken before the list is set, so the later check also
    // shows that setting it fills the same list in place.
    List<std::string>& live = store()->notificationsForType(HeroTaskClaim);
    store()->notificationsForType(HeroTaskClaim, {"task"});
    store()->seenNotifications(HeroTaskClaim);
    store()->removeNotifications(HeroTaskClaim);
    store()->removeNotification(HeroTaskClaim, "task");
    EXPECT_THAT(live, ElementsAre("task"));

    server().push("sync", "{'flags.hero_tasks_lock': 1}");
    // The call without arguments hands the holders their lists again once the flag has changed.
    // The id stays in the store while locked, so unlocking alone is enough to show it again.
    store()->notifyUpdated();
    EXPECT_TRUE(badge->shown.empty());
    server().push("sync", "{'flags.hero_tasks_lock': 0}");
    store()->notifyUpdated();
    EXPECT_THAT(badge->shown.at(HeroTaskClaim), ElementsAre("task"));
}

TEST_F(Aggregator, OrdinaryIdsSurviveARestartForTheSamePlayerOnly) {
    for (const NotificationType type : {Chat, HeroNew, ClanStash, QuestFinished, RegionBoss}) {
        store()->notifyUpdated(type, "x");
    }
    service<IApplicationBehaviour>()->onQuit();
    const std::string saved = service<IWritableStorage>()->readText(kSaveFile).value();
    // Of the five types raised, ClanStash and QuestFinished are not written. The hero bram from
    // the constructor's diff is stored as seen, beside the id of the player who owns the file.
    EXPECT_EQ(Json::parse(saved), Json::parse("{'list': {'Chat': ['x'], 'HeroNew': ['x'], 'RegionBoss': ['x']}, "
                                              "'seen': {'HeroNew': ['bram']}, 'playerId': 1001}"));

    reopenWith(saved);
    EXPECT_THAT(store()->notificationsForType(Chat), ElementsAre("x"));
    // The file does hold "x" for HeroNew and for RegionBoss, but the new store takes back only the
    // Chat id.
    EXPECT_THAT(store()->notificationsForType(HeroNew), IsEmpty());
    EXPECT_THAT(store()->notificationsForType(RegionBoss), IsEmpty());

    // The file belongs to player 5 while the session is player 1001, so its list is ignored.
    reopenWith("{'list': {'Chat': ['x']}, 'playerId': 5}");
    EXPECT_THAT(store()->notificationsForType(Chat), IsEmpty());
}

// The weekly badge is raised as the store starts, once for each new weekly faction, and goes once the week is done.
TEST_F(Aggregator, TheStoresStartRaisesTheWeeklyBadgeForANewFactionOnly) {
    const std::string open = "{'status': 2, 'nodes': {}}";
    const struct {
        const char* name;
        std::string quests;
        std::string save;
        List<std::string> weekly;
        const char* savedFaction;
    } cases[] = {
        {"a new faction",
         "{'quests.current.weekly_native': " + open + "}",
         "{'weekly_faction': 'eng', 'playerId': 1001}",
         {"weekly"},
         "native"},
        {"the same faction",
         "{'quests.current.weekly_native': " + open + "}",
         "{'weekly_faction': 'native', 'playerId': 1001}",
         {},
         "native"},
        {"a finished week",
         "{'quests': {'=current': {}, 'completed': {'weekly_native': '1'}}}",
         "{'list': {'Weekly': ['weekly']}, 'weekly_faction': 'native', 'playerId': 1001}",
         {},
         "native"},
        {"no weekly quest",
         "{'quests': {'=current': {}, '=completed': {}}}",
         "{'weekly_faction': 'eng', 'playerId': 1001}",
         {},
         "eng"},
    };
    // The quests are pushed before the store is rebuilt, since the badge depends on what the
    // document holds at that moment. The document carries over between cases, which is why the
    // last two replace the current quests with an empty set.
    for (const auto& [name, quests, save, weekly, savedFaction] : cases) {
        SCOPED_TRACE(name);
        server().push("sync", quests);
        reopenWith(save);
        EXPECT_EQ(store()->notificationsForType(Weekly), weekly);
        service<IApplicationBehaviour>()->onQuit();
        const Json saved = Json::parse(service<IWritableStorage>()->readText(kSaveFile).value());
        EXPECT_EQ(saved.at("weekly_faction").toString(), savedFaction);
    }
}

TEST_F(Aggregator, OddNamesInTheFileAreMatchedOrSkipped) {
    // "chat" is matched despite its lower case, the unknown key is reported and skipped, and the
    // "x" under HeroUnlock is not kept.
    reopenWith("{'list': {'chat': ['x'], 'Kraken': ['x'], 'HeroUnlock': ['x']}, 'playerId': 1001}");
    EXPECT_THAT(store()->notificationsForType(Chat), ElementsAre("x"));
    EXPECT_THAT(store()->notificationsForType(HeroUnlock), IsEmpty());
    expectError("unknown notifications key 'Kraken'");
}

TEST_F(Aggregator, AToastThatStillWaitsIsNotQueuedAgain) {
    store()->enqueue({NotificationQueueItemData::Type::Quest, "a"});
    store()->enqueue({NotificationQueueItemData::Type::Achievement, "a"});
    // The same id under two types makes two different toasts, and a toast without an id may wait
    // twice.
    store()->enqueue({NotificationQueueItemData::Type::ClanStoreRefresh});
    store()->enqueue({NotificationQueueItemData::Type::ClanStoreRefresh});
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("Skipping")));
    store()->enqueue({NotificationQueueItemData::Type::Quest, "a"});
    EXPECT_THAT(logText(), testing::HasSubstr("adding notification 'a' of 'Quest' again! Skipping..."));
}

} // namespace
} // namespace tw
