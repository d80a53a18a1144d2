#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class ItemsListView;
class QuestWrapper;
class RewardPanel;
class Slider;
class Text;
struct RecompenseHelper;
template <class T>
class ItemsListViewModel;

using ClaimDone = Action<const Ptr<RecompenseHelper>&>;

/// The player's quests, the daily ones above all, with the panel of the day's progress above the list.
class QuestsWindow : public GUIDialog {
    TW_CLASS(QuestsWindow, GUIDialog);

public:
    /// The daily reset has no button: the presenter keeps it hidden and never prices it, so none is built.
    Event<> onResetQuests;
    Event<> onAchievements;
    Event<const std::string&> onTransportByQuest;
    Event<const std::string&, ClaimDone> onClaimRewards;

    /// The day's share of quests done, with the count written on its bar; the panel hides without a progress quest.
    void progress(const Ptr<QuestWrapper>& progressQuest, float progress, int done, int total);
    void replace(List<Ptr<QuestWrapper>> quests);
    /// Takes back a claim that failed, so that the player may try again.
    void claimRefused(const std::string& questId);

protected:
    void whenCreated() override;

private:
    void claimProgress();

    Ref<ItemsListView> _list;
    Ref<SceneObject> _progressContainer;
    Ref<Slider> _progressSlider;
    Ref<RewardPanel> _progressReward;
    Ref<Button> _progressClaimButton;
    Ref<Text> _progressTitleText;
    Ref<SceneObject> _listSubline;
    Ref<SceneObject> _empty;
    Ref<Button> _achievementsButton;
    std::string _progressQuestId;
    Ptr<ItemsListViewModel<Ptr<QuestWrapper>>> _data;
};

/// One row of the quests window.
class QuestItem : public GUIView {
    TW_CLASS(QuestItem, GUIView);

public:
    static constexpr float CompleteHeight = 140;
    static constexpr float RowHeight = 340;
    static constexpr char ThousandsCounter[] = "gold_all_time";
    static constexpr char QuestWithoutCounter[] = "dq_get_first_place_in_tour";

    void Init(const Ptr<QuestWrapper>& data);
    void SetEnvironment(Action<const std::string&, ClaimDone> onClaimRewards,
                        Action<const std::string&> onTransportByQuest);
    /// Lets the claim be tried again.
    void reenableClaim();
    const std::string& questId() const { return _questId; }

protected:
    void whenCreated() override;

private:
    void claim();
    void showCounter();

    Ref<Text> _questName;
    Ref<Text> _questDescription;
    Ref<Text> _questGoalCount;
    Ref<RewardPanel> rewardPanel;
    Ref<Button> _claimButton;
    Ref<Button> _showButton;
    Ref<Image> image;
    Ref<SceneObject> _dummy;
    Ref<Image> _completedTick;

    std::string _questId;
    Ptr<QuestWrapper> Data;
    Action<const std::string&, ClaimDone> _onClaimRewards;
    Action<const std::string&> _onTransportByQuest;
};

} // namespace tw
