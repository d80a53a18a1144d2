#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/quest/windows/QuestsWindow.h"

namespace tw {

class ButtonExtended;
class QuestWrapper;
class Sprite;
class TabPanel;
template <class T>
class TypedTabPanel;

/// The player's achievements in two tabs: those still to reach or claim, and the completed ones.
class AchievementsWindow : public GUIDialog {
    TW_CLASS(AchievementsWindow, GUIDialog);

public:
    enum class Tabs { Available, Completed };

    Event<const std::string&, ClaimDone> onClaimRewards;

    void replace(List<Ptr<QuestWrapper>> achievements);
    void updateTabContent(Tabs tab);
    /// The same from the top of the list, as a choice of tab shows it.
    void updateTabContentScrollReset(Tabs tab);
    /// Takes back a claim that failed, so that the player may try again.
    void claimRefused(const std::string& questId);

protected:
    void whenCreated() override;

private:
    // A list that makes every card anew at each rebuild serves as the carousel: there are a few dozen achievements at
    // most, and a card destroyed by a rebuild drops the fly-out of a claim still on its way.
    Ref<ItemsListView> _list;
    Ptr<TypedTabPanel<Tabs>> _tabPabel;
    Ptr<ItemsListViewModel<Ptr<QuestWrapper>>> _data;
};
TW_ENUM(AchievementsWindow::Tabs);

/// One achievement's card: its picture on a shield by its kind, its description with the progress, reward and claim.
class AchievementItem : public GUIView {
    TW_CLASS(AchievementItem, GUIView);

public:
    /// The goals that count in thousands.
    static const List<std::string>& AchievementsWithThousands();

    void Init(const Ptr<QuestWrapper>& data);
    void SetEnvironment(Action<const std::string&, ClaimDone> onClaimRewards);
    void reenableClaim();
    const std::string& questId() const { return _questId; }

protected:
    void whenCreated() override;

private:
    void setImages();
    void setGoalCount(int goalCount, const std::string& goalName);
    void claim();

    Ref<Text> qName;
    Ref<Text> qDesc;
    Ref<Text> qGoalCount;
    Ref<RewardPanel> rewardPanel;
    Ref<ButtonExtended> claimBtn;
    Ref<Image> imageBackground;
    Ref<Image> image;
    Ptr<Sprite> achievementEpisodeBackground;
    Ptr<Sprite> achievementSimpleBackground;
    Ptr<Sprite> achievementHardModeBackground;
    Ref<SceneObject> episodesSigns;

    std::string _questId;
    Ptr<QuestWrapper> Data;
    Action<const std::string&, ClaimDone> _onClaimRewards;
};

} // namespace tw
