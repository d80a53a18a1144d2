#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "game/store/rewards/DailyRewardPresenter.h"

namespace tw {

GALLERY(BattlePassWindow) {
    IoCHelper::instantiate<BattlePassPresenter>()->show();
}

GALLERY(DailyRewardListWindow) {
    IoCHelper::instantiate<DailyRewardPresenter>();
}

} // namespace tw
