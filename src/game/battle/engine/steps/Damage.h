#pragma once

#include "game/data/heroes/BattleEnums.h"

#include <string_view>

namespace tw {

class ILog;
struct GOHero;

struct DamageRecord {
    std::string effectName;
    float value = 0; // what it added to the total
    DamageType type = DamageType::Base;
};

/// The itemised damage of one hit. Every change but `clear` leaves a total of at least 1.
class Damage final : public virtual Object {
public:
    static constexpr char LogTag[] = "Damage";

    /// No damage at all.
    Damage() = default;

    /// The attacker's base damage, or `baseDamage`, under the buffs of both heroes. The log may be empty.
    Damage(Ptr<ILog> log, Ptr<GOHero> attacker, Ptr<GOHero> target, std::optional<float> baseDamage = {});

    /// Damage of one item that no hit dealt: poison, a hero's own doing.
    static Ptr<Damage> plain(std::string_view name, float amount);

    bool isCrit = false;
    float critMod = 0;
    List<DamageRecord> damageList;
    Ptr<GOHero> hero; // who dealt it, if anybody

    float fullDamage() const { return _fullDamage; }
    void setFullDamage(float value);
    float getDamageByTypes(std::initializer_list<DamageType> types) const;

    void addDamage(std::string_view name, float amount, DamageType type);
    void applyMod(std::string_view name, float multiplier, DamageType type);
    void clear(std::string_view name, DamageType type);

    /// Moves the total by up to the attacker's `DamageScatter`: down for a number below 0.5, up above it.
    void applyScatter(double randomNumber);

    std::string toString() const;
    std::string ToDetailedString(bool showHeroes) const;
    void log() const;

private:
    void applyAttackerBuffs();
    void applyTargetArmor();

    float _fullDamage = 0;
    Ptr<GOHero> _target;
    Ptr<ILog> _log;
};

} // namespace tw
