#pragma once

#include "engine/math/Color.h"
#include "game/data/profile/IProfileModel.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AvatarView;
class Button;
class ButtonExtended;
class ChangeNameWindow;
class Image;
class Material;
class RectTransform;
class Text;
struct RecompenseHelper;

/// One avatar to choose: its picture on a coloured back, with a mark while chosen.
class ProfileAvatar : public Component {
    TW_CLASS(ProfileAvatar, Component);

public:
    Ref<Image> back() const { return _back; }
    Ref<AvatarView> avatarView() const { return _avatarView; }
    Ref<ButtonExtended> button() const { return _button; }
    /// The avatar's picture takes the button's pressed look.
    void setupButton();
    void setToggle(bool selected);

    Color backColor = Color::white();
    /// Owned, so a tap chooses it.
    bool choosable = false;
    /// Its tap shows how the avatar is won, so it stays a button even while it cannot be chosen.
    bool explainsItself = false;

private:
    Ref<Image> _back;
    Ref<AvatarView> _avatarView;
    Ref<ButtonExtended> _button;
    Ref<SceneObject> toggle;
};

/// Chooses the player's avatar from all of them in rows by group, and opens the paid rename. The owned ones can be
/// chosen; the others are grey and may say how they are won. The profile's presenter holds this window itself, as
/// it does the profile window: the public members are all that it asks of it.
class ProfileAvatarWindow : public GUIDialog {
    TW_CLASS(ProfileAvatarWindow, GUIDialog);

public:
    static constexpr char LogTag[] = "ProfileAvatarWindow";

    Event<> onShowChangeName;
    Event<> onApply;
    Event<const std::string&> onNameEdit;

    std::string profileName() const;
    void setProfileName(const std::string& name);
    Ptr<RecompenseHelper> changeNamePrice;
    /// The chosen avatar, or empty when none shows.
    std::string profileAvatar() const;
    /// Chooses the cell of that avatar, or the first one when none shows it.
    void setProfileAvatar(const std::string& avatarId);

    void show(const StringMap<List<AvatarWrapper>>& avatars, bool editNameAvailable);
    using GUIDialog::show;

    /// Hides the rename window once its rename is answered.
    void closeChangeName();
    /// The back key closes an open rename first.
    void onBackButton() override;

protected:
    void whenCreated() override;

private:
    void addGroup(const std::string& group, const List<AvatarWrapper>& avatars, Color rareColor);
    void setPlayerAvatar(const Ref<ProfileAvatar>& cell);
    void showChangeName();

    Ref<AvatarView> _profileAvatar;
    Ref<Text> _profileName;
    Ref<RectTransform> _portraits;
    Ref<Text> _groupTitleTemplate;
    Ref<RectTransform> _groupRowTemplate;
    Ref<ProfileAvatar> _avatarTemplate;
    Ptr<Material> _grayscaleMaterial;
    Ref<Button> _applyButton;
    Ref<ButtonExtended> _changeNameButton;
    Ref<Image> _changeNameButtonImg;

    Ref<ProfileAvatar> _currentSelected;
    /// The rename window's template; its copy lives under this window.
    Ref<ChangeNameWindow> _changeNameTemplate;
    Ref<ChangeNameWindow> _changeNameWindow;
};

} // namespace tw
