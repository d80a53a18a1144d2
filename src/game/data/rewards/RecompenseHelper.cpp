/*
 * Does the arithmetic on rewards: copies, sums, differences, products, access by kind, printing
 * and a summary of what a reward holds. One table pairs the name of each plain amount with its
 * field, and the loops over it serve these operations alike, so a new amount joins them through
 * its row. Inventory, avatars, modifiers and bonus info lie outside that table, and each operation
 * decides for itself which of them it carries. VIP bonuses travel with a reward unapplied until
 * bakeVIP multiplies them into a copy.
 */
#include "game/data/rewards/RecompenseHelper.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/rewards/RecompenseParser.h"

namespace tw {
namespace {

using R = RecompenseHelper;

/// Keeps a float product such as 115.0004 from being rounded up to the next integer.
constexpr float kRoundingSlack = 0.001f;

struct Amount {
    const char* name;
    int R::*field;
};

/// The amounts that all arithmetic covers, in the order in which they are printed. Avatars are not among them.
constexpr Amount kAmounts[] = {
    {"exp", &R::exp},
    {"gold", &R::gold},
    {"premium", &R::premium},
    {"vip_points", &R::vip_points},
    {"battle_points", &R::battle_points},
    {"autobattle_points", &R::autobattle_points},
    {"clan_points", &R::clan_points},
    {"clan_rating", &R::clan_rating},
    {"tech_points", &R::tech_points},
    {"turns_count", &R::turns_count},
    {"battle_pass_points", &R::battle_pass_points},
};

/// Null for a kind that is no plain amount.
int R::*amountOf(Recompense kind) {
    // The link between kind and field is the spelling alone: an enumerator must be named exactly
    // as its row in the table. The row turns_count has no enumerator, so no kind leads to it.
    const std::string name = enumName(kind);
    for (const Amount& amount : kAmounts) {
        if (name == amount.name) {
            return amount.field;
        }
    }
    return nullptr;
}

// A sign of 1 adds and -1 takes away. Counts may go below zero, and an item that reaches 0 keeps
// its entry: 3 less 3 leaves the id in the inventory with 0.
void addGoods(R& target, const R& source, int sign) {
    for (const Amount& amount : kAmounts) {
        target.*amount.field += sign * source.*amount.field;
    }
    for (const auto& [id, count] : source.inventory) {
        target.inventory[id] += sign * count;
    }
}

// Builds a new reward and leaves both operands as they were. A null r1 counts as nothing, so null
// less 5 gold gives -5 gold. Modifiers, bonus info and tables such as hero_exp are not carried
// over; operator+ adds the first two itself.
Ptr<R> combine(const Ptr<R>& r1, const R& r2, int sign) {
    const auto result = make<R>();
    if (r1) {
        addGoods(*result, *r1, 1);
        result->avatar = r1->avatar;
    }
    addGoods(*result, r2, sign);
    result->avatar += sign * r2.avatar;
    return result;
}

int firstValue(const StringMap<int>& table) {
    return table.empty() ? 0 : table.entryAt(0).second;
}

[[noreturn]] void throwNoAmount(Recompense kind) {
    throw Error(format("The reward kind '{0}' is out of range here", enumName(kind)));
}

template <class Value>
std::string describeTable(const char* name, const StringMap<Value>& table) {
    List<std::string> entries;
    for (const auto& [key, value] : table) {
        entries.push_back(format("{0} {1}", value, key));
    }
    return entries.empty() ? "" : format("{0}={1}; ", name, text::join(entries, ", "));
}

} // namespace

TW_ENUM_VALUES(Recompense, none, gold, premium, vip_points, exp, hero_exp, inventory, battle_points, autobattle_points,
               clan_points, clan_rating, tech_points, level_up, enhancement, gear_level, avatars, first_mate,
               elite_treasure_hunt, battle_pass_points);
TW_ENUM_VALUES(RecompenseHelper::RoundStrategy, Ceiling, Round10);

TW_TABLE(RecompenseHelper) {
    TW_MEMBERS(exp, hero_exp, level_up, enhancement, gear_level, gold, premium, vip_points, clan_points, battle_points,
               autobattle_points, tech_points, clan_rating, turns_count, battle_pass_points, inventory, stashApply,
               isListEmpty, temporary, avatar, modifier);
    // The merge hands a reward field's raw value to this parser and keeps what it gives: the field table's parser
    // takes the place of a parser interface and of a marker on the class.
    table.parser(&RecompenseParser::parse);
}

RecompenseHelper::RecompenseHelper() = default;

RecompenseHelper::RecompenseHelper(const RecompenseHelper& source) : RecompenseHelper() {
    copyFrom(source);
}

RecompenseHelper::RecompenseHelper(const Ptr<RecompenseHelper>& source) {
    if (source) {
        copyFrom(*source);
    }
}

// The amounts are added rather than assigned, so the target must be newly constructed, as it is in
// both constructors that call this.
void RecompenseHelper::copyFrom(const RecompenseHelper& source) {
    addGoods(*this, source, 1);
    hero_exp = source.hero_exp;
    level_up = source.level_up;
    enhancement = source.enhancement;
    gear_level = source.gear_level;
    stashApply = source.stashApply;
    // The nested reward is copied too, so the copies can change apart. The check keeps null as
    // null, where the pointer constructor would make an empty reward.
    temporary = source.temporary ? make<R>(source.temporary) : nullptr;
    avatar = source.avatar;
    modifier = source.modifier;
    vipInfo = source.vipInfo;
}

// The stored reward stays unscaled. The copy still carries vipInfo, so baking the result again
// would apply the bonus a second time.
Ptr<RecompenseHelper> RecompenseHelper::bakeVIP() const {
    const auto baked = make<R>(*this);
    if (vipInfo) {
        const BonusInfo::Currency& bonus = vipInfo->vipCurrency;
        for (const Recompense kind : vipCurrencies) {
            // The two bonuses are added to each other, not compounded: 100 gold with 0.1 and 0.05
            // is multiplied by 1.15 and becomes 115.
            baked->multiply(kind, (bonus.vipCollectionCoef + 1) + bonus.vipPaymentCoef, bonus.roundStrategy);
        }
    }
    return baked;
}

void RecompenseHelper::multiply(Recompense kind, float coef, RoundStrategy roundStrategy) {
    const auto field = amountOf(kind);
    if (!field) {
        // Kinds without a plain amount, such as inventory, are left as they are, without an error.
        return;
    }
    const float scaled = static_cast<float>(this->*field) * coef;
    if (roundStrategy == RoundStrategy::Ceiling) {
        // With the slack 115.0004 gives 115, while 115.2 still gives 116.
        this->*field = ceilToInt(scaled - kRoundingSlack);
    } else if (roundStrategy == RoundStrategy::Round10) {
        // The fraction is dropped first, then the tens are rounded up: 123.7 becomes 123, then
        // 12.3, then 13, and so 130; 120.9 stays at 120.
        this->*field = 10 * ceilToInt(static_cast<float>(truncateToInt(scaled)) / 10 - kRoundingSlack);
    }
}

int RecompenseHelper::byType(Recompense type) const {
    switch (type) {
    case Recompense::level_up:
        return firstValue(level_up);
    case Recompense::enhancement:
        return firstValue(enhancement);
    case Recompense::gear_level:
        return firstValue(gear_level);
    case Recompense::avatars:
        return avatar;
    case Recompense::first_mate: {
        const Json autobot = modifier.get("autobot");
        return autobot.contains("limit") ? autobot["limit"].asInt() : 0;
    }
    case Recompense::elite_treasure_hunt:
        return modifier.contains("premium_events") ? 1 : 0;
    default:
        if (const auto field = amountOf(type)) {
            return this->*field;
        }
        // What ends here is none, hero_exp and inventory, which have no single number to give.
        throwNoAmount(type);
    }
}

void RecompenseHelper::byType(Recompense type, int value) {
    const auto field = type == Recompense::avatars ? &R::avatar : amountOf(type);
    // Narrower than the reading overload: the clan rating can be read by kind but not set, and
    // neither can the kinds kept in tables or modifiers.
    if (!field || type == Recompense::clan_rating) {
        throwNoAmount(type);
    }
    this->*field = value;
}

// Inventory counts keep their sign, as only the plain amounts and the avatar count are made
// positive.
Ptr<RecompenseHelper> RecompenseHelper::Abs() const {
    const auto result = make<R>(*this);
    for (const Amount& amount : kAmounts) {
        (*result).*amount.field = std::abs(this->*amount.field);
    }
    result->avatar = std::abs(avatar);
    return result;
}

std::string RecompenseHelper::toString() const {
    std::string result = "Recompense: ";
    for (const Amount& amount : kAmounts) {
        // Battle pass points are held back for the end of the line, where they are printed only if
        // positive; the other amounts are printed when negative too.
        if (this->*amount.field != 0 && amount.field != &R::battle_pass_points) {
            result += format("{0}={1}; ", amount.name, this->*amount.field);
        }
    }
    result += describeTable("inventory", inventory);
    result += describeTable("hero_exp", hero_exp);
    result += describeTable("level_up", level_up);
    result += describeTable("enhancement", enhancement);
    result += describeTable("gear_level", gear_level);
    result += stashApply.empty() ? "" : format("stashApply={0}; ", stashApply);
    result += temporary ? format("temporary={0}; ", *temporary) : "";
    result += avatar > 0 ? format("avatar={0}; ", avatar) : "";
    result += describeTable("modifier", modifier);
    result += battle_pass_points > 0 ? format("battle_pass_points={0}; ", battle_pass_points) : "";
    return result;
}

// Changes r1 in place, unlike operator+, so r1 must not be null. Avatars, modifiers and bonus info
// of r2 are not taken.
void RecompenseHelper::Append(const Ptr<RecompenseHelper>& r1, const Ptr<RecompenseHelper>& r2) {
    if (r2) {
        addGoods(*r1, *r2, 1);
    }
}

void RecompenseHelper::addModifier(const std::string& name, const Json& value) {
    if (!modifier.tryAdd(name, value)) {
        service<ILog>()->LogErrorFormat(RecompenseParser::LogTag, "modifier for id {0} already contains value", name);
    }
}

Ptr<RecompenseHelper> operator+(const Ptr<RecompenseHelper>& r1, const Ptr<RecompenseHelper>& r2) {
    if (!r1 || !r2) {
        // The other operand itself is returned, not a copy, so a later change to the result would
        // show in it as well.
        return r1 ? r1 : r2;
    }
    const Ptr<R> sum = combine(r1, *r2, 1);
    sum->modifier = r1->modifier;
    // On a name that both rewards carry, the value from r1 stays and the clash is logged.
    for (const auto& [name, value] : r2->modifier) {
        sum->addModifier(name, value);
    }
    sum->vipInfo = r1->vipInfo + r2->vipInfo;
    return sum;
}

Ptr<RecompenseHelper> operator-(const Ptr<RecompenseHelper>& r1, const Ptr<RecompenseHelper>& r2) {
    return r2 ? combine(r1, *r2, -1) : r1;
}

// Only the plain amounts are multiplied; inventory, avatars and modifiers are absent from the
// product. r1 must not be null.
Ptr<RecompenseHelper> operator*(const Ptr<RecompenseHelper>& r1, int count) {
    const auto product = make<R>();
    for (const Amount& amount : kAmounts) {
        (*product).*amount.field = (*r1).*amount.field * count;
    }
    return product;
}

R::BonusInfo::Currency R::BonusInfo::Currency::operator+(const Currency& other) const {
    // Bonuses of merged rewards do not stack: coefficients 0.1 and 0.25 give 0.25, not 0.35. Of
    // two rounding strategies the one with the lower enum value wins.
    return {std::min(roundStrategy, other.roundStrategy), std::max(vipCollectionCoef, other.vipCollectionCoef),
            std::max(vipPaymentCoef, other.vipPaymentCoef)};
}

R::BonusInfo::Card R::BonusInfo::Card::operator+(const Card& other) const {
    return {vipCollection + other.vipCollection, vipPayment + other.vipPayment, techTree + other.techTree};
}

R::BonusInfo::VipShares R::BonusInfo::VipShares::operator+(const VipShares& other) const {
    return {vipCollection + other.vipCollection, vipPayment + other.vipPayment};
}

Ptr<R::BonusInfo> operator+(const Ptr<R::BonusInfo>& one, const Ptr<R::BonusInfo>& two) {
    if (!one || !two) {
        return one ? one : two;
    }
    const auto sum = make<R::BonusInfo>();
    // This takes the larger value, like the currency coefficients, whereas the stamina and hero
    // task bonuses below are added up.
    sum->techTreeBP = std::max(one->techTreeBP, two->techTreeBP);
    sum->vipCurrency = one->vipCurrency + two->vipCurrency;
    sum->card = one->card + two->card;
    sum->staminaRegenBonus = one->staminaRegenBonus + two->staminaRegenBonus;
    sum->heroTaskBonus = one->heroTaskBonus + two->heroTaskBonus;
    return sum;
}

RecompenseInfo RecompenseHelperInfo::getInfo(const Ptr<RecompenseHelper>& recompense) {
    RecompenseInfo info;
    if (!recompense) {
        return info;
    }
    const R& r = *recompense;
    for (const int amount :
         {r.gold, r.premium, r.vip_points, r.clan_points, r.tech_points, r.battle_points, r.autobattle_points}) {
        info.hasCurrency |= amount != 0;
        info.hasMinus |= amount < 0;
    }
    // Experience is no currency, so it stands outside the loop, yet a loss of it still counts as a
    // minus.
    info.hasMinus |= r.exp < 0;
    // Narrower than hasCurrency: a reward of 5 clan points alone has currency but is not
    // claimable, and RecompenseAccruer::makeHandle puts only claimable rewards on its pending
    // list.
    info.hasClaimable = r.gold != 0 || r.premium != 0 || r.vip_points != 0 || r.exp != 0;
    info.hasExperience = r.exp != 0;
    info.hasInventory = !r.inventory.empty();
    info.hasHeroExperience = !r.hero_exp.empty();
    info.hasLevelUp = !r.level_up.empty();
    info.hasStash = !r.stashApply.empty();
    info.hasRating = r.clan_rating != 0;
    // Avatars, modifiers, enhancement, gear level, turns and battle pass points are not looked at,
    // so a reward of these alone counts as empty.
    info.isEmpty = !(info.hasExperience || info.hasCurrency || info.hasInventory || info.hasHeroExperience ||
                     info.hasRating || info.hasStash || info.hasLevelUp);
    return info;
}

} // namespace tw
