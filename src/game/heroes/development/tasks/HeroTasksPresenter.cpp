/*
 * Runs the task list window and the preparation window on top of the tasks model. A change of the
 * tasks goes through onHeroTasksChanged, which refills the list, sets the withdrawal timers anew,
 * gives the input back and closes the preparation. The cards lead to showPrepare, claim or skip,
 * and the preparation's attack leads to start, which blocks the input until the answer or a change
 * arrives. Closing the list window disposes the presenter.
 */
#include "game/heroes/development/tasks/HeroTasksPresenter.h"

#include "game/battle/entry/prepare/IBattlePrepareModel.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

} // namespace

// The hero's effectiveness has to agree with the tab: the Effective tab takes effective heroes,
// any other tab the rest. One matching slot is enough, whichever it is, so a task without slots
// offers nobody. Heroes on rent or hire are left out even if they match.
bool HeroTasksPresenter::meetsTabAndRequirement(BattlePrepareWindow::Tabs tab, const Ptr<PlayerHero>& hero,
                                                const HeroTaskData& task) {
    const bool fitsTab = PlayerHeroExtension::isEffective(hero) == (tab == BattlePrepareWindow::Tabs::Effective);
    const auto fitsSlot = [&](const Ptr<HeroRequirement>& slot) {
        return HeroRequirementExtension::meets(*hero, *slot);
    };
    return fitsTab && task.team.any(fitsSlot) && !PlayerHeroExtension::isOnRentOrHire(hero);
}

HeroTasksPresenter::HeroTasksPresenter(Ptr<ILog> log, Ptr<IScheduler> scheduler, Ptr<IGUIManager> guiManager,
                                       Ptr<IServerTime> serverTime, Ptr<IHeroTasksModel> model,
                                       Ptr<IGameEffects> gameEffects,
                                       Ptr<ISmartFactory<IBattlePrepareModel>> prepareModelFactory)
    : _log(std::move(log)),
      _scheduler(std::move(scheduler)),
      _guiManager(std::move(guiManager)),
      _serverTime(std::move(serverTime)),
      _model(std::move(model)),
      _gameEffects(std::move(gameEffects)),
      _prepareModelFactory(std::move(prepareModelFactory)) {}

void HeroTasksPresenter::open() {
    _view = _guiManager->loadWindow<HeroTasksListWindow>();
    _view->onPrepare += bind(this, &HeroTasksPresenter::showPrepare);
    _view->onClaim += bind(this, &HeroTasksPresenter::claim);
    _view->onSkipProgress += bind(this, &HeroTasksPresenter::skip);
    _view->onClosed += bind(this, [this](const Ref<IGUIView>&) { dispose(); });
    _model->onHeroTasksChanged += bind(this, &HeroTasksPresenter::onHeroTasksChanged);
    // Called by hand for the first fill, since the model's event comes only with a later change.
    onHeroTasksChanged();
    _view->show();
}

// The list

void HeroTasksPresenter::onHeroTasksChanged() {
    // The answer to a skip calls this directly and not through the model's event, so unsubscribing
    // in dispose would not be enough to keep it out.
    if (_disposed) {
        return;
    }
    // The old timers hold wrappers of the previous list; left running, they would pile up with
    // each change and withdraw by outdated end times.
    cancelWithdrawals();
    const List<Ptr<HeroTaskWrapper>> tasks = _model->tasks();
    // Comes before the scheduling, which removes a task already inside the lead time at once; the
    // other way round, the refill would bring its card back.
    _view->replace(tasks);
    scheduleWithdrawals(tasks);
    _gameEffects->unblockInput(BlockSender::Task);
    closePrepare();
}

void HeroTasksPresenter::scheduleWithdrawals(const List<Ptr<HeroTaskWrapper>>& tasks) {
    for (const Ptr<HeroTaskWrapper>& task : tasks) {
        // Only open tasks are withdrawn, and a negative ending_at sets no timer.
        if (task->data->status != HeroTaskData::Status::open || task->data->ending_at < 0) {
            continue;
        }
        // All in seconds. With the lead of 300, an offer that ends in 1000 gives 700 and is
        // scheduled as 700000 ms; one that ends in 200 gives -100 and goes at once.
        const std::int64_t delay = task->data->ending_at - _serverTime->nowTimestamp() - WithdrawalLeadSeconds;
        if (delay < 0) {
            removeTask(task);
            continue;
        }
        _preliminaryEndTasks.push_back(
            _scheduler->schedule(delay * kMillisecondsPerSecond, bind(this, [this, task] { removeTask(task); })));
        _log->LogFormat(LogTag, "created preliminary end for '{0}' in '{1}' seconds", task->id, delay);
    }
}

void HeroTasksPresenter::cancelWithdrawals() {
    for (const Ptr<ISchedulerTask>& task : std::exchange(_preliminaryEndTasks, {})) {
        _scheduler->remove(task);
    }
}

// Takes the card out of the window only; the model's list still holds the task. A preparation open
// for the same task closes with it, while one for another task stays.
void HeroTasksPresenter::removeTask(const Ptr<HeroTaskWrapper>& wrapper) {
    if (_view) {
        _view->remove(wrapper);
    }
    if (_prepareView && _prepareView->wrapper() && _prepareView->wrapper()->id == wrapper->id) {
        closePrepare();
    }
}

// Preparation

void HeroTasksPresenter::showPrepare(const Ref<HeroTaskItem>& taskItem) {
    const Ptr<HeroTaskWrapper> wrapper = taskItem->data();
    if (!_prepareModel) {
        _prepareModel = _prepareModelFactory->create();
    }
    // The prepare model is shared by all preparations, so the team picked for the previous task
    // has to be emptied first.
    _prepareModel->teamHeroesModel()->replace(List<Ptr<PlayerHero>>());
    _prepareModel->teamHeroesModel()->refresh(true);

    _prepareView = _guiManager->loadWindow<HeroTaskPrepareWindow>();
    _prepareView->update(wrapper);
    // The filter keeps its own reference to the window, because closePrepare resets the member. It
    // asks for the tab at each call, so a switch of tabs counts from the next filtering on.
    const Ref<HeroTaskPrepareWindow> window = _prepareView;
    _prepareModel->inventoryHeroesModel()->filter([window, wrapper](const Ptr<PlayerHero>& hero) {
        return window && meetsTabAndRequirement(window->currentTab(), hero, *wrapper->data);
    });
    _prepareModel->inventoryHeroesModel()->refresh(true);

    _prepareView->onAttack += bind(this, &HeroTasksPresenter::start);
    _prepareView->onHeroAdd += bind(this, [this](const std::string& id) { _prepareModel->swapHeroes({}, id); });
    _prepareView->onHeroRemove += bind(this, [this](const std::string& id) { _prepareModel->removeTeamHero(id); });
    // The window sorts the task's own slots as the card does, so the card's slot model is not handed over.
    _prepareView->setModels(_prepareModel->teamHeroesModel(), _prepareModel->inventoryHeroesModel());
    _prepareView->show();
}

void HeroTasksPresenter::start() {
    if (!_prepareView || !_prepareView->wrapper()) {
        return;
    }
    List<std::string> team;
    for (const Ptr<PlayerHero>& hero : _prepareModel->teamHeroesModel()->current()) {
        team.push_back(hero->id);
    }
    // Blocks before the request goes out, so that no answer can come ahead of the block and leave
    // it standing.
    _gameEffects->blockInput(false, true, BlockSender::Task);
    // A refusal changes no task, so the answer itself gives the input back.
    _model->start(_prepareView->wrapper()->id, team,
                  bind(this, [this] { _gameEffects->unblockInput(BlockSender::Task); }));
}

// Runs on every change of the tasks, so having no window open is a normal case. The reset makes
// start and removeTask see that no preparation is left.
void HeroTasksPresenter::closePrepare() {
    if (_prepareView) {
        _prepareView->close(true, true);
    }
    _prepareView = nullptr;
}

// Requests of the cards

void HeroTasksPresenter::claim(const Ref<HeroTaskItem>& taskItem) {
    // Where the claim was tapped: by the answer, the refreshed list may have taken the card away.
    const Vec3 from = taskItem->claimButtonPosition();
    // Captures the position and not the presenter, so the reward does not depend on the list still
    // being open. A refusal brings an empty reward and shows nothing.
    _model->claim(taskItem->data()->id, [from](const Ptr<RecompenseHelper>& reward) {
        if (reward) {
            RewardBlender::load()->showUI(from, reward);
        }
    });
}

void HeroTasksPresenter::skip(const Ref<HeroTaskItem>& taskItem) {
    // The card's skip button waits for the answer; a refusal changes no task, so the cards are shown again here.
    _model->skip(taskItem->data()->id, bind(this, &HeroTasksPresenter::onHeroTasksChanged));
}

void HeroTasksPresenter::dispose() {
    _disposed = true;
    cancelWithdrawals();
    _model->onHeroTasksChanged -= bind(this, &HeroTasksPresenter::onHeroTasksChanged);
    // Created by the first preparation, so it is null when none was opened.
    if (_prepareModel) {
        _prepareModel->Dispose();
    }
}

} // namespace tw
