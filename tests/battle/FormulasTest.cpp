/*
 * Checks the arithmetic of a battle against numbers worked out by hand: damage, chances, buffs,
 * rage, the computer's choices, gesture grades, difficulty and the closing report. Formulas that
 * need nothing else are tested on objects built on the spot, while those that read tuning values
 * or a running battle use the services and the battle of the fixture. Tuning is changed in place
 * through the shared parameters before the tested object uses it. Random results are compared
 * either with a twin generator of the same seed or as a share of many draws within a tolerance.
 */
#include "ControllerTest.h"
#include "RulesTest.h"
#include "game/battle/engine/BattleUtility.h"
#include "game/battle/engine/controller/BattleStatistics.h"
#include "game/battle/engine/generator/BattleGeneratorRage.h"
#include "game/core/ioc/TheGame.h"
#include "game/platform/stat/StatEvent.h"

namespace tw::rig {
namespace {

Ptr<GOHeroBuff> buff(std::string_view fields) {
    return MergeObjectUtility::asObject<GOHeroBuff>(Json::parse(fields));
}

TEST(DamageFormula, BuffsCompoundInOrderAndLeaveAtLeastOne) {
    // The base damage is 100. Buffs apply one after another: two of 0.5 give 100 * 1.5 * 1.5 =
    // 225, and a flat 20 ahead of a 0.5 gives 120 * 1.5 = 180. Within one buff the coefficient
    // goes before the flat part, so the third case is 100 * 1.5 + 20 = 170, then armor of 0.5 and
    // 0.2 leaves 170 * 0.5 * 0.8 = 68. A coefficient of -2 would turn the damage negative and ends
    // at the floor of 1.
    const struct {
        List<const char*> attackerBuffs;
        List<const char*> targetBuffs;
        float expected;
    } cases[] = {
        {{"{'DamageCoef': 0.5}", "{'DamageCoef': 0.5}"}, {}, 225},
        {{"{'AdditionalDamage': 20}", "{'DamageCoef': 0.5}"}, {}, 180},
        {{"{'DamageCoef': 0.5, 'AdditionalDamage': 20}"}, {"{'ArmorCoef': 0.5}", "{'ArmorCoef': 0.2}"}, 68},
        {{"{'DamageCoef': -2}"}, {}, 1},
        {{"{'DamageCoef': 1, 'TargetFaction': 'eng'}", "{'DamageCoef': 1, 'TargetFaction': 'native'}"}, {}, 200},
        {{}, {"{'ArmorCoef': 0.5, 'TargetFaction': 'eng'}", "{'ArmorCoef': 0.1, 'TargetFaction': 'neutral'}"}, 90},
        {{"{'RangeDamageCoef': -0.25}"}, {"{'RangeDamageCoef': -0.5}"}, 75},
    };
    for (const auto& [attackerBuffs, targetBuffs, expected] : cases) {
        const auto attacker = hero("a", 1, 100, 0);
        const auto target = hero("t", 1, 1, 0);
        // With a Bowman attacking, his own RangeDamageCoef of -0.25 takes 100 to 75; the target's
        // -0.5 does not count.
        attacker->heroType = HeroType::Bowman;
        // A faction on an attacker's buff is matched with the target, and one on a target's buff
        // with the attacker. The attacker keeps his initial faction, which matches 'neutral', so
        // of the two armor buffs only the 0.1 works and 90 is left.
        target->Faction = GOHeroFaction::eng;
        // Placed straight into the lists, so the rules of addBuff() play no part in the result.
        attacker->HeroBuffs->buffs = attackerBuffs.map(buff);
        target->HeroBuffs->buffs = targetBuffs.map(buff);
        EXPECT_FLOAT_EQ(make<Damage>(nullptr, attacker, target)->fullDamage(), expected);
    }
}

TEST(DamageFormula, ScatterIsBoundedAndOnlyClearingGivesZero) {
    const auto attacker = hero("a", 1, 100, 0);
    attacker->DamageScatter = 0.1f;
    // A scatter of 0.1 spreads the draws from 0 to 1 evenly over 90 to 110: 0.75 lies halfway
    // between the middle and the top and gives 105. The draw of 7 is held at the upper end.
    for (const auto& [draw, expected] : {std::pair{0.0, 90.f}, {0.5, 100.f}, {0.75, 105.f}, {7.0, 110.f}}) {
        const auto damage = make<Damage>(nullptr, attacker, attacker);
        damage->applyScatter(draw);
        EXPECT_FLOAT_EQ(damage->fullDamage(), expected);
        // A modifier of zero wipes out the total, yet an attack that lands still deals 1. The base
        // share is kept apart and does not change.
        damage->applyMod("QTE", 0, DamageType::QTE);
        EXPECT_EQ(damage->fullDamage(), 1);
        EXPECT_FLOAT_EQ(damage->getDamageByTypes({DamageType::Base}), expected);
        // Clearing is different from multiplying by zero: it takes the floor away too, as a dodged
        // attack must deal nothing.
        damage->clear("Dodge", DamageType::Base);
        EXPECT_EQ(damage->fullDamage(), 0);
    }
}

TEST(Chances, DrawOnceFromZeroToAHundredUnlessZero) {
    // Both generators start from the same seed, so they agree only as long as the tested one draws
    // exactly as often as the twin.
    const auto tested = make<RandomWithChance>(5);
    const auto twin = make<RandomWithChance>(5);
    int hundreds = 0;
    for (int i = 0; i < 1000; ++i) {
        // A chance of zero must not consume a draw; if it did, the comparisons below would run out
        // of step.
        EXPECT_FALSE(tested->isChanceSuccess(0) || tested->isChanceSuccess(0.0f));
        // The draw is a whole number from 0 to 100 and the bound is included, so a chance of 30
        // passes on 31 values out of 101.
        EXPECT_EQ(tested->isChanceSuccess(30), twin->getRandom() <= 30);
        // However small, a chance above zero passes on a draw of 0.
        EXPECT_EQ(tested->isChanceSuccess(0.004f), twin->getRandom() == 0);
        EXPECT_FALSE(tested->isChanceSuccess(-5));
        // This twin draw pairs with the one that the chance of -5 has used up: a negative chance
        // draws but cannot succeed.
        hundreds += twin->getRandom() == 100;
    }
    EXPECT_GT(hundreds, 0);
}

TEST(Buffs, CountDownByRoleAndKindOfStep) {
    using enum HeroRole;
    // Damage buffs wear off when their owner attacks, armor buffs when he is hit, both only in an
    // ordinary step that deals damage. A block chance also counts down for a defender who takes no
    // damage, a stun even in a special step, and poison not at all in this call.
    const struct {
        const char* fields;
        HeroRole role;
        bool withDamage;
        bool special;
        bool countsDown;
    } cases[] = {
        {"{'DamageCoef': 1, 'IsActive': true}", Attacker, true, false, true},
        {"{'DamageCoef': 1}", Attacker, true, false, false},
        {"{'DamageCoef': 1, 'IsActive': true}", Attacker, true, true, false},
        {"{'DamageCoef': 1, 'IsActive': true}", Attacker, false, false, false},
        {"{'DamageCoef': 1, 'IsActive': true}", Defender, true, false, false},
        {"{'ArmorCoef': 1, 'IsActive': true}", Defender, true, false, true},
        {"{'ArmorCoef': 1, 'IsActive': true}", Defender, true, true, false},
        {"{'ArmorCoef': 1, 'IsActive': true}", Defender, false, false, false},
        {"{'BlockChance': 1, 'IsActive': true}", Defender, false, false, true},
        {"{'Poisoned': true, 'IsActive': true}", Attacker, true, false, false},
        {"{'Stun': true, 'IsActive': true}", Attacker, true, true, true},
    };
    for (const auto& [fields, role, withDamage, special, countsDown] : cases) {
        const auto buffs = make<HeroBuffs>();
        buffs->addBuff(buff(fields));
        // With a single round left, one countdown is enough for removeInvalidBuffs() to drop the
        // buff, which makes the countdown visible in Count().
        buffs->buffs[0]->Rounds = 1;
        buffs->checkBuffs(role, withDamage, special);
        buffs->removeInvalidBuffs();
        EXPECT_EQ(buffs->Count(), countsDown ? 0 : 1) << fields << toString(role) << withDamage << special;
    }
}

TEST(Buffs, CombineEachInItsOwnWay) {
    const auto buffs = make<HeroBuffs>();
    buffs->addBuff(buff("{'CritChanceCoef': 1.2, 'DamageCoef': 0.1, 'BlockChance': 0.2, 'CritDamage': 3}"));
    buffs->addBuff(buff("{'CritChanceCoef': 1.3, 'DamageCoef': 0.2, 'TargetFaction': 'eng', 'CritDamage': 2}"));
    buffs->addBuff(buff("{'StaminaReductionCoef': 0.8, 'MaleBlockChance': 0.3}"));
    buffs->addBuff(buff("{'StaminaReductionCoef': 0.5}"));
    // Coefficients add up what they give beyond 1: 1 + 0.2 + 0.3 = 1.5, and for damage 1 + 0.1 +
    // 0.2 = 1.3. The next figure leaves out the 0.2 that is bound to a faction.
    EXPECT_FLOAT_EQ(buffs->CritChanceCoef(), 1.5f);
    EXPECT_FLOAT_EQ(buffs->DamageCoef(), 1.3f);
    EXPECT_FLOAT_EQ(buffs->DamageBonusAllFractions(), 0.1f);
    // Critical damage and stamina reduction do not add up: of 3 and 2 the 3 counts, of 0.8 and 0.5
    // the 0.8.
    EXPECT_EQ(buffs->CritDamage(), 3);
    EXPECT_EQ(buffs->CritChanceStatic(), std::nullopt);
    EXPECT_FLOAT_EQ(buffs->StaminaReductionCoef(), 0.8f);
    // The flag brings in the chance against male attackers, 0.2 + 0.3; a stunned hero cannot block
    // at all.
    EXPECT_FLOAT_EQ(buffs->getSumBlockChance(true), 0.5f);
    buffs->addBuff(buff("{'Stun': true}"));
    EXPECT_EQ(buffs->getSumBlockChance(true), 0);
}

TEST(Buffs, AReCastFromTheSameBufferReplacesItsBuffAndOthersStack) {
    const auto mate = hero("mate", 1, 1, 0);
    const auto bosun = hero("bosun", 1, 1, 0);
    const auto named = [](const char* name, const Ptr<GOHero>& buffer, float damage) {
        const auto made = make<GOHeroBuff>();
        made->BuffName = name;
        made->DamageCoef = damage;
        made->Buffer = buffer;
        return made;
    };
    // The third buff repeats the name of the first. From the same buffer it removes the 0.1 and
    // goes to the end of the list, behind the 0.5. Two missing buffers do not count as the same
    // one, so nothing is replaced.
    const struct {
        const char* what;
        Ptr<GOHero> first;
        Ptr<GOHero> second;
        List<float> left; // the damage bonuses, in list order
    } cases[] = {
        {"one buffer", mate, mate, {0.5f, 0.2f}},
        {"two buffers", mate, bosun, {0.1f, 0.5f, 0.2f}},
        {"no buffer", nullptr, nullptr, {0.1f, 0.5f, 0.2f}},
    };
    for (const auto& [what, first, second, left] : cases) {
        const auto buffs = make<HeroBuffs>();
        buffs->addBuff(named("rally", first, 0.1f));
        buffs->addBuff(named("cheer", first, 0.5f));
        buffs->addBuff(named("rally", second, 0.2f));
        EXPECT_EQ(buffs->buffs.map([](const Ptr<GOHeroBuff>& each) { return each->DamageCoef; }), left) << what;
    }
}

TEST_F(Rules, RageGrowsWithTimeAndDamage) {
    BattleParametersData& tuning = *services.parameters->parameters();
    tuning.rageConst = 4;
    tuning.rageIncrFactor = 1.5f;
    tuning.rageDamageFactor = 0.2f;
    tuning.rageRarityFactor = {1, 2};
    const auto meter = make<BattleGeneratorRage>(services.parameters);
    // The damage part is 50 * 0.2 = 10, divided by the rarity factor picked by the last argument:
    // 10 / 2 = 5 in the next line. The other part starts at 4 and grows by 1.5 per step of the
    // fourth argument: for 3 it is 4 * 1.5 * 1.5 = 9.
    EXPECT_FLOAT_EQ(meter->calculateRage(false, 9, 50, 1, 1, 0), 4 + 10);
    EXPECT_FLOAT_EQ(meter->calculateRage(false, 9, 50, 3, 1, 1), 9 + 5);
    // Raising the fifth argument from 1 to 11 shrinks the damage part alone.
    EXPECT_NEAR(meter->calculateRage(false, 9, 50, 1, 11, 0), 4 + 6.008, 0.001);
    EXPECT_EQ(meter->calculateRage(true, 9, 50, 1, 1, 0), 0);
    EXPECT_EQ(meter->calculateRage(false, 0, 50, 1, 1, 0), 0);

    meter->addRage(7.6f, 0, false);
    EXPECT_EQ(meter->getRageDescription(), "+ 7 ");
    meter->addRage(7.6f, 0.5f, false);
    EXPECT_EQ(meter->getRageDescription(), "+ 7 + 3");
    // The description cuts fractions off, but the meter keeps them: 7.6 + 7.6 + 3.8 = 19, not 7 +
    // 7 + 3.
    EXPECT_FLOAT_EQ(meter->rageValue(), 19);
    // Growth over 5000 steps goes far beyond what a floating-point number can hold, and the meter
    // must still stop at 100.
    meter->addRage(meter->calculateRage(false, 9, 50, 5000, 1, 0), 0, false);
    EXPECT_EQ(meter->rageValue(), 100);
}

TEST_F(Rules, AMeterTellsEachChangeWithItsDescriptionAndWhenItIsFull) {
    const auto meter = make<BattleGeneratorRage>(services.parameters);
    List<std::string> heard;
    meter->onRageChange += [&](float value, float change, const std::string& description, bool immediate) {
        heard.push_back(format("{0} {1} '{2}' {3}", value, change, description, immediate));
    };
    meter->onRageMax += [&] { heard.push_back("full"); };

    meter->addRage(80, 0, false);
    meter->addRage(30, 0.5f, false);
    meter->useRage();
    // The second change would lead to 125 and is told as 100; the change given is the 30 without
    // its bonus of 15. "full" comes after the change that fills the meter. Using the rage repeats
    // the last description and is the one change marked immediate.
    EXPECT_THAT(heard,
                ElementsAre("80 80 '+ 80 ' False", "100 30 '+ 30 + 15' False", "full", "0 -100 '+ 30 + 15' True"));
}

TEST_F(Rules, TheComputerRanksTargetsByDanger) {
    battle.settings->attackProbability = 60;
    const Heroes team{hero("sturdy", 100, 30, 0), hero("frail", 15, 20, 0), hero("meek", 30, 3, 0)};
    const auto attacker = hero("e", 100, 10, 0);
    battle.start(team, {{attacker}});

    auto ranking = BattleGeneratorAI::getSortedEnemies(attacker, team);
    services.ai->setHeroesProbabilities(ranking);
    // Danger is a hero's damage divided by the blows needed to fell him: frail has 15 health
    // against a damage of 10, so two blows and 20 / 2 = 10; sturdy gives 30 / 10 and meek 3 / 3.
    // The first gets 60 percent, the second 60 percent of the remaining 0.4, and the last what is
    // left, 0.16.
    EXPECT_THAT(ranking.map([](const auto& info) { return format("{0} {1:0.##}", info.danger, info.probability); }),
                ElementsAre("10 0.6", "3 0.24", "1 0.16"));
    int onFrail = 0;
    for (int i = 0; i < 1000; ++i) {
        onFrail += services.ai->getEnemy(attacker, team, false) == team[1];
    }
    EXPECT_NEAR(onFrail, 600, 50);
}

TEST_F(Rules, TheComputerSpendsRageOnTheLargerSide) {
    BattleParametersData& tuning = *services.parameters->parameters();
    // Without the random chances, and with both preferences certain, the choice depends on the
    // sizes of the two sides alone.
    tuning.randomAbilityChance = tuning.randomRepeatAbilityChance = 0;
    tuning.probAoeSingle = tuning.probBuffAttack = 1;
    const Heroes team{hero("single", 9, 1, 0, {ability(Active, "stun")}),
                      hero("ours", 9, 1, 0, {ability(Active, "heal")}),
                      hero("theirs", 9, 1, 0, {ability(Active, "multi_attack")})};
    const auto enemy = hero("e", 9, 1, 0);
    battle.start(team, {{enemy}});
    // The team has three heroes. No enemies leave the single-target ability, two are fewer than
    // the team and favour the heal, four outnumber it and favour the attack on many.
    for (const auto& [enemies, chosen] : {std::pair{0, "single"}, {2, "ours"}, {4, "theirs"}}) {
        EXPECT_EQ(services.ai->getHeroWithSpecial(team, Heroes(enemies, enemy))->HeroName, chosen);
    }
}

TEST_F(Rules, UnplayedGesturesFollowTheAttackProbability) {
    const auto share = [&](bool great, float probability, QTEResult wanted) {
        int count = 0;
        for (int i = 0; i < 4000; ++i) {
            count += battle.model->getRandomQteResult(great, probability) == wanted;
        }
        return count / 4000.0;
    };
    // 51 of the 101 possible draws pass, as for a chance of 50; a plain 40 would give about 0.41,
    // well outside the tolerance.
    EXPECT_NEAR(share(false, 40, QTEResult::Good), 51 / 101.0, 0.03);
    // At 50 the roll is the mean of a draw from 0 to 1 and one from 0.25 to 0.75.
    EXPECT_NEAR(share(true, 50, QTEResult::Normal), 0.4, 0.03);
    // These shares fit bounds of 0.45 and 0.65 on the roll. The sum of the two draws exceeds 1.3
    // with probability (1.75 - 1.3)^2 = 0.2025.
    EXPECT_NEAR(share(true, 50, QTEResult::Great), 0.2025, 0.03);
    EXPECT_GT(share(true, 100, QTEResult::Great), 0.8);
}

TEST(Difficulty, WeighsHateAndGradesTheRatio) {
    const auto hater = hero("h", 1, 1, 0, {ability(Faction, "x", "{'damage_coef': 0.5, 'target_faction': 'eng'}")});
    hater->Weight = 100;
    const auto hated = hero("e", 1, 1, 0);
    hated->Faction = GOHeroFaction::eng;
    const auto other = hero("o", 1, 1, 0);
    const auto hatesBack = hero("b", 1, 1, 0, {ability(Faction, "x", "{'target_faction': 'neutral'}")});
    // Half of the enemies belong to the hated faction, and 100 * 1.5^(1/2) = 122.47. An enemy who
    // hates back divides instead: 100 / 1.5 = 66.67.
    EXPECT_NEAR(BattleUtility::calculateHateWeights({hater}, {hated, hated, other, other}).hatew, 122.47, 0.01);
    EXPECT_NEAR(BattleUtility::calculateHateWeights({hater}, {hatesBack}).hatew, 66.67, 0.01);

    using enum BattleDifficulty;
    // Both bounds belong to the harder grade: 0.8 is still Hard and 1.3 still Normal.
    for (const auto& [ratio, grade] : {std::pair{0.8, Hard}, {0.81, Normal}, {1.3, Normal}, {1.31, Easy}}) {
        EXPECT_EQ(BattleUtility::getBattleDifficulty(ratio, true), grade);
    }
    EXPECT_EQ(BattleUtility::getBattleDifficulty(9, false), Normal);

    // A container with seeds but no log, as a tool's has: the parties are weighed all the same.
    struct SeedsOnly final : IServiceInitializer {
        void registerServices(IIoC& ioc) override { ioc.replace<IRandomSeeds>(make<CountingSeeds>()); }
    };
    TheGame::setModules({make<SeedsOnly>()});
    // This overload takes both parties in one list and tells them apart by Side, so the enemies
    // have to be marked first.
    hated->Side = other->Side = HeroSide::Enemy;
    EXPECT_NEAR(BattleUtility::getBattleDifficulty(Heroes{hater, hated, other}).playerWeight, 122.47, 0.01);
    // The modules are global, so they are emptied again before another test runs.
    TheGame::setModules({});
}

// A decided battle's report: gesture grades as a percentage of Good, choices counted by slot, the length rounded.
TEST_F(Rules, TheReportOfABattleAveragesTheGesturesAndCountsTheChoices) {
    battle.start({hero("a", 100, 1, 9), hero("b", 100, 1, 8)}, {{hero("e", 100, 1, 0)}});
    BattleStatistics played;
    const DateTime start(2026, 12, 30, 12);
    played.startTime = start;
    // Abilities are reported from slot 1 and tactics from slot 0, so the third entry of each list
    // appears as ability_3 and tactic_2.
    played.heroesAbilityCount = {2, 0, 1};
    played.playerTacticsSelected = {1, 0, 3, 0};
    // Great counts as 200, Good as 100 and Normal as 0: (200 + 100 + 0) / 3 = 100 for Click and
    // (100 + 200) / 2 = 150 for Tap.
    played.qteComplete["Click"] = {QTEResult::Great, QTEResult::Good, QTEResult::Normal};
    played.qteComplete["Tap"] = {QTEResult::Good, QTEResult::Great};
    played.qteSelectedShowed = 4;
    played.qteSelectedDone = 3;
    std::map<std::string, Json> report;
    for (const EventField& field : played.outcome(*battle.model, BattleResult(), start.addSeconds(61.5))) {
        report.emplace(field.fieldName, field.value);
    }
    const std::pair<const char*, int> expected[] = {{"battle_length/ui32", 62},
                                                    {"player_ability_1_count/ui8", 2},
                                                    {"player_ability_3_count/ui8", 1},
                                                    {"player_tactic_0_count/ui8", 1},
                                                    {"player_tactic_2_count/ui8", 3},
                                                    {"QTE_Click/ui8", 100},
                                                    {"QTE_Click_showed/ui8", 3},
                                                    {"QTE_Tap/ui8", 150},
                                                    {"targetselect_done_percentage/ui8", 75},
                                                    {"is_autobattle/ui8", 0},
                                                    {"is_surrender/ui8", 0}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(report.contains(name)) << name;
        // Comparing the dumped text also checks the kind of number: a 100.0 would not match "100".
        EXPECT_EQ(report.at(name).dump(), std::to_string(value)) << name;
    }
    EXPECT_FALSE(report.contains("player_exp/ui16")) << "a battle without rewards reports none";
}

// The event that the mediators send as the battle starts, and as the player leaves the preparation without a fight.
TEST_F(ControllerTest, AnUndecidedBattleIsReportedWithoutAnOutcome) {
    setUp({hero("keel", 100, 1, 9), hero("mate", 100, 1, 8)}, {hero("gull", 40, 1, 0)});
    // Neither result is decided, so the flag alone tells the two events apart: true reports the
    // start, false the retreat from the preview.
    controller->sendStat(make<BattleResult>(), true);
    controller->sendStat(make<BattleResult>(), false);
    ASSERT_EQ(stats->events.count(), 2);
    for (const auto& [event, outcome] :
         {std::pair(stats->events[0], "battle_start"), {stats->events[1], "quit_in_preview"}}) {
        SCOPED_TRACE(outcome);
        EXPECT_EQ(event.type, "battle_data");
        EXPECT_EQ(KeptStats::field(event, "result"), outcome);
        EXPECT_EQ(KeptStats::field(event, "battle_id"), "b9");
        EXPECT_EQ(KeptStats::field(event, "player_hero_id_1"), "keel");
        EXPECT_EQ(KeptStats::field(event, "player_hero_id_2"), "mate");
        EXPECT_EQ(KeptStats::field(event, "enemy_hero_id_1"), "gull");
        EXPECT_EQ(KeptStats::field(event, "battle_modifier"), "none");
        for (const char* decided : {"is_surrender", "is_autobattle", "suspend_count", "player_ability_1_count"}) {
            EXPECT_TRUE(KeptStats::field(event, decided).isNull()) << decided;
        }
    }
}

} // namespace
} // namespace tw::rig
