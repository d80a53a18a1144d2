// The texts of every locale against the English ones, and against the fonts that show them.

#include "app/Components.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/LocaleTexts.h"
#include "game/gui/core/style/GUISettings.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

namespace tw {
namespace {

namespace fs = std::filesystem;

fs::path textsFolder(const std::string& locale) {
    return fs::path(Device::programFolder()) / "../content/data/localization" / locale;
}

std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            names.insert(file.path().filename().string());
        }
    }
    return names;
}

/// A folder with every file of the English one is handed in as finished, so a key that it lacks is a fault, and not
/// a translation still being written.
bool isMeantToBeFinished(const std::string& locale, const Json& english, const Json& texts) {
    const std::set<std::string> own = fileNames(textsFolder(locale));
    const std::set<std::string> reference = fileNames(textsFolder(Locale::English));
    return LocaleTexts::isFinished(english, texts) ||
           std::includes(own.begin(), own.end(), reference.begin(), reference.end());
}

TEST(LocaleTexts, PlaceholdersAndTagsAreFoundWhereverTheyStand) {
    struct Case {
        const char* text;
        std::vector<std::string> placeholders;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        {"Plain words, {no placeholder here}", {}, {}},
        {"{1} of {0}, and {0} again", {"{0}", "{1}"}, {}},
        {"+{damage_coef:to_%} to {target_faction:loc}", {"{damage_coef:to_%}", "{target_faction:loc}"}, {}},
        {"<b>Bold</b> <color=#D9A441>brass</color>", {}, {"</b>", "</color>", "<b>", "<color=#D9A441>"}},
        {"1 < 2 and 3 > 2, <3, <B>", {}, {}},
        {"<epic>{0}</epic>", {"{0}"}, {"</epic>", "<epic>"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(LocaleTexts::placeholders(each.text), each.placeholders) << each.text;
        EXPECT_EQ(LocaleTexts::tags(each.text), each.tags) << each.text;
    }
}

TEST(LocaleTexts, ACompareNamesEveryKeyToMend) {
    const Json english =
        Json::parse(R"({"a": "{0} gold", "b": "<b>Sail</b>", "c": "Ahoy", "d": "{0} of {1}", "e": "Ebb"})");
    const Json translation =
        Json::parse(R"({"a": "{1} золота", "b": "Вперёд", "d": "{1} из {0}", "e": "Отлив", "f": "Лишний"})");
    std::vector<std::string> found;
    for (const LocaleTexts::Fault& fault : LocaleTexts::compare(english, translation)) {
        found.push_back(fault.key + ": " + fault.what);
    }
    EXPECT_EQ(found, (std::vector<std::string>{
                         "a: placeholders {1} where the original has {0}",
                         "b: tags none where the original has </b> <b>",
                         "c: missing",
                         "f: not in the original",
                     }));
    EXPECT_FALSE(LocaleTexts::isFinished(english, translation));
}

using LocalesTest = EngineTest;

TEST_F(LocalesTest, ATranslationKeepsTheOriginalsPlaceholdersAndTagsAndAFinishedOneHasEveryText) {
    const Json english = LocaleTexts::gather(textsFolder(Locale::English));
    ASSERT_GT(english.size(), 1000u);
    for (const std::string& locale : Locale::allLocals()) {
        const Json texts = LocaleTexts::gather(textsFolder(locale));
        if (locale == Locale::English) {
            continue;
        }
        const bool finished = isMeantToBeFinished(locale, english, texts);
        for (const LocaleTexts::Fault& fault : LocaleTexts::compare(english, texts)) {
            if (finished || fault.what != LocaleTexts::Missing) {
                ADD_FAILURE() << locale << ": " << fault.key << ": " << fault.what;
            }
        }
    }
}

// The files of a folder are packed into one, where a key given twice would silently lose one of its texts.
TEST_F(LocalesTest, NoKeyIsGivenTwiceInALocalesFiles) {
    for (const std::string& locale : Locale::allLocals()) {
        std::map<std::string, std::string> fileOfKey;
        for (const std::string& name : fileNames(textsFolder(locale))) {
            const Json texts = LocaleTexts::read(textsFolder(locale) / name);
            for (const auto& [key, value] : texts.members()) {
                const auto [first, isNew] = fileOfKey.emplace(key, name);
                EXPECT_TRUE(isNew) << locale << ": " << key << " is in " << first->second << " and " << name;
            }
        }
    }
}

/// A text that opens with a word which only follows a name, as though the name stood before it: the labels that the
/// interface shows beside a player's card stand alone, and in these languages such a word cannot begin a sentence.
struct BoundOpening {
    const char* locale;
    const char* opening;
    const char* what;
};
constexpr BoundOpening kBoundOpenings[] = {
    {"ko_KR", "님", "the honorific that follows a name"},
    {"ja_JP", "が", "the particle that follows the subject"},
    {"ja_JP", "を", "the particle that follows the object"},
};

TEST_F(LocalesTest, NoTextOpensWithAWordThatOnlyFollowsAName) {
    for (const BoundOpening& bound : kBoundOpenings) {
        for (const auto& [key, value] : LocaleTexts::gather(textsFolder(bound.locale)).members()) {
            EXPECT_FALSE(text::startsWith(RichText::stripTags(value.toString()), bound.opening))
                << bound.locale << ": " << key << " opens with " << bound.what;
        }
    }
}

/// The fonts that the locale's texts are shown in: its group's, or the kit's own.
List<Ptr<Font>> fontsOf(const std::string& locale) {
    const Ptr<GUISettings> settings = Assets::load<GUISettings>("Settings/GUISettings");
    const Ptr<FontsLocalizationSettingsGroup> group = settings->fontLocalizationSettings.find(
        [&](const Ptr<FontsLocalizationSettingsGroup>& each) { return each->locals.contains(locale); });
    if (!group) {
        return {Assets::load<Font>("Fonts/Body"), Assets::load<Font>("Fonts/Title")};
    }
    List<std::string> names{group->defaultFont, group->font_RichText};
    for (const FontsLocalizationPair& pair : group->fontPairs) {
        names.push_back(pair.toName);
    }
    List<Ptr<Font>> fonts;
    for (const std::string& name : names) {
        fonts.push_back(Assets::load<Font>("Fonts/" + locale + "/" + name));
    }
    return fonts;
}

TEST_F(LocalesTest, EveryCharacterOfALocalesTextsHasAGlyphInItsFonts) {
    installGameComponents();
    for (const std::string& locale : Locale::allLocals()) {
        std::set<char32_t> characters;
        for (const auto& [key, value] : LocaleTexts::gather(textsFolder(locale)).members()) {
            const std::string shown = RichText::stripTags(value.toString());
            for (std::size_t offset = 0; offset < shown.size();) {
                characters.insert(text::nextCodePoint(shown, offset));
            }
        }
        for (const Ptr<Font>& font : fontsOf(locale)) {
            std::string missing;
            for (const char32_t character : characters) {
                if (character >= U' ' && font->find(character, false, false).glyph == 0) {
                    missing += format(" U+{0:X4} ", static_cast<int>(character));
                    text::appendCodePoint(missing, character);
                }
            }
            EXPECT_EQ(missing, "") << locale << " has characters that " << font->name() << " cannot draw";
        }
    }
}

// A chest card reads "Epic 1-3 LOW": a chance word that were also a rarity's name ("Epic 1-3 RARE") would name a
// second rarity, and two chances of one word could not be told apart.
TEST_F(LocalesTest, NoChanceWordIsARaritysNameOrAnotherChance) {
    constexpr const char* kRarities[] = {"common", "uncommon", "rare", "legendary", "epic"};
    constexpr const char* kChances[] = {"high", "medium", "low"};
    for (const std::string& locale : Locale::allLocals()) {
        const Json texts = LocaleTexts::gather(textsFolder(locale));
        const auto word = [&](const std::string& key) {
            return texts.contains(key) ? text::toLower(texts[key].toString()) : std::string();
        };
        std::set<std::string> taken;
        for (const char* rarity : kRarities) {
            taken.insert(word(format("dialog/shop/chances/heroes/{0}", rarity)));
        }
        for (const char* chance : kChances) {
            const std::string shown = word(format("dialog/shop/chances/chance/{0}", chance));
            EXPECT_TRUE(taken.insert(shown).second)
                << locale << ": the chance " << chance << " reads " << shown << ", as a rarity or another chance does";
        }
    }
}

// A chest card names the rarities of the heroes that it may hold, and a hero's card names its own: one rarity reads
// alike on both, as the adjective that it is ("Легендарный", not the noun "Легенда" among "Редкий" and "Эпичный").
TEST_F(LocalesTest, AChestCardNamesEachRarityAsTheHeroesCardsDo) {
    constexpr const char* kRarities[] = {"common", "uncommon", "rare", "legendary", "epic"};
    for (const std::string& locale : Locale::allLocals()) {
        const Json texts = LocaleTexts::gather(textsFolder(locale));
        for (const char* rarity : kRarities) {
            const Json& onChest = texts[format("dialog/shop/chances/heroes/{0}", rarity)];
            const Json& onHero = texts[format("hero/rarity/{0}", rarity)];
            if (onChest.isString() && onHero.isString()) {
                EXPECT_EQ(onChest.toString(), onHero.toString()) << locale << ": " << rarity;
            }
        }
    }
}

bool isCjk(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return within(U'\u3000', U'\u30FF') || within(U'\u3400', U'\u9FFF') || within(U'\uF900', U'\uFAFF') ||
           within(U'\uFF00', U'\uFFEF');
}

bool isAsciiLetterOrDigit(char32_t code) {
    return code < 0x80 && (text::isLetter(code) || text::isDigit(code));
}

/// The ASCII marks of a text that stand in a Japanese or Chinese sentence, each with the character before it: one
/// after a CJK character, or before one where no Latin word or number comes first. Placeholders ("{0:N0}") and
/// tags are no part of the sentence, and a time ("30:00") or a Latin word ("HP:") keeps its own marks.
std::vector<std::string> asciiMarksAmidCjk(std::string_view text) {
    constexpr std::u32string_view kMarks = U"!:?,";
    const std::u32string characters = text::toCodePoints(RichText::stripTags(text));
    std::vector<std::string> found;
    char32_t before = 0;
    int braces = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t code = characters[at];
        braces += code == U'{' ? 1 : code == U'}' ? -1 : 0;
        if (braces > 0 || code == U'}') {
            before = U'}';
            continue;
        }
        if (kMarks.find(code) != std::u32string_view::npos) {
            std::size_t next = at + 1;
            while (next < characters.size() && characters[next] == U' ') {
                ++next;
            }
            const bool cjkFollows = next < characters.size() && isCjk(characters[next]);
            if (isCjk(before) || (cjkFollows && !isAsciiLetterOrDigit(before))) {
                found.push_back(text::fromCodePoints(std::u32string{before, code}));
            }
        }
        before = code;
    }
    return found;
}

TEST(LocaleTexts, AnAsciiMarkIsFoundOnlyInsideAJapaneseOrChineseSentence) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"おい、流れ者!", {"者!"}},
        {"期間:7日", {"間:"}},
        {"所要時間:30:00", {"間:"}},
        {"所要時間：30:00", {}},
        {"{0}:報酬, {1}", {"}:", "酬,"}},
        {"你确定吗?好,走吧", {"吗?", "好,"}},
        {"HP: {0}、Lv.{1}!", {}},
        {"{damage_coef:to_%}%のダメージ", {}},
        {"<color=#D9A441>宝箱</color>!", {"箱!"}},
        {"Tidewell: the sea", {}},
    };
    for (const auto& [source, marks] : cases) {
        EXPECT_EQ(asciiMarksAmidCjk(source), marks) << source;
    }
}

// Japanese and Chinese write their sentences' marks full-width ("！", "：", "？", "、" or "，"), as their titles do.
TEST_F(LocalesTest, JapaneseAndChineseSentencesTakeFullWidthMarks) {
    for (const char* locale : {"ja_JP", "zh_CN", "zh_TW"}) {
        for (const auto& [key, value] : LocaleTexts::gather(textsFolder(locale)).members()) {
            EXPECT_THAT(asciiMarksAmidCjk(value.toString()), testing::IsEmpty()) << locale << ": " << key;
        }
    }
}

/// The percent signs of a text that do not stand as its language writes a percent, each with the characters around
/// it. A placeholder reads as a number, since a number fills it.
std::vector<std::string> percentsOutOfForm(std::string_view text, const std::string& locale) {
    constexpr char32_t kNumber = U'7';
    const std::u32string form = text::toCodePoints(text::formatPercent(7, 0, 0, locale));
    const std::u32string before = form.substr(0, form.find(kNumber));
    const std::u32string after = form.substr(form.find(kNumber) + 1);
    std::u32string characters;
    int braces = 0;
    for (const char32_t code : text::toCodePoints(RichText::stripTags(text))) {
        braces += code == U'{' ? 1 : code == U'}' ? -1 : 0;
        if (braces == 0) {
            characters += code == U'}' ? kNumber : code;
        }
    }
    const auto holds = [&](std::size_t at, const std::u32string& part) {
        return at <= characters.size() && characters.compare(at, part.size(), part) == 0;
    };
    const auto isNumber = [&](std::size_t at) { return at < characters.size() && text::isDigit(characters[at]); };
    std::vector<std::string> found;
    for (std::size_t at = characters.find(U'%'); at != std::u32string::npos; at = characters.find(U'%', at + 1)) {
        const std::size_t start = at + 1 >= after.size() ? at + 1 - after.size() : std::u32string::npos;
        const bool inForm = after.empty() ? holds(at, before) && isNumber(at + before.size()) && !isNumber(at - 1)
                                          : start != std::u32string::npos && holds(start, after) && isNumber(start - 1);
        if (!inForm) {
            const std::size_t from = at >= 3 ? at - 3 : 0;
            found.push_back(text::fromCodePoints(characters.substr(from, 6)));
        }
    }
    return found;
}

TEST(LocaleTexts, APercentOutOfItsLanguagesFormIsFound) {
    const struct {
        const char* locale;
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"en_US", "+{damage_coef:to_%}% damage, 5 % more", {" 5 % m"}},
        {"ru_RU", "{damage_coef:to_%}% урона и 5\u00A0% сверху", {"7% уро"}},
        {"ru_RU", "Рынок берёт себе {0} %", {" 7 %"}},
        {"tr_TR", "%{0} hasar, 5% daha", {", 5% d"}},
        {"de_DE", "Schaden +{0}\u00A0%", {}},
        {"ja_JP", "{0}%のダメージ", {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(percentsOutOfForm(each.text, each.locale), each.found) << each.locale << ": " << each.text;
    }
}

// The interface writes a percent as the language does ("8 %" in Russian, "%8" in Turkish), so a text that writes its
// own sign beside a number writes it in that one form too.
TEST_F(LocalesTest, EveryPercentOfALanguageStandsInItsOneForm) {
    for (const std::string& locale : Locale::allLocals()) {
        for (const auto& [key, value] : LocaleTexts::gather(textsFolder(locale)).members()) {
            EXPECT_THAT(percentsOutOfForm(value.toString(), locale), testing::IsEmpty()) << locale << ": " << key;
        }
    }
}

/// A text that the player reads as a sentence: two words or more, ending as a sentence ends. Names, labels and the
/// words that every language borrows as they stand ("Clan", "OK") are none.
bool isSentence(std::string_view english) {
    const std::string words = text::trim(RichText::stripTags(english));
    const bool ends = text::endsWith(words, ".") || text::endsWith(words, "!") || text::endsWith(words, "?") ||
                      text::endsWith(words, "…");
    return ends && text::split(words, ' ', text::Split::RemoveEmpty).count() >= 2;
}

// A sentence that reads as the English one in another language was left untranslated.
TEST_F(LocalesTest, NoSentenceOfAnotherLanguageIsLeftInEnglish) {
    const Json english = LocaleTexts::gather(textsFolder(Locale::English));
    for (const std::string& locale : Locale::allLocals()) {
        if (text::startsWith(locale, "en_")) {
            continue;
        }
        for (const auto& [key, value] : LocaleTexts::gather(textsFolder(locale)).members()) {
            const Json* original = english.find(key);
            if (original && original->isString() && isSentence(original->asString())) {
                EXPECT_NE(value.toString(), original->asString()) << locale << ": " << key;
            }
        }
    }
}

// The French interface addresses the player as "vous"; a line that says "tu" to them reads as another voice.
TEST_F(LocalesTest, FrenchAddressesThePlayerInOneFormThroughout) {
    const std::set<std::string> familiar = {"tu", "te", "t'", "toi", "ton", "ta", "tes"};
    for (const auto& [key, value] : LocaleTexts::gather(textsFolder(Locale::French)).members()) {
        std::string line = text::toLower(RichText::stripTags(value.toString()));
        // The separators are cut byte by byte, so the marks of more than one byte become spaces first.
        for (const char* wide : {"«", "»", "\u00A0", "\u202F"}) {
            line = text::replace(line, wide, " ");
        }
        for (const std::string& word : text::splitAny(line, " .,;:!?\"()-", text::Split::RemoveEmpty)) {
            const std::string elided = word.substr(0, word.find('\'') + 1);
            EXPECT_FALSE(familiar.contains(word) || familiar.contains(elided)) << key << ": " << value.toString();
        }
    }
}

// A Korean particle changes with the last sound of the word before it ("클랜과", "함대와"): one written after a
// placeholder is wrong for half the names and numbers that fill it, so the texts set a noun of their own before it.
TEST_F(LocalesTest, NoKoreanParticleThatFollowsTheLastSoundStandsAfterAPlaceholder) {
    const std::u32string alwaysWrong = U"와과을를은는";
    const std::u32string wrongAlone = U"이가";
    for (const auto& [key, value] : LocaleTexts::gather(textsFolder("ko_KR")).members()) {
        const std::u32string characters = text::toCodePoints(RichText::stripTags(value.toString()));
        for (std::size_t at = characters.find(U'}'); at != std::u32string::npos && at + 1 < characters.size();
             at = characters.find(U'}', at + 1)) {
            const char32_t next = characters[at + 1];
            const bool alone = at + 2 >= characters.size() || !text::isLetter(characters[at + 2]);
            EXPECT_FALSE(alwaysWrong.find(next) != std::u32string::npos ||
                         (alone && wrongAlone.find(next) != std::u32string::npos))
                << key << ": " << value.toString();
        }
    }
}

// The stand-in's own news is written in sections, one to a language; a language that it lacks would read English.
TEST(LocaleTexts, TheStandInsNewsSpeaksEveryLocale) {
    const fs::path file = fs::path(Device::programFolder()) / "../content/standin/news.json";
    const Json news = Json::parse(Files::read(file.string()));
    int sectioned = 0;
    for (const auto& [id, entry] : news.members()) {
        for (const char* field : {"short_message", "message"}) {
            const Json* message = entry.find(field);
            if (!message || !message->isString() || !text::contains(message->asString(), "[EN]")) {
                continue;
            }
            ++sectioned;
            for (const std::string& locale : Locale::allLocals()) {
                const std::string text = message->asString();
                const bool has = text::contains(text, format("[{0}]", Locale::shortName(locale))) ||
                                 text::contains(text, format("[{0}]", text::toUpper(locale)));
                EXPECT_TRUE(has) << id << "." << field << " has no " << locale;
            }
        }
    }
    EXPECT_GT(sectioned, 0);
}

} // namespace
} // namespace tw
