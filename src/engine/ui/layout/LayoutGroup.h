#pragma once

#include "engine/text/Alignment.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace tw {

/// Places its object's active children, whose anchors it sets to its top left corner. It works before the frame is
/// drawn; `LayoutRebuilder::forceRebuild` makes it work at once.
class LayoutGroup : public UiComponent, public ILayoutElement {
    TW_CLASS(LayoutGroup, UiComponent);

public:
    const Insets& padding() const { return _padding; }
    void setPadding(const Insets& padding) { change(_padding, padding); }
    Alignment childAlignment() const { return _alignment; }
    void setChildAlignment(Alignment alignment) { change(_alignment, alignment); }

    // The steps of `LayoutRebuilder`: children are measured before their parent and arranged after it.
    void measure(int axis);
    void arrange(int axis);

    LayoutSizes layoutSizes(int axis) const override { return _sizes[axis]; }
    /// Above a backdrop image on the same object, whose own size says nothing about the content.
    int layoutPriority() const override { return 1; }
    void whenFieldsChanged() override;

protected:
    using Children = std::vector<RectTransform*>;

    /// Without the padding.
    virtual LayoutSizes measureChildren(const Children& children, int axis) const = 0;
    virtual void arrangeChildren(const Children& children, int axis) = 0;

    /// The length inside the padding.
    float room(int axis) const;
    /// 0 for the left or the top, 1 for the other end.
    float alignmentOn(int axis) const;
    /// Where, inside the padding, the alignment puts something of that length.
    float alignedStart(int axis, float length) const;
    /// `start` counts from the left or the top, inside the padding.
    void place(RectTransform& child, int axis, float start, float length) const;

    template <class T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            whenFieldsChanged();
        }
    }

    void whenEnabled() override { whenFieldsChanged(); }
    void whenDisabled() override { whenFieldsChanged(); }
    void whenChildrenChanged() override { whenFieldsChanged(); }

private:
    Children children() const;

    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;
    LayoutSizes _sizes[2];
};

} // namespace tw
