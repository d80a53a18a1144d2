/*
 * Shows two amounts of clan points, each wrapped as a reward so that the ordinary reward panels
 * can draw it. The background and the translated caption are set once at the start; the amounts
 * follow through setStashData.
 */
#include "game/clan/windows/EnemyStashView.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(EnemyStashView, subName, headBackRect, backImg, fillAmount, captureAmount);

namespace {

constexpr char SpriteFolder[] = "Stash";
constexpr char BackSprite[] = "Stash_bkg";
constexpr char EnemyState[] = "enemy";

Ptr<RecompenseHelper> clanPoints(int amount) {
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = amount;
    return reward;
}

void showPoints(const Ref<RewardPanel>& panel, int amount) {
    // The callback recolours the extra text of the items that the panel passes to it.
    panel->setRewards(clanPoints(amount),
                      [](const Ref<RewardItem>& item) { item->setAdditionalTextColor(GUIConstant::ColorAction()); });
}

} // namespace

void EnemyStashView::whenStarted() {
    GUIView::whenStarted();
    backImg->setSprite(GUIUtils::getBundledSprite(SpriteFolder, BackSprite));
    // Without a localization table the caption and its backing stay as they are. The backing is
    // sized after the translation, because its size follows the text, and it may be absent.
    if (const Ref<GUILocalized>& table = localization()) {
        table->translate(EnemyState, subName);
        if (headBackRect) {
            GUIUtils::updateTitleSize(headBackRect, subName, 0);
        }
    }
}

void EnemyStashView::setStashData(int allStash, int captureStash) {
    showPoints(fillAmount, allStash);
    showPoints(captureAmount, captureStash);
}

} // namespace tw
