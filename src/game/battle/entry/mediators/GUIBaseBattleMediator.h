#pragma once

#include "base/Event.h"
#include "base/Json.h"
#include "game/battle/engine/model/BattleSettings.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/platform/stat/IStatDataAggregator.h"

namespace tw {

class BattleEndPresenter;
class BattlePreparePresenter;
class IBattleController;
class IBattleGenerator;
class IBattleScreen;
class IBattleServer;
class IGameModel;
class IGOHeroFactory;
class IGUIManager;
class ILog;
enum class BattleEndMode;
struct BattleFlowParameters;
struct SMBattlePreviewParams;

/// Leads one attempt at a battle: preview, preparation, start, the fight, finish, the end window and the way back.
/// Each kind of battle fills in its requests and windows. A mediator lives as long as a window, a request or the
/// battle's controller may call it back. Every mediator of ours leads a battle, so this is also the root of them all,
/// and holds the interface manager itself.
class GUIBaseBattleMediator : public virtual Object {
public:
    GUIBaseBattleMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                          Ptr<IGOHeroFactory> heroFactory);

protected:
    // What a kind is.
    virtual std::string getArena() = 0;
    /// Free, unless the kind says otherwise.
    virtual Ptr<RecompenseHelper> getBattlePrice();
    virtual std::string serverBattleType() const { return {}; }
    virtual BattleType battleType() const { return BattleType::All; }
    virtual std::string eventId() const { return {}; }
    /// 0 leaves it to the server.
    virtual int currentAttackProbability() const { return 0; }
    virtual bool isHardMode() const { return false; }
    virtual bool isAutobattleEnabled() const { return true; }
    virtual bool isPauseAutoBattleButtonAvailable() const { return false; }
    virtual bool isUseTactic() const;
    virtual bool isUseFatality() const;
    virtual bool canSurrend() const;
    virtual List<Ptr<GOHero>> previewEnemies() const;
    virtual List<Ptr<GOHero>> getPlayerHeroes();
    virtual void initStatData() {}

    // The road, in its order.
    /// A refusal, or a turn limit that is used up, abandons the attempt.
    void requestBattle(const SMBattlePreviewParams& parameters, Action<> onDone);
    virtual void showPrepareScreen();
    virtual void onPrepareClosed();
    virtual void autoBattle(bool isDebug);
    /// The team is set: sends the start request.
    virtual void battlePrepared();
    virtual void battleServerPrepareError(const std::string& error);
    virtual void battleServerPrepared(const Json& answer);
    /// The screen is empty for a battle without enemies.
    virtual void startBattle(Ref<IBattleScreen> screen);
    virtual Ptr<IBattleController> initBattle(const Ref<IBattleScreen>& screen);
    virtual void sendBattleStepUpdate();
    /// Sends the finish request.
    virtual void onBattleEnd();
    /// Its answer is in.
    virtual void battleFinishReceived(const Ptr<RecompenseHandle>& handle);
    /// The result is in and the controller has asked for the end window. Called once.
    virtual void showBattleEndDialogInner() {}
    virtual void dialogClosed();
    virtual void sendBattleCancel();

    // For the kinds.
    /// The starter's switches; a starter that gives none leaves the defaults.
    void useParameters(const Ptr<BattleFlowParameters>& parameters);
    void rememberHeroesBeforeBattle();
    void sendStartBattle(bool isAutoBattle);
    void updateAttackProbability(const Json& answer);
    /// Reads a preview that the server pushed later: its enemies and what the preparation shows, but no modifier,
    /// turn limit or attack probability.
    void readPushedPreview(const Json& answer);
    /// The battle will not start: gives the player the interface back.
    void abandon();
    /// The same, once the player has read why.
    void abandonWith(const std::string& messageKey);
    void abandonWithError(const std::string& error);
    /// Marks the result as complete, which sends its statistics and lets the end window open.
    void onBattleEndReceived();
    /// Shows the end window, whose closing leads to `dialogClosed`.
    Ptr<BattleEndPresenter> showEndWindow(BattleEndMode mode);
    void releaseRewards();
    void makeWindowModalIfAsked();
    void addStatField(FieldGroups group, const std::string& name, EventFieldType type, Json value);
    List<Ptr<GOHero>> firstWave() const;
    const std::string& arenaName();

    Ptr<ILog> _log;
    Ptr<IGameModel> _gameModel;
    Ptr<IGUIManager> _guiManager;
    Ptr<IGOHeroFactory> _heroFactory;
    Ptr<IBattleServer> _battleServer;
    Ptr<BattleResult> _battleResult;
    Ptr<BattleFlowParameters> _parameters;
    Weak<BattlePreparePresenter> _preparePresenter;
    Ptr<IBattleController> _controller;
    List<HeroesPack> _enemies;
    std::string _modifier;
    std::optional<int> _limitTurnLimit;
    /// The turns already used of `_limitTurnLimit`, as the preview gave them.
    int currentTurnLimit() const { return _currentTurnLimit; }
    bool _isAutoBattle = false;
    bool _isAutoBattleDebug = false;

private:
    /// What every preview tells, pushed or answered: the enemy's heroes and id, its buffs and the tournament it is of.
    void readEnemy(const Json& answer);
    void readPreview(const Json& answer);
    Json battleValue(const Json& answer, std::string_view path) const;
    List<HeroesPack> getEnemyHeroes(const Json& answer) const;
    std::string getEnemyId(const Json& answer) const;
    List<Ptr<PlayerHero>> heroesCopy(const List<std::string>& heroIds) const;
    Ptr<BattleSettings> makeSettings();
    BuffSettings makeBuffSettings() const;
    void addExtraCounters(const Ptr<IBattleGenerator>& generator);
    void battleEnd();
    void showBattleEndDialog();
    void showEndDialogWhenDue();
    void onSkipTutorial();

    List<Ptr<PlayerHero>> _mercs;
    std::string _arenaName;

    // From the preview.
    std::string _enemyId;
    std::string _activityIdent;
    StringMap<float> _enemyBuffs;
    Ptr<RecompenseHelper> _autoBattlePrice;
    bool _isAutoBattleActive = false;
    int _attackProbability = 75;
    int _currentTurnLimit = 0;

    bool _battleEndWasRequested = false;
    bool _battleEndShowed = false;
};

} // namespace tw
