// The moments of a shot that speak to the battle's interface.
#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

/// Offers the choice of a tactic while it lasts. The shot keeps its own pace: the choice closes as timed out when
/// the action ends, so the shot that holds it gives the player the time to choose.
class ShowTactics : public TimelineAction {
    TW_CLASS(ShowTactics, TimelineAction);

    static inline Event<> onShowTactics;
    static inline Event<> onHideTactics;

    void Trigger() override;
    void End() override;
    void Stop() override { End(); }

private:
    bool _isRunning = false;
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
