#pragma once

#include "engine/math/Color.h"
#include "game/core/Payload.h"
#include "game/core/events/Disposables.h"
#include "game/data/clan/ClanEnums.h"
#include "game/data/profile/ProfileBase.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class AvatarView;
class Button;
class Image;
class ISchedulerTask;
class LayoutElement;
class ProfileViewVIPStatus;
class Sprite;
class Text;
struct GOUserInfo;
struct GOUserInfoWrapper;

struct ProfileViewData {
    std::int64_t userId = 0;
    Ptr<Sprite> avatar;
    std::string avatarId;
    std::string dynamicTemplate;
    std::string nickName;
    ProfileStatus status = ProfileStatus::online;
    /// 0 when it was never recorded.
    std::int64_t last_online = 0;
    /// Also that of the avatar's frame.
    Color nickNameColor;
    bool locked = false;
    std::string clanId;
    std::string clanName;
    bool showClan_tag = false;
    List<int> vipStatusLevels;
    bool showVIP = false;
    ClanMemberRank rank = ClanMemberRank::none;
    int power = 0;
};

struct ProfileShowSettings {
    bool isShowClan = true;
    /// Shows the clan even when the player hides it.
    bool ignoreUserClanSettings = false;
};
TW_STRUCT(ProfileShowSettings);

/// The card of a player, wherever players are listed. It keeps itself current, and a tap opens the profile. Fill it
/// by id with `ProfileViewExtension::update`. A template may leave out any part.
class ProfileView : public GUIView {
    TW_CLASS(ProfileView, GUIView);

    static constexpr int SecToReload = 30;

    static Ref<ProfileView> load(ObjectArg parent);

    /// After every tap, and before that when the tap found the profile locked.
    Event<> onProfileClick;
    Event<> onProfileClickFailed;
    Event<> onDestroyed;

    bool isInteractiveElement = true;
    /// 0 or less keeps the template's.
    float width = 582.2f;
    /// Keeps the colours that its owner gives it.
    bool isBattleMatchIcon = false;
    /// Asks now and then whether the player is online.
    bool isStatusSync = true;
    ProfileShowSettings profileShowSettings;

    Ref<AvatarView> avatar;
    Ref<Image> decorAvatar;
    Ref<Text> rank;

    /// A map icon keeps its own colours.
    void init(float avatarSize, const Action<const Ref<LayoutElement>&>& adjustLayout, bool isMap);
    void update(const ProfileViewData& data);
    /// Shows the placeholder until the cache has the user.
    void request(const std::string& userId, const std::string& activityId, bool strongUpdate);
    void setEmpty();
    void updateWidth();

    // A custom colour outlasts updates.
    void updateCustomBorder(Color color);
    void updateNickColor(Color color);
    void resetCustomColor() { _customColor = false; }

    void setRank(ClanMemberRank memberRank);
    /// Offline players then show when they were last seen.
    void setShowFullStatus(bool show) { _showFullStatus = show; }
    void updateStatus(ProfileStatus status, std::int64_t last_online, bool showFullStatus);

    std::int64_t userId() const { return _userId; }
    ProfileStatus profileStatus() const { return _profileStatus; }
    bool isUserProfile() const { return _isUserProfile; }
    bool userInfoLoad() const { return _userInfoLoad; }

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void showNames(const ProfileViewData& data);
    void colorize(Color color);
    void showVip(const ProfileViewData& data);
    void onUserArrived(const Ptr<GOUserInfoWrapper>& user);
    void cancelRequest();
    void onUserUpdated(const Payload& userId);
    void scheduleRefresh();
    void onTap();

    Ref<Image> _avatarBackImg;
    Ref<Text> _nickName;
    Ref<Text> _clanName;
    Ref<Text> _status;
    Ref<Image> _statusIcon;
    Ref<Image> _lockedIcon;
    /// Takes the place of the lock.
    Ref<SceneObject> _empty;
    Ref<Text> _power;
    Ref<Button> _infoBtn;
    Ref<ProfileViewVIPStatus> _vipStatus;
    bool _dontCutNickName = false;

    std::int64_t _userId = 0;
    ProfileStatus _profileStatus = ProfileStatus::online;
    /// What the label says.
    std::optional<ProfileStatus> _currentProfileStatus;
    bool _filled = false;
    bool _locked = false;
    bool _mapIcon = false;
    bool _customColor = false;
    bool _showFullStatus = false;
    bool _isUserProfile = false;
    bool _userInfoLoad = false;
    std::string _waitedUserId;
    Ptr<ISchedulerTask> _currentUpdateTask;
    Disposables _subscriptions;
};

/// Both do nothing for a view that is gone.
namespace ProfileViewExtension {

void update(const Ref<ProfileView>& view, const std::string& userId, const std::string& activityId = {},
            bool strongUpdate = false);
void updateView(const Ref<ProfileView>& view, const std::string& userId, const Ptr<GOUserInfo>& user);

} // namespace ProfileViewExtension

/// Shows the wreath of the user's place in the top ladder, or hides the image. The wreath is round: meanwhile the
/// avatar is cut to a disc and its square frame hides, or their corners would stand out behind the wreath.
void showLadderDecor(const Ref<Image>& decor, const std::string& userId, const Ref<AvatarView>& avatar,
                     const Ref<Image>& squareFrame);

} // namespace tw
