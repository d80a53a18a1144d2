#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Button;
class Image;
class Sprite;
class Text;
struct GearData;
struct GearWrapper;

/// What the recolouring window says over the bus: this paint on that slot.
struct PaintChoice {
    Ptr<GearData> paint;
    int slot = 0;
};

/// One paint, on a hero's colour point or in the palette. A wrapper without an id is the default colour.
class ColorItem : public Component {
    TW_CLASS(ColorItem, Component);

    /// In the middle of the parent.
    static Ref<ColorItem> create(ObjectArg parent);

    Action<> buttonClick;
    /// The paint that the slot wears.
    std::string defaultColorId;

    const Ptr<GearWrapper>& Data() const { return _data; }

    void showExistColor(const Ptr<GearWrapper>& wrapper);
    void showEmptyColor();
    void showColorAtList(const Ptr<GearWrapper>& wrapper);
    /// Tells a palette item which entry is selected now.
    void selectedItm(const Ptr<GearWrapper>& entry);
    /// The default colour: its mark, with no picture and no count.
    void setNoneColor();
    void setApplyColor();
    void enableCount(bool enable);
    void enableNeedCount(bool enable);

protected:
    void whenCreated() override;

private:
    /// The order of `_backSprites`.
    enum class Back { Point, Enough, TooFew, Selected, Current, CurrentSelected };

    void showPaint(const Ptr<GearWrapper>& wrapper);
    bool isCurrent() const;
    bool hasCurrentLooks() const;
    void setBack(Back which);
    void changeBackColor();

    Ref<Image> back;
    List<Ptr<Sprite>> _backSprites;
    /// The paint's picture; our sprites carry their own shading, so no overlay image lies over it.
    Ref<Image> _img;
    Ref<SceneObject> _glow;
    Ref<Text> _count;
    Ref<Text> _needToRecolorCount;
    Ref<SceneObject> _none;
    Ref<SceneObject> _selected;
    Ref<Animator> _animator;
    Ref<Button> _button;

    Ptr<GearWrapper> _data;
};

} // namespace tw
