/*
 * Runs the window at the end of a battle, from filling it to the screens that follow it. show
 * pairs the heroes' states before and after the battle, and hero updates that arrive while the
 * window is open are written into those pairs. The reward handle and the completion chest are held
 * here until releaseReward disposes them, whichever of claiming, closing and destruction comes
 * first. On closing, level-ups and then boosters get their turn, and onClose is raised after both.
 */
#include "game/battle/entry/results/BattleEndPresenter.h"

#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/entry/results/BattleEndWindow.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"
#include "game/map/missions/Progress.h"
#include "game/profile/levelup/LevelUpWindow.h"

namespace tw {
namespace {

constexpr float kUnletterboxSeconds = 0.5f;

} // namespace

BattleEndPresenter::BattleEndPresenter(Ptr<IRecompenseAccruer> accruer, Ptr<IGUIManager> guiManager,
                                       Ptr<IGameEffects> gameEffects, Ptr<IHeroCollectionModel> heroCollectionModel)
    : _accruer(std::move(accruer)),
      _guiManager(std::move(guiManager)),
      _gameEffects(std::move(gameEffects)),
      _heroCollectionModel(std::move(heroCollectionModel)) {}

void BattleEndPresenter::show(const Ptr<BattleFlowParameters>& parameters, const Ptr<IBattleResult>& result,
                              BattleEndMode battleEndMode, Ptr<RecompenseHandle> recompenseHandle) {
    _recompenseHandle = std::move(recompenseHandle);
    _completionChest = result->completionChest;
    collectHeroes(*result);
    _gameEffects->unblockInput(BlockSender::BoosterScreen);

    _view = _guiManager->loadWindow<BattleEndWindow>();
    _view->onClaimButton += bind(this, &BattleEndPresenter::claim);
    _view->onNextBattle += bind(this, [this] { onNextBattle(); });
    _view->onRepeat += bind(this, [this] { onRepeat(); });
    _view->onClosing += bind(this, &BattleEndPresenter::onClosing);
    // A change of screen destroys the window without closing it.
    _view->onClosed += bind(this, &BattleEndPresenter::releaseReward);
    // Either side can ask for a modal window: the window's own setting or the flow's parameters.
    _view->show(_view->isModal || parameters->isOpenDialogsModal);

    _view->setTitle(result->isWin ? "win" : "lose");
    _view->setPlayerHeroes(_heroes);
    showProgress(*result);
    _view->setSpecWindow(result->battleType);
    _view->setRewards(result->rewards, result->rewardsAdditional);
    _view->setCompletionChest(_completionChest ? _completionChest->recompense : nullptr);
    _view->setButtons(battleEndMode);
    _gameEffects->unLetterboxing(kUnletterboxSeconds);
    // Bound weakly, because a window destroyed by a change of screen skips onClosing, where this
    // handler is removed.
    _heroCollectionModel->onHeroUpdated += bindWeak(this, &BattleEndPresenter::onHeroUpdated);
}

void BattleEndPresenter::collectHeroes(const IBattleResult& result) {
    const Ptr<GOPlayer> player = _playerState->state();
    const List<Ptr<PlayerHero>> owned = _heroCollectionModel->allHeroes();
    List<Ptr<PlayerHeroChange>> rows;
    for (Ptr<PlayerHero> after : result.heroesAfterBattle) {
        const auto row = make<PlayerHeroChange>();
        // By id, since a hired hero may have left between the two lists.
        row->heroBefore = result.heroesBeforeBattle.find([&](const auto& before) { return before->id == after->id; });
        // The copies after the battle were taken as it began; what the server changed since (stamina come back during
        // a long fight, the battle's experience) is in the player's own heroes by now, and the cards show that.
        if (player->heroes->by_id.contains(after->id)) {
            if (const Ptr<PlayerHero> now = owned.find([&](const auto& hero) { return hero->id == after->id; })) {
                // Copied, so that the row keeps its own state apart from the live hero.
                after = PlayerHeroExtension::copy(now);
            }
        }
        row->heroAfter = after;
        const Ptr<PlayerHero> hired = player->mercs.get(after->id);
        // A hero that is not owned counts as spent once it is no longer hired or has no stamina
        // left. A hired one with 2 left keeps the stamina of its battle copy, while one that is
        // gone shows 0.
        if (!player->heroes->by_id.contains(after->id) && (!hired || hired->stamina == 0)) {
            after->stamina = 0;
        }
        rows.push_back(row);
    }
    _heroes = make<ItemsListViewModel<Ptr<PlayerHeroChange>>>(std::move(rows));
}

void BattleEndPresenter::showProgress(const IBattleResult& result) {
    // The first kind of result present wins, in this order. A lost tournament battle fails its own
    // test and falls on to the later branches, ending without progress if none of them applies.
    if (const auto& progress = result.progress) {
        _view->setEncounterProgress(progress->previous, progress->current, progress->max);
    } else if (const auto& places = result.tournamentResult; places && result.isWin) {
        _view->setTournamentProgress(places->attackerPlaceBeforeBattle, places->attackerPlaceAfterBattle);
    } else if (const auto& site = result.buildingResult) {
        // The last argument is the gain, not the end value: 30 before and 45 after pass 15.
        _view->setBuildingProgress(site->buildingOverallTime, site->buildingTimeBeforeBattle,
                                   site->buildingTimeAfterBattle - site->buildingTimeBeforeBattle);
    } else if (const auto& boss = result.bossResult) {
        _view->setBossProgress(boss->initialValue, boss->currentValue, boss->maxValue);
    } else {
        _view->setNoProgress();
    }
}

// Both ids must agree, so an update for a hired hero does not land on a row that shares only its
// id. A null `after` matches no row and is ignored.
void BattleEndPresenter::onHeroUpdated(const Ptr<PlayerHero>&, const Ptr<PlayerHero>& after) {
    const Ptr<PlayerHeroChange> row = _heroes->current().find([&](const Ptr<PlayerHeroChange>& change) {
        return after && change->heroAfter->id == after->id && change->heroAfter->merc_id == after->merc_id;
    });
    if (row) {
        // Both sides take the new state, so the row no longer shows a difference between before
        // and after. The row is changed in place, which is why the list has to be refreshed by
        // hand.
        row->heroBefore = after;
        row->heroAfter = after;
        _heroes->refresh();
    }
}

void BattleEndPresenter::claim() {
    _claimButtonPosition = _view->claimButtonPosition();
    // Starts from an empty reward, so the loop can skip whichever handle is null. With both null
    // the sum stays empty and no reward animation is loaded.
    Ptr<RecompenseHelper> shown = make<RecompenseHelper>();
    for (const Ptr<RecompenseHandle>& handle : {_recompenseHandle, _completionChest}) {
        if (handle) {
            shown = shown + handle->recompense;
        }
    }
    if (!RecompenseHelperInfo::getInfo(shown).isEmpty) {
        RewardBlender::load()->showUI(_claimButtonPosition, shown);
    }
    // Only now, since the sum above still reads from the handles, and before onClaim, so its
    // subscribers run with both already disposed.
    releaseReward();
    onClaim();
}

void BattleEndPresenter::releaseReward() {
    for (Ptr<RecompenseHandle>* held : {&_recompenseHandle, &_completionChest}) {
        // The member is emptied before Dispose runs. Claiming, closing and closed all lead here,
        // and whichever comes later finds null and does nothing; a call back into this method from
        // within Dispose would find the same.
        if (const Ptr<RecompenseHandle> handle = std::exchange(*held, nullptr)) {
            handle->Dispose();
        }
    }
}

void BattleEndPresenter::close() {
    // A call before show finds no window and does nothing.
    if (_view) {
        _view->close(true, true);
    }
}

void BattleEndPresenter::onClosing() {
    // Unsubscribed first, so that no hero update set off by the release below or arriving later
    // touches the rows of a closing window.
    _heroCollectionModel->onHeroUpdated.removeAll(this);
    releaseReward();
    // Nested rather than called in a row, because each step ends only when its screen calls back.
    // With no level-up and no booster waiting, onClose is raised within this very call.
    presentPossibleLevelUp(bind(this, [this] { presentPossibleBoosters(bind(this, [this] { onClose(); })); }));
}

void BattleEndPresenter::presentPossibleLevelUp(Action<> onDone) {
    const List<Ptr<LevelUpHandle>> levelUps = _accruer->levelUpHandlers();
    if (levelUps.empty()) {
        onDone();
        return;
    }
    const Ref<LevelUpWindow> window = _guiManager->loadWindow<LevelUpWindow>();
    // Hooked up before the window is shown, and to onClosing, so the next step starts as the
    // level-up window begins to close.
    window->onClosing += onDone;
    window->show(levelUps);
}

void BattleEndPresenter::presentPossibleBoosters(Action<> onDone) {
    // Takes the boosters out of the accruer and leaves its list empty, so the next battle's end
    // does not present the same ones again.
    List<Ptr<BoosterWrapper>> boosters = std::exchange(_accruer->boosterHandlers(), {});
    if (boosters.empty()) {
        onDone();
    } else {
        BoosterScreenPresenterHelper::showBoosterItems(std::move(boosters), std::move(onDone));
    }
}

} // namespace tw
