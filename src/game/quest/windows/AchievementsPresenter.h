#pragma once

#include "base/Delegate.h"

namespace tw {

class AchievementsWindow;
class IGUIManager;
class ILog;
class IQuestsModel;
struct RecompenseHelper;

/// Opens the achievements, keeps them filled from the quest list, and passes the claims on.
class AchievementsPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "AchievementsPresenter";

    AchievementsPresenter(Ptr<IQuestsModel> questsModel, Ptr<IGUIManager> guiManager, Ptr<ILog> log);

private:
    void onQuestsChanged();
    void claimRewards(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone);

    Ptr<IQuestsModel> _questsModel;
    Ptr<ILog> _log;
    // The window itself stands for its view: it has one implementation, and tests drive the real one.
    Ref<AchievementsWindow> _achievementsView;
};

} // namespace tw
