// Requests that change heroes: the team, growth, gear, tasks and disassembly.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

// Declared without its values to keep the gear data out of this header; the underlying type is
// int, and the full definition must match.
enum class GOInventoryType;

// Says what happens to gear taken off a hero. The first value is the destroying one, so a
// value-initialised variable means destruction; set it explicitly.
enum class destoryGearType { gear_destroy, gear_extract };

// Takes the team as a whole list, not as a change to it, so the caller passes the members that
// stay as well.
struct SMSetTeam : SMBase {
    static constexpr char CommandName[] = "set_team";
    explicit SMSetTeam(const std::vector<std::string>& team);
};

struct SMHeroUpgrade : SMBase {
    static constexpr char CommandName[] = "hero_upgrade";
    SMHeroUpgrade(const std::string& id, bool paid);
};

struct SMHeroEnhance : SMBase {
    static constexpr char CommandName[] = "hero_enhance";
    SMHeroEnhance(const std::string& id, const std::string& currency);
};

// Differs from SMHeroSkipRestoreFree by command alone. The request itself holds no price or flag,
// so the type chosen at the call is what separates the free skip from the other.
struct SMHeroSkipRestore : SMBase {
    static constexpr char CommandName[] = "hero_skip_time";
    explicit SMHeroSkipRestore(const std::string& id);
};

struct SMHeroSkipRestoreFree : SMBase {
    static constexpr char CommandName[] = "hero_skip_time_free";
    explicit SMHeroSkipRestoreFree(const std::string& id);
};

// Both ids are strings and target comes first, then src. A swap compiles and reverses their roles.
struct SMHeroesMerge : SMBase {
    static constexpr char CommandName[] = "heroes_merge";
    SMHeroesMerge(const std::string& target, const std::string& src);
};

// The hero is id, the item is inventory and n is the amount; n is passed on without a range check.
struct SMHeroConsumeItem : SMBase {
    static constexpr char CommandName[] = "hero_consume_inventory";
    SMHeroConsumeItem(const std::string& id, const std::string& inventory, int n);
};

struct SMHeroAddGear : SMBase {
    static constexpr char CommandName[] = "hero_add_gear";
    SMHeroAddGear(const std::string& id, int slot, GOInventoryType gearType, const std::string& gearId);
};

struct SMHeroRemoveGear : SMBase {
    static constexpr char CommandName[] = "hero_remove_gear";
    SMHeroRemoveGear(const std::string& id, int slot, GOInventoryType gearType, destoryGearType mode);
};

struct SMHeroFuse : SMBase {
    static constexpr char CommandName[] = "hero_fuse";
    explicit SMHeroFuse(const std::string& id);
};

struct SMGearCraft : SMBase {
    static constexpr char CommandName[] = "gear_craft";
    SMGearCraft(const std::string& id, int tier);
};

// The count comes first here, before the id, unlike in SMGearCraft. The two ints stand on either
// side of the string, so exchanging count and tier would compile.
struct SMHeroBuyColor : SMBase {
    static constexpr char CommandName[] = "buy_paint";
    SMHeroBuyColor(int count, const std::string& id, int tier);
};

// Carries its own team for the task and leaves SMSetTeam out of it.
struct SMHeroTaskRun : SMBase {
    static constexpr char CommandName[] = "hero_task_run";
    SMHeroTaskRun(const std::string& taskId, const std::vector<std::string>& team);
};

// Claiming and skipping need just the task id, as the team was given with SMHeroTaskRun.
struct SMHeroTaskClaim : SMBase {
    static constexpr char CommandName[] = "hero_task_claim_rewards";
    explicit SMHeroTaskClaim(const std::string& taskId);
};

struct SMHeroTaskSkip : SMBase {
    static constexpr char CommandName[] = "hero_task_skip_time";
    explicit SMHeroTaskSkip(const std::string& taskId);
};

struct SMDevourPrepare : SMBase {
    static constexpr char CommandName[] = "devour_prepare";
    SMDevourPrepare(const std::string& hero, const std::string& victim);
};

// The hero is the first argument and the victim the second. Both are strings, so the compiler does
// not catch a reversed pair.
struct SMDevourHero : SMBase {
    static constexpr char CommandName[] = "devour_hero";
    SMDevourHero(const std::string& hero, const std::string& victim);
};

} // namespace tw
