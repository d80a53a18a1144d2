#pragma once

#include "engine/math/Vec.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/UIMode.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Disabler;
class Image;
class ProfileView;
class PvPBuildingPresenter;
class RewardPanel;
class SceneObject;
class Slider;
class TauntMessageSubWindow;
class Text;
class TroopsView;
struct GOHero;
struct ProfileBase;
struct ProfileId;
struct RecompenseHelper;
enum class BattleTypeCapture;

/// One site: its holder, its defenders, its reward and the player's actions, with sub-windows for its statistics and
/// for the holder's taunt.
class PVPBuildingWindow : public GameplayWindow, public ILockableView {
    TW_CLASS(PVPBuildingWindow, GameplayWindow);

    static constexpr char LogTag[] = "PVPBuildingWindow";
    /// Milliseconds between two choices of a taunt.
    static constexpr int MessageSubWindowTimeout = 10000;
    static constexpr float TopProfileSize = 100;
    static constexpr char HeroPortraitGroup[] = "HeroPortraitGroup";
    /// Holders of the message button's disabler: the player does not hold the site, and a sub-window is shown.
    static constexpr int OwnerWatch = 0;
    static constexpr int WindowWatch = 1;

    /// None for a site that is still locked. The window shuts it down.
    Ptr<PvPBuildingPresenter> presenter;

    UIMode uiMode() const override;

    /// The site's place on the map, which may be that of the site that it replaced.
    const std::string& buildingObjectId() const { return _buildingObjectId; }
    void setBuildingObjectId(const std::string& id) { _buildingObjectId = id; }
    void setBuildingId(const std::string& id) { _buildingId = id; }
    void setTitle(const std::string& titleBuildingId);
    /// Quests find the holder's window by its name.
    void updateName(bool isOwner, bool isLocked);

    void setOwnerProfile(bool isOwner, bool hasReward, const std::string& messageId, const Ptr<ProfileId>& profile);
    void setOwnerProfileVisible(bool visible);
    void setTroopList(const List<Ptr<GOHero>>& heroes);
    void setRewards(const Ptr<RecompenseHelper>& rewards, const Ptr<RecompenseHelper>& rewardsAdditional);
    void setTopList(const List<Ptr<ProfileBase>>& top);
    void setAttackStatistics(int captures, int attacks);

    void setProgressMax(int seconds);
    void setProgressValue(int seconds);
    void setProgressBarText(const std::string& text);
    void setProgressVisibility(bool visible);
    void setProgressTextVisibility(bool visible);

    void changeFightButtonTitle(BattleTypeCapture type);
    void setAttackButtonVisibility(bool visible);
    void setClaimButtonVisibility(bool visible);
    void setClosedButtonVisibility(bool visible);
    void setLockedButtonVisibility(bool visible);
    void setShowStatButtonVisibility(bool visible);
    Vec3 claimButtonPosition() const;

    bool infoSubWindowVisible() const;
    void updateCurrencyVisible();

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void connectButtons();
    void showMessageSubWindow();
    void pauseMessageButton();
    void toggleSubWindow(const Ref<SceneObject>& subWindow, bool shown);
    void updateSubWindowButtons();
    Ref<Disabler> messageButtonDisabler();

    Ref<Text> _buildingName;
    Ref<SceneObject> _lockedMarker;
    Ref<SceneObject> _owner;
    Ref<SceneObject> _ownerTitle;
    Ref<ProfileView> _ownerProfile;
    Ref<Text> _ownBuildingText;
    Ref<TroopsView> _troops;
    Ref<Slider> _progress;
    Ref<Image> _progressFill;
    Ref<Text> _progressBarText;
    Ref<SceneObject> _inProgressLabel;
    Ref<SceneObject> _rewardsText;
    Ref<RewardPanel> _rewardPanel;
    Ref<Button> _fightButton;
    Ref<Text> _fightLabel;
    Ref<Button> _claimButton;
    Ref<Button> _lockedButton;
    Ref<Button> _closedButton;
    Ref<Button> _messageButton;
    Ref<Button> _showStatButton;
    Ref<Button> _hideStatButton;
    Ref<SceneObject> _infoSubWindow;
    Ref<SceneObject> _topContainer;
    Ref<Text> _attacks;
    Ref<Text> _captures;

    Ref<TauntMessageSubWindow> _messageSubWindow;
    Ref<Disabler> _messageDisabler;
    Ptr<LockableContainer> _locker;
    std::string _buildingId;
    std::string _buildingObjectId;
    std::string _messageId;
    bool _isOwner = false;
    bool _hasStatistics = true;
    bool _subWindowShown = false;
};

} // namespace tw
