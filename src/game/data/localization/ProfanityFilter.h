#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Regex.h"

namespace tw {

/// Finds bad words in what the player typed, also when they are drawn out, spaced out, part of a longer word, or (for
/// Cyrillic) spelt with look-alikes.
class ProfanityFilter : public virtual Object {
public:
    /// The shared filter, with the packaged words of the locale and of English. Another locale rebuilds it.
    static Ptr<ProfanityFilter> Instance(const std::string& currentLocale);
    /// Drops the shared filter.
    static void Dispose();

    /// The words are in lower case; blank ones are passed over.
    explicit ProfanityFilter(const List<std::string>& badWords);

    bool IsFine(std::string_view text) const;
    /// The text with each bad word masked. Every word, the last one too, is followed by a space.
    std::string UpdateProfanityString(std::string_view text) const;

private:
    std::string _currentLocale;
    std::optional<Regex> _pattern;
};

} // namespace tw
