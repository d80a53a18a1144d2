/*
 * Shows one player in a reusable list row and runs the small menu behind its button. recycle puts
 * away what the last player left, bindRow wires the buttons anew, and setUserInfo fills the
 * numbers and the card. The card may be part of the template or be loaded on demand, and optional
 * parts are tested before use. Menu clicks go out through callbacks that the owner hands in. The
 * clan variant adds a flag that decides the card's status display and whether the menu button
 * responds.
 */
#include "game/gui/controls/players/PersonElement.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(PersonElement) {
    TW_MEMBERS(contextClickable);
    TW_OPTIONAL(guiLocalized, backImg, backPositionImg, profileView, _profileViewGO, power, score, clickElement,
                clickElementImg, clickElementArrow, line, context, _ratingIcon, _powerIcon);
}

TW_TABLE(ClanPersonElement) {}

namespace {

constexpr float AvatarSize = 100;
constexpr float OpenArrow = 180;

// The member pointer picks which number to show; a missing user or missing data gives an empty
// text rather than 0.
std::string formatted(const Ptr<GOUserInfoWrapper>& user, int GOUserInfo::*field) {
    return user && user->data ? GUIUtils::formatNumber((*user->data).*field) : std::string();
}

} // namespace

void PersonElement::SetEnvironment(Action<const std::string&> onItemClick, Action<> onItemsUnfocus,
                                   std::string playerID) {
    _onItemClick = std::move(onItemClick);
    _onItemsUnfocus = std::move(onItemsUnfocus);
    playerId = std::move(playerID);
}

void PersonElement::whenCreated() {
    GUIView::whenCreated();
    if (backPositionImg) {
        // Must be read before setCustomback or a custom border tints the image, because
        // setOrgPositionColor returns to this colour.
        _backPositionImgOrgColor = backPositionImg->color();
    }
}

void PersonElement::whenStarted() {
    GUIView::whenStarted();
    // Comes first, so that a card loaded on demand is also set up and subscribed to below.
    updateProfileView();
    if (context) {
        context->setActive(false);
    }
    if (profileView) {
        profileView->init(AvatarSize, {}, false);
        profileView->onProfileClick += bind(this, &PersonElement::unfocusContext);
    }
}

void PersonElement::whenDestroyed() {
    if (profileView) {
        profileView->onProfileClick -= bind(this, &PersonElement::unfocusContext);
    }
    GUIView::whenDestroyed();
}

const Ref<GUILocalized>& PersonElement::texts() {
    if (!guiLocalized) {
        guiLocalized = localization();
    }
    return guiLocalized;
}

void PersonElement::updateProfileView() {
    if (!profileView && _profileViewGO) {
        profileView = ProfileView::load(_profileViewGO);
    }
}

void PersonElement::recycle() {
    closeSubMenu();
    setOrgPositionColor();
}

void PersonElement::bindRow() {
    updateProfileView();
    if (context && clickElement) {
        // Cleared first because a reused row is bound again: with two handlers one click would
        // open the menu and close it at once.
        clickElement->onClick.clear();
        clickElement->onClick += bind(this, &PersonElement::toggleContext);
    }
    if (_ratingIcon) {
        _ratingIcon->onClick.clear();
        _ratingIcon->onClick += bind(this, [this] { Tooltip::show(Player_rating, _ratingIcon); });
    }
    if (_powerIcon) {
        _powerIcon->onClick.clear();
        _powerIcon->onClick += bind(this, [this] { Tooltip::show(Collection_power, _powerIcon); });
    }
}

// The owner hears of the click with the row's id on closing as well as on opening; a row that is
// not clickable only asks the owner to drop the focus.
void PersonElement::toggleContext() {
    if (!contextClickable) {
        unfocusContext();
        return;
    }
    const bool open = !context->activeSelf();
    context->setActive(open);
    turnArrow(open);
    _onItemClick.callIfSet(id);
}

void PersonElement::turnArrow(bool open) {
    if (clickElementArrow) {
        clickElementArrow->setLocalEulerAngles({0, 0, open ? OpenArrow : 0});
    }
}

void PersonElement::closeSubMenu() {
    if (context) {
        context->setActive(false);
        turnArrow(false);
    }
}

bool PersonElement::isSubMenuOpen() const {
    return context && context->activeSelf();
}

void PersonElement::setUserInfo(const Ptr<GOUserInfoWrapper>& userInfo) {
    if (power) {
        power->setText(formatted(userInfo, &GOUserInfo::power));
    }
    if (score) {
        score->setText(formatted(userInfo, &GOUserInfo::rating));
    }
    user_id = userInfo ? userInfo->id : std::string();
    if (!profileView) {
        return;
    }
    if (!userInfo) {
        profileView->setEmpty();
    } else if (!userInfo->data || userInfo->data->name.empty()) {
        // Without a name there is nothing to draw yet, so the card requests the user by id and
        // shows its placeholder meanwhile.
        ProfileViewExtension::update(profileView, userInfo->id);
    } else {
        ProfileViewExtension::updateView(profileView, userInfo->id, userInfo->data);
    }
}

void PersonElement::setUserInfo(const std::string& userId, bool isClanMember) {
    if (!isClanMember) {
        if (profileView) {
            profileView->setEmpty();
        }
        return;
    }
    user_id = userId;
    ProfileViewExtension::update(profileView, userId);
}

// Call it once id and playerId are set. The ordinary colours go on first, so a reused row drops
// the highlight, and an empty playerId matches no row. The position image is only tinted here, not
// reset; recycle does that.
void PersonElement::setCustomback() {
    const ListColors& colours = GUIConstant::settings()->listColors;
    if (backImg) {
        backImg->setColor(colours.BackListOther);
    }
    changeLineColor(colours.BackListOther);
    if (clickElementImg) {
        clickElementImg->setSprite(GUIConstant::ButtonInfo());
    }
    if (playerId.empty() || id != playerId) {
        return;
    }
    if (backImg) {
        backImg->setColor(colours.BackListMy);
    }
    if (clickElementImg) {
        changeLineColor(colours.BackListMy);
        clickElementImg->setSprite(GUIConstant::ButtonAction());
    }
    if (backPositionImg) {
        backPositionImg->setColor(GUIConstant::ColorAction());
    }
}

void PersonElement::setCustomProfileBorder(Color colour) {
    if (backPositionImg) {
        backPositionImg->setColor(colour);
    }
    if (profileView) {
        profileView->updateCustomBorder(colour);
    }
}

void PersonElement::setOrgPositionColor() {
    if (backPositionImg) {
        backPositionImg->setColor(_backPositionImgOrgColor);
    }
}

void PersonElement::setContextVisible(bool isAnyButtonActive) {
    if (line) {
        line->object()->setActive(isAnyButtonActive);
    }
    if (clickElement) {
        clickElement->object()->setActive(isAnyButtonActive);
    }
}

void PersonElement::changeLineColor(Color colour) {
    if (line) {
        // The line is drawn opaque whatever alpha the list colour has.
        line->setColor(colour.withAlpha(1));
    }
}

void ClanPersonElement::whenCreated() {
    PersonElement::whenCreated();
    // Passes the flag to a card that exists by now; setIsMyClan may have run before there was one.
    setIsMyClan(_isMyClan);
}

void ClanPersonElement::setIsMyClan(bool isMyClan) {
    _isMyClan = isMyClan;
    if (profileView) {
        profileView->setShowFullStatus(isMyClan);
    }
}

// Works by removing the handler that bindRow attached; run earlier, it would leave the later one
// in place and the menu would still open.
void ClanPersonElement::applyClanOwnership() {
    if (!_isMyClan && clickElement) {
        clickElement->onClick.clear();
    }
}

} // namespace tw
