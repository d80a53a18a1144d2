#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/controls/timers/IGUITimer.h"

namespace tw {

class Image;
class Tooltip;

/// A ring that empties with a countdown, round the time left ("GUI/Widgets/TimerRound"). Durations are seconds.
class TimerRound : public Component {
    TW_CLASS(TimerRound, Component);

    Action<> OnPointerClick;
    Action<> onPreShowTooltip;
    /// Comes before the time in the tooltip.
    std::string preTimerInjection;

    /// As if the ring were tapped.
    void showTooltip();
    void showBack(Color color);
    /// A fixed time, without a countdown.
    void showDuration(std::int64_t duration);
    /// Whether a countdown's text counts the unit that has begun (1:04:59 reads "2h") or the whole units left ("1h").
    enum class Rounding { Up, Down };

    void showRemaining(std::int64_t remaining, std::int64_t duration, Action<TimeSpan> onUpdate = {},
                       Rounding rounding = Rounding::Up);
    void showEnding(std::int64_t ends, std::int64_t duration);
    /// The ring moves by whole days.
    void showEndingDays(std::int64_t ends, int durationDays);
    void hide();

protected:
    void whenStarted() override;

private:
    void run(GUITimerSettings timer, GUITimerSettings::TimeSpanFormatFunc format);
    void showShare(TimeSpan left, float amount, float whole);
    void openTooltip();
    void onComplete();

    Ref<Text> _text;
    Ref<Image> _fill;
    Ref<Image> _back;
    Ref<SceneObject> _tooltipObject;
    /// Empty for no tooltip.
    std::string _tooltipState;
    bool _tooltipPossibleMultiLanguagesDescription = false;
    /// The ring shows the share that has passed.
    bool _timerRevert = false;
    /// A countdown writes its two largest units, one above the other ("1h" over "5m"), where a long time must be read
    /// to the minute; the ring is then made wide enough for the longest of them.
    bool _twoUnits = false;
    float _timerMin = 0;
    float _timerMax = 1;

    TimeSpan _value;
    /// What the running countdown writes, kept to write its end.
    GUITimerSettings::TimeSpanFormatFunc _format;
    Ref<Tooltip> _toolTip;
    bool _showingTooltip = false;
    LazyInjection<IGUITimer> _guiTimer;
};

} // namespace tw
