/*
 * Turns the raw lines of the clan's log into records to show. A change of the clan's state raises
 * onClanLogUpdate; loadClanLog then serves to fetch the users and rival clans that the lines name,
 * and getMyClanLog builds the records from the lines and from what the two libraries hold at that
 * moment. Records built before the libraries have answered may lack names, so they are worth
 * building again after the load events.
 */
#include "game/clan/log/ClanLogModel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/clan/ClanRows.h"
#include "game/clan/ClanUsers.h"
#include "game/clan/IClansLibrary.h"
#include "game/core/json/ObjectUtils.h"
#include "game/data/clan/GOClan.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {
namespace {

// Relies on the order of the enum: each type from join to reduce is taken to concern a member, so
// a type inserted between them is treated the same way.
bool isAboutMember(ClanLogType type) {
    return type >= ClanLogType::join && type <= ClanLogType::reduce;
}

} // namespace

ClanLogModel::ClanLogModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                           Ptr<ILocalization> localization, Ptr<IUsersLibrary> usersLibrary,
                           Ptr<IClansLibrary> clansLibrary)
    : ServerModel(std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _localization(std::move(localization)),
      _usersLibrary(std::move(usersLibrary)),
      _clansLibrary(std::move(clansLibrary)) {
    // The log is a field of the clan's state, so the handler is also called for changes that have
    // nothing to do with it.
    handleUserState<&ClanLogModel::clanLogUpdate>("clan.state");
}

// Looks for "log" anywhere in the key rather than for an exact match, so a key that carries more
// than the field's name still counts.
void ClanLogModel::clanLogUpdate(const Json& diff) {
    if (List<std::string>(diff.keys()).any([](const std::string& key) { return text::contains(key, "log"); })) {
        onClanLogUpdate();
    }
}

List<Ptr<ClanLog>> ClanLogModel::lines() const {
    const Ptr<GOClan> clan = _playerState->state()->clan;
    if (!clan || !clan->state) {
        return {};
    }
    // A line without its data names nobody and nothing: it is left out rather than shown blank.
    return clan->state->log.filter([](const Ptr<ClanLog>& line) { return line && line->data; });
}

// Collects each id once, however many lines name it. The callbacks capture copies of the events
// and not this model, so they do not depend on it still being there when an answer comes.
void ClanLogModel::loadClanLog() {
    List<std::string> userIds;
    List<std::string> clanIds;
    for (const Ptr<ClanLog>& line : lines()) {
        if (isAboutMember(line->type)) {
            ObjectUtils::combineListDistinct(userIds, {std::to_string(line->data->user_id)});
        } else if (line->type == ClanLogType::war_finish) {
            ObjectUtils::combineListDistinct(clanIds, {std::to_string(line->data->rival_clan)});
        }
    }
    _usersLibrary->getUsers([listeners = onUsersInfoLoad] { listeners(); }, false, true, userIds);
    _clansLibrary->getClans([listeners = onClansInfoLoad] { listeners(); }, clanIds);
}

void ClanLogModel::loadUserInfo(const List<std::string>& ids) {
    _server->sendMessage(clan::SMLoadUserInfo(ids));
}

// The lines are stored oldest first, hence the reversal. Lines with the same type and the same
// created_at are shown as one, and the reversal makes the one stored last win.
List<Ptr<GOClanLog>> ClanLogModel::getMyClanLog() const {
    List<Ptr<ClanLog>> newestFirst = lines();
    newestFirst.reverse();

    List<Ptr<GOClanLog>> records;
    for (const Ptr<ClanLog>& line : newestFirst) {
        const auto isSame = [&](const Ptr<GOClanLog>& record) {
            return record->type == line->type && record->created_at == line->created_at;
        };
        if (records.any(isSame)) {
            continue;
        }
        const auto record = make<GOClanLog>();
        record->type = line->type;
        record->created_at = line->created_at;
        if (isAboutMember(line->type)) {
            fillMemberLine(*record, *line->data);
        } else {
            fillClanLine(*record, *line->data);
        }
        records.push_back(record);
    }
    return records;
}

// The rank is the one written in the line, while the user comes from the cache and shows the data
// known now.
void ClanLogModel::fillMemberLine(GOClanLog& record, const ClanLogData& data) const {
    record.memberInfo = make<GOClanMember>();
    record.memberInfo->user = cachedUser(*_usersLibrary, std::to_string(data.user_id));
    record.memberInfo->memberInfo = make<GOClanMemberInfo>();
    record.memberInfo->memberInfo->rank = data.rank;
}

// The plain numbers are copied for each type; what follows adds the fields that belong to one
// type.
void ClanLogModel::fillClanLine(GOClanLog& record, const ClanLogData& data) const {
    record.clanRating = data.rating;
    record.rating_change = data.rating_change;
    record.range = data.range;
    record.stash = data.stash;
    record.stash_change = data.stash_change;
    record.place = data.place;

    // The two kinds keep their titles under differently built keys: an ident of "ogre" gives
    // "dialog/boss/title/ogre" for a boss and "dialog/event/ogre/title" for an event. A title
    // without a translation is shown as its key.
    if (record.type == ClanLogType::boss) {
        record.eventName = _localization->localizedOrKey(format("dialog/boss/title/{0}", data.event_ident));
    } else if (record.type == ClanLogType::event) {
        record.eventName = _localization->localizedOrKey(format("dialog/event/{0}/title", data.event_ident));
    } else if (record.type == ClanLogType::war_finish) {
        record.enemyClan = _clansLibrary->clans->clan_users_info.get(std::to_string(data.rival_clan));
        // The outcome is the line's own, not the rival's: a war against a clan that is not in the cache is still
        // shown as won or lost beside its unknown rival.
        record.isVictory = data.victory == 1;
    }
}

} // namespace tw
