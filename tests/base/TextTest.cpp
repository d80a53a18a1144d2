#include "base/Text.h"

#include "base/Format.h"
#include "base/Regex.h"

#include <gmock/gmock.h>

#include <tuple>

namespace tw {
namespace {

using testing::ElementsAre;

TEST(Format, NumbersFollowTheirPatterns) {
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},
        {1.0 / 3, "", "0.333333333333333"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {0.0001, "", "0.0001"},
        {-0.0, "", "0"},
        {INT64_MIN, "D2", "-9223372036854775808"},
        {-5, "D2", "-05"},
        {0, "D1", "0"},
        {10, "X2", "0A"},
        {-1, "x", "ffffffff"},
        {2.675, "F2", "2.68"},
        {0.5, "F0", "1"},
        {-0.004, "F2", "0.00"},
        {999.996f, "N", "1,000.00"},
        {1234567, "N0", "1,234,567"},
        {0.256, "P1", "25.6 %"},
        {7, "00", "07"},
        {2.5, "0.##", "2.5"},
        {2.999, "0.##", "3"},
        {0.05, "0.0", "0.1"},
        {-12.345, "0.0x", "-12.3x"},
        {1234567, "#,0", "1,234,567"},
        {12500, "### ### ###", " 12 500"},
        {0.25, "0%", "25%"},
    };
    for (const auto& [value, pattern, expected] : cases) {
        EXPECT_EQ(toString(value, pattern), expected) << pattern;
    }
}

TEST(Format, FillsPlaceholdersAndRefusesBadPatterns) {
    EXPECT_EQ(format("{1}{{{0}}}[{2,3}|{2,-3}|{0, 1}]{3}", 5, true, "ж", std::optional<int>()), "True{5}[  ж|ж  |5]");
    for (const char* pattern : {"{1}", "{-1}", "{0", "0}", "{name}", "{0,x}", "{0,99999999}", "{0:D}"}) {
        EXPECT_THROW(format(pattern, 1.5), Error) << pattern;
    }
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(text::length("aЖ😀\xFF"), 4);
    EXPECT_EQ(text::substring("aЖ😀b", 1, 2), "Ж😀");
    EXPECT_THROW(text::substring("aЖ", 1, 2), Error);
    EXPECT_THROW(text::substring("aЖ", -1), Error);
    EXPECT_EQ(text::truncate("Жук", 2), "Жу");
    EXPECT_EQ(text::indexOf("Жук", "к"), 2);
    EXPECT_EQ(text::trim("\u3000 Жук\u00A0\n"), "Жук");
    EXPECT_EQ(text::toUpper("жук i"), "ЖУК I");
    // Shown in capitals, a word takes its language's own: the Turkish dotted i keeps its dot.
    for (const auto& [word, locale, upper] : {std::tuple("Nadir", "tr_TR", "NADİR"),
                                              {"Nadir", "en_US", "NADIR"},
                                              {"Straße", "de_DE", "STRASSE"},
                                              {"ιστορία", "el", "ΙΣΤΟΡΙΑ"}}) {
        EXPECT_EQ(text::toUpper(word, locale), upper) << locale;
    }
    EXPECT_LT(text::collate("apple", "Banana"), 0);
}

// A count takes the form of its language's plural category, counted among those the language has.
TEST(Text, ACountPicksItsLanguagesPluralForm) {
    struct Case {
        const char* locale;
        std::int64_t count;
        int form;
    };
    for (const Case& each : {Case{"en_US", 1, 0},
                             {"en_US", 0, 1},
                             {"en_US", 21, 1},
                             {"fr_FR", 0, 0},
                             {"fr_FR", 1, 0},
                             {"fr_FR", 2, 2},
                             {"es_ES", 1, 0},
                             {"es_ES", 5, 2},
                             {"it_IT", 1, 0},
                             {"pt_BR", 0, 0},
                             {"ru_RU", 1, 0},
                             {"ru_RU", 3, 1},
                             {"ru_RU", 5, 2},
                             {"ru_RU", 11, 2},
                             {"ru_RU", 21, 0},
                             {"ja_JP", 1, 0},
                             {"zh_CN", 7, 0},
                             {"tr_TR", 2, 1}}) {
        EXPECT_EQ(text::pluralIndex(each.count, each.locale), each.form) << each.locale << " " << each.count;
    }
}

// A percent reads as its language writes it: its decimal separator, its space or none, its side of the sign.
TEST(Text, APercentTakesItsLanguagesSeparatorSpaceAndSide) {
    for (const auto& [locale, shown] : {std::pair("en_US", "10.8%"),
                                        {"de_DE", "10,8\u00A0%"},
                                        {"fr_FR", "10,8\u00A0%"},
                                        {"es_ES", "10,8\u00A0%"},
                                        {"it_IT", "10,8%"},
                                        {"pt_BR", "10,8%"},
                                        {"ru_RU", "10,8\u00A0%"},
                                        {"tr_TR", "%10,8"},
                                        {"ja_JP", "10.8%"}}) {
        EXPECT_EQ(text::formatPercent(10.8, 0, 1, locale), shown) << locale;
    }
    EXPECT_EQ(text::formatPercent(3, 1, 1, "en_US"), "3.0%");
    EXPECT_EQ(text::formatPercent(12.25, 0, 1, "en_US"), "12.2%") << "halves to even";
}

// Money reads as a phone's store writes it for each language: the side and the name of its sign, the separator.
TEST(Text, MoneyTakesItsLanguagesSignSideAndSeparator) {
    for (const auto& [locale, shown] : {std::pair("en_US", "$0.99"),
                                        {"de_DE", "0,99\u00A0$"},
                                        {"fr_FR", "0,99\u00A0$US"},
                                        {"es_ES", "0,99\u00A0US$"},
                                        {"pt_BR", "US$\u00A00,99"},
                                        {"ko_KR", "US$0.99"},
                                        {"tr_TR", "$0,99"}}) {
        EXPECT_EQ(text::formatMoney(0.99, "USD", locale), shown) << locale;
    }
    EXPECT_EQ(text::formatMoney(1234.5, "USD", "de_DE"), "1.234,50\u00A0$");
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(text::split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(text::splitAny(" a, b", ", ", text::Split::RemoveEmpty), ElementsAre("a", "b"));
    EXPECT_EQ(text::replace("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(text::replace("abc", "", "x"), "abc");
}

TEST(Text, ParsesWholeTextsOnly) {
    EXPECT_EQ(text::tryParseInt(" +12 "), 12);
    EXPECT_EQ(text::tryParseDouble("-.5e1"), -5.0);
    for (const char* bad : {"", " ", "+", "+-1", "1x", "1.0", "2147483648"}) {
        EXPECT_EQ(text::tryParseInt(bad), std::nullopt) << bad;
    }
    for (const char* bad : {"nan", "inf", "1,5", "1e999"}) {
        EXPECT_THROW(text::parseDouble(bad), Error) << bad;
    }
}

TEST(Text, Base64) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, encoded] : cases) {
        EXPECT_EQ(text::toBase64(bytes), encoded);
        EXPECT_EQ(text::fromBase64(encoded), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Z*g="}) {
        EXPECT_THROW(text::fromBase64(bad), Error) << bad;
    }
}

TEST(Text, ExcerptsAreSafeToLog) {
    using namespace std::string_literals;
    const std::pair<std::string, const char*> cases[] = {
        {"{'a'", "{'a'"},        {"\x01\n\xFF\\"s, "\\x01\\x0a\\xff\\x5c"}, {"x\0y"s, "x\\x00y"},
        {"abcdefgh", "abcd..."}, {"caf\xC3\xA9!", "caf\\xc3..."},
    };
    for (const auto& [bytes, excerpt] : cases) {
        EXPECT_EQ(text::excerpt(bytes, 4), excerpt) << bytes;
    }
}

TEST(Regex, MatchesUnicodeText) {
    const Regex pair(R"((ж\w*)=(\d+)?)", Regex::Case::Ignore);
    EXPECT_EQ(pair.replace("я ЖУК=1, жаба=", "$2<$1"), "я 1<ЖУК, <жаба");
    EXPECT_THAT(Regex(",\\s*").split("ж, b,"), ElementsAre("ж", "b", ""));
    EXPECT_TRUE(Regex(Regex::escape("}{|-()")).isMatch("a}{|-()"));
    EXPECT_FALSE(pair.isMatch(""));
    EXPECT_THROW(Regex("("), Error);
}

} // namespace
} // namespace tw
