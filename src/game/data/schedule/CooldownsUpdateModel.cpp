#include "game/data/schedule/CooldownsUpdateModel.h"

#include "game/core/json/ObjectUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/schedule/IModelsScheduleUpdater.h"
#include "game/data/schedule/TimedSections.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

/// Whether the diff names the path at all, whatever its value: a part cleared ("=battle_pass": null) names it as well.
bool names(const Json& updates, std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const Json parent =
        dot == std::string_view::npos ? updates : ObjectUtils::firstByPath(updates, path.substr(0, dot));
    const std::string_view leaf = dot == std::string_view::npos ? path : path.substr(dot + 1);
    return parent.isObject() && !ObjectUtils::getDictionaryFields(parent, leaf).empty();
}

} // namespace

CooldownsUpdateModel::CooldownsUpdateModel(Ptr<IModelsScheduleUpdater> scheduleUpdater, Ptr<ILog> log,
                                           Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                           Ptr<IServerTime> serverTime)
    : ServerModel(std::move(log), std::move(server), true),
      _scheduleUpdater(std::move(scheduleUpdater)),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)) {
    _serverTime->onClockSet += bind(this, &CooldownsUpdateModel::replanAll);
}

void CooldownsUpdateModel::restart() {
    _scheduleUpdater->cancelAll();
}

void CooldownsUpdateModel::Dispose() {
    _serverTime->onClockSet -= bind(this, &CooldownsUpdateModel::replanAll);
    _scheduleUpdater->cancelAll();
    ServerModel::Dispose();
}

void CooldownsUpdateModel::replanAll() {
    if (!_playerState->inited()) {
        return;
    }
    for (const TimedSection& section : timedSections()) {
        // A task held for a moment that the jump back has pushed away would otherwise stay, as the sooner one wins.
        _scheduleUpdater->cancelTask(section.path);
        try {
            scheduleNextUpdateForDictionary(section, {});
        } catch (const std::exception& error) {
            report(error);
        }
    }
}

void CooldownsUpdateModel::dispatchUserUpdates(const std::string& command, const Json& updates) {
    for (const TimedSection& section : timedSections()) {
        const Json changes = ObjectUtils::firstByPath(updates, section.path);
        // A single moment is read from the document, so any change of its part counts, its removal too, which
        // cancels the task; a section of entries is told which of them changed, and needs their map.
        const bool singleMoment = section.kind == TimedSection::Kind::SingleMoment;
        if (singleMoment ? !names(updates, section.path) : !changes.isObject()) {
            continue;
        }
        // A section that fails (an entry whose template is missing) is reported alone; the others go on.
        try {
            if (singleMoment) {
                _scheduleUpdater->cancelTask(section.path);
            }
            // The coupling event and the single moments are looked at whole: their keys name no entries.
            const bool keyedByEntry = section.entryCount != nullptr;
            scheduleNextUpdateForDictionary(section, keyedByEntry ? changes.keys() : List<std::string>());
        } catch (const std::exception& error) {
            report(error);
        }
    }
    ServerModel::dispatchUserUpdates(command, updates);
}

void CooldownsUpdateModel::scheduleNextUpdateForDictionary(const TimedSection& section,
                                                           const List<std::string>& changedIds) {
    const GOPlayer& player = *_playerState->state();
    const bool checkAll = changedIds.empty() || !section.entryCount || changedIds.size() >= section.entryCount(player);
    Moments candidates = section.moments(player, *_serverTime);
    if (!checkAll) {
        candidates = candidates.filter([&](const Moment& moment) { return changedIds.contains(moment.id); });
    }
    if (candidates.empty()) {
        if (checkAll) {
            _scheduleUpdater->cancelTask(section.path);
        } else {
            scheduleNextUpdateForDictionary(section, {});
        }
        return;
    }

    std::int64_t earliest = candidates.front().time;
    List<std::string> overdueIds;
    for (const Moment& moment : candidates) {
        earliest = std::min(earliest, moment.time);
        if (moment.time < _serverTime->nowTimestamp()) {
            overdueIds.push_back(moment.id);
        }
    }
    const bool sendsIds = section.kind == TimedSection::Kind::EntriesWithIds;
    const SMBase check =
        sendsIds ? SMBase(SMCheckWithIDs(section.checkType, overdueIds)) : SMBase(SMCheck(section.checkType));
    _scheduleUpdater->sheduleTask(section.path, earliest, check, bindWeak(this, [this, timed = &section] {
                                      scheduleNextUpdateForDictionary(*timed, {});
                                  }));
}

} // namespace tw
