/*
 * Binds the interfaces that battle code asks for to their implementations, two of which are small
 * adapters defined here: one turns the clock into seeds, the other reads the tutorial flag from
 * the game model.
 */
#include "game/battle/engine/BattleRulesServices.h"

#include "base/Clock.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/generator/BattleGeneratorAI.h"
#include "game/battle/engine/model/BattleModel.h"
#include "game/battle/engine/model/BattleParameters.h"
#include "game/battle/engine/modifications/ModificationLibrary.h"
#include "game/battle/engine/tactics/TacticLibrary.h"
#include "game/data/model/IGameModel.h"

namespace tw {
namespace {

class ClockSeeds final : public IRandomSeeds {
public:
    explicit ClockSeeds(Ptr<IClock> clock) : _clock(std::move(clock)) {}

    // A battle asks for several seeds in one millisecond, and its sources should not run in step.
    int nextSeed() override { return _clock->localNow().millisecond() + 1000 * _seedsGiven++; }

private:
    Ptr<IClock> _clock;
    // Keeps seeds of one object apart: milliseconds stay below 1000, so the count fills the digits
    // above them. The third call at millisecond 250 gives 2250.
    int _seedsGiven = 0;
};

class TutorialProgress final : public ITutorialProgress {
public:
    explicit TutorialProgress(Ptr<IGameModel> gameModel) : _gameModel(std::move(gameModel)) {}

    // Asks the model on each call and remembers nothing here.
    bool isTutorialFinished() const override { return _gameModel->getGlobalFlag(GlobalFlags::tutorial_finished); }

private:
    Ptr<IGameModel> _gameModel;
};

} // namespace

void BattleRulesServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IRandomSeeds, ClockSeeds>();
    ioc.registerClass<ITutorialProgress, TutorialProgress>();
    ioc.registerClass<IBattleParameters, BattleParameters>();
    ioc.registerClass<IBattleGeneratorAI, BattleGeneratorAI>();
    // Both libraries share one interface template; the record type tells them apart.
    ioc.registerClass<ISimpleLibrary<BattleTactic>, TacticLibrary>();
    ioc.registerClass<ISimpleLibrary<ModificationData>, ModificationLibrary>();
}

} // namespace tw
