#pragma once

#include "base/List.h"
#include "game/gui/core/UIMode.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AnimatorController;
class Button;
class ILevelUpModel;
class LevelUpHandle;
class RewardPanel;
class SceneObject;
class Text;
class Unlock;

/// Shows the pending level-ups one after another: the level, what it opens and its reward, which must be claimed.
/// `onClosing` comes after the last.
class LevelUpWindow : public GUIDialog {
    TW_CLASS(LevelUpWindow, GUIDialog);

    static constexpr char UnlocksAppeared[] = "LevelUnlocksAppeared";

    UIMode uiMode() const override { return UIMode::Background | UIMode::Top_Currency; }

    using GUIDialog::close;
    using GUIDialog::show;
    void show(List<Ptr<LevelUpHandle>> handles);
    /// Goes on to the next level-up, if there is one.
    void close() override;

protected:
    void whenCreated() override;

private:
    void showUnlocks(int level);
    static void sizeAlike(const List<Ref<Text>>& names);
    void showReward();
    void claim();
    void offerClaim(bool offered);

    Ref<Text> _levelText;
    Ref<SceneObject> _rewards;
    Ref<RewardPanel> _rewardsPanel;
    Ref<SceneObject> _unlocks;
    Ref<Unlock> _unlockContainerTemplate;
    Ref<Unlock> _heroRecoveredTemplate;
    Ref<AnimatorController> _animatorController;
    Ref<Button> _claimButton;

    Ptr<ILevelUpModel> _levelModel;
    List<Ptr<LevelUpHandle>> _handlesList;
    Ptr<LevelUpHandle> _shown;
};

} // namespace tw
