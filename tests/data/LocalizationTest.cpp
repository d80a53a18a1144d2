/*
 * Checks the path from a text key to what the player reads: lookup with its fallbacks,
 * placeholders, durations, ordinals, the word filter and dates of schedules. Text files are
 * zlib-compressed JSON, one per folder and locale; the fixture's helpers compress and store them,
 * and setLocale() or update() then takes them in. Duration units depend on the locale and are held
 * outside the fixture, so a switch of locale goes with TimeFormatter::reset().
 */
#include "base/Text.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/DateTimeHelper.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/localization/ProfanityFilter.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/data/localization/TimeFormatter.h"
#include "support/game/GameTest.h"

#include <zlib.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string deflated(std::string_view text) {
    // compressBound() gives the most the output can take. compress() then overwrites size with the
    // real length, and the unused tail is cut off.
    uLongf size = compressBound(text.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return bytes.substr(0, size);
}

class Texts : public GameTest {
protected:
    // TimeFormatter's state outlives a test, so units of the previous test's locale must go first.
    Texts() { TimeFormatter::reset(); }

    static Ptr<ILocalization> texts() { return service<ILocalization>(); }

    // Only stores the file. The texts in use stay the same until setLocale() or update() runs.
    static void download(std::string_view folder, std::string_view locale, std::string_view bytes) {
        service<IWritableStorage>()->writeFile(format("{0}/{1}/l.lng", folder, locale), bytes);
    }

    // Naming the locale already in use also rereads its files; tests use this to swap texts
    // halfway.
    static void useLocale(std::string_view locale) {
        texts()->setLocale(locale, false, false);
        TimeFormatter::reset();
    }

    static void useEnglish(std::string_view json) {
        download("localization", "en_US", deflated(json));
        useLocale("en_US");
    }
};

TEST_F(Texts, LookupsFallBackToEnglishAndThenToTheKey) {
    // After C++ and JSON unescaping the value holds a backslash and an n. localizedOrKey() turns
    // the pair into a line break, while localesByPath() returns it raw.
    download("localization", "ru_RU", deflated("{'a.b': 'раз\\\\nдва', 'blank': null, 'void': null}"));
    // The second folder only adds keys: 'a.b' keeps the value of the first, and 'extra' arrives as
    // a number and is read as "7".
    download("localization-meia", "ru_RU", deflated("{'a.b': 'loses', 'extra': 7}"));
    useEnglish("{'blank': 'filled', 'void': null, 'hero/rarity/rare': 'Rare'}");
    useLocale("ru_RU");

    EXPECT_EQ(texts()->localizedOrKey("a.b"), "раз\nдва");
    EXPECT_EQ(texts()->localizedOrKey("extra"), "7");
    EXPECT_EQ(texts()->localizedOrKey("blank"), "filled");
    EXPECT_EQ(texts()->localizedOrKey("hero", "rarity", "rare"), "Rare");
    EXPECT_THAT(texts()->localesByPath("a.").values(), ElementsAre("раз\\nдва"));
    // Falling back to English is normal and logs nothing. Only a key that is empty in English too,
    // or found nowhere, is an error.
    EXPECT_THAT(takeErrors(), IsEmpty());

    EXPECT_EQ(texts()->tryLocalize("void"), "");
    EXPECT_EQ(texts()->localizedOrKey("nowhere"), "nowhere");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Empty value for key 'void' in default locale"),
                                          HasSubstr("The key 'nowhere' doesn't exist")));
}

TEST(LocPath, KeysFillTheirPatterns) {
    // EncounterName() keeps what stands before the first "@". A tier is joined to the item with
    // "_", while an item type becomes a path segment of its own.
    const std::pair<std::string, std::string> cases[] = {
        {LocPath::RegionObjects::EncounterName("cove@region_1@x"), "dialog/encounter/title/cove"},
        {LocPath::RegionObjects::EncounterDescription("cove"), "dialog/encounter/description/cove"},
        {LocPath::Item::Name("sword"), "item/sword/name"},
        {LocPath::Item::Name("sword", "2"), "item/sword_2/name"},
        {LocPath::Item::Name(ItemType::gem_and_books, "ruby"), "item/gem_and_books/ruby/name"},
        {LocPath::Hero::Rarity(GOHeroRarity::legendary), "hero/rarity/legendary"},
        {LocPath::Hero::Rarity("rare"), "hero/rarity/rare"},
        {LocPath::Tactics::TacticName("volley", 3), "tactics/tactics/volley_3/name"},
        {LocPath::Locked::ToTooltip(LocPath::Locked::BuildingClosed), "pvp_building_closed"},
        {LocPath::Locked::ToTooltip(LocPath::Locked::BuildingLocked), "pvp_building_busy"},
        {LocPath::Locked::ToTooltip(LocPath::Locked::TournamentOverMessage), "tournament_over"},
        {LocPath::Locked::ToTooltip(LocPath::Locked::ByLevel), "battle_unavailable"},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(key, expected);
    }
}

TEST_F(Texts, ThePackagedTextsServeUntilAnUpdateTakesTheDownloadedOnes) {
    download("localization", "en_US", deflated("{'day.1.short': 'Moon'}"));
    // The downloaded file is already there, yet the first lookup still answers from the packaged
    // texts: "Mon", not "Moon".
    EXPECT_THAT(LocPath::DaysShort(), ElementsAre("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"));
    int updates = 0;
    int changes = 0;
    texts()->onUpdated += [&] { ++updates; };
    texts()->onLocaleChanged += [&] { ++changes; };
    texts()->update(false);
    EXPECT_EQ(texts()->localizedOrKey("day.1.short"), "Moon");

    texts()->setLocale("RU_RU", true, true);
    // Codes are case-sensitive, so "RU_RU" is unknown and the device's locale is taken.
    EXPECT_EQ(texts()->currentLocale(), service<IPlatformStuff>()->getCurrentLocale());
    // The two calls, update() and setLocale(), raise onUpdated twice but onLocaleChanged once.
    EXPECT_EQ(std::pair(updates, changes), std::pair(2, 1));
}

TEST_F(Texts, OnlyAListedCodeAsWrittenIsTakenAndForcedTextsArePackaged) {
    EXPECT_THAT(Locale::allLocals(), ElementsAre("de_DE", "en_QZ", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
                                                 "pt_BR", "ru_RU", "tr_TR", "zh_CN", "zh_TW"));
    // A code with a region gives its language part in capitals; one without is returned unchanged.
    const std::pair<const char*, const char*> shortNames[] = {{"", ""}, {"ru", "ru"}, {"en_QZ", "EN"}, {"ru_RU", "RU"}};
    for (const auto& [locale, expected] : shortNames) {
        EXPECT_EQ(Locale::shortName(locale), expected) << locale;
    }
    const std::string device = service<IPlatformStuff>()->getCurrentLocale();
    // On a ru_RU device the loop could not tell a fallback to the device's locale from simply
    // keeping the old one.
    ASSERT_NE(device, "ru_RU");
    for (const char* locale : {"", "EN_US", "xx_XX", "de"}) {
        // Starts from another valid locale each time, so a refused code is seen to move to the
        // device's locale and not to leave the current one in place.
        texts()->setLocale("ru_RU", false, false);
        texts()->setLocale(locale, false, false);
        EXPECT_EQ(texts()->currentLocale(), device) << locale;
    }

    download("localization", "en_US", deflated("{'day.1': 'downloaded'}"));
    // With true the packaged texts win over the downloaded file; with false the file is taken
    // again.
    texts()->update(true);
    EXPECT_EQ(texts()->localizedOrKey("day.1"), "Monday");
    texts()->update(false);
    EXPECT_EQ(texts()->localizedOrKey("day.1"), "downloaded");

    // There is no German section, so the English one serves.
    useLocale("de_DE");
    EXPECT_EQ(texts()->extractLocalizedStringFromMsg("[RU]ку[/RU][EN]hi[/EN]"), "hi");
}

TEST_F(Texts, DamagedFilesAreSkippedAndTheGameStarts) {
    // These bytes can't be unpacked. The error names the file, and the packaged texts remain in
    // use.
    download("localization-meia", "en_US", "not zlib");
    EXPECT_EQ(texts()->localizedOrKey("day.1"), "Monday");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("localization-meia/en_US/l.lng")));

    useEnglish("{'day.1': 'downloaded'}");
    EXPECT_EQ(texts()->localizedOrKey("day.1"), "downloaded");
    // The cut-off file does not leave the earlier download in force: the lookup goes back to the
    // packaged "Monday".
    useEnglish("{'day.1': ");
    EXPECT_EQ(texts()->localizedOrKey("day.1"), "Monday");
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("localization/en_US/l.lng")));
}

TEST_F(Texts, TextsEmbedOthersButNotThemselves) {
    // Spaces inside a {loc:...} key are dropped, so "the ship" finds 'theship'. Rarity and faction
    // bring their own markup, and {0} stays for a later argument. In 'loop' the inner reference
    // gives its bare key instead of recursing, with one error logged.
    useEnglish("{'hint': '{loc:the ship} {target_rarity:epic} {target_faction:eng} {0}', 'theship': 'Gull',"
               " 'hero/rarity/epic': 'Epic', 'hero/faction/eng': 'Navy', 'loop': 'a {loc:loop}',"
               " 'grudge': 'against {target_faction:loc} and {target_faction:script(0),loc}, {target_rarity}'}");
    EXPECT_EQ(texts()->localizedOrKey("hint"), "Gull <epic>Epic</epic> <color=#dc553f>Navy</color> {0}");
    // A placeholder that works on a value waits for it; only a bare one, which no value could fill, goes.
    EXPECT_EQ(texts()->localizedOrKey("grudge"), "against {target_faction:loc} and {target_faction:script(0),loc}, ");
    EXPECT_EQ(texts()->localizedOrKey("loop"), "a loop");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("'loop'")));
}

TEST_F(Texts, AMessageGivesItsBestSection) {
    useLocale("ru_RU");
    // With ru_RU set, [RU] and [RU_RU] both beat English, and [ALL] beats [RU] even when it is
    // empty. A section that is never closed doesn't count, so the third message gives "hi". A
    // message without sections gives nullopt, which is not the same as an empty section.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"[EN]hi[/EN][RU]ку[/RU]", "ку"},       {"[RU]ку[/RU][ALL][/ALL]", ""}, {"[RU]open[EN_US]hi[/EN_US]", "hi"},
        {"[RU_RU]ку[/RU_RU][EN]hi[/EN]", "ку"}, {"plain", std::nullopt},
    };
    for (const auto& [message, section] : cases) {
        EXPECT_EQ(texts()->extractLocalizedStringFromMsg(message), section) << message;
    }
}

TEST_F(Texts, Placeholders) {
    using namespace StringInjectExtension;
    useEnglish("{'rum': 'Rum', 'hero/faction/native': 'Islanders'}");
    // A name must match in full, so {vv} is left alone, and null gives an empty string. to_% drops
    // the sign: -0.155 shows 16, or 15 with floor. *100 keeps it and turns -2.5 into -2 both ways,
    // so floor does not go down to -3. An inserted "{v}" is not expanded again, and an unclosed
    // placeholder stays as written.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"{v} {v} {vv} {w}", 5, "5 5 {vv} {w}"},
        {"[{v}{v:to_%}]", nullptr, "[]"},
        {"{v:to_%} {v:to_%, floor}", -0.155f, "16 15"},
        {"{v:*100} {v: *100,floor}", -0.025f, "-2 -2"},
        {"{v:*10, rum}", 1, "Rum"},
        {"{v:loc, script(1)} {v:script(2), loc}", "rum", "Rum {v:script(2), loc}"},
        {"{v} {v:", "{v}", "{v} {v:"},
    };
    for (const auto& [text, value, expected] : cases) {
        // The last argument is matched against script(n): with 1, script(1) is resolved and
        // script(2) is left untouched.
        EXPECT_EQ(InjectSingleValue(text, "v", value, 1), expected);
    }
    // The forms are listed as singular, then plural, and 0 takes the plural.
    EXPECT_EQ(InjectSingleValue("{count:ship, ships}", "count", 1), "ship");
    EXPECT_EQ(InjectSingleValue("{count:ship, ships}", "count", 0), "ships");

    GOHeroTemplateAbility ability;
    ability.damage_coef = 1.2f;
    ability.target_faction = GOHeroFaction::native;
    // Inject() finds the ability's fields by the names in the placeholders: 1.2 appears as is and
    // as 120 with to_%. The faction becomes its localized name in a colour tag.
    EXPECT_EQ(Inject("{damage_coef} {damage_coef:to_%}% {target_faction:loc}", ability),
              "1.2 120% <color=#9ba134>Islanders</color>");

    const ObjectsInjectInfo info = getObjectsInjectInfo("A{object:0}{object:12}");
    // texts holds what stands before each object, so two adjacent objects have an empty string
    // between them.
    EXPECT_THAT(info.texts, ElementsAre("A", ""));
    EXPECT_THAT(info.objIndexes, ElementsAre(0, 12));
}

TEST_F(Texts, Durations) {
    using namespace TimeFormatter;
    // Must come before the table, whose strings are formatted while it is being built.
    useLocale("en_US");
    // 26:03:04, that is 1 day, 2 hours, 3 minutes and 4 seconds. Plain numbers in the table are
    // seconds.
    const TimeSpan all(26, 3, 4);
    // formatTimeMedium() cuts off the rest, while formatTimeMediumLeft() rounds up and carries:
    // 3725 seconds are 1h 2m 5s, shown as "1h 2m" by the first and "1h 3m" by the second, and
    // 23:59:30 becomes "1d". formatTimeLong() has no days, so 360000 seconds give "100:00:00", and
    // it leaves out the hours when there are none.
    const std::pair<std::string, const char*> cases[] = {
        {formatTimeShort(all, true), "2d"},
        {formatTimeShort(TimeSpan(25, 0, 0)), "1d"},
        {formatTimeShort(59, true), "59s"},
        {formatTimeShort(5, true), "05s"},
        {formatTimeVerbose(7200), "2 hours"},
        {formatTimeVerbose(30), ""},
        {formatTimeDays(86400, true), "1 day"},
        {formatTimeDays(2 * 86400, false), "2 "},
        {formatTimeMedium(all), "1d 2h"},
        {formatTimeMedium(3600), "1h"},
        {formatTimeMedium(3725), "1h 2m"},
        {formatTimeMedium(45), "45s"},
        {formatTimeMediumLeft(TimeSpan(0, 29, 59)), "30m"},
        {formatTimeMediumLeft(TimeSpan::fromSeconds(1799.4)), "30m"},
        {formatTimeMediumLeft(TimeSpan(1, 59, 59)), "2h"},
        {formatTimeMediumLeft(3725), "1h 3m"},
        {formatTimeMediumLeft(TimeSpan(23, 59, 30)), "1d"},
        {formatTimeMediumLeft(all), "1d 3h"},
        {formatTimeMediumLeft(TimeSpan::fromSeconds(44.5)), "45s"},
        {formatTimeShortTimer(all), "1 d 02:03:04"},
        {formatTimeShortTimer(TimeSpan(0, 0, 4)), "00:00:04"},
        {formatTimeLong(TimeSpan(1, 2, 5)), "01:02:05"},
        {formatTimeLong(360000), "100:00:00"},
        {formatTimeLong(65), "01:05"},
        {formatTimeLongTimer(TimeSpan(2, 0, 7)), "2 hours 00:07"},
        {formatTimeLongTimer(TimeSpan(0, 5, 7)), "00:05:07"},
        {formatTimeOneWord(TimeSpan(24, 0, 0)), "24 h"},
        {formatTimeOneWord(TimeSpan(0, 0, 30)), "1 m"},
        {formatTimeLeft(TimeSpan()), "just now"},
        {formatTimeLeft(TimeSpan(0, 5, 0)), "5m ago"},
        {formatTimeLeft(all), "2h 3m ago"},
        {formatTimeLeft(TimeSpan(2, 0, 0)), "2h ago"},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Texts, UnitsOfTheScriptsWithoutSpacesStandRightAfterTheirNumber) {
    using namespace TimeFormatter;
    // 6 * 24 + 23 = 167 hours, so the timer must split off 6 days and keep 23:03:31.
    const TimeSpan week(6 * 24 + 23, 3, 31);
    const struct {
        const char* locale;
        const char* days;
        /// The number for a text that writes the day's word itself ("{0}日後").
        const char* bareDays;
        const char* timer;
        const char* oneWord;
    } cases[] = {
        {"ja_JP", "30日", "30", "6日 23:03:31", "2時間"},
        {"zh_CN", "30天", "30", "6天 23:03:31", "2小时"},
        {"ko_KR", "30일", "30", "6일 23:03:31", "2시간"},
        {"de_DE", "30 Tage", "30 ", "6 T 23:03:31", "2 h"},
    };
    for (const auto& c : cases) {
        useLocale(c.locale);
        // With one argument the number counts days; with the flag it counts seconds, hence 30 *
        // 86400 for the same 30 days.
        EXPECT_EQ(formatTimeDays(30), c.days) << c.locale;
        EXPECT_EQ(formatTimeDays(30 * 86400, false), c.bareDays) << c.locale;
        EXPECT_EQ(formatTimeShortTimer(week), c.timer) << c.locale;
        // Only the largest unit is shown, and the half hour is cut off, not rounded up.
        EXPECT_EQ(formatTimeOneWord(TimeSpan(2, 30, 0)), c.oneWord) << c.locale;
    }
}

TEST_F(Texts, RussianUnitsDeclineAndSurviveAMissingText) {
    const auto days = [](const List<int>& counts) {
        return text::join(counts.map([](int count) { return TimeFormatter::formatTimeDays(count); }), ", ");
    };
    useLocale("ru_RU");
    // The last digits choose the form: 21 goes with 1 and 4 with 2 to 4, but 12 and 111 take the
    // form of 0, as the teens are an exception.
    EXPECT_EQ(days({21, 4, 0, 12, 111}), "21 день, 4 дня, 0 дней, 12 дней, 111 дней");
    // An empty file leaves Russian without any texts, so the units come from English and must
    // still fit the count.
    download("localization", "ru_RU", deflated("{}"));
    useLocale("ru_RU");
    EXPECT_EQ(days({1, 5}), "1 day, 5 days");
}

TEST_F(Texts, Places) {
    useLocale("en_US");
    // The last two digits are tested before the last one: 111, 112 and 113 end in "th", although
    // 101 takes "st" and 23 takes "rd".
    EXPECT_EQ(text::join(List<int>{1, 2, 12, 23, 101, 111, 112, 113}.map(PositionFormatter::FormatPosition), " "),
              "1st 2nd 12th 23rd 101st 111th 112th 113th");
    // Each language writes its own ordinal; none leaves a bare number that a sentence would read as a count.
    const std::pair<const char*, const char*> firstAndSecond[] = {
        {"de_DE", "1. 2."},   {"en_QZ", "1st 2nd"}, {"es_ES", "1.º 2.º"},     {"fr_FR", "1er 2e"},
        {"it_IT", "1° 2°"},   {"ja_JP", "1位 2位"}, {"ko_KR", "1위 2위"},     {"pt_BR", "1º 2º"},
        {"ru_RU", "1-е 2-е"}, {"tr_TR", "1. 2."},   {"zh_CN", "第1名 第2名"}, {"zh_TW", "第1名 第2名"},
    };
    // Together with en_US above, the table covers the 13 codes of Locale::allLocals().
    for (const auto& [locale, expected] : firstAndSecond) {
        useLocale(locale);
        EXPECT_EQ(text::join(List<int>{1, 2}.map(PositionFormatter::FormatPosition), " "), expected) << locale;
    }
}

TEST(ProfanityFilter, SeesThroughDisguises) {
    // The list is cleaned on entry: the trailing "\r" must go or "bilge" would never match, and
    // the empty word must not match everything. "c++" must not shrink to a single "c", or "ccc"
    // would be refused.
    const ProfanityFilter filter({"заноза", "bilge\r", "", "c++"});
    // Case, separators, repeated letters, lookalikes such as 3, @ and (), and letters around the
    // word don't hide it.
    for (const char* bad : {"ЗАНОЗА", "3aн03a", "з а-н_о з.а", "з@н()за", "ззааанозами", "the BILLLGErat"}) {
        EXPECT_FALSE(filter.IsFine(bad)) << bad;
    }
    for (const char* fine : {"", "занавес", "bridge", "ccc"}) {
        EXPECT_TRUE(filter.IsFine(fine)) << fine;
    }
    // The disguised word, with its dots and the "!", becomes six stars and a space; the double
    // space before it is kept.
    EXPECT_EQ(filter.UpdateProfanityString("you  b.i.l.g.e!"), "you  ****** ");
}

TEST_F(Texts, TheSharedFilterAddsEnglishToItsLocale) {
    const auto english = ProfanityFilter::Instance("en_US");
    EXPECT_EQ(ProfanityFilter::Instance("en_US"), english);
    EXPECT_TRUE(english->IsFine("ублюдок"));
    // The Russian filter knows both languages, the English one only its own.
    EXPECT_FALSE(ProfanityFilter::Instance("ru_RU")->IsFine("ублюдок"));
    EXPECT_FALSE(ProfanityFilter::Instance("ru_RU")->IsFine("bastard"));
    // The shared filters would otherwise live on into later tests.
    ProfanityFilter::Dispose();
}

TEST(DateTimeHelper, SchedulesCountFromTheCurrentDay) {
    const DateTime wednesday(2019, 5, 15, 14, 30);
    // Parts apply from left to right to the start of the current day, so a date after a time
    // resets it to midnight. A weekday may be today even if the hour has passed: Wednesday 10:00
    // stays on the 15th although it is 14:30. A month already over moves to next year and keeps
    // the day, shortened if need be: January 31 plus February 2020 gives the 29th. An impossible
    // hour leaves the current day's start, an impossible date gives DateTime().
    const std::pair<const char*, DateTime> cases[] = {
        {"Friday  18:00:00", {2019, 5, 17, 18}},
        {"Wednesday 10:00:00", {2019, 5, 15, 10}},
        {"Monday", {2019, 5, 20}},
        {"March", {2020, 3, 15}},
        {"May 3", {2019, 5, 17}},
        {"2020-01-31 February", {2020, 2, 29}},
        {"12:00:00 2019-06-01", {2019, 6, 1}},
        {"friday 25:00:00", {2019, 5, 15}},
        {"2019-02-30", DateTime()},
    };
    for (const auto& [schedule, expected] : cases) {
        EXPECT_EQ(DateTimeHelper::parse(schedule, wednesday), expected.unixSeconds()) << schedule;
    }
    EXPECT_EQ(DateTimeHelper::getKeyMonthName({2019, 9, 1}), "other/time/sep");
}

} // namespace
} // namespace tw
