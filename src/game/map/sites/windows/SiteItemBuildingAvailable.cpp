/*
 * Shows a site that the player may visit and passes the buttons' clicks on to the window around
 * the list. setData() fetches the site's data once and draws owner, buttons, progress and troops
 * from that same copy of the pointer. `_site` has to be stored before that, since the time display
 * reads the reward duration from it, and the click handlers read its ids later. The countdown is
 * made once per card and restarted or left idle at each setData().
 */
#include "game/map/sites/windows/SiteItemBuildingAvailable.h"

#include "base/Fields.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/map/sites/PvPBuildingHelper.h"
#include "game/map/sites/PvPBuildingWrapper.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/map/sites/windows/SiteCountdown.h"
#include "game/map/sites/windows/SiteItem.h"
#include "game/map/sites/windows/SitesWindow.h"
#include "game/map/windows/MapWindowsLook.h"
#include "game/map/windows/TroopsView.h"

namespace tw {

TW_FIELDS(SiteItemBuildingAvailable, _ownMarker, _emptyOwner, _ownerProfile, _progress, _progressFill, _timerText,
          _showButton, _fightButton, _claimButton, _lockedButton, _closedButton);

void SiteItemBuildingAvailable::whenCreated() {
    _countdown = IoCHelper::instantiate<SiteCountdown>();
    // The journey goes to the place on the map, which may belong to a replaced site, while fight
    // and claim name the site by its own id.
    _showButton->onClick += bind(this, [this] { window()->onTransportToBuilding(_site->placeId()); });
    _fightButton->onClick += bind(this, [this] { window()->onAttackPvPBuilding(_site->id); });
    _claimButton->onClick += bind(this, &SiteItemBuildingAvailable::claim);
    _lockedButton->onClick += bind(this, [this] { Tooltip::show("pvp_building_busy", _lockedButton); });
    _closedButton->onClick += bind(this, [this] { Tooltip::show("pvp_building_closed", _closedButton); });
}

void SiteItemBuildingAvailable::whenDestroyed() {
    if (_countdown) {
        // Ends a running countdown with its card instead of letting it tick on to 0.
        _countdown->stop();
    }
}

Ref<SitesWindow> SiteItemBuildingAvailable::window() const {
    return object()->getComponentInParent<SitesWindow>();
}

// The answer rebuilds the list, so the fly-out must not depend on this card.
void SiteItemBuildingAvailable::claim() {
    const auto flyOut = [from = _claimButton->transform()->position()](const Ptr<RecompenseHelper>& reward) {
        RewardBlender::load()->showUI(from, reward);
    };
    window()->onClaimReward(_site->id, flyOut);
}

void SiteItemBuildingAvailable::setData(const Ptr<SiteWrapper>& site) {
    SiteItem::setData(site);
    _site = site;
    NotificationUtils::notifyAboutMe(this, site->id, "NotificationBuildingContainer",
                                     {NotificationType::PvPBuildingNew, NotificationType::PvPBuildingReward,
                                      NotificationType::PvPBuildingToCapture});
    // `site->building` must be set: a card without one belongs to SiteItemBuildingLocked.
    const Ptr<PvPBuildingData> data = site->building->dataOrClosed();
    showOwner(*site->building, *data);
    showButtons(*site->building, *data);
    showProgress(*site->building, *data);
    // The same defenders again replace themselves card by card, which changes and animates nothing.
    _troops->setHeroes(data->closed ? GOHeroUnknown::getThree() : PvPBuildingHelper::toGOHeroes(data->troops));
}

void SiteItemBuildingAvailable::showOwner(const PvPBuildingWrapper& site, const PvPBuildingData& data) {
    const bool isOwner = site.userIsOwner();
    // Closed outranks both holder and reward in the choice of colour.
    const Color color =
        data.closed ? GUIConstant::ColorCooldown() : MapWindowsLook::siteColor(isOwner, site.hasReward());
    paint(color);
    _progressFill->setColor(color);

    // The owner's card and the empty-owner line stand on the card itself: both are hidden for the holder, as the
    // owner block would be.
    const bool hasRival = !isOwner && !data.closed && data.owner && data.owner->id != 0;
    // One of these three shows at a time: the marker for the holder, the profile for a rival, and
    // the empty line otherwise, which includes a closed site that the player does not hold.
    _ownMarker->setActive(isOwner);
    _emptyOwner->setActive(!isOwner && !hasRival);
    _ownerProfile->object()->setActive(hasRival);
    if (hasRival) {
        ProfileViewExtension::update(_ownerProfile, std::to_string(data.owner->id));
    }
}

void SiteItemBuildingAvailable::showButtons(const PvPBuildingWrapper& site, const PvPBuildingData& data) {
    // A waiting reward outranks the other states and hides fight, closed and locked. Without one,
    // closed wins over locked if both are set. The show button depends on availability alone.
    const bool hasReward = site.hasReward();
    _claimButton->object()->setActive(hasReward);
    _showButton->object()->setActive(site.available());
    _fightButton->object()->setActive(!hasReward && site.available() && !site.userIsOwner());
    _closedButton->object()->setActive(!hasReward && data.closed);
    _lockedButton->object()->setActive(!hasReward && !data.closed && data.locked);
}

void SiteItemBuildingAvailable::showProgress(const PvPBuildingWrapper& site, const PvPBuildingData& data) {
    // Stops the countdown of the former data first, as only one of the branches below starts a new
    // one.
    _countdown->stop();
    _progress->object()->setActive(!data.closed);
    _progress->setMaxValue(static_cast<float>(site.template_->rewards_duration));
    if (site.hasReward()) {
        showTimeLeft(0);
    } else if (site.userIsOwner()) {
        showTimeLeft(std::max(data.timeTillRewardOwnerActual(), 0));
        // The first tick comes a second later, so the line above draws the present value at once.
        // With time already past, say -5, the card shows 0 and the countdown ends at its first
        // tick.
        _countdown->start(data.timeTillRewardOwnerActual(), bind(this, &SiteItemBuildingAvailable::showTimeLeft));
    } else {
        // A site that the player does not hold shows the time as last received, without counting
        // down.
        showTimeLeft(data.time_left_until_reward);
    }
}

void SiteItemBuildingAvailable::showTimeLeft(int secondsLeft) {
    // The bar fills as time runs out: with a duration of 3600 and 900 seconds left, the value is
    // 2700.
    _progress->setValue(static_cast<float>(_site->template_->rewards_duration - secondsLeft));
    _timerText->setText(secondsLeft > 0 ? TimeFormatter::formatTimeLong(secondsLeft)
                                        : service<ILocalization>()->localizedOrKey("dialog/quests/label/completed"));
}

} // namespace tw
