#include "game/quest/windows/AchievementsPresenter.h"

#include "game/core/log/ILog.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/quest/windows/AchievementsWindow.h"

namespace tw {

AchievementsPresenter::AchievementsPresenter(Ptr<IQuestsModel> questsModel, Ptr<IGUIManager> guiManager, Ptr<ILog> log)
    : _questsModel(questsModel), _log(log) {
    _questsModel->onQuestsChanged += bind(this, &AchievementsPresenter::onQuestsChanged);
    _achievementsView = guiManager->loadWindow<AchievementsWindow>();
    _achievementsView->onClaimRewards += bind(this, &AchievementsPresenter::claimRewards);
    _achievementsView->onClosing += bind(this, [this](Ref<IGUIDialog>) {
        _questsModel->onQuestsChanged -= bind(this, &AchievementsPresenter::onQuestsChanged);
    });
    onQuestsChanged();
    _achievementsView->show();
}

void AchievementsPresenter::onQuestsChanged() {
    if (_achievementsView) {
        _achievementsView->replace(_questsModel->achievements());
    }
}

// A refused claim is followed by no change of the quests that would rebuild the cards, so the window is told and gives
// the button back, as the quests window does.
void AchievementsPresenter::claimRewards(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone) {
    const Ref<AchievementsWindow> view = _achievementsView;
    _questsModel->onClaim(questId, onDone, bind(this, [this, view, questId](const std::string& error) {
                              _log->LogError(LogTag, error);
                              MessageBoxWindow::showRefusal(error);
                              if (view) {
                                  view->claimRefused(questId);
                              }
                          }));
}

} // namespace tw
