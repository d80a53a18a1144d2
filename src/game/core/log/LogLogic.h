// What the log's sinks share: the minimum level, the tag's form, and the ring of recent lines.
#pragma once

#include "game/core/log/ILog.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace tw {

class LogLogic : public ILog {
public:
    void write(LogLevels level, Text tag, Text subtag, Text message) override;

    bool withoutStackTrace() const override { return _withoutStackTrace; }
    void setWithoutStackTrace(bool without) override { _withoutStackTrace = without; }
    bool mute() const override { return _mute; }
    void setMute(bool mute) override { _mute = mute; }
    std::string getTempLog() const override;
    void shutdown() override {}

protected:
    LogLogic(LogLevels minLogLevel, int tempLogStorageCount);

    static std::string levelName(LogLevels level);

    virtual std::string getMessage(Text tag, Text message) const;
    /// Writes one finished message, from any thread. Gives the line for the ring, if one was written.
    virtual std::optional<std::string> internalLogImpl(LogLevels level, const std::string& message) = 0;

private:
    void remember(std::optional<std::string> line);

    const LogLevels _minLogLevel;
    const int _ringCapacity;
    std::atomic<bool> _withoutStackTrace = false;
    std::atomic<bool> _mute = false;
    mutable std::mutex _ringMutex;
    std::deque<std::optional<std::string>> _ring;
};

} // namespace tw
