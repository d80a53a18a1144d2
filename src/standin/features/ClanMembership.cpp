// Membership of the player's clan: founding, joining, leaving, ranks, requests and invitations, and the stash. Every
// command checks the rights of the sender's rank, whatever the client's windows offer.
#include "standin/features/Clans.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <cstdio>

namespace tw::standin {
namespace {

const std::string kCatalogue = "clans.json";
// promoteMember refuses a second first assistant by comparing the current count with this limit,
// so a place has to be freed before another officer can be raised to that rank.
constexpr int kFirstAssistantLimit = 1;
// Used while the notes hold no next_clan_id. The first clan founded gets id 500 and the counter
// moves on to 501, which the next founding takes.
constexpr int kFirstFoundedClan = 500;
constexpr std::size_t kCandidatesShown = 20;
constexpr char kNameTaken[] = "dialog/message/description/clanname_is_busy";
/// How long the officers of a private clan take to answer a request to join it.
constexpr std::int64_t kRequestAnswerSeconds = 90;
// joinClan plans a job under this name and addClanMembershipRules ties it to answerRequest, so
// both places have to use the same constant.
constexpr char kRequestAnswered[] = "clan_join_request_answered";
constexpr char kHistoryUpdate[] = "clan_join_request_history_update";
/// The level at which clans take notice of a player who sails without one.
constexpr std::int64_t kInvitedAtLevel = 10;
constexpr char kPayday[] = "clan_salary_payday";
/// The payday that a job is planned for; a planned job is not planned again.
constexpr char kPaydayNote[] = "clan_payday";
constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kWeekSeconds = 7 * kDaySeconds;
/// 1970-01-05, the first Monday of the clock.
constexpr std::int64_t kFirstMonday = 4 * kDaySeconds;

// The numbers are an ordering, because Rights compares them with >=. With none at -1, below a
// plain member, a sender without a readable rank fails each of those checks without a special
// case.
enum Rank { none = -1, member = 0, officer = 50, firstAssistant = 75, leader = 100 };

// Turns the stored name of a rank into its place in the order. A name that is not one of the four,
// such as that of an entry without a rank, gives none and therefore no rights.
Rank rankNamed(const std::string& name) {
    if (name == "clan_leader")
        return leader;
    if (name == "clan_first_assistant")
        return firstAssistant;
    if (name == "clan_officer")
        return officer;
    return name == "clan_member" ? member : none;
}

// The reverse of rankNamed for the four real ranks. It does not round-trip for none, which falls
// to the default and comes out as "clan_member", so a caller has to test for none before it writes
// a rank.
std::string nameOf(Rank rank) {
    switch (rank) {
    case leader:
        return "clan_leader";
    case firstAssistant:
        return "clan_first_assistant";
    case officer:
        return "clan_officer";
    default:
        return "clan_member";
    }
}

// Gives none both for a user who is not in the member list and for a member whose stored rank is
// not recognised. targetOf and mayBeInvited use it as their test of membership.
Rank rankOf(const Call& call, const std::string& userId) {
    const std::string path = "clan.members." + userId;
    return call.has(path) ? rankNamed(call.text(path + ".rank")) : none;
}

// The rights of each rank. A plain member has none of them.
struct Rights {
    Rank rank;
    bool canRemoveAllButTheLeader() const { return rank >= firstAssistant; }
    bool canPromoteToOfficer() const { return rank >= firstAssistant; }
    bool canPromoteToAssistant() const { return rank == leader; }
    bool canReduceToMember() const { return rank >= firstAssistant; }
    bool canReduceToOfficer() const { return rank == leader; }
    bool canChangeSettings() const { return rank == leader; }
    bool canInvite() const { return rank >= officer; }
    bool canApplyRequest() const { return rank >= officer; }
};

// The usual first step of a command that needs a rank: it refuses a player without a clan, then
// wraps the player's rank in Rights. claimSalary calls it for the refusal alone and drops the
// result.
Rights sender(const Call& call) {
    require(!call.text("clan.id").empty(), "not_in_clan");
    return {rankOf(call, call.userId())};
}

// Counts afresh from the member list at each call, so there is no stored counter to keep in step
// when ranks change. The officer limits and the payday shares both rely on it.
int countOf(const Call& call, Rank rank) {
    int count = 0;
    // Held in a local because items() only refers to the object it walks. Looping over the items
    // of a temporary would leave that reference dangling.
    const Json members = call.get("clan.members");
    for (const auto& [id, entry] : members.items())
        count += rankNamed(textAt(entry, "rank")) == rank ? 1 : 0;
    return count;
}

// Reads one number from the settings of the clan catalogue. The names passed in are the
// catalogue's own keys, "officiers_limit" with its spelling included.
std::int64_t setting(const Call& call, const std::string& name) {
    return numberAt(call.data(kCatalogue, "settings"), name);
}

// Looks at the player's own clan. hasRoomFor asks the opposite question of a stored clan that the
// player has yet to enter. With a size setting of 30, a clan of 30 is full and one of 29 still
// takes a member.
bool isFull(const Call& call) {
    return static_cast<std::int64_t>(call.get("clan.members").size()) >= setting(call, "size");
}

bool isAtWar(const Call& call) {
    const Json wars = call.get("clan.wars");
    for (const auto& [id, war] : wars.items()) {
        const Json& status = valueAt(war, "status");
        // The phase may be held as a word or as a number, so both forms are compared. Any other
        // status, such as "finish", does not count as being at war.
        if (status == "prepared" || status == "battle" || status == 0 || status == 1)
            return true;
    }
    return false;
}

// Adds one entry to the clan's log. The callers write user ids as numbers through std::stoll,
// which throws on text that does not start with a number, so the ids have to be numeric.
void log(Call& call, const std::string& type, const Json& data) {
    call.append("clan.state.log", {{"type", type}, {"created_at", serverTimeText(call.now())}, {"data", data}});
}

// Checks no rights and no limits: the callers do that first. The log type tells a rise from a
// fall, since the entry itself holds only the new rank.
void setRank(Call& call, const std::string& userId, Rank rank, const std::string& logType) {
    call.set("clan.members." + userId + ".rank", nameOf(rank));
    log(call, logType, {{"user_id", std::stoll(userId)}, {"rank", nameOf(rank)}});
}

void addMember(Call& call, const std::string& userId) {
    call.set("clan.members." + userId, {{"rank", "clan_member"}});
    // The size is taken from the list after the insertion, not raised by one, so adding somebody
    // who is already listed does not make it drift.
    call.set("clan.info.size", call.get("clan.members").size());
    log(call, "join", {{"user_id", std::stoll(userId)}, {"rank", "clan_member"}});
}

void dropMember(Call& call, const std::string& userId, const std::string& logType) {
    // Read before the member is removed. Afterwards rankOf would give none, and nameOf would log a
    // departing officer as "clan_member".
    const Rank rank = rankOf(call, userId);
    call.remove("clan.members." + userId);
    call.set("clan.info.size", call.get("clan.members").size());
    log(call, logType, {{"user_id", std::stoll(userId)}, {"rank", nameOf(rank)}});
}

// Gives the id of another member of the sender's clan, or refuses. Callers can therefore take the
// target to be listed with a recognised rank and to be somebody other than the sender.
std::string targetOf(const Call& call) {
    const std::string target = call.idArg("target_id");
    require(target != call.userId(), "not_yourself");
    require(rankOf(call, target) != none, "not_a_member");
    return target;
}

// The clan stays for its other members; the player's document keeps an empty clan with its info.
void leaveClanDocument(Call& call) {
    // The id, the info and the members are all read before the last line empties the clan, as
    // nothing would be left to store after it.
    const std::string clanId = call.text("clan.id");
    Json clan = call.get("clan.info");
    // In the player's document the members stand beside the info, while a stored clan carries them
    // inside it. enterClan does the opposite and lifts them out again.
    clan["members"] = call.get("clan.members");
    clan["members"].erase(call.userId());
    clan["size"] = clan["members"].size();
    // A clan whose last member has gone is stored as null, the same value that destroyClan writes.
    storeClan(call, clanId, clan["members"].empty() ? Json() : clan);
    call.set("clan", {{"id", ""}, {"info", Json::object()}, {"members", Json::object()}, {"invites", Json::object()}});
}

bool hasRoomFor(const Call& call, const Json& stored) {
    return static_cast<std::int64_t>(valueAt(stored, "members").size()) < setting(call, "size");
}

// Builds the player's clan document from the stored clan. Joining an open clan, an accepted
// request and an accepted invitation all end here, so the checks for an unknown or full clan apply
// to each of them.
void enterClan(Call& call, const std::string& clanId) {
    Json stored = storedClan(call, clanId);
    require(stored.is_object(), "unknown_clan");
    require(hasRoomFor(call, stored), "clan_full");
    Json members = valueAt(stored, "members");
    members[call.userId()] = {{"rank", "clan_member"}};
    // The members have been copied out by now and get a place of their own, so they must not stay
    // behind in what becomes clan.info. The new size counts the player too: a clan of 12 is
    // entered with size 13.
    stored.erase("members");
    stored["size"] = members.size();
    Json clan = {{"id", clanId},
                 {"info", stored},
                 {"members", members},
                 {"requests", Json::object()},
                 {"stash", {{"value", numberAt(stored, "stash")}}},
                 {"state", {{"log", Json::array()}}}};
    // The player's own requests stay on record, the answered one among them.
    if (const Json history = call.get("clan.join_request_history"); history.is_object())
        clan["join_request_history"] = history;
    // Replaces the whole clan document. Anything to be kept from the clanless time has to be
    // copied into the new object beforehand, as is done for the request history; the invitations
    // are not carried over.
    call.set("clan", clan);
    log(call, "join", {{"user_id", std::stoll(call.userId())}, {"rank", "clan_member"}});
    // The clan's division, as at the start of a game: the league, the bosses and the quests read it.
    pushDivisionInfo(call);
}

// Compares names exactly, so two names that differ in case count as different. It walks the
// searchable clans one by one and stops at the first match.
bool nameTaken(const Call& call, const std::string& name) {
    for (const std::string& id : searchableClanIds(call)) {
        if (textAt(clanInfo(call, id), "name") == name)
            return true;
    }
    return false;
}

// createClan and renameClan report a taken name through this result and then return normally,
// while the other failed checks go through require.
void answerResult(Call& call, const Json& result) {
    call.set("service_clan.result", result);
}

// Founding and editing

void prepareCreation(Call& call) {
    call.set("service_clan.clan_create_price", valueAt(call.data(kCatalogue, "settings"), "create_price"));
}

Json clanSettingsFromArgs(const Call& call) {
    const std::string avatar = call.textArg("avatar");
    // The avatar is a text of four parts joined by semicolons. Only the number of parts is checked
    // here, not what they hold.
    require(split(avatar, ';').size() == 4, "bad_avatar");
    const std::string type = call.textArg("type");
    require(type == "tpublic" || type == "tprivate", "bad_type");
    // An empty region becomes "WW". createClan and editClan both build their settings here, so the
    // checks are the same for founding and for editing.
    Json settings = {{"type", type},
                     {"avatar", avatar},
                     {"region", call.textArg("region").empty() ? "WW" : call.textArg("region")},
                     {"min_rating", call.numberArg("min_rating")}};
    if (call.numberArg("min_power") > 0)
        settings["min_power"] = call.numberArg("min_power");
    return settings;
}

void createClan(Call& call) {
    require(call.text("clan.id").empty(), "already_in_clan");
    const std::string name = call.textArg("name");
    require(!name.empty(), "empty_name");
    // Tested before pay, so a player whose chosen name is taken gets the answer without being
    // charged.
    if (nameTaken(call, name)) {
        answerResult(call, {{"status", "error"}, {"message", kNameTaken}});
        return;
    }
    pay(call, valueAt(call.data(kCatalogue, "settings"), "create_price"));
    const std::int64_t id = numberAt(call.notes(), "next_clan_id", kFirstFoundedClan);
    // The counter is kept in the notes and not in the clan document, so leaving or destroying a
    // clan does not bring an id back into use.
    call.notes()["next_clan_id"] = id + 1;
    Json info = clanSettingsFromArgs(call);
    info.update({{"name", name},
                 {"score", 0},
                 {"stash", 0},
                 {"size", 1},
                 {"league", textAt(call.data(kCatalogue), "league.default")},
                 {"created_at", serverTimeText(call.now())}});
    call.set("clan", {{"id", std::to_string(id)},
                      {"info", info},
                      {"members", {{call.userId(), {{"rank", "clan_leader"}}}}},
                      {"requests", Json::object()},
                      {"stash", {{"value", 0}}},
                      {"state", {{"log", Json::array()}}}});
    // The founder is the first aboard, and comes aboard as the leader.
    log(call, "join", {{"user_id", std::stoll(call.userId())}, {"rank", "clan_leader"}});
    answerResult(call, {{"status", "ok"}});
    pushDivisionInfo(call);
}

void renameClan(Call& call) {
    require(sender(call).canChangeSettings(), "no_rights");
    const std::string name = call.textArg("new_name");
    require(!name.empty(), "empty_name");
    // As in founding, the name is tested before the price is taken. The sender's right to rename
    // has been settled before either.
    if (nameTaken(call, name)) {
        answerResult(call, {{"status", "error"}, {"error", kNameTaken}});
        return;
    }
    pay(call, valueAt(call.data(kCatalogue, "settings"), "name_change_price"));
    call.set("clan.info.name", name);
    answerResult(call, {{"status", "ok"}});
}

void editClan(Call& call) {
    require(sender(call).canChangeSettings(), "no_rights");
    call.merge("clan.info", clanSettingsFromArgs(call));
}

void destroyClan(Call& call) {
    require(sender(call).canChangeSettings(), "no_rights");
    // Comes before the clan is stored as null, because both the war and the clan's id are gone
    // from the player's document once it is emptied.
    require(!isAtWar(call), "clan_in_war");
    storeClan(call, call.text("clan.id"), Json());
    call.set("clan", {{"id", ""}, {"info", Json::object()}, {"members", Json::object()}, {"invites", Json::object()}});
}

// Joining and leaving

void joinClan(Call& call) {
    require(call.text("clan.id").empty(), "already_in_clan");
    const std::string clanId = call.idArg("clan_id");
    const Json info = clanInfo(call, clanId);
    require(info.is_object(), "unknown_clan");
    require(call.number("rating.player") >= numberAt(info, "min_rating"), "clan_requirements_rating");
    require(call.number("heroes.total_hero_weight") >= numberAt(info, "min_power"), "clan_requirements_power");
    // Only a stored true blocks the way. A clan without the field, or with something that is not a
    // boolean in it, passes.
    require(!valueAt(info, "on_war").is_boolean() || !valueAt(info, "on_war").get<bool>(), "clan_in_war");
    if (textAt(info, "type") == "tprivate") {
        // Any entry for this clan blocks a second request, whatever its status, so a clan that has
        // rejected the player cannot be asked again while the entry stands.
        require(!call.has("clan.join_request_history." + clanId), "clan_request_sended");
        call.set("clan.join_request_history." + clanId, {{"status", "open"}, {"init_at", serverTimeText(call.now())}});
        // The player is not a member yet. The job carries only the clan's id, and answerRequest
        // looks at everything else again when it runs.
        call.later(kRequestAnswerSeconds, kRequestAnswered, {{"clan", clanId}});
        return;
    }
    enterClan(call, clanId);
}

/// The officers of a private clan take every request that they have room for. The player is a member before the
/// request is marked as applied, in a packet of its own: that is how the client tells an accepted request.
void answerRequest(Call& call, const Json& details) {
    const std::string clanId = textAt(details, "clan");
    const std::string request = "clan.join_request_history." + clanId;
    // The player may have entered another clan while waiting. The request is then left as it is,
    // and the player is not pulled out of the new clan.
    if (!call.text("clan.id").empty() || call.text(request + ".status") != "open")
        return;
    if (const Json stored = storedClan(call, clanId); !stored.is_object() || !hasRoomFor(call, stored)) {
        call.set(request + ".status", "reject");
        return;
    }
    enterClan(call, clanId);
    call.push(kHistoryUpdate);
    // This works after enterClan has replaced the clan document because enterClan carries the
    // request history across. Otherwise it would write a status into an entry that has lost its
    // date.
    call.set(request + ".status", "apply");
}

void leaveClan(Call& call) {
    const Rights rights = sender(call);
    require(!isAtWar(call), "clan_in_war");
    if (rights.rank == leader) {
        // The most senior of the others takes the helm.
        std::string heir;
        // Starting from none means that a member with an unrecognised rank is not chosen. As the
        // comparison below is strict, the first of several members with the same rank is kept.
        Rank best = none;
        const Json members = call.get("clan.members");
        for (const auto& [id, entry] : members.items()) {
            const Rank rank = rankNamed(textAt(entry, "rank"));
            if (id != call.userId() && rank > best) {
                heir = id;
                best = rank;
            }
        }
        // No heir means that the leader was alone. Otherwise the heir is promoted before
        // leaveClanDocument copies the members, so the clan is stored with its new leader.
        if (!heir.empty())
            setRank(call, heir, leader, "promote");
    }
    dropMember(call, call.userId(), "leave");
    leaveClanDocument(call);
}

void kickMember(Call& call) {
    require(sender(call).canRemoveAllButTheLeader(), "no_rights");
    const std::string target = targetOf(call);
    // targetOf has already ruled out the sender, so this line matters when a first assistant tries
    // to remove the leader.
    require(rankOf(call, target) != leader, "no_rights");
    dropMember(call, target, "kick");
}

void promoteMember(Call& call) {
    const Rights rights = sender(call);
    const std::string target = targetOf(call);
    // Raises by one step at a time. Each step has its own right and its own limit: a first
    // assistant can make officers, but only the leader can name a first assistant.
    switch (rankOf(call, target)) {
    case member:
        require(rights.canPromoteToOfficer(), "no_rights");
        require(countOf(call, officer) < setting(call, "officiers_limit"), "officer_limit");
        return setRank(call, target, officer, "promote");
    case officer:
        require(rights.canPromoteToAssistant(), "no_rights");
        require(countOf(call, firstAssistant) < kFirstAssistantLimit, "first_assistant_limit");
        return setRank(call, target, firstAssistant, "promote");
    // A first assistant is not raised from here. The step to leader goes through changeLeader,
    // which also moves the old leader down.
    default:
        refuse("no_rights");
    }
}

void reduceMember(Call& call) {
    const Rights rights = sender(call);
    const std::string target = targetOf(call);
    switch (rankOf(call, target)) {
    case officer:
        require(rights.canReduceToMember(), "no_rights");
        return setRank(call, target, member, "reduce");
    case firstAssistant:
        require(rights.canReduceToOfficer(), "no_rights");
        // A first assistant falls to officer if a place is free, otherwise straight to member.
        // With a limit of 5 and 5 officers already, the result is a plain member, so the limit
        // holds.
        return setRank(call, target, countOf(call, officer) < setting(call, "officiers_limit") ? officer : member,
                       "reduce");
    default:
        refuse("no_rights");
    }
}

void changeLeader(Call& call) {
    require(sender(call).rank == leader, "no_rights");
    const std::string target = targetOf(call);
    // The two changes belong together: with the first alone the clan would have two leaders, with
    // the second alone none. targetOf guarantees that they concern different members.
    setRank(call, target, leader, "promote");
    setRank(call, call.userId(), firstAssistant, "reduce");
}

// Requests and invitations

void decideRequest(Call& call, bool accept) {
    require(sender(call).canApplyRequest(), "no_rights");
    const std::string path = "clan.requests." + call.idArg("request_id");
    // Other kinds of request share clan.requests, so the type has to match as well as the status.
    // The status test also keeps a request from being decided twice.
    require(call.text(path + ".type") == "clan_join" && call.text(path + ".status") == "open", "unknown_request");
    if (accept) {
        require(!isFull(call), "clan_full");
        // Room is needed only for accepting. A rejection skips both lines, so it still works in a
        // full clan.
        addMember(call, std::to_string(call.number(path + ".user_id")));
    }
    call.set(path + ".status", accept ? "apply" : "reject");
}

bool mayBeInvited(const Call& call, const std::string& userId) {
    // The user has to be known, to be in no clan according to clanOfUser, and to be absent from
    // the player's own member list.
    return !userInfo(call, userId).is_null() && clanOfUser(call, userId).empty() && rankOf(call, userId) == none;
}

void loadCandidates(Call& call) {
    require(sender(call).canInvite(), "no_rights");
    Json candidates = Json::array();
    std::vector<std::string> ids = rivalIds(call);
    const std::vector<std::string> sailors = sailorIds();
    ids.insert(ids.end(), sailors.begin(), sailors.end());
    for (const std::string& id : ids) {
        // Rivals come before sailors in the list, so they take the 20 places first. Once these are
        // filled, the size test fails first and the remaining ids are not looked up.
        if (candidates.size() < kCandidatesShown && mayBeInvited(call, id))
            candidates.push_back(id);
    }
    call.set("clan.candidates", candidates);
    call.set("clan_canditates", {{"updated_at", call.now()}});
}

void inviteUser(Call& call) {
    require(sender(call).canInvite(), "no_rights");
    const std::string target = call.idArg("target_id");
    require(mayBeInvited(call, target), "user_in_clan");
    require(!isFull(call), "clan_full");
    require(!isAtWar(call), "clan_in_war");
    // Any earlier entry for the user counts, whatever its status, so a user can be invited once
    // for as long as the log is kept.
    for (const Json& invite : call.get("clan.invites_log"))
        require(textAt(invite, "user_id") != target, "already_invited");
    call.append("clan.invites_log", {{"user_id", target}, {"status", "open"}, {"init_at", serverTimeText(call.now())}});
}

void answerInvite(Call& call, bool accept) {
    require(call.text("clan.id").empty(), "already_in_clan");
    const std::string clanId = call.idArg("clan_id");
    require(call.text("clan.invites." + clanId + ".status") == "open", "unknown_invite");
    // Written before enterClan, which replaces the whole clan document without its invitations.
    // Written afterwards, it would put a stray invitation into the new clan.
    call.set("clan.invites." + clanId + ".status", accept ? "apply" : "reject");
    if (accept)
        enterClan(call, clanId);
}

/// Captains look for hands among those who have sailed a while on their own: the first clan with room invites such a
/// player, once, and never one who already holds an invitation.
void inviteAtLevel(Call& call, const Json& details) {
    // The level has to be equal, not merely reached, so reports of other levels pass without
    // effect.
    if (numberAt(details, "level") != kInvitedAtLevel || !call.text("clan.id").empty())
        return;
    if (const Json invites = call.get("clan.invites"); invites.is_object() && !invites.empty())
        return;
    for (const std::string& id : searchableClanIds(call)) {
        if (const Json stored = storedClan(call, id); stored.is_object() && hasRoomFor(call, stored)) {
            call.set("clan.invites." + id, {{"status", "open"}});
            return;
        }
    }
}

// The stash

/// The first of the catalogue's weekly paydays ("Friday 18:00:00", on the server's clock) after `now`; 0 without any.
std::int64_t nextPayday(const Call& call) {
    static const std::vector<std::string> days = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
    // Goes back to the last Monday at midnight. For now = 1000000, the remainder of 654400 by
    // 604800 is 49600, which gives 950400, exactly 11 days after the start of the clock.
    const std::int64_t weekStart = call.now() - (call.now() - kFirstMonday) % kWeekSeconds;
    std::int64_t next = 0;
    for (const Json& entry : call.data(kCatalogue, "stash.time")) {
        const std::string text = entry.is_string() ? entry.get<std::string>() : std::string();
        const auto day = std::ranges::find(days, text.substr(0, text.find(' ')));
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        // Entries with an unknown day or an incomplete time are skipped. The scan starts right
        // after the day's name; a text without a space has no time left to read there and fails as
        // well.
        if (day == days.end() || std::sscanf(text.c_str() + day->size(), " %d:%d:%d", &hours, &minutes, &seconds) != 3)
            continue;
        // For the week starting at 950400, "Friday 18:00:00" adds 4 days and 64800 seconds and
        // gives 1360800.
        std::int64_t at = weekStart + (day - days.begin()) * kDaySeconds + hours * 3600 + minutes * 60 + seconds;
        // A payday falling exactly on the present second moves to next week. When payday plans its
        // successor at the moment it is due, it therefore does not pick itself again.
        if (at <= call.now())
            at += kWeekSeconds;
        next = next == 0 ? at : std::min(next, at);
    }
    return next;
}

void planPayday(Call& call) {
    const std::int64_t next = nextPayday(call);
    // This runs after every call, so the note is what keeps a single job per payday. It holds the
    // time planned for, and a different time leads to a new job.
    if (call.text("clan.id").empty() || next == 0 || numberAt(call.notes(), kPaydayNote) == next)
        return;
    call.notes()[kPaydayNote] = next;
    call.later(next - call.now(), kPayday);
}

/// Each rank's share of the stash goes to its members in equal parts; the player's part waits in the stash to be
/// claimed, added to any part not claimed yet.
void payday(Call& call, const Json&) {
    // The job has now run, so its note goes first, even for a player without a clan. Such a player
    // gets a new job from planPayday after a clan has been entered.
    call.notes().erase(kPaydayNote);
    if (call.text("clan.id").empty()) {
        return;
    }
    const std::int64_t value = call.number("clan.stash.value");
    const Json settings = call.get("clan.stash.settings.salary");
    std::int64_t paid = 0;
    std::int64_t own = 0;
    for (const auto& [rank, limit] : call.data(kCatalogue, "stash.limits").items()) {
        const int members = countOf(call, rankNamed(rank));
        if (members == 0)
            continue;
        // The share set by the leader counts if there is one, otherwise the catalogue's default
        // for the rank.
        const double share = settings.contains(rank) ? settings[rank].get<double>() : limit["default"].get<double>();
        // Rounds down to whole points. With 1000 in the stash, a share of 0.25 and 3 members, each
        // gets 83; 249 are paid out and the odd point stays in the stash.
        const auto each = static_cast<std::int64_t>(static_cast<double>(value) * share / members);
        paid += each * members;
        if (rankOf(call, call.userId()) == rankNamed(rank))
            own = each;
    }
    if (own > 0) {
        std::int64_t waiting = 0;
        for (const Json& entry : call.get("clan.stash.salary")) {
            if (entry.is_array() && entry.size() == 2 && entry[0] == "clan_points" && entry[1].is_number_integer())
                waiting += entry[1].get<std::int64_t>();
        }
        call.set("clan.stash.salary", Json::array({Json::array({"clan_points", waiting + own})}));
    }
    // The parts of all members leave the stash, not just the player's. The cap keeps it from going
    // below zero if the shares add up to more than the whole.
    call.add("clan.stash.value", -std::min(paid, value));
    planPayday(call);
}

void claimSalary(Call& call) {
    sender(call);
    const Json salary = call.get("clan.stash.salary");
    require(salary.is_array() && !salary.empty(), "no_salary");
    grant(call, salary);
    // Emptied in the same call as the grant, so a second claim meets the check above and is
    // refused.
    call.set("clan.stash.salary", Json::array());
}

void editStash(Call& call) {
    require(sender(call).canChangeSettings(), "no_rights");
    Json shares = Json::object();
    for (const auto& [rank, limit] : call.data(kCatalogue, "stash.limits").items()) {
        const double share = call.arg(rank).get<double>();
        // The small margin lets through a share that lies on a limit but is off by a rounding
        // error. Nothing is stored until the shares of all ranks have passed.
        require(share >= limit["min"].get<double>() - 1e-6 && share <= limit["max"].get<double>() + 1e-6,
                "share_out_of_range");
        shares[rank] = share;
    }
    call.set("clan.stash.settings", {{"salary", shares}});
}

} // namespace

// Ties the client's commands and the planned jobs to the functions above. Requests and invitations
// use one function each for both answers, with the flag telling which was given.
void addClanMembershipRules(Rules& rules) {
    rules.command("clan_create_prepare", prepareCreation);
    rules.command("clan_create", createClan);
    rules.command("clan_change_clan_name", renameClan);
    rules.command("clan_edit_settings", editClan);
    rules.command("clan_destroy", destroyClan);
    rules.command("clan_join", joinClan);
    rules.command("clan_leave", leaveClan);
    rules.command("clan_kick", kickMember);
    rules.command("clan_promote", promoteMember);
    rules.command("clan_reduce", reduceMember);
    rules.command("clan_change_leader", changeLeader);
    rules.command("clan_apply_request", [](Call& call) { decideRequest(call, true); });
    rules.command("clan_reject_request", [](Call& call) { decideRequest(call, false); });
    rules.command("clan_get_candidates", loadCandidates);
    rules.command("clan_invite", inviteUser);
    rules.command("clan_invite_apply", [](Call& call) { answerInvite(call, true); });
    rules.command("clan_invite_reject", [](Call& call) { answerInvite(call, false); });
    rules.command("clan_stash_claim_salary", claimSalary);
    rules.command("clan_stash_edit_settings", editStash);
    rules.on(kRequestAnswered, answerRequest);
    rules.on("level_up", inviteAtLevel);
    rules.on(signals::kGameStart, [](Call& call, const Json&) { planPayday(call); });
    // A call may have brought the player into a clan, so the payday is looked at after each one.
    // planPayday returns at once if there is nothing new to plan.
    rules.on(signals::kCallDone, [](Call& call, const Json&) { planPayday(call); });
    rules.on(kPayday, payday);
}

} // namespace tw::standin
