/*
 * Plays a hero's turn in two halves. `turn` chooses the targets and fills a fresh step through the
 * hooks, and `turnContinued` builds a second step for those same targets once the gesture has its
 * grade. Position ties the two lists together: entry 0 of a step is the owner and entry `i + 1` is
 * target `i`, so neither list may be reordered while the hooks run. The remaining methods are
 * lookups and helpers with which the hooks write damage and buffs.
 */
#include "game/battle/engine/abilities/HeroAbility.h"

#include "game/battle/engine/RandomWithChance.h"

namespace tw {

void HeroAbility::enrol(const char* abilityName, const Ptr<ILog>& log, const Ptr<RandomWithChance>& rand) {
    // Only the pointer is kept, so the text must outlive the ability, as a string literal does.
    _name = abilityName;
    _log = log;
    _rand = rand;
    // Comes last, so that an override can already use the name, the log and the random source.
    whenEnrolled();
}

void HeroAbility::setUp(const Ptr<GOHero>& hero, const Heroes& allHeroes, const Ptr<GOHeroAbility>& abilityData,
                        IBattleGeneratorAI& ai, IBattleGenerator& battleGenerator) {
    _hero = hero;
    _heroes = &allHeroes;
    _abilityData = abilityData;
    _ai = &ai;
    _battleGenerator = &battleGenerator;
}

Ptr<BattleStep> HeroAbility::turn() {
    // The targets must be known first, because the template makes one entry for each of them.
    _enemies = chooseTargets();
    _step = templateStep();
    onCastSelf(*_step->Heroes.front());
    for (int i = 0; i < _enemies.count(); ++i) {
        onTurn(_enemies[i], *_step->Heroes[i + 1]);
    }
    correctTurnStep();
    return _step;
}

// Chooses no targets of its own: it relies on `_enemies` from the last `turn` of this object, so
// no other hero's turn may come between the two calls.
Ptr<BattleStep> HeroAbility::turnContinued(QTEResult qteResult, bool allowCrit) {
    _allowCrit = allowCrit;
    _step = templateStep();
    for (int i = 0; i < _enemies.count(); ++i) {
        onContinueTurn(qteResult, _enemies[i], *_step->Heroes[i + 1]);
    }
    correctTurnContinueStep();
    return _step;
}

HeroAbility::Heroes HeroAbility::chooseTargets() {
    const HeroSide side = isEffectOnEnemies() ? enemySide() : _hero->Side;
    if (!isEffectOnSingleTarget()) {
        Heroes targets = liveHeroesOf(side);
        // The owner already has the entry at the front; abilities that include it act on it in
        // `onCastSelf`.
        targets.remove(_hero);
        return targets;
    }
    // A taunt binds everything but the hero's special.
    Ptr<GOHero> target = _abilityData->AbilityType == AbilityType::Active ? nullptr : _hero->HeroBuffs->Provoker();
    if (!target) {
        target = getEnemy(side);
    }
    // With nobody to aim at the list is empty, and the step then holds the owner's entry alone.
    return target ? Heroes{target} : Heroes();
}

Ptr<GOHero> HeroAbility::getEnemy(HeroSide side) {
    const Heroes candidates = liveHeroesOf(side);
    return candidates.empty() ? nullptr : candidates[_rand->next(candidates.count())];
}

Ptr<BattleStep> HeroAbility::templateStep() const {
    const auto step = make<BattleStep>();
    step->SpecialName = getSpecialName();
    // Ids are indexes into the battle's list: an owner at 0 with targets at 3 and 5 gives entries
    // with the ids 0, 3 and 5.
    step->Heroes.push_back(make<BattleStepHero>(ownerId(), HeroRole::Attacker, _hero->Side));
    for (const Ptr<GOHero>& target : _enemies) {
        step->Heroes.push_back(make<BattleStepHero>(heroes().indexOf(target), HeroRole::Defender, target->Side));
    }
    return step;
}

HeroAbility::Heroes HeroAbility::heroesOf(HeroSide side) const {
    return heroes().filter([side](const auto& hero) { return hero->Side == side; });
}

HeroAbility::Heroes HeroAbility::liveHeroesOf(HeroSide side) const {
    return heroes().filter([side](const auto& hero) { return hero->Side == side && hero->IsLive(); });
}

Ptr<Damage> HeroAbility::hit(const Ptr<GOHero>& target) const {
    return make<Damage>(_log, _hero, target);
}

void HeroAbility::strike(const char* label, const Ptr<GOHero>& target, BattleStepHero& entry) const {
    entry.Damage = hit(target);
    entry.Damage->applyMod(label, _abilityData->damage_coef, DamageType::Base);
}

GOHeroBuff& HeroAbility::addBuff(GOHero& hero, const char* buffName, BuffType type, bool showInInterface,
                                 BattleStepHero* entry) const {
    const auto buff = make<GOHeroBuff>();
    buff->BuffName = buffName;
    buff->Buffer = _hero;
    buff->Rounds = _abilityData->duration;
    buff->BuffType = type;
    buff->BuffAbilityType = _abilityData->AbilityType;
    buff->ShowInInterface = showInInterface;
    hero.HeroBuffs->addBuff(buff);
    if (entry) {
        entry->AddBuff = true;
        entry->IsPositiveBuff = type == BuffType::Positive;
    }
    // The local pointer ends here, so the reference is good only while the hero's buff list holds
    // the buff.
    return *buff;
}

// Looks at the buffs on the owner, whoever gave them. It runs to the end of the list without
// stopping, so of two with one name the later wins.
Ptr<GOHeroBuff> HeroAbility::findOwnBuff(const char* buffName) const {
    Ptr<GOHeroBuff> latest;
    for (const Ptr<GOHeroBuff>& buff : _hero->HeroBuffs->buffs) {
        if (buff->BuffName == buffName) {
            latest = buff;
        }
    }
    return latest;
}

} // namespace tw
