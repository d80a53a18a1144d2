#pragma once

// The game settings that the server publishes among the downloaded data.

#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

/// The curve of the player's levels.
struct PlayerExperienceSettings : Record {
    int base = 0;
    int step = 0;
    StringMap<std::int64_t> override; ///< by level as text

    TW_RECORD(PlayerExperienceSettings);
};

struct CostCoefs : Record {
    float def_cost_c1 = 0;
    int def_cost_c2 = 0;
    float def_cost_c3 = 0;
    int def_cost_c4 = 0;

    TW_RECORD(CostCoefs);
};

/// What changing the defence team costs.
struct DefendersSettings : Record {
    Ptr<CostCoefs> cost_coefs = make<CostCoefs>();

    TW_RECORD(DefendersSettings);
};

/// The timing of taunts.
struct CustomMessageSettings : Record {
    /// Empty rather than absent when the file leaves them out: the taunts only look a kind up in them.
    StringMap<List<int>> replay;
    StringMap<List<int>> betwixt;
    StringMap<List<int>> delay;
    int show_time = 10;

    TW_RECORD(CustomMessageSettings);
};

/// Any of its parts may be missing.
struct GameSettingsServer : Record {
    Ptr<RecompenseHelper> user_nickname_change_price;
    int user_nickname_change_free_limit = 0;
    Ptr<PlayerExperienceSettings> user_exp;
    Ptr<DefendersSettings> defenders;
    Ptr<CustomMessageSettings> custom_messages;
    int dont_check_ios_user_id = 0;
    int dont_check_android_user_id = 0; ///< the account check at the game's start runs only while this is 0
    std::string users_with_subscription_restore;
    int show_user_agr_in_settings = 0; ///< 1 shows the link to the user agreement

    TW_RECORD(GameSettingsServer);
};

class IGameSettingsServer : public virtual Object {
public:
    /// Never empty. The file is read on first use and again by `update`: a record taken before a load of the game
    /// data holds the values of the file before it.
    virtual Ptr<GameSettingsServer> settings() const = 0;
    /// Reads the file again; the game model calls it with every load of the game data.
    virtual void update() = 0;
};

} // namespace tw
