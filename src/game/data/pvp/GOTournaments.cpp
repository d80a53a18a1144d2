/*
 * Names the tournament records' fields and looks across the three tables, which share their ids as
 * keys.
 */
#include "game/data/pvp/GOTournaments.h"

#include "base/Fields.h"
#include "game/data/parsers/TournamentRewards.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(TournamentStatus, Disabled, Available, Active, Finished, PreliminaryEnd);
TW_FIELDS(GOTournamentAvalible, start, rewards);
TW_FIELDS(GOTournamentUser, score, count, place, on_battle, message, battle_log);
TW_FIELDS(GOTournamentActive, instance_id, start, users, score, rewards);
TW_FIELDS(GOTournamentReward, instance_id, place, rating, rewards);
TW_FIELDS(GOTournamentAllData, available, active, rewards);
TW_FIELDS(GOTournaments, available, active, rewards);

// Joins the keys in the order offered, active, rewards, and keeps the first of equal ids: {a, b},
// {b, c} and {c} give a, b, c.
List<std::string> GOTournaments::getAllTournamentIDs() const {
    List<std::string> ids;
    const List<std::string> offered = available ? available->keys() : List<std::string>();
    for (const List<std::string>& keys : {offered, active.keys(), rewards.keys()}) {
        ids.append(keys.filter([&](const std::string& id) { return !ids.contains(id); }));
    }
    return ids;
}

// A tournament may be in several tables at once, so each entry is looked up separately and those
// not found stay null. The caller must test each one.
Ptr<GOTournamentAllData> GOTournaments::getAllData(const std::string& id) const {
    const auto data = make<GOTournamentAllData>();
    data->available = available ? available->get(id) : nullptr;
    data->active = active.get(id);
    data->rewards = rewards.get(id);
    return data->available || data->active || data->rewards ? data : nullptr;
}

} // namespace tw
