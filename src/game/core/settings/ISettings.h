// The configuration that ships with the client. Each file is read on first use; a missing one gives an empty pointer.
// Changes to the records last until the process ends and are never saved.
#pragma once

#include "game/core/settings/SettingsRecords.h"

namespace tw {

class Json;

class ISettings : public virtual Object {
public:
    using Configuration = TidewellServerSettings::Configuration;

    virtual std::string serverConfigurationName() = 0;
    virtual void setServerConfigurationName(std::string name) = 0;
    virtual Ptr<LocalSettings> localSettings() = 0;
    virtual Ptr<ServiceSettings> serviceSettings() = 0;
    virtual Ptr<TidewellServerSettings> serverConfigurations() = 0;
    /// Empty until start-up has chosen one.
    virtual Ptr<Configuration> serverConfiguration() = 0;
    virtual void setServerConfiguration(Ptr<Configuration> configuration) = 0;
    virtual Ptr<SceneMap> sceneMap() = 0;
    /// Empty when the resource is missing or empty.
    virtual const StringMap<std::string>* loadingLabels() = 0;

    /// Merges an override field by field. Its keys are "LocalSettings", "SceneMap" and "TidewellServerSettings", the
    /// last of which means the current configuration.
    virtual void mergeSettings(const Json& diff) = 0;

    /// Reads one packaged resource into a new record; empty when it is missing or empty, throws when it is malformed.
    template <class T>
    Ptr<T> readSettings(const std::string& fileName) {
        return readRecord(fileName, T::staticType()).template as<T>();
    }

protected:
    virtual Ptr<Object> readRecord(const std::string& fileName, const ClassType& type) = 0;
};

/// `path` under a service's base address, or under the router's when the service has none.
std::string serviceAddress(ISettings& settings, const std::string& baseUrl, const std::string& path);

} // namespace tw
