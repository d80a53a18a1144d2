// Whole battles between the sample heroes.

#include "RulesTest.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

#include <set>

namespace tw::rig {
namespace {

// Plays battles on one shared set of services with a muted log. Each battle gets its own seed, and
// the destructor expects the temporary log to be empty after the whole test, however many battles
// ran.
class SampleBattles : public GameTest {
protected:
    SampleBattles() {
        installSampleData();
        services.log->setMute(true);
    }
    ~SampleBattles() override { EXPECT_EQ(services.log->getTempLog(), ""); }

    static Ptr<GOHero> sample(const std::string& id, int level) {
        return service<IGOHeroFactory>()->getHero(id, level, 0, 0, nullptr);
    }

    // Draws the parties and settings from a random source of its own, apart from the one the
    // battle was built with. The same seed here therefore gives the same line-up even when the
    // battles themselves are seeded differently. The modifier has to be set before this call,
    // since it starts the battle.
    static void startRandom(Battle& battle, int seed) {
        Random random(seed);
        const auto& ids = service<IHeroesLibrary>()->heroKeys;
        const auto party = [&] {
            // The list begins with that many empty slots, and the loop fills them by reference.
            Heroes heroes(random.next(1, 4));
            for (Ptr<GOHero>& member : heroes) {
                member = sample(ids[random.next(ids.count())], random.next(3, 7));
            }
            return heroes;
        };
        battle.isAutoBattle = true;
        battle.settings->isUseTactics = battle.settings->isUseFatality = true;
        // Seeds 0, 7, 14 and so on play in hard mode, where one fallen hero can be enough to lose.
        battle.settings->isHardMode = seed % 7 == 0;
        // The player's party is drawn in a statement of its own so that it takes its numbers
        // before the enemies do. Seeds divisible by 3 then draw two enemy waves, in order, and the
        // others one.
        const Heroes team = party();
        battle.start(team, seed % 3 == 0 ? List<Heroes>{party(), party()} : List<Heroes>{party()});
    }

    std::string transcript(int seed) {
        Battle battle(services, seed);
        // The line-up is fixed to seed 1, so two transcripts can differ only through the battle's
        // own seed.
        startRandom(battle, 1);
        battle.model->generateBattle();
        std::string text;
        // Writes one line for each hero in each step, with the action, the id, the damage and the
        // healing. A change in any of these makes two transcripts differ.
        for (const auto& step : battle.generator->resultSteps()) {
            for (const auto& entry : step->Heroes) {
                text += format("{0} {1} -{2} +{3}\n", step->ActionType(), entry->Id, *entry->Damage, entry->Heal);
            }
        }
        return text;
    }

    Services services;
};

TEST_F(SampleBattles, TheSameSeedGivesTheSameBattle) {
    EXPECT_EQ(transcript(3), transcript(3));
    EXPECT_NE(transcript(3), transcript(4));
}

TEST_F(SampleBattles, TheHeroesUseEveryAbility) {
    std::set<std::string> used{"aoe_free_attack"}; // which "free_attack_aoe" brings in
    for (const std::string& id : service<IHeroesLibrary>()->heroKeys) {
        const Ptr<GOHero> hero = sample(id, 1);
        for (const auto& record : hero->HeroAbilities) {
            used.insert(record->AbilityName);
        }
    }
    const auto factory = make<HeroAbilityFactory>(services.log, make<RandomWithChance>(0));
    // The match works both ways: it fails for an ability that a hero has and the factory lacks,
    // and for one that the factory names and no hero has.
    EXPECT_THAT(used, testing::UnorderedElementsAreArray(factory->names()));
}

TEST_F(SampleBattles, AllEndInRangeAndAddUp) {
    const List<std::string> modifiers{"", "ambush_enemy", "ambush_player", "fog", "poison_gas", "rain"};
    for (int seed = 0; seed < 600; ++seed) {
        SCOPED_TRACE(seed);
        Battle battle(services, seed);
        // Gives a hundred seeds to each modifier: 0 to 99 play without one, 250 plays with
        // "ambush_player", 599 with "rain". More than 600 seeds would read past the end of the
        // list.
        battle.modifier = modifiers[seed / 100];
        startRandom(battle, seed);
        // Has to be attached before the battle is generated. It then looks at the state ahead of
        // each step: rage within 0 to 100, a living hero first in the turn order, and health
        // between 0 and the maximum.
        battle.generator->onBeforeStep += [&] {
            EXPECT_THAT(battle.generator->getPlayerRage(), testing::AllOf(testing::Ge(0), testing::Le(100)));
            EXPECT_TRUE(battle.model->getHero(battle.generator->getTurnOrder().front()->heroId)->IsLive());
            for (const Ptr<GOHero>& hero : battle.model->getHeroes()) {
                EXPECT_TRUE(hero->CurrentHealth() >= 0 && hero->CurrentHealth() <= hero->BaseMaxHealthFloat());
            }
        };
        battle.model->generateBattle();

        // Adds up the steps again to compare with the generator's totals. Damage to an enemy is
        // dealt and the rest is taken, while healing counts for the player's side alone. The
        // comparison has no tolerance, so adding these floats in another order could already round
        // differently and fail.
        float dealt = 0;
        float taken = 0;
        float healed = 0;
        for (const auto& step : battle.generator->resultSteps()) {
            for (const auto& entry : step->Heroes) {
                (entry->Side == HeroSide::Enemy ? dealt : taken) += entry->Damage->fullDamage();
                healed += entry->Side == HeroSide::Player ? entry->Heal : 0;
            }
        }
        EXPECT_EQ(battle.generator->dmg(), dealt);
        EXPECT_EQ(battle.generator->dmg_taken(), taken);
        EXPECT_EQ(battle.generator->heal(), healed);
        // A battle near this limit would hint at sides that cannot finish each other.
        EXPECT_LT(battle.generator->resultSteps().count(), 500);

        const Heroes enemies = battle.model->getHeroes(HeroSide::Enemy);
        const Heroes team = battle.model->getHeroes(HeroSide::Player);
        const int fallen = team.countIf([](const auto& hero) { return !hero->IsLive(); });
        // A win needs all the enemies in the killed list and somebody of the team alive. A loss
        // needs the whole team down, or a single hero in hard mode: for a team of three that is 3
        // or 1.
        if (battle.result->isWin) {
            EXPECT_EQ(battle.result->killedEnemies.count(), enemies.count());
            EXPECT_LT(fallen, team.count());
        } else {
            EXPECT_GE(fallen, battle.settings->isHardMode ? 1 : team.count());
        }
    }
}

// A level behind, without gear, in the episode's fog or ambush, and badly: every gesture is missed, no target or tactic
// is chosen, and rage goes to the first hero standing.
TEST_F(SampleBattles, AClumsyNewcomerBeatsTheFirstRegion) {
    constexpr int kTries = 40;
    constexpr int kWaveSize = 3;
    const auto wins = [&](const Json& episode, int level, int seed) {
        Battle battle(services, seed);
        battle.modifier = episode["modifiers"].empty() ? "" : episode["modifiers"][0].text();
        battle.settings->isUseTactics = battle.settings->isUseFatality = true;
        List<Heroes> waves;
        // The heroes are made anew for each battle, because a battle changes their health. The
        // troop is cut into waves of three in its own order, so seven enemies come as 3, 3 and 1.
        for (const Json& enemy : episode["troop"].items()) {
            if (waves.empty() || waves.back().count() == kWaveSize) {
                waves.emplace_back();
            }
            waves.back().push_back(sample(enemy["id"].text(), enemy["level"].asInt()));
        }
        const Heroes team{sample("bram", level), sample("pip", level), sample("nalu", level)};
        battle.start(team, waves);
        while (!battle.model->isBattleComplete()) {
            // A cleared wave has to be replaced before the next step is generated.
            if (battle.model->isBattleSegmentComplete()) {
                battle.nextWave();
            }
            battle.model->useAbility(team.findIndex([](const auto& hero) { return hero->IsLive(); }));
            // The first call opens the turn. A hit or free attack then waits for the result of its
            // gesture and needs a second call, while other actions are done at once. turnEnd
            // closes the turn in both cases.
            const SequenceType type = battle.model->generateNextBattleStep()->ActionType();
            if (type == SequenceType::Hit || type == SequenceType::FreeAttack) {
                battle.model->generateNextBattleStepWithQTE(QTEResult::Normal);
            }
            battle.generator->turnEnd();
        }
        return battle.result->isWin;
    };

    int battles = 0;
    for (const auto& file : std::filesystem::directory_iterator(SampleFiles::folder() / "missions")) {
        const Json mission = services.files->readJson("missions/" + file.path().filename().string());
        if (!mission["id"].stringOr("").ends_with("@sc_region_1") || mission["hard_mode"].boolOr(false)) {
            continue;
        }
        for (const auto& [name, episode] : mission["episodes"].members()) {
            if (episode["troop"].empty()) {
                continue;
            }
            ++battles;
            // One level below the mission, but at least 1: a mission of level 4 is played at 3,
            // one of level 1 at 1.
            const int level = std::max(1, mission["level"].asInt() - 1);
            int won = 0;
            for (int seed = 0; seed < kTries; ++seed) {
                won += wins(episode, level, seed);
            }
            // 40 * 3 / 4 asks for 30 wins out of 40.
            EXPECT_GE(won, kTries * 3 / 4) << mission["id"].text() << " " << name;
        }
    }
    // Without this the test would pass when the filter above lets no episode through.
    EXPECT_GT(battles, 0);
}

} // namespace
} // namespace tw::rig
