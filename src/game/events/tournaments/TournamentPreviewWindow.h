#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class PayElement;
class RewardPanel;
class Text;
class TimerRound;
struct TournamentWrapper;

/// A tournament before it starts and after it ends: what it asks and gives, the time left, and the one button that
/// fits its state (enter, claim, or why neither can be done now).
class TournamentPreviewWindow : public GUIDialog {
    TW_CLASS(TournamentPreviewWindow, GUIDialog);

    /// Both take the tournament's id.
    Event<const std::string&> onEnter;
    Event<const std::string&> onClaim;

    void update(const Ptr<TournamentWrapper>& wrapper);
    void updateCollectionWeight(int weight);
    /// The enter button waits for the answer; a refusal gives it back.
    void setEnterWaiting(bool waiting);
    Vec3 claimButtonPosition() const;
    void unbindAll(const Object* owner);

protected:
    void whenCreated() override;

private:
    void enterClicked();
    void updateFinishedRewards(const Ptr<TournamentWrapper>& wrapper);
    void updateAvailableRewards(const Ptr<TournamentWrapper>& wrapper);

    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Text> _weightText;
    Ref<Text> _playerWeight;
    Ref<TimerRound> _timer;
    Ref<Text> _rewardsTitle;
    Ref<Text> _placeText;
    Ref<RewardPanel> _rewardPanel;
    Ref<PayElement> _enterButton;
    Ref<SceneObject> _enterWaiting;
    Ref<Button> _claimButton;
    Ref<SceneObject> _preliminaryEndButton;
    Ref<SceneObject> _disabledButton;
    Ref<Button> _tooltipButton;
    Ref<Button> _playerWeightButton;

    std::string _id;
    bool _waiting = false;
};

} // namespace tw
