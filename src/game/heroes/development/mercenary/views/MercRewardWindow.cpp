#include "game/heroes/development/mercenary/views/MercRewardWindow.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(MercRewardWindow, _reward, _claimButton, _continueButton, _infoButton, _picture);

// Starting forgets a claim set before the window was up: a fresh window always offers the claim.
void MercRewardWindow::whenStarted() {
    GUIDialog::whenStarted();
    setWindowSpecialized(WindowSpecialized::Collection);
    _claimClicked = false;
    setClaimState();
    _claimButton->onClick.clear();
    _claimButton->onClick += bind(this, [this] {
        if (onClaimClick) {
            onClaimClick();
            setClaimClicked(true);
            // The continue comes where the claim stood: a quick tap more meant for the claim must not close.
            ButtonExtended::settle(_continueButton);
        }
    });
    _infoButton->onClick.clear();
    _infoButton->onClick += bind(this, [this] { onInfoClick(); });
    _continueButton->onClick.clear();
    _continueButton->onClick += bind(this, [this] { close(); });
    _picture->setSprite(GUIUtils::getBundledSprite("Mercenary", "merc_reward"));
}

void MercRewardWindow::setReward(const Ptr<RecompenseHelper>& reward) {
    _reward->setRewards(reward);
}

void MercRewardWindow::setClaimClicked(bool claimed) {
    _claimClicked = claimed;
    setClaimState();
}

void MercRewardWindow::setClaimState() {
    _claimButton->object()->setActive(!_claimClicked);
    _continueButton->object()->setActive(_claimClicked);
}

} // namespace tw
