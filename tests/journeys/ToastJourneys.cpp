#include "FirstLesson.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/localization/Locale.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"
#include "standin/Json.h"
#include "support/game/ClanQuests.h"
#include "support/game/ClanWars.h"
#include "support/game/Journey.h"

#include <memory>

namespace tw {
namespace {

using Type = NotificationQueueItemData::Type;

class ToastJourney : public Journey {
protected:
    static Ptr<IGUINotificationAggregator> store() { return service<IGUINotificationAggregator>(); }
    static Ref<NotificationQueueProvider> provider() { return NotificationQueueProvider::instance(); }

    static List<Ref<NotificationQueueItem>> generalToasts() {
        return provider()->GeneralQueue()->getComponentsInChildren<NotificationQueueItem>();
    }
    static int autobotToasts() {
        return provider()->AutobotQueue()->getComponentsInChildren<AutobotNotificationQueueItem>().count();
    }
    static float topOf(const Ref<NotificationQueueItem>& toast) {
        return RectTransform::of(toast)->anchoredPosition().y;
    }
    static float step(const Ref<NotificationQueueItem>& toast) {
        return RectTransform::of(toast)->size().y + NotificationQueueItem::VerticalMargin;
    }

    /// The toasts of the start, such as a site's reward, have come and gone.
    void startOnTheMap() {
        useProfile("veteran");
        startOnTheMapAsChosen();
    }
    void startOnTheMapAsChosen() {
        start();
        waitForInterface();
        runSeconds(1);
        waitUntil([&] { return generalToasts().empty() && autobotToasts() == 0; });
    }
};

TEST_F(ToastJourney, GeneralToastsComeOneAfterAnotherStackDownwardsAndCloseTheGap) {
    startOnTheMap();
    store()->enqueue({.type = Type::PvPBuildingReward, .id = "north_fort"});
    store()->enqueue({.type = Type::PvPBuildingReward, .id = "north_fort"});
    store()->enqueue({.type = Type::PvPBuildingLost, .id = "north_fort"});
    store()->enqueue({.type = Type::TechTreeBuffUpdated, .id = "check"});
    EXPECT_EQ(generalToasts().count(), 1) << "the first comes at once, and the repeated one is dropped";

    waitUntil([&] { return generalToasts().count() == 3; });
    runFrames(2);
    const List<Ref<NotificationQueueItem>> toasts = generalToasts();
    for (int place = 0; place < 3; ++place) {
        EXPECT_FLOAT_EQ(topOf(toasts[place]), -place * step(toasts[place])) << place;
    }
    waitUntil(
        [&] {
            return showsText("Your site has gathered a reward.") && showsText("The carpenters have finished a cabin.");
        },
        1);

    saveShot("ToastStack");
    // The offers' column beside the map stays clear: a toast about an offer would cover the offer.
    for (const Ref<SceneObject>& offer : objectAt("StatsPanel/_offersLayout")->children()) {
        for (const Ref<NotificationQueueItem>& toast : toasts) {
            if (offer->activeInHierarchy()) {
                EXPECT_FALSE(RectTransform::of(toast)->screenRect().overlaps(RectTransform::of(offer)->screenRect()))
                    << offer->name();
            }
        }
    }

    toasts[0]->fireDestroy();
    runSeconds(NotificationQueueItem::ShiftDuration + 0.05f);
    EXPECT_FLOAT_EQ(topOf(toasts[1]), 0);
    EXPECT_FLOAT_EQ(topOf(toasts[2]), -step(toasts[2]));

    // The others leave as they came, each within a move up of the last, and the queue is done.
    waitUntil([&] { return generalToasts().empty(); });
}

// The first mate's strip as well: over a window it would cover the window's title or pictures.
TEST_F(ToastJourney, ToastsOfBothQueuesWaitForTheWindowToClose) {
    startOnTheMap();
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
    waitForInterface();
    store()->enqueue({.type = Type::PvPBuildingReward, .id = "north_fort"});
    store()->enqueueAutobot({.type = Type::AutobotBattleCompleteWin});
    store()->enqueueAutobot({.type = Type::AutobotHasNoStamina, .id = "stamina_lose"});
    runSeconds(1);
    EXPECT_TRUE(generalToasts().empty());
    EXPECT_EQ(autobotToasts(), 0);

    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return showsText("Auto-battle: a victory!"); }, 5);
    EXPECT_EQ(autobotToasts(), 1);
    waitUntil([&] { return generalToasts().count() == 1; }, 5);
    tap(provider()->AutobotQueue()->object()->children().front());
    waitUntil([&] { return showsText("Auto-battle has stopped: the heroes are tired."); }, 2);
    EXPECT_EQ(autobotToasts(), 1) << "the next follows once the first has gone";

    // A window that opens over the strip sends it away.
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
    waitUntil([&] { return autobotToasts() == 0; }, 2);
}

// A toast that asks for what the player did while it waited behind a window is dropped unshown, in either queue, and
// the toasts behind it come as they would have; one whose reason holds still comes.
TEST_F(ToastJourney, AToastWhoseReasonPassedWhileItWaitedIsDropped) {
    startOnTheMap();
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
    waitForInterface();
    const auto collected = std::make_shared<bool>(false);
    store()->enqueue(
        {.type = Type::PvPBuildingReward, .id = "north_fort", .stillDue = [collected] { return !*collected; }});
    store()->enqueue({.type = Type::PvPBuildingLost, .id = "south_fort", .stillDue = [] { return true; }});
    store()->enqueue({.type = Type::TechTreeBuffUpdated, .id = "check"});
    store()->enqueueAutobot(
        {.type = Type::AutobotHasNoStamina, .id = "stamina_lose", .stillDue = [] { return false; }});
    *collected = true;

    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return generalToasts().count() == 2; }, 5);
    EXPECT_TRUE(showsText("A rival crew has taken one of your sites."));
    EXPECT_FALSE(showsText("Your site has gathered a reward."));
    runSeconds(2);
    EXPECT_EQ(generalToasts().count(), 2);
    EXPECT_EQ(autobotToasts(), 0);
    EXPECT_FALSE(showsText("Auto-battle has stopped: the heroes are tired."));
}

/// The two queues show at the same time, so the strip of the one must never hide the stack of the other.
TEST_F(ToastJourney, TheAutoBattleStripAndTheGeneralStackNeverCoverEachOther) {
    startOnTheMap();
    store()->enqueue({.type = Type::ClanInviteReceive, .id = "gulls"});
    store()->enqueue({.type = Type::TechTreeBuffUpdated, .id = "check"});
    store()->enqueueAutobot({.type = Type::AutobotHasNoStamina, .id = "stamina_lose"});
    runSeconds(1.5f);
    ASSERT_EQ(generalToasts().count(), 2);
    ASSERT_EQ(autobotToasts(), 1);
    const Rect strip = RectTransform::of(provider()->AutobotQueue()->object()->children().front())->screenRect();
    for (const Ref<NotificationQueueItem>& toast : generalToasts()) {
        EXPECT_FALSE(RectTransform::of(toast)->screenRect().overlaps(strip));
    }
}

/// A window that opens over a toast lets it come in and then sends it away at once, as it would cover the window's
/// controls, which are often the ones it speaks of; the next waits for the window.
TEST_F(ToastJourney, AToastOnScreenWhenAWindowOpensLeavesAtOnceWhileTheNextWaits) {
    startOnTheMap();
    store()->enqueue({.type = Type::PvPBuildingReward, .id = "north_fort"});
    ASSERT_EQ(generalToasts().count(), 1);
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
    store()->enqueue({.type = Type::TechTreeBuffUpdated, .id = "check"});
    runFrames(2);
    EXPECT_EQ(generalToasts().count(), 1) << "the toast on its way in comes in";

    // Its coming and going, without the stay.
    waitUntil([&] { return generalToasts().empty(); }, 1.5f);
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
    runSeconds(1);
    EXPECT_TRUE(generalToasts().empty()) << "the next waits for the window";

    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return generalToasts().count() == 1; }, 5);
}

/// A tab's list of the navigation bar holds the toasts back, as a window does, and lets them come as soon as it has
/// gone, however it goes: the idle moments alone would not see it go. A row's tap lets the toast wait for the row's
/// window.
TEST_F(ToastJourney, TheNavigationBarsOpenListHoldsTheToastsUntilItHasGone) {
    useProfile("veteran");
    standin().editPlayer({{"game_profile", {{standin().userId(), {{"locale", Locale::Russian}}}}}});
    startOnTheMapAsChosen();
    struct Closing {
        std::string how;
        std::string tab;
        /// One of the tab's rows, to see the list.
        std::string row;
        std::function<void()> close;
    };
    const List<Closing> closings = {
        {"a second tap on the tab", "pvp", "sites", [&] { tap("TransitionPanel/pvp_Selected"); }},
        {"the player leaving the clan", "clan", "clan_search",
         [] {
             service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::PersonStatusOnClanChange, false);
         }},
        {"a row's window", "extras", "settings",
         [&] {
             press("TransitionPanel/settings");
             ASSERT_EQ(topWindowName(), "SettingsWindow");
             runSeconds(1);
             EXPECT_TRUE(generalToasts().empty()) << "the row's window holds it in its turn";
             tap("SettingsWindow/_closeButton");
         }},
    };
    for (const Closing& closing : closings) {
        const Ref<SceneObject> row = objectAt("TransitionPanel")->findDescendant(closing.row);
        press("TransitionPanel/" + closing.tab);
        ASSERT_TRUE(row && row->activeInHierarchy()) << closing.how;
        store()->enqueue({.type = Type::TechTreeBuffUpdated, .id = closing.how});
        runSeconds(1.5f);
        EXPECT_TRUE(generalToasts().empty()) << closing.how;
        if (closing.tab == "pvp") {
            saveShot("ToastHeldByTheNavigationList");
        }

        closing.close();
        waitUntil([&] { return generalToasts().count() == 1; }, 2);
        EXPECT_FALSE(row->activeInHierarchy()) << closing.how;
        waitUntil([&] { return generalToasts().empty(); });
    }
}

/// One on its way in as the list opens comes in, and then leaves at once instead of staying over the rows.
TEST_F(ToastJourney, AToastOnScreenWhenTheNavigationListOpensLeavesAtOnce) {
    startOnTheMap();
    store()->enqueue({.type = Type::PvPBuildingReward, .id = "north_fort"});
    ASSERT_EQ(generalToasts().count(), 1);
    press("TransitionPanel/clan");
    waitUntil([&] { return generalToasts().empty(); }, 1.5f);
    EXPECT_TRUE(canTap("TransitionPanel/clan_search"));
}

/// A toast that vanishes with its container must not leave its queue waiting for the rest of the run.
TEST_F(ToastJourney, BothQueuesGoOnAfterTheirContainersWereDisabled) {
    startOnTheMap();
    store()->enqueue({.type = Type::PvPBuildingReward, .id = "north_fort"});
    store()->enqueueAutobot({.type = Type::AutobotBattleCompleteWin});
    ASSERT_EQ(generalToasts().count(), 1);
    ASSERT_EQ(autobotToasts(), 1);

    for (const Ref<RectTransform>& container : {provider()->GeneralQueue(), provider()->AutobotQueue()}) {
        container->object()->setActive(false);
        container->object()->setActive(true);
    }
    runFrames(2);
    EXPECT_TRUE(generalToasts().empty());
    EXPECT_EQ(autobotToasts(), 0);

    store()->enqueue({.type = Type::TechTreeBuffUpdated, .id = "check"});
    store()->enqueueAutobot({.type = Type::AutobotBattleCompleteDefeated});
    // One waiter acts at each look, and the next idle moment gives the other its turn.
    service<IGameModeWatcher>()->updateWatchers();
    service<IGameModeWatcher>()->updateWatchers();
    runFrames(2);
    EXPECT_EQ(generalToasts().count(), 1) << "the record whose toast was lost comes again";
    EXPECT_EQ(autobotToasts(), 1);
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// What the server says while a window is open is badged at once and toasted once the window has gone; the badges
/// outlive a restart.
TEST_F(ToastJourney, PushesWhileAWindowIsOpenAreBadgedAtOnceAndToastedAfterItCloses) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    start();
    waitForInterface();
    tap("_newsFeedButton");
    waitUntil([&] { return topWindowName() == "NewsFeedWindow"; });
    waitForInterface();

    standin().push("clan_data", {{"clan_data", {{"top", standin::Json::array()}}}});
    standin().push("quest_progress",
                   {{"quests.current.dq_finish_any_encounter",
                     {{"status", 2}, {"nodes", {{"count", {{"results", {{"0", {{"count", 2}}}}}}}}}}}});
    standin().push("clan_invite", {{"clan.invites.gulls", {{"status", "open"}}}});
    runFrames(2);
    EXPECT_FALSE(store()->notificationsForType(NotificationType::ClanInvite).empty()) << "badged at once";
    EXPECT_TRUE(store()->notificationsForType(NotificationType::QuestNew).empty()) << "progress is toasted, not new";
    EXPECT_TRUE(generalToasts().empty()) << "no toast over a window";

    tap("NewsFeedWindow/_closeButton");
    waitUntil([&] { return generalToasts().count() == 2; }, 5);
    waitUntil([&] { return showsText("(2/5)") && showsText("A clan has invited you aboard."); }, 2);
    saveShot("ToastsAfterTheWindow");

    const Ref<NotificationQueueItem> questToast = generalToasts().find([](const Ref<NotificationQueueItem>& toast) {
        return toast->object()->findDescendant("_count")->getComponent<Text>()->text() == "(2/5)";
    });
    ASSERT_TRUE(questToast);
    tap(questToast->object()->findDescendant("Body"));
    waitUntil([&] { return topWindowName() == "QuestsWindow"; }, 2);
    waitForInterface();
    EXPECT_TRUE(showsText("(2/5)")) << "the quest's own line in the window";

    relaunch();
    waitForInterface();
    EXPECT_EQ(store()->notificationsForType(NotificationType::ClanInvite), List<std::string>{"gulls"});
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// A toast of a kind that leads somewhere, and the window (or else the screen) that a tap on it opens.
struct ToastCase {
    Type type;
    std::string id;
    std::string opens;
    /// What the stand-in holds before the start, for the window to have something to show.
    void (*arrange)(standin::StandIn&) = nullptr;
};

std::ostream& operator<<(std::ostream& out, const ToastCase& toast) {
    return out << enumName(toast.type);
}

void arrangeTheWar(standin::StandIn& standin) {
    arrangeWar(standin);
}

class ToastTap : public ToastJourney, public testing::WithParamInterface<ToastCase> {
protected:
    std::string shown() const {
        const std::string window = topWindowName();
        return window.empty() ? screenName() : window;
    }
};

TEST_P(ToastTap, OpensTheWindowOfItsSubject) {
    useProfile("veteran");
    if (GetParam().arrange) {
        GetParam().arrange(standin());
    }
    startOnTheMapAsChosen();
    const std::string before = shown();
    store()->enqueue({.type = GetParam().type, .id = GetParam().id});
    waitUntil([&] { return generalToasts().count() == 1; }, 5);
    tap(generalToasts().front()->object()->findDescendant("Body"));
    waitUntil([&] { return shown() == GetParam().opens; }, 10);
    EXPECT_NE(before, shown());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachKind, ToastTap, testing::Values(
    ToastCase{Type::Quest,                     "dq_finish_any_encounter", "QuestsWindow"},
    ToastCase{Type::Achievement,               "ach_victories_2",         "AchievementsWindow"},
    ToastCase{Type::PvPBuildingReward,         "north_fort",              "SitesWindow"},
    ToastCase{Type::PvPBuildingLost,           "north_fort",              "SitesWindow"},
    ToastCase{Type::TournamentFinished,        "1",                       "TournamentPreviewWindow"},
    ToastCase{Type::TournamentPlaceDown,       "3",                       "TournamentPreviewWindow"},
    ToastCase{Type::HeroTaskFinished,          "task_1",                  "HeroTasksListWindow"},
    ToastCase{Type::DailyRewardBuy,            "",                        "DailyRewardListWindow"},
    ToastCase{Type::ClanJoinRequest,           "2004",                    "ClanWindow"},
    ToastCase{Type::ClanEventFinished,         kFinishedClanQuest,        "ClanQuestWindow",
              arrangeAFinishedClanQuest},
    ToastCase{Type::ClanStoreRefresh,          "",                        "ShopWindow"},
    ToastCase{Type::ClanBossStarted,           "",                        "BossListWindow"},
    ToastCase{Type::ClanBossFinished,          "",                        "BossListWindow"},
    ToastCase{Type::ClanStashAvailable,        "",                        "StashDataView"},
    ToastCase{Type::ClanAttackAvailable,       "",                        "LeagueWindow"},
    ToastCase{Type::ClanAttackStarted,         "",                        "ShipBattle", arrangeTheWar},
    ToastCase{Type::ClanAttackFinished,        "",                        "LeagueWindow"},
    ToastCase{Type::TechTreeBuffUpdated,       "check",                   "ShipInfoWindow"},
    ToastCase{Type::PrivateMessage,            "2004",                    "ChatWindow"},
    ToastCase{Type::ShopSubscription,          "",                        "ShopWindow"},
    ToastCase{Type::TreashureHuntStart,        "",                        "TreasureHuntWindow"},
    ToastCase{Type::FactionEventStart,         "native",                  "FactionEventWindow"},
    ToastCase{Type::FactionEventGoalDone,      "native",                  "FactionEventWindow"},
    ToastCase{Type::FactionEventMilestoneDone, "native",                  "FactionEventWindow"},
    ToastCase{Type::CouplingStart,             "",                        "EventHeroTaskWindow"},
    ToastCase{Type::CouplingTaskEnd,           "",                        "EventHeroTaskWindow"},
    ToastCase{Type::MercenaryStart,            "",                        "MarketListWindow"}));
// clang-format on

} // namespace
} // namespace tw
