#include "../ui/CanvasTest.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace tw {
namespace {

TEST(RichTextTags, OnlyWellFormedTagsDisappear) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</b>c", "abc"},
        {"</color>a<br>b", "a\nb"},
        {"1 < 2 > 0 <epic>x<b", "1 < 2 > 0 <epic>x<b"},
        {"<<b>a", "<a"},
        {"<color=#12>a<size=big>b<size=nan>", "<color=#12>a<size=big>b<size=nan>"},
        {"<noparse><b></noparse><b>a<noparse><i>", "<b>a<i>"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(RichText::stripTags(source), shown);
    }
    const std::string hostile = "</noparse><size=900>Ann<noparse>";
    EXPECT_EQ(RichText::stripTags("<b>" + RichText::escape(hostile) + "</b>"), hostile);
}

TEST(RichTextTags, StylesNestAndLastWhenLeftOpen) {
    TextSpanStyle base;
    base.size = 40;
    const auto characters =
        RichText::parse("<size=+20>a<color=#FF0000><size=50%>b</size>c</size><alpha=#00>d</color><size=99999>e", base)
            .characters;
    ASSERT_EQ(characters.size(), 5u);
    const float sizes[] = {60, 20, 60, 40, 1000};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        EXPECT_EQ(characters[i].style.size, sizes[i]) << i;
        EXPECT_EQ(characters[i].style.color == Color::red(), i >= 1 && i <= 3) << i;
        EXPECT_EQ(characters[i].style.alpha, i < 3 ? 1 : 0) << i;
    }
}

class Labels : public CanvasTest {
protected:
    Ref<Text> label(const std::string& text, Vec2 size) {
        show("- {name: Label, size: 100, Text: {fontSize: 40, alignment: topLeft}}");
        const Ref<Text> made = get<Text>("Label");
        made->rectTransform()->setSize(size);
        made->setText(text);
        return made;
    }

    /// How many characters each line has.
    static List<int> lineLengths(const Text& text) {
        List<int> lengths{0};
        for (int i = 0; i < text::length(text.shownText()); ++i) {
            if (i > 0 && text.caretRect(i).y != text.caretRect(i - 1).y) {
                lengths.push_back(0);
            }
            ++lengths.back();
        }
        return lengths;
    }
};

TEST_F(Labels, LinesBreakWhereTheScriptAllows) {
    const Ref<Text> text = label("", {170, 400});
    const std::pair<std::string, List<int>> cases[] = {
        {"salt and pepper", {9, 6}},
        {"a\n\nb", {2, 1, 1}},
        {"aa bbb\u00A0ccc", {3, 7}},
        {"MMMMMMMMMM", {4, 4, 2}},
        {"pay 12 345", {4, 6}},
        {"pay 12 34", {7, 2}},              // a number's groups of thousands stay together
        {"go in 30 days", {6, 7}},          // and a number with the word that it counts
        {"up 1\u00A0–\u00A02 000", {3, 9}}, // and a range held by no-break spaces too
        // Japanese and Chinese break between words and phrases, never inside one, and a comma stays with its phrase.
        {"風が吹けば船は出る", {2, 3, 4}},
        {"風が吹け、船", {2, 4}},
        {"金幣不足，請購買", {2, 4, 2}},
        // Where the dictionary knows too little, a compound and a verb's ending still hold together.
        {"今日の乗組員", {3, 3}},
    };
    for (const auto& [source, lengths] : cases) {
        text->setText(source);
        EXPECT_EQ(lineLengths(*text), lengths) << source;
    }
    text->rectTransform()->setSize({250, 400});
    text->setText("旗を見ましょう");
    EXPECT_EQ(lineLengths(*text), (List<int>{2, 5}));
}

TEST_F(Labels, PreferredSizesAreReadyAtOnceAndHoldTheText) {
    const Ref<Text> text = label("Forty barrels of <b>grog</b>", {200, 10});
    EXPECT_EQ(text->preferredHeight(), 150);
    EXPECT_EQ(overflowingLabels().count(), 1);
    text->rectTransform()->setSize({text->preferredWidth(), 50});
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_EQ(overflowingLabels().count(), 0);
    text->rectTransform()->setAnchoredPosition({1024, 0});
    EXPECT_EQ(overflowingLabels().count(), 1) << "half off the screen";

    text->setText("<line-height=200%>a\n<size=80>b");
    EXPECT_NEAR(text->preferredHeight(), 40 * 0.97 + 2 * (40 * 0.28 + 80 * 0.97) + 80 * 0.28, 0.01);
}

TEST_F(Labels, BestFitShrinksRatherThanCutAWordAndTheEllipsisTakesTheRest) {
    const Ref<Text> text = label("Quartermaster", {200, 200});
    text->setBestFit(true);
    const float fitted = text->fittedFontSize();
    EXPECT_EQ(text->lineCount(), 1);
    text->setEllipsis(true);
    EXPECT_FALSE(text->shortened()) << "a word that fits has no ellipsis";
    text->setEllipsis(false);
    EXPECT_GT(text->preferredWidth() * (fitted + 1) / 40, 200) << "one size more would not fit";

    // A word of a script that sets no spaces is a word too: the label shrinks rather than break it.
    text->setText("レベルアップ");
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_LT(text->fittedFontSize(), 40);

    text->setText(text::repeat("far too many words ", 20));
    EXPECT_EQ(text->fittedFontSize(), text->minFontSize());
    EXPECT_TRUE(text->overflows());
    EXPECT_FALSE(text->shortened());
    text->setEllipsis(true);
    EXPECT_FALSE(text->overflows());
    EXPECT_TRUE(text->shortened()) << "the lines that have no room are left out";
    text->setWrap(false);
    EXPECT_FALSE(text->overflows());
    EXPECT_TRUE(text->shortened());
}

// A word longer than its line even at the least size ("Сокрушительн / ый") takes a smaller size still; a Japanese
// or Chinese phrase that long breaks between its characters instead, where its rules let a line begin.
TEST_F(Labels, AWordTooLongAtTheLeastSizeShrinksFurtherAndAPhraseBreaksBetweenCharacters) {
    const Ref<Text> text = label("", {100, 400});
    text->setBestFit(true);
    text->setMinFontSize(34);
    const float wordAt40 = text->preferredWidthOf("Сокрушительный");
    text->rectTransform()->setSize({wordAt40 * 30 / 40, 400});
    text->setText("Сокрушительный удар");
    EXPECT_FALSE(text->cutsAWord());
    EXPECT_EQ(lineLengths(*text), (List<int>{15, 4}));
    EXPECT_LE(text->fittedFontSize(), 30);
    EXPECT_GT(text->fittedFontSize(), 28) << "no smaller than the word needs";

    // One word of katakana, far wider than its box at the least size.
    const std::string phrase = "ボーナスアップデートー";
    text->rectTransform()->setSize({34 * 4.5f, 400});
    text->setText(phrase);
    EXPECT_EQ(text->fittedFontSize(), 34);
    EXPECT_FALSE(text->cutsAWord());
    const List<int> lengths = lineLengths(*text);
    EXPECT_GT(lengths.count(), 2);
    const std::u32string characters = text::toCodePoints(phrase);
    std::size_t lineStart = 0;
    for (const int length : lengths) {
        EXPECT_NE(characters[lineStart], U'ー') << "a line starts with the mark that lengthens a sound";
        lineStart += std::size_t(length);
    }
}

TEST_F(Labels, FallbackFontsCoverOtherScriptsAndEmoji) {
    for (const char32_t character : std::u32string(U"Жğ船항の⚓🦜")) {
        EXPECT_NE(Font::standard()->find(character, false, false).glyph, 0u) << int(character);
    }
}

// The Korean title face maps the ideographs to glyphs without strokes: the names of the Chinese and Japanese languages
// are drawn by the next face that has them, never as blanks.
TEST_F(Labels, ACharacterThatAFaceDrawsAsNothingIsDrawnByTheNextFace) {
    const Ptr<Font> korean = Assets::load<Font>("Fonts/ko_KR/Title");
    for (const bool bold : {false, true}) {
        for (const char32_t character : std::u32string(U"日本語繁體中文简体한")) {
            const FontGlyph found = korean->find(character, bold, false);
            ASSERT_NE(found.glyph, 0u) << int(character);
            EXPECT_GT(found.face->rasterize({.glyph = found.glyph, .size = 40}).width, 0) << int(character);
        }
    }
    EXPECT_NE(korean->find(U' ', false, false).glyph, 0u) << "a space is still the face's own";
}

TEST_F(Labels, OtherScriptsAndMarksFindAFontAndARightToLeftRunReadsRightToLeft) {
    // Hebrew, Arabic in the forms that its letters take in a word, and a letter with a combining accent.
    for (const char* source : {"\u05E9\u05DC\u05D5\u05DD", "\u0633\u0644\u0627\u0645 \u0644\u0627", "Cafe\u0301"}) {
        SCOPED_TRACE(source);
        const TextLayout layout(RichText::literal(source, {.size = 40}), *Font::standard());
        for (const PlacedGlyph& glyph : layout.place({{900, 100}}).glyphs) {
            EXPECT_TRUE(!glyph.face || glyph.glyph != 0) << "no box";
        }
    }
    const Ref<Text> text = label("ab \u05E9\u05DC\u05D5\u05DD cd", {900, 100});
    const auto xOf = [&](int index) { return text->caretRect(index).x; };
    EXPECT_LT(xOf(0), xOf(1));
    EXPECT_LT(xOf(1), xOf(6)) << "the Hebrew word stands after the Latin letters";
    EXPECT_GT(xOf(3), xOf(4)) << "and reads from right to left";
    EXPECT_GT(xOf(4), xOf(5));
    EXPECT_GT(xOf(5), xOf(6));
    EXPECT_LT(xOf(3), xOf(8)) << "and the Latin letters after it stand after it";
    EXPECT_LT(xOf(8), xOf(9));
}

TEST_F(Labels, OnlyTheLinkedWordsAreALink) {
    const Ref<Text> text = label("Read <link=\"https://example.org/?a=b\">the terms</link> now", {800, 100});
    const auto linkAtCharacter = [&](int index) {
        return text->linkAt(text->transform()->transformPoint(Vec3(text->caretRect(index).center() + Vec2(4, 0))).xy());
    };
    EXPECT_EQ(linkAtCharacter(6), "https://example.org/?a=b");
    EXPECT_EQ(linkAtCharacter(2), std::nullopt);
    EXPECT_EQ(linkAtCharacter(16), std::nullopt);
}

} // namespace
} // namespace tw
