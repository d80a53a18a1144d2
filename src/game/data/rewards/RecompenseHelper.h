#pragma once

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

/// The kinds of goods that a reward or a price is made of.
enum class Recompense {
    none = -1,
    gold,
    premium,
    vip_points,
    exp,
    hero_exp,
    inventory,
    battle_points,
    autobattle_points,
    clan_points,
    clan_rating,
    tech_points,
    level_up,
    enhancement,
    gear_level,
    avatars,
    first_mate,
    elite_treasure_hunt,
    battle_pass_points
};
TW_ENUM(Recompense);

/// Every reward, price and cost in the game; a negative amount is a loss. One that belongs to the player document or
/// to a catalogue is read-only: work on a copy.
struct RecompenseHelper : Record {
    enum class RoundStrategy { Ceiling, Round10 };

    /// The player's bonuses on a reward. A coefficient of 0.15 means +15 %.
    struct BonusInfo : Record {
        struct Currency {
            static constexpr Recompense vipCurrencies[] = {Recompense::premium, Recompense::gold};

            RoundStrategy roundStrategy = RoundStrategy::Ceiling;
            float vipCollectionCoef = 0;
            float vipPaymentCoef = 0;

            /// Currency bonuses do not stack: this takes the better of each coefficient and the finer rounding.
            Currency operator+(const Currency& other) const;
        };

        struct Card {
            float vipCollection = 0;
            float vipPayment = 0;
            float techTree = 0;

            float sum() const { return vipCollection + vipPayment + techTree; }
            Card operator+(const Card& other) const;
        };

        struct VipShares {
            float vipCollection = 0;
            float vipPayment = 0;

            VipShares operator+(const VipShares& other) const;
        };
        using StaminaRegen = VipShares;
        using HeroTaskBonus = VipShares;

        float techTreeBP = 0; // the ship's bonus on battle points
        Currency vipCurrency;
        Card card;
        StaminaRegen staminaRegenBonus;
        HeroTaskBonus heroTaskBonus;
    };

    /// The currencies that `bakeVIP` raises.
    static constexpr auto& vipCurrencies = BonusInfo::Currency::vipCurrencies;

    RecompenseHelper();

    /// A copy that shares only `vipInfo` and the modifiers' values, and forgets `isListEmpty`.
    RecompenseHelper(const RecompenseHelper& source);

    /// A copy, or the empty record for a missing source.
    explicit RecompenseHelper(const Ptr<RecompenseHelper>& source);

    int exp = 0;
    StringMap<int> hero_exp; // these four by hero id
    StringMap<int> level_up;
    StringMap<int> enhancement;
    StringMap<int> gear_level;
    int gold = 0;
    int premium = 0;
    int vip_points = 0;
    int clan_points = 0;
    int battle_points = 0;
    int autobattle_points = 0;
    int tech_points = 0;
    int clan_rating = 0;
    int turns_count = 0;
    int battle_pass_points = 0;
    StringMap<int> inventory; // by "id" or "id:tier"
    std::string stashApply;
    bool isListEmpty = false; // parsed from a list without entries
    Ptr<RecompenseHelper> temporary;
    int avatar = 0;
    StringMap<Json> modifier;
    Ptr<BonusInfo> vipInfo;

    /// A copy with the VIP bonus of `vipInfo` added to its premium and gold.
    Ptr<RecompenseHelper> bakeVIP() const;

    /// Scales one plain amount in place, rounding up; other kinds are left alone.
    void multiply(Recompense kind, float coef, RoundStrategy roundStrategy);

    /// Both throw for a kind that is no single number.
    int byType(Recompense type) const;
    void byType(Recompense type, int value);

    /// A copy whose plain amounts are not negative.
    Ptr<RecompenseHelper> Abs() const;

    std::string toString() const;

    /// Adds the amounts (but not avatars) and the items of `r2`, if there is one, into `r1`.
    static void Append(const Ptr<RecompenseHelper>& r1, const Ptr<RecompenseHelper>& r2);

    /// Adds a modifier; a name that is already there keeps its value, which is logged.
    void addModifier(const std::string& name, const Json& value);

    TW_RECORD(RecompenseHelper);

private:
    void copyFrom(const RecompenseHelper& source);
};
TW_ENUM(RecompenseHelper::RoundStrategy);

/// A new record of the amounts, items, modifiers and bonuses. Hero tables, stashes and temporary rewards are dropped.
/// With one operand missing the result is the other one itself.
Ptr<RecompenseHelper> operator+(const Ptr<RecompenseHelper>& r1, const Ptr<RecompenseHelper>& r2);

/// A new record of the amounts and items only; `r1` itself when `r2` is missing.
Ptr<RecompenseHelper> operator-(const Ptr<RecompenseHelper>& r1, const Ptr<RecompenseHelper>& r2);

/// A new record of the amounts only, without avatars and items.
Ptr<RecompenseHelper> operator*(const Ptr<RecompenseHelper>& r1, int count);

/// With one operand missing the result is the other one itself.
Ptr<RecompenseHelper::BonusInfo> operator+(const Ptr<RecompenseHelper::BonusInfo>& one,
                                           const Ptr<RecompenseHelper::BonusInfo>& two);

/// What a reward holds. Battle pass points, avatars, modifiers and temporary rewards do not count.
struct RecompenseInfo {
    bool isEmpty = true;
    bool hasCurrency = false;
    bool hasClaimable = false; // something that the top bars show
    bool hasExperience = false;
    bool hasInventory = false;
    bool hasHeroExperience = false;
    bool hasLevelUp = false;
    bool hasStash = false;
    bool hasRating = false;
    bool hasMinus = false;
};

namespace RecompenseHelperInfo {
RecompenseInfo getInfo(const Ptr<RecompenseHelper>& recompense);
} // namespace RecompenseHelperInfo

} // namespace tw
