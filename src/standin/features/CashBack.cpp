// The ship's cash-back: while its gold or premium buff is unlocked, a share of what the player spends of that currency
// is put aside in the stash, and the quest "quest_cashback" pays the stash out (see content/data/quests).

#include <cmath>

#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

struct CashBackBuff {
    const char* buff;
    const char* currency;
    const char* stash;
};

constexpr CashBackBuff kBuffs[] = {
    {"ship_gold_buff", "gold", "buff_stash_gold"},
    {"ship_prem_buff", "premium", "buff_stash_premium"},
};

/// The share that the buff's current level gives back; 0 while the buff is locked.
double shareOf(const Call& call, const std::string& buff) {
    const std::string path = "tech_tree.buffs." + buff;
    if (call.text(path + ".status") != "unlocked") {
        return 0;
    }
    const Json& levels = valueAt(call.data("buffs.json"), "objects." + buff + ".levels");
    const std::int64_t level = call.number(path + ".current_lvl");
    if (!levels.is_array() || level < 0 || level >= static_cast<std::int64_t>(levels.size())) {
        return 0;
    }
    return levels.at(static_cast<std::size_t>(level)).get<double>();
}

/// Whole coins only: a spend too small to give one back puts nothing aside.
void putAside(Call& call, const Json& details) {
    const std::string currency = textAt(details, "currency");
    const std::int64_t amount = numberAt(details, "amount");
    for (const CashBackBuff& entry : kBuffs) {
        if (currency != entry.currency) {
            continue;
        }
        const auto back =
            static_cast<std::int64_t>(std::floor(static_cast<double>(amount) * shareOf(call, entry.buff)));
        if (back < 1) {
            continue;
        }
        const std::string path = std::string("stash.by_name.") + entry.stash;
        const Json kept = call.get(path);
        const std::int64_t before = kept.is_array() && !kept.empty() ? kept.at(0).at(1).get<std::int64_t>() : 0;
        call.set(path, Json::array({Json::array({entry.currency, before + back})}));
    }
}

} // namespace

void addCashBackRules(Rules& rules) {
    rules.on("spent", putAside);
}

} // namespace tw::standin
