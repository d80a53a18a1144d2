#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/graphics/quality/IQualityManager.h"

namespace tw {

class IGameSettings;
class IJsonToDictionary;
class ILog;
class IStorage;

/// Takes the level that the player chose, or at the very first start the one that suits the device.
class QualityManager : public IQualityManager {
public:
    static constexpr char SettingsFileName[] = "graphicsSettings";
    static constexpr char LogTag[] = "QualityManager";

    QualityManager(Ptr<ILog> log, Ptr<IStorage> storage, Ptr<IJsonToDictionary> json);

    Quality quality() const override { return _quality; }
    Ptr<GraphicsSettings> settings() const override { return _settings; }
    void initManager() override;

    /// Never `Ultra`: only the player chooses that.
    Quality getRecommendedQuality(float deviceRating) const;
    Quality getAndroidRecommendedQuality(float deviceRating) const;

private:
    void readGameSettings();
    void setEngineConfigurationByName(const std::string& name);
    void applyGraphicSettings();

    Ptr<ILog> _log;
    Ptr<IStorage> _storage;
    Ptr<IJsonToDictionary> _json;
    LazyInjection<IGameSettings> _gameSettings;
    Quality _quality = Quality::Low;
    Ptr<GraphicsSettings> _settings;
};

} // namespace tw
