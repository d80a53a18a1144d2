#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Font;

enum class CustomFont {
    CondensedSemibold = 0,
    ExtraSemibold = 10,
    RegularItalic = 20,
    SemiboldItalic = 30,
    CondensedBold = 40
};
TW_ENUM(CustomFont);

enum class CustomFontStyle { Normal = 0, SmallCaps = 10, AllCaps = 20 };
TW_ENUM(CustomFontStyle);

/// A size in interface units; `Preserve` keeps the label's own.
enum class CustomFontSize {
    Preserve = 0,
    F36 = 36,
    F38 = 38,
    F40 = 40,
    F44 = 44,
    F50 = 50,
    F52 = 52,
    F54 = 54,
    F55 = 55,
    F56 = 56,
    F60 = 60,
    F70 = 70,
    F72 = 72,
    F75 = 75,
    F80 = 80
};
TW_ENUM(CustomFontSize);

/// One label of a template's style list.
struct CustomGUITextStyle {
    Ref<SceneObject> target;
    CustomFont font = CustomFont::CondensedSemibold;
    CustomFontSize fontSize = CustomFontSize::Preserve;
    CustomFontStyle fontStyle = CustomFontStyle::Normal;
};
TW_STRUCT(CustomGUITextStyle);

/// Gives the labels that its template lists one of the interface's five type faces and a size when it is created; a
/// label in the world takes a size and a letter style instead. The five faces are loaded by the first one made and
/// shared by all after.
class PregenerateTextStyle : public Component {
    TW_CLASS(PregenerateTextStyle, Component);

    /// Throws `std::out_of_range` for a value that names no face.
    static Ptr<Font> toFont(CustomFont customFont);
    /// Fills an empty slot from the packaged font of that name; a filled one stays as it is.
    static void singleInstance(Ptr<Font>& instance, const std::string& path);

protected:
    /// A face or letter style out of range stops here, and the entries after it keep their looks.
    void whenCreated() override;

private:
    static void loadFonts();

    List<CustomGUITextStyle> _customTextItems;

    static Ptr<Font> _semibold;
    static Ptr<Font> _extra;
    static Ptr<Font> _regularItalic;
    static Ptr<Font> _semiboldItalic;
    static Ptr<Font> _bold;
};

} // namespace tw
