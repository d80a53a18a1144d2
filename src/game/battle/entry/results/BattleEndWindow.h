#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AnimatorController;
class HeroPortrait;
class IItemsListViewModel;
class ItemsListView;
class ProgressPanelEncounter;
class ProgressPanelSimple;
class RewardPanel;
class Text;
enum class BattleEndMode;
enum class BattleType;
struct RecompenseHelper;

/// Victory or defeat: the heroes, at most one progress panel, the rewards, and the ways to go on.
class BattleEndWindow : public GUIDialog {
    TW_CLASS(BattleEndWindow, GUIDialog);

    Event<> onNextBattle;
    Event<> onRepeat;
    Event<> onClaimButton;

    UIMode uiMode() const override { return UIMode::Top_Experience | UIMode::Top_Currency; }

    /// "win" or "lose".
    void setTitle(const std::string& state);
    Vec3 claimButtonPosition() const;
    /// A list of `PlayerHeroChange`.
    void setPlayerHeroes(const Ptr<IItemsListViewModel>& heroes);

    void setEncounterProgress(int previousLevel, int currentLevel, int maxLevel);
    /// A place of 0 is none.
    void setTournamentProgress(int oldPlace, int newPlace);
    void setBuildingProgress(int overallTime, int oldTime, int additionalTime);
    void setBossProgress(int initialValue, int currentValue, int maxValue);
    void setNoProgress();

    void setRewards(const Ptr<RecompenseHelper>& rewards, const Ptr<RecompenseHelper>& rewardsAdditional);
    /// Beside the rewards; none or an empty one hides it.
    void setCompletionChest(const Ptr<RecompenseHelper>& chest);
    void setButtons(BattleEndMode battleEndMode);
    void setSpecWindow(BattleType type);

protected:
    void whenCreated() override;

private:
    void frameUpdate() override;
    void widenForRewards();
    void claim();
    /// Puts the crew's cards of the reward on the crew's cards, and gives the rest of the reward.
    Ptr<RecompenseHelper> showCrewCards(const Ptr<RecompenseHelper>& rewards);
    Ptr<RecompenseHelper> withoutCrewCards(const Ptr<RecompenseHelper>& rewards) const;
    void showCardsWon(const Ref<HeroPortrait>& card, int cards);
    /// The rewards area shows while either of its parts does, and the appearance waits for it only then.
    void showRewardsArea();

    Ref<Text> titleText;
    Ref<ItemsListView> heroesList;
    Ref<AnimatorController> _animatorController;
    Ref<SceneObject> progressContainer;
    Ref<SceneObject> progressTitle;
    Ref<SceneObject> tournamentsObject;
    Ref<Text> placeText;
    Ref<SceneObject> arrowUp;
    Ref<SceneObject> arrowDown;
    Ref<SceneObject> _rewards;
    Ref<SceneObject> _battleRewards;
    Ref<RewardPanel> _rewardPanel;
    Ref<SceneObject> _completionChest;
    Ref<RewardPanel> _chestPanel;
    Ref<Button> _claimButton;
    Ref<Button> nextBattleButton;
    Ref<Button> retryButton;
    Ref<Text> _closeText;

    Ref<ProgressPanelSimple> _progressSimple;
    Ref<ProgressPanelEncounter> _progressEncounter;
    /// The crew's cards of the battle's reward, by hero id, and their badges.
    StringMap<int> _crewCards;
    List<Ref<SceneObject>> _cardsWon;
    /// How far the crew's cards stepped down for the badges.
    float _cardsWonRoom = 0;
};

} // namespace tw
