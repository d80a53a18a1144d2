// One name for one thing: the texts of every locale call each faction, hero, place and ship as its own name key does.

#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/LocaleTexts.h"
#include "game/data/localization/NameUse.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Each row gives a locale, a text, the name to look for and whether the text is expected to hold
// it. The true rows pin down which changes of form still count: "des Noyés" holds "Les Noyés",
// "Freien Crews" holds "Freie Crews", "Брэма" holds "Брэм". Among the false rows are another word
// for the same thing, a lost accent ("Lucia" for "Lucía") and a name inside a longer word ("Odo"
// in "Kodo").
TEST(NameUse, ANameHoldsInTheFormsThatItsLanguageGivesIt) {
    const struct {
        const char* locale;
        const char* text;
        const char* name;
        bool holds;
        // The two chart room rows differ only in this flag: "chart room" does not hold "Chart
        // Room" until it is set. Even without it "almirante Grimkeel" holds "Almirante Grimkeel",
        // so one small first letter is not a miss.
        bool caseless = false;
    } cases[] = {
        {"it_IT", "Adunata degli Equipaggi Liberi", "Equipaggi Liberi", true},
        {"it_IT", "Capitana Marlow, delle Ciurme Libere.", "Equipaggi Liberi", false},
        {"it_IT", "L'evento degli Annegati è iniziato.", "Gli Annegati", true},
        {"fr_FR", "L'événement des Noyés a commencé.", "Les Noyés", true},
        {"es_ES", "El almirante Grimkeel ha dejado el pozo abierto.", "Almirante Grimkeel", true},
        {"es_ES", "Lucia Espina solo se bate con tres.", "Lucía Espina", false},
        {"de_DE", "Sammlung der Freien Crews", "Freie Crews", true},
        {"de_DE", "Sammlung der Freien Mannschaften", "Freie Crews", false},
        {"de_DE", "An diesem Tag kommt die Goldene Armada.", "Vergoldete Armada", false},
        {"de_DE", "Die Glocke des Glockenwächters", "Der Glockenwächter", true},
        {"ru_RU", "Сбор Вольных команд", "Вольные команды", true},
        {"ru_RU", "Ходите под флагом Вольных команд", "Вольные команды", true},
        {"ru_RU", "Коснитесь Брэма, чтобы узнать больше.", "Брэм", true},
        {"ru_RU", "У коммодора Эшби приказ.", "Коммодор Эшби", true},
        {"ru_RU", "В этот день приходят Дети рифа.", "Рифорождённые", false},
        {"tr_TR", "Özgür Tayfalar'dan Kaptan Marlow.", "Özgür Tayfalar", true},
        {"ja_JP", "自由船団のマーロウ船長だ。", "自由の乗組員", false},
        {"ko_KR", "자유 선원단과 함께 항해하세요.", "자유 선원단", true},
        {"zh_CN", "纳鲁熟悉这片海域。", "娜露", false},
        {"en_US", "Kodo has cooked under every flag.", "Odo", false},
        {"zh_CN", "游玩Tidewell即表示你接受", "Tidewell", true},
        {"en_US", "The chart room is built.", "Chart Room", false},
        {"en_US", "The chart room is built.", "Chart Room", true, true},
    };
    // EXPECT_EQ lets the loop go on after a miss, and the message tells which row it was.
    for (const auto& each : cases) {
        EXPECT_EQ(NameUse::holds(each.text, each.name, each.locale, each.caseless), each.holds)
            << each.locale << ": \"" << each.name << "\" in \"" << each.text << "\"";
    }
}

// Flattens each fault to "key: what", so a test can compare the whole result with one list. The
// order in which check gives its faults is kept, and the expected lists depend on it.
std::vector<std::string> faultsOf(const Json& english, const Json& translation, const char* locale) {
    std::vector<std::string> found;
    for (const LocaleTexts::Fault& fault : NameUse::check(english, translation, locale)) {
        found.push_back(fault.key + ": " + fault.what);
    }
    return found;
}

// A text names a thing where its English text does, or where it is filed under a faction, and a place named after a
// faction is no mention of that faction.
TEST(NameUse, ACheckFindsTheTextsThatNameAThingOtherwise) {
    // The first four keys give names, the others are texts that may use them. "Tap Bram." calls a
    // hero by his first name alone. The toast does not say "Free Crews": what ties it to that
    // faction is the end of its key.
    const Json english = Json::parse(R"({
        "hero/faction/tidewell": "Free Crews",
        "hero/faction/skeleton": "The Drowned",
        "hero/hero/bram_grade_1/name": "Bram Tarhand",
        "dialog/region_info/region_3/name": "The Drowned Crown",
        "tutorial/talk": "Captain of the Free Crews.",
        "tutorial/hint": "Tap Bram.",
        "tutorial/tip": "Bram hates smugglers.",
        "map/unlock": "The way to the Drowned Crown is open",
        "toast/FactionEventStart/tidewell": "The Tidewell event has begun.",
        "dialog/hover/weekly_day_passed_win/tidewell/description": "Beaten."
    })");
    // Two mentions are wrong here: "Ciurme Libere" for "Equipaggi Liberi" and "Brem" for "Bram".
    // "Tocca Bram." has to pass without the surname, and "Corona Sommersa" without "Gli Annegati".
    // "Battuti." names nobody and passes too, although its key contains tidewell.
    const Json italian = Json::parse(R"({
        "hero/faction/tidewell": "Equipaggi Liberi",
        "hero/faction/skeleton": "Gli Annegati",
        "hero/hero/bram_grade_1/name": "Bram Manocatrame",
        "dialog/region_info/region_3/name": "La Corona Sommersa",
        "tutorial/talk": "Capitana, delle Ciurme Libere.",
        "tutorial/hint": "Tocca Bram.",
        "tutorial/tip": "Brem odia i contrabbandieri.",
        "map/unlock": "La rotta per la Corona Sommersa è aperta",
        "toast/FactionEventStart/tidewell": "L'evento degli Equipaggi Liberi è iniziato.",
        "dialog/hover/weekly_day_passed_win/tidewell/description": "Battuti."
    })");
    EXPECT_EQ(faultsOf(english, italian, "it_IT"), (std::vector<std::string>{
                                                       "tutorial/talk: names Free Crews otherwise than \"Equipaggi "
                                                       "Liberi\"",
                                                       "tutorial/tip: names Bram Tarhand otherwise than \"Bram "
                                                       "Manocatrame\"",
                                                   }));
    // English checked against itself still gives a fault: the toast is filed under tidewell, whose
    // name is "Free Crews", but says "Tidewell".
    EXPECT_EQ(faultsOf(english, english, Locale::English),
              (std::vector<std::string>{
                  "toast/FactionEventStart/tidewell: names Free Crews otherwise than \"Free Crews\"",
              }));
}

TEST(NameUse, EveryLocaleCallsEachThingByTheNameOfItsOwnKey) {
    const fs::path folder = fs::path(Device::programFolder()) / "../content/data/localization";
    const Json english = LocaleTexts::gather(folder / Locale::English);
    // Ends the test if the English names were not gathered, since the loops below could then pass
    // without having compared anything.
    ASSERT_TRUE(english.contains("hero/faction/tidewell"));
    for (const std::string& locale : Locale::allLocals()) {
        // ADD_FAILURE does not end the test, so one run lists the faults of every locale.
        for (const LocaleTexts::Fault& fault : NameUse::check(english, LocaleTexts::gather(folder / locale), locale)) {
            ADD_FAILURE() << locale << ": " << fault.key << ": " << fault.what;
        }
    }
}

/// The section of a message of the stand-in's news for one language, empty when it has none.
std::string sectionOf(const std::string& message, const std::string& tag) {
    const std::string opening = "[" + tag + "]";
    const std::size_t start = message.find(opening);
    // Searched from the start of the message, so a closing tag that stands before the opening one
    // gives end < start and counts as no section.
    const std::size_t end = message.find("[/" + tag + "]");
    // For "[EN]Hi[/EN]" start is 0, the opening tag is 4 long and end is 6, so substr(4, 2) gives
    // "Hi".
    return start == std::string::npos || end == std::string::npos || end < start
               ? std::string()
               : message.substr(start + opening.size(), end - start - opening.size());
}

// The stand-in's news speaks every language in sections of one message, apart from the texts, and reads them as the
// texts do: "The Tidewell" in Russian is "Тайдвелл" in both.
TEST(NameUse, TheStandInsNewsCallsEachThingAsTheTextsDo) {
    const fs::path root = fs::path(Device::programFolder()) / "../content";
    const Json news = Json::parse(Files::read((root / "standin/news.json").string()));
    // Kept across the locales: an entry's English section is the same for each of them, so setting
    // it again changes nothing. The translated texts are gathered anew each time, so one
    // language's news does not reach the next.
    Json english = LocaleTexts::gather(root / "data/localization" / Locale::English);
    for (const std::string& locale : Locale::allLocals()) {
        Json texts = LocaleTexts::gather(root / "data/localization" / locale);
        // Chinese locales keep their region in the tag, as in "ZH_CN"; the others use the short
        // name.
        const std::string tag = text::startsWith(locale, "zh_") ? text::toUpper(locale) : Locale::shortName(locale);
        for (const auto& [id, entry] : news.members()) {
            for (const char* field : {"short_message", "message"}) {
                const std::string message = entry[field].isString() ? entry[field].asString() : "";
                const std::string own = sectionOf(message, tag);
                // A message without a section in this language is passed over, not reported.
                if (!own.empty()) {
                    const std::string key = "standin/news/" + id + "/" + field;
                    // Both sides go in under the same made-up key, so that check pairs them like
                    // any other text.
                    english.set(key, sectionOf(message, "EN"));
                    texts.set(key, own);
                }
            }
        }
        // The check needs the whole set of texts, because the names come from there. Faults
        // outside the news are left to the test before this one.
        for (const LocaleTexts::Fault& fault : NameUse::check(english, texts, locale)) {
            if (text::startsWith(fault.key, "standin/news/")) {
                ADD_FAILURE() << locale << ": " << fault.key << ": " << fault.what;
            }
        }
    }
}

} // namespace
} // namespace tw
