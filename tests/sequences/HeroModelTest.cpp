/*
 * Exercises hero models and the player of battle sequences that poses them, from single heroes up
 * to whole queues of shots. The tests of models create heroes through the factory and read back
 * their weapons, grades and paint. The others put a sequence player into a loaded arena with a
 * heroes manager and a sequence loader as children, feed it sample or generated content, and
 * follow its controller as frames run. Replacement services have to be in place before the player
 * is spawned, as it takes up its content from then on.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/heroes/GearData.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "game/sequences/CutsceneAllocater.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceImporter.h"
#include "game/sequences/SequencePlayer.h"
#include "support/game/CutsceneStats.h"
#include "support/game/SampleData.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

/// Reads the default set of sequences from another folder.
class FolderImporter final : public ISequenceImporter {
public:
    explicit FolderImporter(std::string folder) : _folder(std::move(folder)) {}

    std::optional<Sequences> load(const std::string& fileName, NodeToSequence* nodeToSequence) override {
        return _real->load(fileName, nodeToSequence);
    }
    Sequences loadSequences(const std::string& baseFolderPath, const std::string& indexFileName) override {
        // Only an empty base folder is redirected; a caller that names a folder still gets that
        // one.
        return _real->loadSequences(baseFolderPath.empty() ? _folder : baseFolderPath, indexFileName);
    }
    Sequences getSequences(const NodeSequenceModel& model, NodeToSequence* nodeToSequence) override {
        return _real->getSequences(model, nodeToSequence);
    }
    std::optional<List<NamedCutsceneSequence>> loadNamedSequences(const std::string& baseFolderPath,
                                                                  const std::string& indexFileName) override {
        return _real->loadNamedSequences(baseFolderPath.empty() ? _folder : baseFolderPath, indexFileName);
    }
    void setLoadedFilesLog(bool logLoadedFiles) override { _real->setLoadedFilesLog(logLoadedFiles); }

private:
    std::string _folder;
    // The real importer is made directly instead of being asked for as a service, because this
    // class takes that service's place.
    Ptr<ISequenceImporter> _real = make<SequenceImporter>(service<ILog>(), service<IResourceManager>());
};

class HeroModels : public ScreenTest {
protected:
    HeroModels() { installSampleData(); }

    // Names the first child of each weapon bone, joined by ";", with nothing for an empty hand: a
    // pistol in the first hand gives "pistol;" and a bow in the second ";bow". Both bones must
    // exist.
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
        // A prefix is compared because the text of held() has a ";" even for one weapon: the
        // prefab "pistol" reads back as "pistol;", while a pair such as "sword;shield" matches in
        // full.
        EXPECT_THAT(held(*hero), testing::StartsWith(library->heroById(id)->weapon_prefab));
        // The last argument is the time at which the clip starts, which is why the clip stands at
        // 1 before a frame has run.
        hero->playAnimation({}, HeroController::HeroType::Idle, 1);
        EXPECT_EQ(hero->playingClipTime(), 1) << id;
        service<IHeroesFactory>()->createHero(id, 3)->playAnimation({}, HeroController::HeroType::BoosterScreen);
    }
}

TEST_F(HeroModels, GradesWeaponsAndPaintsCanBeChanged) {
    const Ref<HeroController> hero = service<IHeroesFactory>()->createHero("greaves", 0);
    // The settings count grades from one and setEnhance() from zero. Level 2 therefore means the
    // third grade and picks the entry for 3: Grade1 to Grade3 would show, the entry switches
    // Grade2 off, and Grade4 lies above the level.
    hero->enchaceShowSettings = {{.enhance = 3, .offGrades = {2}}};
    hero->setEnhance(2);
    const List<std::string> grades{"Grade1", "Grade2", "Grade3", "Grade4"};
    EXPECT_THAT(grades.filter([&](const auto& name) { return hero->object()->find(name)->activeSelf(); }),
                ElementsAre("Grade1", "Grade3"));

    hero->setWeapons("sword;shield");
    hero->changeWeaponHands();
    EXPECT_EQ(held(*hero), "shield;sword");
    // New weapons replace those of both hands, so the second hand, which held the sword, ends up
    // empty.
    hero->setWeapons("pistol");
    EXPECT_EQ(held(*hero), "pistol;");
    // A model that has lost a hand's bone keeps its weapons where they are.
    hero->weaponsBones()[1]->destroyNow();
    hero->changeWeaponHands();
    expectError("cannot swap weapons without both weapon bones");
    // The bone is read directly, since held() would also reach for the destroyed one.
    EXPECT_EQ(hero->weaponsBones()[0]->child(0)->name(), "pistol");

    // The shared material is fetched once, before painting, and read after each change. That works
    // because painting alters this very material; a renderer given a copy would leave these values
    // as they were.
    const Ptr<Material> body = hero->object()->find("Body")->getComponent<Renderer>()->sharedMaterial();
    const auto paint = make<GearData>();
    paint->item_id = "paint_gold";
    paint->equipped = 1;
    hero->setHeroColor(*paint, 1);
    EXPECT_EQ(body->getFloat("_Recolor_2MetallWork"), 1);
    EXPECT_FLOAT_EQ(body->getFloat("_Recolor_2Gloss"), 0.6f);
    // Applying the same paint while it is not equipped switches the recolouring off again.
    paint->equipped = 0;
    hero->setHeroColor(*paint, 1);
    EXPECT_EQ(body->getFloat("_Recolor_2Work"), 0);
}

TEST_F(HeroModels, TheStandAlonePlayerCastsItsQueueAndADoubleTapSkips) {
    Scenes::loadNow("arena_beach");
    std::string last;
    // The event carries the name of the sequence that ended, so the variable tells which item of
    // the queue was finished last.
    const auto subscription = service<IEventDispatcher>()->addEventListener(
        "sequences_end", [&](const Payload& name) { last = name.as<std::string>(); });
    const Ref<SceneObject> stage = spawn(R"(
SequencePlayer: {sequenceToPlay: [melee_dodged, start_general], attackers: [bram], defenders: [morwen]}
children: [{name: heroesManager, HeroesManager: {}}, {name: sequenceLoader, SequenceLoader: {}}])");
    const Ptr<SequenceController> controller = stage->getComponent<SequencePlayer>()->sequenceController();
    // The path "start" is reached after the first item of the queue, so the controller has moved
    // on to the second by itself.
    runUntil([&] { return controller->getCurrentCutscenePath() == "start"; });
    // The weapon sits in the second hand alone, hence the empty part before the ";".
    EXPECT_EQ(held(*controller->getHeroByPosition("defender")), ";bow");
    runSeconds(0.4f);
    // The two taps come 0.1 s apart, close enough to count as a double tap.
    tapAt({500, 400});
    runSeconds(0.1f);
    tapAt({500, 400});
    runUntil([&] { return last == "start_general"; }, 1.3f);
    // The listener writes to a local variable, so it is removed before that variable goes away.
    subscription->Dispose();
}

/// Without the permanent objects, and so without the fader: a skip stops the sequence in the frame of its second tap.
class SequenceReports : public GameTest {
protected:
    // The window size is given here, so the taps at (500, 400) fall inside it.
    SequenceReports() : GameTest({.engine = {.width = 1280, .height = 720}}) { installSampleData(); }
};

// A skipped sequence reports how far it got as a share of all its shots' time; one whose shots take no time reports
// nothing.
TEST_F(SequenceReports, ASkippedSequenceReportsTheShareOfItsTimeThatPlayed) {
    // Both services are replaced before the scene is loaded and the player spawned, so that the
    // player reads the "Voyage" folder and reports to the recorder.
    ioc().replace<ISequenceImporter>(make<FolderImporter>("Voyage"));
    const auto stats = make<CutsceneStats>();
    ioc().replace<IStat>(stats);
    Scenes::loadNow("arena_beach");
    // Builds the file of a sequence with three shots in a row. Nodes 0 to 2 are the shots and node
    // 3 is the sequence itself. The links are read in pairs, an output and the input it leads to:
    // the start of 3 to 0, the finish of 0 to 1, the finish of 1 to 2. Doubled braces stand for
    // single ones in the formatted text.
    const auto sequence = [](const char* name, const char* prefix) {
        const auto shot = [&](int index) {
            return format(R"({{"nodeType": "cutscene", "name": "{0}{1}", "shot": {{"shotPath": "{0}{1}"}}}})", prefix,
                          index);
        };
        return format(R"({{"documentType": "cutsceneSequence", "nodes": [{0}, {1}, {2},
                          {{"nodeType": "Sequence", "name": "{3}", "sequence": {{"category": "Start", "isSkipable": true}}}}],
                          "links": [{{"nodeIndex": 3, "socket": "start"}}, {{"nodeIndex": 0, "socket": "in"}},
                                    {{"nodeIndex": 0, "socket": "finish"}}, {{"nodeIndex": 1, "socket": "in"}},
                                    {{"nodeIndex": 1, "socket": "finish"}}, {{"nodeIndex": 2, "socket": "in"}}]}})",
                      shot(1), shot(2), shot(3), name);
    };
    std::map<std::string, std::string> files{{"Voyage/index.txt", "voyage\nstill\n"},
                                             {"Voyage/voyage.json", sequence("voyage", "leg")},
                                             {"Voyage/still.json", sequence("still", "pause")}};
    // The legs last 2 s each, 6 s in all, while the pauses last 0 s, which leaves no total to take
    // a share of.
    for (const int index : {1, 2, 3}) {
        files[format("BattleScenes/Shots/leg{0}.yaml", index)] = "BattleCutscene: {duration: 2}";
        files[format("BattleScenes/Shots/pause{0}.yaml", index)] = "BattleCutscene: {duration: 0}";
    }
    addContent(files);

    for (const char* name : {"voyage", "still"}) {
        std::string ended;
        const auto subscription = service<IEventDispatcher>()->addEventListener(
            "sequences_end", [&](const Payload& last) { ended = last.as<std::string>(); });
        const Ref<SceneObject> stage = spawn(format(R"(
SequencePlayer: {{sequenceToPlay: [{0}]}}
children: [{{name: heroesManager, HeroesManager: {{}}}}, {{name: sequenceLoader, SequenceLoader: {{}}}}])",
                                                    name));
        const Ptr<SequenceController> controller = stage->getComponent<SequencePlayer>()->sequenceController();
        // Only the first sequence is tapped; the second runs out by itself. The name is compared
        // as a string because comparing two character pointers would compare addresses.
        if (name == std::string("voyage")) {
            // Two taps into the second of three shots of 2 s: (2 + 0.5) / 6 of the time has played.
            ASSERT_TRUE(runUntil([&] { return controller->getCurrentCutscenePath() == "leg2"; }));
            runSeconds(0.3f);
            tapAt({500, 400});
            runSeconds(0.2f);
            tapAt({500, 400});
        }
        // Unskipped, the voyage would also end within these 10 s, so it is the report below that
        // shows the skip.
        EXPECT_TRUE(runUntil([&] { return ended == name; }, 10)) << name;
        subscription->Dispose();
        // The old stage has to be gone before the next one is spawned, and the frames that follow
        // let the destruction take effect.
        stage->destroy();
        runFrames();
    }
    // 2.5 / 6 is 0.4167, which is reported as 41 because the fraction of a percent is cut off. A
    // report from "still" would be a second element and fail the match.
    EXPECT_THAT(stats->reports,
                ElementsAre(R"(id/pd="voyage" reason/pd="sequence" play_percent/ui8=41 is_skipped/ui8=1)"));
}

// Reuse mode makes every hero that the shots name once, armed as its template is, before the first shot; the shots
// then take those very models, and the weapon settings, which arm nobody in a shot of no kind they name, leave them so.
TEST_F(HeroModels, InReuseModeEveryNamedHeroIsMadeOnceAndKeepsItsOwnWeapons) {
    // The importer is replaced before the player is spawned, so that its sequence comes from the
    // "Cast" folder.
    ioc().replace<ISequenceImporter>(make<FolderImporter>("Cast"));
    Scenes::loadNow("arena_beach");
    // Describes who takes a position in a shot: the name of the position, the role and the hero.
    const auto slot = [](const char* position, const char* role, const char* hero) {
        return format(R"({{"internalHeroName": "{0}", "heroRole": "{1}", "heroName": "{2}"}})", position, role, hero);
    };
    const auto shot = [](const char* name, const std::string& first, const std::string& second) {
        return format(
            R"({{"nodeType": "cutscene", "name": "{0}", "shot": {{"shotPath": "{0}", "useCutsceneHeroes": true,
                         "heroes": [{1}, {2}]}}}})",
            name, first, second);
    };
    // The two children of the track carry the names that the slots use as positions, which is
    // where the heroes are placed. Half a second per shot leaves time to inspect the first before
    // the second begins.
    const std::string stand = "BattleCutscene: {duration: 0.5}\nchildren: [{name: AnimationTrack, children: [{name: "
                              "attacker}, {name: defender}]}]";
    addContent(
        {{"BattleScenes/Shots/stand.yaml", stand},
         {"BattleScenes/Shots/stand_again.yaml", stand},
         {"Cast/index.txt", "cast\n"},
         {"Cast/cast.json",
          format(R"({{"documentType": "cutsceneSequence", "nodes": [{0}, {1},
                          {{"nodeType": "Sequence", "name": "cast", "sequence": {{"category": "Start"}}}}],
                          "links": [{{"nodeIndex": 2, "socket": "start"}}, {{"nodeIndex": 0, "socket": "in"}},
                                    {{"nodeIndex": 0, "socket": "finish"}}, {{"nodeIndex": 1, "socket": "in"}}]}})",
                 shot("stand", slot("attacker", "Attacker", "bram"), slot("defender", "Defender", "morwen")),
                 shot("stand_again", slot("attacker", "Attacker", "morwen"), slot("defender", "Defender", "nalu")))}});
    const Ref<SceneObject> stage = spawn(R"(
SequencePlayer: {sequenceToPlay: [cast], reUseHeroes: true, getHeroType: ByName, weaponsHelper: weapons}
children:
  - {name: heroesManager, HeroesManager: {}}
  - {name: sequenceLoader, SequenceLoader: {}}
  - {name: weapons, WeaponsHelper: {weapons: [{weaponType: pike, weapons: pike, soundId: pike}]}})");
    const Ref<SequencePlayer> player = stage->getComponent<SequencePlayer>();
    runFrames();
    // The two shots have four slots but name three heroes, as "morwen" is the defender of the
    // first and the attacker of the second.
    EXPECT_EQ(player->heroesManager->heroesCount(), 3) << "one model for each name, however often it is named";
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    const Ptr<SequenceController> controller = player->sequenceController();
    std::map<std::string, Ref<HeroController>> cast;
    for (const auto& [path, attacker, defender] :
         {std::tuple("stand", "bram", "morwen"), std::tuple("stand_again", "morwen", "nalu")}) {
        // The shots are awaited in the order in which they play; a missed one would make the
        // checks below look at the wrong cast.
        ASSERT_TRUE(runUntil([&] { return controller->getCurrentCutscenePath() == path; })) << path;
        for (const auto& [position, name] : {std::pair("attacker", attacker), std::pair("defender", defender)}) {
            const Ref<HeroController> hero = controller->getHeroByPosition(position);
            ASSERT_TRUE(hero) << path << " " << position;
            EXPECT_EQ(hero->heroName(), name) << path;
            EXPECT_THAT(held(*hero), testing::StartsWith(library->heroById(name)->weapon_prefab))
                << path << " " << name;
            // The same model each time that hero is named.
            EXPECT_EQ(cast.emplace(name, hero).first->second, hero) << name;
        }
    }
    // The count is taken again after both shots to show that casting them made no further models.
    EXPECT_EQ(player->heroesManager->heroesCount(), 3);
}

TEST_F(HeroModels, AShotAloneIsCastByTheRolesOfItsPositions) {
    Scenes::loadNow("arena_beach");
    addContent({{"BattleScenes/Shots/lineup.yaml", R"(BattleCutscene: {duration: 5}
children: [{name: AnimationTrack, children: [{name: attacker1}, {name: attacker2}, {name: defender}, {name: bystander}]}])"}});
    const Ref<SceneObject> stage = spawn(R"(
SequencePlayer: {autoPlaySequences: false}
children: [{name: heroesManager, HeroesManager: {}}, {name: sequenceLoader, SequenceLoader: {}}])");
    const Ref<SequencePlayer> player = stage->getComponent<SequencePlayer>();
    // Automatic play is off, so nothing runs until this call, and the shot is current as soon as
    // it returns, without a frame in between.
    player->playShot("lineup");
    const Ref<BattleCutscene> lineup = player->sequenceController()->getCurrentCutscene();
    ASSERT_TRUE(lineup);
    // A position counts as filled when its transform has a child, since a hero is attached below
    // the place where it stands.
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
