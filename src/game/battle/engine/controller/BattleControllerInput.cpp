// What the player does: gestures, tactics, speed, skipping, surrender, and leaving the game.

#include "engine/scene/Time.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/core/Payload.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/sequences/SequenceController.h"

namespace tw {
namespace {

using Filters = ShowGestureGlobal::Filters;

constexpr float kSecondsAfterTacticChoice = 0.5f;

/// For staying away from a competitive battle.
struct SuspendLimits {
    int warning;
    int loss;
};

constexpr SuspendLimits kSuspendSeconds{4, 27};
constexpr SuspendLimits kSuspendCounts{4, 5};

// Read at each report rather than copied when the view is set up: the parameters do not change within a battle.
SuspendLimits limitsOf(const List<int>& configured, SuspendLimits defaults) {
    return configured.count() > 1 ? SuspendLimits{configured[0], configured[1]} : defaults;
}

} // namespace

// Gestures

Filters BattleController::currentFilter() const {
    const Ptr<BattleStep> turn = currentTurn();
    if (isState(BattleStateType::Selector)) {
        return Filters::Selector;
    }
    if (turn && turn->ActionType() == SequenceType::FreeAttack) {
        return Filters::Free;
    }
    return turn && turn->IsPossibleCrit ? Filters::Crit : Filters::Regular;
}

void BattleController::showGesture(Filters filter, const std::string& gestureName,
                                   const Ptr<GestureChangedMeta>& meta) {
    if (filter != Filters::None && filter != currentFilter()) {
        return;
    }
    const Ptr<BattleStep> turn = currentTurn();
    const bool isSelector = isState(BattleStateType::Selector);
    if (turn && turn->isQTEWin && !isSelector) {
        gestureComplete(*turn->isQTEWin ? QTEResult::Good : QTEResult::Normal);
        return;
    }
    if (!isAutoBattle()) {
        offerGesture(gestureName, meta);
        return;
    }
    const QTEResult drawn =
        _battleModel->getRandomQteResult(turn && turn->IsPossibleCrit, generator()->attackProbability());
    if (isSelector) {
        // The bot points at an enemy of the shots' random source, but what it points at is no hero id: the
        // selector leaves the target to the generator.
        if (const List<Ptr<GOHero>> enemies = _battleModel->getHeroes(HeroSide::Enemy); !enemies.empty()) {
            _rnd->next(enemies.count());
        }
        gestureData(std::nullopt);
    } else if (turn) {
        gestureComplete(drawn);
    }
}

void BattleController::offerGesture(const std::string& gestureName, const Ptr<GestureChangedMeta>& meta) {
    const Ref<GestureManagerView> gestures = _battleScreen->gestureManager();
    const Ref<ISpecialGesture> gesture = gestures->loadGesture(gestureName, meta);
    if (!gesture) {
        gestureComplete(QTEResult::Normal);
        return;
    }
    _shownGesture = gestureName;
    _gestureResult.reset();
    _gestureData.reset();
    const bool isSelector = isState(BattleStateType::Selector);
    // Only the choice of a target reads what it is told of the enemies, so the other states hand nothing on.
    if (isSelector) {
        gesture->setParameters({BattleStateHelper::getEnemies(*_battleModel).count(), getHatedEnemies(), getEnemiesId(),
                                getEnemiesHealth()});
    }
    if (gestureName == GestureManagerView::SelectorName) {
        ++_statistics.qteSelectedShowed;
    }
    gestures->startGesture();

    onShowGesture(gestureName);
    const Ptr<BattleStep> turn = currentTurn();
    if (!turn || isSelector) {
        return;
    }
    if (turn->ActionType() == SequenceType::FreeAttack) {
        onFreeAttack();
    } else if (turn->ActionType() == SequenceType::Hit && turn->turnSide() == HeroSide::Player) {
        onAttack(turn->IsPossibleCrit);
    }
}

List<int> BattleController::getEnemiesId() const {
    List<int> ids;
    for (const Ptr<HeroTurnMeta>& entry : generator()->getTurnOrder()) {
        const Ptr<GOHero> hero = _battleModel->getHero(entry->heroId);
        if (hero->Side == HeroSide::Enemy && hero->IsLive()) {
            ids.push_back(entry->heroId);
        }
    }
    return ids;
}

List<float> BattleController::getEnemiesHealth() const {
    List<float> lost;
    for (const Ptr<HeroTurnMeta>& entry : generator()->getTurnOrder()) {
        const Ptr<GOHero> hero = _battleModel->getHero(entry->heroId);
        if (entry->abilityType == AbilityType::Attack && hero->Side == HeroSide::Enemy && hero->IsLive()) {
            lost.push_back(1 - hero->CurrentHealth() / hero->BaseMaxHealthFloat());
        }
    }
    return lost;
}

void BattleController::hideGesture() {
    if (std::exchange(_shownGesture, std::nullopt)) {
        _battleScreen->gestureManager()->endGestureTime();
    }
}

void BattleController::releaseGesture() {
    _shownGesture.reset();
    _sequenceController->prepareGesture(false);
    _sequenceController->turnOffCurrentQTESlowmo();
}

void BattleController::changeGestureEnabled(bool enabled) {
    _battleScreen->gestureManager()->gestureEnable = enabled;
}

void BattleController::gestureComplete(QTEResult result) {
    if (_shownGesture) {
        _statistics.qteComplete[*_shownGesture].push_back(result);
    }
    releaseGesture();
    _gestureResult = result;
    // The enemy's attacks come with their outcome: for them the result only chooses the next shot.
    if (!_awaitsResult) {
        return;
    }

    generateBattleStepWithResult(result);
    const Ptr<BattleStep> outcome = _battleModel->currentStep();
    // The battle model makes a step for every result, an empty one when its generator has none, so this only keeps a
    // model that broke that promise from ending the battle; no model of ours reaches it, and none can be put in its
    // place, so it is left without a test.
    if (!outcome) {
        _log->LogError(LogTag, "A gesture completed with no step to carry its result");
        return;
    }
    _sequenceController->prepareShotWithType(outcome->getCutsceneType(true));
    if (outcome->ActionType() == SequenceType::FreeAttack) {
        _qteFreeAttackDone += result == QTEResult::Good ? 1 : 0;
        // The lessons' free-attack trigger waits for a hit or for a miss, so the event tells which it was. It is
        // raised once the outcome's shot is chosen, so that a lesson which moves on at this event acts on the shot
        // that will play rather than on one about to be switched off.
        onFreeAttackQTEComplete(isGestureSuccess());
    } else if (isGestureSuccess()) {
        ++_qteDone;
    }
    if (outcome->PassiveAbility) {
        showPortraitSpecialName(outcome->PassiveAbility->AbilityName);
    }
}

void BattleController::gestureData(std::optional<int> heroId) {
    _gestureData = heroId;
    ++_statistics.qteSelectedDone;
    releaseGesture();
}

// Tactics

// Our shot that offers the choice lasts as long as the choice may stay open. When none is opened it has nothing to
// wait for, and would only hold up every attack of a battle without tactics, so it ends at once.
void BattleController::showTactics() {
    const bool usesTactics = !isAutoBattle() && _battleSettings->isUseTactics;
    if (usesTactics) {
        onTacticsShowed();
    }
    if (usesTactics && _battleStep->turnSide() == HeroSide::Player) {
        _isTacticChoiceOpen = true;
        _offeredTactics = tacticsToOffer();
        _battleScreen->showTactics(_offeredTactics);
        return;
    }
    _sequenceController->stopShotwithDelay(0);
}

// A quest that names tactics offers only those of them that the crew has, in its order; one that names none of them
// leaves the choice as it was, so that a slip in quest data never takes it away.
List<Ptr<BattleTacticExtension>> BattleController::tacticsToOffer() {
    const List<Ptr<BattleTacticExtension>> all = _battleModel->getTactics();
    if (!onTacticSet) {
        return all;
    }
    // A copy: the quest that answers lets go of the hook while it answers.
    const Delegate<List<std::string>()> ask = onTacticSet;
    List<Ptr<BattleTacticExtension>> named;
    for (const std::string& name : ask()) {
        const auto isNamed = [&](const Ptr<BattleTacticExtension>& tactic) { return tactic->TacticName == name; };
        if (const Ptr<BattleTacticExtension> tactic = all.find(isNamed); tactic && !named.contains(tactic)) {
            named.push_back(tactic);
        }
    }
    return named.empty() ? all : named;
}

void BattleController::tacticsSelected(int id, bool isTacticSelected) {
    if (!std::exchange(_isTacticChoiceOpen, false)) {
        return;
    }
    onTacticSelected();
    // The choice counts in what it showed; the model counts in all the crew's tactics.
    const int index = _offeredTactics.hasIndex(id) ? _battleModel->getTactics().indexOf(_offeredTactics[id]) : -1;
    _battleModel->setTactic(index);
    ++_statistics.playerTacticsSelected.at(index + 1);
    if (isTacticSelected) {
        _sequenceController->stopShotwithDelay(kSecondsAfterTacticChoice);
    }
}

void BattleController::showCurrentTactic() {
    if (_battleSettings->isUseTactics && currentTurn()) {
        _battleScreen->setCurrentTactic(isPlayerTurn());
    }
}

// Pace

void BattleController::skipCutscene() {
    _isNewSequence = false;
    _battleScreen->unLetterboxing(bindWeak(this, [this] {
        if (!_isNewSequence && !_isShutDown) {
            _sequenceController->stopSequence();
        }
    }));
}

void BattleController::onChangeSpeed(float newSpeed) {
    if (newSpeed == 0) {
        _sequenceController->pauseShot();
        Time::setTimeScale(0);
    } else {
        _sequenceController->setSpeed(newSpeed);
        _sequenceController->resumeShot();
    }
}

// Early ends

// The end is played on the stage of the last wave: a skip that crossed into a later wave brings that wave's models,
// which is why the models are hidden only after the battle has been computed.
void BattleController::onAutobattleSkip() {
    cutToEnd(bindWeak(this, [this] {
        const int shownWave = _battleModel->getCurrentSet();
        _battleModel->generateBattle();
        if (_battleModel->getCurrentSet() != shownWave) {
            heroesManager()->createHeroes(_battleModel->getHeroes());
        }
    }));
}

void BattleController::surrender() {
    _statistics.isSurrender = true;
    finishBattleImmediately(false, BattleReason::Finish);
}

void BattleController::onSuspended(const Payload& seconds) {
    if (battleType() != BattleType::Tournament && battleType() != BattleType::ClanWar) {
        return;
    }
    const std::int64_t frame = Time::frameCount();
    if (!_lastSuspensionFrame || frame - *_lastSuspensionFrame > FrameCountSuspendMinDiff) {
        ++_statistics.suspendCount;
    }
    _lastSuspensionFrame = frame;
    _statistics.suspendTime += seconds.as<double>();

    const BattleParametersData& tuning = *_battleModel->battleParameters()->parameters();
    const SuspendLimits time = limitsOf(tuning.suspend_time, kSuspendSeconds);
    const SuspendLimits count = limitsOf(tuning.suspend_count, kSuspendCounts);
    if (_statistics.suspendCount == count.warning || _statistics.suspendTime >= time.warning) {
        _battleScreen->showSuspendedMessage();
    }
    if (_statistics.suspendCount >= count.loss || _statistics.suspendTime >= time.loss) {
        finishBattleImmediately(false, BattleReason::Suspend);
    }
}

// It shares `cutToEnd` with the skip of an auto-battle, which pauses the shot before the decision and hides the
// heroes after it. All of that runs in one call behind the fader, so the order cannot be seen: the gestures are off
// and the heroes hidden before the screen clears again.
void BattleController::finishBattleImmediately(bool win, BattleReason reason) {
    cutToEnd(bindWeak(this, [this, win, reason] {
        changeGestureEnabled(false);
        for (const Ptr<GOHero>& hero : _battleModel->getHeroes(win ? HeroSide::Enemy : HeroSide::Player)) {
            hero->setCurrentHealth(0);
        }
        _battleModel->battleFinish(win, reason);
    }));
}

void BattleController::cutToEnd(Action<> decideBattle) {
    if (_battleModel->isBattleComplete()) {
        return;
    }
    const auto behindFader = [this, decideBattle] {
        // The fight went on while the screen darkened.
        if (_isShutDown || _battleModel->isBattleComplete()) {
            return;
        }
        _sequenceController->pauseShot();
        decideBattle();
        heroesManager()->hideAllHeroes();
        playFrom(BattleStateType::End);
        _battleScreen->hideCurrentTactic(true);
        _battleScreen->setAutobattleButtonsShowed(false);
        _sequenceController->resumeShot();
    };
    _battleScreen->blinkFader(FaderBlinkTime, bindWeak(this, behindFader));
}

} // namespace tw
