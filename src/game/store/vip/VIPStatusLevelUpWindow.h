#pragma once

#include "game/data/store/GOVIPStatus.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AnimatorController;
class RewardPanel;
class Text;
class VIPStatusRewardsView;

/// Announces the new level of each given VIP track in turn, with what it gives. It closes after the last.
class VIPStatusLevelUpWindow : public GUIDialog {
    TW_CLASS(VIPStatusLevelUpWindow, GUIDialog);

    UIMode uiMode() const override { return UIMode::Background | UIMode::Top_Currency; }

    using GUIDialog::close;
    using GUIDialog::show;
    void show(List<GOVIPStatusType> tracks);
    /// Goes on to the next track, or closes.
    void close() override;

private:
    void showNextOrClose();
    void update(GOVIPStatusType track);

    Ref<AnimatorController> _animatorController;
    Ref<Text> _levelCollectionText;
    Ref<Text> _levelPaymentsText;
    Ref<SceneObject> _collectionsHead;
    Ref<SceneObject> _paymentsHead;
    Ref<Text> _description;
    Ref<SceneObject> _currencyContainaer;
    Ref<RewardPanel> _currencyBonusPanel;
    Ref<Text> _currencyBonusText;
    Ref<VIPStatusRewardsView> _rewards;

    List<GOVIPStatusType> _levelUpdated;
    bool _currencyFilled = false;
};

} // namespace tw
