#pragma once

#include "engine/ui/UiComponent.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class CanvasGroup;
class Graphic;
class ILightLayoutGroupManager;

/// How a light group sizes its elements: all alike, as they are, all alike with the spare room between them, or so that
/// they fill it.
enum class ItemAlign { ConstantSize, SourceSize, AutoPadding, ShrinkContent };
TW_ENUM(ItemAlign);

struct LightLayoupGroupElement {
    Ref<RectTransform> rect;
    Ref<CanvasGroup> canvasGroup;
    Ref<Graphic> graphic;
};

/// A row or column that is laid out only when asked, late in the frame, and never resizes itself. Its elements have
/// centred pivots.
class LightLayoutGroup : public UiComponent {
    TW_CLASS(LightLayoutGroup, UiComponent);

    /// After a change of parent, a change of size in the next three passes asks for a layout.
    bool autoResize = false;
    bool ignoreDeactivated = false;
    bool ignoreImageZeroAlpha = false;
    bool ignoreCanvasGroupZeroAplha = false;
    bool inverseChildOrder = false;
    float elementWidth = 0;
    float elementHeight = 0;
    float minPadding = 0;
    ItemAlign itemAlign = ItemAlign::ConstantSize;
    /// Set it to ask for a layout.
    bool needResize = false;

    bool needUpdate() const { return needResize || _isDirtyCounter > 0; }

    /// New elements follow the others, whatever their place among their siblings.
    void AddElement(ObjectArg element);
    void AddElements(const List<Ref<SceneObject>>& elements);
    Ref<RectTransform> CreateAndAddElement(ObjectArg original);
    /// The object stays where it is. Gives whether a layout is pending, but false for an empty group.
    bool DeleteElement(ObjectArg element);
    bool DeleteElements(const List<Ref<SceneObject>>& elements);
    /// Takes the present children as the elements.
    void Reinit();
    void OnLateUpdate();
    virtual void Resize() = 0;

protected:
    /// `backwards` starts from the right or the bottom.
    void arrange(int axis, bool backwards, bool fillAcross);

    void whenCreated() override { Reinit(); }
    void whenEnabled() override;
    void whenDisabled() override;
    void whenParentChanged() override;

private:
    bool NeedToShowElement(const LightLayoupGroupElement& element) const;

    List<LightLayoupGroupElement> _elements;
    Vec2 _oldSize;
    int _isDirtyCounter = 0;
    LazyInjection<ILightLayoutGroupManager> _layoutManager;
};

class HorizontalLightLayoutGroup : public LightLayoutGroup {
    TW_CLASS(HorizontalLightLayoutGroup, LightLayoutGroup);

    enum class Orientation { LeftToRight, RightToLeft };

    /// The elements take the group's height.
    bool ShrinkHeight = false;

    void Resize() override { arrange(0, _orientation == Orientation::RightToLeft, ShrinkHeight); }

private:
    Orientation _orientation = Orientation::LeftToRight;
};
TW_ENUM(HorizontalLightLayoutGroup::Orientation);

class VerticalLightLayoutGroup : public LightLayoutGroup {
    TW_CLASS(VerticalLightLayoutGroup, LightLayoutGroup);

    enum class Orientation { TopToBottom, BottomToTop };

    /// The elements take the group's width.
    bool ShrinkWidth = false;

    void Resize() override { arrange(1, _orientation == Orientation::BottomToTop, ShrinkWidth); }

private:
    Orientation _orientation = Orientation::TopToBottom;
};
TW_ENUM(VerticalLightLayoutGroup::Orientation);

} // namespace tw
