#include "engine/device/services/LocalServices.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/navigation/NavigationEntries.h"
#include "game/notifications/toasts/NotificationQueueActions.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "support/game/ClanQuests.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using ToastType = NotificationQueueItemData::Type;

constexpr char kFaqShown[] = "support.showFaq";

/// An entry of the table, and the window (or else the screen) that it opens for the veteran, a captain in a clan.
struct EntryCase {
    std::string entry;
    EntryArguments arguments;
    std::string shows;
    /// What the stand-in needs to hold for the entry to have something to show.
    void (*arrange)(standin::StandIn&) = nullptr;
};

std::ostream& operator<<(std::ostream& out, const EntryCase& entry) {
    return out << entry.entry << " " << entry.arguments.id << " " << entry.arguments.tab;
}

// clang-format off
const List<EntryCase> kCases = {
    {"heroes",        {},                   "HeroCollectionWindow"},
    {"hero_tasks",    {},                   "HeroTasksListWindow"},
    {"mercenary",     {},                   "MarketListWindow"},
    {"mercenary",     {.tab = "market"},    "MarketListWindow"},
    {"ladder",        {.tab = "player"},    "LadderWindow"},
    {"ladder",        {.tab = "clan"},      "LadderWindow"},
    {"sites",         {},                   "SitesWindow"},
    {"tournament",    {},                   "TournamentPreviewWindow"},
    {"defenders",     {},                   "DefendersWindow"},
    {"treasure_hunt", {},                   "TreasureHuntWindow"},
    {"faction_event", {},                   "FactionEventWindow"},
    {"pair_event",    {},                   "EventHeroTaskWindow"},
    {"vip_payments",  {},                   "VIPStatusInfoWindow"},
    {"daily_rewards", {},                   "DailyRewardListWindow"},
    {"battle_pass",   {},                   "BattlePassWindow"},
    {"quests",        {},                   "QuestsWindow"},
    {"achievements",  {},                   "AchievementsWindow"},
    {"ship",          {},                   "ShipInfoWindow"},
    {"clan",          {},                   "ClanWindow"},
    {"league",        {},                   "LeagueWindow"},
    {"clan_search",   {},                   "ClanListWindow"},
    {"clan_shop",     {},                   "ShopWindow"},
    {"clan_quests",   {},                   "ClanQuestWindow", arrangeAFinishedClanQuest},
    {"clan_boss",     {},                   "BossListWindow"},
    {"clan_invites",  {},                   "ClanInvitesWindow"},
    {"clan_create",   {},                   "ClanCreateWindow"},
    {"clan_stash",    {},                   "StashDataView"},
    {"bot_settings",  {},                   "AutoBotSettingsWindow"},
    {"bot_log",       {},                   "AutoBotLogWindow"},
    {"chat",          {},                   "ChatWindow"},
    {"news",          {},                   "NewsFeedWindow"},
    {"profile",       {},                   "ProfileWindow"},
    {"profile",       {.id = "2004"},       "ProfileWindow"},
    {"settings",      {},                   "SettingsWindow"},
    {"support",       {},                   kFaqShown},
    {"shop",          {},                   "ShopCategoriesWindow"},
    {"shop",          {.tab = "heroes"},    "ShopWindow"},
};
// clang-format on

/// The war at sea needs the whole start-up, and is opened by the toast journeys.
const List<std::string> kOpenedByJourneys = {"sea_battle"};

class Entries : public ScreenTest {
protected:
    static Ptr<IFeatureEntries> entries() { return service<IFeatureEntries>(); }

    /// The top window, else the screen, else the support desk when it was asked for its answers.
    std::string shown() const {
        if (const std::string window = topWindowName(); !window.empty()) {
            return window;
        }
        if (const std::string screen = gui()->currentScreen()->name(); screen != kStage) {
            return screen;
        }
        const List<std::string> calls = service<ServiceJournal>()->calls();
        return calls.any([](const std::string& call) { return call.starts_with(kFaqShown); }) ? kFaqShown : "";
    }

    /// Each source's links, which must all be entries of the table.
    static List<std::string> navigationLinks() {
        List<std::string> links;
        std::function<void(const List<NavigationEntry>&)> walk = [&](const List<NavigationEntry>& list) {
            for (const NavigationEntry& entry : list) {
                if (entry.rows.empty()) {
                    links.push_back(entry.entry.empty() ? entry.name : entry.entry);
                }
                walk(entry.rows);
            }
        };
        walk(navigationEntries());
        return links;
    }

    static List<EntryLink> toastLinks() {
        List<EntryLink> links;
        for (const ToastType type : enumValues<ToastType>()) {
            // The auto-battle's toasts have a queue of their own and only inform.
            if (type >= ToastType::AutobotBattleCompleteWin) {
                continue;
            }
            if (const std::optional<EntryLink> link = NotificationQueueActions::target(type, "2004")) {
                links.push_back(*link);
            }
        }
        return links;
    }
};

TEST_F(Entries, EverySourceNamesOnlyEntriesOfTheTableAndTheTableHasTheirCases) {
    List<std::string> named = navigationLinks();
    for (const EntryLink& link : toastLinks()) {
        named.push_back(link.entry);
    }
    for (const auto& [quest, link] : QuestsPresenter::entryLinks()) {
        named.push_back(link.entry);
    }
    for (const std::string& name : named) {
        EXPECT_TRUE(entries()->has(name)) << name;
    }
    for (const std::string& name : entries()->names()) {
        EXPECT_TRUE(kCases.any([&](const EntryCase& entry) { return entry.entry == name; }) ||
                    kOpenedByJourneys.contains(name))
            << name;
    }
    EXPECT_TRUE(named.contains("hero_tasks"));
    EXPECT_TRUE(named.contains("tournament"));
}

TEST_F(Entries, AnUnknownNameOpensNothingAndSaysSo) {
    startGame();
    waitForInterface();
    entries()->open("harbour");
    runFrames(2);
    expectError("no entry is named \"harbour\"");
    EXPECT_EQ(topWindowName(), "");
}

class EachEntry : public Entries, public testing::WithParamInterface<EntryCase> {};

TEST_P(EachEntry, OpensItsWindow) {
    if (GetParam().arrange) {
        GetParam().arrange(standin());
    }
    startGame();
    waitForInterface();
    entries()->open(GetParam().entry, GetParam().arguments);
    runSeconds(1);
    waitForInterface();
    EXPECT_EQ(shown(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Table, EachEntry, testing::ValuesIn(kCases.begin(), kCases.end()));

} // namespace
} // namespace tw
