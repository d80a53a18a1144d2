#include "game/gui/core/navigation/NavigationEntries.h"

#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/LeaguePresenter.h"
#include "game/clan/windows/ClanInvitesPresenter.h"
#include "game/clan/windows/ClanListPresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/ClanStashPresenter.h"
#include "game/clan/windows/CreateClanPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/ladder/LadderPresenter.h"
#include "game/events/tournaments/TournamentPresenter.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/heroes/roster/collection/HeroCollectionPresenter.h"
#include "game/map/sites/SitesPresenter.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/profile/ProfilePresenter.h"
#include "game/profile/SettingsWindowPresenter.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "game/ships/TechTreeScreen.h"
#include "game/store/StoreHelper.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "game/store/rewards/DailyRewardPresenter.h"
#include "game/store/vip/VIPStatusInfoPresenter.h"

namespace tw {

namespace {

using N = NotificationType;

template <class Presenter>
void present() {
    IoCHelper::instantiate<Presenter>();
}

bool inClan() {
    const Ptr<GOClan> clan = service<IPlayerState>()->state()->clan;
    return clan && !clan->id.empty();
}

bool withoutClan() {
    return !inClan();
}

/// A tab's badge counts those of all its rows.
NavigationEntry tab(std::string name, std::optional<GlobalFlags> lockedBy, bool alignRight,
                    List<NavigationEntry> rows) {
    NavigationEntry entry{
        .name = std::move(name), .lockedBy = lockedBy, .rows = std::move(rows), .alignRight = alignRight};
    for (const NavigationEntry& row : entry.rows) {
        entry.badges.append(row.badges.filter([&](N type) { return !entry.badges.contains(type); }));
        entry.countsBadges = entry.countsBadges && row.countsBadges;
    }
    return entry;
}

List<NavigationEntry> pvpRows() {
    return {
        {.name = "players_ladder",
         .open = [] { IoCHelper::instantiate<LadderPresenter>()->openLadder(LadderType::Player); }},
        {.name = "clan_ladder",
         .open = [] { IoCHelper::instantiate<LadderPresenter>()->openLadder(LadderType::Clan); }},
        {.name = "sites",
         .badges = {N::PvPBuildingNew, N::PvPBuildingReward, N::PvPBuildingToCapture},
         .open = present<SitesPresenter>},
        {.name = "tournaments",
         .badges = {N::TournamentNew, N::TournamentFinished, N::TournamentPlaceDown},
         .lockedBy = GlobalFlags::pvp_tournaments_lock,
         .open = [] { IoCHelper::instantiate<TournamentPresenter>()->start(); }},
        {.name = "defenders", .lockedBy = GlobalFlags::defenders_screen_lock, .open = DefendersScreen::open},
    };
}

List<NavigationEntry> questRows() {
    return {
        {.name = "vip_payments",
         .open =
             [] {
                 IoCHelper::instantiate<VIPStatusInfoPresenter>(GOVIPStatusType::Payment, std::string("vip_payments"));
             }},
        {.name = "daily_rewards",
         .badges = {N::DailyRewardClaim, N::DailyRewardBuy},
         .lockedBy = GlobalFlags::daily_rewards_lock,
         .open = present<DailyRewardPresenter>},
        {.name = "quests",
         .badges = {N::BattlePassNew, N::BattlePassFinished, N::BattlePassGoalFinished},
         .lockedBy = GlobalFlags::quests_lock,
         .open = [] { IoCHelper::instantiate<BattlePassPresenter>()->show(); }},
        {.name = "daily_quests", .badges = {N::QuestNew, N::QuestFinished}, .open = present<QuestsPresenter>},
        {.name = "achievements", .badges = {N::AchievementFinished}, .open = present<AchievementsPresenter>},
        {.name = "hero_tasks",
         .badges = {N::HeroTaskNew, N::HeroTaskClaim},
         .lockedBy = GlobalFlags::hero_tasks_lock,
         .open = [] { IoCHelper::instantiate<HeroTasksPresenter>()->open(); }},
        {.name = "ship",
         .badges = {N::ShipUpgrade},
         .lockedBy = GlobalFlags::tech_tree_lock,
         .open = TechTreeScreen::openPlayerShip},
    };
}

List<NavigationEntry> clanRows() {
    return {
        {.name = "clan",
         .badges = {N::ClanJoin, N::ClanInvite},
         .isShown = inClan,
         .open = [] { IoCHelper::instantiate<ClanPresenter>()->showClan(); }},
        {.name = "league", .badges = {N::ClanLeagueEndSeason}, .isShown = inClan, .open = present<LeaguePresenter>},
        {.name = "clan_search", .open = present<ClanListPresenter>},
        {.name = "clan_shop", .badges = {N::ClanShop}, .isShown = inClan, .open = present<ClanShopPresenter>},
        {.name = "clan_quests",
         .badges = {N::ClanEvent},
         .isShown = inClan,
         .open = [] { IoCHelper::instantiate<ClanQuestPresenter>()->init(); }},
        {.name = "clan_boss",
         .badges = {N::ClanBossStart, N::ClanBossFinished},
         .isShown = inClan,
         .open = present<BossListPresenter>},
        {.name = "clan_invites",
         .badges = {N::ClanInvite},
         .isShown = withoutClan,
         .open = present<ClanInvitesPresenter>},
        {.name = "clan_create", .isShown = withoutClan, .open = present<CreateClanPresenter>},
        {.name = "stash", .badges = {N::ClanStash}, .isShown = inClan, .open = present<ClanStashPresenter>},
    };
}

List<NavigationEntry> autobotRows() {
    return {
        {.name = "bot_settings",
         .badges = {N::AutoBotDisabled},
         .open = [] { IoCHelper::instantiate<AutoBotSettingsPresenter>()->showSettings(); }},
        {.name = "bot_log", .badges = {N::AutoBotLog}, .open = present<AutoBotLogPresenter>},
    };
}

List<NavigationEntry> extrasRows() {
    return {
        {.name = "profile", .open = [] { IoCHelper::instantiate<ProfilePresenter>(service<IPlayerState>()->id()); }},
        {.name = "settings", .open = present<SettingsWindowPresenter>},
        {.name = "support",
         .badges = {N::SocialSupportDesk},
         .countsBadges = false,
         .open = [] { HelpshiftHelper::showFAQ({}); }},
    };
}

} // namespace

List<NavigationEntry> navigationEntries() {
    return {
        {.name = "collection",
         .badges = {N::HeroNew, N::HeroUnlock, N::HeroUpgrade, N::MercsNew},
         .lockedBy = GlobalFlags::collections_lock,
         .open = present<HeroCollectionPresenter>},
        tab("pvp", GlobalFlags::pvp_lock, false, pvpRows()),
        tab("quest", GlobalFlags::achievements_lock, false, questRows()),
        tab("clan", GlobalFlags::clan_lock, true, clanRows()),
        tab(kAutobotTab, {}, true, autobotRows()),
        tab("extras", {}, true, extrasRows()),
        {.name = "shop",
         .badges = {N::ShopFreeBooster, N::ShopCashBack, N::ShopSubscription, N::RankSubscriptionReward},
         .lockedBy = GlobalFlags::shop_lock,
         .open = StoreHelper::showAnyCategoryStore},
    };
}

} // namespace tw
