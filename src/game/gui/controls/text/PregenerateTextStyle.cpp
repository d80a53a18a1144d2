#include "game/gui/controls/text/PregenerateTextStyle.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

namespace tw {

namespace {

LetterCase letterCaseOf(CustomFontStyle style) {
    switch (style) {
    case CustomFontStyle::SmallCaps:
        return LetterCase::SmallCaps;
    case CustomFontStyle::AllCaps:
        return LetterCase::AllCaps;
    default:
        return LetterCase::Normal;
    }
}

void apply(const CustomGUITextStyle& style, Text& label) {
    const bool heading = style.font == CustomFont::ExtraSemibold;
    label.setFont(Assets::load<Font>(heading ? "Fonts/Title" : "Fonts/Body"));
    label.setBold(!heading && style.font != CustomFont::RegularItalic);
    label.setItalic(style.font == CustomFont::RegularItalic || style.font == CustomFont::SemiboldItalic);
    label.setLetterCase(letterCaseOf(style.fontStyle));
    if (style.fontSize != 0) {
        label.setFontSize(style.fontSize);
    }
}

} // namespace

TW_ENUM_VALUES(CustomFont, CondensedSemibold, ExtraSemibold, RegularItalic, SemiboldItalic, CondensedBold);
TW_ENUM_VALUES(CustomFontStyle, Normal, SmallCaps, AllCaps);
TW_STRUCT_FIELDS(CustomGUITextStyle, target, font, fontSize, fontStyle);
TW_FIELDS(PregenerateTextStyle, _customTextItems);

void PregenerateTextStyle::whenCreated() {
    for (const CustomGUITextStyle& style : _customTextItems) {
        if (const Ref<Text> label = style.target->getComponent<Text>()) {
            apply(style, *label);
        }
    }
}

} // namespace tw
