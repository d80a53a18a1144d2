#pragma once

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayAnimationEvent.h"
#include "game/battle/scene/cutscenes/ActivateParticle.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/core/log/ILog.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/sequences/ISequenceImporter.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceLoader.h"
#include "support/game/GameTest.h"

namespace tw {

/// Stands in for the battle: casts six heroes into every shot, and notes what was played.
struct Director : virtual Object {
    void prepareShot(const Ptr<SequenceShot>& shot) {
        played.push_back(shot->shotPath);
        const List<std::string> crews{"attacker", "attacker2", "attacker3", "defender", "defender2", "defender3"};
        for (const Ptr<SequenceShotHero>& slot : shot->heroes) {
            // The place in crews is the hero's number, so it must match the order in which
            // openStage adds them. A dead hero is a defender under another name: "dead2" becomes
            // "defender2", number 4.
            const int id = crews.indexOf(text::replace(slot->internalHeroName, "dead", "defender"));
            EXPECT_TRUE(controller->prepareHero(heroes->getHero(id), slot->internalHeroName)) << shot->shotPath;
        }
        controller->prepareGesture(shot->isQTEScene);
        controller->prepareSlowmo(slowmo, false);
        controller->prepareShotWithType(CutsceneObjectType::Attack);
    }

    Ptr<SequenceController> controller;
    Ref<HeroesManager> heroes;
    List<std::string> played;
    int socket = SequenceController::SuccessSocket;
    bool slowmo = false;
    bool defenderDies = false;
    int ends = 0;
};

/// An arena with a sequence controller and the sample sequences.
class StageTest : public GameTest {
protected:
    StageTest() : GameTest({.engine = {.width = 1280, .height = 720}}) {}

    // Runs also for tests that opened no stage, where the director has no controller. The
    // reference is cleared before shutdown is called, which also breaks the tie between director
    // and controller.
    ~StageTest() override {
        ActivateParticle::onPlayParticle.removeAll(director.get());
        PlayAnimationEvent::onCheckEnabled -= _checkEnabled;
        if (director->controller) {
            std::exchange(director->controller, nullptr)->shutdown();
        }
    }

    /// `lead` and `weapons` are the attacker's.
    void openStage(const std::string& arena = "arena_beach", const char* lead = "bram",
                   const char* weapons = "cutlass") {
        Scenes::loadNow(arena);
        loader = spawn("SequenceLoader: {}")->getComponent<SequenceLoader>();
        Director* cast = director.get();
        cast->heroes = spawn("HeroesManager: {}")->getComponent<HeroesManager>();
        // The order counts: the first three are the attackers, numbers 0 to 2, and the last three
        // the defenders, 3 to 5.
        for (const auto& [hero, arms] : {std::pair(lead, weapons),
                                         {"nalu", "coral_staff"},
                                         {"greaves", "sword;shield"},
                                         {"smuggler", "cutlass"},
                                         {"morwen", ";bow"},
                                         {"grimkeel", "great_axe"}}) {
            cast->heroes->addHero(hero, 0)->setWeapons(arms);
        }
        controller = cast->controller = make<SequenceController>(service<ILog>(), loader);
        controller->init(false, 1);
        controller->onPrepareShot += bindWeak(cast, &Director::prepareShot);
        // Every hero is hidden when a shot ends, so prepareShot has to cast them anew for each
        // one.
        controller->onShotEnd += bind(cast->heroes, &HeroesManager::hideAllHeroes);
        controller->onSequenceEnd += bindWeak(cast, [cast] { ++cast->ends; });
        controller->onGetNextSocketId += bindWeak(cast, [cast](const Ptr<SequenceShot>& shot) {
            return shot && shot->isQTEScene ? cast->socket : SequenceController::SuccessSocket;
        });
        ActivateParticle::onPlayParticle +=
            bindWeak(cast, [](const Ref<ActivateParticle>& item) { item->play(*service<IParticlePlayer>()); });
        // Refuses an animation marked to be dropped on death when the first defender is to die.
        // The other defenders are not affected, so they get up again.
        _checkEnabled = bindWeak(cast, [cast](const std::string& actor, bool turnOffOnDeath) {
            return !(turnOffOnDeath && cast->defenderDies && actor == "defender");
        });
        PlayAnimationEvent::onCheckEnabled += _checkEnabled;
        sequences = service<ISequenceImporter>()->loadSequences("", "");
    }

    // The record is cleared first, so played and ends describe this run alone. The shots must be
    // loaded before the controller is asked to play them.
    void play(const Ptr<CutsceneSequence>& sequence) {
        director->played.clear();
        director->ends = 0;
        loader->loadSequence(sequence);
        controller->playSequence(sequence);
    }
    void play(const std::string& name) {
        play(sequences.find([&](const Ptr<CutsceneSequence>& each) { return each->name == name; }));
    }
    // Returns false if the limit passes without an end.
    bool playOut(float limitSeconds = 10) {
        return runUntil([&] { return director->ends > 0; }, limitSeconds);
    }

    Ptr<Director> director = make<Director>();
    Ptr<SequenceController> controller;
    Ref<SequenceLoader> loader;
    List<Ptr<CutsceneSequence>> sequences;

private:
    // Kept because the static event needs the same delegate again to remove it.
    Delegate<bool(const std::string&, bool)> _checkEnabled;
};

} // namespace tw
