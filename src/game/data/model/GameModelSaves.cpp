#include "game/data/model/GameModel.h"

// The features' own small records: JSON files on the device, and Base64 of JSON in the server's storage.

#include "base/Text.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/server/IServer.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

/// Enough of a damaged save to tell what it is, and never so much that the log fills with it.
constexpr std::size_t kLoggedExcerpt = 48;

std::string localPath(const std::string& fileName) {
    return FileUtility::appendToPath("localsave", fileName);
}

/// The merge would read a null back as an empty record, not as an absent one.
void dropNullMembers(Json node) {
    for (const std::string& key : node.keys()) {
        if (node[key].isNull()) {
            node.remove(key);
        } else {
            dropNullMembers(node[key]);
        }
    }
    for (const Json& item : node.items()) {
        dropNullMembers(item);
    }
}

std::string toSaveText(const Ptr<Object>& record) {
    const Json tree = toJson(record).clone();
    dropNullMembers(tree);
    return tree.dump();
}

} // namespace

void GameModel::localSave(const Ptr<Object>& toSave, const std::string& fileName) {
    _storage->writeText(localPath(fileName), toSaveText(toSave));
}

// Also the general read of a record from the data folder: the local saves are the only records read from it this way.
bool GameModel::localLoadInto(Object& record, const std::string& fileName) {
    const std::string path = localPath(fileName);
    const std::string saved = _storage->readText(path).value_or("");
    if (saved.empty()) {
        // A first run has saved nothing yet; only a file that is there and gives nothing is a fault.
        const LogLevels level = _storage->fileExists(path) ? LogLevels::Error : LogLevels::Info;
        _log->LogFormat(level, LogTag, "Can't load data from the file {0}", path);
        return false;
    }
    try {
        MergeObject::mergeObject(record, _jsonToDictionary->parse(saved));
        return true;
    } catch (const std::exception&) {
        // Only the beginning of the text: a save can be long, and error lines go to the remote log as well.
        _log->LogErrorFormat(LogTag, "Can't parse object from the file '{0}' of {1} bytes, which begins '{2}'", path,
                             saved.size(), text::excerpt(saved, kLoggedExcerpt));
        return false;
    }
}

void GameModel::remoteSave(const std::string& key, const Ptr<Object>& data) {
    remoteSave(key, text::toBase64(toSaveText(data)));
}

void GameModel::remoteSave(const std::string& key, const std::string& data) {
    _player->storage.set(key, data);
    MergeObject::mergeDictionary(_playerRaw, Json::object({{"storage", Json::object({{"=" + key, data}})}}));
    _server->sendMessage(SMStorageSet("string", key, data));
}

std::optional<std::string> GameModel::remoteLoad(const std::string& key) const {
    return GOPlayerExtension::storageValue(_player, key);
}

bool GameModel::remoteLoadInto(Object& record, const std::string& key) {
    try {
        const std::string saved = text::fromBase64(remoteLoad(key).value_or(""));
        // A key that was never written is a player who has not saved yet, not a fault: nothing is logged.
        if (!saved.empty()) {
            MergeObject::mergeObject(record, _jsonToDictionary->parse(saved));
        }
        return !saved.empty();
    } catch (const std::exception&) {
        _log->LogErrorFormat(LogTag, "Can't parse object stored in '{0}'!", key);
        return false;
    }
}

} // namespace tw
