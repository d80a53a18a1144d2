#include "game/graphics/quality/QualityManager.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Application.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/IStorage.h"
#include "game/data/settings/IGameSettings.h"

namespace tw {

namespace {

constexpr float kHighestLowRating = 4.5f;
constexpr float kLowestHighRating = 5.0f;

} // namespace

Ptr<GraphicsSettings::Data> currentGraphicsSettings() {
    const Ptr<IQualityManager> manager = TheGame::ioc().getClass<IQualityManager>(true);
    return manager && manager->settings() ? manager->settings()->CurrentSettings() : nullptr;
}

QualityManager::QualityManager(Ptr<ILog> log, Ptr<IStorage> storage, Ptr<IJsonToDictionary> json)
    : _log(std::move(log)), _storage(std::move(storage)), _json(std::move(json)) {}

void QualityManager::initManager() {
    const std::optional<std::string> text = _storage->readText(SettingsFileName);
    if (text::isNullOrEmpty(text)) {
        _log->LogError(LogTag, "Can't find graphics settings!");
        return;
    }
    _settings = MergeObjectUtility::asObject<GraphicsSettings>(_json->parse(*text));
    readGameSettings();
    setEngineConfigurationByName(enumName(_quality));
    applyGraphicSettings();
    _log->Log(LogTag, "Quality level: " + enumName(_quality));
}

// A saved level that this version has no configuration for (a later version's, or a damaged file's) counts as none
// saved: the device's own is taken and saved in its place.
void QualityManager::readGameSettings() {
    if (_gameSettings->created()) {
        const Quality saved = _gameSettings->settings()->graphics_quality;
        if (QualitySettings::names().contains(enumName(saved))) {
            _quality = saved;
            return;
        }
        _log->LogFormat(LogLevels::Warning, LogTag,
                        "The saved graphics quality '{0}' is unknown: the device's own is taken instead",
                        enumName(saved));
    }
    _quality = getRecommendedQuality(QualitySettings::rateDevice());
    _gameSettings->settings()->graphics_quality = _quality;
    _gameSettings->save();
}

// Every device is rated as the phones are: the rating comes from the engine, whatever the platform.
Quality QualityManager::getRecommendedQuality(float deviceRating) const {
    return getAndroidRecommendedQuality(deviceRating);
}

Quality QualityManager::getAndroidRecommendedQuality(float deviceRating) const {
    if (deviceRating == 0) {
        _log->Log(LogTag, "Can't calculate Device Rating");
        return Quality::Low;
    }
    _log->LogFormat(LogTag, "Device Rating: {0}", deviceRating);
    if (deviceRating <= kHighestLowRating) {
        return Quality::Low;
    }
    return deviceRating < kLowestHighRating ? Quality::Medium : Quality::High;
}

void QualityManager::setEngineConfigurationByName(const std::string& name) {
    const int index = QualitySettings::names().indexOf(name);
    if (index < 0) {
        _log->LogErrorFormat(LogTag, "There is no engine quality configuration named '{0}'", name);
        return;
    }
    QualitySettings::setLevel(index);
    _settings->SetQualityLevel(name);
}

// The vertical sync stays on (the window sets it where it is made): this build runs in a desktop window, which tears
// without it, while the frame loop paces the frames at the target rate either way. A phone build, whose compositor
// syncs every frame itself, sets the count to 0 here.
void QualityManager::applyGraphicSettings() {
    Application::setTargetFrameRate(static_cast<int>(GraphicsSettings::TargetFps::Fps30));
    if (const Ptr<GraphicsSettings::Data> current = _settings->CurrentSettings()) {
        _log->LogFormat(LogTag, "Target frame rate: {0}", enumName(current->GeneralTargetFps));
    }
}

} // namespace tw
