/*
 * Declares the tournament processor, whose two change handlers work as a pair: the first fills the
 * stored fields before a merge and the second compares them with the merged document.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;

/// Tournaments: a new one to join, a finished one to claim, and the player slipping down a running one.
class GUINotificationProcessor_Tournaments final : public GUINotificationProcessor {
public:
    static constexpr char TournamentsPath[] = "tournaments";

    GUINotificationProcessor_Tournaments(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                         Ptr<IPlayerState> playerState);

private:
    void onTournamentsChangedBefore();
    void onTournamentsChangedAfter(const std::string& command, const Json& change);
    void enqueueFinishedTournament(const std::string& id, TournamentStatus prevStatus, TournamentStatus newStatus);
    void enqueuePlaceDownTournament(const std::string& id, int prevPlace, int currentPlace);
    bool unclaimed(const std::string& id) const;

    Ptr<IPlayerState> _playerState;
    // Status by tournament id as of just before the latest merge; empty until the first change
    // arrives.
    StringMap<TournamentStatus> prevStatuses;
    // Has a meaning only together with oldActiveTournament; -1 stands for no place.
    int oldPlace = -1;
    // The running tournament in which oldPlace was held, empty if none was found.
    std::optional<std::string> oldActiveTournament;
};

} // namespace tw
