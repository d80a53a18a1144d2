#include "game/heroes/development/tasks/HeroTasksModel.h"

#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IClientWithUI.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/HeroRequests.h"

namespace tw {

HeroTasksModel::HeroTasksModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState)
    : ServerModel(log, server, true), _playerState(playerState) {
    handleUserState<&HeroTasksModel::onTasksChanged>("hero_tasks");
}

void HeroTasksModel::onTasksChanged() {
    _synced = false;
    onHeroTasksChanged();
}

void HeroTasksModel::cleanOldTasks() {
    _tasks.clear();
    _synced = false;
}

List<Ptr<HeroTaskWrapper>> HeroTasksModel::tasks() {
    if (!_synced) {
        collectTasks();
    }
    return _tasks;
}

void HeroTasksModel::collectTasks() {
    _tasks.clear();
    const Ptr<HeroTasks> heroTasks = _playerState->state()->hero_tasks;
    if (!heroTasks) {
        return;
    }
    for (const auto& [id, data] : heroTasks->active) {
        const auto task = make<HeroTaskWrapper>();
        task->id = id;
        task->data = data;
        task->runTeam = resolveTeam(data->run_team);
        _tasks.push_back(task);
    }
    _synced = true;
    _log->LogFormat(LogTag, "collected tasks: {0}", text::join(heroTasks->active.keys(), ", "));
}

List<Ptr<PlayerHero>> HeroTasksModel::resolveTeam(const List<std::string>& heroIds) const {
    List<Ptr<PlayerHero>> team;
    for (const std::string& id : heroIds) {
        if (const Ptr<PlayerHero> hero = _playerState->state()->heroes->by_id.get(id)) {
            team.push_back(hero);
        } else {
            _log->LogErrorFormat(LogTag, "couldn't get hero by id'{0}'", id);
        }
    }
    return team;
}

// Start and skip report their outcome as a change of "hero_tasks". A refusal changes nothing there, so it is shown to
// the player and the answer is passed on: the presenter holds the input or the card until one or the other comes, so an
// answer that the server loses is given up, as any that holds the input.
void HeroTasksModel::start(const std::string& taskId, const List<std::string>& team, Action<> onAnswered) {
    _server->sendMessage(
        SMHeroTaskRun(taskId, team), [](const std::string&, const Json&) {}, MessageBoxWindow::refusalNotice(), false,
        std::move(onAnswered), service<IClientWithUI>()->answerBound());
}

// The reward shows only with the answer: one that the server runs and loses would leave the task claimable here and
// paid there, so it is given up, and the way back brings the tasks as the server has them. A quick second tap claims
// nothing twice.
void HeroTasksModel::claim(const std::string& taskId, Action<const Ptr<RecompenseHelper>&> callback) {
    const auto onAnswer = [callback](const ServerAnswer& answer) {
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType);
        }
        const Json diff = ServerMessageUtility::getUserFromEvents(answer.eventList, SMHeroTaskClaim::CommandName);
        callback.callIfSet(ServerMessageUtility::rewardFromUser(diff));
    };
    sendOnceWithAnswer("claim/" + taskId, SMHeroTaskClaim(taskId), onAnswer);
}

void HeroTasksModel::skip(const std::string& taskId, Action<> onAnswered) {
    _server->sendMessage(
        SMHeroTaskSkip(taskId), [](const std::string&, const Json&) {}, MessageBoxWindow::refusalNotice(), false,
        std::move(onAnswered), service<IClientWithUI>()->answerBound());
}

} // namespace tw
