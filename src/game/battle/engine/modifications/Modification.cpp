/*
 * Turns a modification's name into a rule object and applies its numbers to the heroes. The
 * factory picks the class, setUp hands over the heroes and the numbers, and beforeBattle then
 * changes the heroes, so setUp has to run first. An ambush writes to the heroes' own initiative,
 * while fog, gas and rain work through a passive buff on each hero.
 */
#include "game/battle/engine/modifications/Modification.h"

#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"

namespace tw {
namespace {

// These strings are the factory's keys and also serve as cutscene or buff names, so changing one
// changes both uses.
constexpr char kAmbushEnemy[] = "ambush_enemy";
constexpr char kAmbushPlayer[] = "ambush_player";
constexpr char kFog[] = "fog";
constexpr char kPoisonGas[] = "poison_gas";
constexpr char kRain[] = "rain";

/// One side gains initiative, and gains it again with every wave. The two ambushes differ only in the side, so
/// one class serves both names.
class AmbushModification final : public Modification {
public:
    explicit AmbushModification(HeroSide side) : _side(side) {}

    std::string introModifier() const override { return _side == HeroSide::Enemy ? kAmbushEnemy : kAmbushPlayer; }
    bool isShowOnIntro() const override { return true; }

    void beforeBattle() override {
        for (const Ptr<GOHero>& hero : _heroes) {
            if (hero->Side == _side) {
                // Added to the base value and not undone here: with a modifier of 10, a hero who
                // starts at 50 has 60 after the first call and 70 after the second.
                hero->BaseInitiative += _modificationData->initiative_mod;
            }
        }
    }

private:
    HeroSide _side;
};

class FogModification final : public Modification {
public:
    bool isShowOnDodge() const override { return true; }

    // The buffs come back already added to their heroes, so addBuff runs before the chance is set.
    // The same order holds for gas and rain.
    void beforeBattle() override {
        for (const Ptr<GOHeroBuff>& buff : buffEverybody(kFog)) {
            buff->BlockChance = _modificationData->dodge_mod;
        }
    }
};

class PoisonGasModification final : public Modification {
public:
    void beforeBattle() override {
        for (const Ptr<GOHeroBuff>& buff : buffEverybody(kPoisonGas)) {
            buff->PoisonedPassive = true;
            buff->PoisonDamage = static_cast<float>(_modificationData->poison_dmg);
        }
    }
};

class RainModification final : public Modification {
public:
    bool isShowOnDamage() const override { return true; }

    void beforeBattle() override {
        for (const Ptr<GOHeroBuff>& buff : buffEverybody(kRain)) {
            buff->RangeDamageCoef = _modificationData->range_attack_mod;
        }
    }
};

} // namespace

// Replaces what the previous segment left, so beforeBattle works on the current heroes.
void Modification::setUp(const List<Ptr<GOHero>>& allHeroes, const Ptr<ModificationData>& modificationData) {
    _heroes = allHeroes;
    _modificationData = modificationData;
}

// Works through map's callback: each hero gets a buff object of its own, and the result keeps the
// order of the heroes. Neither side nor health is checked, so both sides are affected, the dead
// included.
List<Ptr<GOHeroBuff>> Modification::buffEverybody(const std::string& buffName) const {
    return _heroes.map([&](const Ptr<GOHero>& hero) {
        auto buff = make<GOHeroBuff>();
        buff->BuffName = buffName;
        buff->IsInfinite = true;
        buff->IsActive = true;
        buff->BuffAbilityType = AbilityType::Passive;
        buff->BuffType = BuffType::Modifier;
        hero->HeroBuffs->addBuff(buff);
        return buff;
    });
}

// Names must match exactly, case included. The caller has to handle null, which "general", the
// base class's intro name, gets as well.
Ptr<IModification> ModificationFactory::getModification(const std::string& modificationName) {
    if (modificationName == kAmbushEnemy) {
        return make<AmbushModification>(HeroSide::Enemy);
    }
    if (modificationName == kAmbushPlayer) {
        return make<AmbushModification>(HeroSide::Player);
    }
    if (modificationName == kFog) {
        return make<FogModification>();
    }
    if (modificationName == kPoisonGas) {
        return make<PoisonGasModification>();
    }
    if (modificationName == kRain) {
        return make<RainModification>();
    }
    return nullptr;
}

} // namespace tw
