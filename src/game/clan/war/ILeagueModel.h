#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct GOClanMeta;
struct LeagueRibbonInfo;

/// How the clan did in the season that has just ended.
struct LeagueStash {
    static constexpr int kNone = -1;

    int place = kNone;
    int clanPoints = kNone;

    bool operator==(const LeagueStash&) const = default;
};

/// The league and division of the player's clan, as the server pushes them.
class ILeagueModel : public virtual IServerModel {
public:
    /// A declaration failed because one of the clans is at war.
    Event<> onWarInitError;
    Event<> onDivisionUpdate;
    /// The division's rows, first place first.
    Event<const List<Ptr<GOClanMeta>>&> onClanInfoLeagueReceived;

    /// Ends in `onClanInfoLeagueReceived`, or in nothing while the division is unknown.
    virtual void getDivisionInfo() = 0;
    /// `time` is the preparation in seconds.
    virtual void clanWarInit(const std::string& clanId, int time) = 0;

    /// Builds the ribbon unless it has been built, or with `strongUpdateLeague` anew.
    virtual void calculateLeagueOrder(bool strongUpdateLeague) = 0;
    /// The ribbon, lowest league first; empty until it has been built.
    virtual const List<Ptr<LeagueRibbonInfo>>& leagueOrder() const = 0;

    /// `LeagueStash()` when there is nothing to show.
    virtual LeagueStash getLastLeagueStash() = 0;
    virtual void seenLastLeagueStash() = 0;

    virtual std::int64_t seasonEnd() const = 0;
    virtual const std::string& myLeague() const = 0;
    virtual const std::string& myDivisionId() const = 0;
    // The sizes of the two zones of the player's division.
    virtual int demotion() const = 0;
    virtual int promotion() const = 0;

    // These three are brought up to date by `getDivisionInfo`.
    virtual int clanCount() const = 0;
    /// 1 when the clan has been promoted since the call before, -1 when demoted, else 0.
    virtual int changeLeague() const = 0;
    virtual const std::string& lastLeague() const = 0;
};

} // namespace tw
