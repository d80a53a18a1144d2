/*
 * Applies a list of text styles once, when the component is created. Each entry leads from its
 * target object to a text label, and the label's canvas decides which parts of the style are used.
 * Faces come from static slots that `loadFonts` fills through `singleInstance`, and `toFont` picks
 * one of them. `toFont` and `letterCaseOf` both throw for a number outside their enum.
 */
#include "game/gui/controls/text/PregenerateTextStyle.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace tw {

namespace {

LetterCase letterCaseOf(CustomFontStyle style) {
    switch (style) {
    case CustomFontStyle::Normal:
        return LetterCase::Normal;
    case CustomFontStyle::SmallCaps:
        return LetterCase::SmallCaps;
    case CustomFontStyle::AllCaps:
        return LetterCase::AllCaps;
    }
    // Reached by a number between the named ones, such as 5, since the styles are 0, 10 and 20.
    throw std::out_of_range("fontStyle: " + std::to_string(static_cast<int>(style)) + " names no letter style");
}

} // namespace

TW_ENUM_VALUES(CustomFont, CondensedSemibold, ExtraSemibold, RegularItalic, SemiboldItalic, CondensedBold);
TW_ENUM_VALUES(CustomFontStyle, Normal, SmallCaps, AllCaps);
// Each number is the size itself, as `whenCreated` casts it straight to the font size: `F54` gives
// 54.
TW_ENUM_VALUES(CustomFontSize, Preserve, F36, F38, F40, F44, F50, F52, F54, F55, F56, F60, F70, F72, F75, F80);
TW_STRUCT_FIELDS(CustomGUITextStyle, target, font, fontSize, fontStyle);
TW_FIELDS(PregenerateTextStyle, _customTextItems);

Ptr<Font> PregenerateTextStyle::_semibold;
Ptr<Font> PregenerateTextStyle::_extra;
Ptr<Font> PregenerateTextStyle::_regularItalic;
Ptr<Font> PregenerateTextStyle::_semiboldItalic;
Ptr<Font> PregenerateTextStyle::_bold;

void PregenerateTextStyle::singleInstance(Ptr<Font>& instance, const std::string& path) {
    // A load that yields null leaves the slot empty, so the next call tries again.
    if (!instance) {
        instance = Assets::load<Font>(path);
    }
}

void PregenerateTextStyle::loadFonts() {
    singleInstance(_semibold, "GUI/Fonts/PN-Condensed-Semibold");
    singleInstance(_extra, "GUI/Fonts/PN-Extra-Condensed-Semibold");
    singleInstance(_regularItalic, "GUI/Fonts/PN-Condensed-Regular-Italic");
    singleInstance(_semiboldItalic, "GUI/Fonts/PN-Condensed-Semibold-Italic");
    singleInstance(_bold, "GUI/Fonts/PN-Condensed-Bold");
}

Ptr<Font> PregenerateTextStyle::toFont(CustomFont customFont) {
    // Callers can come here before any component has been created, so the slots are filled first.
    loadFonts();
    switch (customFont) {
    case CustomFont::CondensedSemibold:
        return _semibold;
    case CustomFont::ExtraSemibold:
        return _extra;
    case CustomFont::RegularItalic:
        return _regularItalic;
    case CustomFont::SemiboldItalic:
        return _semiboldItalic;
    case CustomFont::CondensedBold:
        return _bold;
    }
    throw std::out_of_range("font: " + std::to_string(static_cast<int>(customFont)) + " names no face");
}

// A label of a world canvas keeps the face that it was made with for the world and takes the letter style; any other
// takes the face. Both take the size.
void PregenerateTextStyle::whenCreated() {
    // Loads the faces even when the list is empty or names only world labels, which never reach
    // `toFont`.
    loadFonts();
    for (const CustomGUITextStyle& style : _customTextItems) {
        // An entry with no target, or whose target has no text component, is skipped without
        // stopping the rest.
        const Ref<Text> label = style.target ? style.target->getComponent<Text>() : nullptr;
        if (!label) {
            continue;
        }
        const Ref<Canvas> canvas = label->canvas();
        // A label without a canvas counts as not in the world and takes the face.
        const bool inWorld = canvas && canvas->mode() == CanvasMode::World;
        if (!inWorld) {
            label->setFont(toFont(style.font));
        }
        if (style.fontSize != CustomFontSize::Preserve) {
            label->setFontSize(static_cast<float>(style.fontSize));
        }
        if (inWorld) {
            // The letter style is looked up for world labels only, so an out-of-range one on
            // another label goes unnoticed.
            label->setLetterCase(letterCaseOf(style.fontStyle));
        }
    }
}

} // namespace tw
