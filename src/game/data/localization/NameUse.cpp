#include "game/data/localization/NameUse.h"

#include "base/Text.h"
#include "game/data/localization/Locale.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tw::NameUse {
namespace {

/// The keys that name a kind of thing, `{0}` standing for the thing's identifier.
struct Kind {
    const char* pattern;
    /// A common noun, written in small letters within a sentence: "your sloop".
    bool caseless = false;
    /// Whether every text whose key holds the identifier as one of its parts speaks of the thing by name: the
    /// faction's event, its day of the weekly raid, its toasts.
    bool filesItsTexts = false;
};
constexpr Kind kKinds[] = {
    {"hero/faction/{0}", false, true},      {"hero/hero/{0}_grade_1/name"},
    {"dialog/region_info/{0}/name"},        {"dialog/encounter/title/{0}"},
    {"dialog/pvp_building/name/{0}"},       {"item/ship/ship_{0}/name", true},
    {"item/buff/ship_{0}_buff/name", true}, {"loading/title"},
};

/// Texts filed under a faction that speak of it without its name: the line below a passed day's title, which names it.
constexpr const char* kUnnamingPatterns[] = {
    "dialog/hover/weekly_day_passed_win/{0}/description",
    "dialog/hover/weekly_day_passed_fail/{0}/description",
};

/// The things that the texts also call by one part of their name, as those who know them do ("Tap Bram", "the
/// Crown's dead"), with that part in English, by their name keys. In the other languages it is a part of the thing's
/// full name there.
constexpr std::pair<const char*, const char*> kShortNames[] = {
    {"hero/hero/bram_grade_1/name", "Bram"},       {"hero/hero/hobb_grade_1/name", "Hobb"},
    {"hero/hero/morwen_grade_1/name", "Morwen"},   {"hero/hero/odo_grade_1/name", "Odo"},
    {"hero/hero/teko_grade_1/name", "Teko"},       {"dialog/region_info/region_2/name", "Strait"},
    {"dialog/region_info/region_3/name", "Crown"},
};

/// Full names that a language writes with no break between the part that may stand alone and the rest (a rank, a
/// byname, a place's kind), split where the break would be ("|").
constexpr std::pair<const char*, const char*> kUnbrokenNames[] = {
    {"ja_JP", "ホッブ|二等兵"}, {"ja_JP", "青白き|モーウェン"}, {"ja_JP", "料理番|オード"}, {"ja_JP", "黄金の|海峡"},
    {"ja_JP", "沈んだ|王冠"},   {"zh_CN", "霍布|二等兵"},       {"zh_CN", "苍白的|莫温"},   {"zh_CN", "厨子|奥多"},
    {"zh_CN", "镀金|海峡"},     {"zh_CN", "沉没|王冠"},         {"zh_TW", "霍布|二等兵"},   {"zh_TW", "蒼白的|莫溫"},
    {"zh_TW", "廚子|奧多"},     {"zh_TW", "鍍金|海峽"},         {"zh_TW", "沉沒|王冠"},
};

/// The articles that may open a name, by language. Within a sentence the article follows the sentence's grammar
/// ("des Noyés", "degli Annegati", "der Ertrunkenen"), so a name is matched without it.
constexpr std::pair<const char*, const char*> kArticles[] = {
    {"en", "The"},           {"de", "Der Die Das"},          {"fr", "Le La Les L'"},
    {"es", "El La Los Las"}, {"it", "Il Lo La I Gli Le L'"}, {"pt", "O A Os As"},
};

/// How the languages that decline names change a word of one: the ending that it may lose (the longest that fits,
/// leaving two letters at least) and how many letters it may take after what is left. The other languages keep a
/// name whole and set their endings or particles after it ("Özgür Tayfalar'dan", "자유 선원단과"), which the last word
/// takes freely.
struct Declension {
    const char* locale;
    const char* endings;
    int gains;
};
constexpr Declension kDeclensions[] = {
    // Adjectives change with case and article, nouns take -s or -n: "Freie Crews", "der Freien Crews";
    // "Ertrunkener Matrose", "des Ertrunkenen Matrosen"; "Der Glockenwächter", "des Glockenwächters".
    {"de_DE", "en er es em e n s", 3},
    // Every word takes its case ending after the stem: "Вольные команды", "Вольных команд"; "Брэм", "Брэма";
    // "Коммодор Эшби", "коммодора Эшби".
    {"ru_RU", "ые ие ая яя ое ее ый ий ой а я о е ы и й ь у ю", 3},
};

struct Thing {
    std::string id;
    std::string key;
    bool caseless;
    bool filesItsTexts;
};

/// One word of a name as a text may write it.
struct Word {
    std::u32string stem;
    /// The stem in small letters, for where case is free.
    std::u32string small;
    int gains = 0;
};

struct Span {
    std::size_t start;
    std::size_t end;
    std::size_t thing;
    bool byShortName;
};

std::string textOf(const Json* value) {
    return value && value->isString() ? value->text() : std::string();
}

/// The identifier that `key` gives the pattern's `{0}`, one part of a key: none when the key fits not, an empty one for
/// a pattern without `{0}` that it is.
std::optional<std::string> identifierIn(std::string_view key, std::string_view pattern) {
    const std::size_t hole = pattern.find("{0}");
    if (hole == std::string_view::npos) {
        return key == pattern ? std::optional<std::string>("") : std::nullopt;
    }
    const std::string_view before = pattern.substr(0, hole);
    const std::string_view after = pattern.substr(hole + 3);
    if (key.size() <= before.size() + after.size() || !key.starts_with(before) || !key.ends_with(after)) {
        return std::nullopt;
    }
    const std::string_view id = key.substr(before.size(), key.size() - before.size() - after.size());
    return text::contains(id, '/') ? std::nullopt : std::optional<std::string>(id);
}

std::vector<Thing> thingsOf(const Json& english) {
    std::vector<Thing> things;
    for (const auto& [key, value] : english.members()) {
        for (const Kind& kind : kKinds) {
            if (const std::optional<std::string> id = identifierIn(key, kind.pattern)) {
                things.push_back({*id, key, kind.caseless, kind.filesItsTexts});
            }
        }
    }
    return things;
}

List<std::string> articlesOf(std::string_view locale) {
    for (const auto& [language, articles] : kArticles) {
        if (locale.starts_with(language)) {
            return text::split(articles, ' ');
        }
    }
    return {};
}

const Declension* declensionOf(std::string_view locale) {
    for (const Declension& declension : kDeclensions) {
        if (locale == declension.locale) {
            return &declension;
        }
    }
    return nullptr;
}

std::string withoutArticle(std::string_view name, std::string_view locale) {
    for (const std::string& article : articlesOf(locale)) {
        const std::string opening = article.ends_with('\'') ? article : article + " ";
        if (name.starts_with(opening) && name.size() > opening.size()) {
            return std::string(name.substr(opening.size()));
        }
    }
    return std::string(name);
}

std::vector<Word> wordsOf(std::string_view name, const Declension* declension) {
    std::vector<Word> words;
    for (const std::string& part : text::split(name, ' ', text::Split::RemoveEmpty)) {
        Word word{text::toCodePoints(part)};
        if (declension) {
            std::size_t longest = 0;
            for (const std::string& spelt : text::split(declension->endings, ' ')) {
                const std::u32string ending = text::toCodePoints(spelt);
                if (ending.size() > longest && word.stem.size() >= ending.size() + 2 && word.stem.ends_with(ending)) {
                    longest = ending.size();
                }
            }
            word.stem.resize(word.stem.size() - longest);
            word.gains = declension->gains;
        }
        word.small = text::toCodePoints(text::toLower(text::fromCodePoints(word.stem)));
        if (word.small.size() != word.stem.size()) {
            word.small = word.stem;
        }
        words.push_back(std::move(word));
    }
    return words;
}

/// A text with its characters also in small letters, to compare where case is free.
struct Letters {
    std::u32string shown;
    std::u32string small;

    explicit Letters(std::string_view text)
        : shown(text::toCodePoints(text)), small(text::toCodePoints(text::toLower(text))) {
        if (small.size() != shown.size()) {
            small = shown;
        }
    }
};

/// Whether two neighbouring letters belong to one word. A script that sets no spaces runs into its neighbours, and a
/// Latin name within a Chinese sentence ("游玩Tidewell即") stands apart all the same.
bool joins(char32_t one, char32_t other) {
    return text::isLetter(one) && text::isLetter(other) && !text::isWrittenUnspaced(one) &&
           !text::isWrittenUnspaced(other);
}

/// Where a match of the words that starts at `at` ends, if one does. A name opens a word of the text; `wholeWord` asks
/// that it close one too.
std::optional<std::size_t> matchAt(const Letters& text, std::size_t at, const std::vector<Word>& words, bool caseless,
                                   bool wholeWord) {
    const std::size_t size = text.shown.size();
    if (text.small[at] != words.front().small.front() ||
        (at > 0 && joins(text.shown[at - 1], words.front().stem.front()))) {
        return std::nullopt;
    }
    std::size_t position = at;
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (index > 0) {
            if (position >= size || !text::isWhiteSpace(text.shown[position])) {
                return std::nullopt;
            }
            while (position < size && text::isWhiteSpace(text.shown[position])) {
                ++position;
            }
        }
        const Word& word = words[index];
        for (std::size_t letter = 0; letter < word.stem.size(); ++letter, ++position) {
            const bool caseFree = caseless || (index == 0 && letter == 0);
            if (position >= size ||
                (caseFree ? text.small[position] != word.small[letter] : text.shown[position] != word.stem[letter])) {
                return std::nullopt;
            }
        }
        for (int gained = 0; gained < word.gains && position < size && text::isLetter(text.shown[position]); ++gained) {
            ++position;
        }
    }
    if (wholeWord && position < size && joins(text.shown[position], text.shown[position - 1])) {
        return std::nullopt;
    }
    return position;
}

bool holdsWords(const Letters& text, const std::vector<Word>& words, bool caseless) {
    if (words.empty() || words.front().stem.empty()) {
        return false;
    }
    for (std::size_t at = 0; at < text.shown.size(); ++at) {
        if (matchAt(text, at, words, caseless, false)) {
            return true;
        }
    }
    return false;
}

/// The parts of a full name that may stand for it alone, its articles left out.
std::vector<std::string> partsOf(std::string_view name, std::string_view locale) {
    for (const auto& [language, unbroken] : kUnbrokenNames) {
        if (locale == language && text::replace(unbroken, "|", "") == name) {
            return text::split(unbroken, '|');
        }
    }
    const List<std::string> articles = articlesOf(locale);
    std::vector<std::string> parts;
    const std::string spaced = text::replace(text::replace(name, "·", " "), "・", " ");
    for (const std::string& part : text::splitAny(spaced, " ,", text::Split::RemoveEmpty)) {
        const bool isArticle =
            articles.any([&](const std::string& article) { return text::equalsIgnoreCase(article, part); });
        if (!isArticle) {
            parts.push_back(part);
        }
    }
    return parts;
}

/// A name that the English texts call a thing by.
struct EnglishName {
    std::size_t thing;
    std::vector<Word> words;
    bool byShortName;
};

std::vector<EnglishName> englishNamesOf(const Json& english, const std::vector<Thing>& things) {
    std::vector<EnglishName> names;
    const auto add = [&](std::size_t thing, std::string_view name, bool byShortName) {
        std::vector<Word> words = wordsOf(name, nullptr);
        if (!words.empty()) {
            names.push_back({thing, std::move(words), byShortName});
        }
    };
    for (std::size_t thing = 0; thing < things.size(); ++thing) {
        add(thing, textOf(english.find(things[thing].key)), false);
        for (const auto& [key, shortName] : kShortNames) {
            if (things[thing].key == key) {
                add(thing, shortName, true);
            }
        }
    }
    return names;
}

/// Where the English text of `key` names things, each span within no longer one: "the Drowned Crown" is a place, not
/// the Drowned, and "Bram Tarhand" names Bram by his full name.
std::vector<Span> spansIn(std::string_view key, std::string_view english, const std::vector<Thing>& things,
                          const std::vector<EnglishName>& names) {
    const Letters letters(english);
    std::vector<Span> found;
    for (const EnglishName& name : names) {
        for (std::size_t at = 0; at < letters.shown.size(); ++at) {
            if (const std::optional<std::size_t> end =
                    matchAt(letters, at, name.words, things[name.thing].caseless, true)) {
                found.push_back({at, *end, name.thing, name.byShortName});
            }
        }
    }
    std::vector<Span> outermost;
    for (const Span& span : found) {
        const bool within = std::any_of(found.begin(), found.end(), [&](const Span& other) {
            return other.start <= span.start && span.end <= other.end &&
                   other.end - other.start > span.end - span.start;
        });
        // A name key holds its own thing's name, which may hold another's: "The Drowned Crown" is no mention of
        // the Drowned there either.
        if (!within && things[span.thing].key != key) {
            outermost.push_back(span);
        }
    }
    return outermost;
}

bool isFiledUnder(std::string_view key, const Thing& thing) {
    if (!thing.filesItsTexts || key == thing.key || !text::split(key, '/').contains(thing.id)) {
        return false;
    }
    return std::none_of(std::begin(kUnnamingPatterns), std::end(kUnnamingPatterns),
                        [&](const char* pattern) { return identifierIn(key, pattern) == thing.id; });
}

} // namespace

bool holds(std::string_view text, std::string_view name, std::string_view locale, bool caseless) {
    return holdsWords(Letters(text), wordsOf(withoutArticle(name, locale), declensionOf(locale)), caseless);
}

std::vector<LocaleTexts::Fault> check(const Json& english, const Json& translation, std::string_view locale) {
    const std::vector<Thing> things = thingsOf(english);
    const std::vector<EnglishName> englishNames = englishNamesOf(english, things);
    std::vector<LocaleTexts::Fault> faults;
    for (const auto& [key, value] : translation.members()) {
        if (!value.isString()) {
            continue;
        }
        // Which things the text names, and whether only by a short name.
        std::vector<std::pair<std::size_t, bool>> named;
        const auto add = [&](std::size_t thing, bool byShortName) {
            const auto same =
                std::find_if(named.begin(), named.end(), [&](const auto& each) { return each.first == thing; });
            if (same == named.end()) {
                named.emplace_back(thing, byShortName);
            } else {
                same->second = same->second && byShortName;
            }
        };
        if (locale != Locale::English) {
            for (const Span& span : spansIn(key, textOf(english.find(key)), things, englishNames)) {
                add(span.thing, span.byShortName);
            }
        }
        for (std::size_t thing = 0; thing < things.size(); ++thing) {
            if (isFiledUnder(key, things[thing])) {
                add(thing, false);
            }
        }
        const Letters text(value.text());
        for (const auto& [thing, byShortName] : named) {
            const std::string name = textOf(translation.find(things[thing].key));
            if (name.empty()) {
                continue;
            }
            std::vector<std::string> forms{name};
            if (byShortName) {
                const std::vector<std::string> parts = partsOf(name, locale);
                forms.insert(forms.end(), parts.begin(), parts.end());
            }
            const bool holdsOne = std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
                return holdsWords(text, wordsOf(withoutArticle(form, locale), declensionOf(locale)),
                                  things[thing].caseless);
            });
            if (!holdsOne) {
                faults.push_back(
                    {key, "names " + textOf(english.find(things[thing].key)) + " otherwise than \"" + name + "\""});
            }
        }
    }
    return faults;
}

} // namespace tw::NameUse
