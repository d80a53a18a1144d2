#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Vec.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class LinearLayoutGroup;
class LockableContainer;
class PayElement;
class RewardPanel;
class Text;
class TimerRound;
class TournamentReward;
struct TournamentDataRewardsHelper;
struct TournamentWrapper;

/// A tournament before it starts and after it ends: what it asks and gives, the time left, and the one button that
/// fits its state (enter, claim, or why neither can be done now).
/// Its one presenter holds the window itself, so no view interface stands between them.
class TournamentPreviewWindow : public GUIDialog {
    TW_CLASS(TournamentPreviewWindow, GUIDialog);

    /// Both take the tournament's id.
    Event<const std::string&> onEnter;
    Event<const std::string&> onClaim;

    void update(const Ptr<TournamentWrapper>& wrapper);
    void updateCollectionWeight(int weight);
    /// A tournament open for entry that the player's level does not reach yet puts the level in the place of the
    /// enter button; 0 gives the button back. Call it after `update`.
    void lockEntry(int level);
    /// The enter button waits for the answer; a refusal gives it back.
    void setEnterWaiting(bool waiting);
    Vec3 claimButtonPosition() const;
    void unbindAll(const Object* owner);
    /// The hero reward items shown, in their order.
    const List<Ref<TournamentReward>>& heroRewards() const { return _heroRewards; }

protected:
    void whenCreated() override;

private:
    void enterClicked();
    void updateLooks(const Ptr<TournamentWrapper>& wrapper);
    void updateFinishedRewards(const Ptr<TournamentWrapper>& wrapper);
    void updateAvailableRewards(const Ptr<TournamentDataRewardsHelper>& places);
    bool showsFirstHeroesOf(const Ptr<TournamentDataRewardsHelper>& places) const;
    void addHeroesReward(const StringMap<int>& heroExperience);
    void removeHeroesReward();
    void showRewardsTitle(const std::string& key);
    void setFinishedDataActive(bool active);

    Ref<Image> _backFrame;
    Ref<Image> _headPlate;
    Ref<LinearLayoutGroup> _weightsRow;
    Ref<Image> _picture;
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Text> _weightText;
    Ref<Text> _playerWeight;
    Ref<TimerRound> _timer;
    Ref<Text> _rewardsTitle;
    Ref<SceneObject> _rewardsTitleObject;
    Ref<Text> _placeText;
    Ref<SceneObject> _backFrames;
    Ref<SceneObject> _backFrameTemplate;
    Ref<TournamentReward> _heroRewardTemplate;
    Ref<SceneObject> _rewardPanelContainer;
    Ref<RewardPanel> _rewardPanel;
    Ref<PayElement> _enterButton;
    Ref<SceneObject> _enterWaiting;
    Ref<Button> _claimButton;
    Ref<Button> _preliminaryEndButton;
    Ref<SceneObject> _disabledButton;
    Ref<Button> _tooltipButton;
    Ref<Button> _playerWeightButton;

    std::string _id;
    TournamentStatus _status = TournamentStatus::Disabled;
    Ptr<LockableContainer> _entryLock;
    bool _waiting = false;
    List<Ref<TournamentReward>> _heroRewards;
    List<Ref<Text>> _rewardsTitleCopies;
};

} // namespace tw
