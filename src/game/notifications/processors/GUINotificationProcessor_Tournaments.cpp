/*
 * Compares the tournaments before and after a merge and derives badges and toasts from the
 * difference. The handler before the merge stores the statuses and the player's place, and the one
 * after it reads them against the new document. The constructor runs the second handler once by
 * itself, with nothing stored, to cover what is already there at the start.
 */
#include "game/notifications/processors/GUINotificationProcessor_Tournaments.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOUtils.h"

namespace tw {
namespace {

using enum NotificationType;
using Ids = IGUINotificationAggregator::Ids;
using ToastType = NotificationQueueItemData::Type;

// These ids are fixed rather than taken from a tournament, so several finished tournaments still
// give a single badge entry.
constexpr char kFinishedId[] = "Finished";
constexpr char kNewId[] = "TournamentNew";
constexpr char kPlaceDownId[] = "TournamentPlaceDown";

} // namespace

GUINotificationProcessor_Tournaments::GUINotificationProcessor_Tournaments(Ptr<IGUINotificationAggregator> aggregator,
                                                                           Ptr<ILog> log, Ptr<IServer> server,
                                                                           Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    using Self = GUINotificationProcessor_Tournaments;
    stateChangeTrack(TournamentsPath, bindWeak(this, &Self::onTournamentsChangedBefore),
                     bindWeak(this, &Self::onTournamentsChangedAfter));
    // The null change marks the start, when no badge for a new tournament is given. Since no
    // statuses are stored yet, a tournament that is already finished gets its toast here.
    onTournamentsChangedAfter({}, Json());
}

void GUINotificationProcessor_Tournaments::onTournamentsChangedBefore() {
    prevStatuses.clear();
    const Ptr<GOTournaments>& tournaments = _playerState->state()->tournaments;
    if (!tournaments) {
        return;
    }
    for (const std::string& id : tournaments->getAllTournamentIDs()) {
        // The status has to be worked out now: after the merge the document no longer tells what
        // it was.
        prevStatuses.set(id, GOUtils::statused(tournaments, id));
    }
    oldPlace = -1;
    oldActiveTournament.reset();
    // Looks for the running tournament that lists this player. Should there be several, the last
    // one in the table is kept.
    for (const auto& [id, active] : tournaments->active) {
        if (const Ptr<GOTournamentUser> user = active ? active->users.get(_playerState->id()) : nullptr) {
            oldPlace = user->place;
            oldActiveTournament = id;
        }
    }
}

void GUINotificationProcessor_Tournaments::onTournamentsChangedAfter(const std::string&, const Json& change) {
    const Ptr<GOTournaments>& tournaments = _playerState->state()->tournaments;
    if (!tournaments) {
        return;
    }
    bool anyFinished = false;
    bool anyActive = false;
    for (const std::string& id : tournaments->getAllTournamentIDs()) {
        const TournamentStatus now = GOUtils::statused(tournaments, id);
        // A tournament with no stored status counts as Disabled before, so one that first appears
        // as finished is announced too.
        enqueueFinishedTournament(id, prevStatuses.get(id, TournamentStatus::Disabled), now);
        anyFinished = anyFinished || now == TournamentStatus::Finished;
        anyActive = anyActive || now == TournamentStatus::Active;
    }
    _guiNotificationAggregator->notificationsForType(TournamentFinished, anyFinished ? Ids{kFinishedId} : Ids());
    // A new tournament is badged only on a real change, and only while no other is running or
    // waiting to be claimed.
    const bool fresh = !change.isNull() && !anyActive && !anyFinished && tournaments->available.has_value();
    _guiNotificationAggregator->notificationsForType(TournamentNew, fresh ? Ids{kNewId} : Ids());
    if (!oldActiveTournament) {
        return;
    }
    // Looked up again in the merged document. If the tournament is no longer active, or the player
    // is no longer in it, there is no place to compare.
    const Ptr<GOTournamentActive> active = tournaments->active.get(*oldActiveTournament);
    const Ptr<GOTournamentUser> user = active ? active->users.get(_playerState->id()) : nullptr;
    if (user) {
        enqueuePlaceDownTournament(*oldActiveTournament, oldPlace, user->place);
    }
}

void GUINotificationProcessor_Tournaments::enqueueFinishedTournament(const std::string& id, TournamentStatus prevStatus,
                                                                     TournamentStatus newStatus) {
    // Only the step into Finished counts, so later changes to a tournament that stays finished
    // queue no second toast.
    if (prevStatus != TournamentStatus::Finished && newStatus == TournamentStatus::Finished) {
        // The id is captured by value, so the condition does not depend on the caller's string
        // still being there when it runs.
        toastWhileDue(ToastType::TournamentFinished, id, bindWeak(this, [this, id] { return unclaimed(id); }));
    }
}

/// Finished, and its prize not yet claimed: a claim takes the prize out of the document.
bool GUINotificationProcessor_Tournaments::unclaimed(const std::string& id) const {
    // Reads the current document at each call, so the answer follows the tournament's state rather
    // than the one at the time of queuing.
    return GOUtils::statused(_playerState->state()->tournaments, id) == TournamentStatus::Finished;
}

/// A larger place number is a worse place.
void GUINotificationProcessor_Tournaments::enqueuePlaceDownTournament(const std::string& id, int prevPlace,
                                                                      int currentPlace) {
    // Going from place 3 to 5 is reported; going from 5 to 3, or staying at 3, is not.
    if (prevPlace < currentPlace) {
        toast(ToastType::TournamentPlaceDown, id);
        _guiNotificationAggregator->notificationsForType(TournamentPlaceDown, {kPlaceDownId});
    }
}

} // namespace tw
