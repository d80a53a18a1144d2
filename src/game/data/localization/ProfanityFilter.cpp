#include "game/data/localization/ProfanityFilter.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/storage/IStorage.h"
#include "game/data/localization/Locale.h"

namespace tw {

namespace {

constexpr char kMask[] = "******";

struct LookAlikes {
    char32_t letter;
    const char* forms; ///< separated by spaces
};

// One table for every filter, as it never changes. Cyrillic and Latin letters are mixed here: forms that look the same
// are not. Never list one twice, as that makes a failing search take exponential time.
constexpr LookAlikes kCharSubstitutions[] = {
    {U'а', "а a @ о o 0 ()"},
    {U'б', "б b ь в 6"},
    {U'в', "в b v 8"},
    {U'г', "г g"},
    {U'д', "д d"},
    {U'е', "и i е e ё э"},
    {U'ж', "ж zh )|("},
    {U'з', "з z 3 с c s э"},
    {U'и', "и i е e ё й j u"},
    {U'й', "и i е e ё й j u"},
    {U'к', "к k"},
    {U'л', "л l /\\"},
    {U'м', "м m"},
    {U'н', "н n"},
    {U'о', "а a @ о o 0 ()"},
    {U'п', "п p"},
    {U'р', "р p r"},
    {U'с', "з z 3 с c s сц"},
    {U'т', "т t +"},
    {U'у', "у y u"},
    {U'ф', "ф f"},
    {U'х', "}{ х x )( h"},
    {U'ч', "ч ch сh cн сн 4"},
    {U'ш', "ш sh щ"},
    {U'щ', "ш sh щ"},
    {U'ц', "ц тс ts tc tс"},
    {U'э', "3 э e е"},
    {U'ю', "ю йу ju yu |-o |-о |-0 |-()"},
    {U'я', "я 9 йа ya ja ia yа jа iа уа уa"},
};

Ptr<ProfanityFilter> sharedFilter;

/// The alternatives of a regular expression for one character of a bad word.
std::string GetSubstitution(char32_t character) {
    for (const auto& [letter, forms] : kCharSubstitutions) {
        if (letter == character) {
            const auto withBlanks = [](const std::string& form) { return Regex::escape(form) + "\\s*"; };
            return text::join(text::split(forms, ' ').map(withBlanks), "|");
        }
    }
    // Escaped although the lists hold plain letters: one stray bracket in a list would leave no filter at all.
    return Regex::escape(text::fromCodePoints({&character, 1}));
}

std::string patternOf(std::string_view word) {
    std::string pattern;
    for (const char32_t character : text::toCodePoints(word)) {
        pattern += format("(?:{0}){1}", GetSubstitution(character), character == U' ' ? '*' : '+');
    }
    return pattern;
}

List<std::string> localeBadWords(std::string_view locale) {
    return text::split(service<IStorage>()->readText(format("offensive_words_{0}", locale)).value_or(""), '\n');
}

} // namespace

Ptr<ProfanityFilter> ProfanityFilter::Instance(const std::string& currentLocale) {
    if (!sharedFilter || sharedFilter->_currentLocale != currentLocale) {
        List<std::string> words = localeBadWords(currentLocale);
        if (currentLocale != Locale::English) {
            words.append(localeBadWords(Locale::English));
        }
        sharedFilter = make<ProfanityFilter>(words);
        sharedFilter->_currentLocale = currentLocale;
    }
    return sharedFilter;
}

void ProfanityFilter::Dispose() {
    sharedFilter.reset();
}

// The words stand for the whole configuration: nothing masks with a text of its own, so no replacement text is kept.
ProfanityFilter::ProfanityFilter(const List<std::string>& badWords) {
    List<std::string> alternatives;
    for (const std::string& word : badWords) {
        // A blank word would match every text, and a list saved with CR LF line ends leaves a CR on each word.
        if (!text::isBlank(word)) {
            alternatives.push_back(patternOf(text::trim(word)));
        }
    }
    if (!alternatives.empty()) {
        _pattern.emplace(format(R"((?:{0})\S*\b)", text::join(alternatives, "|")), Regex::Case::Ignore);
    }
}

bool ProfanityFilter::IsFine(std::string_view text) const {
    static const Regex separators(R"([\W_]+)");
    // Without its separators a spaced-out word joins up; with them, letters drawn from symbols are still there.
    return !_pattern || !(_pattern->isMatch(separators.replace(text, "")) || _pattern->isMatch(text));
}

std::string ProfanityFilter::UpdateProfanityString(std::string_view text) const {
    std::string result;
    for (const std::string& word : text::split(text, ' ')) {
        result.append(IsFine(word) ? word : kMask).append(" ");
    }
    return result;
}

} // namespace tw
