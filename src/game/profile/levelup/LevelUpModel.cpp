/*
 * Turns a player level into the list of features that open exactly at that level. `unlockNames`
 * runs a fixed series of checks against quests, tournaments, sites, ships and global locks, and a
 * check that passes appends one entry, so the order of the checks is the order of the list. The
 * helpers below only read the data and keep no results, so each call answers from what the
 * catalogues and the player's state hold at that moment.
 */
#include "game/profile/levelup/LevelUpModel.h"

#include "game/chat/ChatHelper.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/profile/levelup/ILevelUpModel.h"
#include "game/quest/WeeklyQuestHelper.h"

namespace tw {
namespace {

// Equality, not "at least": a requirement of level 10 matches 10 but not 11, so a feature is not
// named again at later levels. The level must be above zero, so a required level of 0 matches
// nothing.
bool startsAt(const List<Ptr<Requirement>>& requirements, int level) {
    return level > 0 && RequirementsHelper::level(requirements) == level;
}

// A null quest opens nothing, which lets the result of a quest search be passed in unchecked.
bool startsAt(const Ptr<QuestTemplate>& quest, int level) {
    return quest && startsAt(quest->reqs, level);
}

// An id whose item comes back null is skipped, so the predicate may use its argument freely.
template <class T, class Predicate>
bool anyIn(const Ptr<ISimpleLibrary<T>>& library, Predicate passes) {
    return library->keys().any([&](const std::string& id) {
        const Ptr<T> item = library->itemById(id);
        return item && passes(*item);
    });
}

} // namespace

LevelUpModel::LevelUpModel(Ptr<IPlayerState> playerState, Ptr<IQuestLibrary> quests,
                           Ptr<ISimpleLibrary<TournamentTemplate>> tournaments,
                           Ptr<ISimpleLibrary<PvPBuildingTemplate>> sites, Ptr<ISimpleLibrary<PvPShipsTemplate>> ships)
    : _playerState(playerState), _quests(quests), _tournaments(tournaments), _sites(sites), _ships(ships) {}

List<UnlockItemInfo> LevelUpModel::unlockNames(int level) const {
    using Type = UnlockItemInfo::ListItemTypes;
    List<UnlockItemInfo> unlocks;
    // Entries are plain unlocks unless a type is given. The type also matters to the window: it
    // picks the icon, and anything but `Unlock` is drawn from the second row template.
    const auto addIf = [&](bool opens, const char* name, Type type = Type::Unlock) {
        if (opens) {
            unlocks.push_back({name, type});
        }
    };
    const auto lifts = [&](GlobalFlags lock) { return startsAt(_quests->requirements(lock), level); };
    const auto isNewShip = [&](const PvPShipsTemplate& ship) { return startsAt(ship.requirements, level); };
    const auto isNewTournament = [&](const TournamentTemplate& tournament) {
        // A tournament that is switched off is not announced, even when its level matches.
        return tournament.enable && startsAt(tournament.requirements, level);
    };
    const Ptr<ChatSettingParam> chat = ChatHelper::chatData();

    addIf(startsAt(WeeklyQuestHelper::getAnyWeeklyQuest(), level), "weekly");
    addIf(startsAt(firstQuest("quest_ship_enable"), level), "ships");
    addIf(anyIn(_ships, isNewShip), "ships");
    addIf(anyIn(_tournaments, isNewTournament), "tournaments");
    addIf(opensDailyQuests(level), "daily_quests");
    addIf(opensSite(level), "pvp_sites");
    addIf(lifts(GlobalFlags::hero_tasks_lock), "hero_tasks");
    addIf(startsAt(firstQuest("quest_autobattle_pve_enabled"), level), "auto_attack");
    addIf(opensClans(level), "clan");
    addIf(lifts(GlobalFlags::tech_tree_lock), "tech_tree", Type::Ship);
    // The chat holds its level as a bare number instead of a requirement list, so it is compared
    // directly; without chat data nothing is added.
    addIf(chat && chat->req_level == level, "private_message", Type::Chat);
    addIf(lifts(GlobalFlags::hero_repaint_lock), "repaint", Type::Paint);
    addIf(lifts(GlobalFlags::prem_subscription_lock), "ranks", Type::PromoSubscribe);
    // Added without a check, so the list is never empty.
    unlocks.push_back({HeroesRecovered, Type::Restore});
    return unlocks;
}

// Takes the first match in the order of the quest list; callers allow for a null result.
Ptr<QuestTemplate> LevelUpModel::firstQuest(std::string_view idPrefix) const {
    return _quests->getAllQuests().find(
        [&](const Ptr<QuestTemplate>& quest) { return quest->id.starts_with(idPrefix); });
}

bool LevelUpModel::opensDailyQuests(int level) const {
    return _quests->getAllQuests().any([&](const Ptr<QuestTemplate>& quest) {
        return quest->hasTag(QuestTags::daily) && quest->hasTag(QuestTags::interface_show) && startsAt(quest, level);
    });
}

// A site counts when its level matches, its region is open to the player, and no site names it as
// `inheritor`. If site A has B as its inheritor, B is not announced at its own level. The search
// for such a predecessor walks the whole catalogue, so it stands last and runs only for sites that
// passed the other two tests.
bool LevelUpModel::opensSite(int level) const {
    return _sites->keys().any([&](const std::string& id) {
        const Ptr<PvPBuildingTemplate> site = _sites->itemById(id);
        return site && startsAt(site->requirements, level) &&
               GOPlayerExtension::regionOpened(_playerState->state()->regions, site->region) &&
               !anyIn(_sites, [&](const PvPBuildingTemplate& other) { return other.inheritor == id; });
    });
}

// The level comes from the goals of the quest's "unlock_1" phase, not from the quest's own `reqs`.
// A null quest or phase opens nothing.
bool LevelUpModel::opensClans(int level) const {
    const Ptr<QuestTemplate> quest = firstQuest("quest_clan_unlock");
    const Ptr<GOQuestPhase> node = quest ? quest->nodes.get("unlock_1") : nullptr;
    return node && startsAt(node->goals, level);
}

} // namespace tw
