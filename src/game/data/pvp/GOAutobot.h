#pragma once

// The bot that fights for the player on the server.

#include "base/Record.h"

namespace tw {

struct GOMissionHero;
struct RecompenseHelper;

enum class AutoBotStatus { active, suspend, stamina_lose, need_more_heroes, no_activities, search, fight };
TW_ENUM(AutoBotStatus);

enum class BotAgression { easy, normal, hard };
TW_ENUM(BotAgression);

enum class BotVictimType { pve, pvp_ships };
TW_ENUM(BotVictimType);

enum class BotVictimLogType { pve, pvp_ship };
TW_ENUM(BotVictimLogType);

enum class GOAutoBotLogType { unknown, battle, alert };
TW_ENUM(GOAutoBotLogType);

struct GOAutoBotSettings : Record {
    List<std::string> heroes; // an absent party reads as an empty one, which is what the settings request sends
    BotAgression mode = BotAgression::easy;
    int pve = 0;
    int pvp_ships = 0;

    TW_RECORD(GOAutoBotSettings);
};

struct GOAutoBotNextVictim : Record {
    int attack_time = 0;
    std::string mission_id; // of a PvE target
    BotVictimType type = BotVictimType::pve;
    std::string tier;    // of a ship
    std::string user_id; // the ship's owner

    TW_RECORD(GOAutoBotNextVictim);
};

struct GOAutoBotLogEvent : Record {
    GOAutoBotLogType type = GOAutoBotLogType::unknown;
    AutoBotStatus reason = AutoBotStatus::active; // of an alert
    std::int64_t created_at = 0;
    std::string battle_id;
    Ptr<RecompenseHelper> rewards;
    List<Ptr<GOMissionHero>> team;
    List<Ptr<GOMissionHero>> enemy;
    bool result = false; // won
    float ratio = 0;
    BotVictimLogType battle_type = BotVictimLogType::pve;
    bool is_claimed = false;

    TW_RECORD(GOAutoBotLogEvent);
};

struct GOAutobot : Record {
    int enabled = 0; // the player has the bot
    int is_on = 0;
    std::int64_t cooldown = 0; // when it acts next
    Ptr<GOAutoBotNextVictim> next_victim;
    Ptr<GOAutoBotSettings> settings;
    AutoBotStatus status = AutoBotStatus::active;
    StringMap<Ptr<GOAutoBotLogEvent>> log;
    int limit = 0;

    TW_RECORD(GOAutobot);
};

} // namespace tw
