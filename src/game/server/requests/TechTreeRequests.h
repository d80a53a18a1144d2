// Requests of the player's ship and its buffs.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

namespace techTree {
// The name is short and general; the nested namespace keeps it apart from other names in tw.
struct SMCheck : SMBase {
    static constexpr char CommandName[] = "check";
    SMCheck();
};
} // namespace techTree

struct SMTechTreeLevelUp : SMBase {
    static constexpr char CommandName[] = "tech_tree_level_up";
    // Without explicit, a bare string could turn into this request where one is expected.
    explicit SMTechTreeLevelUp(const std::string& buff);
};

struct SMTechTreeUnlockBuff : SMBase {
    static constexpr char CommandName[] = "tech_tree_unlock_buff";
    explicit SMTechTreeUnlockBuff(const std::string& buff);
};

struct SMTechTreeSkipTime : SMBase {
    static constexpr char CommandName[] = "tech_tree_skip_time";
    SMTechTreeSkipTime();
};

struct SMTechTreeBuyNewShip : SMBase {
    static constexpr char CommandName[] = "tech_tree_buy_new_ship";
    explicit SMTechTreeBuyNewShip(const std::string& newIdent);
};

struct SMTechTreeChangeShipName : SMBase {
    // The command string has no "ship" in it, unlike the type's name; the string is what the
    // server gets.
    static constexpr char CommandName[] = "tech_tree_change_name";
    explicit SMTechTreeChangeShipName(const std::string& newName);
};

} // namespace tw
