// Requests of a battle, of the PvP buildings and of the defence team.
#pragma once

#include "base/OrderedMap.h"
#include "game/server/requests/SMBase.h"

namespace tw {

// Declared without its values, which is enough for the constructor's parameter below; the source
// file includes the full definition. Code that names a value of it needs that header too.
enum class BotAgression;

// What tells one battle apart for a preview. A caller sets only the fields its mode needs, and the
// others do not appear in the request. A new field must also be added to the list in the
// constructor of `SMBattlePreview`, or it is never sent.
struct SMBattlePreviewParams {
    std::optional<std::string> ident;
    std::optional<std::string> enemy_id;
    std::optional<std::string> mission;
    std::optional<std::string> episode;
    std::optional<std::string> event_id;
    std::optional<std::string> war_id;
};

// Counters by name that go with the end of a battle. The names become JSON keys as they are.
struct SMExtendedParams {
    OrderedMap<std::string, int> counters;
};

/// The totals of a battle so far. They travel as an array, in a fixed order.
struct SMBattleFinishParams {
    // The order on the wire is set by `runningTotals`, not by this declaration, so moving a field
    // here changes nothing in the request, and a new field is not sent until it is added there.
    int qte_count = 0;
    int free_attacks_count = 0;
    int dmg = 0;
    int dmg_taken = 0;
    int heal = 0;
    std::vector<int> enemy_killed;
    std::vector<int> team_killed;
    // Sent together with `enemy_set_killed` as an inner array of two, in this order, rather than
    // as two values of the outer one.
    int is_flawless_victory = 0;
    int enemy_set_killed = 0;
    int turn_count = 0;
    // Read only by `SMBattleFinish`; a step update ignores it, and `extended_params` as well.
    std::optional<std::string> reason;
    // When this is not set, the finish request still sets the key, with a default `Json` as its
    // value.
    std::optional<SMExtendedParams> extended_params;
};

/// A preview of the type "pvp_building" is answered by name.
struct SMBattlePreview : SMBase {
    // Being static, the name exists before the object does, so the constructor can pass it to
    // `SMBase`. The same holds for the other requests here.
    static constexpr char CommandName[] = "battle_preview";
    SMBattlePreview(const std::string& type, const SMBattlePreviewParams& params);
};

struct SMBattleStart : SMBase {
    static constexpr char CommandName[] = "battle_start";
    SMBattleStart(const std::string& battleId, bool isAutobattle);
};

// Unlike the step update, it adds the result, the reason and the extended counters to the totals.
struct SMBattleFinish : SMBase {
    static constexpr char CommandName[] = "battle_finish";
    SMBattleFinish(const std::string& battleId, int result, const SMBattleFinishParams& params);
};

// Sends the totals so far, not the change since the last update, in the same layout as the finish.
struct SMBattleStepUpdate : SMBase {
    static constexpr char CommandName[] = "battle_step_update";
    SMBattleStepUpdate(const std::string& battleId, const SMBattleFinishParams& params);
};

struct SMBattleCancel : SMBase {
    static constexpr char CommandName[] = "battle_cancel";
    explicit SMBattleCancel(const std::string& battleId);
};

struct SMPVPBuildingPreview : SMBase {
    static constexpr char CommandName[] = "pvp_building_preview";
    explicit SMPVPBuildingPreview(const std::string& type);
};

struct SMPVPBuildingChangeTroops : SMBase {
    static constexpr char CommandName[] = "pvp_building_change_troops";
    explicit SMPVPBuildingChangeTroops(const std::string& type);
};

struct SMPVPBuildingClaimRewards : SMBase {
    static constexpr char CommandName[] = "pvp_building_claim_rewards";
    explicit SMPVPBuildingClaimRewards(const std::string& type);
};

struct SMPVPBuildingFortify : SMBase {
    static constexpr char CommandName[] = "pvp_building_fortify";
    explicit SMPVPBuildingFortify(const std::string& type);
};

// The message is chosen by its id; no free text is sent.
struct SMPVPBuildingSendMessage : SMBase {
    static constexpr char CommandName[] = "pvp_building_send_message";
    SMPVPBuildingSendMessage(const std::string& type, const std::string& messageId);
};

struct SMDefendersSetMessage : SMBase {
    static constexpr char CommandName[] = "defenders_set_message";
    explicit SMDefendersSetMessage(const std::string& messageId);
};

// Carries the whole team as a list in the caller's order, not a change to the earlier one.
struct SMDefendersSetTeam : SMBase {
    static constexpr char CommandName[] = "defenders_set_team";
    explicit SMDefendersSetTeam(const std::vector<std::string>& team);
};

struct SMAutoBotToggle : SMBase {
    static constexpr char CommandName[] = "autobot_toggle";
    SMAutoBotToggle();
};

// All four settings go out together, so a caller that changes one must supply the current values
// of the others.
struct SMAutoBotSettings : SMBase {
    static constexpr char CommandName[] = "autobot_settings";
    SMAutoBotSettings(const std::vector<std::string>& heroes, int pve, int pvpShips, BotAgression mode);
};

struct ABClaimReward : SMBase {
    static constexpr char CommandName[] = "autobot_claim_reward";
    explicit ABClaimReward(const std::string& id);
};

} // namespace tw
