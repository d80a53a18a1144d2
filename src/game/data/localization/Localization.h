#pragma once

#include "base/Json.h"
#include "game/data/localization/ILocalization.h"

namespace tw {

class IArchiver;
class IGameSettings;
class IJsonToDictionary;
class ILog;
class IPlatformStuff;
class IStorage;
class IWritableStorage;

/// Holds the texts of the default and the current locale: at first the packaged ones, then the downloaded ones. A
/// damaged file is logged and passed over, so that the game can always start and download a good one.
class Localization : public ILocalization {
public:
    static constexpr char LogTag[] = "Localization";
    static constexpr char LocalePath[] = "localization/{0}/l.lng";
    /// A supplement, which only fills the keys that the main file lacks.
    static constexpr char LocaleMeiaPath[] = "localization-meia/{0}/l.lng";
    static constexpr char ResourcePath[] = "packed_localization_{0}";
    /// A JSON list of locale codes, written with the packed texts.
    static constexpr char FinishedLocalesPath[] = "finished_locales";

    Localization(Ptr<IWritableStorage> storage, Ptr<IArchiver> archiver, Ptr<IJsonToDictionary> json,
                 Ptr<IPlatformStuff> platform, Ptr<ILog> log, const Ptr<IGameSettings>& gameSettings,
                 Ptr<IStorage> resources);

    const std::string& currentLocale() const override { return _currentLocale; }
    List<std::string> finishedLocales() const override;
    std::optional<std::string> tryLocalize(std::string_view key) override { return tryLocalize(_currentLocale, key); }
    std::optional<std::string> tryLocalize(std::string_view locale, std::string_view key);
    bool hasText(std::string_view key) const override;
    StringMap<std::string> localesByPath(std::string_view keyPath) const override;
    std::optional<std::string> extractLocalizedStringFromMsg(std::string_view message) const override;
    void setLocale(std::string_view locale, bool forceLocal, bool fireEvent) override;
    void update(bool forceLocal) override;

private:
    void loadLocales(const std::string& locale, bool forceLocal);
    Json loadPacked(const std::string& locale) const;
    Json readDictionary(const std::string& name, std::string_view bytes, bool compressed) const;
    std::string expand(std::string_view key, const Json& value);

    Ptr<IWritableStorage> _storage;
    Ptr<IArchiver> _archiver;
    Ptr<IJsonToDictionary> _json;
    Ptr<IPlatformStuff> _platform;
    Ptr<ILog> _log;
    Ptr<IStorage> _resources;
    std::string _defaultLocale;
    std::string _currentLocale;
    Json _localeDicts = Json::object(); ///< texts by key, by locale
    List<std::string> _keysBeingExpanded;
};

} // namespace tw
