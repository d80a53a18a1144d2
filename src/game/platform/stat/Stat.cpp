#include "game/platform/stat/Stat.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/platform/stat/StatBackend.h"

namespace tw {
namespace {

constexpr char LogTag[] = "Stat";
constexpr int kFormatVersion = 2;

} // namespace

Stat::Stat(Ptr<ILog> log, Ptr<IStatDataAggregator> statDataAggregator)
    : _log(std::move(log)),
      _statDataAggregator(std::move(statDataAggregator)),
      _backends({IoCHelper::instantiate<OndrelStatBackend>()}) {}

// The event is taken by value, so one the sender sends twice does not gather the group fields twice; the written JSON
// is the same either way, since the first of a key wins.
void Stat::sendEvent(StatEvent statEvent, const List<FieldGroups>& statGroups) {
    if (statEvent.project.empty()) {
        statEvent.project = _project;
    }
    if (statEvent.site.empty()) {
        statEvent.site = Site;
    }
    if (statEvent.project.empty() || statEvent.type.empty()) {
        _log->LogError(LogTag, "Project, site and type must be defined");
        return;
    }
    for (const FieldGroups group : statGroups) {
        statEvent.customFields.append(_statDataAggregator->getFields(group));
    }
    statEvent.customFields.push_back({"v", kFormatVersion});
    for (const Ptr<StatBackend>& backend : _backends) {
        backend->sendEvent(statEvent);
    }
}

} // namespace tw
