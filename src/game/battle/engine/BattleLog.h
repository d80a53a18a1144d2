#pragma once

#include "game/core/log/ILog.h"

namespace tw {

/// A line of the battle's running commentary. There are many, so a muted log spares their formatting.
template <class... Args>
void logBattle(ILog& log, std::string_view tag, std::string_view pattern, const Args&... args) {
    if (!log.mute()) {
        log.LogFormat(tag, pattern, args...);
    }
}

} // namespace tw
