/*
 * Shows the rewards with one button at a time. A press on claim raises onClaim and then brings up
 * continue, which closes the window; restoreClaim brings the claim back. All switching goes
 * through showClaim, which remembers what it showed last.
 */
#include "game/events/treasurehunt/views/TreasureHuntWinWindow.h"

#include "base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(TreasureHuntWinWindow, _headText, headRect, _rewardPanel, _claimButton, _continueButton, _picture);

namespace {

constexpr char PictureFolder[] = "Tournament";
constexpr char PictureId[] = "tournament_image_01";

} // namespace

void TreasureHuntWinWindow::whenCreated() {
    GUIDialog::whenCreated();
    setWindowSpecialized(WindowSpecialized::Collection);
    showClaim(true);
    // Emptied first, so that the handler added here is the only one on the button.
    _claimButton->onClick.clear();
    _claimButton->onClick += bind(this, [this] {
        onClaim();
        showClaim(false);
    });
    _continueButton->onClick.clear();
    _continueButton->onClick += bind(this, [this] { close(); });
    const Ptr<Sprite> picture = GUIUtils::getBundledSprite(PictureFolder, PictureId);
    _picture->setSprite(picture);
    // Without a sprite the picture is hidden rather than left as an empty image.
    _picture->object()->setActive(picture != nullptr);
}

void TreasureHuntWinWindow::whenStarted() {
    GUIDialog::whenStarted();
    // The plate may be missing, and then the title keeps its size.
    if (headRect) {
        GUIUtils::updateTitleSize(headRect, _headText, 0);
    }
}

void TreasureHuntWinWindow::init(const Ptr<RecompenseHelper>& reward) {
    _rewardPanel->setRewards(reward);
}

Vec3 TreasureHuntWinWindow::claimButtonPosition() const {
    return _claimButton->transform()->position();
}

void TreasureHuntWinWindow::restoreClaim() {
    showClaim(true);
}

// The continue that comes where a shown claim stood lets a quick tap more meant for the claim go.
void TreasureHuntWinWindow::showClaim(bool claimable) {
    // The old state decides whether continue must settle. Opening goes from false to true and
    // settles nothing; a claim goes from true to false and does; restoring goes back to true and
    // again does not.
    const bool claimWasShown = std::exchange(_claimShown, claimable);
    _claimButton->object()->setActive(claimable);
    _continueButton->object()->setActive(!claimable);
    if (claimWasShown && !claimable) {
        ButtonExtended::settle(_continueButton);
    }
}

} // namespace tw
