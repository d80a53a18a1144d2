#include "game/store/battlepass/BattlePassModel.h"

#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IServer.h"
#include "game/server/requests/StoreRequests.h"
#include "game/store/battlepass/IBattlePassLibrary.h"

namespace tw {

BattlePassModel::BattlePassModel(Ptr<ILog> log, Ptr<IServer> server, const Ptr<IGameModel>&)
    : ServerModel(std::move(log), std::move(server), true) {
    // No clock, state or bus of its own: the presenter reads the pass from the player's state, and the diff of the
    // path is all this model reports.
    handleUserState<&BattlePassModel::passChanged>("battle_pass");
}

Ptr<RecompenseHelper> BattlePassModel::baseReward() const {
    return _library->battlePassSettings()->rewards->base;
}

Ptr<RecompenseHelper> BattlePassModel::vipReward() const {
    return _library->battlePassSettings()->rewards->vip;
}

int BattlePassModel::goldDays() const {
    return _library->battlePassSettings()->vip->duration_in_days;
}

int BattlePassModel::pointsGoal() const {
    return _library->battlePassSettings()->points_goal;
}

// A refused claim or reroll changes nothing of the pass, and the window stays as it was; but each of the three is a
// press of the player's, and a press that the server refuses is told, as every request of the player's is.
void BattlePassModel::getGoalReward(const std::string& goalId) {
    sendOnce("claim/" + goalId, SMClaimGoal(goalId), MessageBoxWindow::refusalNotice());
}

void BattlePassModel::getBattlePassReward() {
    sendOnce("claim", SMClaimReward(), MessageBoxWindow::refusalNotice());
}

void BattlePassModel::rerollGoal(const std::string& goalId) {
    sendOnce("reroll/" + goalId, SMRerollGoal(goalId), MessageBoxWindow::refusalNotice());
}

} // namespace tw
