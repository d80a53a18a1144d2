// The usual sink: time-stamped lines on the engine's console.
#pragma once

#include "base/Ptr.h"
#include "game/core/log/LogLogic.h"

namespace tw {

class IClock;

class EngineConsoleLog : public LogLogic {
public:
    explicit EngineConsoleLog(Ptr<IClock> clock, LogLevels minLogLevel = LogLevels::Info, int tempLogStorageCount = 0);

    /// Also silences what others write to the console, exceptions apart.
    void setMute(bool mute) override;

private:
    std::optional<std::string> internalLogImpl(LogLevels level, const std::string& message) override;

    Ptr<IClock> _clock;
};

} // namespace tw
