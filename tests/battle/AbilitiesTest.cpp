/*
 * Checks the rules of hero abilities by playing small battles and comparing the health, buffs,
 * steps and turn order they leave behind. The first two tests are tables in which a row names one
 * ability and the text that describe() must then give. The later ones use the Rules fixture and
 * steer its battle by queueing a turn, choosing the next enemy or fixing a dodge draw before
 * turn() plays a step. Passive abilities take hold in start(), so health, faction and IsMale are
 * set before it, while an active ability needs a turn.
 */
#include "RulesTest.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"

namespace tw::rig {
namespace {

// One record serves all the rows below, since an ability reads the numbers it needs and ignores
// the others. The coefficients and chances all differ, so a value read from the wrong key shows up
// in the text, and so do duration and buff_duration, 2 against 3.
constexpr char kNumbers[] = "{'damage_add': 7, 'damage_coef': 1.5, 'armor_coef': 0.25, 'heal_coef': 0.5,"
                            " 'block_chance': 0.3, 'add_rage_coef': 0.4, 'add_rage': 35, 'initiative_mod': 2,"
                            " 'crit_chance_static': 0.6, 'crit_chance_mod': 0.2, 'crit_damage': 3,"
                            " 'stamina_reduction_coef': 0.8, 'duration': 2, 'buff_duration': 3}";

/// A hero's health and the effects of its buffs: "50 armor=0.25/2", with the rounds of those that run out.
std::string describe(const Ptr<GOHero>& hero) {
    std::string text = toString(hero->CurrentHealth());
    for (const Ptr<GOHeroBuff>& buff : hero->HeroBuffs->buffs) {
        // A row holds a label, the buff's value and the value that stands for no effect. That last
        // one varies: crit and critx are unset at -1, and the stamina factor changes nothing at 1.
        // Stun and the taunt are flags that become floats and print as 1.
        const std::tuple<const char*, float, float> effects[] = {
            {"add", buff->AdditionalDamage, 0},   {"damage", buff->DamageCoef, 0},
            {"armor", buff->ArmorCoef, 0},        {"block", buff->BlockChance, 0},
            {"male", buff->MaleBlockChance, 0},   {"rage", buff->AdditionalRageCoef, 0},
            {"crit", buff->CritChanceStatic, -1}, {"crit+", buff->CritChanceMod, 0},
            {"critx", buff->CritDamage, -1},      {"stamina", buff->StaminaReductionCoef, 1},
            {"speed", buff->InitiativeMod, 0},    {"stun", buff->Stun, 0},
            {"taunt", bool(buff->Provoker), 0}};
        for (const auto& [name, value, none] : effects) {
            // An effect at its neutral value adds no text, so a case also fails when a buff
            // carries an effect that its row does not expect.
            text += value == none ? "" : format(" {0}={1}", name, value);
        }
        // first_attack_armor is a passive ability, yet its row ends in /1: what counts here is the
        // buff's own subtype, not the type of the ability that made it.
        text += buff->IsInfinite || buff->Subtype() == BuffSubtype::Passive ? "" : format("/{0}", buff->Rounds);
    }
    return text;
}

// The owner deals 20. It, its ally and the two enemies all start at 50 of 100.
TEST(Abilities, DoWhatTheirRecordsSay) {
    // The last three columns are the expected texts for owner, ally and enemy. strong_attack deals
    // 20 * 1.5 = 30 and takes the enemy from 50 to 20; heal gives 20 * 0.5 = 10, from 50 to 60. In
    // taunt_armor the armor lasts buff_duration, 3 rounds, and the taunt lasts duration, 2.
    const struct {
        AbilityType type;
        const char* name;
        const char* owner;
        const char* ally;
        const char* enemy;
    } cases[] = {
        {Passive, "additional_damage", "50 add=7", "50", "50"},
        {Passive, "block", "50 block=0.3", "50", "50"},
        {Passive, "male_block", "50 male=0.3", "50", "50"},
        {Passive, "bonus_armor", "50 armor=0.25", "50", "50"},
        {Passive, "bonus_crit_damage", "50 critx=3", "50", "50"},
        {Passive, "bonus_damage", "50 damage=1.5", "50", "50"},
        {Faction, "faction_damage_bonus", "50 damage=1.5", "50", "50"},
        {Passive, "faction_crit", "50 crit=0.6", "50", "50"},
        {Passive, "first_attack_armor", "50 armor=0.25/1", "50", "50"},
        {Passive, "rage_bonus", "50 rage=0.4", "50", "50"},
        {Passive, "stamina_reduction", "50 stamina=0.8", "50", "50"},
        {Passive, "crit_aura", "50 crit+=0.2", "50 crit+=0.2", "50"},
        {Passive, "block_aura", "50 block=0.3", "50 block=0.3", "50"},
        {Passive, "antiblock_aura", "50", "50", "50 block=0.3"},
        {Passive, "initiative_buff", "50 speed=2", "50 speed=2", "50"},
        {Passive, "initiative_debuff", "50", "50", "50 speed=2"},
        {Active, "strong_attack", "50", "50", "20"},
        {Active, "stun", "50", "50", "20 stun=1"},
        {Active, "multi_attack", "50", "50", "20"},
        {Active, "buff_armor", "50 armor=0.25/2", "50 armor=0.25/2", "50"},
        {Active, "buff_damage", "50 damage=1.5/2", "50 damage=1.5/2", "50"},
        {Active, "buff_dodge", "50 block=0.3/2", "50 block=0.3/2", "50"},
        {Active, "debuff_armor", "50", "50", "50 armor=0.25/2"},
        {Active, "debuff_damage", "50", "50", "50 damage=1.5/2"},
        {Active, "heal", "60", "60", "50"},
        {Active, "taunt", "50", "50", "50 taunt=1/2"},
        {Active, "taunt_armor", "50 armor=0.25/3", "50", "50 taunt=1/2"},
        {Active, "taunt_block", "50 block=0.3/3", "50", "50 taunt=1/2"},
        {Active, "taunt_heal", "60", "50", "50 taunt=1/2"},
    };
    Services services;
    for (const auto& [type, name, owner, ally, enemy] : cases) {
        const Heroes all{hero("owner", 100, 20, 9, {ability(type, name, kNumbers)}), hero("ally", 100, 1, 0),
                         hero("enemy", 100, 1, 0)};
        for (const auto& each : all) {
            // male_block makes its buff only with a male on the other side, so the enemy must be
            // one.
            each->IsMale = true;
            // Half health leaves room for a heal to show.
            each->setCurrentHealth(50);
        }
        Battle battle(services);
        battle.start({all[0], all[1]}, {{all[2]}});
        // Passive and Faction rows are compared right after start(). An active ability is queued
        // first in the order for hero 0, and the step's name proves that this ability was the one
        // played.
        if (type == Active) {
            battle.generator->insertHeroTurn(0, make<HeroTurnMeta>(0, Active));
            EXPECT_EQ(battle.turn()->SpecialName, name);
        }
        EXPECT_THAT(all.map(describe), ElementsAre(owner, ally, enemy)) << name;
    }
}

// A bonus bound to a kind of enemy makes nothing when the other side has none, fallen ones included.
TEST(Abilities, BonusesBoundToAKindOfEnemyNeedOneOnTheOtherSide) {
    // fallenMatch makes the dead second enemy both male and of the faction eng; the living one is
    // given neither. The last row differs from the others: bonus_damage makes its buff even when
    // nobody matches its target_faction.
    const struct {
        const char* name;
        const char* numbers;
        bool fallenMatch;
        const char* owner;
    } cases[] = {
        {"bonus_armor", "{'armor_coef': 0.25, 'target_faction': 'eng'}", false, "100"},
        {"bonus_armor", "{'armor_coef': 0.25, 'target_faction': 'eng'}", true, "100 armor=0.25"},
        {"bonus_armor", "{'armor_coef': 0.25}", false, "100 armor=0.25"},
        {"faction_crit", "{'crit_chance_static': 0.6, 'target_faction': 'eng'}", false, "100"},
        {"faction_crit", "{'crit_chance_static': 0.6, 'target_faction': 'eng'}", true, "100 crit=0.6"},
        {"male_block", "{'block_chance': 0.3}", false, "100"},
        {"male_block", "{'block_chance': 0.3}", true, "100 male=0.3"},
        {"bonus_damage", "{'damage_coef': 1.5, 'target_faction': 'eng'}", false, "100 damage=1.5"},
    };
    Services services;
    for (const auto& [name, numbers, fallenMatch, owner] : cases) {
        const Ptr<GOHero> holder = hero("owner", 100, 20, 9, {ability(Passive, name, numbers)});
        const Ptr<GOHero> fallen = hero("fallen", 100, 1, 0);
        // The health drops to 0 before start(), so the passives meet an enemy that has already
        // fallen.
        fallen->setCurrentHealth(0);
        if (fallenMatch) {
            fallen->Faction = GOHeroFaction::eng;
            fallen->IsMale = true;
        }
        Battle battle(services);
        battle.start({holder}, {{hero("enemy", 100, 1, 0), fallen}});
        EXPECT_EQ(describe(holder), owner) << name << " " << numbers;
    }
}

// The area scatter is the factory's one draw, before anything of the battle draws from the same source.
TEST(Abilities, TheFactoryDrawsTheAreaScatterAsItBuildsTheCatalogue) {
    constexpr int kSeed = 417;
    // Equal seeds give equal sequences, so the reference throws away one value and keeps the
    // second. A factory that drew nothing, or drew twice, would leave its source at another place
    // and give another number.
    Random fresh(kSeed);
    fresh.nextDouble();
    const double afterTheScatter = fresh.nextDouble();
    const auto source = make<RandomWithChance>(kSeed);
    const HeroAbilityFactory factory(make<ErrorLog>(), source);
    EXPECT_EQ(source->nextDouble(), afterTheScatter);
}

TEST_F(Rules, TheGestureScalesAnAttack) {
    // The enemy's 9000 health outlasts all six attacks, which deal 230 together.
    const auto attacker = hero("a", 100, 40, 9);
    battle.start({attacker}, {{hero("e", 9000, 1, 0)}});
    const auto dealt = [&](AbilityType type, QTEResult gesture) {
        battle.generator->insertHeroTurn(0, make<HeroTurnMeta>(0, type));
        return damageTo(battle.turn(gesture));
    };
    // On 40 damage the gestures multiply by 1, 1.25 and 2. A free attack deals nothing on a normal
    // gesture and half the damage on a great one.
    EXPECT_EQ(dealt(Attack, QTEResult::Normal), 40);
    EXPECT_EQ(dealt(Attack, QTEResult::Good), 50);
    EXPECT_EQ(dealt(Attack, QTEResult::Great), 80);
    EXPECT_EQ(dealt(FreeAttack, QTEResult::Normal), 0);
    EXPECT_EQ(dealt(FreeAttack, QTEResult::Great), 20);
    // With dispersion off the gesture no longer counts: Good dealt 50 above and deals 40 here.
    attacker->DamageDispersionEnabled = false;
    EXPECT_EQ(dealt(Attack, QTEResult::Good), 40);
}

TEST_F(Rules, DodgesAreCappedAndPassedOverByASureAttack) {
    // A chance of 2 would dodge any draw below 1, so the hit at 0.91 reveals the cap. With the
    // dodge at 0.89 it must lie between the two.
    const auto enemy = hero("e", 900, 1, 0, {ability(Passive, "block", "{'block_chance': 2}")});
    battle.start({hero("a", 100, 40, 9)}, {{enemy}});
    const auto attack = [&](AbilityType type, double draw) {
        enemy->dodgeRandom = make<FixedDraw>(draw);
        battle.generator->insertHeroTurn(0, make<HeroTurnMeta>(0, type));
        const auto step = battle.turn(QTEResult::Good);
        return format("{0} '{1}' {2}", step->ActionType(), step->SpecialName, damageTo(step));
    };
    EXPECT_EQ(attack(Attack, 0.89), "Dodge 'attack' 0");
    EXPECT_EQ(attack(Attack, 0.91), "Hit 'attack' 50");
    EXPECT_EQ(attack(FreeAttack, 0.89), "Dodge '' 0");
    // From here a plain attack is played as a sure one: a draw of 0, the best there is for a
    // dodge, still ends in a hit. The step keeps the name of the attack.
    services.bus->executeEventImmediately("substitute_ability", AbilitySubstitution{"attack", "attack_crit"});
    EXPECT_EQ(attack(Attack, 0), "Hit 'attack' 50");

    // The sure attack may turn critical, and stays so when a tactic is chosen before the gesture.
    battle.generator->insertHeroTurn(0, make<HeroTurnMeta>(0, Attack));
    // The step is taken from the generator without being played, so that the tactic can be chosen
    // while it waits for its gesture.
    const Ptr<BattleStep> waiting = battle.generator->getNextStep();
    EXPECT_TRUE(waiting->IsPossibleCrit);
    battle.generator->afterSetTactic();
    EXPECT_TRUE(waiting->IsPossibleCrit);
}

TEST_F(Rules, AnAreaFreeAttackIsDodgedOneByOne) {
    const Heroes enemies{hero("weak", 10, 1, 0), hero("slow", 100, 1, 0),
                         hero("nimble", 100, 1, 0, {ability(Passive, "block", "{'block_chance': 0.5}")})};
    battle.start({hero("a", 100, 40, 9, {ability(Passive, "free_attack_aoe")})}, {enemies});
    enemies[2]->dodgeRandom = make<FixedDraw>(0);
    // The first attack deals 40 to a hero with 10 health, and the kill brings the free attack
    // played next. That one takes 20 from the second enemy, while the third dodges with a draw of
    // 0 against 0.5.
    battle.generator->setNextEnemy(enemies[0]);
    battle.turn();
    const auto step = battle.turn(QTEResult::Good);
    EXPECT_EQ(step->SpecialName, "aoe_free_attack");
    EXPECT_EQ(step->ActionType(), SequenceType::FreeAttack);
    EXPECT_THAT(enemies.map([](const auto& enemy) { return enemy->CurrentHealth(); }), ElementsAre(0, 80, 100));
}

TEST_F(Rules, PoisonTakesAStepBeforeEachTurnUntilItRunsOut) {
    for (const char* name : {"poison", "passive_poison"}) {
        Battle duel(services);
        const auto poisoner = hero("a", 100, 10, 9, {ability(Passive, name, "{'damage_coef': 0.5, 'duration': 2}")});
        duel.start({poisoner}, {{hero("e", 100, 1, 0)}});
        duel.turn();
        // The first hit has already poisoned the enemy. Without the ability the later hits can't
        // renew the poison, so it is seen running out after two rounds.
        poisoner->HeroAbilities.takeFirst();
        List<SequenceType> steps;
        while (steps.count() < 7) {
            steps.push_back(duel.turn()->ActionType());
        }
        using enum SequenceType;
        EXPECT_THAT(steps, ElementsAre(Poison, Defend, Hit, Poison, Defend, Hit, Defend));
        // Three hits of 10, one of them made before the list was begun, and two poison steps of 10
        // * 0.5 = 5. The enemy's own steps add nothing to this sum.
        EXPECT_EQ(duel.generator->dmg(), 3 * 10 + 2 * 5);
        EXPECT_EQ(duel.generator->heroesTurnsCount(), 7);
    }
}

TEST_F(Rules, ATauntBindsAttacksUntilTheTaunterFalls) {
    // The taunter stands one hit of 10 and falls to the second. A taunt of 5 rounds outlasts the
    // three attacks, so the target changes because of the fall and not because the taunt ran out.
    const auto taunter = hero("t", 15, 1, 1, {ability(Active, "taunt", "{'duration': 5}")});
    const auto enemy = hero("e", 100, 10, 9);
    enemy->EnemiesOrder = {"1", "1", "1", "1", "1", "1"};
    battle.start({taunter, hero("other", 100, 1, 0)}, {{enemy}});
    battle.generator->insertHeroTurn(0, make<HeroTurnMeta>(0, Active));
    battle.turn();
    for (const int target : {0, 0, 1}) {
        // Ids count the player's team first and then the enemies, so 2 is the enemy.
        battle.generator->insertHeroTurn(0, make<HeroTurnMeta>(2, Attack));
        EXPECT_EQ(battle.turn()->Heroes[1]->Id, target);
    }
}

TEST_F(Rules, WoundsAndKillsFeedTheirPassives) {
    const auto berserk =
        hero("b", 100, 20, 1,
             {ability(Passive, "berserk", "{'damage_coef': 2}"), ability(Passive, "kill_heal", "{'heal_coef': 0.47}")});
    battle.start({berserk}, {{hero("e", 30, 50, 9)}, {hero("next", 100, 1, 0)}});
    battle.turn();
    EXPECT_EQ(describe(berserk), "50 damage=0.5");
    // A plain hit of 20 would leave the enemy 10 of its 30 health. The kill depends on the bonus
    // for the wound: 20 * 1.5 = 30.
    const auto kill = battle.turn();
    EXPECT_EQ(kill->PassiveAbility->AbilityName, "kill_heal");
    // The heal is 0.47 of the hero's full 100 health, not of its damage. It lifts 50 to 97, and
    // after the next wave's first turn the bonus for wounds is gone.
    EXPECT_EQ(battle.generator->heal(), 47);
    battle.nextWave();
    battle.turn();
    EXPECT_EQ(describe(berserk), "97");
}

TEST_F(Rules, TheKamikazeExplodesOnceEvenWithAnotherPassiveFirst) {
    const auto player = hero("a", 100, 40, 9);
    const auto bomber =
        hero("bomber", 30, 10, 1, {ability(Passive, "rage_bonus"), ability(Passive, "death_aoe", kNumbers)});
    battle.start({player}, {{bomber, hero("mate", 100, 1, 0)}});
    battle.generator->setNextEnemy(bomber);
    // The step reports the bomber dead, yet it is kept at 1 health so that it can still take its
    // passive turn, the 1p of the order.
    EXPECT_TRUE(battle.turn()->Heroes[1]->IsDead);
    EXPECT_EQ(bomber->CurrentHealth(), 1);
    EXPECT_EQ(order(), "1p 0f 1 2");
    EXPECT_EQ(battle.turn()->ActionType(), SequenceType::SpecialDefendDeath);
    // The explosion deals 10 * 1.5 = 15, and the bomber is dead only after it.
    EXPECT_EQ(player->CurrentHealth(), 85);
    EXPECT_FALSE(bomber->IsLive());
}

TEST_F(Rules, ALoneKamikazeJustDies) {
    battle.start({hero("a", 100, 40, 9)}, {{hero("bomber", 30, 10, 1, {ability(Passive, "death_aoe", kNumbers)})}});
    // No enemy is left beside the bomber, so the killing hit wins the battle at once, with no turn
    // for an explosion.
    battle.turn();
    EXPECT_EQ(battle.model->isWin(), true);
}

TEST_F(Rules, TheLastManGetsOneTurnForEachSuchAbility) {
    const auto last = hero("last", 100, 1, 1,
                           {ability(Passive, "last_man_heal", kNumbers), ability(Passive, "last_man_crit", kNumbers)});
    const auto first = hero("first", 10, 1, 0);
    last->setCurrentHealth(20);
    battle.start({hero("a", 100, 40, 9)}, {{last, first}});
    battle.generator->setNextEnemy(first);
    battle.turn();
    // Each of the two abilities queues a passive turn of its own, ahead of the attacker's free
    // attack.
    EXPECT_EQ(order(), "1p 1p 0f 1 2");
    battle.turn();
    battle.turn();
    // The heal adds half of the full 100 health to the 20 that were left.
    EXPECT_EQ(describe(last), "70 crit=0.6");
    EXPECT_EQ(order(), "0f 1 2");
}

TEST_F(Rules, EveryHolderLosesItsFactionCritWithTheLastSuchEnemy) {
    const auto holder = [](float initiative) {
        return hero("h", 100, 40, initiative,
                    {ability(Passive, "faction_crit", "{'crit_chance_static': 1, 'target_faction': 'eng'}")});
    };
    const Heroes team{holder(9), holder(8)};
    const auto hated = hero("hated", 10, 1, 0);
    hated->Faction = GOHeroFaction::eng;
    battle.start(team, {{hated, hero("other", 900, 1, 0)}});
    EXPECT_THAT(team.map(describe), ElementsAre("100 crit=1", "100 crit=1"));
    battle.generator->setNextEnemy(hated);
    // This hit fells the only eng enemy. The buff must leave both holders, not just the one that
    // struck, and the other enemy's 900 health keeps the battle going.
    battle.turn();
    battle.turn();
    EXPECT_THAT(team.map(describe), ElementsAre("100", "100"));
}

} // namespace
} // namespace tw::rig
