#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct GOClanInfo;
struct GOClanWarUser;

/// The parameter of the bus event `ClanWarStateChange`, which also answers `ClanWarGetCurrentState`.
struct ClanWarSummary {
    bool active = false; ///< in preparation or in battle
    bool battle = false;
    int timeLeft = 0; ///< seconds
    int duration = 0;
    bool isOurAttack = false;
    std::string foeClanId; ///< only in preparation

    bool operator==(const ClanWarSummary&) const = default;
};

/// Follows the wars of the player's clan, and turns the changes of the current one into events. All ids in the events
/// of pairs are user ids.
class IClanWarModel : public virtual IServerModel {
public:
    Event<> onClanDataReceived;
    /// (friend, foe, attacker, animate). The player's own pair comes when it is formed, others when they start to
    /// fight.
    Event<const std::string&, const std::string&, const std::string&, bool> onPlayersMatches;
    /// (winner, loser, changeState)
    Event<const std::string&, const std::string&, bool> onBattleEnd;
    /// (attacker, defender, animate): a pair has parted without a fight.
    Event<const std::string&, const std::string&, bool> onBattleCancel;
    Event<> onPlayerInBattle;
    /// (friends afloat, foes afloat)
    Event<int, int> onPlayersChange;
    /// On every change while a war is in preparation.
    Event<> onClanWarPrepare;
    /// Takes the war's id, once. For the length of the call that war is the current one.
    Event<const std::string&> onClanWarEnd;

    /// Kept for the sea scene: its delay in seconds before the next search for an opponent.
    int additionalTime = 0;

    virtual bool isClanInWar() const = 0;

    // The rest throws without a current war.

    /// In seconds; may be negative.
    virtual int timeLeft() const = 0;
    virtual std::string attackerClan() const = 0;
    virtual std::string defenderClan() const = 0;
    virtual int friendPlayersCount() const = 0;
    virtual int foePlayersCount() const = 0;
    // From the clans cache, which `getClanData` fills; nothing for a clan that it lacks.
    virtual Ptr<GOClanInfo> friendClanInfo() const = 0;
    virtual Ptr<GOClanInfo> foeClanInfo() const = 0;

    /// Whether each player of that clan is afloat, in the side's order.
    virtual StringMap<bool> getPlayers(const std::string& clanId) const = 0;
    /// The attackers, then the defenders.
    virtual StringMap<Ptr<GOClanWarUser>> getPlayersData() const = 0;
    /// Ends in `onClanDataReceived`.
    virtual void getClanData() = 0;
    /// Announces the current pairs again, without animation.
    virtual void updateBattles() = 0;
};

} // namespace tw
