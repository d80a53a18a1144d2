/*
 * Joins the quests model to the quests window for as long as the window is open. The constructor
 * loads the window, builds a table of moves keyed by quest id, subscribes to both sides, fills the
 * window and then shows it. After that each change in the model refills the list and the day's
 * progress, while claims and "go there" clicks travel from the window back to the model or into
 * the table. Closing the window ends the subscription to the model.
 */
#include "game/quest/windows/QuestsPresenter.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/map/IRegionTransporter.h"
#include "game/quest/windows/QuestsWindow.h"

namespace tw {

namespace {

// The service is looked up at the click, not when the handler is made, and the handler owns its
// copy of the name.
Action<> entry(std::string name) {
    return [name = std::move(name)] { service<IFeatureEntries>()->open(name); };
}

} // namespace

StringMap<EntryLink> QuestsPresenter::entryLinks() {
    return {
        {"dq_get_first_place_in_tour", {"tournament"}},
        {"dq_win_tour_battles", {"tournament"}},
        {"dq_capture_all_sites", {"sites"}},
        {"dq_pvp_building_reward", {"sites"}},
        {"dq_booster_buy", {"shop", {.tab = "heroes"}}},
    };
}

QuestsPresenter::QuestsPresenter(Ptr<IRegionTransporter> regionTransporter, Ptr<IQuestsModel> questsModel,
                                 Ptr<IGUINotificationAggregator> notificationAggregator, Ptr<IGUIManager> guiManager,
                                 Ptr<ILog> log)
    : _regionTransporter(regionTransporter),
      _questsModel(questsModel),
      _notificationAggregator(notificationAggregator),
      _log(log) {
    _questsView = guiManager->loadWindow<QuestsWindow>();
    // The moves answer whether they found a place; the window has closed by then either way.
    const Ptr<IRegionTransporter> transporter = regionTransporter;
    // The table has two uses: transportUser runs the move found under the quest's id, and
    // onQuestsChanged offers "go there" just for ids that have one. A new entry here therefore
    // also makes the button appear.
    _transportActions = {
        {"dq_finish_any_encounter", [transporter] { transporter->transportToMainEncounter(); }},
        {"dq_finish_extra_encounter", [transporter] { transporter->transportToExtraEncounter(); }},
        {"dq_kill_ships", [transporter] { transporter->transportToPvpShip(); }},
        {"dq_finish_weekly", [transporter] { transporter->transportToWeekly(); }},
    };
    // entryLinks() returns a temporary map that is gone after the loop, so each handler must
    // capture its link by value.
    for (const auto& [quest, link] : entryLinks()) {
        _transportActions.set(quest, [link] { service<IFeatureEntries>()->open(link); });
    }
    _questsModel->onQuestsChanged += bind(this, &QuestsPresenter::onQuestsChanged);
    _questsView->onTransportByQuest += bind(this, &QuestsPresenter::transportUser);
    _questsView->onClaimRewards += bind(this, &QuestsPresenter::claimRewards);
    _questsView->onResetQuests += bind(_questsModel, &IQuestsModel::dailyQuestsReset);
    _questsView->onAchievements += entry("achievements");
    _questsView->onClosing += bind(this, [this](Ref<IGUIDialog>) { onClosing(); });
    // No change event need come on opening, so the first fill is made by hand, before show(), and
    // the window does not appear unfilled.
    onQuestsChanged();
    _questsView->show();
}

void QuestsPresenter::onQuestsChanged() {
    if (!_questsView) {
        return;
    }
    List<Ptr<QuestWrapper>> quests = _questsModel->quests();
    // The flag must be set before replace(), since a row reads transportAvailable when it is
    // filled. A quest that is finished or complete no longer offers the way there.
    for (const Ptr<QuestWrapper>& quest : quests) {
        const bool done = quest->isFinished() || quest->isComplete();
        quest->transportAvailable = !done && _transportActions.contains(quest->template_->id);
    }
    _questsView->replace(quests);
    setDayProgress(quests, _questsModel->progressQuest());
}

void QuestsPresenter::setDayProgress(const List<Ptr<QuestWrapper>>& visibleQuests,
                                     const Ptr<QuestWrapper>& progressQuest) {
    const List<Ptr<QuestWrapper>> daily =
        visibleQuests.filter([](const Ptr<QuestWrapper>& quest) { return quest->template_->hasTag(QuestTags::daily); });
    // With 4 daily quests of which 3 are complete, the bar stands at 0.75 and reads 3/4. A daily
    // that is finished but not yet complete does not count. Without daily quests the share is 0,
    // which also avoids a division by zero.
    const int complete = daily.countIf([](const Ptr<QuestWrapper>& quest) { return quest->isComplete(); });
    int done = complete;
    float progress = daily.empty() ? 0 : static_cast<float>(complete) / static_cast<float>(daily.count());
    // Once the progress quest itself is finished or complete the bar is shown full, 4/4 in the
    // same example, whatever the daily quests say.
    if (progressQuest && (progressQuest->isFinished() || progressQuest->isComplete())) {
        progress = 1;
        done = daily.count();
    }
    _questsView->progress(progressQuest, progress, done, daily.count());
}

void QuestsPresenter::transportUser(const std::string& questId) {
    // The window closes before the move starts; an id without an entry in the table merely closes
    // it.
    _questsView->close(true, true);
    if (const Action<>* move = _transportActions.find(questId)) {
        (*move)();
    }
}

// A refusal such as "server_busy" passes, and no change of the quests follows it to rebuild the list: so the window is
// told, and gives the button back, or the reward could not be claimed until the window was opened again.
void QuestsPresenter::claimRewards(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone) {
    // The refusal may arrive after the window has gone, so the handler keeps its own reference and
    // tests it before use. On success onDone goes to the model unchanged.
    const Ref<QuestsWindow> view = _questsView;
    _questsModel->onClaim(questId, onDone, bind(this, [this, view, questId](const std::string& error) {
                              _log->LogError(LogTag, error);
                              MessageBoxWindow::showRefusal(error);
                              if (view) {
                                  view->claimRefused(questId);
                              }
                          }));
}

void QuestsPresenter::onClosing() {
    _notificationAggregator->seenNotifications(NotificationType::QuestNew);
    // This must name the same object and method as the subscription in the constructor; otherwise
    // later changes would still reach this presenter.
    _questsModel->onQuestsChanged -= bind(this, &QuestsPresenter::onQuestsChanged);
}

} // namespace tw
