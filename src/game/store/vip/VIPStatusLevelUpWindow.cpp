/*
 * Announces risen VIP tracks one after another in a single window. show stores the tracks as a
 * queue, and showNextOrClose takes one off, replays the window's appearance and has update fill in
 * the texts and rewards. The plain close leads back to showNextOrClose, so the window really
 * closes only when the queue is empty or the VIP status is gone.
 */
#include "game/store/vip/VIPStatusLevelUpWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/vip/VIPStatusRewardsView.h"

namespace tw {

TW_TABLE(VIPStatusLevelUpWindow) {
    TW_MEMBERS(_levelCollectionText, _levelPaymentsText, _collectionsHead, _paymentsHead, _description,
               _currencyContainaer, _currencyBonusPanel, _currencyBonusText, _rewards);
    TW_OPTIONAL(_animatorController);
}

void VIPStatusLevelUpWindow::show(List<GOVIPStatusType> tracks) {
    // The queue is filled before anything opens, because showNextOrClose closes the window at once
    // when it finds the queue empty.
    _levelUpdated = std::move(tracks);
    show(true);
    showNextOrClose();
}

// Must not end the window by itself while tracks wait. The actual closing is the two-argument
// overload, which does not come back here.
void VIPStatusLevelUpWindow::close() {
    showNextOrClose();
}

void VIPStatusLevelUpWindow::showNextOrClose() {
    // The VIP status is tested for each track, since update reads it without a check of its own.
    if (_levelUpdated.empty() || !service<IPlayerState>()->state()->vip_status) {
        close(true, true);
        return;
    }
    // Switching the window off and on plays its appearance again for the next track.
    object()->setActive(false);
    if (_animatorController) {
        _animatorController->clearSavedParameters();
    }
    object()->setActive(true);
    // Tracks are taken from the back: a list of Payment, Collection announces Collection first.
    const GOVIPStatusType track = _levelUpdated.back();
    _levelUpdated.pop_back();
    update(track);
}

void VIPStatusLevelUpWindow::update(GOVIPStatusType track) {
    // The level is the one in the player's state now, so two rises of a track before its turn
    // appear as one, at the higher level.
    const int level = service<IPlayerState>()->state()->vip_status->getValue(track);
    _levelCollectionText->setText(std::to_string(level));
    _levelPaymentsText->setText(std::to_string(level));
    _collectionsHead->setActive(track == GOVIPStatusType::Collection);
    _paymentsHead->setActive(track != GOVIPStatusType::Collection);
    localization()->translate(text::toLower(enumName(track)), _description);

    const VIPStatusElementInfo element = VIPStatusInfoHelper::elementAt(
        BonusesHelper::getDataForType(BonusesHelper::VIPStatusSettingsData(), track), level);
    _rewards->UpdateBonus(element);
    _currencyContainaer->setActive(element.currency_bonus > 0);
    if (element.currency_bonus > 0) {
        // The icons are the same for every track, so the panel is filled once in the window's
        // life. Later tracks change only the percentage and whether the container shows.
        if (!_currencyFilled) {
            const auto currencies = make<RecompenseHelper>();
            currencies->gold = 1;
            currencies->premium = 1;
            // The two currencies stand for what the bonus raises: their icons, without an amount of one each.
            _currencyBonusPanel->setRewards(currencies, [](const Ref<RewardItem>& item) { item->setText({}); });
            _currencyFilled = true;
        }
        _currencyBonusText->setText("+" + GUIUtils::formatPercent(Utils::floatToPercent(element.currency_bonus)));
    }
}

} // namespace tw
