// Reads the packaged settings files and keeps their records.
#pragma once

#include "game/core/settings/ISettings.h"

namespace tw {

class IJsonParser;
class IJsonToDictionary;
class IStorage;

// Keeps one record per settings file for its whole life. Getters hand out the shared record, so a
// change made through one caller is seen by the others.
class Settings : public ISettings {
public:
    // Resource names carry no extension, as the packaged storage expects.
    static constexpr char LocalSettingsPath[] = "Settings/LocalSettings";
    static constexpr char ServiceSettingsPath[] = "Settings/ServiceSettings";
    static constexpr char ServerSettingsPath[] = "Settings/TidewellServerSettings";
    static constexpr char SceneMapPath[] = "Settings/SceneMap";
    static constexpr char LoadingLabelsPath[] = "Settings/LoadingLabels";

    Settings(Ptr<IStorage> storage, Ptr<IJsonParser> jsonParser, Ptr<IJsonToDictionary> jsonToDictionary);

    // The name is part of the server settings record, so asking for it may read that file.
    std::string serverConfigurationName() override { return serverConfigurations()->current; }
    // Changes the name alone. The record that `serverConfiguration` returns is set separately and
    // does not follow it.
    void setServerConfigurationName(std::string name) override { serverConfigurations()->current = std::move(name); }
    Ptr<LocalSettings> localSettings() override { return cached(_localSettings, LocalSettingsPath); }
    Ptr<ServiceSettings> serviceSettings() override { return cached(_serviceSettings, ServiceSettingsPath); }
    Ptr<TidewellServerSettings> serverConfigurations() override { return cached(_serverSettings, ServerSettingsPath); }
    Ptr<Configuration> serverConfiguration() override { return _serverConfiguration; }
    void setServerConfiguration(Ptr<Configuration> configuration) override { _serverConfiguration = configuration; }
    Ptr<SceneMap> sceneMap() override { return cached(_sceneMap, SceneMapPath); }
    const StringMap<std::string>* loadingLabels() override;
    void mergeSettings(const Json& diff) override;
    /// The same with a packaged resource; a missing or empty one changes nothing.
    void mergeSettings(const std::string& fileName);

private:
    Ptr<Object> readRecord(const std::string& fileName, const ClassType& type) override;

    // Returns the field itself by reference, filled on the first call. When nothing could be read
    // the field stays null, and the next call tries the file again.
    template <class T>
    const Ptr<T>& cached(Ptr<T>& record, const char* fileName) {
        if (!record)
            record = readSettings<T>(fileName);
        return record;
    }

    Ptr<IStorage> _storage;
    Ptr<IJsonParser> _jsonParser;
    Ptr<IJsonToDictionary> _jsonToDictionary;
    Ptr<LocalSettings> _localSettings;
    Ptr<ServiceSettings> _serviceSettings;
    Ptr<TidewellServerSettings> _serverSettings;
    Ptr<SceneMap> _sceneMap;
    Ptr<LoadingLabels> _loadingLabels;
    // Has no file of its own: null until `setServerConfiguration`, after which merges of server
    // settings write into it.
    Ptr<Configuration> _serverConfiguration;
};

} // namespace tw
