#pragma once

#include "game/platform/stat/IStat.h"

namespace tw {

class ILog;
class IStatDataAggregator;
class OndrelStatBackend;

/// Completes each event with its project, site and group fields, and hands it to the backend.
class Stat final : public IStat {
public:
    static constexpr char DefaultProjectName[] = "TidewellDEV";
    static constexpr char Site[] = "MobileDevice";

    Stat(Ptr<ILog> log, Ptr<IStatDataAggregator> statDataAggregator);

    void sendEvent(StatEvent statEvent, const List<FieldGroups>& statGroups) override;
    void setProject(const std::string& projectName) override { _project = projectName; }

private:
    Ptr<ILog> _log;
    Ptr<IStatDataAggregator> _statDataAggregator;
    Ptr<OndrelStatBackend> _backend;
    std::string _project = DefaultProjectName;
};

} // namespace tw
