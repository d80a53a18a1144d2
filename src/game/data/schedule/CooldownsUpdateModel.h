#pragma once

#include "game/data/schedule/ICooldownsUpdateModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IModelsScheduleUpdater;
class IPlayerState;
class IServerTime;
struct TimedSection;

/// Whenever a diff touches a timed section, it hands the section's earliest moment to the schedule updater, under
/// the section's path as the task id.
class CooldownsUpdateModel final : public ServerModel, public ICooldownsUpdateModel {
public:
    CooldownsUpdateModel(Ptr<IModelsScheduleUpdater> scheduleUpdater, Ptr<ILog> log, Ptr<IServer> server,
                         Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime);

    void restart() override;
    void Dispose() override;

private:
    void dispatchUserUpdates(const std::string& command, const Json& updates) override;
    /// Every task was planned as a delay from the estimate of the server's clock at that moment; once that clock is
    /// set anew, each is planned again from the moments in the document.
    void replanAll();

    /// Plans for the changed entries; for all of them when none of those has a moment. The section carries what would
    /// otherwise be arguments: its path is the task id, its check type the check that is sent, its moments both the
    /// filter and the due times, and its kind whether the check names the overdue ids.
    void scheduleNextUpdateForDictionary(const TimedSection& section, const List<std::string>& changedIds);

    Ptr<IModelsScheduleUpdater> _scheduleUpdater;
    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
};

} // namespace tw
