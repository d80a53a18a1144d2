#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "game/data/clan/ClanEnums.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct ClanCreateParams;
struct ColourTemplate;
struct GOClan;
struct GOClanCandidates;
struct GOClanMember;
struct GOClanMemberInfo;
struct GOClanMeta;
struct GOClanRequest;
struct ImageTemplate;
struct RecompenseHelper;

/// Follows the player's clan, builds the rows of the clan windows and sends every clan operation. It checks no rights
/// (see `ClanGOHelper::PlayerRights`). Most operations show their outcome only as changes of the player document.
class IClanModel : public virtual IServerModel {
public:
    static constexpr char DefaultCountry[] = "WW";

    /// By user id.
    using Members = StringMap<Ptr<GOClanMemberInfo>>;

    /// The price of founding a clan; empty when the server named none.
    Event<const Ptr<RecompenseHelper>&> onReceivedClanPrice;
    /// The result of `clansSearch`.
    Event<const List<Ptr<GOClanMeta>>&> onClanLadderReceived;
    /// A search that brings no page: refused, lost with the connection, or answered without a list.
    Event<> onClanLadderFailed;
    Event<> onClansInfoLoad;
    Event<const Ptr<GOClan>&> onPlayerClanUpdate;
    /// A creation or a rename failed. Takes a text key or the server's message; empty when the connection lost it,
    /// which the connection's own dialog tells.
    Event<const std::string&> onClanChangeFailed;
    /// May come twice for one load: at once for the player, and again for the others.
    Event<> onUsersInfoLoad;
    /// Takes the id of a clan that the player has asked to join.
    Event<const std::string&> onClanRequestLogUpdate;
    Event<> onClanMemebersUpdate;
    Event<> onClanRequestUpdate;
    Event<> onClanCandidatesUpdate;
    /// The invitations that the clan has sent.
    Event<> onClanInvitesUpdate;
    /// The invitations that the player has received.
    Event<> onInviteUpdate;
    /// One of these two ends each `inviteUser`. They take the user's id.
    Event<const std::string&> onInviteCandidate;
    Event<const std::string&> onInviteCandidateFailed;
    /// A change of membership, rank or request, or a load of candidates or of a clan's profile, that the server
    /// refused, or that the cut connection lost. Takes its command.
    Event<const std::string&> onClanActionFailed;
    /// A join that the server refused: the clan's id and the server's reason (such as "clan_full").
    Event<const std::string&, const std::string&> onClanJoinRefused;
    Event<> onClanGetDataComplete;
    Event<> onClanDestroed;

    virtual bool isDataReceived() const = 0;
    virtual const List<std::string>& clanCountries() = 0;
    virtual const List<Ptr<ColourTemplate>>& clanImgColours() = 0;
    virtual const List<Ptr<ImageTemplate>>& clanEmblems() = 0;
    virtual const List<Ptr<ImageTemplate>>& clanBackgrounds() = 0;

    virtual void clanCreate(const ClanCreateParams& params) = 0;
    virtual void clanCreatePrepare() = 0;
    virtual void changeName(const std::string& name) = 0;
    virtual void clanEdit(const ClanCreateParams& params) = 0;
    virtual void clanJoin(const std::string& clanId) = 0;
    virtual void clanDestroy() = 0;
    virtual void clansSearch(int rating, int size, const std::optional<std::string>& region, int page,
                             const std::optional<std::string>& name, int available) = 0;
    /// The answer goes to the clans library.
    virtual void getClanProfile(const std::string& clanId) = 0;
    virtual void loadClanCandidates() = 0;
    /// Leaves the clan, or with another's id expels that member.
    virtual void leaveClan(const std::string& userId) = 0;
    virtual void changeClanLead(const std::string& userId) = 0;
    virtual void changeRank(const std::string& userId, bool isUp) = 0;
    virtual void inviteUser(const std::string& userId) = 0;
    virtual void applyRequest(const std::string& requestId) = 0;
    virtual void rejectRequest(const std::string& requestId) = 0;
    virtual void applyInvite(const std::string& clanId) = 0;
    virtual void rejectInvite(const std::string& clanId) = 0;

    // Each load ends in `onUsersInfoLoad` (the invitations: `onClansInfoLoad`), for those who listened when it began.
    virtual void loadClanMembers(const Members& members) = 0;
    virtual void loadRequestsInfo() = 0;
    virtual void loadCandidatesInfo() = 0;
    virtual void getMyInvites() = 0;

    /// Best rating first, without those whom the users cache lacks.
    virtual List<Ptr<GOClanMember>> getLoadClanMembers(const Members& members) const = 0;
    /// The join requests and the sent invitations, ordered by status.
    virtual List<Ptr<GOClanRequest>> getMyClanRequests() = 0;
    virtual List<Ptr<GOClanCandidates>> getMyClanCandidates() const = 0;
    /// `none` for a user who has a clan, or whom the users cache lacks.
    virtual InviteReason getInviteReason(const std::string& userId) const = 0;
    virtual std::string getUserCountry() = 0;
};

} // namespace tw
