#pragma once

#include "base/OrderedMap.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/entry/mediators/IGUIMediatorState.h"
#include "game/gui/controls/locks/LockableContainer.h"

namespace tw {

class BattlePrepareWindow;
class IBattlePrepareModel;
class IEventDispatcher;
class IGameEffects;
class IGUIManager;
class IHeroCollectionModel;
class IPlayerState;
class ITechTreeModel;
class TacticWindowPresenter;
enum class BattleStart;
struct GOHero;
template <class T>
class ISmartFactory;

/// Lets the player set the team for a battle. When the window has closed and the team is saved, it raises exactly one
/// of `onNext`, `onAutoBattle` and `onClose`. A team that could not be saved ends in `onClose`.
class BattlePreparePresenter : public IGUIMediatorState, public ILockableView {
public:
    struct BattlePrepareParameters {
        List<Ptr<GOHero>> enemies;
        Ptr<RecompenseHelper> price;
        bool isAutoBattleActive = false;  // the player may use it
        bool isAutoBattleEnabled = false; // this battle offers it
        Ptr<RecompenseHelper> autobattlePrice;
        std::string modifier;
        StringMap<float> enemyBuffs;
        bool isHardMode = false;
        std::string enemyId; // of another player
        std::string activityId;
        BattleType battleType = BattleType::All;
    };

    BattlePreparePresenter(Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                           Ptr<IEventDispatcher> eventDispatcher,
                           const Ptr<ISmartFactory<IBattlePrepareModel>>& modelFactory,
                           Ptr<ITechTreeModel> techTreeModel, Ptr<IHeroCollectionModel> collectionModel,
                           Ptr<IGameEffects> gameEffects);

    /// True for the developer's button.
    Event<bool> onAutoBattle;
    Event<> onClose;

    void init(const BattlePrepareParameters& parameters);
    /// The window still exists.
    bool loaded() const;
    /// The window is open and not on its way out.
    bool isPreparing() const;

    Ptr<LockableContainer> locker() const override { return nullptr; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

    void setBossWeight(const std::string& bossName);
    void setTimer(int timeLeft);
    void setBattleAttackConfirmer(Ptr<IGUIBattleAttackConfirm> confirmer);
    void hideAutoButton();
    void showTurnsCount(int turnsCount);
    /// Shows the message, whose OK closes the window.
    void closeWithWarningBox(const std::string& msgLocalization);

private:
    void connect();
    bool isTutorialFinished() const;
    void refreshDifficulty(bool instant);
    void teamChanged(const std::string& heroClickedIdent, const std::string& draggingHero);
    void removeHero(const std::string& clickedHeroId);
    void checkRecoverPrice(const Ptr<PlayerHero>& hero);
    void recoverStamina(const std::string& cardId);
    void openTacticsWindow();
    void onAttack(BattleStart start);
    void attack();
    void go();
    void showClosingMessage(const std::string& msgLocalization);
    void onClosing();
    void finish();
    void onTeamRefused(const std::string& error);

    Ptr<IGUIManager> _guiManager;
    Ptr<IPlayerState> _playerState;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<ITechTreeModel> _techTreeModel;
    Ptr<IHeroCollectionModel> _collectionModel;
    Ptr<IGameEffects> _gameEffects;
    Ptr<IBattlePrepareModel> _model;
    Ref<BattlePrepareWindow> _view; // the window itself: nothing else stands in for it, so it has no view interface
    Ptr<TacticWindowPresenter> _tacticsPresenter;
    Ptr<IGUIBattleAttackConfirm> _battleAttackConfirmer;

    bool _isAutobattleActive = false;
    bool _isAutobattleEnabled = false;
    std::string _lockedText; // empty while unlocked
    LockReason _lockedReason = LockReason::Requirement;

    BattleStart _start{}; // the last start button that was pressed
    bool _isAttacking = false;
    bool _isClosing = false;
};

} // namespace tw
