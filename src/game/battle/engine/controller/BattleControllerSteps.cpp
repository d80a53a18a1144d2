// The loop that takes one step after another, and the battle's end.

#include "base/Format.h"
#include "base/Numbers.h"
#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/BattleUtility.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/modifications/IModification.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/sequences/SequenceController.h"

namespace tw {
namespace {

using namespace SequenceTypeExtention;

// Drives the battle as a loop over steps. playFrom calls showNextStep until it returns true, which
// means that a cutscene has started or that nothing more is to follow for now; the next call to
// playNextSequence resumes the loop. Each pass clears the fields of the last step, picks a state,
// lets takeStep replace _battleState and _battleStep, and then starts the cutscene and updates the
// portraits. The end has its own order: battleFinished must have set _isBattleEndSended before
// showEndDialog does anything.
int actorOf(const Ptr<BattleStep>& step) {
    return step && !step->Heroes.empty() ? step->Heroes.front()->Id : -1;
}

List<int> killedFlags(const List<Ptr<GOHero>>& heroes) {
    // The flags keep the order of the heroes: alive, dead, alive gives 0, 1, 0.
    return heroes.map([](const Ptr<GOHero>& hero) { return hero->IsLive() ? 0 : 1; });
}

} // namespace

bool BattleController::isPlayerTurn() const {
    const Ptr<BattleStep> step = _battleModel->currentStep();
    // Before the first step there is no side to ask, and the turn counts as the player's.
    return !step || step->turnSide() == HeroSide::Player;
}

void BattleController::playNextSequence() {
    playFrom(std::nullopt);
}

// Steps that have nothing to show are passed over here, in a loop: a whole battle may consist of them.
void BattleController::playFrom(std::optional<BattleStateType> withState) {
    // The exchange hands the requested state to the first pass only; later passes get nullopt and
    // choose for themselves. Without it, a forced state with nothing to show would be repeated on
    // every pass.
    while (!_isShutDown && !showNextStep(std::exchange(withState, std::nullopt))) {
    }
}

// False when another step must follow at once.
bool BattleController::showNextStep(std::optional<BattleStateType> withState) {
    _battleScreen->hideCurrentTactic(false);
    _isNewSequence = true;
    // showDamage sets this flag and then ignores further calls, so each step must clear it to have
    // its damage shown.
    _damageShowed = false;
    _isAbilityState = false;
    _isTacticChoiceOpen = false;
    _gestureResult.reset();

    // A finished segment overrides both the caller's state and a pending interruption, since
    // chooseState isn't asked when withState is set.
    if (_battleModel->isBattleSegmentComplete() && !_battleModel->isBattleComplete()) {
        _log->Log(LogTag, "Start new segment");
        startNewSegment();
        withState = BattleStateType::PhaseEnd;
    }
    const BattleStateType state = withState ? *withState : chooseState();
    // Cleared only after chooseState has read it; left set, it would be chosen again at every
    // step.
    _interruptingState.reset();
    // beginEnd has side effects and runs only if both tests before it hold. When it reports no end
    // sequence, the loop stops here without taking a step.
    if (state == BattleStateType::End && _battleModel->isBattleComplete() && !beginEnd()) {
        return true;
    }
    // Must come before takeStep, which records the new state: the comparison is with the state
    // being left, so the loop's setup runs on entry and not on each repeat.
    if (state == BattleStateType::EndLoop && !isState(BattleStateType::EndLoop)) {
        beginEndLoop();
    }

    takeStep(state);
    // A free defence whose gesture was lost has no cutscene of its own; the loop goes straight on
    // to the next step.
    if (_battleStep->ActionType() == SequenceType::FreeDefend && _battleStep->isQTEWin == false) {
        return false;
    }
    const Ptr<CutsceneSequence> sequence = prepareNextSequence();
    if (!sequence) {
        // Without a cutscene no gesture comes to settle the player's attack, which would leave the turn open.
        if (_awaitsResult) {
            generateBattleStepWithResult(QTEResult::Normal);
        }
        return state == BattleStateType::EndLoop; // which would follow itself for ever
    }

    logBattle(*_log, LogTag, "Is shooter sequence: {0}", sequence->isShooting);
    onPlayNextSequence(sequence);
    _sequenceController->playSequence(sequence);
    if (state == BattleStateType::Selector) {
        onSelector(!getHatedEnemies().empty());
    }
    showTurn();
    showModificationOnDodge(state);
    _battleScreen->setDefaultBloom();
    // Surrender is offered only during the enemy's turn, while the battle is still open.
    _battleScreen->setCanShowSurrenderButton(_battleSettings->canSurrend && !isPlayerTurn() &&
                                             !_battleModel->isBattleComplete());
    return true;
}

BattleStateType BattleController::chooseState() {
    // An interruption goes before the normal successor of the current state. With neither, this is
    // the first step, and the flow decides whether the start sequence is shown.
    if (_interruptingState) {
        return *_interruptingState;
    }
    if (_battleState) {
        return _battleState->getNextState();
    }
    return _battleFlowParameters->isShowStartSequence ? BattleStateType::AlliesPresent
                                                      : BattleStateHelper::getBattleState(*_battleModel);
}

void BattleController::takeStep(BattleStateType state) {
    // Read before _battleStep is replaced, for the comparison below.
    const int lastActor = actorOf(_battleStep);
    _stateType = state;
    _battleState = BattleStateHelper::makeState(state, _battleModel, this, _log);
    _battleStep = _battleState->getNextStep();
    if (state == BattleStateType::Selector) {
        _gestureData.reset();
    }

    const SequenceType action = _battleStep->ActionType();
    // Marks an attack whose outcome is still open. generateBattleStepWithResult clears the flag,
    // so showNextStep settles the attack itself only if no one has done so.
    _awaitsResult = state == BattleStateType::Action && (action == SequenceType::Hit || isFreeAtack(action));
    // Two steps in a row led by hero 2 notify once, a change from 2 to 5 notifies again. A step
    // without heroes counts as actor -1. The result is refreshed first, so that listeners find
    // current figures.
    if (!_battleModel->isWin() && actorOf(_battleStep) != lastActor && onNewBattleStep) {
        updateBattleResult();
        onNewBattleStep();
    }
    if (state == BattleStateType::End || isFatality(action)) {
        TutorialTip::removeAll();
    }
}

void BattleController::generateBattleStepWithResult(QTEResult result) {
    _awaitsResult = false;
    _battleModel->generateNextBattleStepWithQTE(result);
}

// The portraits

// The steps of the other states (a wave arriving, the end) mark their heroes too, but name nothing: they are no turn,
// and their action would read as a nameless special.
void BattleController::showTurn() {
    if (!_battleModel->currentStep()) {
        return;
    }
    // Stays empty in the Selector state, so the portraits are told of no defenders there.
    List<int> defenders;
    if (!isState(BattleStateType::Selector)) {
        for (const Ptr<BattleStepHero>& hero : _battleStep->Heroes) {
            if (hero->Role == HeroRole::Defender) {
                defenders.push_back(hero->Id);
            }
        }
    }
    panel()->animateNewTurn(defenders);
    if (!isTurnOnShow()) {
        return;
    }
    showActionName(*_battleStep);
    if (isState(BattleStateType::Action)) {
        showTacticOf(_battleStep->ActionType());
    }
}

void BattleController::showActionName(const BattleStep& step) {
    const SequenceType action = step.ActionType();
    if (isSpecial(action)) {
        showPortraitSpecialName(step.SpecialName);
    } else if (step.PassiveAbility) {
        // Read by countFreeAttackShot, which then leaves the portrait's text alone; showNextStep
        // clears it for the next step.
        _isAbilityState = true;
        showPortraitSpecialName(step.PassiveAbility->AbilityName);
    }

    if (isPoison(action)) {
        showPortraitState(step.Heroes[0]->Id, "battle/action/poisoned/name", true);
    } else if (action == SequenceType::Stun || action == SequenceType::StunDefend) {
        showPortraitState(step.Heroes[0]->Id, "battle/action/stunned/name", true);
    } else if (isDodge(action)) {
        // A dodge is shown on the step's second hero, the states above on the first, so a dodge
        // step must carry at least two heroes.
        showPortraitState(step.Heroes[1]->Id, "battle/action/dodge/name", false);
    }
}

void BattleController::showModificationOnDodge(BattleStateType state) {
    // Either sign is enough: a dodge may be the state itself or only the action of the step.
    const bool isDodged = state == BattleStateType::Dodge || isDodge(_battleStep->ActionType());
    if (isDodged && generator()->modification()->isShowOnDodge()) {
        _battleScreen->showModification();
    }
}

// The player sees the tactics that the computer chose, for either side.
void BattleController::showTacticOf(SequenceType action) {
    const bool isEnemyAttack = action == SequenceType::Defend || action == SequenceType::DefendDeath;
    const bool isAutoAttack = action == SequenceType::Hit && isAutoBattle() && isPlayerTurn();
    if (_battleSettings->isUseTactics && (isEnemyAttack || isAutoAttack)) {
        _battleScreen->showCurrentTactic(_battleModel->getCurrentTactic(), isAutoAttack);
    }
}

void BattleController::showPortraitState(int heroId, const char* key, bool isPoisonOrStun) {
    panel()->showState(heroId, _localization->localizedOrKey(key), isPoisonOrStun);
}

void BattleController::showPortraitSpecialName(const std::string& abilityName) {
    // The actor comes from the model's step, not from _battleStep. Without a step the id is -1,
    // and nothing is shown if the panel has no portrait for it.
    const int heroId = actorOf(_battleModel->currentStep());
    const Ref<BattlePortrait> portrait = panel()->getPortraitById(heroId);
    if (!portrait) {
        return;
    }
    std::string description;
    const auto isNamed = [&](const Ptr<GOHeroAbility>& ability) { return ability->AbilityName == abilityName; };
    // An ability that the hero doesn't list still gets its name shown, with an empty description.
    if (const Ptr<GOHeroAbility> ability = _battleModel->getHero(heroId)->HeroAbilities.find(isNamed)) {
        description = StringInjectExtension::Inject(
            _localization->localizedOrKey("hero/ability", abilityName, "description_battle"), *ability);
    }
    portrait->showSpecialName(_localization->localizedOrKey("hero/ability", abilityName, "name"), description);
}

List<int> BattleController::getHatedEnemies() const {
    List<int> hated;
    const Ptr<BattleStepHero> attacker = _battleStep->firstWithRole(HeroRole::Attacker);
    const Ptr<GOHeroAbility> hate =
        attacker ? BattleUtility::getAbility(_battleModel->getHero(attacker->Id), AbilityType::Faction) : nullptr;
    for (const Ptr<BattleStepHero>& hero : _battleStep->Heroes) {
        // hate is set only if there is an attacker, so testing it first also guards the use of
        // attacker.
        if (hate && hero->Side != attacker->Side && _battleModel->getHero(hero->Id)->Faction == hate->target_faction) {
            hated.push_back(hero->Id);
        }
    }
    return hated;
}

// The end

// False when the flow shows no end sequence.
bool BattleController::beginEnd() {
    // Has to come first: showEndDialog does nothing until the end has been reported.
    battleFinished();
    if (!_battleFlowParameters->isShowEndSequence) {
        showEndDialog();
        return false;
    }
    // Removing the old handler first keeps the dialog from being bound twice if the end is begun
    // again.
    _battleScreen->onUnletterboxing.removeAll(this);
    _battleScreen->onUnletterboxing += bindWeak(this, &BattleController::showEndDialog);
    return true;
}

void BattleController::beginEndLoop() {
    showEndDialog();
    _battleScreen->toggleUI(BattleInterface::BattleComplete);
    if (const Ref<CutscenePlayer> player = SceneObject::findOfType<CutscenePlayer>()) {
        player->retainCameraPosition = true;
    }
}

void BattleController::updateBattleResult() {
    BattleResult& result = *_battleResult;
    // In auto battle the gesture counts in the result keep whatever they held before.
    if (!isAutoBattle()) {
        result.qteWinCount = _qteDone;
        result.qteFreeAttackCount = _qteFreeAttackDone;
    }
    result.dmg = truncateToInt(generator()->dmg());
    result.dmg_taken = truncateToInt(generator()->dmg_taken());
    result.heal = truncateToInt(generator()->heal());
    result.enemySetKilled = _battleModel->getKilledSet();
    result.turn_count = generator()->heroesTurnsCount();

    const List<Ptr<GOHero>> team = _battleModel->getHeroes(HeroSide::Player);
    const auto isUnhurt = [](const Ptr<GOHero>& hero) {
        // Up to one point of missing health still counts as unhurt: 249.2 of 250 passes, 248
        // doesn't.
        return hero->BaseMaxHealthFloat() - hero->CurrentHealth() <= 1;
    };
    result.team_killed = killedFlags(team);
    result.enemy_killed = killedFlags(_battleModel->getHeroes(HeroSide::Enemy));
    result.flawless_victory = team.all(isUnhurt) ? 1 : 0;
}

void BattleController::battleFinished() {
    // The end is reported once. Without a listener the flag stays unset, so the end dialog stays
    // closed too.
    if (_isBattleEndSended || !onBattleEnd) {
        return;
    }
    if (_battleScreen) {
        _battleScreen->setSkipTutorialButtonVisible(false);
    }
    // Set before the callbacks below, so that a call coming back here from one of them returns at
    // once.
    _isBattleEndSended = true;
    // The listeners of onBattleEnd may read the result, so it is brought up to date before they
    // are called.
    updateBattleResult();
    if (_battleScreen && !_battleModel->getLastEnemiesSet().empty()) {
        _battleScreen->onBattleEnd();
    }
    onBattleEnd();
}

void BattleController::showEndDialog() {
    if (_isBattleEndSended) {
        onShowEndDialog();
    }
}

} // namespace tw
