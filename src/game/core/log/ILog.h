// The log. Every line has a tag, as a rule the caller's class name. Any thread may write.
#pragma once

#include "base/Format.h"
#include "base/Object.h"

namespace tw {

enum class LogLevels { Debug, Info, Warning, Error };

class ILog : public virtual Object {
public:
    using Text = std::string_view;

    /// What every other form comes down to. The line is filed under "tag:subtag" unless the sub-tag is empty.
    virtual void write(LogLevels level, Text tag, Text subtag, Text message) = 0;

    void Log(Text tag, Text message) { write(LogLevels::Info, tag, {}, message); }
    void Log(Text tag, Text subtag, Text message) { write(LogLevels::Info, tag, subtag, message); }
    void Log(LogLevels level, Text tag, Text message) { write(level, tag, {}, message); }
    void Log(LogLevels level, Text tag, Text subtag, Text message) { write(level, tag, subtag, message); }
    void LogError(Text tag, Text message) { write(LogLevels::Error, tag, {}, message); }
    void LogError(Text tag, Text subtag, Text message) { write(LogLevels::Error, tag, subtag, message); }

    template <class... Args>
    void LogFormat(LogLevels level, Text tag, Text pattern, const Args&... args) {
        write(level, tag, {}, tw::format(pattern, args...));
    }
    template <class... Args>
    void LogFormat(Text tag, Text pattern, const Args&... args) {
        LogFormat(LogLevels::Info, tag, pattern, args...);
    }
    template <class... Args>
    void LogErrorFormat(Text tag, Text pattern, const Args&... args) {
        LogFormat(LogLevels::Error, tag, pattern, args...);
    }

    virtual bool withoutStackTrace() const = 0;
    virtual void setWithoutStackTrace(bool without) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;

    /// The most recent lines, oldest first; the local settings say how many are kept.
    virtual std::string getTempLog() const = 0;
    virtual void shutdown() = 0;
};

} // namespace tw
