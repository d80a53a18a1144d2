#pragma once

#include "game/data/clan/ClanEnums.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class IGUITimer;
class Image;
class LockableButton;
class RewardPanel;
class Slider;
class Text;
struct RecompenseHelper;

/// What the two stash windows share: the countdown to the next payout.
class ClanStashWindow : public GUIDialog {
    TW_CLASS(ClanStashWindow, GUIDialog);

    void setTimer();
    void setTimerActive(bool active);

protected:
    void whenStarted() override;

    Ref<Text> timerText;
    LazyInjection<IGUITimer> _guiTimer;

private:
    void showTimer();

    /// Whether the window wants the countdown shown, and whether there is a countdown to show.
    bool _timerWanted = true;
    bool _timerRunning = false;
};

enum class StashState { normal, filled, empty };
TW_ENUM(StashState);

/// The clan's stash and the player's salary: to expect, or ready to claim.
class StashDataView : public ClanStashWindow {
    TW_CLASS(StashDataView, ClanStashWindow);

    Event<> onManageClick;
    Event<> onClaimClick;
    Event<> onLogClick;

    void setStashData(int allStash, int myStash, const Ptr<RecompenseHelper>& activeClaim);
    void changeStashState(StashState state);
    void setClaimActive(bool active);
    /// The claim was granted: the salary flies to the wallet.
    void claimSucceeded();
    StashState state() const { return _state; }

protected:
    /// The stash's backdrop, the buttons' handlers, and the state's title fitted to its plate.
    void whenStarted() override;

private:
    void claimPressed();
    void fitTitle();
    void continuePressed();

    Ref<Text> subName;
    Ref<RectTransform> headBackRect;
    Ref<Image> titleBack;
    Ref<Image> backImg;
    Ref<Button> manage;
    Ref<Button> claim;
    Ref<Button> log;
    Ref<Button> continueBtn;
    Ref<SceneObject> fillEmpty;
    Ref<SceneObject> shareEmpty;
    Ref<Image> frameImage;
    Ref<RewardPanel> fillAmount;
    Ref<RewardPanel> currentShare;
    Ref<SceneObject> allReawardGO;
    Ptr<RecompenseHelper> recompense;
    StashState _state = StashState::normal;
};

/// One rank's share of the stash, on a slider that only the leader may move.
class ClanStashItem : public Component {
    TW_CLASS(ClanStashItem, Component);

    float color_factor = 2;

    void setStashData(float minValue, float maxValue, float currentValue, int count, int stash);
    void setSliderValues(float value);
    float stashValue() const { return _currentValue; }

protected:
    void whenStarted() override;

private:
    void chekPrivacy();
    void valueChangeCheck(float value);
    void lockedSlider();
    void calculateReward();

    Ref<RewardPanel> reward;
    Ref<Slider> slider;
    Ref<Button> point;
    Ref<Image> sliderBackColor;
    Ref<Text> percent;
    Ref<SceneObject> lockIcon;
    bool _onlyread = false;
    float _currentValue = 0;
    float _diff = 0;
    float _minValue = 0;
    int _countMember = 0;
    int _stash = 0;
};

/// The shares of the four ranks; the leader may change them.
class ManageStashView : public ClanStashWindow {
    TW_CLASS(ManageStashView, ClanStashWindow);

    Event<float, float, float, float> onApplyClick;

    void setStashItemsParams(const OrderedMap<ClanMemberRank, float>& currentValues, int stashValue);

protected:
    void whenStarted() override;

private:
    Ref<ClanStashItem> leader;
    Ref<ClanStashItem> first_assistant;
    Ref<ClanStashItem> officier;
    Ref<ClanStashItem> member;
    Ref<Button> apply;
};

} // namespace tw
