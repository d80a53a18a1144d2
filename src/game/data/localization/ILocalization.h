#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/OrderedMap.h"

#include <optional>

namespace tw {

/// Every text that the player sees, by its slash-separated key (see LocPath.h). A key that the current locale lacks
/// falls back to the default locale; one that both lack is logged.
class ILocalization : public virtual Object {
public:
    /// After every reload of the texts.
    Event<> onUpdated;
    Event<> onLocaleChanged;

    virtual const std::string& currentLocale() const = 0;
    /// The locales whose texts are whole, in the order of `Locale::allLocals`: the only ones a player may choose.
    virtual List<std::string> finishedLocales() const = 0;

    /// The text with its line breaks and fixed placeholders resolved; nothing for an unknown key.
    virtual std::optional<std::string> tryLocalize(std::string_view key) = 0;
    std::string localizedOrKey(std::string_view key) { return tryLocalize(key).value_or(std::string(key)); }
    /// Whether the current or the default locale has a text for the key; asking logs nothing.
    virtual bool hasText(std::string_view key) const = 0;

    /// The key given in parts: `localizedOrKey("hero", "rarity", name)`.
    template <class... Parts>
    std::string localizedOrKey(std::string_view first, std::string_view second, const Parts&... more) {
        return localizedOrKey(std::string(first).append("/").append(second), more...);
    }

    /// The text in capitals as the player's language writes them ("NADİR" in Turkish).
    std::string upperCase(std::string_view text) const;
    /// The form of the word under `key` that follows the count in the player's language. The text holds the forms
    /// apart by commas in the language's order of plural categories ("point,points", "очко,очка,очков"); one form
    /// serves every count, and a text with fewer forms than the language has gives its last to the rest.
    std::string countWord(std::string_view key, std::int64_t count);

    /// The raw texts of the current locale whose keys begin with `keyPath`.
    virtual StringMap<std::string> localesByPath(std::string_view keyPath) const = 0;
    /// The player's section of a message such as "[EN]Hello[/EN][RU]Привет[/RU]"; nothing when it has none.
    virtual std::optional<std::string> extractLocalizedStringFromMsg(std::string_view message) const = 0;

    /// An unsupported locale stands for the device's own. `forceLocal` passes over the downloaded texts.
    virtual void setLocale(std::string_view locale, bool forceLocal, bool fireEvent) = 0;
    virtual void update(bool forceLocal) = 0;
};

} // namespace tw
