/*
 * Works out what a hero's buffs add up to and takes the buffs through the end of a turn. The
 * queries walk the shared list `buffs` anew, mostly through a few helpers that sum a field, test a
 * flag or pick the largest value. At a turn's end the tactic buffs go first, then rounds are
 * counted down, then ended buffs are dropped, and the rest become active last.
 */
#include "game/data/heroes/HeroBuffs.h"

#include "game/data/heroes/GOHero.h"

namespace tw {
namespace {

using Buff = Ptr<GOHeroBuff>;

template <class T>
T sumOf(const List<Buff>& buffs, T GOHeroBuff::*field) {
    T sum = 0;
    for (const Buff& buff : buffs) {
        sum += *buff.*field;
    }
    return sum;
}

bool anyHas(const List<Buff>& buffs, bool GOHeroBuff::*flag) {
    return buffs.any([flag](const Buff& buff) { return *buff.*flag; });
}

/// A negative value means that the buff has none.
std::optional<float> largestOf(const List<Buff>& buffs, float GOHeroBuff::*field) {
    std::optional<float> largest;
    for (const Buff& buff : buffs) {
        // Comparing with `>=` lets a value of exactly 0 count, while -1 is passed over: -1, 0 and
        // 0.3 give 0.3, and -1 alone gives no value.
        if (*buff.*field >= largest.value_or(0)) {
            largest = *buff.*field;
        }
    }
    return largest;
}

/// Zero means that the buff has none.
float combinedMultiplier(const List<Buff>& buffs, float GOHeroBuff::*field) {
    float combined = 1;
    for (const Buff& buff : buffs) {
        if (*buff.*field != 0) {
            // Values below one lower the result: 1.2 and 0.5 give 1 + 0.2 - 0.5 = 0.7.
            combined += *buff.*field - 1;
        }
    }
    return combined;
}

int shownCount(const List<Buff>& buffs, BuffType type) {
    return buffs.countIf([type](const Buff& buff) { return buff->ShowInInterface && buff->BuffType == type; });
}

bool countsDown(const GOHeroBuff& buff, HeroRole role, bool isStepWithDamage, bool isSpecialStep) {
    // A limited provocation runs down on the attacker's normal steps even before it is active, as
    // this test comes ahead of the one for `IsActive`.
    if (role == HeroRole::Attacker && !isSpecialStep && !buff.IsInfinite && buff.Provoker) {
        return true;
    }
    // Poison is counted down by the poison turn.
    if ((!isStepWithDamage && buff.BlockChance == 0) || !buff.IsActive || buff.Poisoned) {
        return false;
    }
    // In a special step only a stun still runs down for the attacker.
    if (role == HeroRole::Attacker) {
        return !buff.IsInfinite && (!isSpecialStep || buff.Stun) && buff.Subtype() == BuffSubtype::Attack;
    }
    // Infinite buffs may lose rounds here, but that does not end them: `hasEnded` ignores their
    // rounds.
    return role == HeroRole::Defender && !isSpecialStep && buff.Subtype() == BuffSubtype::Defend;
}

// An infinite or passive buff goes only when it depends on a buffer who is dead or gone. Others
// must be active first, so a new buff outlasts the turn's end even with 0 rounds left.
bool hasEnded(const GOHeroBuff& buff) {
    const bool lostItsBuffer = buff.RemoveOnBufferDeath && !(buff.Buffer && buff.Buffer->IsLive());
    if (buff.IsInfinite || buff.Subtype() == BuffSubtype::Passive) {
        return lostItsBuffer;
    }
    return buff.IsActive && (buff.Rounds < 1 || lostItsBuffer);
}

} // namespace

// The replacement goes to the end of the list, not into the old place. This matters to `Poisoner`
// and `Provoker`, where the last match wins.
void HeroBuffs::addBuff(const Buff& newBuff) {
    if (newBuff->Buffer) {
        removeBuff(buffs.find(
            [&](const Buff& buff) { return buff->Buffer == newBuff->Buffer && buff->BuffName == newBuff->BuffName; }));
    }
    buffs.push_back(newBuff);
}

void HeroBuffs::removeBuff(const Buff& buff) {
    buffs.remove(buff);
}

void HeroBuffs::removeTacticBuff() {
    buffs.removeIf([](const Buff& buff) { return buff->BuffType == BuffType::Tactic; });
}

void HeroBuffs::checkBuffs(HeroRole role, bool isStepWithDamage, bool isSpecialStep) {
    for (const Buff& buff : buffs) {
        if (countsDown(*buff, role, isStepWithDamage, isSpecialStep)) {
            --buff->Rounds;
        }
    }
}

void HeroBuffs::removeInvalidBuffs() {
    buffs.removeIf([](const Buff& buff) { return hasEnded(*buff); });
}

// Has to follow the countdown and the removal. If it ran first, a new one-round buff could fall
// from 1 to 0 and be dropped in the very turn that brought it.
void HeroBuffs::activateNewBuffs() {
    for (const Buff& buff : buffs) {
        buff->IsActive = true;
    }
}

int HeroBuffs::positiveBuffsCount() const {
    return shownCount(buffs, BuffType::Positive);
}

int HeroBuffs::negativeBuffsCount() const {
    return shownCount(buffs, BuffType::Negative);
}

bool HeroBuffs::Stun() const {
    return anyHas(buffs, &GOHeroBuff::Stun);
}

bool HeroBuffs::Poisoned() const {
    return anyHas(buffs, &GOHeroBuff::Poisoned);
}

bool HeroBuffs::PoisonedPassive() const {
    return anyHas(buffs, &GOHeroBuff::PoisonedPassive);
}

float HeroBuffs::PoisonDamage() const {
    return sumOf(buffs, &GOHeroBuff::PoisonDamage);
}

Ptr<GOHero> HeroBuffs::Poisoner() const {
    Ptr<GOHero> latest;
    for (const Buff& buff : buffs) {
        if (buff->PoisonDamage > 0 && buff->Poisoner) {
            latest = buff->Poisoner.lock();
        }
    }
    return latest;
}

Ptr<GOHero> HeroBuffs::Provoker() const {
    Ptr<GOHero> latest;
    for (const Buff& buff : buffs) {
        if (buff->Provoker) {
            latest = buff->Provoker.lock();
        }
    }
    return latest;
}

float HeroBuffs::DamageCoef() const {
    return 1 + sumOf(buffs, &GOHeroBuff::DamageCoef);
}

float HeroBuffs::DamageBonusAllFractions() const {
    return sumOf(buffs.filter([](const Buff& buff) { return buff->TargetFaction == GOHeroFaction::undefined; }),
                 &GOHeroBuff::DamageCoef);
}

float HeroBuffs::DamageReduction() const {
    return sumOf(buffs, &GOHeroBuff::ArmorCoef);
}

float HeroBuffs::BlockChance() const {
    return Stun() ? 0 : sumOf(buffs, &GOHeroBuff::BlockChance);
}

float HeroBuffs::MaleBlockChance() const {
    return Stun() ? 0 : sumOf(buffs, &GOHeroBuff::MaleBlockChance);
}

// Cuts off at 0 only after adding, so a penalty of -0.1 still lowers a male chance of 0.3 to 0.2.
float HeroBuffs::getSumBlockChance(bool collectMaleBlockChance) const {
    return std::max(0.0f, BlockChance() + (collectMaleBlockChance ? MaleBlockChance() : 0));
}

std::optional<float> HeroBuffs::CritChanceStatic() const {
    return largestOf(buffs, &GOHeroBuff::CritChanceStatic);
}

float HeroBuffs::CritChanceCoef() const {
    return combinedMultiplier(buffs, &GOHeroBuff::CritChanceCoef);
}

float HeroBuffs::CritChanceMod() const {
    return sumOf(buffs, &GOHeroBuff::CritChanceMod);
}

std::optional<float> HeroBuffs::CritDamage() const {
    return largestOf(buffs, &GOHeroBuff::CritDamage);
}

float HeroBuffs::CritDamageCoef() const {
    return combinedMultiplier(buffs, &GOHeroBuff::CritDamageCoef);
}

float HeroBuffs::AdditionalHealth() const {
    return sumOf(buffs, &GOHeroBuff::AdditionalHealth);
}

float HeroBuffs::AdditionalRageCoef() const {
    return sumOf(buffs, &GOHeroBuff::AdditionalRageCoef);
}

float HeroBuffs::SpecialRageValue() const {
    return sumOf(buffs, &GOHeroBuff::SpecialRageValue);
}

// Reductions do not combine: the first in the list that differs from 1 holds, so 0.5 followed by
// 0.8 gives 0.5.
float HeroBuffs::StaminaReductionCoef() const {
    const Buff first = buffs.find([](const Buff& buff) { return buff->StaminaReductionCoef != 1; });
    return first ? first->StaminaReductionCoef : 1;
}

int HeroBuffs::InitiativeMod() const {
    return sumOf(buffs, &GOHeroBuff::InitiativeMod);
}

} // namespace tw
