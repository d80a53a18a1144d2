/*
 * Stamps each message with the local time, prints it on the console channel for its level and
 * returns the printed line.
 */
#include "game/core/log/EngineConsoleLog.h"

#include "base/Clock.h"
#include "engine/scene/Console.h"

namespace tw {

EngineConsoleLog::EngineConsoleLog(Ptr<IClock> clock, LogLevels minLogLevel, int tempLogStorageCount)
    : LogLogic(minLogLevel, tempLogStorageCount), _clock(std::move(clock)) {}

void EngineConsoleLog::setMute(bool mute) {
    LogLogic::setMute(mute);
    Console::setExceptionsOnly(mute);
}

std::optional<std::string> EngineConsoleLog::internalLogImpl(LogLevels level, const std::string& message) {
    // While muted, nothing is printed and no line is returned.
    if (mute())
        return std::nullopt;
    const std::string time = _clock->localNow().toString("HH:mm:ss");
    // Info lines carry no level; others read like "09:05:07: [level]message".
    const std::string line = level == LogLevels::Info ? format("{0}: {1}", time, message)
                                                      : format("{0}: [{2}]{1}", time, message, levelName(level));
    if (level == LogLevels::Error)
        Console::error(line);
    else if (level == LogLevels::Warning)
        Console::warning(line);
    else
        Console::info(line);
    return line;
}

} // namespace tw
