/*
 * Keeps one room's tab in step with its room: name or partner card, mute or block icon, colours
 * and unread badge. init fills the tab and may be called again for the same one. A tap or
 * activateToogle switches it on and its neighbours off, and changeToggle then reports the stored
 * room and ban through onToggleOn. The mute and on flags together decide the name's colour and
 * whether a badge is asked for.
 */
#include "game/chat/windows/ChatToggle.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/tabs/TabButton.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"

namespace tw {

TW_FIELDS(ChatToggle, _name, _profile, _mute, _block);

namespace {

constexpr char GlobalLoc[] = "chat/channel/global/name";
constexpr char RegionLoc[] = "chat/channel/region/name";
constexpr char RegionSubLoc[] = "dialog/settings/change/language/{0}";
constexpr char ClanLoc[] = "dialog/clan/title";
constexpr char NoobLoc[] = "chat/channel/newbie/name";
constexpr char PrivateLoc[] = "chat/channel/private/name";

} // namespace

void ChatToggle::whenCreated() {
    GUIView::whenCreated();
    _tab = object()->getComponent<TabButton>();
    _tab->button()->onClick += bind(this, &ChatToggle::clicked);
}

void ChatToggle::init(RoomType type, const std::string& id, const std::string& personId, Ptr<BanInfo> banInfo) {
    // A room id alone, such as "global", could name another part of the window: the prefix keeps a touch path unique.
    if (_id != id) {
        object()->setName("Room_" + id);
    }
    _type = type;
    _id = id;
    _banInfo = std::move(banInfo);
    const bool showsPartner = type == RoomType::private_ && !personId.empty();
    _name->object()->setActive(!showsPartner);
    _profile->object()->setActive(showsPartner);
    // The card is filled again only for another partner. _personId is stored after this test, as
    // storing it earlier would make the two equal.
    if (showsPartner && _personId != personId) {
        _profile->isStatusSync = true;
        ProfileViewExtension::update(_profile, personId);
    }
    _personId = personId;
    showName();
    colorName();
    trySubscriveNotif();
}

void ChatToggle::trySubscriveNotif() {
    // A subscription already held stops a second one, so init, muteChannel and unMuteFriend can
    // all call this.
    if (!_isMute && !_isOn && !_notifiable) {
        _notifiable = NotificationUtils::notifyAboutMe(object(), _id, {NotificationType::Chat});
    }
}

void ChatToggle::showName() {
    switch (_type) {
    case RoomType::global:
        _name->setText(localization()->localized(GlobalLoc));
        break;
    case RoomType::region: {
        // An id such as "eu:DE" gives two parts, and the second in lower case makes the key
        // "dialog/settings/change/language/de". An id with one part or three takes the general
        // region name.
        const List<std::string> parts = text::split(_id, ":");
        _name->setText(parts.size() == 2
                           ? service<ILocalization>()->localizedOrKey(format(RegionSubLoc, text::toLower(parts[1])))
                           : localization()->localized(RegionLoc));
        break;
    }
    case RoomType::clan:
        _name->setText(localization()->localized(ClanLoc));
        break;
    case RoomType::noob:
        _name->setText(localization()->localized(NoobLoc));
        break;
    case RoomType::private_:
        _name->setText(localization()->localized(PrivateLoc)); // until the partner is known
        break;
    default:
        _name->setText(enumName(_type));
        break;
    }
}

void ChatToggle::muteChannel(bool strongMute) {
    // With true the tab ends up muted however often this is called; with false the state turns
    // round. One flag serves both the device mute and the block, and the room's type decides which
    // icon shows it.
    _isMute = strongMute ? true : !_isMute;
    if (_isMute && _notifiable) {
        _notifiable->removeNotification();
    }
    trySubscriveNotif();
    const bool isPrivate = _type == RoomType::private_;
    _block->setActive(isPrivate && _isMute);
    _mute->setActive(!isPrivate && _isMute);
    colorName();
}

void ChatToggle::unMuteFriend() {
    _isMute = false;
    trySubscriveNotif();
    _block->setActive(false);
    colorName();
}

/// A muted room's name fades while its tab is off; a blocked or banned partner's name turns red. The colours of a tab
/// that is on or off are those of the kit's tabs (`TabButton`), dark on the lit tab and light on the others.
void ChatToggle::colorName() {
    _tab->setSelected(_isOn);
    if (_isMute && !_isOn) {
        _name->setColor(GUIConstant::ColorPaltry());
    }
    const bool warned = _isMute || _profile->profileStatus() == ProfileStatus::banned;
    _profile->updateNickColor(warned ? GUIConstant::ColorWarningAdditional
                                     : GUIConstant::settings()->profileColors.profileNameColor);
}

void ChatToggle::clicked() {
    if (!_isOn) {
        activateToogle();
    }
}

void ChatToggle::activateToogle() {
    // The others go off first, so when onToggleOn is raised this is the one tab of the row still
    // on. Children without a ChatToggle are passed over.
    for (const Ref<SceneObject>& sibling : object()->parent()->children()) {
        if (const Ref<ChatToggle> other = sibling->getComponent<ChatToggle>(); other && other != this) {
            other->setOn(false);
        }
    }
    setOn(true);
}

void ChatToggle::setOn(bool on) {
    // Nothing is raised without a change, so activating a tab that is already on does not open its
    // room a second time.
    if (_isOn == on) {
        return;
    }
    _isOn = on;
    changeToggle();
}

void ChatToggle::changeToggle() {
    colorName();
    if (_isOn) {
        onToggleOn(_type, _id, _banInfo);
    }
}

} // namespace tw
