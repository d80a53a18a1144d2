#pragma once

#include "engine/math/Rect.h"
#include "game/core/Payload.h"
#include "game/core/events/Disposables.h"
#include "game/gui/core/IPrioritizedSorting.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class AvatarView;
class Button;
class Currency;
class FreeBoosterIcon;
class Image;
class IPlayerState;
class IProfileModel;
class IQuestsModel;
class IRecompenseAccruer;
class ProfileViewVIPStatus;
class Slider;
class Text;

/// The top bar of the global canvas: the player's avatar, level and currencies, the offers and the back button.
/// `SceneObjects::StatsPanel::instance()` finds it.
class StatsPanel : public GUIView, public IPrioritizedSorting, public IModePanel {
    TW_CLASS(StatsPanel, GUIView);

    bool profileVisible() const;
    void setProfileVisible(bool visible);
    /// The back button.
    bool globalmapVisible() const;
    void setGlobalmapVisible(bool visible);
    bool currencyVisible() const;
    void setCurrencyVisible(bool visible);
    bool offersVisible() const;
    void setOffersVisible(bool visible);

    Ref<RectTransform> currency() const;
    /// Where the parts that are shown now lie on the screen, in pixels; none while the bar is off.
    List<Rect> shownScreenRects() const;
    /// The column that takes the offers' icons.
    const Ref<RectTransform>& offers() const { return _offersLayout; }

    int maxLevel() const;
    void setPlayerExp(double current);

    /// Under the letterbox the offers stay as they are, and the other parts go.
    void applyUIMode(UIMode mode, bool letterboxed) override;
    SortingPriority sorting() const override { return SortingPriority::Highest; }
    /// Opens the settings on the world map, and goes back everywhere else.
    void onBackButton() override;

    Ref<Button> backButton;
    Ref<Slider> playerExpFill;

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void onPlayerExpUpdated(std::int64_t before, std::int64_t after);
    void showExperienceTooltip();
    void updateProfile();
    void profileUpdated(const Payload& userId);
    void checkTopFlagAndAvatarButton();
    void cutsceneStarted();
    void cutsceneEnded();
    void updateFreeBooster();
    const Ref<FreeBoosterIcon>& loadFreeBoosterIconNotExists();

    Ref<SceneObject> _profile;
    Ref<Button> _profileButton;
    Ref<Button> _experienceButton;
    Ref<AvatarView> _avatarView;
    Ref<Image> _rim;
    Ref<Image> _decorAvatar;
    Ref<SceneObject> _avatarViewContainer;
    Ref<Text> _nickName;
    Ref<Text> _levelText;
    Ref<Currency> _currencyLayout;
    Ref<RectTransform> _offersLayout;

    Ref<ProfileViewVIPStatus> _vipStatus;
    Ref<FreeBoosterIcon> _freeBoosterIcon;
    /// The server has paid the free reward, and its cooldown is shown as soon as the document holds it.
    bool _freeRewardPaid = false;
    std::int64_t _shownExp = 0;
    Disposables _subscriptions;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IQuestsModel> _questsModel;
    LazyInjection<IProfileModel> _profileModel;
    LazyInjection<IRecompenseAccruer> _recompenseAccruer;
};

} // namespace tw
