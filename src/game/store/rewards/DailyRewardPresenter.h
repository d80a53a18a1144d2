#pragma once

#include "base/Object.h"
#include "base/Weak.h"

namespace tw {

class DailyRewardListWindow;
class IDailyRewardModel;
class IGUIManager;

/// Opens the daily rewards and passes their starts and claims to the model. It lives as long as its window.
class DailyRewardPresenter : public virtual Object {
public:
    DailyRewardPresenter(Ptr<IGUIManager> guiManager, Ptr<IDailyRewardModel> model);

private:
    void changed();
    void shutdown();

    Ptr<IDailyRewardModel> _model;
    Ref<DailyRewardListWindow> _window;
};

} // namespace tw
