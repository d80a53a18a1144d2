/*
 * Declares the model between the clan windows and the server. Actions go out as messages and
 * mostly return nothing: their outcome comes back later through the events of the interface,
 * either from a change of the player document or from the server's answer. The queries answer at
 * once from what is already held. The private handlers are the receiving end, and the model itself
 * keeps no clan data beyond one flag.
 */
#pragma once

#include "game/clan/IClanModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/server/models/ServerModel.h"

namespace tw {

// Forward declarations are enough here, since these types are used only through pointers,
// injections or references; a source that calls into one must include its header.
class ClanCountries;
class ClanImages;
class IClansLibrary;
class IEventDispatcher;
class IGameController;
class IHeroCollectionModel;
class ILocalization;
class IPlayerState;
class IUsersLibrary;
struct GOClanInfo;
struct SMBase;
struct ServerAnswer;

/// ClanModel.cpp follows the document and builds the rows; ClanModelOperations.cpp holds the requests and their
/// answers.
class ClanModel : public ServerModel, public IClanModel {
public:
    static constexpr char LogTag[] = "ClanModel";

    ClanModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IEventDispatcher> eventDispatcher,
              Ptr<IUsersLibrary> usersLibrary, Ptr<ILocalization> localization);

    bool isDataReceived() const override { return _isDataReceived; }
    const List<std::string>& clanCountries() override;
    const List<Ptr<ColourTemplate>>& clanImgColours() override;
    const List<Ptr<ImageTemplate>>& clanEmblems() override;
    const List<Ptr<ImageTemplate>>& clanBackgrounds() override;
    void clanCreate(const ClanCreateParams& params) override;
    void clanCreatePrepare() override;
    void changeName(const std::string& name) override;
    void clanEdit(const ClanCreateParams& params) override;
    void clanJoin(const std::string& clanId) override;
    void clanDestroy() override;
    // The page arrives through onClanLadderReceived, and a failure through onClanLadderFailed. A
    // page that comes while nobody listens for the ladder is dropped.
    void clansSearch(int rating, int size, const std::optional<std::string>& region, int page,
                     const std::optional<std::string>& name, int available) override;
    void getClanProfile(const std::string& clanId) override;
    void loadClanCandidates() override;
    // Serves both cases: the player's own id sends a leave, any other id sends a kick.
    void leaveClan(const std::string& userId) override;
    void changeClanLead(const std::string& userId) override;
    void changeRank(const std::string& userId, bool isUp) override;
    void inviteUser(const std::string& userId) override;
    void applyRequest(const std::string& requestId) override;
    void rejectRequest(const std::string& requestId) override;
    void applyInvite(const std::string& clanId) override;
    void rejectInvite(const std::string& clanId) override;
    void loadClanMembers(const Members& members) override;
    void loadRequestsInfo() override;
    void loadCandidatesInfo() override;
    void getMyInvites() override;
    // Builds rows only from users already cached, so call loadClanMembers first and build again on
    // onUsersInfoLoad.
    List<Ptr<GOClanMember>> getLoadClanMembers(const Members& members) const override;
    List<Ptr<GOClanRequest>> getMyClanRequests() override;
    List<Ptr<GOClanCandidates>> getMyClanCandidates() const override;
    InviteReason getInviteReason(const std::string& userId) const override;
    std::string getUserCountry() override;

private:
    void clanUpdate();
    void clanMemberUpdate(const Json& diff);
    void clanRequestUpdate() { onClanRequestUpdate(); }
    void clanInvitesLogUpdate(const Json& diff);
    void invitesFromClanUpdate() { onInviteUpdate(); }
    void clanDataReceived();
    void clanCandidatesUpdate() { onClanCandidatesUpdate(); }
    void clanRequestLogUpdate(const Json& diff);
    void clanUsersUpdate(const Json& diff);
    void loadUsers(const List<std::string>& ids);
    /// A load tells nothing of a refusal: its tab stays as it was, and its loading sign goes.
    void sendAction(const SMBase& message, bool isLoad = false);
    void reportRefusal(const ServerAnswer& answer);

    void ClanPriceReceived(const Json& serverEvent);
    void clanCreated(const Json& serverEvent);
    void editClanName(const Json& serverEvent);
    // Stays silent on success. The reasonKey names the field of the result that holds the reason:
    // "message" for a founding, "error" for a rename.
    void reportFailure(const Json& serverEvent, std::string_view reasonKey);
    void mergeClanMeta(const Json& serverEvent);
    // Rows keep the order of the ids, and an id whose clan the library does not hold is left out.
    void announceSearchResult(const List<std::string>& clanIds);
    // The first obstacle found is the one told, with rating and power judged together: rating 900
    // against a minimum of 1000 gives ratingfailed, or ratingpowerfailed if power is short too. An
    // earlier rejection by a private clan shows only when nothing else stands in the way.
    JoinReason joinStateOf(const std::string& clanId, const GOClanInfo& clan) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IUsersLibrary> _usersLibrary;
    Ptr<ILocalization> _localization;
    LazyInjection<IClansLibrary> _clansLibrary;
    LazyInjection<IGameController> _gameController;
    LazyInjection<IHeroCollectionModel> _heroCollectionModel;
    LazyInjection<ClanCountries> _countries;
    LazyInjection<ClanImages> _images;
    // Turns true with the first "clan_data" and is not set back.
    bool _isDataReceived = false;
};

} // namespace tw
