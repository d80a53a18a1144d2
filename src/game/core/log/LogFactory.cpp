/*
 * Turns the local settings into one log. Without settings it is a plain console log; otherwise the
 * remote flag picks the sink, which takes the minimum level and ring size, and a tag filter may
 * then wrap it.
 */
#include "game/core/log/LogFactory.h"

#include "base/Clock.h"
#include "game/core/log/EngineConsoleLog.h"
#include "game/core/log/LogFilter.h"
#include "game/core/log/RemoteLog.h"
#include "game/core/settings/ISettings.h"

namespace tw {

Ptr<ILog> LogFactory::create(IIoC& ioc) {
    const Ptr<IClock> clock = ioc.getClass<IClock>();
    const Ptr<LocalSettings> local = ioc.getClass<ISettings>()->localSettings();
    if (!local)
        return make<EngineConsoleLog>(clock);

    const auto level = static_cast<LogLevels>(local->minLogLevel);
    Ptr<ILog> log;
    if (local->remoteLogEnabled)
        log = ioc.instantiate<RemoteLog>(level, local->tempLogStorageCount);
    else
        log = make<EngineConsoleLog>(clock, level, local->tempLogStorageCount);
    if (local->enableLogFilter && !local->logTags.empty())
        log = make<LogFilter>(log, local->logTags);
    // Set on the outermost log, since a filter hands it on to its sink.
    log->setWithoutStackTrace(local->withoutStackTrace);
    return log;
}

} // namespace tw
