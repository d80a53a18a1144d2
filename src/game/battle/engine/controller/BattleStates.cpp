/*
 * Turns the condition of the battle model into the step to show, the query that finds its cutscene
 * and the state that follows. makeState builds the object for a state type; the step comes first,
 * the query is built from it, and getNextState comes last because it may change the generator. The
 * states carry no progress themselves, so everything that passes from one to the next lives in the
 * model, its generator and the controller. The usual round is Selector or Action, with Dodge in
 * between where needed, until getBattleState answers End, which leads to EndLoop.
 */
#include "game/battle/engine/controller/BattleStates.h"

#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/modifications/IModification.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/sequences/SequenceManager.h"

namespace tw {
namespace {

using Category = CutsceneSequenceCategory;
using StepHeroes = List<Ptr<BattleStepHero>>;

enum class Life { Dead, Alive };

// Joins the groups in the order given, so the caller decides how the heroes are ordered in the
// step. An empty group adds nothing, which lets callers pass a group that may have nobody in it.
Ptr<BattleStep> stepOf(std::initializer_list<StepHeroes> groups) {
    const auto step = make<BattleStep>();
    for (const StepHeroes& group : groups) {
        step->Heroes.append(group);
    }
    return step;
}

// By default a state shows the model's current step again and lets getBattleState choose what
// follows; subclasses override just what differs. The controller is held weakly, so a state does
// not keep it alive and relies on it still existing when a method uses it.
class BattleState : public IBattleState {
public:
    BattleState(Ptr<IBattleModel> model, const Ptr<IBattleController>& controller, Ptr<ILog> log)
        : _model(std::move(model)), _controller(controller), _log(std::move(log)) {}

    Ptr<BattleStep> getNextStep() override { return _model->currentStep(); }
    BattleStateType getNextState() override { return BattleStateHelper::getBattleState(*_model); }

protected:
    // Each entry keeps the role it has in the step, while hero type and name are looked up in the
    // model. The ids in a step must therefore be ones that getHero accepts.
    SequenceQuery queryWithHeroes(const BattleStep& step) const {
        SequenceQuery query;
        query.heroes = step.Heroes.map([this](const Ptr<BattleStepHero>& entry) {
            const Ptr<GOHero> hero = _model->getHero(entry->Id);
            return HeroQuery{entry->Role, hero->heroType, hero->HeroName};
        });
        return query;
    }

    SequenceQuery queryOf(Category category, const BattleStep& step) const {
        SequenceQuery query = queryWithHeroes(step);
        query.categories = List<Category>{category};
        return query;
    }

    // A hero's id is its position in the model's whole list, counted before filtering. With a
    // living player hero, a dead enemy and a living enemy, asking for living enemies gives one
    // entry with id 2; numbering the matches instead would make queryWithHeroes look up the wrong
    // hero.
    StepHeroes getStepHeroes(HeroSide side, Life life, HeroRole role) const {
        StepHeroes found;
        const List<Ptr<GOHero>> heroes = _model->getHeroes();
        for (int id = 0; id < heroes.count(); ++id) {
            if (heroes[id]->Side == side && heroes[id]->IsLive() == (life == Life::Alive)) {
                found.push_back(make<BattleStepHero>(id, role, side));
            }
        }
        return found;
    }

    static constexpr char LogTag[] = "BattleState";

    Ptr<IBattleModel> _model;
    Weak<IBattleController> _controller;
    Ptr<ILog> _log;
};

class AlliesPresentBattleState final : public BattleState {
public:
    using BattleState::BattleState;

    // Takes the whole line-up, living or not. The count is read before the push, so the ids run 0,
    // 1, 2 and equal the positions in getHeroes, the same numbering as in getStepHeroes.
    Ptr<BattleStep> getNextStep() override {
        const auto step = make<BattleStep>();
        for (const Ptr<GOHero>& hero : _model->getHeroes()) {
            const HeroRole role = hero->Side == HeroSide::Player ? HeroRole::Attacker : HeroRole::Defender;
            step->Heroes.push_back(make<BattleStepHero>(step->Heroes.count(), role, hero->Side));
        }
        return step;
    }

    SequenceQuery getSequenceQuery(const BattleStep& step) const override {
        SequenceQuery query = queryOf(Category::Start, step);
        query.arena = _controller->currentArena();
        // The name is set just for a non-empty modifier. Left unset it stays open, whereas an
        // empty string would ask for the unnamed sequences.
        if (std::string intro = _model->battleGenerator()->modification()->introModifier(); !intro.empty()) {
            query.specialName = std::move(intro);
        }
        return query;
    }
};

class ActionBattleState final : public BattleState {
public:
    using BattleState::BattleState;

    // Unlike the base, this asks the model to generate a step, so it belongs once to each pass
    // through the state. getNextState reads the result back through currentStep.
    Ptr<BattleStep> getNextStep() override { return _model->generateNextBattleStep(); }

    SequenceQuery getSequenceQuery(const BattleStep& step) const override {
        SequenceQuery query = queryWithHeroes(step);
        // No category is set for an action; the step's action type does the narrowing.
        query.actions = List<SequenceType>{step.ActionType()};
        query.arena = _controller->currentArena();
        // An ordinary attack asks for the unnamed sequences. A step without a name (a stunned hero's turn, a dodged
        // free attack) is no particular move of its action, so any sequence of that action suits it: the name is left
        // open.
        if (step.SpecialName == BattleStep::AttackName) {
            query.specialName = std::string();
        } else if (!step.SpecialName.empty()) {
            query.specialName = step.SpecialName;
        }
        return query;
    }

    // A dodged free attack still has its consequence to show, so the turn stays open and
    // DodgeBattleState ends it. On the other path the turn ends here, which keeps it to one
    // turnEnd for each action. The call precedes the choice of state because getBattleState looks
    // at the front of the turn order.
    BattleStateType getNextState() override {
        const Ptr<BattleStep> step = _model->currentStep();
        if (SequenceTypeExtention::isDodge(step->ActionType()) && step->SpecialName == BattleStep::FreeAttackName) {
            return BattleStateType::Dodge;
        }
        _model->battleGenerator()->turnEnd();
        return BattleState::getNextState();
    }
};

/// The consequence of a dodged free attack.
class DodgeBattleState final : public BattleState {
public:
    using BattleState::BattleState;

    // The step is still the one the action produced, since getNextStep is inherited, and it must
    // contain a defender. The action type follows the attacker's side: a dodging player means an
    // enemy attacked, which gives DodgeDefend, and a dodging enemy gives Dodge.
    // SequenceChooser::allSequences divides the two types between the sides in the same way.
    SequenceQuery getSequenceQuery(const BattleStep& step) const override {
        const bool playerDodges = step.firstWithRole(HeroRole::Defender)->Side == HeroSide::Player;
        SequenceQuery query = queryOf(Category::Consequence, step);
        query.specialName = "";
        query.actions = List<SequenceType>{playerDodges ? SequenceType::DodgeDefend : SequenceType::Dodge};
        return query;
    }

    // Ends the turn that ActionBattleState left open when it chose this state.
    BattleStateType getNextState() override {
        _model->battleGenerator()->turnEnd();
        return BattleState::getNextState();
    }
};

class SelectorBattleState final : public BattleState {
public:
    using BattleState::BattleState;

    // Builds a step for display without generating a move. The attacker can be entered as a Player
    // hero without a check because getBattleState picks this state only when isSelector has found
    // a Player hero at the front of the turn order. The targets keep the order of getEnemies.
    Ptr<BattleStep> getNextStep() override {
        const int attacker = _model->battleGenerator()->getTurnOrder().front()->heroId;
        const auto asTarget = [](int id) { return make<BattleStepHero>(id, HeroRole::Defender, HeroSide::Enemy); };
        return stepOf({{make<BattleStepHero>(attacker, HeroRole::Attacker, HeroSide::Player)},
                       BattleStateHelper::getEnemies(*_model).map(asTarget)});
    }

    SequenceQuery getSequenceQuery(const BattleStep& step) const override { return queryOf(Category::Selector, step); }

    // Hands the chosen hero to the generator before the Action state asks for the next step.
    // Without a choice the generator is told nothing and the battle goes on to Action all the
    // same. The turn is not ended, as the selecting hero has yet to act.
    BattleStateType getNextState() override {
        if (const std::optional<int> target = _controller->getLastGestureData()) {
            _model->battleGenerator()->setNextEnemy(_model->getHero(*target));
        }
        return BattleStateType::Action;
    }
};

// Shows the current step in the Neutral category and leaves the turn as it is; the inherited
// getNextState then picks the state for the turn to come.
class NeutralBattleState final : public BattleState {
public:
    using BattleState::BattleState;

    SequenceQuery getSequenceQuery(const BattleStep& step) const override { return queryOf(Category::Neutral, step); }
};

class EndBattleState : public BattleState {
public:
    using BattleState::BattleState;

    // The winners take the attacker role and the losers' dead the Dead role. After a loss the
    // winners are the living enemies of the last wave, and in hard mode player heroes who are
    // still alive join as defenders. In other modes that third group is empty and adds nothing.
    Ptr<BattleStep> getNextStep() override {
        if (isWin()) {
            return stepOf({getStepHeroes(HeroSide::Player, Life::Alive, HeroRole::Attacker), fallen()});
        }
        const StepHeroes survivors = getStepHeroes(HeroSide::Player, Life::Alive, HeroRole::Defender);
        return stepOf(
            {lastWave(Life::Alive, HeroRole::Attacker), fallen(), _model->isHardMode() ? survivors : StepHeroes()});
    }

    SequenceQuery getSequenceQuery(const BattleStep& step) const override {
        SequenceQuery query;
        query.categories = List<Category>{category()};
        query.specialName = specialName();
        query.arena = _controller->currentArena();
        // Only the roles are passed on, so the choice of an ending does not depend on which heroes
        // are left; type and name keep their default values.
        query.heroes = step.Heroes.map([](const auto& entry) { return HeroQuery{entry->Role, {}, {}}; });
        return query;
    }

    BattleStateType getNextState() override { return BattleStateType::EndLoop; }

protected:
    virtual Category category() const { return isWin() ? Category::EndWin : Category::EndLoss; }

    // Needs a decided battle, because the model's answer is optional and is read here without a
    // fallback.
    bool isWin() const { return _model->isWin().value(); }

    StepHeroes fallen() const {
        return isWin() ? lastWave(Life::Dead, HeroRole::Dead)
                       : getStepHeroes(HeroSide::Player, Life::Dead, HeroRole::Dead);
    }

private:
    // Matches ids against the last enemy set, so enemies outside that set are left out of the
    // ending even if the model still lists them.
    StepHeroes lastWave(Life life, HeroRole role) const {
        const List<int> wave = _model->getLastEnemiesSet();
        return getStepHeroes(HeroSide::Enemy, life, role).filter([&](const auto& hero) {
            return wave.contains(hero->Id);
        });
    }

    // The order of the checks settles overlaps. A loss in hard mode gives hard_mode even when the
    // turn limit ran out, and a win in the last treasure hunt battle gives th_last_win before the
    // limit is looked at. The limit applies to wins and losses alike, and the empty result asks
    // for unnamed sequences.
    std::string specialName() const {
        if (!isWin() && _model->isHardMode()) {
            return "hard_mode";
        }
        if (isWin() && _controller->isLastTreasureHuntBattle) {
            return "th_last_win";
        }
        return _controller->isTreasureHuntStepIsOver() ? "th_step_over" : "";
    }
};

/// Repeats until the screen is left.
class EndBattleStateLoop final : public EndBattleState {
public:
    using EndBattleState::EndBattleState;

    // Keeps just the fallen on show. The query and the next state are inherited, so the loop
    // category is used with the same special name and EndLoop follows itself.
    Ptr<BattleStep> getNextStep() override { return stepOf({fallen()}); }

private:
    Category category() const override { return isWin() ? Category::EndWinLoop : Category::EndLossLoop; }
};

/// The next wave arrives. From the third on, only its leader is presented.
class PhaseEndBattleState final : public BattleState {
public:
    using BattleState::BattleState;

    Ptr<BattleStep> getNextStep() override {
        const StepHeroes crew = getStepHeroes(HeroSide::Player, Life::Alive, HeroRole::Attacker);
        const StepHeroes wave = getStepHeroes(HeroSide::Enemy, Life::Alive, HeroRole::Defender);
        // The second wave is shown whole, together with the dead enemies. This test comes first,
        // so an empty second wave still gets this form and not the warning below.
        if (isSecondWave()) {
            return stepOf({crew, wave, getStepHeroes(HeroSide::Enemy, Life::Dead, HeroRole::Dead)});
        }
        if (wave.empty()) {
            // A wave that comes in already beaten has no leader to present; the crew is shown alone.
            _log->Log(LogLevels::Warning, LogTag, "The new enemy set has no live hero to present");
            return stepOf({crew});
        }
        // The leader is the first living enemy in the model's hero order.
        return stepOf({crew, {wave.front()}});
    }

    SequenceQuery getSequenceQuery(const BattleStep& step) const override {
        SequenceQuery query = queryOf(isSecondWave() ? Category::PhaseEnd : Category::PhaseEndBoss, step);
        query.arena = _controller->currentArena();
        return query;
    }

    // Buffs are updated before the next state is chosen, since isSelector reads Provoker, Stun and
    // Poisoned to decide whether the player may pick a target.
    BattleStateType getNextState() override {
        _model->battleGenerator()->updateBuffs();
        return BattleState::getNextState();
    }

private:
    bool isSecondWave() const { return _model->getCurrentSet() == 2; }
};

} // namespace

namespace BattleStateHelper {

Ptr<IBattleState> makeState(BattleStateType type, const Ptr<IBattleModel>& model,
                            const Ptr<IBattleController>& controller, const Ptr<ILog>& log) {
    switch (type) {
    case BattleStateType::AlliesPresent:
        return make<AlliesPresentBattleState>(model, controller, log);
    case BattleStateType::Dodge:
        return make<DodgeBattleState>(model, controller, log);
    case BattleStateType::Selector:
        return make<SelectorBattleState>(model, controller, log);
    case BattleStateType::Action:
        return make<ActionBattleState>(model, controller, log);
    case BattleStateType::End:
        return make<EndBattleState>(model, controller, log);
    case BattleStateType::EndLoop:
        return make<EndBattleStateLoop>(model, controller, log);
    case BattleStateType::PhaseEnd:
        return make<PhaseEndBattleState>(model, controller, log);
    // Neutral shares the return after the switch, which also catches a value outside the
    // enumeration, so the result is a state in every case.
    case BattleStateType::Neutral:
        break;
    }
    return make<NeutralBattleState>(model, controller, log);
}

// Completion is tested first, so the turn order is not consulted once the battle is over. Dodge,
// PhaseEnd and the other states are not chosen here; they are entered by other routes.
BattleStateType getBattleState(const IBattleModel& model) {
    if (model.isBattleComplete()) {
        return BattleStateType::End;
    }
    return isSelector(model) ? BattleStateType::Selector : BattleStateType::Action;
}

// The turn order must not be empty, as its front is read directly. Fewer than two enemies leave
// nothing to choose, so the selection is skipped and the battle goes straight to Action.
bool isSelector(const IBattleModel& model) {
    const Ptr<HeroTurnMeta> turn = model.battleGenerator()->getTurnOrder().front();
    const Ptr<GOHero> hero = model.getHero(turn->heroId);
    if (hero->Side != HeroSide::Player || turn->abilityType != AbilityType::Attack || getEnemies(model).count() < 2) {
        return false;
    }
    const HeroBuffs& buffs = *hero->HeroBuffs;
    // Poison counts as due until the model names this hero as the last one poisoned. For a
    // poisoned hero 1, a previous id of 0 blocks the selection, while a previous id of 1 lets the
    // same hero choose.
    const bool poisonIsDue = buffs.Poisoned() && turn->heroId != model.prevPoisonedHeroId();
    return !buffs.Provoker() && !buffs.Stun() && !poisonIsDue;
}

// Works from the turn order, not from the hero list: a living enemy without an Attack entry is
// missing, and entries with other ability types are passed over so that they do not repeat a hero.
List<int> getEnemies(const IBattleModel& model) {
    List<int> ids;
    for (const Ptr<HeroTurnMeta>& turn : model.battleGenerator()->getTurnOrder()) {
        const Ptr<GOHero> hero = model.getHero(turn->heroId);
        if (hero->IsLive() && hero->Side == HeroSide::Enemy && turn->abilityType == AbilityType::Attack) {
            ids.push_back(turn->heroId);
        }
    }
    return ids;
}

} // namespace BattleStateHelper
} // namespace tw
