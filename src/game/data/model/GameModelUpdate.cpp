#include "game/data/model/GameModel.h"

// The merge of one server diff into the document, and all that follows from it.

#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/model/RawDocument.h"
#include "game/data/pvp/PvPShips.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {
namespace {

bool touches(const Json& user, std::string_view part) {
    return !ObjectUtils::getDictionaryFields(user, part).empty();
}

Ptr<PlayerHero> heroOf(const GOPlayer& player, const std::string& id) {
    return player.heroes ? player.heroes->by_id.get(id) : nullptr;
}

List<std::string> allHeroIds(const GOPlayer& player) {
    return player.heroes ? player.heroes->by_id.keys() : List<std::string>();
}

/// The heroes that a diff can change: those that it names, and every one when it replaces or clears their map.
List<std::string> affectedHeroes(const GOPlayer& player, const Json& user) {
    StringMap<bool> ids;
    const auto addAll = [&] {
        for (const std::string& id : allHeroIds(player)) {
            ids.set(id, true);
        }
    };
    if (user.contains("=heroes") || user.contains("-heroes")) {
        addAll();
    }
    for (const Json& heroes : ObjectUtils::getDictionaryFields(user, "heroes")) {
        if (heroes.contains("=by_id")) {
            addAll();
        }
        for (const Json& byId : ObjectUtils::getDictionaryFields(heroes, "by_id")) {
            for (const JsonMember& hero : byId.members()) {
                ids.set(MergeObject::getFieldName(hero.key), true);
            }
        }
    }
    return ids.keys();
}

int countRecovering(const GOPlayer& player, const List<std::string>& ids) {
    return ids.countIf([&](const std::string& id) { return PlayerHeroExtension::isRecovering(heroOf(player, id)); });
}

List<std::string> activeShipIds(const GOPlayer& player) {
    List<std::string> ids;
    for (const auto& [groupId, group] : player.pvp_ships) {
        if (!group) {
            continue;
        }
        for (const auto& [key, ship] : group->active) {
            if (ship) {
                ids.push_back(ship->shipId());
            }
        }
    }
    return ids;
}

List<Ptr<GOMission>> substractFromDictionary(const StringMap<Ptr<GOMission>>& first,
                                             const StringMap<Ptr<GOMission>>& second) {
    List<Ptr<GOMission>> rest;
    for (const auto& [id, mission] : first) {
        if (mission && !second.get(id)) {
            rest.push_back(mission);
        }
    }
    return rest;
}

} // namespace

void GameModel::updateUsers(const Json& message) {
    const Json user = ServerMessageUtility::getUserFromEvent(message);
    if (user.isObject()) {
        updateUser(user);
    }
}

void GameModel::updateUser(const Json& user) {
    const bool missionsChange = touches(user, "missions");
    const Missions missionsBefore = missionsChange ? activeMissions() : Missions();
    const List<std::string> shipsBefore = touches(user, "pvp_ships") ? activeShipIds(*_player) : List<std::string>();
    const List<std::string> heroIds = affectedHeroes(*_player, user);
    const int recoveringBefore = countRecovering(*_player, heroIds);

    mergeUser(user);

    rebuildHeroes(heroIds);
    reportRecovery(countRecovering(*_player, heroIds) - recoveringBefore);
    if (missionsChange) {
        reportMissions(missionsBefore);
    }
    reportRemovedShips(shipsBefore);
    for (const std::string& path : ObjectUtils::flattenDictionary(user, "user")) {
        _onDataChanged->executeEvent(path);
    }
}

void GameModel::mergeUser(const Json& user) {
    // Part by part, so that a bad value costs only the rest of its own part.
    for (const JsonMember& member : user.members()) {
        const Json part = Json::object({member});
        try {
            MergeObject::mergeObject(*_player, part);
            RawDocument::merge(_playerRaw, part, GOPlayer::staticType());
        } catch (const std::exception& error) {
            _log->LogErrorFormat(LogTag, "Can't merge '{0}' into the player's state: {1}", member.key, error.what());
        }
    }
}

void GameModel::rebuildHeroes(const List<std::string>& ids) {
    for (const std::string& id : ids) {
        const Ptr<PlayerHero> hero = heroOf(*_player, id);
        if (!hero) {
            continue;
        }
        try {
            hero->goHero = _goHeroFactory->getHero(hero->id, hero);
        } catch (const std::exception& error) {
            _log->LogErrorFormat(LogTag, "Can't build the hero '{0}': {1}", id, error.what());
        }
    }
}

void GameModel::reportRecovery(int change) {
    if (change == 0) {
        return;
    }
    const int after = countRecovering(*_player, allHeroIds(*_player));
    _log->LogFormat(LogLevels::Debug, LogTag, "Heroes on recovery before update: {0}, after update: {1}",
                    after - change, after);
    _eventDispatcher->executeEvent(GlobalEventsName::RecoveriedCountHeroesChanged, after);
}

void GameModel::reportMissions(const Missions& before) {
    const List<Ptr<GOMission>> started = substractFromDictionary(activeMissions(), before);
    const List<Ptr<GOMission>> ended = substractFromDictionary(before, activeMissions());
    for (const Ptr<GOMission>& mission : started) {
        if (!_activeMissionModels.contains(mission->id)) {
            const Ptr<IMissionModel> model = _missionModelFactory->create();
            model->initModel(mission);
            _activeMissionModels.set(mission->id, model);
        }
        onMissionStarted(mission);
    }
    for (const Ptr<GOMission>& mission : ended) {
        _activeMissionModels.erase(mission->id);
        onMissionEnded(mission);
    }
}

void GameModel::reportRemovedShips(const List<std::string>& before) {
    if (before.empty()) {
        return;
    }
    const List<std::string> now = activeShipIds(*_player);
    for (const std::string& id : before) {
        if (!now.contains(id)) {
            onPvPShipRemove(id);
        }
    }
}

} // namespace tw
