/*
 * Loads each packaged settings record on first use and lays later JSON over it. The merges write
 * into the cached records themselves, so whoever already holds a record sees the new values. The
 * server part goes into the configuration given to `setServerConfiguration`, so that call must
 * come before the merge.
 */
#include "game/core/settings/Settings.h"

#include "base/Text.h"
#include "game/core/json/IJsonParser.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/settings/SettingsRecords.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IStorage.h"

namespace tw {

Settings::Settings(Ptr<IStorage> storage, Ptr<IJsonParser> jsonParser, Ptr<IJsonToDictionary> jsonToDictionary)
    : _storage(std::move(storage)),
      _jsonParser(std::move(jsonParser)),
      _jsonToDictionary(std::move(jsonToDictionary)) {}

const StringMap<std::string>* Settings::loadingLabels() {
    // The returned pointer leads into the cached record, not to a copy, so a caller must not
    // outlive the record with it.
    const Ptr<LoadingLabels>& labels = cached(_loadingLabels, LoadingLabelsPath);
    return labels ? &labels->items : nullptr;
}

void Settings::mergeSettings(const std::string& fileName) {
    const std::optional<std::string> content = _storage->readText(fileName);
    if (!text::isNullOrEmpty(content))
        mergeSettings(_jsonToDictionary->parse(*content));
}

void Settings::mergeSettings(const Json& diff) {
    const auto mergeInto = [&diff](const char* rootName, const Ptr<Object>& record) {
        for (const Json& part : ObjectUtils::getDictionaryFields(diff, rootName)) {
            // The record is null when its file is missing or no configuration has been set; that
            // part of the diff is then dropped.
            if (record && part.isObject())
                MergeObject::mergeObject(*record, part);
        }
    };
    // Whether the inspector connects, and where, is the device's own choice: the server cannot switch it on.
    const Ptr<LocalSettings> local = localSettings();
    // Taken as copies because the merge overwrites this same record: if the diff turns false into
    // true, the value goes back to false below.
    const bool inspectorEnabled = local ? local->remoteStateEnabled : false;
    const std::string inspectorHost = local ? local->remoteStateHost : std::string();
    mergeInto("LocalSettings", local);
    if (local) {
        local->remoteStateEnabled = inspectorEnabled;
        local->remoteStateHost = inspectorHost;
    }
    // Though the root bears the name of the whole record, it fills only the configuration in use;
    // the router addresses stay as they were.
    mergeInto("TidewellServerSettings", _serverConfiguration);
    mergeInto("SceneMap", sceneMap());
}

Ptr<Object> Settings::readRecord(const std::string& fileName, const ClassType& type) {
    const std::optional<std::string> content = _storage->readText(fileName);
    if (text::isNullOrEmpty(content))
        return nullptr;
    const Ptr<Object> record = type.create();
    _jsonParser->populate(*record, *content);
    return record;
}

// The given base wins, then `routerUrl`, then `routerUrl_0`: with the first two empty, "router"
// and the path "log" give "router/log".
std::string serviceAddress(ISettings& settings, const std::string& baseUrl, const std::string& path) {
    const Ptr<TidewellServerSettings> servers = settings.serverConfigurations();
    const std::string& router = servers->routerUrl.empty() ? servers->routerUrl_0 : servers->routerUrl;
    return FileUtility::combinePath(baseUrl.empty() ? router : baseUrl, path);
}

} // namespace tw
