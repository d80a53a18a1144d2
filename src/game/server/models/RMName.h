// Well-known names of server events.
#pragma once

namespace tw::RMName {

// These strings are what the code matches on, so a constant may be renamed freely, but changing
// its text makes it match another event.
inline constexpr char LevelUp[] = "level_up";
inline constexpr char CheckGoals[] = "quest_check_goals";
inline constexpr char Sync[] = "sync";
inline constexpr char MissionAction[] = "mission_action";
// The text differs from the constant's name: look for "level_rewards" in messages, not
// "encounter_completion".
inline constexpr char EncounterCompletion[] = "level_rewards";
inline constexpr char TournamentsUpdate[] = "tournaments_update";
inline constexpr char TournamentFinish[] = "tour_finish";
inline constexpr char TournamentRewards[] = "tour_rewards";
inline constexpr char QuestActivate[] = "quest_activate";
inline constexpr char QuestComplete[] = "quest_complete";
inline constexpr char QuestCancel[] = "quest_cancel";

} // namespace tw::RMName
