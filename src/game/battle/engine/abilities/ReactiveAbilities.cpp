// Passive abilities that answer to what a step does.

#include "game/battle/engine/abilities/HeroAbility.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/battle/engine/generator/IBattleGenerator.h"

namespace tw {
namespace {

bool isLethal(const BattleStepHero& entry, const GOHero& hero) {
    return hero.CurrentHealth() - entry.Damage->fullDamage() <= 0;
}

/// Spends a record that acts once in a battle on a turn of its own. The turn names the record: left to the hero's
/// first passive, a hero with another passive before this one would spend the turn on that and never act.
Ptr<HeroTurnMeta> oneShotTurn(int heroId, const Ptr<GOHeroAbility>& record) {
    const auto turn = make<HeroTurnMeta>(heroId, AbilityType::Passive);
    turn->cannotBeInterapt = true;
    turn->ability = record;
    record->IsActive = false;
    return turn;
}

/// Sees the damage of every step, special or continued, before it is dealt.
template <class Reach>
class BeforeDamage : public Reach {
protected:
    virtual void turnCorrect(BattleStep& step, HeroRole heroRole) = 0;

private:
    void turnCorrectBeforeDamage(BattleStep& step, HeroRole heroRole) final { turnCorrect(step, heroRole); }
    void turnContinueCorrectBeforeDamage(BattleStep& step, HeroRole heroRole) final { turnCorrect(step, heroRole); }
};

/// The owner outlasts one lethal blow, to blow itself up among the enemies.
class KamikazeAbility final : public BeforeDamage<OnAllEnemies> {
    static constexpr char kLabel[] = "Die Hard";
    static constexpr float kLeastHealthToLoseFrom = 1.2f;

    void turnCorrect(BattleStep& step, HeroRole) override {
        const int id = ownerId();
        const Ptr<BattleStepHero> entry = step.entryOf(id);
        if (!entry || !_abilityData->IsActive || _hero->HeroBuffs->Stun() || !isLethal(*entry, *_hero)) {
            return;
        }
        if (_battleGenerator->isBattleWillEnd(step.Heroes) || wipesOutOwnSide(step)) {
            return;
        }
        _battleGenerator->insertHeroTurn(entry == step.Heroes.front() ? 0 : 1, oneShotTurn(id, _abilityData));
        const float health = _hero->CurrentHealth();
        entry->Damage = Damage::plain(kLabel, health > kLeastHealthToLoseFrom ? health - 1 : 0);
        entry->IsDead = true; // it is shown falling
    }

    bool wipesOutOwnSide(const BattleStep& step) const {
        return liveHeroesOf(_hero->Side).all([&](const Ptr<GOHero>& hero) {
            const Ptr<BattleStepHero> entry = step.entryOf(heroes().indexOf(hero));
            return entry && isLethal(*entry, *hero);
        });
    }

    void onCastSelf(BattleStepHero& attacker) override {
        attacker.Damage = Damage::plain(kLabel, _hero->CurrentHealth());
    }

    void onTurn(const Ptr<GOHero>& enemy, BattleStepHero& defender) override {
        strike("multi_attack", enemy, defender);
    }
};

/// Whoever the owner hurts is poisoned.
template <class Reach>
class Poisoning final : public BeforeDamage<Reach> {
    void turnCorrect(BattleStep& step, HeroRole heroRole) override {
        if (heroRole != HeroRole::Attacker) {
            return;
        }
        for (const Ptr<BattleStepHero>& entry : step.Heroes) {
            if (entry->Role == HeroRole::Defender && entry->Damage->fullDamage() > 0) {
                poison(*this->heroes()[entry->Id]);
            }
        }
    }

    void poison(GOHero& victim) const {
        GOHeroBuff& buff = this->addBuff(victim, HeroAbility::kDefaultBuff, BuffType::Negative, true);
        buff.Poisoned = true;
        buff.PoisonDamage = this->_hero->BaseDamageFloat() * this->_abilityData->damage_coef;
        buff.Poisoner = this->_hero;
    }
};

using PoisonAbility = Poisoning<OnOneAlly>;
using PassivePoisonAbility = Poisoning<OnAllEnemies>;

/// The owner heals once in a step in which it kills.
class CannibalismAbility final : public BeforeDamage<OnOneAlly> {
    void turnCorrect(BattleStep& step, HeroRole heroRole) override {
        const auto isKill = [this](const Ptr<BattleStepHero>& entry) {
            return entry->Role == HeroRole::Defender && isLethal(*entry, *heroes()[entry->Id]);
        };
        if (heroRole == HeroRole::Attacker && step.Heroes.any(isKill)) {
            step.PassiveAbility = _abilityData;
            step.entryOf(ownerId())->Heal += _hero->BaseMaxHealthFloat() * _abilityData->heal_coef;
        }
    }
};

/// The owner's damage rises towards `damage_coef` times its own as its health falls.
class BerserkAbility final : public OnSelf {
    static constexpr float kLeastFactor = 1.05f;

    void turnContinueCorrectAfterDamage(BattleStep&, HeroRole) override {
        const float factor = damageFactor();
        Ptr<GOHeroBuff> buff = findOwnBuff(_name);
        if (factor < kLeastFactor) {
            _hero->HeroBuffs->removeBuff(buff);
            return;
        }
        if (!buff) {
            buff = &addBuff(*_hero, _name, BuffType::Positive, true);
            buff->IsInfinite = true;
            buff->IsActive = true;
        }
        buff->DamageCoef = factor - 1;
    }

    float damageFactor() const {
        const float maxHealth = _hero->BaseMaxHealthFloat();
        const float lost = maxHealth == 0 ? 0 : std::clamp(1 - _hero->CurrentHealth() / maxHealth, 0.0f, 1.0f);
        return 1 + (_abilityData->damage_coef - 1) * lost;
    }
};

/// An extra turn for the owner when it is left as the last of its side.
class LastManAbility : public OnOneAlly {
    void turnCorrectAfterDamage(BattleStep&, HeroRole) final { queueIfLast(); }
    void turnContinueCorrectAfterDamage(BattleStep&, HeroRole) final { queueIfLast(); }

    void queueIfLast() {
        if (_abilityData->IsActive && _hero->IsLive() && !_hero->HeroBuffs->Stun() &&
            liveHeroesOf(_hero->Side).count() == 1 && heroesOf(_hero->Side).count() > 1) {
            _battleGenerator->insertHeroTurn(1, oneShotTurn(ownerId(), _abilityData));
        }
    }
};

class LastManLaughingAbility final : public LastManAbility {
    void onCastSelf(BattleStepHero&) override {
        GOHeroBuff& buff = addBuff(*_hero, kDefaultBuff, BuffType::Positive, true);
        buff.CritChanceStatic = _abilityData->crit_chance_static;
        buff.IsInfinite = true;
    }
};

class LastManStandingAbility final : public LastManAbility {
    void onCastSelf(BattleStepHero& attacker) override {
        attacker.Heal += _hero->BaseMaxHealthFloat() * _abilityData->heal_coef;
    }
};

} // namespace

void addReactiveAbilities(HeroAbilityFactory& factory) {
    factory.add<KamikazeAbility>(AbilityName::KamikazeAbility);
    factory.add<PoisonAbility>("poison");
    factory.add<PassivePoisonAbility>("passive_poison");
    factory.add<CannibalismAbility>("kill_heal");
    factory.add<BerserkAbility>(AbilityName::Berserk);
    factory.add<LastManLaughingAbility>("last_man_crit");
    factory.add<LastManStandingAbility>("last_man_heal");
}

} // namespace tw
