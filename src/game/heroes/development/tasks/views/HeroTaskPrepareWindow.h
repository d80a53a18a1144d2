/*
 * Declares the dialog that turns clicks on hero cards into requests and shows the team that
 * results. Requests leave through the public events, and answers come back as changes in the two
 * lent models, to which the private handlers are bound. Callers give it the task with update first
 * and the models with setModels second. What is drawn is worked out again from the task, the
 * models and the slot rows, so no separate count of chosen heroes has to be kept in step.
 */
#pragma once

#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class HeroPortrait;
class HeroPortraitStamina;
class HeroRequirementItem;
class Image;
class RewardPanel;
class Text;
struct HeroTaskData;
struct HeroTaskWrapper;
struct PlayerHero;

template <class T>
class ItemsListViewEventModel;
template <class T>
class TypedTabPanel;

/// Chooses the heroes for one hero task: its slots, the player's heroes that may fill them, how many are filled and the
/// chance of the bonus. The team itself lives in the preparation model that the presenter lends it; the window only
/// asks to add or remove a hero, and to start.
class HeroTaskPrepareWindow : public GUIDialog,
                              public IItemClickedListener,
                              public IItemDoubleClickedListener,
                              public ILockableView {
    TW_CLASS(HeroTaskPrepareWindow, GUIDialog);

public:
    static constexpr char LogTag[] = "HeroTaskPrepare";
    using Tabs = BattlePrepareWindow::Tabs;
    using Heroes = ItemsListViewEventModel<Ptr<PlayerHero>>;

    // Both hero events carry the hero's id, and raising one changes nothing in the window by
    // itself.
    Event<const std::string&> onHeroAdd;
    Event<const std::string&> onHeroRemove;
    Event<> onAttack;

    const Ptr<HeroTaskWrapper>& wrapper() const { return _wrapper; }
    Tabs currentTab() const;
    void setCurrentTab(Tabs tab);

    void update(const Ptr<HeroTaskWrapper>& wrapper);
    void setModels(const Ptr<Heroes>& team, const Ptr<Heroes>& inventory);

    void onItemClicked(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) override;
    void onItemDoubleClicked(const Ref<SceneObject>& item, const Payload& data,
                             const Ref<ItemsListView>& list) override;

    // Null until the start button has been locked for the first time.
    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

    /// Of the team's weight against the task's, at most 1.
    static float bonusChance(const List<Ptr<PlayerHero>>& team, float requiredWeight);

protected:
    void whenCreated() override;

private:
    void showSlots();
    void showRewards(const HeroTaskData& task);
    void fillInventoryCard(const Payload& data, const Ref<SceneObject>& item);
    void addStamina(const Ref<HeroPortrait>& card, float margin);
    void refillSlotPortraits();
    bool tabUsable(Tabs tab) const;
    void selectTab(Tabs tab);
    void heroAdded(const Payload& data, int index);
    void heroLeaving(const Payload& data);
    // The id names a hero to leave out of the count while being removed; the default is for
    // recounts where nobody is leaving.
    void refreshCounts(const std::string& leavingId = {});
    void refreshMarks();
    Ref<HeroRequirementItem> freeSlotFor(const PlayerHero& hero) const;
    Ref<HeroRequirementItem> slotHolding(const std::string& heroId) const;
    bool inTeam(const std::string& heroId) const;
    void stopListening();

    Ref<Text> _title;
    Ref<Text> _duration;
    Ref<Text> _noHeroesText;
    Ref<Text> _rewardChance;
    Ref<Text> _rewardAdditionalChance;
    Ref<Text> _startButtonText;
    Ref<ItemsListView> _inventoryList;
    Ref<SceneObject> _heroRequirementList;
    Ref<HeroRequirementItem> _slotTemplate;
    Ref<HeroPortrait> _heroTemplate;
    Ref<RewardPanel> _reward;
    Ref<RewardPanel> _rewardAdditional;
    Ref<SceneObject> _rewardAdditionalGroup;
    Ref<RectTransform> _rewards;
    Ref<Button> _startButton;
    Ref<Image> _startButtonImg;

    // Null until update is called; tabUsable and refreshCounts allow for that, while showSlots
    // does not.
    Ptr<HeroTaskWrapper> _wrapper;
    // Both models are null until setModels and stay set after stopListening, which removes the
    // handlers but does not clear the fields.
    Ptr<Heroes> _teamModel;
    Ptr<Heroes> _inventoryModel;
    Ptr<TypedTabPanel<Tabs>> _tabPanel;
    // In the order shown on screen, which also decides which slot a hero gets when several would
    // do.
    List<Ref<HeroRequirementItem>> _slots;
    // Loaded once in whenCreated and copied onto each portrait that has no stamina display yet.
    Ref<HeroPortraitStamina> _staminaTemplate;
    Ptr<LockableContainer> _locker;
    // The rewards panel's width before any halving; empty until showRewards first measures it.
    std::optional<float> _fullRewardsWidth;
};

} // namespace tw
