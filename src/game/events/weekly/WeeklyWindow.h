#pragma once

#include "engine/math/Color.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class Material;
class RewardPanel;
class SceneObject;
class Sprite;
class Text;
class TroopsView;
class WeeklyDay;
struct GOHero;
struct RecompenseHelper;

/// The week of the weekly confrontation: a row of day tiles, today's faction with its picture and enemies, the reward
/// and the attack button, or the level that unlocks it all. Its presenter, made for each opening, holds the window
/// itself: nothing else plays it, so no view interface stands between them. The enemy cards (`TroopsView`) read whether
/// the tutorial is over as they are filled, which is once per opening since the list is filled once.
class WeeklyWindow : public GUIDialog, public ILockableView {
    TW_CLASS(WeeklyWindow, GUIDialog);

public:
    Event<> onAttack;

    void setTitle(const std::string& title);
    void setDay(const std::string& dayName);
    void setDayColor(Color color);
    void setCurrentDayTitle(const std::string& title);
    /// The description's text key in that state.
    void setCurrentDayDescriptionState(const std::string& state);
    void setCurrentDayColor(Color color);
    void setCurrentDayImage(const Ptr<Sprite>& sprite);
    void setAttackButtonActive(bool active);
    /// Hides the list when there are none.
    void setEnemies(const List<Ptr<GOHero>>& enemies);
    /// Slides today's highlight to the tile; a finished day moves it out of the row.
    void setCurrentDayIndex(int index, bool completed);
    void clearDays();
    Ref<WeeklyDay> createDay();
    void toggleReward(bool show);
    /// The title's name goes into its text key.
    void setReward(const std::string& rewardTitle, const Ptr<RecompenseHelper>& reward,
                   const Ptr<RecompenseHelper>& rewardAdditional);
    void hideDayTitle();

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

    static constexpr float LockButtonWidth = 480;
    static constexpr char MaskPosition[] = "_MaskPosition";
    static constexpr float MaskPositionCompleted = 100;
    float maskPosition() const { return _maskPosition; }
    const List<Ref<WeeklyDay>>& days() const { return _days; }

protected:
    void whenCreated() override;

private:
    Ref<Text> missionName;
    Ref<SceneObject> missionLocked;
    Ref<Text> dayName;
    Ref<Image> currentDayBackground;
    Ref<Text> currentDayTitle;
    Ref<Text> currentDayDescription;
    Ref<TroopsView> enemiesList;
    Ref<WeeklyDay> weeklyDay;
    Ref<Text> rewardTitle;
    Ref<RewardPanel> rewardPanel;
    Ref<Image> dayImage;
    Ref<Button> fightButton;
    /// The description's height when it takes the place of a hidden title.
    float dayDescriptionFullHeight = 0;

    Ptr<LockableContainer> _locker;
    List<Ref<WeeklyDay>> _days;
    float _maskPosition = -1;
    Ptr<Material> _maskMaterial;
};

} // namespace tw
