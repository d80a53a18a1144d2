#pragma once

#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class ProgressPanelEncounter;
class RewardPanel;
class SceneObject;
class Text;
class TimerRound;
class TroopsView;
struct GOHero;
struct Progress;
struct RecompenseHelper;

/// One encounter: its story, the next enemies, the progress and the rewards, over a fight button or the reason why
/// there is none. The presenter talks to the window itself: no other view shows an encounter. Nor does it carry an
/// editor's label: the tools find it by its object name, which the presenter marks "(Main)" or "(Side)".
class EncounterWindow : public GameplayWindow, public ILockableView {
    TW_CLASS(EncounterWindow, GameplayWindow);

    Event<> onAttack;

    void setTitle(const std::string& title);
    void setDescription(const std::string& description);
    void setFightButtonActive(bool active);
    void setProgress(const Ptr<Progress>& progress);
    void setRewards(const Ptr<RecompenseHelper>& rewards);
    void setEnemies(const List<Ptr<GOHero>>& enemies);
    /// In seconds. A `cooldown` of 0 hides the countdown.
    void setCooldownTimer(std::int64_t cooldownRemainTime, int cooldown);
    void setHardModeView();

    /// Not in the first lesson, whose way on is the fight: a stray tap would leave the lesson nothing to point at.
    bool closesOnBackgroundTap() const override { return !_inFirstLesson; }

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;

private:
    bool _inFirstLesson = false;
    Ref<SceneObject> _divider;
    Ref<SceneObject> _hardModeDivider;
    Ref<Text> _missionName;
    Ref<SceneObject> _missionLocked;
    Ref<Text> missionDescription;
    Ref<TroopsView> enemiesList;
    Ref<SceneObject> _rewardsText;
    Ref<RewardPanel> _rewardPanel;
    Ref<Button> fightButton;
    Ref<SceneObject> _encounterProgressText;
    Ref<TimerRound> _cooldownTimer;

    Ref<ProgressPanelEncounter> _progressEncounter;
    Ptr<LockableContainer> _locker;
};

} // namespace tw
