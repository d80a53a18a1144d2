#pragma once

#include "game/battle/engine/controller/BattleStates.h"
#include "game/battle/engine/controller/BattleStatistics.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"

namespace tw {

class BattleScreen;
class HeroesHealthPanel;
class HeroesManager;
class IBattleGenerator;
class IClock;
class IEventDispatcher;
class IGameModel;
class ILocalization;
class ILog;
class IParticlePlayer;
class IRandomSeeds;
class IStat;
class Payload;
class RandomWithChance;
class SequenceChooser;
class SequenceController;
struct BattleTacticExtension;
struct CutsceneSequence;
struct SequenceShot;

/// Shows a battle step by step. It has no timer: each step is a cutscene, whose events call back here, and whose end
/// starts the next step. The screen keeps it alive. The sources are split by topic; see docs/battle-rules.md and
/// docs/cutscenes.md.
class BattleController final : public IBattleController {
public:
    static constexpr char LogTag[] = "BattleController";
    static constexpr char SequenceFolderPath[] = "BattleScenes/{0}";
    static constexpr char DefaultSequenceFolder[] = "Sequences";
    static constexpr char SequenceIndexFileName[] = "index.txt";
    static constexpr char SFXBattle[] = "SFXBattle";
    static constexpr char SFXBattle2D[] = "SFXBattle_2D";
    /// The footsteps on the arena's ground, by the name of its material.
    static constexpr char StepsSoundGroup[] = "Steps{0}";
    static constexpr float FaderBlinkTime = 0.5f;
    /// Suspensions that are reported within so many frames are one.
    static constexpr int FrameCountSuspendMinDiff = 2;

    /// Raised by every controller, first thing as it starts its battle.
    static inline Event<> onBattleReady;
    /// The controller that was made last, until it shuts down.
    static Ptr<BattleController> instance();

    BattleController(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IParticlePlayer> particlePlayer,
                     Ptr<ILocalization> localization, Ptr<IStat> stat, Ptr<IEventDispatcher> eventDispatcher,
                     Ptr<IClock> clock, const Ptr<IRandomSeeds>& seeds);

    Event<const Ptr<CutsceneSequence>&> onPlayNextSequence;
    /// The gesture of the player's attack is shown. Takes whether the hit may be critical.
    Event<bool> onAttack;
    /// The gesture of a free attack is over; takes whether it succeeded.
    Event<bool> onFreeAttackQTEComplete;

    void addOnBattleIsStarted(Action<BattleType> handler) override;
    void removeOnBattleIsStarted(Action<BattleType> handler) override;

    void init(const Ptr<BattleFlowParameters>& battleFlowParameters, const Ptr<IBattleModel>& battleModel,
              const Ref<IBattleScreen>& battleView, const Ptr<BattleSettings>& battleSettings,
              const BattleInfo& battleInfo, const Ptr<BattleResult>& battleResult) override;
    void startBattle() override;
    void generateAutoBattle() override;
    void cancelBattle() override;
    void shutdown() override;

    const Ptr<IBattleModel>& battleModel() const { return _battleModel; }
    BattleType battleType() const { return _battleInfo.type; }
    const std::string& currentArena() const override { return _currentArena; }
    bool isAutoBattle() const override;
    bool isBattleReady() const override { return _isBattleReady; }
    bool fightStarted() const { return _statistics.startTime.has_value(); }
    bool isTreasureHuntStepIsOver() const override { return _isTreasureHuntStepIsOver; }
    bool isPlayerTurn() const;

    std::optional<int> getLastGestureData() const override { return _gestureData; }
    /// The live enemies' entries of the turn order, in order: a hero with several entries comes several times.
    List<int> getEnemiesId() const;
    /// For the live enemies' regular turns, in order: the share of health each has lost.
    List<float> getEnemiesHealth() const;
    void generateBattleStepWithResult(QTEResult result) override;
    void changeGestureEnabled(bool enabled) override;
    void showDamage() override;
    void addRageToSide(HeroSide side, float rageCount) override;
    void setFatalityChance(float newFatalityChance) override;
    void changeSequenceSet(const std::string& setName) override;
    std::string getMaterialSoundGroupName() const override;
    void sendStat(const Ptr<BattleResult>& result, bool isBattleStart) override;

private:
    // Set-up
    void initView();
    float battleTimeScale() const;
    void initViewBattle();
    void unsubscribeViewEvent();
    void startNewSegment();
    void createPortrait(int heroId);
    std::string groundMaterial() const;
    List<std::string> getHeroesAudioGroups() const;
    void loadSoundGroups();
    void unloadSoundGroups();

    // The step loop
    void playNextSequence();
    void playFrom(std::optional<BattleStateType> withState);
    bool showNextStep(std::optional<BattleStateType> withState);
    BattleStateType chooseState();
    bool beginEnd();
    void beginEndLoop();
    void takeStep(BattleStateType state);
    void showTurn();
    void showTacticOf(SequenceType action);
    void showActionName(const BattleStep& step);
    void showModificationOnDodge(BattleStateType state);
    void showPortraitSpecialName(const std::string& abilityName);
    void showPortraitState(int heroId, const char* key, bool isPoisonOrStun);
    List<int> getHatedEnemies() const;
    void updateBattleResult();
    void battleFinished();
    void showEndDialog();

    // Sequences and shots
    Ptr<CutsceneSequence> prepareNextSequence();
    void logMissingSequence() const;
    void prepareShot(const Ptr<SequenceShot>& shot);
    void castHeroes(const SequenceShot& shot);
    void countFreeAttackShot(const BattleStep& step);
    void shotEnd();
    int getNextSocketId(const Ptr<SequenceShot>& endedShot);
    int getNextShot(const List<Ptr<SequenceShot>>& shots);
    bool checkAnimOnEnabled(const std::string& heroPosition, bool turnOffOnDeath);

    // What the cutscenes and the generator report
    void showIntroModifier();
    bool isCritShot();
    std::string getHeroSoundGroup(const std::string& heroPosition);
    void heroesOrderChange();
    void specialTurnCreated(int heroId, bool isActiveSpecial);
    void changeBuff(int heroId);
    void showPoisonDamage(int heroId, const Ptr<Damage>& damage);
    void rageChanged(bool isPlayer, float newValue, const std::string& rageDescription);
    void changeSpecialVisible(bool isVisible);
    void onHeroesTurnsCountChanged();

    // The player's gestures and controls
    void showGesture(ShowGestureGlobal::Filters filter, const std::string& gestureName,
                     const Ptr<GestureChangedMeta>& meta);
    ShowGestureGlobal::Filters currentFilter() const;
    void offerGesture(const std::string& gestureName, const Ptr<GestureChangedMeta>& meta);
    void hideGesture();
    void releaseGesture();
    void gestureComplete(QTEResult result);
    void gestureData(std::optional<int> heroId);
    bool isGestureSuccess() const { return _gestureResult.value_or(QTEResult::Normal) != QTEResult::Normal; }
    void showTactics();
    List<Ptr<BattleTacticExtension>> tacticsToOffer();
    void tacticsSelected(int id, bool isTacticSelected);
    void showCurrentTactic();
    void surrender();
    void skipCutscene();
    void onChangeSpeed(float newSpeed);
    void onAutobattleSkip();
    void onSuspended(const Payload& seconds);
    void finishBattleImmediately(bool win, BattleReason reason);
    void cutToEnd(Action<> decideBattle);

    bool isState(BattleStateType type) const { return _stateType == type; }
    /// In the other states, the model's current step is that of an earlier turn.
    bool isTurnOnShow() const { return isState(BattleStateType::Action) || isState(BattleStateType::Dodge); }
    /// The turn on show, with its outcome once that is known; nothing between turns.
    Ptr<BattleStep> currentTurn() const;
    Ptr<IBattleGenerator> generator() const;
    Ref<HeroesHealthPanel> panel() const;
    Ref<HeroesManager> heroesManager() const;

    Ptr<ILog> _log;
    Ptr<IGameModel> _gameModel;
    Ptr<IParticlePlayer> _particlePlayer;
    Ptr<ILocalization> _localization;
    Ptr<IStat> _stat;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IClock> _clock;
    Ptr<RandomWithChance> _rnd;

    Ptr<BattleFlowParameters> _battleFlowParameters;
    Ptr<IBattleModel> _battleModel;
    Ptr<BattleSettings> _battleSettings;
    Ptr<BattleResult> _battleResult;
    BattleInfo _battleInfo;
    Ref<BattleScreen> _battleScreen;
    Ptr<SequenceController> _sequenceController;
    Ptr<SequenceChooser> _sequenceChooser;
    std::string _currentArena;
    List<std::string> _loadedSoundGroups;
    Event<BattleType> _onBattleIsStarted;

    bool _isBattleReady = false;
    bool _heroesCreated = false;
    List<std::pair<HeroSide, float>> _pendingRage; // given before the first wave was set up
    bool _isBattleEndSended = false;
    bool _isShutDown = false;
    bool _isTreasureHuntStepIsOver = false;
    BattleStatistics _statistics;
    int _qteDone = 0;
    int _qteFreeAttackDone = 0;
    std::optional<std::int64_t> _lastSuspensionFrame;

    // The step on show. `_battleStep` stays as it was at its start; the model's current step gets the outcome.
    std::optional<BattleStateType> _stateType;
    Ptr<IBattleState> _battleState;
    Ptr<BattleStep> _battleStep;
    /// Set by a shot that cuts its sequence short: a dodged free attack, a fatality.
    std::optional<BattleStateType> _interruptingState;
    /// The player's attack has no outcome yet.
    bool _awaitsResult = false;
    bool _damageShowed = false;
    bool _isNewSequence = false;
    bool _isAbilityState = false;
    bool _isTacticChoiceOpen = false;
    /// What the open choice shows; a quest may narrow it to fewer than the model has.
    List<Ptr<BattleTacticExtension>> _offeredTactics;
    int _freeAttackShotId = 0;
    std::optional<std::string> _shownGesture;
    std::optional<QTEResult> _gestureResult;
    std::optional<int> _gestureData;
};

} // namespace tw
