/*
 * Takes a message through the level check, the tag and the subclass's output into the ring, whose
 * lines `getTempLog` later joins.
 */
#include "game/core/log/LogLogic.h"

namespace tw {

LogLogic::LogLogic(LogLevels minLogLevel, int tempLogStorageCount)
    : _minLogLevel(minLogLevel), _ringCapacity(tempLogStorageCount) {}

void LogLogic::write(LogLevels level, Text tag, Text subtag, Text message) {
    if (level < _minLogLevel)
        return;
    // Tag "Net" with subtag "Tcp" becomes "Net:Tcp".
    const std::string fullTag = subtag.empty() ? std::string(tag) : format("{0}:{1}", tag, subtag);
    remember(internalLogImpl(level, getMessage(fullTag, message)));
}

std::string LogLogic::getTempLog() const {
    const std::lock_guard lock(_ringMutex);
    std::string text;
    for (const std::optional<std::string>& line : _ring) {
        if (line)
            text += *line + '\n';
    }
    return text;
}

std::string LogLogic::levelName(LogLevels level) {
    static constexpr const char* kNames[] = {"Debug", "Info", "Warning", "Error"};
    return kNames[static_cast<int>(level)];
}

std::string LogLogic::getMessage(Text tag, Text message) const {
    return format("[{0}] {1}", tag, message);
}

// A full ring loses its oldest entry: with a capacity of 2, lines a, b and c leave b and c. An
// empty optional takes a place too, though `getTempLog` skips it.
void LogLogic::remember(std::optional<std::string> line) {
    if (_ringCapacity < 1)
        return;
    const std::lock_guard lock(_ringMutex);
    if (std::ssize(_ring) == _ringCapacity)
        _ring.pop_front();
    _ring.push_back(std::move(line));
}

} // namespace tw
