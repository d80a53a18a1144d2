#pragma once

#include "base/Event.h"
#include "base/Weak.h"
#include "engine/math/Vec.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class BattleEndWindow;
class IGameEffects;
class IGUIManager;
class IHeroCollectionModel;
class IPlayerState;
class IRecompenseAccruer;
class RecompenseHandle;
struct BattleFlowParameters;
struct IBattleResult;
struct PlayerHero;
struct PlayerHeroChange;
template <class T>
class ItemsListViewModel;

/// Chooses the end window's buttons.
enum class BattleEndMode { Continue, Retry, NextBattle, Claim };

/// Shows how one battle ended, and then the level-ups and boosters that it brought.
class BattleEndPresenter : public virtual Object {
public:
    BattleEndPresenter(Ptr<IRecompenseAccruer> accruer, Ptr<IGUIManager> guiManager, Ptr<IGameEffects> gameEffects,
                       Ptr<IHeroCollectionModel> heroCollectionModel);

    /// The window and all that is presented after it are closed.
    Event<> onClose;
    Event<> onNextBattle;
    Event<> onRepeat;
    /// After the battle's own reward has been released.
    Event<> onClaim;

    /// The handle, if there is one, is disposed at the claim, or else when the window closes; so is the result's
    /// completion chest, which the window shows beside the rewards.
    void show(const Ptr<BattleFlowParameters>& parameters, const Ptr<IBattleResult>& result,
              BattleEndMode battleEndMode, Ptr<RecompenseHandle> recompenseHandle);
    /// In the world. It is known from the claim on, also after the window has gone.
    Vec3 claimButtonPosition() const { return _claimButtonPosition; }
    void close();

private:
    void collectHeroes(const IBattleResult& result);
    void showProgress(const IBattleResult& result);
    void onHeroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void claim();
    void releaseReward();
    void onClosing();
    void presentPossibleLevelUp(Action<> onDone);
    void presentPossibleBoosters(Action<> onDone);

    Ptr<IRecompenseAccruer> _accruer;
    Ptr<IGUIManager> _guiManager;
    Ptr<IGameEffects> _gameEffects;
    Ptr<IHeroCollectionModel> _heroCollectionModel;
    LazyInjection<IPlayerState> _playerState;
    Ref<BattleEndWindow> _view; // the window itself: nothing else stands in for it, so it has no view interface
    Ptr<ItemsListViewModel<Ptr<PlayerHeroChange>>> _heroes;
    Ptr<RecompenseHandle> _recompenseHandle;
    Ptr<RecompenseHandle> _completionChest;
    Vec3 _claimButtonPosition;
};

} // namespace tw
