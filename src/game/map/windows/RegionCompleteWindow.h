#pragma once

#include "game/gui/core/UIMode.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AnimatorController;
class Button;
class IRecompenseAccruer;
class Image;
class RewardPanel;
class SceneObject;
class Text;
class Unlock;
struct QuestTemplate;

/// Celebrates the completed regions one after another, each with a reward to claim, and then leads to the global map.
class RegionCompleteWindow : public GUIDialog {
    TW_CLASS(RegionCompleteWindow, GUIDialog);

    static constexpr char LogTag[] = "RegionCompleteWindow";
    static constexpr char SkipUnlocksTrigger[] = "LevelUnlocksAppeared";

    UIMode uiMode() const override { return UIMode::Background | UIMode::Top_Currency; }

    using GUIDialog::close;
    using GUIDialog::show;
    /// Takes the regions out of the service's queue, also those that join it meanwhile.
    void show(const Ptr<IRecompenseAccruer>& queueOwner);
    /// Goes on to the next region, if there is one.
    void close() override;

protected:
    void whenCreated() override;

private:
    void fill(const QuestTemplate& quest);
    void claim();
    void offerClaim(bool offered);

    Ref<AnimatorController> _animatorController;
    Ref<Image> _regionImage;
    Ref<Text> _regionName;
    Ref<SceneObject> _unlocks;
    Ref<Unlock> _unlockTemplate;
    Ref<RewardPanel> _rewardsPanel;
    Ref<Button> _claimButton;

    Ptr<IRecompenseAccruer> _queueOwner;
    std::string _questId;
};

} // namespace tw
