#pragma once

#include "game/platform/stat/IStat.h"

namespace tw {

class ILog;
class IStatDataAggregator;
class StatBackend;

/// Completes each event with its project, site and group fields, and hands it to the backend.
class Stat final : public IStat {
public:
    static constexpr char DefaultProjectName[] = "TidewellDEV";
    static constexpr char Site[] = "MobileDevice";

    enum class StatBackendType { OndrelStatBackend = 0 };

    Stat(Ptr<ILog> log, Ptr<IStatDataAggregator> statDataAggregator);

    void sendEvent(StatEvent statEvent, const List<FieldGroups>& statGroups) override;
    void setProject(const std::string& projectName) override { _project = projectName; }

private:
    Ptr<ILog> _log;
    Ptr<IStatDataAggregator> _statDataAggregator;
    List<Ptr<StatBackend>> _backends;
    std::string _project = DefaultProjectName;
};

} // namespace tw
