#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/heroes/GearData.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/sequences/CutsceneAllocater.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequencePlayer.h"
#include "support/game/SampleData.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

class HeroModels : public ScreenTest {
protected:
    HeroModels() { installSampleData(); }

    static std::string held(const HeroController& hero) {
        const auto nameIn = [](const Ref<SceneObject>& bone) {
            return bone->childCount() ? bone->child(0)->name() : "";
        };
        return nameIn(hero.weaponsBones()[0]) + ";" + nameIn(hero.weaponsBones()[1]);
    }
};

TEST_F(HeroModels, EverySampleHeroIsArmedAndAnimated) {
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    for (const std::string& id : library->heroKeys) {
        const Ref<HeroController> hero = service<IHeroesFactory>()->createHero(id, 0);
        hero->setWeapons(library->heroById(id)->weapon_prefab);
        EXPECT_THAT(held(*hero), testing::StartsWith(library->heroById(id)->weapon_prefab));
        hero->playAnimation({}, HeroController::HeroType::Idle, 1);
        EXPECT_EQ(hero->playingClipTime(), 1) << id;
        service<IHeroesFactory>()->createHero(id, 3)->playAnimation({}, HeroController::HeroType::BoosterScreen);
    }
}

TEST_F(HeroModels, GradesWeaponsAndPaintsCanBeChanged) {
    const Ref<HeroController> hero = service<IHeroesFactory>()->createHero("greaves", 0);
    hero->enchaceShowSettings = {{.enhance = 3, .offGrades = {2}}};
    hero->setEnhance(2);
    const List<std::string> grades{"Grade1", "Grade2", "Grade3", "Grade4"};
    EXPECT_THAT(grades.filter([&](const auto& name) { return hero->object()->find(name)->activeSelf(); }),
                ElementsAre("Grade1", "Grade3"));

    hero->setWeapons("sword;shield");
    hero->changeWeaponHands();
    EXPECT_EQ(held(*hero), "shield;sword");
    hero->setWeapons("pistol");
    EXPECT_EQ(held(*hero), "pistol;");
    // A model that has lost a hand's bone keeps its weapons where they are.
    hero->weaponsBones()[1]->destroyNow();
    hero->changeWeaponHands();
    expectError("cannot swap weapons without both weapon bones");
    EXPECT_EQ(hero->weaponsBones()[0]->child(0)->name(), "pistol");

    const Ptr<Material> body = hero->object()->find("Body")->getComponent<Renderer>()->sharedMaterial();
    const auto paint = make<GearData>();
    paint->item_id = "paint_gold";
    paint->equipped = 1;
    hero->setHeroColor(*paint, 1);
    EXPECT_EQ(body->getFloat("_Recolor_2MetallWork"), 1);
    EXPECT_FLOAT_EQ(body->getFloat("_Recolor_2Gloss"), 0.6f);
    paint->equipped = 0;
    hero->setHeroColor(*paint, 1);
    EXPECT_EQ(body->getFloat("_Recolor_2Work"), 0);
}

TEST_F(HeroModels, TheStandAlonePlayerCastsItsQueueAndADoubleTapSkips) {
    Scenes::loadNow("arena_beach");
    std::string last;
    const auto subscription = service<IEventDispatcher>()->addEventListener(
        "sequences_end", [&](const Payload& name) { last = name.as<std::string>(); });
    const Ref<SceneObject> stage = spawn(R"(
SequencePlayer: {sequenceToPlay: [melee_dodged, start_general], attackers: [bram], defenders: [morwen]}
children: [{name: heroesManager, HeroesManager: {}}, {name: sequenceLoader, SequenceLoader: {}}])");
    const Ptr<SequenceController> controller = stage->getComponent<SequencePlayer>()->sequenceController();
    runUntil([&] { return controller->getCurrentCutscenePath() == "start"; });
    EXPECT_EQ(held(*controller->getHeroByPosition("defender")), ";bow");
    runSeconds(0.4f);
    tapAt({500, 400});
    runSeconds(0.1f);
    tapAt({500, 400});
    runUntil([&] { return last == "start_general"; }, 1.3f);
    subscription->Dispose();
}

TEST_F(HeroModels, AShotAloneIsCastByTheRolesOfItsPositions) {
    Scenes::loadNow("arena_beach");
    addContent({{"BattleScenes/Shots/lineup.yaml", R"(BattleCutscene: {duration: 5}
children: [{name: AnimationTrack, children: [{name: attacker1}, {name: attacker2}, {name: defender}, {name: bystander}]}])"}});
    const Ref<SceneObject> stage = spawn(R"(
SequencePlayer: {autoPlaySequences: false}
children: [{name: heroesManager, HeroesManager: {}}, {name: sequenceLoader, SequenceLoader: {}}])");
    const Ref<SequencePlayer> player = stage->getComponent<SequencePlayer>();
    player->playShot("lineup");
    const Ref<BattleCutscene> lineup = player->sequenceController()->getCurrentCutscene();
    ASSERT_TRUE(lineup);
    const auto standing = [&](const char* position) {
        return CutsceneAllocater::getHeroPositionTransfrom(*lineup, position)->childCount() > 0;
    };
    // The first attacker is sought as "attacker" and then as "attacker1"; a position of no role stays empty.
    for (const char* position : {"attacker1", "attacker2", "defender"}) {
        EXPECT_TRUE(standing(position)) << position;
    }
    EXPECT_FALSE(standing("bystander"));
}

} // namespace
} // namespace tw
