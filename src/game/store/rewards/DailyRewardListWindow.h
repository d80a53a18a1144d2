#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/store/rewards/DailyRewardTemplate.h"

namespace tw {

class Button;
class Image;
class PayElement;
class RewardPanel;
class Text;
struct Position2D;

/// One daily-reward package: started for its price, then claimed once a day while it runs.
class DailyRewardItem : public GUIView {
    TW_CLASS(DailyRewardItem, GUIView);

    Action<> onStartButton;
    Action<> onClaimButton;
    const std::string& id() const { return _id; }

    void init(const DailyRewardWrapper& wrapper);
    void update(const DailyRewardWrapper& wrapper);
    /// Counts down the package's running time on the bottom text.
    void updateTimer(const DailyRewardWrapper& wrapper);
    /// Past its end a package that the server has not stopped yet says so, in place of a time left.
    void showEnded();
    void updateColors(bool hasRewardOrActive);
    /// Anchored; nothing moves for none.
    void moveGlow(const Ptr<Position2D>& position);

protected:
    void whenStarted() override;

private:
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

/// What the daily-reward presenter asks of its window.
class IDailyRewardListWindow : public virtual Object {
public:
    /// With the package's id.
    Event<const std::string&> onStartDailyReward;
    Event<const std::string&> onClaimDailyReward;

    /// Adds an item for each package that has none yet, and refreshes every item.
    virtual void update(const List<DailyRewardWrapper>& currents) = 0;
    /// In seconds.
    virtual void showRemainingTimer(int remaining) = 0;
    virtual void hideRemainingTimer() = 0;
};

/// The player's daily-reward packages, and the time until the next day's rewards.
class DailyRewardListWindow : public GUIDialog, public IDailyRewardListWindow {
    TW_CLASS(DailyRewardListWindow, GUIDialog);

    UIMode uiMode() const override { return UIMode::Blur_Pause_Background_CameraOff | UIMode::Top_Currency; }

    void update(const List<DailyRewardWrapper>& currents) override;
    void showRemainingTimer(int remaining) override;
    void hideRemainingTimer() override;

protected:
    void whenCreated() override;

private:
    Ref<DailyRewardItem> _itemTemplate;
    Ref<Text> _timer;
    List<Ref<DailyRewardItem>> _items;
    std::string _timerFormat;
};

} // namespace tw
