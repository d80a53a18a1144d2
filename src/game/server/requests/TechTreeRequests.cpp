/*
 * Fills in the ship's commands, with the arguments inside "args".
 */
#include "game/server/requests/TechTreeRequests.h"

namespace tw {

techTree::SMCheck::SMCheck() : SMBase(CommandName) {
    // The command "check" does not say what is checked; this argument names the tech tree.
    setArg("type", "tech_tree");
}

SMTechTreeLevelUp::SMTechTreeLevelUp(const std::string& buff) : SMBase(CommandName) {
    setArg("buff", buff);
}

SMTechTreeUnlockBuff::SMTechTreeUnlockBuff(const std::string& buff) : SMBase(CommandName) {
    setArg("buff", buff);
}

// No setArg call is made, so the request travels without an "args" object.
SMTechTreeSkipTime::SMTechTreeSkipTime() : SMBase(CommandName) {}

SMTechTreeBuyNewShip::SMTechTreeBuyNewShip(const std::string& newIdent) : SMBase(CommandName) {
    setArg("new_ident", newIdent);
}

SMTechTreeChangeShipName::SMTechTreeChangeShipName(const std::string& newName) : SMBase(CommandName) {
    setArg("new_name", newName);
}

} // namespace tw
