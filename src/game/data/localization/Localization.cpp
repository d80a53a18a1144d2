/*
 * Loads the dictionaries of the default and the current locale and looks texts up in them. A
 * locale change picks the code, reloads through update and then tells the listeners. Each load
 * prefers the downloaded file, falls back on the packed one and adds the supplement before the
 * result is stored in _localeDicts. Lookups try the current locale, then the default one, and
 * expand what they find; _keysBeingExpanded, shared by nested expansions, keeps these from running
 * without end.
 */
#include "game/data/localization/Localization.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "game/core/IArchiver.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/data/settings/IGameSettings.h"

namespace tw {

namespace {

// How many keys may be under expansion at once: with sixteen on the list, a seventeenth text with
// a brace is refused.
constexpr int kDeepestEmbedding = 16;

// Gives what stands between the first opening tag and the next closing one: tag "en" in
// "[en]Hi[/en][de]Hallo[/de]" gives "Hi". With either tag absent there is no result, while an
// empty section gives an empty string.
std::optional<std::string> tryExtractLocalizedStringFromMsg(std::string_view message, std::string_view tag) {
    const std::string opening = format("[{0}]", tag);
    const std::size_t start = message.find(opening);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = message.substr(start + opening.size());
    const std::size_t end = rest.find(format("[/{0}]", tag));
    return end == std::string_view::npos ? std::nullopt : std::optional(std::string(rest.substr(0, end)));
}

} // namespace

// The default locale is read through the member _platform, since the parameter has been moved from
// by then; _platform must therefore stay declared before _defaultLocale.
Localization::Localization(Ptr<IWritableStorage> storage, Ptr<IArchiver> archiver, Ptr<IJsonToDictionary> json,
                           Ptr<IPlatformStuff> platform, Ptr<ILog> log, const Ptr<IGameSettings>& gameSettings,
                           Ptr<IStorage> resources)
    : _storage(std::move(storage)),
      _archiver(std::move(archiver)),
      _json(std::move(json)),
      _platform(std::move(platform)),
      _log(std::move(log)),
      _resources(std::move(resources)),
      _defaultLocale(_platform->getDefaultLocale()) {
    // Starts from the packed main texts; a downloaded main file is taken up only by a later load
    // without forceLocal. Settings are read just this once and not kept.
    Localization::setLocale(gameSettings->settings()->locale.value_or(""), true, true);
}

// The locale goes along because capitals depend on the language, as with the Turkish dotted i.
std::string ILocalization::upperCase(std::string_view text) const {
    return text::toUpper(text, currentLocale());
}

std::string ILocalization::countWord(std::string_view key, std::int64_t count) {
    const List<std::string> forms = text::split(localizedOrKey(key), ',');
    // A text may have fewer forms than the language: with "ship,ships" an index of 2 is cut to 1
    // and gives "ships", and a single form serves every count.
    return forms[std::min(text::pluralIndex(count, currentLocale()), forms.count() - 1)];
}

void Localization::setLocale(std::string_view locale, bool forceLocal, bool fireEvent) {
    // A code that is not among the known locales gives way to the platform's current one.
    _currentLocale = Locale::allLocals().contains(locale) ? std::string(locale) : _platform->getCurrentLocale();
    // Loading comes before onLocaleChanged, so its listeners already find the new texts. The
    // onUpdated within it fires whatever fireEvent says.
    update(forceLocal);
    if (fireEvent) {
        onLocaleChanged();
    }
}

void Localization::update(bool forceLocal) {
    _log->LogFormat(LogTag, "(Re)reading localization dictionaries: <{0}>", _currentLocale);
    // Needed whatever the current locale is, because tryLocalize falls back on these texts.
    loadLocales(_defaultLocale, forceLocal);
    // A second load of the same locale would read the same files into the same dictionary.
    if (_currentLocale != _defaultLocale) {
        loadLocales(_currentLocale, forceLocal);
    }
    onUpdated();
}

void Localization::loadLocales(const std::string& locale, bool forceLocal) {
    const std::string mainPath = format(LocalePath, locale);
    // Only the main file is subject to forceLocal; the supplement below is read from storage
    // either way.
    const std::optional<std::string> downloaded = forceLocal ? std::nullopt : _storage->readFile(mainPath);
    Json texts = downloaded ? readDictionary(mainPath, *downloaded, true) : Json();
    // Null covers a forced local load, an absent download and a damaged one alike.
    if (texts.isNull()) {
        texts = loadPacked(locale);
    }
    if (texts.isNull()) {
        // Leaves before the set below, so a dictionary loaded earlier for this locale stays in
        // use.
        return;
    }

    const std::string supplementPath = format(LocaleMeiaPath, locale);
    if (const std::optional<std::string> supplement = _storage->readFile(supplementPath)) {
        ObjectUtils::combineDictionaryDistinct(texts, readDictionary(supplementPath, *supplement, true));
    } else {
        // The supplement is downloaded with the texts, so it is not missed until they are there.
        _log->Log(downloaded ? LogLevels::Error : LogLevels::Info, LogTag, "Couldn't read localization dictionary");
    }
    _localeDicts.set(locale, texts);
}

// The result follows the order of the known locales, not of the file, and codes unknown to the
// client drop out.
List<std::string> Localization::finishedLocales() const {
    List<std::string> listed;
    try {
        // An absent file counts as an empty list, which leaves just the default locale.
        for (const Json& item : Json::parse(_resources->readFile(FinishedLocalesPath).value_or("[]")).items()) {
            listed.push_back(item.stringOr(""));
        }
    } catch (const Error& error) {
        _log->LogErrorFormat(LogTag, "Skipping the damaged file {0}: {1}", FinishedLocalesPath, error.what());
    }
    // The default locale holds every text by definition, even when the list is lost.
    return Locale::allLocals().filter(
        [&](const std::string& locale) { return locale == _defaultLocale || listed.contains(locale); });
}

Json Localization::loadPacked(const std::string& locale) const {
    const std::string name = format(ResourcePath, locale);
    const std::optional<std::string> bytes = _resources->readFile(name);
    if (!bytes) {
        _log->LogErrorFormat(LogTag, "no packed loc in {0}", name);
        return {};
    }
    // Packed texts are plain JSON, unlike the zlib-compressed downloads.
    return readDictionary(name, *bytes, false);
}

/// Null for damaged bytes.
Json Localization::readDictionary(const std::string& name, std::string_view bytes, bool compressed) const {
    try {
        // Decompressing and parsing share the try, so an Error from either becomes null, and for a
        // downloaded main file loadLocales then turns to the packed one.
        return compressed ? _json->parse(_archiver->decompressZlib(bytes), true) : _json->parse(bytes, true);
    } catch (const Error& error) {
        _log->LogErrorFormat(LogTag, "Skipping the damaged file {0}: {1}", name, error.what());
        return {};
    }
}

std::optional<std::string> Localization::tryLocalize(std::string_view locale, std::string_view key) {
    const Json* value = _localeDicts[locale].find(key);
    // A null value counts as not translated and goes on to the default locale.
    if (value && !value->isNull()) {
        return expand(key, *value);
    }
    if (locale != _defaultLocale) {
        // Recurs once at most, since the second call has the default locale.
        return tryLocalize(_defaultLocale, key);
    }
    // Only the default locale gets here. A key that is there with a null value gives an empty
    // string, an absent key no result, so callers can tell the two apart.
    if (value) {
        _log->LogErrorFormat(LogTag, "Empty value for key '{0}' in default locale", key);
        return "";
    }
    _log->LogErrorFormat(LogTag, "The key '{0}' doesn't exist", key);
    return std::nullopt;
}

// Follows the lookup order and null rule of tryLocalize, but neither expands nor logs, so it suits
// keys that may well be absent.
bool Localization::hasText(std::string_view key) const {
    for (const std::string& locale : {_currentLocale, _defaultLocale}) {
        // A locale whose load failed has no dictionary at all.
        if (!_localeDicts.contains(locale)) {
            continue;
        }
        const Json* value = _localeDicts[locale].find(key);
        if (value && !value->isNull()) {
            return true;
        }
    }
    return false;
}

std::string Localization::expand(std::string_view key, const Json& value) {
    // Turns a backslash followed by the letter n, as written in the texts, into a real line break.
    std::string result = text::replace(value.toString(), "\\n", "\n");
    if (!text::contains(result, '{')) {
        return result;
    }
    // Texts embed other texts, and they are downloaded: a circle among them must not overflow the stack.
    if (_keysBeingExpanded.contains(key) || _keysBeingExpanded.count() >= kDeepestEmbedding) {
        // If a embeds b and b embeds a, the second request for a finds it on the list and gets the
        // bare key back instead of an exception.
        _log->LogErrorFormat(LogTag, "The text of '{0}' is embedded in itself or too deeply", key);
        return std::string(key);
    }
    _keysBeingExpanded.emplace_back(key);
    // Runs on a throw too; a key left on the list would be refused as embedded in itself from then
    // on. Nested expansions have removed theirs by then, so the last entry is this one.
    const ScopeExit done([this] { _keysBeingExpanded.pop_back(); });
    // What the expansion throws reaches the caller, whatever it is: an empty pointer throws the same error as any
    // other bad data here, and the colours that the expansion reads ship with the client.
    return StringInjectExtension::injectAllKeys(result);
}

StringMap<std::string> Localization::localesByPath(std::string_view keyPath) const {
    // One dictionary only: keys that the current locale lacks are not filled in from the default
    // one.
    const Json& texts = _localeDicts[_localeDicts.contains(_currentLocale) ? _currentLocale : _defaultLocale];
    StringMap<std::string> found;
    for (const auto& [key, value] : texts.members()) {
        // A plain prefix, not a whole path part: "item/ship" also takes "item/shipyard". Values
        // come unexpanded, with their placeholders.
        if (key.starts_with(keyPath)) {
            found.appendNew(key, value.toString());
        }
    }
    return found;
}

std::optional<std::string> Localization::extractLocalizedStringFromMsg(std::string_view message) const {
    // In order of preference, the first with a complete section winning: the tag for any locale,
    // then the current locale by short name and by capitalised code ("de_DE" as "DE_DE"), then the
    // default one likewise.
    const std::string tags[] = {Locale::DirectMessageAnyLocalKey, Locale::shortName(_currentLocale),
                                text::toUpper(_currentLocale), Locale::shortName(_defaultLocale),
                                text::toUpper(_defaultLocale)};
    for (const std::string& tag : tags) {
        if (std::optional<std::string> section = tryExtractLocalizedStringFromMsg(message, tag)) {
            return section;
        }
    }
    return std::nullopt;
}

} // namespace tw
