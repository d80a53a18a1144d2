/*
 * Answers questions about the device by passing most of them on to the engine's static classes and
 * to the clock. Its own work is to map the device's language to one of the game's locales and to
 * lay out the storage folders. The current locale is kept after the first request, while the
 * culture code is worked out anew each time, so the two can differ if the device's language
 * changes during a run.
 */
#include "game/core/platform/PlatformStuff.h"

#include "base/Clock.h"
#include "base/List.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "game/core/storage/FileUtility.h"

namespace tw {
namespace {

constexpr char kApplicationVersion[] = "1.0.0";
constexpr char kDefaultLocale[] = "en_US";
// The first entry with the right two-letter language wins, so a second entry for one language
// would never be chosen. Traditional Chinese is settled before this table is searched, and English
// is reached as the default.
constexpr std::string_view kLocales[] = {"fr_FR", "de_DE", "it_IT", "ja_JP", "ko_KR",
                                         "pt_BR", "ru_RU", "es_ES", "tr_TR", "zh_CN"};

// Expects subtags in lower case, the language first. An explicit "hans" outweighs the region:
// "zh-Hans-HK" is simplified, while "zh-HK" and "zh-Hant" are traditional.
bool isTraditionalChinese(const List<std::string>& subtags) {
    if (subtags.front() != "zh" || subtags.contains("hans"))
        return false;
    return subtags.contains("hant") || subtags.contains("tw") || subtags.contains("hk") || subtags.contains("mo");
}

} // namespace

PlatformStuff::PlatformStuff(Ptr<IClock> clock, uint64_t seed) : _clock(std::move(clock)), _random(seed) {}

// Both separators and any letter case are accepted. "pt-PT" splits into "pt" and "pt" and gives
// "pt_BR", since the region counts only for Chinese; "zh_TW" gives "zh_TW", a bare "zh" gives
// "zh_CN", and "nl-NL" falls through to "en_US".
std::string PlatformStuff::languageToLocale(std::string_view language) {
    const List<std::string> subtags = text::splitAny(text::toLower(language), "-_");
    if (isTraditionalChinese(subtags))
        return "zh_TW";
    for (const std::string_view locale : kLocales) {
        if (locale.substr(0, 2) == subtags.front())
            return std::string(locale);
    }
    return kDefaultLocale;
}

std::string PlatformStuff::persistentPath() const {
    return FileUtility::appendToPath(Device::dataFolder(), "data");
}

// Lies inside the persistent folder, so it ends in "data" and then "localsave".
std::string PlatformStuff::localSavePath() const {
    return FileUtility::appendToPath(persistentPath(), "localsave");
}

std::string PlatformStuff::version() const {
    return kApplicationVersion;
}

int PlatformStuff::getScreenWidth() const {
    return Screen::width();
}

int PlatformStuff::getScreenHeight() const {
    return Screen::height();
}

std::string PlatformStuff::getDefaultLocale() const {
    return kDefaultLocale;
}

std::string PlatformStuff::getCurrentLocale() {
    if (!_currentLocale)
        _currentLocale = languageToLocale(Device::locale());
    return *_currentLocale;
}

std::string PlatformStuff::getCurrentCultureCode() const {
    return text::replace(languageToLocale(Device::locale()), "_", "-");
}

std::string PlatformStuff::getDeviceId() const {
    return Device::id();
}

std::string PlatformStuff::getDeviceModel() const {
    return Device::model();
}

std::string PlatformStuff::getOperatingSystem() const {
    return Device::operatingSystem();
}

void PlatformStuff::unloadUnusedAssets() {
    Assets::unloadUnused();
}

DateTime PlatformStuff::now() const {
    return _clock->localNow();
}

DateTime PlatformStuff::nowUtc() const {
    return _clock->utcNow();
}

} // namespace tw
