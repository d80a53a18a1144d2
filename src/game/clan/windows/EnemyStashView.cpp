#include "game/clan/windows/EnemyStashView.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardPanel.h"

namespace tw {

TW_FIELDS(EnemyStashView, fillAmount, captureAmount);

namespace {

Ptr<RecompenseHelper> clanPoints(int amount) {
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = amount;
    return reward;
}

} // namespace

void EnemyStashView::setStashData(int allStash, int captureStash) {
    fillAmount->setRewards(clanPoints(allStash));
    captureAmount->setRewards(clanPoints(captureStash));
}

} // namespace tw
