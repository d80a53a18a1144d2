#include "game/chat/windows/ChatToggle.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/tabs/TabButton.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_FIELDS(ChatToggle, _name, _mute, _block);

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
    if (_id != id) {
        object()->setName("Room_" + id);
    }
    _type = type;
    _id = id;
    _banInfo = std::move(banInfo);
    if (_personId != personId) {
        _personId = personId;
        _personName.clear();
        if (type == RoomType::private_ && !personId.empty()) {
            const auto arrived = [this](const Ptr<GOUserInfoWrapper>& user) {
                if (user && user->data) {
                    partnerArrived(user->data->name);
                }
            };
            service<IUsersLibrary>()->getUsers(bindWeak(this, arrived), {}, false, false, {personId});
        }
    }
    showName();
    trySubscriveNotif();
}

void ChatToggle::trySubscriveNotif() {
    if (!_isMute && !_isOn && !_notifiable) {
        _notifiable = NotificationUtils::notifyAboutMe(object(), _id, {NotificationType::Chat});
    }
}

void ChatToggle::partnerArrived(const std::string& name) {
    _personName = name;
    showName();
}

void ChatToggle::showName() {
    switch (_type) {
    case RoomType::global:
        _name->setText(localization()->localized(GlobalLoc));
        break;
    case RoomType::region: {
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
        // A player's name is theirs to choose, tags and all.
        _name->setText(_personName.empty() ? localization()->localized(PrivateLoc) : RichText::escape(_personName));
        break;
    default:
        _name->setText(enumName(_type));
        break;
    }
}

void ChatToggle::muteChannel(bool strongMute) {
    _isMute = strongMute ? true : !_isMute;
    if (_isMute && _notifiable) {
        _notifiable->removeNotification();
    }
    trySubscriveNotif();
    const bool isPrivate = _type == RoomType::private_;
    _block->setActive(isPrivate && _isMute);
    _mute->setActive(!isPrivate && _isMute);
}

void ChatToggle::unMuteFriend() {
    _isMute = false;
    trySubscriveNotif();
    _block->setActive(false);
}

void ChatToggle::clicked() {
    if (!_isOn) {
        activateToogle();
    }
}

void ChatToggle::activateToogle() {
    for (const Ref<SceneObject>& sibling : object()->parent()->children()) {
        if (const Ref<ChatToggle> other = sibling->getComponent<ChatToggle>(); other && other != this) {
            other->setOn(false);
        }
    }
    setOn(true);
}

void ChatToggle::setOn(bool on) {
    if (_isOn == on) {
        return;
    }
    _isOn = on;
    changeToggle();
}

void ChatToggle::changeToggle() {
    _tab->setIsSelected(_isOn);
    if (_isOn) {
        onToggleOn(_type, _id, _banInfo);
    }
}

} // namespace tw
