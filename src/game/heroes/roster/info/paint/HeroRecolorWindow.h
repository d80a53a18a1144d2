#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class ColorItem;
class PaginationPanel;
class PayElement;
class Text;
struct GearData;
struct GearWrapper;

/// The palette for one paint slot. It only speaks over the bus: the hero screen previews, buys and saves.
class HeroRecolorWindow : public GameplayWindow {
    TW_CLASS(HeroRecolorWindow, GameplayWindow);

    HeroRecolorWindow();
    ~HeroRecolorWindow() override;

    UIMode uiMode() const override { return UIMode::None; }

    /// The palette must hold the default colour.
    void update(List<Ptr<GearWrapper>> palette, const Ptr<GearData>& savedPaint, Vec2 pointPosition, int slotNum);
    void clickItmColor(const Ptr<GearWrapper>& entry);

protected:
    void whenCreated() override;
    void whenEnabled() override { _afterSaveClose = false; }
    void closeImpl() override;

private:
    int missingCount() const;
    Ptr<GearData> selectedGear() const;
    void onPageChanged(int page);
    void setDataOnGrid(int first, int last);
    void showSelection();
    void onColorChange();
    void showButtons();
    void buy();
    void onColorChangeSave();

    Ref<Text> _nameText;
    Ref<ColorItem> _selectColor;
    Ref<RectTransform> _colorPoint;
    Ref<ColorItem> _newPoint;
    Ref<SceneObject> _inventory;
    Ref<PaginationPanel> _pagination;
    Ref<SceneObject> _defaultChange;
    Ref<Button> _changeColor;
    Ref<Text> _changeColorTxt;
    /// Its price element crosses out the undiscounted price and lays out its own discount row.
    Ref<PayElement> _buyButton;
    std::string DefultColorLoc = "dialog/recolor_window/color_selected_default";
    int _gridPageCount = 15;

    int _slotNum = 0;
    /// The id of the slot's saved paint, all that is read of it.
    std::string _savedId;
    List<Ptr<GearWrapper>> _inventoryList;
    List<Ref<ColorItem>> _palette;
    /// The selection's missing units (`missingCount`) and its tier follow from the entry: palette entries stand at
    /// their first tier.
    Ptr<GearWrapper> _selected;
    bool _afterSaveClose = false;
};

} // namespace tw
