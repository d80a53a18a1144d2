#pragma once

// One battle on the real rules and the sample tuning, with no container, engine or screen. It is all in this header
// so that the bench can use it without linking the game's fixtures.

#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/generator/BattleGeneratorAI.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/BattleModel.h"
#include "game/battle/engine/model/BattleParameters.h"
#include "game/battle/engine/modifications/ModificationLibrary.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/engine/tactics/TacticLibrary.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/LogLogic.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/random/PseudorandomTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tw::rig {

using Heroes = List<Ptr<GOHero>>;

/// Keeps the errors and drops the rest.
struct ErrorLog final : LogLogic {
    ErrorLog() : LogLogic(LogLevels::Error, 10) {}
    std::optional<std::string> internalLogImpl(LogLevels, const std::string& message) override { return message; }
};

struct SampleFiles final : ISimpleDiskStorage {
    static std::filesystem::path folder() {
        // /proc/self/exe is Linux's link to the running program, so the data is found from the
        // binary's own folder whatever the working directory is. A program in /x/bin reads from
        // /x/bin/../content/data.
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content/data";
    }

    Json readJson(const std::string& fileName) override {
        std::stringstream text;
        // The temporary file stream lives until the end of this statement, long enough for its
        // whole buffer to be copied.
        text << std::ifstream(folder() / fileName).rdbuf();
        return Json::parse(text.str());
    }
};

struct CountingSeeds final : IRandomSeeds {
    // Seeds are plain consecutive numbers, so a run can be repeated exactly by setting the counter
    // back.
    int nextSeed() override { return next++; }
    int next = 0;
};

struct Tutorial final : ITutorialProgress {
    bool isTutorialFinished() const override { return finished; }
    bool finished = true;
};

/// Has room for the model's one listener.
struct OneListenerBus final : IEventDispatcher {
    // Nothing is queued here: the listener has finished before the call returns, so a turn's
    // effects are complete when the turn is. Event names are ignored.
    void executeEvent(const std::string& name, Payload parameter) override { executeEventImmediately(name, parameter); }
    void executeEventImmediately(const std::string&, const Payload& parameter) override { listener(parameter); }
    Ptr<IDisposable> addEventListener(const std::string&, EventHandler handler) override {
        listener += handler;
        // There is no handle to dispose of; a listener is taken off through removeEventListener,
        // which clears them all whatever name or handler it is given.
        return nullptr;
    }
    void removeEventListener(const std::string&, const EventHandler&) override { listener.clear(); }
    const std::string& logTag() const override { return tag; }
    void setLogTag(std::string) override {}

    Event<const Payload&> listener;
    std::string tag;
};

/// What the container would share between battles.
struct Services {
    // Members are initialised in the order they are declared. The log and the files have to stay
    // above the tables and libraries that are built from them.
    Ptr<ErrorLog> log = make<ErrorLog>();
    Ptr<SampleFiles> files = make<SampleFiles>();
    Ptr<CountingSeeds> seeds = make<CountingSeeds>();
    Ptr<Tutorial> tutorial = make<Tutorial>();
    Ptr<OneListenerBus> bus = make<OneListenerBus>();
    Ptr<BattleParameters> parameters = make<BattleParameters>(files);
    Ptr<PseudorandomTable> randomTable = make<PseudorandomTable>(files, log);
    Ptr<TacticLibrary> tactics = make<TacticLibrary>(log, files);
    Ptr<ModificationLibrary> modifications = make<ModificationLibrary>(log, files);
    Ptr<BattleGeneratorAI> ai = make<BattleGeneratorAI>(log);
};

/// `numbers` is JSON: "{'damage_coef': 2}".
inline Ptr<GOHeroAbility> ability(AbilityType type, const std::string& name, std::string_view numbers = "{}") {
    // The numbers are read first and the type and name set afterwards, so the arguments win over
    // the same fields in the JSON.
    const auto record = MergeObjectUtility::asObject<GOHeroAbility>(Json::parse(numbers));
    record->AbilityType = type;
    record->AbilityName = name;
    return record;
}

/// A hero without luck: no scatter and no critical chance. Its free attack deals half.
inline Ptr<GOHero> hero(const std::string& name, float health, float damage, float initiative,
                        const List<Ptr<GOHeroAbility>>& abilities = {}) {
    const auto hero = make<GOHero>();
    hero->HeroName = name;
    hero->Level = 1;
    hero->Faction = GOHeroFaction::neutral;
    hero->BaseMaxHealth = health;
    hero->BaseDamage = damage;
    hero->BaseInitiative = initiative;
    hero->BaseCritDamage = 2;
    hero->HeroAbilities = abilities;
    // Every hero gets the two basic attacks, placed after the abilities passed in, so a caller
    // lists only the special ones.
    hero->HeroAbilities.push_back(ability(AbilityType::Attack, "attack"));
    hero->HeroAbilities.push_back(ability(AbilityType::FreeAttack, "free_attack", "{'attack_success': 0.5}"));
    return hero;
}

/// Set the switches, then `start`, which does what the mediator and the controller would.
struct Battle {
    explicit Battle(Services& shared, int seed = 0) : services(shared) {
        // Sets the shared counter back, so battles with the same seed draw the same numbers: seed
        // 3 begins at 30, then 31. This has to come before the model and the generator are given
        // the seeds.
        shared.seeds->next = seed * 10;
        model = make<BattleModel>(shared.log, shared.parameters, shared.tutorial, shared.bus, shared.randomTable,
                                  shared.tactics, shared.seeds);
        generator = make<BattleGenerator>(shared.log, shared.ai, shared.modifications, shared.seeds);
        settings->attackProbability = 50;
    }
    // The shared services live on after a battle, so its model is shut down explicitly.
    ~Battle() { model->shutdown(); }

    void start(const Heroes& team, const List<Heroes>& waves) {
        for (const Heroes& wave : waves) {
            for (const Ptr<GOHero>& enemy : wave) {
                // The side is written into the caller's own hero objects. The player's team is
                // passed on as it is.
                enemy->Side = HeroSide::Enemy;
            }
        }
        model->init(flow, settings, generator, result, isAutoBattle, false, modifier, 0, buffs, team,
                    waves.map([](const Heroes& wave) { return HeroesPack{wave}; }));
        // Both values are copied from the settings at this point, so a switch changed after start
        // does not reach the generator.
        generator->setAttackProbability(static_cast<float>(settings->attackProbability));
        generator->setFatality(settings->isUseFatality);
        model->initBattle();
        // The first wave opens in the same way as the later ones, so callers use nextWave only
        // from the second on.
        nextWave();
    }

    void nextWave() {
        // The segment comes first, so that the generator sorts the heroes of the new wave and not
        // those of the last.
        model->startNextBattleSegment();
        generator->initialSortHeroes();
    }

    /// One whole turn, whoever's it is, with that result for an attack. Gives its last step.
    Ptr<BattleStep> turn(QTEResult gesture = QTEResult::Normal) {
        Ptr<BattleStep> step = generator->getNextStep();
        using enum SequenceType;
        // These four kinds need a gesture to be resolved, so the step with the result replaces the
        // announced one. Any other step is returned as it came, and the gesture is ignored.
        if (List<SequenceType>{Hit, Defend, FreeAttack, FreeDefend}.contains(step->ActionType())) {
            step = generator->getStepResult(gesture);
        }
        generator->turnEnd();
        return step;
    }

    Services& services;
    Ptr<BattleModel> model;
    Ptr<BattleGenerator> generator;
    Ptr<BattleFlowParameters> flow = make<BattleFlowParameters>();
    Ptr<BattleSettings> settings = make<BattleSettings>();
    Ptr<BattleResult> result = make<BattleResult>();
    // These are read once, when start passes them to the model.
    BuffSettings buffs;
    std::string modifier;
    bool isAutoBattle = false;
};

} // namespace tw::rig
