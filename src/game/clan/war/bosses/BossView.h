#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/gui/controls/locks/LockableContainer.h"

namespace tw {

class Button;
class HeroPortraitInfoMenu;
class Image;
class ItemsListView;
class Payload;
class RectTransform;
class RewardPanel;
class Slider;
class Text;
class TimerRound;
struct GOHero;
template <class T>
class ItemsListViewModel;

/// A clan boss as a row of the boss list or as the body of the boss window: its picture and title, the clan's
/// progress with the player's own part, the rewards, the time left and the buttons. It shows what its presenter passes
/// and counts its timers down by itself. Its presenter holds it by this type, the base of both forms, so it needs no
/// interface of its own.
class BossView : public Component, public ILockableView {
    TW_CLASS(BossView, Component);

    static constexpr char BossPointsLoc[] = "dialog/event/count/points";

    Event<> onAttack;
    Event<> onActivate;
    /// The claim and the continue button.
    Event<> onClaim;
    Event<> onStat;

    void setRewards(bool clanRewardVisible, bool clanShareRewardVisible, bool isShowFailDescription, int clanReward,
                    int playerReward);
    void setEnemies(const List<Ptr<GOHero>>& enemies);
    virtual void updateButtons(bool fightButton, bool activateButton, bool claimButton, bool continueButton);
    void setProgress(int current, int max, int player);
    void setPlayerProgress(int value, bool withTemplate, int attackCount);
    void progressVisible(bool isGeneralProgressVisible, bool isPlayerProgressVisible);
    /// Seconds; 0 or less hides the timer.
    void setTimer(std::int64_t duration);
    void setWaitForActivateVisible(bool isVisible);
    void setRaidDuration(int duration);
    void setBoss(const std::string& bossName, const std::string& regionName, bool isSubstring);
    void setProgressColor(Color color, Color colorAdditional);
    void setBackColor(Color color);
    void setCooldownTimer(std::int64_t cooldownRemainTime, std::int64_t cooldownDuration);

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

    /// What the progress bar shows: the clan's points without the player's, and the player's part after them.
    static std::pair<int, int> progressParts(int current, int max, int player);

protected:
    void whenCreated() override;

private:
    Routine showProgress(int current, int max, int player);
    void fillEnemy(const Payload& hero, const Ref<SceneObject>& card);

    Ref<Text> _battleName;
    Ref<Text> _regionName;
    Ref<SceneObject> _clanRewardText;
    Ref<RewardPanel> _clanReward;
    Ref<SceneObject> _clanShareRewardText;
    Ref<RewardPanel> _clanShareReward;
    Ref<SceneObject> _failDescription1;
    Ref<SceneObject> _failDescription2;
    Ref<ItemsListView> _enemiesList;
    Ref<Button> _fightButton;
    Ref<Button> _activateButton;
    Ref<Button> _claimButton;
    Ref<Button> _continueButton;
    Ref<Button> _statButton;
    Ref<SceneObject> _progressContainer;
    Ref<Text> _progressText;
    Ref<Text> _playerProgressText;
    Ref<Slider> _progress;
    Ref<Image> _progressFill;
    Ref<Image> _progressAdditional;
    Ref<Text> _timerText;
    Ref<Text> _waitForActivate;
    Ref<Text> _activateText;
    Ref<Image> _bossImage;
    Ref<Image> _backImage;
    Ref<Image> _frameImage;
    Ref<RectTransform> _titleBackRect;
    Ref<Image> _titleBack;
    Ref<TimerRound> _cooldownTimer;
    Ref<SceneObject> _lockedImage;

    Ptr<LockableContainer> _locker;
    Ptr<ItemsListViewModel<Ptr<GOHero>>> _enemies;
    /// One for all the cards of the enemies, loaded with the first.
    Ref<HeroPortraitInfoMenu> _heroInfoMenu;
    std::string _playerProgressTemplate;
    bool _isWaitSet = false;
};

/// A row of the boss list, which can also show its boss on the map.
class BossViewItem : public BossView {
    TW_CLASS(BossViewItem, BossView);

    Event<> onShowClick;

    void updateButtons(bool fightButton, bool activateButton, bool claimButton, bool continueButton) override;

protected:
    void whenCreated() override;

private:
    Ref<Button> showButton;
};

/// The body of the boss window.
class BossViewWindow : public BossView {
    TW_CLASS(BossViewWindow, BossView);
};

} // namespace tw
