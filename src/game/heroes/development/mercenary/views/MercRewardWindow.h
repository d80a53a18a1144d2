#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class RewardPanel;
struct RecompenseHelper;

/// What the player's heroes earned as mercenaries in the event that ended: claim it, or see who hired them.
class MercRewardWindow : public GUIDialog {
    TW_CLASS(MercRewardWindow, GUIDialog);

public:
    Event<> onClaimClick;
    Event<> onInfoClick;

    void setReward(const Ptr<RecompenseHelper>& reward);
    void setClaimClicked(bool claimed);
    void setClaimState();
    bool claimClicked() const { return _claimClicked; }

protected:
    void whenStarted() override;

private:
    Ref<RewardPanel> _reward;
    Ref<Button> _claimButton;
    Ref<Button> _continueButton;
    Ref<Button> _infoButton;
    Ref<Image> _picture;

    bool _claimClicked = false;
};

} // namespace tw
