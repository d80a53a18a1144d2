/*
 * Plays small battles on the rig to pin down the rules of turns: their order, rage and specials,
 * fatalities, tactics, skipping, bonuses, poison and counters. The heroes have round numbers, so
 * that damage, health and turn order can be worked out by hand. Ids run through the player's
 * heroes first and then the enemies. The last test needs no battle and gives the end rules a list
 * of heroes and a step.
 */
#include "RulesTest.h"
#include "game/battle/engine/modifications/EndRules.h"
#include "game/battle/engine/result/ExtraCounters.h"

#include <set>

namespace tw::rig {
namespace {

TEST_F(Rules, InitiativeOrdersTheTurnsAndChanceBreaksTies) {
    // Being a set, it holds each second hero once and in ascending order, so the check at the end
    // wants both tied heroes, 0 and 2, to have come second at least once in the twenty seeds.
    std::set<int> seconds;
    for (int seed = 0; seed < 20; ++seed) {
        Battle other(services, seed);
        other.start({hero("a", 9, 1, 5), hero("slow", 9, 1, 1)}, {{hero("b", 9, 1, 5), hero("fast", 9, 1, 9)}});
        const auto turns = other.generator->getTurnOrder();
        // "fast" with initiative 9 has id 3 and "slow" with 1 has id 1. Between them stand "a" and
        // "b", both with 5.
        EXPECT_EQ(turns.front()->heroId, 3);
        EXPECT_EQ(turns.back()->heroId, 1);
        seconds.insert(turns[1]->heroId);
    }
    EXPECT_THAT(seconds, ElementsAre(0, 2));
}

TEST_F(Rules, FullRageBuysOneSpecialWhichAStunTakesAway) {
    const auto player = hero("a", 100, 10, 5,
                             {ability(Passive, "init_rage", "{'add_rage': 99}"),
                              ability(Passive, "additional_freeattack", "{'additional_freeattack_chance': 1}")});
    battle.start({player}, {{hero("e", 100, 10, 1, {ability(Active, "stun", "{'damage_coef': 1}")})}});
    // The rage is 99, one short of the full 100, so the request is ignored and the order stays as
    // it was.
    battle.model->useAbility(0);
    EXPECT_EQ(order(), "0 1");
    EXPECT_TRUE(battle.turn()->IsRageChange);
    // The attack has changed the rage, and the certain free attack now comes before the enemy's
    // turn.
    EXPECT_EQ(order(), "0f 1");
    battle.turn();

    // This time the rage is full, and the special costs all of it.
    battle.model->useAbility(0);
    EXPECT_EQ(battle.generator->getPlayerRage(), 0);
    battle.generator->addRageToSide(HeroSide::Player, 100);
    // One special is already waiting, so a second request is turned down and the refilled rage is
    // kept.
    battle.model->useAbility(0);
    EXPECT_EQ(battle.generator->getPlayerRage(), 100);
    EXPECT_EQ(order(), "1 0 0s");

    // With full rage the enemy queues its own special during its regular turn, and that goes ahead
    // of the others.
    battle.generator->addRageToSide(HeroSide::Enemy, 100);
    battle.turn();
    EXPECT_EQ(order(), "1s 0 0s 1");
    battle.turn();
    // The stun has removed the waiting "0s" but not the regular turn of hero 0. That turn is then
    // spent on StunDefend, which also lifts the stun.
    EXPECT_EQ(order(), "0 1");
    EXPECT_EQ(battle.turn()->ActionType(), SequenceType::StunDefend);
    EXPECT_FALSE(player->HeroBuffs->Stun());
    EXPECT_EQ(order(), "1 0");
}

TEST_F(Rules, AFatalityNeedsALastWoundedMortalEnemy) {
    const struct {
        // The enemy has at most 30 health and a blow takes 40, so each case would be lethal. A
        // health of 30 tests "wounded", the mate tests "last", and the eternal flag tests
        // "mortal".
        float health;
        bool hasMate;
        bool isEternal;
        bool expected;
    } cases[] = {
        {20, false, false, true}, {30, false, false, false}, {20, true, false, false}, {20, false, true, false}};
    for (const auto& [health, hasMate, isEternal, expected] : cases) {
        Battle duel(services);
        duel.settings->isUseFatality = true;
        const Heroes enemies{hero("e", 30, 1, 0), hero("mate", 30, 1, 0)};
        enemies[0]->setCurrentHealth(health);
        enemies[0]->IsEternal = isEternal;
        // The mate is in the wave in each case. Zero health makes it dead from the start, which
        // leaves "e" as the last enemy.
        enemies[1]->setCurrentHealth(hasMate ? 30 : 0);
        duel.start({hero("a", 100, 40, 9)}, {enemies});
        duel.generator->setNextEnemy(enemies[0]);
        duel.model->generateNextBattleStep();
        ASSERT_EQ(duel.model->isFatality(), expected);
        if (expected) {
            EXPECT_EQ(duel.model->generateNextBattleStep()->ActionType(), SequenceType::Fatality);
            EXPECT_TRUE(duel.result->isWin);
            // The fatality counts as the full blow of 40, not as the 20 health that the enemy had
            // left.
            EXPECT_EQ(duel.generator->dmg(), 40);
        }
    }
}

TEST_F(Rules, ATacticLastsForOneAttack) {
    const Heroes team{hero("a", 100, 40, 9), hero("b", 100, 40, 8), hero("c", 100, 40, 7), hero("dead", 100, 1, 0)};
    team[0]->TacticName = "second_wind";
    // Three heroes carry this tactic, but the dead one does not count, which makes it level 2 in
    // the list below. The enemy's "unknown" is not listed at all.
    team[1]->TacticName = team[2]->TacticName = team[3]->TacticName = "dead_reckoning";
    team[0]->setCurrentHealth(50);
    team[3]->setCurrentHealth(0);
    battle.settings->isUseTactics = true;
    const auto enemy = hero("e", 900, 1, 0);
    enemy->TacticName = "unknown";
    battle.start(team, {{enemy}});
    const auto counters = make<BattlePassExtraCounters>(battle.generator, battle.result);
    EXPECT_THAT(
        battle.model->getTactics().map([](const auto& t) { return format("{0} {1}", t->TacticName, t->Level); }),
        ElementsAre("dead_reckoning 2", "second_wind 1"));

    // The first call opens the attack, and the tactic has to be chosen before the gesture's result
    // completes it. The argument is an index into the list above: 0 is "dead_reckoning", 1 is
    // "second_wind".
    const auto attackWith = [&](int tactic) {
        battle.model->generateNextBattleStep();
        battle.model->setTactic(tactic);
        const auto step = battle.model->generateNextBattleStepWithQTE(QTEResult::Normal);
        battle.generator->turnEnd();
        return damageTo(step);
    };
    // The heroes attack in the order of their initiative, 9, 8 and 7. The first attack does plain
    // damage and heals "a" from 50 to 56. The second does 58 instead of 40 and costs "b" 10
    // health. The third is back to 40, so nothing of the tactic before it remains.
    EXPECT_FLOAT_EQ(attackWith(1), 40);
    EXPECT_FLOAT_EQ(team[0]->CurrentHealth(), 56);
    EXPECT_FLOAT_EQ(attackWith(0), 58);
    EXPECT_FLOAT_EQ(team[1]->CurrentHealth(), 90);
    // Past the model, as a skip goes.
    EXPECT_FLOAT_EQ(damageTo(battle.turn()), 40);
    EXPECT_EQ(battle.result->extended_params.counters.get("tactics_activate|second_wind"), 1);
}

TEST_F(Rules, AnEnemyTacticNeedsAnAttackerOfTheBattle) {
    battle.settings->isUseTactics = true;
    const auto enemy = hero("e", 100, 1, 0);
    const auto player = hero("p", 100, 1, 9);
    player->TacticName = enemy->TacticName = "broadside";
    battle.start({player}, {{enemy}});
    const auto stranger = make<BattleStep>();
    stranger->SpecialName = BattleStep::AttackName;
    // The battle holds only the ids 0 and 1, so no hero can be found for attacker 99. The hook has
    // to cope with that without throwing and without leaving a current tactic behind.
    stranger->Heroes = {make<BattleStepHero>(99, HeroRole::Attacker, HeroSide::Enemy),
                        make<BattleStepHero>(0, HeroRole::Defender, HeroSide::Player)};
    // Enough draws that the computer means to use its tactic at least once.
    for (int attempt = 0; attempt < 8; ++attempt) {
        EXPECT_NO_THROW(battle.generator->onPreAttack(stranger));
        EXPECT_FALSE(battle.model->getCurrentTactic());
    }
}

TEST_F(Rules, ASkipContinuesNeitherDodgesNorFatalities) {
    const auto player = hero("a", 25, 10, 9);
    const auto enemy = hero("e", 900, 10, 0, {ability(Passive, "block", "{'block_chance': 1}")});
    services.parameters->parameters()->QTEGoodThreshold = 9;
    battle.flow->isRageEnabled = false;
    battle.settings->isUseFatality = true;
    battle.start({player}, {{enemy}});
    // A draw of 0 against a block chance of 1 makes the enemy block each time, which is why the
    // damage dealt stays 0.
    enemy->dodgeRandom = make<FixedDraw>(0);
    battle.model->generateBattle();
    EXPECT_FALSE(battle.result->isWin);
    // The blows of 10 take "a" from 25 to 15 and then to 5, and the fatality ends it. The blow
    // counts in full there too, so 30 is taken although "a" had only 25.
    EXPECT_EQ(battle.generator->resultSteps().back()->ActionType(), SequenceType::FatalityDefend);
    EXPECT_EQ(battle.generator->dmg(), 0);
    EXPECT_EQ(battle.generator->dmg_taken(), 30);
}

TEST_F(Rules, ASkipFinishesTheOpenTurnAndPlaysAllWaves) {
    const auto player =
        hero("a", 100, 10, 9, {ability(Passive, "stamina_reduction", "{'stamina_reduction_coef': 0.8}")});
    services.parameters->parameters()->QTEGoodThreshold = 9;
    battle.modifier = "ambush_player";
    battle.start({player}, {{hero("e", 20, 7, 0)}, {hero("f", 10, 7, 0)}, {hero("g", 10, 7, 0)}});
    // These two calls bring the first attack to its result but do not end the turn, so the skip
    // starts in the middle of one.
    battle.model->generateNextBattleStep();
    battle.model->generateNextBattleStepWithQTE(QTEResult::Normal);
    battle.model->generateBattle();
    EXPECT_TRUE(battle.result->isWin);
    // "e" has 20 health and needs two blows of 10, so it strikes back once for 7. "f" and "g" fall
    // to the first blow and do not get to strike.
    EXPECT_EQ(battle.generator->dmg_taken(), 7);
    EXPECT_EQ(battle.model->getKilledSet(), 3);
    EXPECT_THAT(battle.result->killedEnemies, ElementsAre(0, 1, 2));
    EXPECT_FLOAT_EQ(battle.result->heroesStamina.at("a"), 20);
    // The initiative of 9 has grown by 300 over the three waves, which is 100 for each wave of the
    // ambush.
    EXPECT_EQ(player->BaseInitiative, 309);
}

TEST_F(Rules, ASkipGivesUpOnABattleThatCannotEnd) {
    const Heroes both{hero("a", 9, 1, 1), hero("e", 9, 1, 0)};
    // Neither hero can die, so generateBattle has to stop by itself, and the result must not be a
    // win.
    both[0]->IsEternal = both[1]->IsEternal = true;
    services.log->setMute(true);
    battle.start({both[0]}, {{both[1]}});
    battle.model->generateBattle();
    EXPECT_FALSE(battle.result->isWin);
}

TEST_F(Rules, HardModeIsLostWithTheFirstHero) {
    services.tutorial->finished = false;
    battle.settings->isHardMode = true;
    // The enemy moves first and its 10 damage is more than the 5 health of its target. The battle
    // is complete after that one step, although the other hero is alive and a second wave is
    // waiting.
    battle.start({hero("a", 5, 1, 0), hero("b", 5, 1, 0)}, {{hero("e", 100, 10, 9)}, {hero("f", 100, 10, 9)}});
    EXPECT_EQ(battle.model->generateNextBattleStep()->ActionType(), SequenceType::Defend);
    EXPECT_TRUE(battle.model->isBattleComplete());
    EXPECT_EQ(battle.model->getKilledSet(), 0);
    EXPECT_EQ(battle.result->heroesStamina.at("a"), 0);
}

TEST_F(Rules, SideAndFactionBonusesLastTheBattle) {
    const auto player = hero("a", 1000, 10, 9);
    // The armor would halve the damage to this enemy, but it is a passive ability and those are
    // switched off below, so it must not show in the numbers.
    const auto enemy = hero("e", 100, 10, 0, {ability(Passive, "bonus_armor", "{'armor_coef': 0.5}")});
    enemy->Faction = GOHeroFaction::eng;
    battle.flow->isPassiveAbilitiesAvailable = false;
    battle.buffs = {
        {{"hero_hp", 0.5f}}, {{"hero_dmg", 1}}, "neutral", {{"faction_hero_dmg", 2}, {"faction_hero_hp", -1}}};
    battle.start({player}, {{enemy}});
    // 1000 plus the side's half gives 1500. The faction's -1 on health would pull this lower if it
    // counted.
    EXPECT_EQ(player->CurrentHealth(), 1500);
    // The player's 10 grows by the faction's 2 to 10 * 3 = 30. The enemy belongs to another
    // faction and gets only its side's bonus of 1, so 10 * 2 = 20.
    EXPECT_EQ(damageTo(battle.turn()), 30);
    EXPECT_EQ(damageTo(battle.turn()), 20);
}

TEST_F(Rules, PoisonGasHurtsInPassingAndGetsAStepOnlyToKill) {
    const auto player = hero("a", 10, 1, 9);
    battle.modifier = "poison_gas";
    battle.start({player}, {{hero("e", 100, 1, 0)}});
    EXPECT_EQ(battle.turn()->ActionType(), SequenceType::Hit);
    // The enemy has not struck yet, so the 6 health missing were taken by the gas, without a step
    // of its own. Once the rest is gone too, the death needs a step to be shown.
    EXPECT_EQ(player->CurrentHealth(), 4);
    battle.turn();
    EXPECT_EQ(battle.turn()->ActionType(), SequenceType::PoisonDefendDeath);
    EXPECT_EQ(battle.model->isWin(), false);
}

TEST_F(Rules, ATargetDoesNotCarryOverIntoTheNextBattle) {
    // The services outlive a single battle, so a target set earlier could still be there. The
    // attack has to go to id 1, the only enemy of the new battle.
    services.ai->setNextEnemy(hero("stale", 9, 1, 0));
    battle.start({hero("a", 9, 1, 9)}, {{hero("e", 9, 1, 0)}});
    EXPECT_EQ(battle.turn()->Heroes[1]->Id, 1);
}

TEST_F(Rules, FeatsAreCountedForTheEventAndByHandForThePass) {
    for (const bool isAuto : {false, true}) {
        Battle fight(services);
        fight.isAutoBattle = isAuto;
        const auto player = hero("a", 100, 10.2f, 9, {ability(Passive, "block", "{'block_chance': 1}")});
        const auto weak = hero("weak", 20, 1, 0);
        fight.start({player}, {{weak, hero("e", 100, 1, 0)}});
        player->dodgeRandom = make<FixedDraw>(0);
        make<BattlePassExtraCounters>(fight.generator, fight.result);
        const auto event = make<BattleFactionExtraCounters>(services.log, fight.generator, fight.result);
        // The event counts only what is registered here and only for the named hero. "a" fells an
        // enemy in one blow and is counted, while its block adds nothing for "somebody else".
        event->addCounter("hero_oneshot", "a");
        event->addCounter("hero_dodge", "somebody else");

        // Aims at the enemy with 20 health. A blow of just 10.2 would not fell it at once, so the
        // first gesture is a great one.
        fight.generator->setNextEnemy(weak);
        fight.turn(QTEResult::Great);
        fight.turn(QTEResult::Good);
        fight.turn(QTEResult::Good);
        std::string counters;
        for (const auto& [type, count] : fight.result->extended_params.counters) {
            counters += format("{0}={1} ", type, count);
        }
        // An automatic battle keeps the event's counter but none of those for the pass.
        EXPECT_EQ(counters, isAuto ? "hero_oneshot=1 "
                                   : "damage_deal=27 hero_oneshot=1 crit_deal=1 qte_done=1 free_attack_done=1 "
                                     "block_done=1 ");
    }
}

// Heroes "a" and "b" of the player, "e" of the enemy; each case is one step and its hits, by hero index.
TEST(EndRules, AStepEndsTheBattleOnlyWhenItLeavesTheSideWithoutLiveHeroes) {
    const struct {
        const char* what;
        float healthOfB;
        List<std::pair<int, float>> hits; // who, how hard; a hit that takes all health marks the hero dead
        bool noLiveEnds;
        bool oneDeadEnds;
    } cases[] = {
        {"nobody is hit", 10, {}, false, false},
        {"one of two falls", 10, {{0, 10}}, false, true},
        {"both fall", 10, {{0, 10}, {1, 12}}, true, true},
        {"one falls and the other is only hurt", 10, {{0, 10}, {1, 9}}, false, true},
        {"one falls, the other was dead already", 0, {{0, 10}}, true, true},
        {"the enemy falls", 10, {{2, 10}}, false, false},
    };
    for (const auto& each : cases) {
        // The place in this list is also the id used in the hits: 0 and 1 are the player's, 2 is
        // the enemy.
        const List<Ptr<GOHero>> heroes{hero("a", 10, 1, 1), hero("b", 10, 1, 1), hero("e", 10, 1, 1)};
        heroes[1]->setCurrentHealth(each.healthOfB);
        heroes[2]->Side = HeroSide::Enemy;
        List<Ptr<BattleStepHero>> step;
        for (const auto& [id, damage] : each.hits) {
            const auto entry = make<BattleStepHero>(id, HeroRole::Defender, heroes[id]->Side);
            entry->Damage->setFullDamage(damage);
            // The heroes keep their health of before the step, and the death is marked in the
            // entry alone. A hit of 10 on 10 health kills, one of 9 does not.
            entry->IsDead = heroes[id]->CurrentHealth() <= damage;
            step.push_back(entry);
        }
        // Both rules watch the player's side, so the enemy's fall ends nothing. NoLiveEnd has to
        // combine the deaths of this step with heroes who were dead before it: when "b" starts at
        // 0 health, the fall of "a" alone is enough.
        EXPECT_EQ(NoLiveEnd(HeroSide::Player, false).isBattleWillEnd(heroes, step), each.noLiveEnds) << each.what;
        EXPECT_EQ(OneDeadEnd(HeroSide::Player, false).isBattleWillEnd(heroes, step), each.oneDeadEnds) << each.what;
    }
}

} // namespace
} // namespace tw::rig
