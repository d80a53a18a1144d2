/*
 * Declares a view that leaves the decisions to its presenter, which pushes the contents in through
 * the setters and hears of a fight through onAttack. Locking goes through ILockableView, so code
 * that locks views needs no knowledge of this window.
 */
#pragma once

#include "engine/math/Color.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class HeroPortraitInfoMenu;
class ItemsListView;
class Payload;
class ProfileView;
class RewardPanel;
class Text;
struct GOHero;
struct ProfileViewData;
struct RecompenseHelper;

/// The preview of a battle: what it is, who waits there and what a win brings.
class BattleWindow : public GameplayWindow, public ILockableView {
    TW_CLASS(BattleWindow, GameplayWindow);

    // Raised by the press itself. The window stays open until the subscriber closes it.
    Event<> onAttack;

    /// `type` is the name of a `BattleType`.
    void battleType(const std::string& type, const std::string& id);
    void setTitleColor(Color color);
    // Shows or hides the whole button; it is not greyed out.
    void setFightButtonActive(bool active);
    // rewardAdditional may be null when there is nothing to add.
    void setRewards(const Ptr<RecompenseHelper>& rewards, const Ptr<RecompenseHelper>& rewardAdditional);
    void setEnemies(const List<Ptr<GOHero>>& enemies);
    void setCaptainVisible(bool visible);
    void setCaptain(std::int64_t userId);
    void setCaptain(const ProfileViewData& captain);

    // Null until the first lockMe.
    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;

private:
    void fillEnemy(const Payload& hero, const Ref<SceneObject>& item);

    Ref<Text> _battleType;
    Ref<Text> _battleName;
    Ref<Image> _titleBand;
    Ref<SceneObject> _missionLocked;
    Ref<Text> _descriptionText;
    Ref<SceneObject> _rewardsText;
    Ref<RewardPanel> _rewardPanel;
    Ref<ItemsListView> _enemiesList;
    Ref<Button> _fightButton;
    Ref<ProfileView> _captain;

    Ptr<LockableContainer> _locker;
    // Shared by the enemy cards, and null until the first of them is filled after the tutorial.
    Ref<HeroPortraitInfoMenu> _heroInfoMenu;
    bool _isTutorialFinished = false;
};

} // namespace tw
