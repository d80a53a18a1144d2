/*
 * Runs the sample sequences from start to finish, checks that the selection finds one for every
 * hero and situation, and saves pictures of chosen moments. The tests that play open an arena
 * first and go through play() and playOut(); the selection test needs no arena and queries a
 * SequenceManager directly. Hero numbers follow the order in which openStage adds them: 0 is the
 * leading attacker and 3 the first defender.
 */
#include "StageTest.h"
#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/battle/scene/cutscenes/HeroEvents.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/sequences/SequenceManager.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using Category = CutsceneSequenceCategory;
using Type = SequenceType;

class SampleShots : public StageTest {
protected:
    // The moments are seconds from the start and must ascend, because each run covers the
    // difference to the one before: {0.7, 2.3} runs 0.7 and then 1.6 seconds. The file name
    // carries hundredths, so 2.3 becomes 230, and adding 0.5 rounds a product that falls just
    // short of a whole number.
    void picture(const std::string& name, const List<float>& moments) {
        play(name);
        float now = 0;
        for (const float moment : moments) {
            runSeconds(moment - std::exchange(now, moment));
            saveShot(format("sequence_{0}_{1}", name, static_cast<int>(moment * 100 + 0.5f)));
        }
        playOut();
    }

    Vec3 headOf(int hero) const {
        return director->heroes->getHero(hero)->pelvis()->findDescendant("head")->transform()->position();
    }
};

TEST_F(SampleShots, EverySequenceEndsAndEveryActionShowsItsBlowInView) {
    openStage();
    int blows = 0;
    // Checked at the instant of the blow. The leading attacker's head must be in front of the
    // camera and inside a frame narrower than the picture, from 0.1 to 0.9 across and 0.25 to 0.95
    // up.
    HeroDamage::onHeroDamaged += bindWeak(director, [&] {
        ++blows;
        const Vec3 seen = Camera::main()->worldToViewportPoint(headOf(0));
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.25f && seen.y < 0.95f)
            << director->played.back();
    });
    controller->setSpeed(4);
    for (const Ptr<CutsceneSequence>& sequence : sequences) {
        blows = 0;
        play(sequence);
        // playOut returns false when its time limit passes, so a sequence that hangs fails under
        // its name.
        EXPECT_TRUE(playOut()) << sequence->name;
        // An action reports exactly one blow, also when it has several targets; a sequence of type
        // None reports none.
        EXPECT_EQ(blows, sequence->sequenceType == Type::None ? 0 : 1) << sequence->name;
    }
    HeroDamage::onHeroDamaged.removeAll(director.get());
}

TEST_F(SampleShots, EveryHeroHasASequenceForWhateverItCanDo) {
    installSampleData();
    const SequenceManager set(service<ISequenceImporter>()->loadSequences("", ""));
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    for (const std::string& id : library->heroKeys) {
        const HeroType kind = library->heroById(id)->type;
        // Builds one attacker and the given number of defenders, all the same hero, so 3 defenders
        // make four queries and 0 leaves the attacker alone. Each type is asked for separately, so
        // a failure names the one that has no sequence.
        const auto expectShown = [&](const std::string& name, const List<Type>& types, int defenders) {
            List<HeroQuery> heroes{{HeroRole::Attacker, kind, id}};
            heroes.resize(1 + defenders, {HeroRole::Defender, kind, id});
            for (const Type type : types) {
                const auto found = set.selectSequences({heroes, name, List<Type>{type}, {}, "Beach"});
                EXPECT_FALSE(found.empty()) << id << " '" << name << "' " << static_cast<int>(type);
                EXPECT_TRUE(found.all([](const auto& each) { return each->category == Category::Action; }));
            }
        };
        expectShown("",
                    {Type::Hit, Type::Defend, Type::DefendDeath, Type::Dodge, Type::DodgeDefend, Type::Fatality,
                     Type::FatalityDefend},
                    1);
        expectShown("", {Type::Stun, Type::StunDefend}, 0);
        expectShown("Poison", {Type::Poison, Type::PoisonDeath, Type::PoisonDefend, Type::PoisonDefendDeath}, 0);
        expectShown("free_attack", {Type::FreeAttack, Type::FreeDefend, Type::FreeDefendDeath}, 1);
        expectShown("aoe_free_attack", {Type::FreeAttack, Type::FreeDefend, Type::FreeDefendDeath}, 3);
        for (const auto& [name, targets] :
             {std::pair("strong_attack", 1), {"stun", 1}, {"multi_attack", 3}, {"death_aoe", 3}}) {
            expectShown(name, {Type::Special, Type::SpecialDeath, Type::SpecialDefend, Type::SpecialDefendDeath},
                        targets);
        }
        for (const char* name : {"buff_armor", "buff_damage", "buff_dodge", "debuff_armor", "debuff_damage", "heal",
                                 "taunt", "taunt_armor", "taunt_block", "taunt_heal"}) {
            expectShown(name, {Type::Special, Type::SpecialDefend}, 3);
        }
        // Abilities that act once, on a turn of their own, with the hero as its own target.
        for (const char* name : {"last_man_heal", "last_man_crit"}) {
            expectShown(name, {Type::Special, Type::SpecialDefend}, 1);
        }
    }
}

TEST_F(SampleShots, OnlyADeadDefenderStaysDown) {
    openStage();
    for (const bool dies : {false, true}) {
        director->defenderDies = dies;
        play("multi_attack");
        // At this moment a fallen defender has either got up or stayed down, which the height of
        // the head tells. Hero 3 lies below 0.6 only when he dies, and hero 4, hit by the same
        // attack, must stand again in both passes.
        runSeconds(2.8f);
        EXPECT_EQ(headOf(3).y < 0.6f, dies);
        EXPECT_GT(headOf(4).y, 1);
        playOut();
    }
}

TEST_F(SampleShots, OnTheBeach) {
    openStage();
    picture("start_general", {0.7f, 2.3f});
    picture("melee_hit_click", {0.7f, 1.15f, 1.48f});
    picture("enemy_melee_kill", {2.2f});
    picture("win", {2.3f});
}

TEST_F(SampleShots, InTheFort) {
    openStage("arena_fort", "pip", "pistol");
    picture("ranged_hit_tap", {1.1f, 1.46f});
    picture("heal", {1.3f});
    picture("multi_attack", {0.4f, 1.85f});
    picture("stunned", {0.8f});
}

TEST_F(SampleShots, AmongTheWrecks) {
    openStage("arena_graveyard", "marlow", "sabre;sabre");
    picture("melee_strong_attack", {1.6f, 2.1f});
    picture("enemy_taunt", {1.5f});
    picture("wave_boss", {1.5f});
    picture("melee_dodged", {1.15f});
}

} // namespace
} // namespace tw
