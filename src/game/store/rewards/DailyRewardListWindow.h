#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/store/rewards/DailyRewardTemplate.h"

namespace tw {

class Button;
class Image;
class PayElement;
class RewardPanel;
class Text;

/// One daily-reward package: started for its price, then claimed once a day while it runs.
class DailyRewardItem : public GUIView {
    TW_CLASS(DailyRewardItem, GUIView);

    Action<> onStartButton;
    Action<> onClaimButton;
    const std::string& id() const { return _id; }

    void init(const DailyRewardWrapper& wrapper);
    void update(const DailyRewardWrapper& wrapper);

protected:
    void whenStarted() override;

private:
    void updateTimer(const DailyRewardWrapper& wrapper);
    void updateColors(bool hasRewardOrActive);

    Ref<Image> _frame;
    Ref<Image> _background;
    Ref<Image> _backgroundGlow;
    Ref<Text> _rewardName;
    Ref<Text> _durationFull;
    Ref<Image> _glowImage;
    Ref<Image> _shipImage;
    Ref<RewardPanel> _rewards;
    Ref<PayElement> _startButton;
    Ref<Button> _claimButton;
    Ref<Text> _bottomText;
    std::string _id;
    std::string _timerFormat;
    std::string _durationFormat;
};

/// The player's daily-reward packages, and the time until the next day's rewards.
class DailyRewardListWindow : public GUIDialog {
    TW_CLASS(DailyRewardListWindow, GUIDialog);

    UIMode uiMode() const override { return UIMode::Blur_Pause_Background_CameraOff | UIMode::Top_Currency; }

    Event<const std::string&> onStartDailyReward;
    Event<const std::string&> onClaimDailyReward;

    void update(const List<DailyRewardWrapper>& currents);
    void showRemainingTimer(int remaining);
    void hideRemainingTimer();

protected:
    void whenCreated() override;

private:
    Ref<DailyRewardItem> _itemTemplate;
    Ref<Text> _timer;
    List<Ref<DailyRewardItem>> _items;
    std::string _timerFormat;
};

} // namespace tw
