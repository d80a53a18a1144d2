/*
 * Loads the quest files named by the catalogue into memory and answers lookups on them. An update
 * reads the catalogue, then each file through readQuest, which builds the typed quest and has
 * parseLists turn the raw JSON of its nodes into action data. The factory and the converter are
 * kept as members because parseLists needs them, so they are set before the first file is read. A
 * broken file costs its own quest, not the whole load.
 */
#include "game/quest/QuestLibrary.h"

#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/quest/QuestHelper.h"
#include "game/quest/actions/ActionsDataConvertHelper.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/kinds/ServerKinds.h"

namespace tw {

TW_FIELDS(QuestCatalogue, dir, daily_refresh_price);

namespace {

// Expresses the quest's own start times and duration as a start_time requirement, so that a
// periodic quest carries its schedule among its other requirements.
Ptr<Requirement> scheduleOf(const QuestTemplate& quest) {
    const auto schedule = make<Requirement>();
    schedule->entity = Requirement::Entity::start_time;
    schedule->token = Requirement::Token::More;
    schedule->items = quest.start;
    schedule->value = quest.duration;
    return schedule;
}

} // namespace

QuestLibrary::QuestLibrary(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json)
    : _log(log), _storage(storage), _reader(log, storage, json, LogTag) {}

void QuestLibrary::update() {
    update(make<QuestActionsDataFactory>(), make<ActionsDataConvertHelper>(_log));
}

void QuestLibrary::update(const Ptr<QuestActionsDataFactory>& factory, const Ptr<ActionsDataConvertHelper>& converter) {
    if (!factory || !converter) {
        return;
    }
    const Ptr<QuestCatalogue> catalogue = _reader.readFile<QuestCatalogue>("quests.json");
    // The old quests are cleared only further down, so a catalogue that cannot be read leaves the
    // loaded ones in place.
    if (!catalogue) {
        return;
    }
    _factory = factory;
    _converter = converter;
    _quests.clear();
    for (const std::string& file : _storage->getFiles(catalogue->dir)) {
        const std::string name = FileUtility::onlyFileName(file);
        const std::string path = FileUtility::combinePath(catalogue->dir, name);
        if (const Ptr<QuestTemplate> quest = readQuest(path)) {
            // The key is the file name without its extension, not the id inside the file:
            // "intro.json" is found under "intro".
            _quests.set(FileUtility::withoutExtension(name), quest);
        } else {
            _log->LogErrorFormat(LogTag, "Can't read quest from file {0}", path);
        }
    }
    // Without a price in the catalogue, the reset cost keeps its earlier value.
    if (catalogue->daily_refresh_price) {
        _resetCost = catalogue->daily_refresh_price->premium;
    }
}

Ptr<QuestTemplate> QuestLibrary::readQuest(const std::string& path) {
    try {
        const Json tree = _reader.readTree(path);
        const auto quest = MergeObjectUtility::asObject<QuestTemplate>(tree);
        if (!quest) {
            return nullptr;
        }
        if (quest->isPeriodic()) {
            quest->reqs.push_back(scheduleOf(*quest));
        }
        for (const auto& [nodeId, node] : quest->nodes) {
            // Both phases get the same prefix, so entries at the same index in "init" and "exit"
            // share an action id.
            const std::string idPrefix = format("{0}_{1}", quest->id, nodeId);
            node->init = parseLists(tree["nodes"][nodeId]["init"], idPrefix, path);
            node->exit = parseLists(tree["nodes"][nodeId]["exit"], idPrefix, path);
        }
        return quest;
    } catch (const Error& error) {
        _log->LogError(LogTag, error.what());
        return nullptr;
    }
}

// Each element is an object whose keys name action types. For quest "q1" and node "n2", the second
// element of a list gets the id "q1_n2_1".
QuestActionLists QuestLibrary::parseLists(const Json& source, const std::string& idPrefix, const std::string& path) {
    QuestActionLists lists;
    for (const QuestActionType type : enumValues<QuestActionType>()) {
        const std::string listName = enumName(type);
        int index = 0;
        for (const Json& element : source[listName].items()) {
            if (!element.isObject()) {
                // The throw leaves readQuest through its catch, so one malformed entry drops the
                // whole quest rather than leaving it with a gap.
                throw Error(format("Entry {0} of the {1} list of {2} is no object", index, listName, idPrefix));
            }
            for (const auto& [key, value] : element.members()) {
                // An unknown type is logged and left out, but its element still counts in the
                // index, so the ids of later entries follow their places in the file.
                if (const Ptr<BaseActionData> data = _factory->create(key)) {
                    _converter->parse(*data, value, path);
                    lists[listName].push_back({format("{0}_{1}", idPrefix, index), key, data});
                } else {
                    _log->LogErrorFormat(LogTag, "Action of type {0} not found!", key);
                }
            }
            ++index;
        }
    }
    return lists;
}

Ptr<QuestTemplate> QuestLibrary::itemById(std::string_view id) {
    if (id.empty()) {
        _log->LogError(LogTag, "trying to get empty id");
    }
    return _quests.get(id);
}

// Answered as every library answers it, rather than refused: a caller that treats the libraries alike gets the quest.
Ptr<QuestTemplate> QuestLibrary::find(const Delegate<bool(const Ptr<QuestTemplate>&)>& predicate, std::string* key) {
    const std::string found = keys().find([&](const std::string& id) { return predicate(_quests.at(id)); });
    if (key) {
        *key = found;
    }
    return _quests.get(found);
}

Ptr<QuestTemplate> QuestLibrary::getQuest(const std::string& questId) {
    if (!containQuest(questId)) {
        _log->LogErrorFormat(LogTag, "Quest with id {0} not found! But dont worry.", questId);
    }
    return _quests.get(questId);
}

// Finds what must be met before a quest switches the flag off. Only a change with activate false
// counts, and the first quest that has one decides. The search empties the list anew for each
// quest, so the result is empty when no quest matches, and also when the matching node has no
// requirements.
List<Ptr<Requirement>> QuestLibrary::requirements(GlobalFlags lockingFlag) const {
    const auto unlocks = [flag = enumName(lockingFlag)](const FlagChangeActionData& change) {
        return !change.activate && change.id == flag;
    };
    List<Ptr<Requirement>> nodeRequirements;
    for (const auto& [id, quest] : _quests) {
        if (QuestHelper::findAction<FlagChangeActionData>(quest, unlocks, &nodeRequirements)) {
            break;
        }
    }
    return nodeRequirements;
}

} // namespace tw
