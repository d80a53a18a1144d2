// The kinds that wait for moments of a battle, change a battle or start one.

#include "base/Fields.h"
#include "base/Text.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIBattleMediator.h"
#include "game/battle/entry/mediators/GUIEncounterMediator.h"
#include "game/battle/entry/mediators/GUITutorialBattleMediator.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/BattleArena.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"

namespace tw {
namespace {

// Looked up anew at each use, since there may be no controller between battles. Every caller here
// tests the result for null before it touches the battle.
Ptr<BattleController> controller() {
    return BattleController::instance();
}

// Moments of a battle

struct BattleStartedTriggerData : BaseActionData {
    // All is the wildcard: with it, a start of whatever type ends the wait.
    BattleType battleType = BattleType::All;
    // False keeps the action alive after its end report, so it goes on listening until the node
    // completes.
    bool isAutoEnd = true;

    bool isActionAutoEnd() const override { return isAutoEnd; }

    TW_RECORD(BattleStartedTriggerData, BaseActionData);
};
// The order of the names is the order of the values in a quest file: the type first, the switch
// second. Moving a name changes what existing files mean.
TW_FIELDS(BattleStartedTriggerData, battleType, isAutoEnd);

/// Waits for the next battle to start, not one that already runs.
class BattleStartedTrigger final : public BaseAction {
public:
    using BaseAction::BaseAction;

    // The wait has two stages: first for a battle to be ready, then for that battle to start. The
    // subscription to the announcement stays in place even when a battle is ready now, so if that
    // one starts with an unwanted type, the next battle is tried too.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        BattleController::onBattleReady += bindWeak(this, &BattleStartedTrigger::battleReady);
        // Run by the entries before it as a battle gets ready, it would miss that battle's announcement: a battle that
        // is ready and has not begun to fight is the next to start.
        if (const Ptr<BattleController> battle = controller();
            battle && battle->isBattleReady() && !battle->fightStarted()) {
            battleReady();
        }
    }

private:
    // The second stage, run by the announcement or straight from Execute. The start is reported by
    // the battle object itself, so the handler has to be added to each battle anew.
    void battleReady() {
        _log->Log(LogTag, "Battle start trigger ready");
        if (const Ptr<BattleController> battle = controller()) {
            battle->addOnBattleIsStarted(bindWeak(this, &BattleStartedTrigger::battleStarted));
        }
    }

    void battleStarted(BattleType type) {
        const BattleType wanted = data<BattleStartedTriggerData>().battleType;
        _log->LogFormat(LogTag, "Battle start trigger executed:{0}=={1}", wanted, type);
        // With Tutorial wanted, a start of another type is passed over and the action waits on.
        if (wanted == BattleType::All || wanted == type) {
            actionEnd();
        }
    }

    // Undoes both stages. Binding the same object and method again gives a handler equal to the
    // one that was added, which is how the removal finds it. Without a controller there is no
    // battle to detach from.
    void shutdownActions(bool isHardShutdown) override {
        BaseAction::shutdownActions(isHardShutdown);
        BattleController::onBattleReady -= bindWeak(this, &BattleStartedTrigger::battleReady);
        if (const Ptr<BattleController> battle = controller()) {
            battle->removeOnBattleIsStarted(bindWeak(this, &BattleStartedTrigger::battleStarted));
        }
    }
};

struct BattleCompleteTriggerData : BaseActionData {
    bool checkOnlyWin = false;

    TW_RECORD(BattleCompleteTriggerData, BaseActionData);
};
// With this one field, a quest file gives the bare value instead of a list.
TW_FIELDS(BattleCompleteTriggerData, checkOnlyWin);

class BattleCompleteTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

private:
    std::string triggerName() const override { return GlobalEventsName::BattleComplete; }

    // A payload without a bool counts as a battle not won. With checkOnlyWin set, such a payload
    // or a false one leaves the trigger listening; without it, the payload is not looked at and
    // any outcome ends the action.
    void eventExecuted(const Payload& parameter) override {
        if (!data<BattleCompleteTriggerData>().checkOnlyWin || parameter.valueOr(false)) {
            actionEnd();
        }
    }
};

struct BattleEndClosedTriggerData : BaseActionData {
    TW_RECORD(BattleEndClosedTriggerData, BaseActionData);
};
TW_FIELDS(BattleEndClosedTriggerData);

// Ends when the end window of a battle closes, or at once when there is no battle.
class BattleEndClosedTrigger final : public BaseTrigger {
public:
    // Has to equal the name that the event carries for this window, or the trigger would never
    // match.
    static constexpr char BattleEndDialogName[] = "BattleEndWindow";

    using BaseTrigger::BaseTrigger;

    // Subscribes first and checks afterwards. Without a controller the battle is over and its
    // window may have closed already, so waiting for the event could last for ever.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        if (!controller()) {
            actionEnd();
        }
    }

private:
    std::string triggerName() const override { return GlobalEventsName::DialogClosed; }

    void eventExecuted(const Payload& parameter) override {
        // Only the end window counts: the closing of another dialog, or a payload without a name,
        // leaves the action waiting.
        if (parameter.valueOr(std::string()) == BattleEndDialogName) {
            actionEnd();
        }
    }
};

/// A battle action that ends on one event of the controller; `Hook` names it and says whether a report counts.
template <class Data>
class ControllerTrigger : public BattleAction {
public:
    using BattleAction::BattleAction;

protected:
    // The two hooks have to name the same event and the same handler, or shutdown would leave a
    // handler behind. They take a reference because the callers have tested the controller
    // already.
    virtual void subscribe(BattleController& battle) = 0;
    virtual void unsubscribe(BattleController& battle) = 0;

    // Runs within Execute when a battle is ready, otherwise at the announcement. The kind hears
    // only what the battle reports from then on; an event that came earlier is not made up for.
    void battleReady() override {
        if (const Ptr<BattleController> battle = controller()) {
            subscribe(*battle);
        }
    }

    // The base's part drops the handler of the announcement, then the kind detaches from the
    // current battle. This happens even if battleReady never ran, so unsubscribe must cope with a
    // handler that was never added.
    void shutdownActions(bool isHardShutdown) override {
        BattleAction::shutdownActions(isHardShutdown);
        if (const Ptr<BattleController> battle = controller()) {
            unsubscribe(*battle);
        }
    }

    // To be read once the base's Execute has taken the record, as is the case in the event
    // handlers.
    const Data& settings() const { return data<Data>(); }
};

struct CritAttackStartedTriggerData : BaseActionData {
    TW_RECORD(CritAttackStartedTriggerData, BaseActionData);
};
TW_FIELDS(CritAttackStartedTriggerData);

class CritAttackStartedTrigger final : public ControllerTrigger<CritAttackStartedTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    void subscribe(BattleController& battle) override { battle.onAttack += bindWeak(this, &Self::onAttack); }
    void unsubscribe(BattleController& battle) override { battle.onAttack -= bindWeak(this, &Self::onAttack); }

    // Attacks reported with false are passed over; the first one reported with true ends the
    // action.
    void onAttack(bool isPossibleCrit) {
        if (isPossibleCrit) {
            actionEnd();
        }
    }

    using Self = CritAttackStartedTrigger;
};

struct EnemySelectorStartedTriggerData : BaseActionData {
    // Narrows the wait to selections reported as hated; false accepts both sorts.
    bool onlyIfHate = false;

    TW_RECORD(EnemySelectorStartedTriggerData, BaseActionData);
};
TW_FIELDS(EnemySelectorStartedTriggerData, onlyIfHate);

class EnemySelectorStartedTrigger final : public ControllerTrigger<EnemySelectorStartedTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    void subscribe(BattleController& battle) override { battle.onSelector += bindWeak(this, &Self::onSelect); }
    void unsubscribe(BattleController& battle) override { battle.onSelector -= bindWeak(this, &Self::onSelect); }

    // In an auto battle no selection counts, whatever the settings. Otherwise only onlyIfHate true
    // with isHated false is passed over, and the other three combinations end the action. The mode
    // is asked at each report, so once auto battle is off, the next selection can count.
    void onSelect(bool isHated) {
        const Ptr<BattleController> battle = controller();
        if ((battle && battle->isAutoBattle()) || (settings().onlyIfHate && !isHated)) {
            return;
        }
        actionEnd();
    }

    using Self = EnemySelectorStartedTrigger;
};

struct FreeAttackStartedTriggerData : BaseActionData {
    TW_RECORD(FreeAttackStartedTriggerData, BaseActionData);
};
TW_FIELDS(FreeAttackStartedTriggerData);

class FreeAttackStartedTrigger final : public ControllerTrigger<FreeAttackStartedTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    void subscribe(BattleController& battle) override { battle.onFreeAttack += bindWeak(this, &Self::started); }
    void unsubscribe(BattleController& battle) override { battle.onFreeAttack -= bindWeak(this, &Self::started); }
    // The event passes no arguments, while actionEnd takes an optional result, and a default
    // argument does not carry over into a bound method. This method bridges the two.
    void started() { actionEnd(); }

    using Self = FreeAttackStartedTrigger;
};

struct FreeAttackCompleteTriggerData : BaseActionData {
    // Names the result that is waited for, so false waits for a failed attempt and does not mean
    // that either result will do.
    bool checkSuccess = false;

    TW_RECORD(FreeAttackCompleteTriggerData, BaseActionData);
};
TW_FIELDS(FreeAttackCompleteTriggerData, checkSuccess);

class FreeAttackCompleteTrigger final : public ControllerTrigger<FreeAttackCompleteTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    void subscribe(BattleController& battle) override {
        battle.onFreeAttackQTEComplete += bindWeak(this, &Self::freeAttackQTEComplete);
    }
    void unsubscribe(BattleController& battle) override {
        battle.onFreeAttackQTEComplete -= bindWeak(this, &Self::freeAttackQTEComplete);
    }

    // Compared for equality: with checkSuccess false, a success is passed over and the action
    // waits on until a failure is reported.
    void freeAttackQTEComplete(bool isSuccess) {
        if (isSuccess == settings().checkSuccess) {
            actionEnd();
        }
    }

    using Self = FreeAttackCompleteTrigger;
};

// Rage, tactics and the prepared team

struct PlayerRageTriggerData : BaseActionData {
    // Read as the rage compared with the amount: at an amount of 50, a rage of 50 meets the first
    // two conditions and neither of the last two.
    enum class Condition { SmallOrEqual, GreatOrEqual, Greater, Smaller };

    int rageAmount = 0;
    Condition condition = Condition::SmallOrEqual;
    // False lets the action outlive its end report, so later changes of the rage are still heard
    // until the node completes.
    bool autoEnd = true;

    bool isActionAutoEnd() const override { return autoEnd; }

    TW_RECORD(PlayerRageTriggerData, BaseActionData);
};
TW_ENUM_VALUES(PlayerRageTriggerData::Condition, SmallOrEqual, GreatOrEqual, Greater, Smaller);
TW_FIELDS(PlayerRageTriggerData, rageAmount, condition, autoEnd);

// Looks at reported changes only. The rage that the player has when the action starts is not
// tested, so a condition that holds already ends nothing until the next report.
class PlayerRageTrigger final : public ControllerTrigger<PlayerRageTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // Both values are copied before the base runs, because with a ready battle the base
        // attaches the handler within this very call, and the handler compares with the copies.
        _rageAmount = actionData.as<PlayerRageTriggerData>()->rageAmount;
        _condition = actionData.as<PlayerRageTriggerData>()->condition;
        ControllerTrigger::Execute(actionData);
    }

private:
    using Condition = PlayerRageTriggerData::Condition;

    void subscribe(BattleController& battle) override {
        battle.onPlayerRageChanged += bindWeak(this, &Self::playerRageChanged);
    }
    void unsubscribe(BattleController& battle) override {
        battle.onPlayerRageChanged -= bindWeak(this, &Self::playerRageChanged);
    }

    void playerRageChanged(int rageValue) {
        if (holds(rageValue)) {
            actionEnd();
        }
    }

    bool holds(int rage) const {
        switch (_condition) {
        case Condition::SmallOrEqual:
            return rage <= _rageAmount;
        case Condition::GreatOrEqual:
            return rage >= _rageAmount;
        case Condition::Greater:
            return rage > _rageAmount;
        case Condition::Smaller:
            return rage < _rageAmount;
        }
        // Reached only by a value outside the enumeration; such a trigger ends on no report.
        return false;
    }

    int _rageAmount = 0;
    Condition _condition = Condition::SmallOrEqual;

    using Self = PlayerRageTrigger;
};

struct TacticsShowedTriggerData : BaseActionData {
    TW_RECORD(TacticsShowedTriggerData, BaseActionData);
};
TW_FIELDS(TacticsShowedTriggerData);

// Counts the next showing: tactics that were shown before the action attached to the battle do not
// end it.
class TacticsShowedTrigger final : public ControllerTrigger<TacticsShowedTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    void subscribe(BattleController& battle) override { battle.onTacticsShowed += bindWeak(this, &Self::showed); }
    void unsubscribe(BattleController& battle) override { battle.onTacticsShowed -= bindWeak(this, &Self::showed); }
    void showed() { actionEnd(); }

    using Self = TacticsShowedTrigger;
};

struct TacticSelectedTriggerData : BaseActionData {
    TW_RECORD(TacticSelectedTriggerData, BaseActionData);
};
TW_FIELDS(TacticSelectedTriggerData);

class TacticSelectedTrigger final : public ControllerTrigger<TacticSelectedTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    void subscribe(BattleController& battle) override { battle.onTacticSelected += bindWeak(this, &Self::selected); }
    void unsubscribe(BattleController& battle) override { battle.onTacticSelected -= bindWeak(this, &Self::selected); }
    // Whichever tactic is picked ends the action, as the event does not say which one it was.
    void selected() { actionEnd(); }

    using Self = TacticSelectedTrigger;
};

struct TacticSetterTriggerData : BaseActionData {
    // Handed to the battle in this order, with no check here that the names are known.
    List<std::string> tacticsName;

    TW_RECORD(TacticSetterTriggerData, BaseActionData);
};
TW_FIELDS(TacticSetterTriggerData, tacticsName);

/// Hands the battle the tactics to offer, the next time it asks.
class TacticSetterTrigger final : public ControllerTrigger<TacticSetterTriggerData> {
public:
    using ControllerTrigger::ControllerTrigger;

private:
    // An assignment, where the other kinds add a handler: this delegate returns a value, so the
    // battle holds one provider at a time, and the last setter to attach replaces the one before.
    void subscribe(BattleController& battle) override { battle.onTacticSet = bindWeak(this, &Self::getTacticsName); }
    void unsubscribe(BattleController& battle) override {
        // Only the action's own handler is cleared. If setter A was replaced by setter B, the
        // shutdown of A finds B's handler here and has to leave it, or B's tactics would never be
        // offered.
        if (battle.onTacticSet == Delegate<List<std::string>()>(bindWeak(this, &Self::getTacticsName))) {
            battle.onTacticSet = {};
        }
    }

    List<std::string> getTacticsName() {
        // Copied before the end report, which may shut the action down and release the record; a
        // reference into the record might no longer be valid at the return.
        const List<std::string> names = settings().tacticsName;
        actionEnd();
        return names;
    }

    using Self = TacticSetterTrigger;
};

struct PreviewTeamQuantityChangeTriggerData : BaseActionData {
    // A lower bound: a larger team meets it as well.
    int teamQuantity = 0;

    TW_RECORD(PreviewTeamQuantityChangeTriggerData, BaseActionData);
};
TW_FIELDS(PreviewTeamQuantityChangeTriggerData, teamQuantity);

class PreviewTeamQuantityChangeTrigger final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

    // Looks at the present team first, since a team that is large enough may not change again.
    // With 3 wanted, a team of 3 or 4 ends the action without a subscription, and a team of 2 goes
    // on to wait. A player without hero data counts as 0.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        // Read from the argument, because the base's Execute has not taken the record yet.
        const int wanted = actionData.as<PreviewTeamQuantityChangeTriggerData>()->teamQuantity;
        const Ptr<GOPlayer> player = service<IPlayerState>()->state();
        if ((player->heroes ? player->heroes->team.count() : 0) >= wanted) {
            actionEnd();
            return;
        }
        BaseTrigger::Execute(actionData);
    }

private:
    std::string triggerName() const override { return GlobalEventsName::PreviewTeamChanged; }

    void eventExecuted(const Payload& parameter) override {
        // Counts the team in the event, not the one in the player's state that the first check
        // uses. A payload of another type gives null and is ignored.
        const auto* team = parameter.find<List<std::string>>();
        if (team && team->count() >= data<PreviewTeamQuantityChangeTriggerData>().teamQuantity) {
            actionEnd();
        }
    }
};

// Changes to a battle

struct BattleHeroesModActionData : BaseActionData {
    HeroSide heroesSide = HeroSide::Player;
    // The factors multiply base values, so 1 changes nothing and 0.5 halves. No range is imposed
    // on them here.
    float damageMod = 1;
    float healthMod = 1;
    float initiativeMod = 1;
    float critChanceMod = 1;
    float rageMod = 1;
    // These three switches are assigned to the hero, not combined with what it had, so even their
    // defaults overwrite the hero's own settings.
    bool eternalHero = false;
    bool fatalityEnabled = true;
    bool dmgDispersion = true;
    std::string enemiesOrder; // indexes into the battle's heroes, by turn, separated by ";"

    TW_RECORD(BattleHeroesModActionData, BaseActionData);
};
// Ten positions in a quest file. A name put between two others would shift the values of existing
// files; one added at the end leaves them in place.
TW_FIELDS(BattleHeroesModActionData, heroesSide, damageMod, healthMod, initiativeMod, critChanceMod, rageMod,
          eternalHero, fatalityEnabled, dmgDispersion, enemiesOrder);

/// Changes a side's heroes in every batch that the battle creates from now on.
class BattleHeroesModAction final : public BattleAction {
public:
    static constexpr char RageBuffName[] = "quest_rage";

    using BattleAction::BattleAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // Stored before the base runs, since battleReady can follow within the same call and takes
        // the record from here.
        _data = actionData.as<BattleHeroesModActionData>();
        BattleAction::Execute(actionData);
    }

private:
    void battleReady() override {
        if (const Ptr<BattleController> battle = controller()) {
            // The modifier outlives the action: it belongs to the battle, and goes with it.
            const Ptr<BattleHeroesModActionData> mod = _data;
            // Bound weakly to the battle, whose own event holds the handler: a strong reference
            // would make the battle keep itself alive. Each run of the action adds another
            // handler, so two runs with a damageMod of 1.5 multiply the damage of a new hero by
            // 2.25.
            battle->onHeroesCreate += bindWeak(battle, [mod](const List<Ptr<GOHero>>& heroes) { apply(*mod, heroes); });
        }
        // Ends now although heroes may be created later, because the handler does its work without
        // the action.
        actionEnd();
    }

    // Static, so that it can run when the action is gone; all that it needs comes with the record
    // and the list.
    static void apply(const BattleHeroesModActionData& mod, const List<Ptr<GOHero>>& heroes) {
        for (const Ptr<GOHero>& hero : heroes) {
            if (hero->Side == mod.heroesSide) {
                modify(mod, *hero);
            }
        }
    }

    static void modify(const BattleHeroesModActionData& mod, GOHero& hero) {
        hero.BaseDamage *= static_cast<double>(mod.damageMod);
        hero.BaseMaxHealth *= static_cast<double>(mod.healthMod);
        // Has to follow the change of the maximum, so that the hero begins at full health: a
        // maximum of 1000 with a healthMod of 0.5 gives 500 for both. Done earlier, it would set
        // the current health to the old 1000.
        hero.setCurrentHealth(hero.BaseMaxHealthFloat());
        hero.BaseCritChance *= static_cast<double>(mod.critChanceMod);
        hero.BaseInitiative *= static_cast<double>(mod.initiativeMod);
        hero.IsEternal = mod.eternalHero;
        hero.FatalityEnabled = mod.fatalityEnabled;
        hero.DamageDispersionEnabled = mod.dmgDispersion;
        // "2;0;;1" gives "2", "0" and "1": empty parts, such as the one after a trailing
        // separator, are dropped. The parts stay text here, and they replace the order that the
        // hero had.
        hero.EnemiesOrder =
            text::split(mod.enemiesOrder, ';').filter([](const std::string& part) { return !part.empty(); });
        // The factor of rage goes in as a hidden buff without end, where the others multiply a
        // base value. A factor of 1 can be compared exactly and needs no buff. A hero without a
        // buff list keeps its rage as it was.
        if (mod.rageMod != 1 && hero.HeroBuffs) {
            const auto buff = make<GOHeroBuff>();
            buff->BuffName = RageBuffName;
            buff->IsActive = true;
            buff->ShowInInterface = false;
            buff->Buffer = Ptr<GOHero>(&hero);
            buff->IsInfinite = true;
            buff->BuffAbilityType = AbilityType::Passive;
            buff->BuffType = BuffType::Passive;
            // Only the part beyond 1 is stored: a rageMod of 1.25 gives 0.25, and one of 0.5 gives
            // -0.5.
            buff->AdditionalRageCoef = mod.rageMod - 1;
            hero.HeroBuffs->addBuff(buff);
        }
    }

    Ptr<BattleHeroesModActionData> _data;
};

struct AddPlayerRageActionData : BaseActionData {
    float rageCount = 0;
    float rageCountEnemy = 0;

    TW_RECORD(AddPlayerRageActionData, BaseActionData);
};
TW_FIELDS(AddPlayerRageActionData, rageCount, rageCountEnemy);

class AddPlayerRageAction final : public BattleAction {
public:
    using BattleAction::BattleAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // Both amounts are stored before the base runs, as battleReady may use them within that
        // call.
        _playerRageCount = actionData.as<AddPlayerRageActionData>()->rageCount;
        _enemyRageCount = actionData.as<AddPlayerRageActionData>()->rageCountEnemy;
        BattleAction::Execute(actionData);
    }

private:
    // Each side gets its own amount in the same step, and an amount of 0 is passed on as well.
    void battleReady() override {
        if (const Ptr<BattleController> battle = controller()) {
            battle->addRageToSide(HeroSide::Player, _playerRageCount);
            battle->addRageToSide(HeroSide::Enemy, _enemyRageCount);
        }
        actionEnd();
    }

    float _playerRageCount = 0;
    float _enemyRageCount = 0;
};

struct BattleFatalityChanceActionData : BaseActionData {
    float fatalityChance = 0;

    TW_RECORD(BattleFatalityChanceActionData, BaseActionData);
};
TW_FIELDS(BattleFatalityChanceActionData, fatalityChance);

class BattleFatalityChanceAction final : public BattleAction {
public:
    using BattleAction::BattleAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        // The same order as in the other battle actions: if the base ran first with a ready
        // battle, battleReady would pass on the 0 of the initializer.
        _fatalityChance = actionData.as<BattleFatalityChanceActionData>()->fatalityChance;
        BattleAction::Execute(actionData);
    }

private:
    void battleReady() override {
        if (const Ptr<BattleController> battle = controller()) {
            // Passed on as the quest file gives it; no range is imposed here.
            battle->setFatalityChance(_fatalityChance);
        }
        actionEnd();
    }

    float _fatalityChance = 0;
};

struct ChangeSequenceSetActionData : BaseActionData {
    std::string sequenceSetName;

    TW_RECORD(ChangeSequenceSetActionData, BaseActionData);
};
TW_FIELDS(ChangeSequenceSetActionData, sequenceSetName);

class ChangeSequenceSetAction final : public BattleAction {
public:
    using BattleAction::BattleAction;

private:
    // Needs no copy made in advance: the base's Execute takes the record before it can call this
    // method, be it at once or at a later announcement.
    void battleReady() override {
        if (const Ptr<BattleController> battle = controller()) {
            battle->changeSequenceSet(data<ChangeSequenceSetActionData>().sequenceSetName);
        }
        // Stands outside the test, so that a missing controller does not hold up the action list.
        actionEnd();
    }
};

struct HeroAbilitySubstituteActionData : BaseActionData {
    std::string abilityName;
    std::string substituteName;

    TW_RECORD(HeroAbilitySubstituteActionData, BaseActionData);
};
TW_FIELDS(HeroAbilitySubstituteActionData, abilityName, substituteName);

// Derives from BaseTrigger for the event dispatcher. It names no events, so the base's Execute
// subscribes to nothing, and the action sends an event instead of waiting for one.
class HeroAbilitySubstituteAction final : public BaseTrigger {
public:
    using BaseTrigger::BaseTrigger;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseTrigger::Execute(actionData);
        const auto& names = data<HeroAbilitySubstituteActionData>();
        // The ability to replace goes first and its substitute second. Both are plain strings, so
        // only the order tells a receiver which is which.
        _eventDispatcher->executeEvent(GlobalEventsName::SubstituteAbility,
                                       std::pair<std::string, std::string>(names.abilityName, names.substituteName));
        actionEnd();
    }
};

// Starting a battle

/// The switches of both starts; the order of the fields is that of the quest files.
struct StartBattleActionData : BaseActionData {
    std::string missionId;
    std::string battleId; // an episode of an ordinary mission
    bool showPreview = true;
    bool showPresentSequence = true;
    bool showEndSequence = true;
    bool returnOnPrevScreen = true;
    bool showPlayerPrepare = true; // no switch depends on it
    BattleArena battleArena = BattleArena::Jungle;
    bool isModal = true;

    TW_RECORD(StartBattleActionData, BaseActionData);
};
// The order differs from that of the tutorial start, where the hero lists come first and the arena
// third, so values cannot be carried from one kind to the other by position.
TW_FIELDS(StartBattleActionData, missionId, battleId, showPreview, showPresentSequence, showEndSequence,
          returnOnPrevScreen, showPlayerPrepare, battleArena, isModal);

struct StartTutorialBattleActionData : BaseActionData {
    List<std::string> playerHeroes; // "<hero id>#<level>", or "none" for a gap
    List<std::string> enemyHeroes;
    BattleArena battleArena = BattleArena::Jungle;
    bool showPreview = true;
    bool showPresentSequence = true;
    bool showEndSequence = true;
    bool returnOnPrevScreen = true;
    bool showPlayerPrepare = true;
    bool isModal = true;
    // This switch and the next come from the record, while the ordinary start takes both from the
    // global flags.
    bool isPassiveAbilAvailable = true;
    bool isRage = true;

    TW_RECORD(StartTutorialBattleActionData, BaseActionData);
};
TW_FIELDS(StartTutorialBattleActionData, playerHeroes, enemyHeroes, battleArena, showPreview, showPresentSequence,
          showEndSequence, returnOnPrevScreen, showPlayerPrepare, isModal, isPassiveAbilAvailable, isRage);

// A template, because the two records share the names of these switches but no base that declares
// them. Passive abilities and rage are arguments, since the callers find them in different places.
template <class Data>
Ptr<BattleFlowParameters> flowOf(const Data& data, bool passiveAbilities, bool rage) {
    // The object chosen here decides every setting that is not assigned below; the assignments
    // apply to both choices alike.
    const auto parameters = data.showPreview ? make<BattleFlowParameters>() : BattleFlowParameters::noEnemyPreview();
    parameters->isPassiveAbilitiesAvailable = passiveAbilities;
    parameters->isRageEnabled = rage;
    // Stays false even when showPreview is set: that switch governs the prepare window instead.
    parameters->isPreviewWindowAvailable = false;
    parameters->isPrepareWindowAvailable = data.showPreview;
    parameters->isShowStartSequence = data.showPresentSequence;
    parameters->isShowEndSequence = data.showEndSequence;
    parameters->isReturnOnPreviousScreen = data.returnOnPrevScreen;
    parameters->isOpenDialogsModal = data.isModal;
    // The parameters carry the arena by name, so Jungle goes in as "Jungle".
    parameters->battleArena = enumName(data.battleArena);
    return parameters;
}

class StartBattleAction final : public BaseAction {
public:
    // The mission type that leads to the encounter mediator; every other type goes to the battle
    // mediator.
    static constexpr char EncounterType[] = "encounter";

    // The services are filled in by the container when the factory makes the action.
    StartBattleAction(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<ISimpleLibrary<GOMissionTemplate>> missions)
        : BaseAction(log), _gameModel(gameModel), _missions(missions) {}

    // Opens the battle and ends without waiting for it to be fought. A quest that depends on the
    // outcome needs a trigger for that.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& start = data<StartBattleActionData>();
        // The global flags are read as they stand when the action runs, so a flag that an earlier
        // step has changed counts here.
        const Ptr<BattleFlowParameters> parameters =
            flowOf(start, _gameModel->getGlobalFlag(GlobalFlags::passive_abilities),
                   _gameModel->getGlobalFlag(GlobalFlags::rage));
        // An id that the library does not know opens nothing, and the action still ends, so the
        // list goes on.
        if (const Ptr<GOMissionTemplate> mission = _missions->itemById(start.missionId)) {
            if (mission->type == EncounterType) {
                // An encounter is opened by its mission alone; battleId is not used on this path.
                GUIEncounterMediator::open(start.missionId, parameters);
            } else {
                GUIBattleMediator::open(BattleType::Tutorial, start.missionId, start.battleId, parameters);
            }
        }
        actionEnd();
    }

private:
    Ptr<IGameModel> _gameModel;
    Ptr<ISimpleLibrary<GOMissionTemplate>> _missions;
};

class StartTutorialBattleAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    // Needs no mission from the library: the heroes of both sides and the arena come from the
    // record.
    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const auto& start = data<StartTutorialBattleActionData>();
        const Ptr<BattleFlowParameters> parameters = flowOf(start, start.isPassiveAbilAvailable, start.isRage);
        // Made by the container, and the action keeps no reference to it. The arena is handed over
        // twice by name, inside the parameters and as an argument, both from the same field.
        IoCHelper::instantiate<GUITutorialBattleMediator>()->init(parameters, enumName(start.battleArena),
                                                                  start.playerHeroes, start.enemyHeroes);
        // Comes last because start refers into the record, which the end report may release.
        actionEnd();
    }
};

} // namespace

// Runs while the static table of kinds is built. Quest files name these keys, so a changed key
// breaks the files that use it. The two types of a row are not checked against each other: the
// first has to be the record that the action reads.
void addBattleKinds(QuestKinds& kinds) {
    kinds.client<BattleStartedTriggerData, BattleStartedTrigger>("battle_started_trigger");
    kinds.client<BattleCompleteTriggerData, BattleCompleteTrigger>("battle_complete_trigger");
    kinds.client<BattleEndClosedTriggerData, BattleEndClosedTrigger>("battle_end_closed");
    kinds.client<CritAttackStartedTriggerData, CritAttackStartedTrigger>("crit_attack_started");
    kinds.client<EnemySelectorStartedTriggerData, EnemySelectorStartedTrigger>("enemy_selector_started");
    kinds.client<FreeAttackStartedTriggerData, FreeAttackStartedTrigger>("free_attack_started");
    kinds.client<FreeAttackCompleteTriggerData, FreeAttackCompleteTrigger>("free_attack_complete");

    // The key speaks of full rage, but the record sets both the amount and the comparison.
    kinds.client<PlayerRageTriggerData, PlayerRageTrigger>("full_player_rage_trigger");
    kinds.client<TacticsShowedTriggerData, TacticsShowedTrigger>("tactics_showed");
    kinds.client<TacticSelectedTriggerData, TacticSelectedTrigger>("tactic_selected");
    kinds.client<TacticSetterTriggerData, TacticSetterTrigger>("tactic_setter");
    kinds.client<PreviewTeamQuantityChangeTriggerData, PreviewTeamQuantityChangeTrigger>("team_quantity_change");

    // From here on the kinds do something and then end; those above wait for a report or, in the
    // case of the tactic setter, for a request.
    kinds.client<BattleHeroesModActionData, BattleHeroesModAction>("battle_heroes_mod");
    kinds.client<AddPlayerRageActionData, AddPlayerRageAction>("add_player_rage");
    kinds.client<BattleFatalityChanceActionData, BattleFatalityChanceAction>("battle_fatality_chance");
    kinds.client<ChangeSequenceSetActionData, ChangeSequenceSetAction>("change_sequence_set");
    kinds.client<HeroAbilitySubstituteActionData, HeroAbilitySubstituteAction>("substitute_ability");

    kinds.client<StartBattleActionData, StartBattleAction>("start_battle");
    kinds.client<StartTutorialBattleActionData, StartTutorialBattleAction>("start_tutorial_battle");
}

} // namespace tw
