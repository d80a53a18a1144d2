// Which sequence shows a step, who stands where in its shots, and which shot follows.

#include "base/Fields.h"
#include "base/Format.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/controller/SequenceChooser.h"
#include "game/battle/engine/controller/ShotBranches.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceLoader.h"

namespace tw {
namespace {

// Turns the controller's current step into what is seen. prepareNextSequence asks the battle state
// for a query, has the chooser pick a cutscene and gives it to the loader; prepareShot then fills
// a shot's slots with hero models, and getNextSocketId and getNextShot tell how play goes on from
// shot to shot. Two steps matter here: _battleStep, the one being shown, and currentTurn(), which
// is null outside a turn. When getNextSocketId sets _interruptingState it also stops the sequence,
// and chooseState picks that state for the next step.
bool isUnhurt(const Ptr<BattleStepHero>& hero) {
    return hero->Damage->fullDamage() == 0;
}

/// Hands out the heroes of a battle to the slots of one shot, each at most once.
class Casting {
public:
    Casting(const IBattleModel& model, const BattleStep& step, Ptr<BattleStep> outcome, bool isSetDeadHeroes)
        : _heroes(model.getHeroes()), _step(step), _outcome(std::move(outcome)), _isSetDeadHeroes(isSetDeadHeroes) {}

    /// -1 leaves the slot empty.
    int getHeroByRole(HeroRole role) {
        // The step's own heroes come first. Only attacker and defender slots fall back on a
        // bystander of the fitting side: with one defender in the step and two defender slots, the
        // second goes to another hero of the side opposite the turn's. Other roles stay empty.
        int id = participant(role);
        if (id < 0 && (role == HeroRole::Attacker || role == HeroRole::Defender)) {
            id = bystander(role == HeroRole::Attacker ? _step.turnSide() : getOppositeSide(_step.turnSide()));
        }
        // An empty slot records its -1 too, which can never match a bystander, as their ids start
        // at 0.
        _cast.push_back(id);
        return id;
    }

private:
    // Those who get away unhurt come first, as shots give the first slots to them.
    int participant(HeroRole role) const {
        const auto free =
            _step.Heroes.filter([&](const auto& hero) { return hero->Role == role && !_cast.contains(hero->Id); });
        // If heroes 4 and 5 both defend and the outcome has damage 30 for 4 and 0 for 5, the first
        // slot gets 5 and the next one 4. Without an outcome, or without an entry in it, nobody
        // counts as unhurt and the step's order decides.
        const Ptr<BattleStepHero> unhurt = free.find([&](const auto& hero) {
            const Ptr<BattleStepHero> entry = _outcome ? _outcome->entryOf(hero->Id) : nullptr;
            return entry && isUnhurt(entry);
        });
        if (unhurt) {
            return unhurt->Id;
        }
        return free.empty() ? -1 : free.front()->Id;
    }

    int bystander(HeroSide side) const {
        for (int id = 0; id < _heroes.count(); ++id) {
            // The index in the model's hero list serves as the id, so the lowest free id wins. The
            // dead are taken only if the shot asks for them.
            if (_heroes[id]->Side == side && (_heroes[id]->IsLive() || _isSetDeadHeroes) && !_cast.contains(id)) {
                return id;
            }
        }
        return -1;
    }

    List<Ptr<GOHero>> _heroes;
    // Held by reference, so the step must outlive the Casting.
    const BattleStep& _step;
    Ptr<BattleStep> _outcome;
    bool _isSetDeadHeroes;
    List<int> _cast;
};

bool isFree(SequenceType action) {
    return action == SequenceType::FreeAttack || action == SequenceType::FreeDefend;
}

} // namespace

Ptr<CutsceneSequence> BattleController::prepareNextSequence() {
    SequenceQuery query = _battleState->getSequenceQuery(*_battleStep);
    if (query.actions && _battleStep->isDeathType()) {
        // The death action replaces the whole list, not just the one entry, so the chooser can't
        // fall back on a cutscene in which the hero survives. A query without actions, or with
        // neither kind of defence, goes through unchanged.
        if (query.actions->contains(SequenceType::Defend)) {
            query.actions = List<SequenceType>{SequenceType::DefendDeath};
        } else if (query.actions->contains(SequenceType::FreeDefend)) {
            query.actions = List<SequenceType>{SequenceType::FreeDefendDeath};
        }
    }
    const Ptr<CutsceneSequence> sequence = _sequenceChooser->choose(query);
    // The caller must handle null: showNextStep then settles an open attack and goes on without a
    // cutscene.
    if (!sequence) {
        logMissingSequence();
        return nullptr;
    }
    // Once the battle is complete, a cutscene that can't be skipped leaves the interface mode as
    // it was.
    if (sequence->isSkipable) {
        _battleScreen->toggleUI(BattleInterface::LetterboxMode);
    } else if (!_battleModel->isBattleComplete()) {
        _battleScreen->toggleUI(BattleInterface::Battle);
    }
    _battleScreen->sequenceLoader()->loadSequence(sequence);
    return sequence;
}

void BattleController::logMissingSequence() const {
    // Outside a turn the model's step is an earlier turn's, which would describe the wrong step.
    std::string details = "Prepare";
    if (const Ptr<BattleStep> step = currentTurn()) {
        details = format("Action data: specialName: {0}, action: {1}, isDeath: {2}, heroes: ", step->SpecialName,
                         step->ActionType(), step->isDeathType());
        for (const Ptr<BattleStepHero>& entry : step->Heroes) {
            const Ptr<GOHero> hero = _battleModel->getHero(entry->Id);
            details += format("{0} ({1},{2}); ", hero->HeroName, entry->Role, hero->heroType);
        }
    }
    _log->LogError(LogTag, "Sequence not found! " + details);
}

void BattleController::prepareShot(const Ptr<SequenceShot>& shot) {
    castHeroes(*shot);

    const Ptr<BattleStep> turn = currentTurn();
    // The step's first hero decides the side; a step without heroes counts as not the player's.
    const bool isPlayerSide = !_battleStep->Heroes.empty() && _battleStep->Heroes.front()->Side == HeroSide::Player;
    const bool isFreeOrSpecial =
        turn && (isFree(turn->ActionType()) || SequenceTypeExtention::isSpecial(turn->ActionType()));
    _sequenceController->prepareGesture(shot->isQTEScene);
    _sequenceController->prepareSlowmo(isPlayerSide, isFreeOrSpecial && !shot->isQTEScene);
    if (turn) {
        _sequenceController->prepareShotWithType(turn->getCutsceneType(isGestureSuccess()));
        countFreeAttackShot(*turn);
    }
}

void BattleController::castHeroes(const SequenceShot& shot) {
    auto slots = shot.heroes;
    // Heroes are handed out first come, first served, so this order decides which slot gets the
    // unhurt hero.
    slots.sortBy([](const auto& slot) { return slot->internalHeroName; });
    // Only a turn's outcome tells who gets away unhurt; between turns the model's step is an old one.
    Casting casting(*_battleModel, *_battleStep, currentTurn(), shot.setDeadHeroes);
    for (const auto& slot : slots) {
        const int id = casting.getHeroByRole(slot->heroRole);
        if (id < 0) {
            continue;
        }
        const Ref<HeroController> model = heroesManager()->getHero(id);
        heroesManager()->setWeapons(model, _battleModel->getHero(id)->Weapon);
        _sequenceController->prepareHero(model, slot->internalHeroName);
    }
}

// A free attack is named at its second shot, when it is known to happen.
void BattleController::countFreeAttackShot(const BattleStep& step) {
    const SequenceType action = step.ActionType();
    if (isState(BattleStateType::Selector) || !isFree(action) ||
        (action == SequenceType::FreeAttack && _isAbilityState)) {
        // Starting from 0 again lets the next free attack be named afresh. A passive ability's
        // name already stands on the portrait when _isAbilityState is set, so such an attack isn't
        // counted; a free defence still is.
        _freeAttackShotId = 0;
    } else if (_freeAttackShotId++ == 1) {
        // The counter is compared before it grows: the first shot sees 0, the second sees 1 and
        // shows the name, the third sees 2 and shows nothing.
        showPortraitState(step.Heroes.front()->Id, "battle/action/freeattack/name", false);
    }
}

void BattleController::shotEnd() {
    heroesManager()->hideAllHeroes();
    hideGesture();
}

int BattleController::getNextSocketId(const Ptr<SequenceShot>& endedShot) {
    const Ptr<BattleStep> turn = currentTurn();
    if (!turn || _interruptingState) {
        return SequenceController::SuccessSocket;
    }
    // This is the action of the model's turn, which can differ from that of _battleStep: below, a
    // free attack is on show while the turn already says dodge.
    const SequenceType action = turn->ActionType();
    if (_battleStep) {
        // Only while the attack itself plays: the dodge that it turns into must not be stopped in its turn.
        if (_battleStep->SpecialName == BattleStep::FreeAttackName && isState(BattleStateType::Action) &&
            isGestureSuccess() && SequenceTypeExtention::isDodge(action)) {
            _interruptingState = BattleStateType::Dodge;
        } else if (_battleStep->ActionType() == SequenceType::Hit && _sequenceController->isFirstShot &&
                   _battleModel->isFatality()) {
            // Checked at the first shot only, so a hit that turns out fatal is cut short early and
            // the Action state is entered again.
            _interruptingState = BattleStateType::Action;
        }
    }
    if (_interruptingState) {
        _sequenceController->stopSequence();
        return SequenceController::SuccessSocket;
    }

    return ShotBranches::outcomeSocket(*turn, endedShot.get(), _gestureResult);
}

int BattleController::getNextShot(const List<Ptr<SequenceShot>>& shots) {
    const Ptr<BattleStep> turn = currentTurn();
    // Outside a turn no outcome can force a shot, so the choice is left to chance.
    return turn ? ShotBranches::forcedShot(*turn, shots) : ShotBranches::ByChance;
}

bool BattleController::checkAnimOnEnabled(const std::string& heroPosition, bool turnOffOnDeath) {
    const Ref<HeroController> model = _sequenceController->getHeroByPosition(heroPosition);
    // A position without a model counts as enabled, as does any call that doesn't ask about death.
    if (!turnOffOnDeath || !model) {
        return true;
    }
    const Ptr<GOHero> hero = _battleModel->getHero(heroesManager()->getHeroId(model));
    return hero && hero->IsLive();
}

} // namespace tw
