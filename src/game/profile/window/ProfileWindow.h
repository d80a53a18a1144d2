#pragma once

#include "game/gui/core/views/GUIDialog.h"

#include <map>
#include <optional>

namespace tw {

class ButtonExtended;
class ClanInfoView;
class Image;
class ProfileChart;
class RectTransform;
class Text;
class TransitionSubbutton;
struct BanProfileInfo;
struct Chart;
enum class InviteReason;

/// The tabs of a profile, each with its own rows and pie.
enum class ProfileTab { General, PvE, PvP, Clan, Defenders_Ship };
TW_ENUM(ProfileTab);

/// What the private-chat and ship buttons can do for this profile.
enum class ProfileButtonState { Invisible, Avalible, Unavalible, Blocked };
TW_ENUM(ProfileButtonState);

/// One statistics row: an icon and a localized text with the values in its places.
class ProfileStat : public Component {
    TW_CLASS(ProfileStat, Component);

public:
    virtual void init(const std::string& key, const Ref<Image>& icon);
    virtual void update(const List<std::string>& values);

protected:
    /// The integer with digit groups when there is one value that is a whole number other than 0.
    static std::optional<std::string> singleNumber(const List<std::string>& values);
    /// The row's text with its "{count:...}" words chosen for the first value.
    std::string countedFormat(const List<std::string>& values) const;

    Ref<RectTransform> _statIconContainer;
    Ref<Text> _statText;
    std::string _formatString;
};

/// A row whose label stays as it is and whose value stands apart.
class ProfileStatWithSeparateValue : public ProfileStat {
    TW_CLASS(ProfileStatWithSeparateValue, ProfileStat);

public:
    void update(const List<std::string>& values) override;

private:
    Ref<Text> _valueText;
};

/// One player's profile: the header, a tab per kind of play with its rows and pie, the clan block and the buttons.
/// It only shows; ProfilePresenter fills it and answers its events. The presenter holds the window itself, as every
/// feature's presenter does, so the public members below are the whole of what it may ask of the window.
class ProfileWindow : public GUIDialog {
    TW_CLASS(ProfileWindow, GUIDialog);

public:
    Event<ProfileTab> onTabChanged;
    Event<> onOpenPortraits;
    Event<> onClanLeave;
    Event<> onInviteToClan;
    Event<> onLookAtShip;
    Event<> onOpenPrivateChat;
    Event<> onUnblockPrivateChat;

    void setLevel(int level);
    void setProfileName(const std::string& name);
    void setProfileAvatarImage(const std::string& imageId);
    void setEditButton(bool visible);
    void setLeaveButton(bool visible);
    void setChartActive(bool active);
    void setBlockInput(bool blocked);
    void setPlayerScore(int score);

    void dataReceived();
    void showTab(ProfileTab tab);
    void showChart(List<Ptr<Chart>>& charts);
    void setMainProgress(float overall, const List<float>& regions);
    void setClanData(const std::string& clanId, const std::string& clanName, const std::string& clanAvatar,
                     const std::string& clanCountry, bool clanInWar, const std::string& league);
    void setInviteClan(InviteReason reason);
    void revisibleClanItems(bool isMe, bool personInClan);
    void disableTabButton(ProfileTab tab);
    void refreshLeaveBtn(bool inWar);
    Ref<RectTransform> createStatsPanel(ProfileTab tab);
    Ref<ProfileStat> addStat(const Ref<RectTransform>& container, const std::string& statKey);
    Ref<ProfileStat> addStat(const Ref<RectTransform>& container, const std::string& statKey,
                             const std::string& templateName);
    void showChatRefusal(const std::string& reason, std::int64_t timeStamp);
    void setPrivateChatButtonState(ProfileButtonState state, const std::string& reason, std::int64_t timeStamp);
    void setOpenShipButtonState(ProfileButtonState state);
    void setBunStatus(bool banned, const Ptr<BanProfileInfo>& banInfo);

    Ref<ProfileChart> chart() const { return _chart; }
    std::optional<ProfileTab> shownTab() const { return _shownTab; }

protected:
    void whenCreated() override;

private:
    void showDefaultElements(bool shown);
    void setDefaultBottomData(bool isMe);
    void inviteClick();
    void leaveClick();
    void createFilterItems();
    void showTooltip(const Ref<ButtonExtended>& button, const std::string& state,
                     const List<std::string>& injections = {}, const std::string& path = {});
    void showCountry(const std::string& countryCode);
    void showBanEnd(std::int64_t expiredAt);
    Ref<ProfileStat> addStatFrom(const Ref<ProfileStat>& rowTemplate, const Ref<RectTransform>& parent,
                                 const std::string& statKey);
    Ref<RectTransform> container(ProfileTab tab) const;
    Ref<Image> statImage(const std::string& key) const;

    // The header
    Ref<Text> _level;
    Ref<SceneObject> _levelBlock;
    Ref<Text> _profileName;
    Ref<Image> _avatar;
    Ref<Text> _score;
    Ref<ButtonExtended> _ratingIcon;
    Ref<Text> _bunText;
    Ref<ButtonExtended> _bunReasonButton;
    Ref<Text> _topClanName;

    // The tabs
    Ref<RectTransform> _generalContainer;
    Ref<RectTransform> _pveContainer;
    Ref<RectTransform> _pvpContainer;
    Ref<RectTransform> _clanContainer;
    Ref<RectTransform> _shipContainer;
    Ref<SceneObject> _contentBlock;
    Ref<SceneObject> _buttonsBlock;
    Ref<ButtonExtended> _filterButton;
    Ref<Text> _filterLabel;
    Ref<SceneObject> _filterContent;
    Ref<TransitionSubbutton> _filterItemTemplate;
    std::map<ProfileTab, Ref<TransitionSubbutton>> _filterButtons;
    std::optional<ProfileTab> _shownTab;

    // The statistics
    Ref<RectTransform> _statsPanelTemplate;
    Ref<RectTransform> _statImagesContainer;
    List<Ref<Image>> _statImages;
    Ref<ProfileStat> _defaultStatTemplate;

    // The pie and the progress
    Ref<ProfileChart> _chart;
    Ref<RectTransform> _mainProgress;
    Ref<RectTransform> _regionTemplate;
    Ref<Text> _mainProgressText;

    // The clan
    Ref<ClanInfoView> _clanInfoView;
    Ref<Text> _clanName;
    Ref<SceneObject> _clanAvatar;
    Ref<Image> _clanCountry;
    Ref<Text> _clanCountryText;
    Ref<SceneObject> _defaultImg;

    // The buttons
    Ref<ButtonExtended> _editButton;
    Ref<ButtonExtended> _leaveButton;
    Ref<Image> _leaveButtonImg;
    Ref<ButtonExtended> _inviteButton;
    Ref<Image> _inviteButtonImg;
    Ref<ButtonExtended> _lookAtShipButton;
    Ref<Image> _lookAtShipButtonImg;
    Ref<ButtonExtended> _privateChatButton;
    Ref<Image> _privateChatButtonImg;
    Ref<Text> _privateChatButtonText;

    InviteReason _inviteState{};
    bool _canLeave = true;
    bool _inputBlocked = false;
};

} // namespace tw
