#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/server/models/ServerModel.h"
#include "game/store/battlepass/IBattlePassModel.h"

namespace tw {

class IBattlePassLibrary;
class IGameModel;

class BattlePassModel final : public ServerModel, public IBattlePassModel {
public:
    /// Taking the game model puts this model behind it, so that listeners read the merged document.
    BattlePassModel(Ptr<ILog> log, Ptr<IServer> server, const Ptr<IGameModel>& gameModel);

    Ptr<RecompenseHelper> baseReward() const override;
    Ptr<RecompenseHelper> vipReward() const override;
    int goldDays() const override;
    int pointsGoal() const override;
    void getGoalReward(const std::string& goalId) override;
    void getBattlePassReward() override;
    void rerollGoal(const std::string& goalId) override;

private:
    void passChanged() { onDataChange(); }

    LazyInjection<IBattlePassLibrary> _library;
};

} // namespace tw
