#pragma once

#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"
#include "game/battle/entry/mediators/IGUIMediatorState.h"

#include <optional>

namespace tw {

class ISchedulerTask;
class TimerHint;

/// A battle that must be over before its event is. In the last five minutes it asks before attacking and shows a
/// countdown; at the end it is cancelled.
class GUITimerBattleMediator : public GUIBaseBattleMediator, public IGUIBattleAttackConfirm {
public:
    static constexpr int SecondsToTimerHint = 300;

    using GUIBaseBattleMediator::GUIBaseBattleMediator;

    void confirmAttack(Action<> callback) override;
    /// Seconds from the battle's start until its countdown hint shows; none when it shows at once.
    static std::optional<int> timerHintDelay(int secondsLeft);

protected:
    /// Seconds until the event's end.
    virtual int timeLeft() const = 0;
    /// The key of the warning that time is short.
    virtual std::string timeConfirmLocalization() const = 0;

    static int getTimeLeftForServerTime(std::int64_t serverEndTime);
    /// Ends the preparation or the running battle with that message.
    void cancelBattle(const std::string& msgLocalization);

    void showPrepareScreen() override;
    void startBattle(Ref<IBattleScreen> screen) override;
    void onBattleEnd() override;

private:
    void showTimerHintTask(int secondsLeft);
    void closeTimeHint();

    Ref<TimerHint> _timerHint;
    Ptr<ISchedulerTask> _timerHintTask;
};

} // namespace tw
