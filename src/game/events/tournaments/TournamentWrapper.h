#pragma once

// A tournament as its windows and its battles see it.

#include "base/List.h"
#include "base/Ptr.h"
#include "game/data/pvp/GOTournaments.h"

#include <optional>

namespace tw {

struct Requirement;
struct TournamentTemplateRewardsHelper;

/// One tournament of `ISimpleLibrary<TournamentTemplate>`.
struct TournamentTemplate : Record {
    std::string ident;
    std::string title_loc;
    std::string description_loc;
    std::string picture; ///< in the bundle "Tournament"
    int status = 0;
    int size = 0;
    int duration = 0; ///< seconds
    int enable = 0;
    Ptr<RecompenseHelper> join_price;
    std::string type; ///< only "place" is shown
    List<Ptr<Requirement>> requirements;
    Ptr<TournamentTemplateRewardsHelper> rewards;

    TW_RECORD(TournamentTemplate);
};

/// One row of the standings.
struct UserWrapper : Record {
    std::optional<int> placeChanged; ///< on the player's row: -1 for up the table, +1 for down
    std::string userId;
    bool isSelf = false;
    bool isAttackable = false; ///< exactly one place above the player
    Ptr<GOTournamentUser> user;
    Ptr<RecompenseHelper> reward; ///< of the user's place; may be empty

    int place() const { return user->place; }
};

struct TournamentWrapper : Record {
    TournamentWrapper(std::string id, Ptr<GOTournamentAllData> data, Ptr<TournamentTemplate> tournamentTemplate);

    std::string id;
    TournamentStatus status = TournamentStatus::Disabled;
    Ptr<GOTournamentAllData> data;
    Ptr<TournamentTemplate> template_;
    List<Ptr<UserWrapper>> users;

    /// In server time; 0 for a tournament that is neither active nor available.
    std::int64_t timeEnd() const;
};

/// The rows of an active tournament. There are none unless the player takes part in it.
namespace TournamentPlacesExtension {

Ptr<GOTournamentUser> userById(const Ptr<GOTournamentAllData>& data, const std::string& id);
Ptr<UserWrapper> userWrapped(const Ptr<GOTournamentAllData>& data, const std::string& selfId,
                             const std::string& userId);
List<Ptr<UserWrapper>> usersWrapped(const Ptr<GOTournamentAllData>& data, const std::string& selfId,
                                    std::optional<int> selfPlaceChange);

} // namespace TournamentPlacesExtension

} // namespace tw
