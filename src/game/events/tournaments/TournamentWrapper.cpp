/*
 * Works out when a tournament ends and turns its raw user table into rows for the standings. The
 * rows are built from one player's viewpoint: usersWrapped walks the active tournament's users and
 * has userWrapped build the rows, and both look users up through userById, which gives null when
 * no tournament is active.
 */
#include "game/events/tournaments/TournamentWrapper.h"

#include "base/Fields.h"
#include "game/data/parsers/TournamentRewards.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(TournamentTemplate, ident, title_loc, description_loc, picture, status, size, duration, enable, join_price,
          type, requirements, rewards);

TournamentWrapper::TournamentWrapper(std::string id, Ptr<GOTournamentAllData> data,
                                     Ptr<TournamentTemplate> tournamentTemplate)
    : id(std::move(id)), data(std::move(data)), template_(std::move(tournamentTemplate)) {}

std::int64_t TournamentWrapper::timeEnd() const {
    // The template is read only past this check. An active start wins over an available one: start
    // 1000 with duration 600 ends at 1600.
    if (!data || (!data->active && !data->available)) {
        return 0;
    }
    return (data->active ? data->active->start : data->available->start) + template_->duration;
}

namespace TournamentPlacesExtension {

Ptr<GOTournamentUser> userById(const Ptr<GOTournamentAllData>& data, const std::string& id) {
    return data && data->active ? data->active->users.get(id) : nullptr;
}

Ptr<UserWrapper> userWrapped(const Ptr<GOTournamentAllData>& data, const std::string& selfId,
                             const std::string& userId) {
    const Ptr<GOTournamentUser> self = userById(data, selfId);
    const Ptr<GOTournamentUser> user = userById(data, userId);
    if (!self || !user) {
        return nullptr;
    }
    const auto row = make<UserWrapper>();
    row->userId = userId;
    row->isSelf = userId == selfId;
    // Places count down towards the top: for a player at place 5 only place 4 matches, and the
    // player's own row never does.
    row->isAttackable = self->place == user->place + 1;
    row->user = user;
    // The reward hangs on the place, not on the user. data->active is known to be set, since both
    // users were found in it.
    row->reward = data->active->rewards ? data->active->rewards->parsed.get(user->place) : nullptr;
    return row;
}

List<Ptr<UserWrapper>> usersWrapped(const Ptr<GOTournamentAllData>& data, const std::string& selfId,
                                    std::optional<int> selfPlaceChange) {
    List<Ptr<UserWrapper>> rows;
    // This also guards data and data->active for the loop below.
    if (!userById(data, selfId)) {
        return rows;
    }
    for (const std::string& userId : data->active->users.keys()) {
        if (const Ptr<UserWrapper> row = userWrapped(data, selfId, userId)) {
            // Other rows stay without a value, so they show neither arrow.
            row->placeChanged = row->isSelf ? selfPlaceChange : std::nullopt;
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace TournamentPlacesExtension

} // namespace tw
