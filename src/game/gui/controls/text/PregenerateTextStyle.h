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

struct CustomGUITextStyle {
    Ref<SceneObject> target;
    CustomFont font = CustomFont::CondensedSemibold;
    /// 0 keeps the size.
    int fontSize = 0;
    CustomFontStyle fontStyle = CustomFontStyle::Normal;
};
TW_STRUCT(CustomGUITextStyle);

/// Gives the labels that its template lists one of the interface's five type styles, when it is created.
class PregenerateTextStyle : public Component {
    TW_CLASS(PregenerateTextStyle, Component);

protected:
    void whenCreated() override;

private:
    List<CustomGUITextStyle> _customTextItems;
};

} // namespace tw
