#pragma once

#include "base/Event.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/data/heroes/BattleEnums.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

class IBattleModel;
class IBattleScreen;
struct BattleFlowParameters;
struct BattleSettings;
struct GOHero;

struct BattleInfo {
    std::string battle_id; // the server's
    BattleType type = BattleType::All;
    std::string eventId;
};

/// Runs one battle: `init`, then `startBattle` to show it or `generateAutoBattle` to compute it unseen.
class IBattleController : public virtual Object {
public:
    // For the mediator.
    /// Once. A battle that nobody listens to never reports its end.
    Event<> onBattleEnd;
    /// The end window may open; this can come more than once.
    Event<> onShowEndDialog;
    /// Another hero acts, and the running totals in the result are up to date.
    Event<> onNewBattleStep;
    Event<> onSkipTutorial;

    // For quests that follow the fight.
    Event<const List<Ptr<GOHero>>&> onHeroesCreate;
    Event<const std::string&> onShowGesture;
    Event<> onFreeAttack;
    /// Takes whether the attacker hates any of the targets.
    Event<bool> onSelector;
    Event<> onTacticsShowed;
    Event<> onTacticSelected;
    Event<int> onPlayerRageChanged;
    /// A quest's choice of tactics to offer, asked each time the player's choice opens.
    Delegate<List<std::string>()> onTacticSet;
    /// Once the fight has started, the handler is called at once and not kept.
    virtual void addOnBattleIsStarted(Action<BattleType> handler) = 0;
    virtual void removeOnBattleIsStarted(Action<BattleType> handler) = 0;

    /// The flow parameters and the screen may be empty.
    virtual void init(const Ptr<BattleFlowParameters>& battleFlowParameters, const Ptr<IBattleModel>& battleModel,
                      const Ref<IBattleScreen>& battleView, const Ptr<BattleSettings>& battleSettings,
                      const BattleInfo& battleInfo, const Ptr<BattleResult>& battleResult) = 0;
    virtual void startBattle() = 0;
    virtual void generateAutoBattle() = 0;
    /// Ends the battle without a result and without `onBattleEnd`.
    virtual void cancelBattle() = 0;
    /// Happens by itself when the screen is destroyed. It drops every handler; `sendStat` still works.
    virtual void shutdown() = 0;

    /// Without its parameters.
    virtual const std::string& currentArena() const = 0;
    virtual bool isAutoBattle() const = 0;
    virtual bool isBattleReady() const = 0;
    /// The turn limit ran out.
    virtual bool isTreasureHuntStepIsOver() const = 0;
    bool isLastTreasureHuntBattle = false;

    /// The hero whom the player chose in the last target selection, if any.
    virtual std::optional<int> getLastGestureData() const = 0;
    virtual void generateBattleStepWithResult(QTEResult result) = 0;
    virtual void changeGestureEnabled(bool enabled) = 0;
    virtual void showDamage() = 0;
    virtual void addRageToSide(HeroSide side, float rageCount) = 0;
    virtual void setFatalityChance(float newFatalityChance) = 0;
    /// Takes the cutscenes from another folder under "BattleScenes".
    virtual void changeSequenceSet(const std::string& setName) = 0;
    virtual std::string getMaterialSoundGroupName() const = 0;

    virtual void sendStat(const Ptr<BattleResult>& result, bool isBattleStart) = 0;
};

} // namespace tw
