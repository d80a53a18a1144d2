// Whole three-against-three auto-battles, from building the heroes to the result, with the log as it is in play.

#include "support/battle/BattleRig.h"

#include <chrono>
#include <cstdio>

namespace tw {
namespace {

// Each battle sets two crews built alike against each other and generates the whole fight in one
// call, with the loop index as its seed. The rounds replay the same seeds and the highest rate in
// battles per second is kept. One set of services lasts through all the rounds, and what its log
// holds at the end decides between printing the figures and leaving with exit code 1.
constexpr int kRounds = 5;
constexpr int kBattlesPerRound = 400;

Ptr<GOHero> fighter(const char* name, const char* tactic, float initiative, const Ptr<GOHeroAbility>& special,
                    const Ptr<GOHeroAbility>& passive) {
    const auto hate = rig::ability(AbilityType::Faction, "faction_damage_bonus", "{'damage_coef': 0.1}");
    const Ptr<GOHero> hero = rig::hero(name, 140, 28, initiative, {special, passive, hate});
    hero->TacticName = tactic;
    hero->DamageScatter = 0.1f;
    hero->BaseCritChance = 0.1;
    return hero;
}

rig::Heroes crew() {
    using enum AbilityType;
    using rig::ability;
    return {fighter("fencer", "broadside", 5, ability(Active, "stun", "{'damage_coef': 1.5}"),
                    ability(Passive, "block", "{'block_chance': 0.2}")),
            fighter("gunner", "steady_aim", 7, ability(Active, "multi_attack", "{'damage_coef': 1}"),
                    ability(Passive, "poison", "{'damage_coef': 0.2, 'duration': 2}")),
            fighter("healer", "second_wind", 6, ability(Active, "heal", "{'heal_coef': 1}"),
                    ability(Passive, "berserk", "{'damage_coef': 2}"))};
}

int run() {
    using Clock = std::chrono::steady_clock;
    rig::Services services;
    double best = 0;
    int turns = 0;
    // The best round counts, so that a busy machine does not.
    for (int round = 0; round < kRounds; ++round) {
        // Starts over each round, so the printed mean covers the last round only: 6,000 turns over
        // its 400 battles would read 15.0.
        turns = 0;
        const Clock::time_point start = Clock::now();
        for (int seed = 0; seed < kBattlesPerRound; ++seed) {
            rig::Battle battle(services, seed);
            battle.isAutoBattle = true;
            battle.settings->isUseTactics = true;
            battle.settings->isUseFatality = true;
            // Two calls, so that the sides share no hero objects. Building them falls within the
            // timed span, as does constructing the battle.
            battle.start(crew(), {crew()});
            battle.model->generateBattle();
            turns += battle.generator->getTurnId();
        }
        best = std::max(best, kBattlesPerRound / std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (const std::string errors = services.log->getTempLog(); !errors.empty()) {
        std::fputs(errors.c_str(), stderr);
        return 1;
    }
    std::printf("battles_per_s %.0f\n", best);
    std::printf("battle_turns %.1f\n", static_cast<double>(turns) / kBattlesPerRound);
    return 0;
}

} // namespace
} // namespace tw

int main() {
    return tw::run();
}
