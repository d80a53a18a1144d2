#include "game/data/model/GameModel.h"

// The merge of one server diff into the document, and all that follows from it.

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/FieldValues.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/model/RawDocument.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/pvp/PvPShips.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

/// However many parts are refused meanwhile, the whole document is asked for at most this often.
constexpr int64_t kDocumentPauseMilliseconds = 60'000;
constexpr int64_t kDocumentDelayMilliseconds = 1'000;

bool touches(const Json& user, std::string_view part) {
    return !ObjectUtils::getDictionaryFields(user, part).empty();
}

Ptr<PlayerHero> heroOf(const GOPlayer& player, const std::string& id) {
    return player.heroes ? player.heroes->by_id.get(id) : nullptr;
}

List<std::string> allHeroIds(const GOPlayer& player) {
    return player.heroes ? player.heroes->by_id.keys() : List<std::string>();
}

/// The heroes that a diff can change: those that it names, and every one when it replaces or clears their map. A map
/// replaced whole brings whole heroes too, and left without their battle heroes they would break every screen that
/// lists them.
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

/// The amount that the merge will take from a value: a number, or the text of one, converted to the field's own kind.
/// A value that the merge cannot convert has none, and the merge refuses it itself.
std::optional<std::int64_t> amountAsMerged(const Json& value, const Type& type) {
    try {
        const Json converted = fieldValues::convertScalar(value, type);
        return converted.isInteger() ? std::optional(converted.asLong()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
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
    const bool hadHeroes = _player->heroes != nullptr;
    const int recoveringBefore = hadHeroes ? recoveringHeroes() : 0;
    const int namedRecoveringBefore = hadHeroes ? countRecovering(*_player, heroIds) : 0;

    const bool merged = mergeUser(user);
    // A map of heroes replaced whole names its new heroes only now.
    List<std::string> builtIds = heroIds;
    for (const std::string& id : affectedHeroes(*_player, user)) {
        if (!builtIds.contains(id)) {
            builtIds.push_back(id);
        }
    }
    const bool built = rebuildHeroes(builtIds);

    if (hadHeroes) {
        // The heroes that the diff does not name are as they were; a map replaced whole named them all.
        _recovering = recoveringBefore - namedRecoveringBefore + countRecovering(*_player, builtIds);
        _recoveringOf = _player->heroes;
        reportRecovery(recoveringBefore, _recovering);
    }
    if (missionsChange) {
        reportMissions(missionsBefore);
    }
    reportRemovedShips(shipsBefore);
    for (const std::string& path : ObjectUtils::flattenDictionary(user, "user")) {
        _onDataChanged->executeEvent(path);
    }
    if (!merged || !built) {
        noteRefusal();
    }
}

bool GameModel::mergeUser(const Json& user) {
    // Part by part, and a bad value is refused alone: its neighbours, such as the other currencies of the same reply,
    // are as true as ever. The untyped twin takes what the records took.
    bool whole = true;
    for (const JsonMember& member : user.members()) {
        const Json part = withoutDebts(Json::object({member}));
        whole = whole && part == Json::object({member});
        try {
            const List<MergeObject::Refusal> refusals = MergeObject::mergeObjectRefusingBadValues(*_player, part);
            for (const MergeObject::Refusal& refusal : refusals) {
                _log->LogErrorFormat(LogTag, "Can't merge '{0}' into the player's state: {1}",
                                     text::join(refusal.keys, "."), refusal.reason);
            }
            whole = whole && refusals.empty();
            RawDocument::merge(_playerRaw, MergeObject::withoutRefused(part, refusals), GOPlayer::staticType());
        } catch (const std::exception& error) {
            _log->LogErrorFormat(LogTag, "Can't merge '{0}' into the player's state: {1}", member.key, error.what());
            whole = false;
        }
    }
    return whole;
}

/// A currency is never owed: a change that would leave a balance below zero is refused, as one that leaves the range
/// of its number is. A plain merge would take the server's debt as it comes: prices read the balance as it stands, so
/// every one of them would turn red and no purchase could be asked for until a restart. The refusal leaves the
/// balance as it was and the quiet re-take brings the server's own figure.
Json GameModel::withoutDebts(const Json& part) {
    const JsonMember& member = *part.members().begin();
    if (MergeObject::getFieldName(member.key) != "wealth" || !member.value.isObject()) {
        return part;
    }
    Json wealth = member.value.clone();
    for (const JsonMember& change : member.value.members()) {
        const std::string_view name = MergeObject::getFieldName(change.key);
        const MergeCommand command = MergeObject::getMergeCommand(change.key);
        PlayerWealth blank;
        PlayerWealth& record = _player->wealth ? *_player->wealth : blank;
        const Slot field = record.fields().slot(name);
        const std::optional<std::int64_t> amount = field ? amountAsMerged(change.value, *field.type) : std::nullopt;
        if (!amount) {
            continue;
        }
        const std::int64_t held = fieldValues::readScalar(field).longOr(0);
        const std::int64_t after = command == MergeCommand::Add      ? held + *amount
                                   : command == MergeCommand::Remove ? held - *amount
                                                                     : *amount;
        if (after < 0) {
            _log->LogErrorFormat(LogTag, "Can't merge '{0}.{1}' into the player's state: {2} would be owed", member.key,
                                 change.key, after);
            wealth.remove(change.key);
        }
    }
    return Json::object({{member.key, wealth}});
}

/// A hero that cannot be built is left out, as a bad value is: every list of heroes takes each one for a whole hero.
bool GameModel::rebuildHeroes(const List<std::string>& ids) {
    bool built = true;
    for (const std::string& id : ids) {
        const Ptr<PlayerHero> hero = heroOf(*_player, id);
        if (!hero) {
            continue;
        }
        try {
            hero->goHero = _goHeroFactory->getHero(hero->id, hero);
        } catch (const std::exception& error) {
            _log->LogErrorFormat(LogTag, "Can't build the hero '{0}', which is left out: {1}", id, error.what());
            dropHero(id);
            built = false;
        }
    }
    return built;
}

void GameModel::dropHero(const std::string& id) {
    _player->heroes->by_id.erase(id);
    if (Json* byId = _playerRaw.find("heroes") ? _playerRaw.find("heroes")->find("by_id") : nullptr) {
        byId->remove(id);
    }
}

/// Counted whole only for a map of heroes that no update has counted yet: the first, or a new one after a restart.
int GameModel::recoveringHeroes() {
    if (_recoveringOf != _player->heroes) {
        _recovering = countRecovering(*_player, allHeroIds(*_player));
        _recoveringOf = _player->heroes;
    }
    return _recovering;
}

void GameModel::reportRecovery(int before, int after) {
    _log->LogFormat(LogLevels::Debug, LogTag, "Heroes on recovery before update: {0}, after update: {1}", before,
                    after);
    if (before != after) {
        _eventDispatcher->executeEvent(GlobalEventsName::RecoveriedCountHeroesChanged, after);
    }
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

// A refused part leaves the copy out of step with the server until something brings it back: the document is taken
// again, quietly, and merged as the difference from what is held, so that the records that are right keep their
// identity and the screens that show them go on. A plain merge has no such way back: the refused part would stay
// wrong until the next restart. At most one re-take a minute keeps a server that sends bad parts from being asked
// for its whole document after each of them.
void GameModel::resynchronise(const std::string& reason) {
    _log->LogErrorFormat(LogTag, "The player's state is out of step: {0}", reason);
    noteRefusal();
}

void GameModel::noteRefusal() {
    if (_mergingWholeDocument) {
        return;
    }
    _documentWanted = true;
    // Not at once: the rest of the reply is handled first, and a restart that it brings makes the request needless.
    if (!_takingDocument && !_documentPause) {
        _documentPause =
            service<IScheduler>()->schedule(kDocumentDelayMilliseconds, bindWeak(this, &GameModel::endDocumentPause));
    }
}

void GameModel::takeDocumentAgain() {
    _log->Log(LogTag, "Taking the player's state again, as a part of it was refused");
    _takingDocument = true;
    _documentWanted = false;
    _documentPause =
        service<IScheduler>()->schedule(kDocumentPauseMilliseconds, bindWeak(this, &GameModel::endDocumentPause));
    const auto onAnswer = [this](const ServerAnswer& answer) {
        _takingDocument = false;
        if (answer.error) {
            _log->LogErrorFormat(LogTag, "The player's state was not sent again: {0}", answer.errorType);
        }
    };
    _server->sendMessage(SMGameStart(std::nullopt), bindWeak(this, onAnswer), false, false);
}

void GameModel::endDocumentPause() {
    _documentPause = nullptr;
    if (_documentWanted) {
        takeDocumentAgain();
    }
}

void GameModel::replaceDocument(const Json& message) {
    const Json whole = ServerMessageUtility::getUserFromEvent(message);
    if (!whole.isObject()) {
        _log->LogError(LogTag, "The player's state came without the state");
        return;
    }
    const Json difference = RawDocument::difference(_playerRaw, whole, GOPlayer::staticType());
    _log->LogFormat(LogTag, "The player's state differed in {0} parts", difference.size());
    if (difference.empty()) {
        return;
    }
    // The twin is left to the merge, which gives it what the records took: a part refused again stays out of both, so
    // that the next re-take finds it different once more and tries it again.
    _mergingWholeDocument = true;
    const ScopeExit merged([this] { _mergingWholeDocument = false; });
    updateUser(difference);
}

void GameModel::forgetDocumentTaking() {
    if (const Ptr<ISchedulerTask> pause = std::exchange(_documentPause, nullptr)) {
        service<IScheduler>()->remove(pause);
    }
    _takingDocument = false;
    _documentWanted = false;
}

} // namespace tw
