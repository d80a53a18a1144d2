#pragma once

#include "game/data/chat/ChatRoom.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class NotifiableTarget;
class ProfileView;
class TabButton;
class Text;

/// The tab of one chat room. A private room's tab shows its partner's card, and a block icon while they are blocked;
/// other tabs name their room and show a mute icon while it is muted on the device. A region's room of the form
/// "<server>:<language>" is named after its language.
class ChatToggle : public GUIView {
    TW_CLASS(ChatToggle, GUIView);

    /// (type, room id, the player's ban in the room or none)
    Event<RoomType, const std::string&, const Ptr<BanInfo>&> onToggleOn;

    /// `personId` is the partner of a private room.
    void init(RoomType type, const std::string& id, const std::string& personId, Ptr<BanInfo> banInfo);
    /// `strongMute` mutes; without it the state flips.
    void muteChannel(bool strongMute);
    void unMuteFriend();
    /// Switches the tab on, and off the other tabs of its row.
    void activateToogle();
    void setOn(bool on);
    /// A tab that is neither muted nor on shows a badge while its room has unread messages.
    void trySubscriveNotif();

    const std::string& id() const { return _id; }
    RoomType type() const { return _type; }
    bool isMute() const { return _isMute; }
    bool isOn() const { return _isOn; }
    int oderId = 0;

protected:
    void whenCreated() override;

private:
    void clicked();
    void changeToggle();
    void showName();
    void colorName();

    Ref<Text> _name;
    Ref<ProfileView> _profile;
    Ref<SceneObject> _mute;
    Ref<SceneObject> _block;
    Ref<TabButton> _tab;
    Ref<NotifiableTarget> _notifiable;

    std::string _id;
    std::string _personId;
    RoomType _type = RoomType::none;
    Ptr<BanInfo> _banInfo;
    bool _isMute = false;
    bool _isOn = false;
};

} // namespace tw
