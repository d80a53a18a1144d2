// Drops the lines of the tags that its table marks false, and passes everything else to the log it wraps.
#pragma once

#include "base/OrderedMap.h"
#include "game/core/log/ILog.h"

namespace tw {

class LogFilter : public ILog {
public:
    LogFilter(Ptr<ILog> logToUse, StringMap<bool> logTags) : _log(std::move(logToUse)), _logTags(std::move(logTags)) {}

    void write(LogLevels level, Text tag, Text subtag, Text message) override {
        if (_logTags.get(tag, true))
            _log->write(level, tag, subtag, message);
    }

    bool withoutStackTrace() const override { return _log->withoutStackTrace(); }
    void setWithoutStackTrace(bool without) override { _log->setWithoutStackTrace(without); }
    bool mute() const override { return _log->mute(); }
    void setMute(bool mute) override { _log->setMute(mute); }
    std::string getTempLog() const override { return _log->getTempLog(); }
    void shutdown() override { _log->shutdown(); }

private:
    Ptr<ILog> _log;
    const StringMap<bool> _logTags;
};

} // namespace tw
