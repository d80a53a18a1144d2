#pragma once

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Weak.h"

namespace tw {

class ITimerTask;
class Text;

/// A running time in a label, on the server's clock.
///
///     timer->createUpdateTimer(GUITimerSettings::fromStop(_label, endsAt).apply(format, onComplete));
struct GUITimerSettings {
    enum class TimerType { Increment, Decrement };
    using TimeSpanFormatFunc = Delegate<std::string(TimeSpan)>;

    static GUITimerSettings fromStop(const Ref<Text>& textField, std::int64_t UTCTimeStampStop);
    static GUITimerSettings fromDuration(const Ref<Text>& textField, std::int64_t secondsToStop);
    static GUITimerSettings fromIncrementDuration(const Ref<Text>& textField, DateTime start,
                                                  std::int64_t secondsToStop);
    static GUITimerSettings timeFromStartInfinite(const Ref<Text>& textField, DateTime start);

    GUITimerSettings& apply(TimeSpanFormatFunc format, Action<> onComplete = {}, Action<> onUpdate = {});

    Ref<Text> textField;
    TimerType timerType = TimerType::Increment;
    DateTime start;
    DateTime stop;
    bool infinite = false;
    /// Without one, the two largest units are shown.
    TimeSpanFormatFunc format;
    /// At the first tick after `stop`; never for a timer that was removed or replaced.
    Action<> onComplete;
    Action<> onUpdate;
};

/// Keeps labels showing a time; all of them tick together, once a second. A label has at most one timer.
class IGUITimer : public virtual Object {
public:
    /// Writes the text, or completes, before it returns.
    virtual void createUpdateTimer(const GUITimerSettings& settings) = 0;
    virtual void tryRemoveTimer(const Ref<Text>& textField) = 0;
};

} // namespace tw
