#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class RectTransform;
class Text;
struct GOHero;

/// A small card of a battle hero: its picture, name, damage and health. The template is
/// "GUI/Widgets/GUIBattleHeroInfo"; a tap on it goes no further.
class GUIBattleHeroInfo : public GUIView {
    TW_CLASS(GUIBattleHeroInfo, GUIView);

    void setValues(const Ptr<GOHero>& hero);

private:
    Ref<RectTransform> portraitPlace;
    Ref<Text> heroNameText;
    Ref<Text> heroDamageText;
    Ref<Text> heroHPText;
};

} // namespace tw
