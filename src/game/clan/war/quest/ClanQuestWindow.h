#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class EventMemberView;
class Image;
class RewardPanel;
class Slider;
class Text;
struct EventMemberInfo;
template <class T>
class TypedTabPanel;

/// One stage of the clan quest: the other members' points, the player's own behind them, and the stage's reward.
class ClanQuestProgressPart : public Component {
    TW_CLASS(ClanQuestProgressPart, Component);

    /// Without a reward the stage is complete, and its mark shows.
    void setProgress(int max, int main, int additional, std::optional<int> reward = std::nullopt);
    void setProgressColor(Color color, Color additionalColor);

private:
    Ref<Slider> slider;
    Ref<Image> sliderFill;
    Ref<Image> additionalProgress;
    Ref<Text> rewardText;
    Ref<SceneObject> check;
};

/// The clan quest: its stages, the clan's progress with the player's own share, the reward of the stage reached, the
/// time left and the members' ranking. A finished quest is claimed from here.
class ClanQuestWindow : public GUIDialog {
    TW_CLASS(ClanQuestWindow, GUIDialog);

    enum class Tabs { Description, Top };

    /// Where the pictures of the quests are, by ident.
    static constexpr char QuestImagesFolder[] = "ClanQuest";

    /// Raised by both the claim and the continue button.
    Event<> onClaim;

    void setData(const std::string& name, const std::string& description, const std::string& goalTitle);
    void setRewards(int reward, int playerReward, bool eventComplete);
    void setProgress(int current, int max, int playerProgress, int stage);
    /// Seconds; 0 or less hides the timer.
    void setTimer(std::int64_t cooldownStop);
    void setMembers(const List<Ptr<EventMemberInfo>>& eventMembers);
    void setBackColor(Color backColor);
    void updateButtons(bool claimButton, bool continueButton);
    /// The picture of the quest with that ident.
    void setQuestImage(const std::string& questName);
    /// A finished quest moves its picture aside for the buttons.
    void updateImagePosition(bool isNormal);
    void changeLoading(bool value);
    /// Lays the stage bars out again at once.
    void layoutParts();
    Ref<ClanQuestProgressPart> dupeProgressPart();

protected:
    void whenCreated() override;

private:
    void claim(const Ref<Image>& pressed);
    void showLeague();
    void selectTab(Tabs tab);
    std::string amountText(int amount) const;

    Ref<SceneObject> _content;
    Ref<Text> _questTitle;
    Ref<Text> _description;
    Ref<RewardPanel> _reward;
    Ref<RewardPanel> _shareReward;
    Ref<Button> _claimButton;
    Ref<Button> _continueButton;
    Ref<Image> _claimButtonImg;
    Ref<Image> _continueButtonImg;
    Ref<Text> _stage;
    Ref<Text> _progressText;
    Ref<Text> _playerProgressText;
    Ref<Text> _timerText;
    Ref<ClanQuestProgressPart> _progressPart;
    Ref<EventMemberView> _members;
    Ref<SceneObject> _rewardsContainer;
    Ref<SceneObject> _firstStageContainer;
    Ref<SceneObject> _descriptionContainer;
    Ref<SceneObject> _membersContainer;
    Ref<Image> _backImage;
    Ref<Image> _questImage;
    /// The title's plate, fitted to it and coloured with the quest's state.
    Ref<RectTransform> _titleBackRect;
    Ref<Image> _titleBack;
    /// The clan's league, when it has one.
    Ref<SceneObject> _leagueLogoGO;
    Ref<Text> _leagueNum;
    Ref<Image> _leagueLogo;
    Vec2 _normalImagePosition;
    Vec2 _endImagePosition;
    std::string _goalTitle;
    Ptr<TypedTabPanel<Tabs>> _tabs;
};

TW_ENUM(ClanQuestWindow::Tabs);

} // namespace tw
