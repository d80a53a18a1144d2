/*
 * Builds the navigation bar's content as plain data, afresh on each call. The row functions supply
 * the lists, tab() wraps each list into a tab that sums up its badges, and navigationEntries()
 * puts the tabs and the plain buttons in order. Clan membership isn't settled here: rows carry a
 * function that is asked when their list is shown.
 */
#include "game/gui/core/navigation/NavigationEntries.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"

namespace tw {

namespace {

using N = NotificationType;

bool inClan() {
    const Ptr<GOClan> clan = service<IPlayerState>()->state()->clan;
    // A clan object with an empty id counts as no clan, just like a missing one.
    return clan && !clan->id.empty();
}

// Exists as a function of its own because isShown is a plain function pointer and can't hold a
// negated inClan.
bool withoutClan() {
    return !inClan();
}

/// A tab's badge counts those of all its rows.
NavigationEntry tab(std::string name, std::optional<GlobalFlags> lockedBy, bool alignRight,
                    List<NavigationEntry> rows) {
    NavigationEntry entry{
        .name = std::move(name), .lockedBy = lockedBy, .rows = std::move(rows), .alignRight = alignRight};
    // The loop reads entry.rows, as the rows parameter has been moved from. Hidden rows count too,
    // since isShown isn't asked.
    for (const NavigationEntry& row : entry.rows) {
        // Each type is taken once: both "clan" and "clan_invites" carry ClanInvite, yet the clan
        // tab lists it a single time.
        entry.badges.append(row.badges.filter([&](N type) { return !entry.badges.contains(type); }));
        // One row that doesn't count is enough to make the whole tab show "!", as "support" does
        // for "extras".
        entry.countsBadges = entry.countsBadges && row.countsBadges;
    }
    return entry;
}

List<NavigationEntry> pvpRows() {
    // The two ladder rows share one entry and differ in the tab they ask for. Designated fields
    // must follow the order of their declaration in NavigationEntry, or the list won't compile.
    return {
        {.name = "players_ladder", .entry = "ladder", .arguments = {.tab = "player"}},
        {.name = "clan_ladder", .entry = "ladder", .arguments = {.tab = "clan"}},
        {.name = "sites", .badges = {N::PvPBuildingNew, N::PvPBuildingReward, N::PvPBuildingToCapture}},
        {.name = "tournaments",
         .entry = "tournament",
         .badges = {N::TournamentNew, N::TournamentFinished, N::TournamentPlaceDown},
         .lockedBy = GlobalFlags::pvp_tournaments_lock},
        {.name = "defenders", .lockedBy = GlobalFlags::defenders_screen_lock},
    };
}

// The daily rewards and the daily quests have no other lasting way in: only their toasts open the daily reward list and
// the quest window, and a toast passes. Without these two rows a player who missed one could not reach either window.
List<NavigationEntry> questRows() {
    // Names and entries cross over here: the row "quests" opens "battle_pass", while
    // "daily_quests" opens the entry "quests". Renaming a row without setting its entry changes
    // what it opens.
    return {
        {.name = "vip_payments"},
        {.name = "daily_rewards",
         .badges = {N::DailyRewardClaim, N::DailyRewardBuy},
         .lockedBy = GlobalFlags::daily_rewards_lock},
        {.name = "quests",
         .entry = "battle_pass",
         .badges = {N::BattlePassNew, N::BattlePassFinished, N::BattlePassGoalFinished},
         .lockedBy = GlobalFlags::quests_lock},
        {.name = "daily_quests", .entry = "quests", .badges = {N::QuestNew, N::QuestFinished}},
        {.name = "achievements", .badges = {N::AchievementFinished}},
        {.name = "hero_tasks", .badges = {N::HeroTaskNew, N::HeroTaskClaim}, .lockedBy = GlobalFlags::hero_tasks_lock},
        {.name = "ship", .badges = {N::ShipUpgrade}, .lockedBy = GlobalFlags::tech_tree_lock},
    };
}

List<NavigationEntry> clanRows() {
    // A clan member sees seven of these rows and a player without a clan three; "clan_search" has
    // no condition and appears for both.
    return {
        {.name = "clan", .badges = {N::ClanJoin, N::ClanInvite}, .isShown = inClan},
        {.name = "league", .badges = {N::ClanLeagueEndSeason}, .isShown = inClan},
        {.name = "clan_search"},
        {.name = "clan_shop", .badges = {N::ClanShop}, .isShown = inClan},
        {.name = "clan_quests", .badges = {N::ClanEvent}, .isShown = inClan},
        {.name = "clan_boss", .badges = {N::ClanBossStart, N::ClanBossFinished}, .isShown = inClan},
        {.name = "clan_invites", .badges = {N::ClanInvite}, .isShown = withoutClan},
        {.name = "clan_create", .isShown = withoutClan},
        {.name = "stash", .entry = "clan_stash", .badges = {N::ClanStash}, .isShown = inClan},
    };
}

List<NavigationEntry> autobotRows() {
    return {
        {.name = "bot_settings", .badges = {N::AutoBotDisabled}},
        {.name = "bot_log", .badges = {N::AutoBotLog}},
    };
}

List<NavigationEntry> extrasRows() {
    return {
        {.name = "profile"},
        {.name = "settings"},
        {.name = "support", .badges = {N::SocialSupportDesk}, .countsBadges = false},
    };
}

} // namespace

// Each button opens its feature through that feature's one named entry (`IFeatureEntries`): the shared interface
// knows no feature's presenter, so the presenters and their arguments live with the entries.
List<NavigationEntry> navigationEntries() {
    // Each flag may appear once among all buttons and rows, because the panel keeps one button per
    // flag to unlock. The auto-battle tab names no flag, as its logo locks and unlocks it by the
    // bot's state.
    return {
        {.name = "collection",
         .entry = "heroes",
         .badges = {N::HeroNew, N::HeroUnlock, N::HeroUpgrade, N::MercsNew},
         .lockedBy = GlobalFlags::collections_lock},
        tab("pvp", GlobalFlags::pvp_lock, false, pvpRows()),
        tab("quest", GlobalFlags::achievements_lock, false, questRows()),
        tab("clan", GlobalFlags::clan_lock, true, clanRows()),
        tab(kAutobotTab, {}, true, autobotRows()),
        tab("extras", {}, true, extrasRows()),
        {.name = "shop",
         .badges = {N::ShopFreeBooster, N::ShopCashBack, N::ShopSubscription, N::RankSubscriptionReward},
         .lockedBy = GlobalFlags::shop_lock},
    };
}

} // namespace tw
