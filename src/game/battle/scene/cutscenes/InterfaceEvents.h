// The moments of a shot that speak to the battle's interface.
#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/timeline/Question.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

/// Offers the choice of a tactic while it lasts.
class ShowTactics : public TimelineAction {
    TW_CLASS(ShowTactics, TimelineAction);

    static inline Event<> onShowTactics;
    static inline Event<> onHideTactics;
    /// Whether the offer has opened a choice. Only then does the shot wait, so that other battles stay brisk.
    static inline Question<bool> onCheckOpen;

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void End() override;
    void Stop() override { End(); }

    /// The seconds to which an open choice stretches the action.
    float waitTime = 5;

private:
    bool _isRunning = false;
    bool _isWaiting = false;
};

class ShowCurrentTactic : public TimelineItem {
    TW_CLASS(ShowCurrentTactic, TimelineItem);

    static inline Event<> onShowCurrentTactic;

    void Trigger() override { onShowCurrentTactic(); }
};

/// Announces the name of an ability, for a label on one side.
class ShowAbilityName : public TimelineItem {
    TW_CLASS(ShowAbilityName, TimelineItem);

    static inline Event<ShowAbilityName&> onShow;

    void Trigger() override { onShow(*this); }

    std::string textKey;
    bool revertSide = false;
    Vec2 playerPosition;
    Vec2 enemyPosition;
    Ref<SceneObject> playerLabel;
    Ref<SceneObject> enemyLabel;
};

/// Announces when one side's buffs are to be seen. The events carry true for the player's side.
class ShowBuffs : public TimelineAction {
    TW_CLASS(ShowBuffs, TimelineAction);

    enum class Side { Player, Enemy };

    static inline Event<bool> onShowBuffs;
    static inline Event<bool> onHideBuffs;

    void Trigger() override { onShowBuffs(side == Side::Player); }
    void End() override { onHideBuffs(side == Side::Player); }
    void Stop() override { End(); }

    Side side = Side::Player;
};
TW_ENUM(ShowBuffs::Side);

} // namespace tw
