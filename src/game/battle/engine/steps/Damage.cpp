/*
 * Builds the damage of one hit as a running total with an itemised list beside it. The constructor
 * starts from the base damage, lets the attacker's buffs change it and then lets the target's
 * buffs absorb a share of the result. Later steps may scale, scatter or clear that total;
 * addDamage and applyMod record an item and then move the total through setFullDamage, which holds
 * the floor of 1. Because of that floor the items need not add up to the total.
 */
#include "game/battle/engine/steps/Damage.h"

#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"

namespace tw {
namespace {

// A buff with an undefined faction works against everybody.
bool appliesAgainst(const GOHeroBuff& buff, const GOHero& opponent) {
    return buff.TargetFaction == GOHeroFaction::undefined || buff.TargetFaction == opponent.Faction;
}

std::string label(const GOHeroBuff& buff, float value) {
    return format("{0} ({1})", buff.BuffName, value);
}

} // namespace

Damage::Damage(Ptr<ILog> log, Ptr<GOHero> attacker, Ptr<GOHero> target, std::optional<float> baseDamage)
    : _log(std::move(log)) {
    // Without both heroes the total stays 0 and `hero` stays null, so scatter and the detailed
    // text do nothing later.
    if (!attacker || !target) {
        return;
    }
    hero = std::move(attacker);
    _target = std::move(target);
    addDamage("Base", baseDamage.value_or(hero->BaseDamageFloat()), DamageType::Base);
    applyAttackerBuffs();
    applyTargetArmor();
}

Ptr<Damage> Damage::plain(std::string_view name, float amount) {
    // No hero is set, so applyScatter leaves it alone. An amount of 0.4 is listed as 0.4 but gives
    // a total of 1.
    const auto damage = make<Damage>();
    damage->addDamage(name, amount, DamageType::Base);
    return damage;
}

// Each coefficient works on the total so far, so they compound in the order of the buffs.
void Damage::applyAttackerBuffs() {
    for (const Ptr<GOHeroBuff>& buff : hero->HeroBuffs->buffs) {
        if (!appliesAgainst(*buff, *_target)) {
            continue;
        }
        const DamageType type = buff->BuffAbilityType == AbilityType::Faction ? DamageType::Hate : DamageType::Mod;
        // With a total of 100, a DamageCoef of 0.2 adds 20 and is labelled 1.2. An
        // AdditionalDamage of 10 then makes 130, and a next buff of 0.1 adds 13.
        if (const float bonus = _fullDamage * buff->DamageCoef; bonus != 0) {
            addDamage(label(*buff, buff->DamageCoef + 1), bonus, type);
        }
        if (buff->AdditionalDamage != 0) {
            addDamage(label(*buff, buff->AdditionalDamage), buff->AdditionalDamage, type);
        }
        // This share is taken from a total that the same buff may just have raised above.
        if (buff->RangeDamageCoef != 0 && hero->IsShooter()) {
            addDamage(label(*buff, buff->RangeDamageCoef), _fullDamage * buff->RangeDamageCoef,
                      DamageType::Modification);
        }
    }
}

// Absorption compounds as well: two buffs of 0.25 take 100 to 75 and then to 56.25. The faction is
// matched against the attacker here.
void Damage::applyTargetArmor() {
    for (const Ptr<GOHeroBuff>& buff : _target->HeroBuffs->buffs) {
        const float absorbed = _fullDamage * buff->ArmorCoef;
        if (absorbed != 0 && appliesAgainst(*buff, *hero)) {
            addDamage(label(*buff, buff->ArmorCoef), -absorbed, DamageType::Mod);
        }
    }
}

void Damage::setFullDamage(float value) {
    _fullDamage = std::max(1.0f, value);
}

float Damage::getDamageByTypes(std::initializer_list<DamageType> types) const {
    float sum = 0;
    for (const DamageRecord& record : damageList) {
        if (std::find(types.begin(), types.end(), record.type) != types.end()) {
            sum += record.value;
        }
    }
    return sum;
}

void Damage::addDamage(std::string_view name, float amount, DamageType type) {
    // The item keeps the full amount even when the floor cuts in: -10 on a total of 5 is listed as
    // -10 and leaves 1.
    damageList.push_back({format("+ {0}", name), amount, type});
    setFullDamage(_fullDamage + amount);
}

void Damage::applyMod(std::string_view name, float multiplier, DamageType type) {
    // The item is the difference, so it must be computed before the total moves: 80 times 1.5
    // lists 40 and leaves 120.
    damageList.push_back({format("+ {0} ({1})", name, multiplier), _fullDamage * (multiplier - 1), type});
    setFullDamage(_fullDamage * multiplier);
}

void Damage::clear(std::string_view name, DamageType type) {
    applyMod(name, 0, type);
    // The floor has just lifted the total to 1, so 0 is set directly, past setFullDamage.
    _fullDamage = 0;
}

void Damage::applyScatter(double randomNumber) {
    if (!hero || hero->DamageScatter <= 0) {
        return;
    }
    // Maps 0..1 to -1..1: 0.75 gives 0.5, which with a DamageScatter of 0.1 and a total of 200
    // adds 10.
    const auto direction = static_cast<float>(2 * std::clamp(randomNumber, 0.0, 1.0) - 1);
    addDamage(format("Scatter ({0})", randomNumber), direction * hero->DamageScatter * _fullDamage, DamageType::Base);
}

std::string Damage::toString() const {
    return tw::toString(_fullDamage);
}

std::string Damage::ToDetailedString(bool showHeroes) const {
    if (!_log || !hero || !_target || damageList.empty()) {
        return {};
    }
    std::string text;
    for (const DamageRecord& record : damageList) {
        text += format("{0}: {1}\n", record.effectName, record.value);
    }
    text += format("<b>{0}: {1}</b>", "Result", _fullDamage);
    if (!showHeroes) {
        return text;
    }
    return format("{0} (lvl: {1}) vs {2} (lvl: {3}):\n{4}", hero->HeroName, hero->Level, _target->HeroName,
                  _target->Level, text);
}

void Damage::log() const {
    if (!_log || _log->mute()) {
        return;
    }
    if (const std::string text = ToDetailedString(true); !text.empty()) {
        _log->Log(LogTag, text);
    }
}

} // namespace tw
