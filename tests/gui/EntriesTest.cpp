#include "engine/device/services/LocalServices.h"
#include "game/data/player/GONewsFeed.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/navigation/NavigationEntries.h"
#include "game/map/buttons/MapButtons.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/notifications/toasts/NotificationQueueActions.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "support/game/ClanQuests.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using ToastType = NotificationQueueItemData::Type;

constexpr char kFaqShown[] = "support.showFaq";
/// What the news of the sample carry: a hero of the veteran's, a booster of the catalogue, a shop's category.
constexpr char kNewsHero[] = "marlow";
constexpr char kNewsBooster[] = "chest_driftwood";
constexpr char kNewsShopCategory[] = "heroes";

/// An entry of the table, and the window (or else the screen) that it opens for the veteran, a captain in a clan.
struct EntryCase {
    std::string entry;
    EntryArguments arguments;
    std::string shows;
    /// What the stand-in needs to hold for the entry to have something to show.
    void (*arrange)(standin::StandIn&) = nullptr;
};

constexpr char kMessage[] = "m1";

/// A message that the server left and the player has read: only its entry shows it again.
void arrangeAMessage(standin::StandIn& standin) {
    standin.editPlayer(
        {{"=direct_messages",
          {{kMessage, {{"title", "Ahoy"}, {"message", "From the harbour master."}, {"status", "viewed"}}}}}});
}

void arrangeAChest(standin::StandIn& standin) {
    standin.editPlayer({{"inventory", {{"by_type", {{"booster", {{kNewsBooster, 1}}}}}}}});
}

std::ostream& operator<<(std::ostream& out, const EntryCase& entry) {
    return out << entry.entry << " " << entry.arguments.id << " " << entry.arguments.tab;
}

// clang-format off
const List<EntryCase> kCases = {
    {"heroes",        {},                   "HeroCollectionWindow"},
    {"hero",          {.id = kNewsHero},    "HeroInfoWindow"},
    {"booster",       {.id = kNewsBooster}, "BoosterScreen", arrangeAChest},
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
    {"weekly",        {},                   "WeeklyWindow"},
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
    {"hero_request",  {},                   "RequestHeroWindow"},
    {"bot_settings",  {},                   "AutoBotSettingsWindow"},
    {"bot_log",       {},                   "AutoBotLogWindow"},
    {"chat",          {},                   "ChatWindow"},
    {"chat",          {.id = "2004"},       "ChatWindow"},
    {"news",          {},                   "NewsFeedWindow"},
    {"direct_message", {.id = kMessage},    "DirectMessageWindow", arrangeAMessage},
    {"profile",       {},                   "ProfileWindow"},
    {"profile",       {.id = "2004"},       "ProfileWindow"},
    {"settings",      {},                   "SettingsWindow"},
    {"support",       {},                   "MessageBoxWindow"},  // this device's desk shows nothing: where to write
    {"shop",          {},                   "ShopCategoriesWindow"},
    {"shop",          {.tab = "heroes"},    "ShopWindow"},
    {"shop",          {.tab = "ship"},      "ShopWindow"},
    {"shop",          {.tab = "prem_subscription"}, "ShopWindow"},
    {"offer",         {},                   "OfferWindow_locked"},
    {"autobattle_offer", {},                "SimpleWarningWindow"},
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

    /// Every link that a source names, with the source: the navigation bar, the toasts, the quests' links, the map's
    /// buttons and the news of each kind.
    static List<std::pair<std::string, EntryLink>> sourceLinks() {
        List<std::pair<std::string, EntryLink>> links;
        std::function<void(const List<NavigationEntry>&)> walk = [&](const List<NavigationEntry>& list) {
            for (const NavigationEntry& entry : list) {
                if (entry.rows.empty()) {
                    links.push_back({"navigation " + entry.name,
                                     {entry.entry.empty() ? entry.name : entry.entry, entry.arguments}});
                }
                walk(entry.rows);
            }
        };
        walk(navigationEntries());
        for (const ToastType type : enumValues<ToastType>()) {
            // The auto-battle's toasts have a queue of their own and only inform.
            if (type >= ToastType::AutobotBattleCompleteWin) {
                continue;
            }
            if (const std::optional<EntryLink> link = NotificationQueueActions::target(type, "2004")) {
                links.push_back({"toast " + enumName(type), *link});
            }
        }
        for (const auto& [quest, link] : QuestsPresenter::entryLinks()) {
            links.push_back({"quest " + quest, link});
        }
        for (const auto& [button, entry] : MapButtons::entryLinks()) {
            links.push_back({"map " + button, {entry}});
        }
        for (const GONewsSubtype subtype : enumValues<GONewsSubtype>()) {
            GONewsFeedEvent news;
            news.subtype = enumName(subtype);
            news.message = kNewsHero;
            news.data = make<GONewsFeedEventData>();
            news.data->shop_category = kNewsShopCategory;
            news.data->booster_id = kNewsBooster;
            if (const std::optional<EntryLink> link = NewsFeedPresenter::entryLink(news)) {
                links.push_back({"news " + news.subtype, *link});
            }
        }
        return links;
    }

    static bool hasCase(const EntryLink& link) {
        return kCases.any([&](const EntryCase& entry) {
            return entry.entry == link.entry && entry.arguments.id == link.arguments.id &&
                   entry.arguments.tab == link.arguments.tab;
        });
    }
};

/// Every link of every source is a case below, with its arguments, so that the table's cases open each of them and
/// see its window; and every entry has a case.
TEST_F(Entries, EverySourceNamesOnlyEntriesOfTheTableAndEachLinkIsACase) {
    const List<std::pair<std::string, EntryLink>> links = sourceLinks();
    for (const auto& [source, link] : links) {
        EXPECT_TRUE(entries()->has(link.entry)) << source << ": " << link.entry;
        EXPECT_TRUE(hasCase(link) || kOpenedByJourneys.contains(link.entry))
            << source << ": " << link.entry << " " << link.arguments.id << " " << link.arguments.tab;
    }
    for (const std::string& name : entries()->names()) {
        EXPECT_TRUE(kCases.any([&](const EntryCase& entry) { return entry.entry == name; }) ||
                    kOpenedByJourneys.contains(name))
            << name;
    }
    const auto named = [&](const std::string& prefix, const std::string& entry) {
        return links.any([&](const std::pair<std::string, EntryLink>& link) {
            return link.first.starts_with(prefix) && link.second.entry == entry;
        });
    };
    EXPECT_TRUE(named("toast", "hero_tasks"));
    EXPECT_TRUE(named("toast", "tournament"));
    EXPECT_TRUE(named("map", "news"));
    EXPECT_TRUE(named("news", "hero"));
    EXPECT_TRUE(named("news", "offer"));
}

TEST_F(Entries, AnUnknownNameOpensNothingAndSaysSo) {
    startGame();
    waitForInterface();
    entries()->open("harbour");
    runFrames(2);
    expectError("no entry is named \"harbour\"");
    EXPECT_EQ(topWindowName(), "");
}

TEST_F(Entries, TheOfferClosesWhenTheOffersChangeUnderIt) {
    startGame();
    waitForInterface();
    entries()->open("offer");
    runSeconds(1);
    waitForInterface();
    ASSERT_TRUE(topWindowName().starts_with("OfferWindow"));
    standin().push("update", {{"offers.current.offer_salvage.is_buyed", true}});
    runSeconds(1);
    waitForInterface();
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
