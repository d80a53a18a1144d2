/*
 * Gives the bot's enums their text values and its records their field names, for the settings, the
 * next target and the log.
 */
#include "game/data/pvp/GOAutobot.h"

#include "base/Fields.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(AutoBotStatus, active, suspend, stamina_lose, need_more_heroes, no_activities, search, fight);
TW_ENUM_VALUES(BotAgression, easy, normal, hard);
TW_ENUM_VALUES(BotVictimType, pve, pvp_ships);
// Not interchangeable with BotVictimType: the log writes pvp_ship, the next victim pvp_ships.
TW_ENUM_VALUES(BotVictimLogType, pve, pvp_ship);
TW_ENUM_VALUES(GOAutoBotLogType, unknown, battle, alert);
TW_FIELDS(GOAutoBotSettings, heroes, mode, pve, pvp_ships);
TW_FIELDS(GOAutoBotNextVictim, attack_time, mission_id, type, tier, user_id);
TW_FIELDS(GOAutoBotLogEvent, type, reason, created_at, battle_id, rewards, team, enemy, result, ratio, battle_type,
          is_claimed);
// next_victim and settings are null in a new record.
TW_FIELDS(GOAutobot, enabled, is_on, cooldown, next_victim, settings, status, log, limit);

} // namespace tw
