#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class HeroRecolorWindow;

class ColorItem;
class IGearModel;
class Text;
struct GearData;
struct GearWrapper;
struct GOHero;

/// One colour point for each of a hero's paint slots. A tap on one opens the palette.
class HeroCustomizationWindow : public GameplayWindow {
    TW_CLASS(HeroCustomizationWindow, GameplayWindow);

    HeroCustomizationWindow();
    ~HeroCustomizationWindow() override;

    UIMode uiMode() const override { return UIMode::None; }

    /// One recolouring uses up `needRecolor` units of a paint.
    void init(const Ptr<GOHero>& hero, int needRecolor);
    void refreshPoints();
    void showRecolorWindow(int slotNum);

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDestroyed() override;

private:
    void fillRecolorWindow();
    Ptr<GearData> wornPaint(int slotNum) const;
    List<Ptr<GearWrapper>> palette() const;

    Ref<Text> _title;
    Ref<Text> faction;
    List<Ref<RectTransform>> _colorPoints;

    LazyInjection<IGearModel> _gearModel;
    List<Ref<ColorItem>> _items;
    /// Its name and customization points; the slots' paints are read from the player document when needed.
    Ptr<GOHero> _hero;
    int _needRecolor = 0;
    int _slotNum = 0;
    Ref<HeroRecolorWindow> _recolorWindow;
};

} // namespace tw
