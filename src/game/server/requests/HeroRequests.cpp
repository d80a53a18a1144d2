/*
 * Builds the requests that change heroes. Most write their fields with set, while the two devour
 * requests use setArg. Enum values are turned into text before they are stored, so the wire does
 * not depend on their numeric order. Some requests have a form of their own: a tier is text in one
 * and a number in another, and buying paint writes its fields twice.
 */
#include "game/server/requests/HeroRequests.h"

#include "base/Fields.h"
#include "game/data/heroes/GearData.h"

namespace tw {

SMSetTeam::SMSetTeam(const std::vector<std::string>& team) : SMBase(CommandName) {
    set("team", Json::arrayOf(team));
}

SMHeroUpgrade::SMHeroUpgrade(const std::string& id, bool paid) : SMBase(CommandName) {
    set("id", id);
    set("paid", paid);
}

SMHeroEnhance::SMHeroEnhance(const std::string& id, const std::string& currency) : SMBase(CommandName) {
    set("id", id);
    set("currency", currency);
}

SMHeroSkipRestore::SMHeroSkipRestore(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMHeroSkipRestoreFree::SMHeroSkipRestoreFree(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMHeroesMerge::SMHeroesMerge(const std::string& target, const std::string& src) : SMBase(CommandName) {
    set("target", target);
    set("src", src);
}

SMHeroConsumeItem::SMHeroConsumeItem(const std::string& id, const std::string& inventory, int n) : SMBase(CommandName) {
    set("id", id);
    set("inventory", inventory);
    set("n", n);
}

// The gear is named by its type and id together with the slot; removal below needs no gear id,
// since slot and type are enough for it.
SMHeroAddGear::SMHeroAddGear(const std::string& id, int slot, GOInventoryType gearType, const std::string& gearId)
    : SMBase(CommandName) {
    set("id", id);
    set("slot", slot);
    set("gear_type", enumName(gearType));
    set("gear_id", gearId);
}

// The mode is written out by hand, and whatever is not gear_extract becomes "gear_destroy". A new
// value in destoryGearType would thus be sent as a destruction until it gets a branch here.
SMHeroRemoveGear::SMHeroRemoveGear(const std::string& id, int slot, GOInventoryType gearType, destoryGearType mode)
    : SMBase(CommandName) {
    set("id", id);
    set("slot", slot);
    set("gear_type", enumName(gearType));
    set("mode", mode == destoryGearType::gear_extract ? "gear_extract" : "gear_destroy");
}

SMHeroFuse::SMHeroFuse(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

// The tier goes out as text, so 3 is sent as "3", while SMHeroBuyColor sends its tier as a number.
SMGearCraft::SMGearCraft(const std::string& id, int tier) : SMBase(CommandName) {
    set("id", id);
    set("tier", std::to_string(tier));
}

// Writes the same three values both at the top level and inside "args". With count 5 and tier 2,
// both places hold 5 and 2; a change to one place has to be made in the other as well.
SMHeroBuyColor::SMHeroBuyColor(int count, const std::string& id, int tier) : SMBase(CommandName) {
    set("count", count);
    set("id", id);
    set("tier", tier);
    set("args", Json::object({{"id", id}, {"count", count}, {"tier", tier}}));
}

SMHeroTaskRun::SMHeroTaskRun(const std::string& taskId, const std::vector<std::string>& team) : SMBase(CommandName) {
    set("task_id", taskId);
    set("team", Json::arrayOf(team));
}

SMHeroTaskClaim::SMHeroTaskClaim(const std::string& taskId) : SMBase(CommandName) {
    set("task_id", taskId);
}

SMHeroTaskSkip::SMHeroTaskSkip(const std::string& taskId) : SMBase(CommandName) {
    set("task_id", taskId);
}

// Sends the same two arguments as SMDevourHero, so the pair can be passed unchanged from one to
// the other.
SMDevourPrepare::SMDevourPrepare(const std::string& hero, const std::string& victim) : SMBase(CommandName) {
    setArg("hero", hero);
    setArg("victim", victim);
}

SMDevourHero::SMDevourHero(const std::string& hero, const std::string& victim) : SMBase(CommandName) {
    setArg("hero", hero);
    setArg("victim", victim);
}

} // namespace tw
