#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace tw {

/// A row or a column. Children keep their own size, except on an axis that the group controls: there they get what
/// they ask for, as far as the room allows.
class LinearLayoutGroup : public LayoutGroup {
    TW_CLASS(LinearLayoutGroup, LayoutGroup);

public:
    float spacing() const { return _spacing; }
    void setSpacing(float spacing) { change(_spacing, spacing); }
    bool controlWidth() const { return _controlWidth; }
    void setControlWidth(bool control) { change(_controlWidth, control); }
    bool controlHeight() const { return _controlHeight; }
    void setControlHeight(bool control) { change(_controlHeight, control); }
    /// Shares spare room among all children: as size where the group controls it, else as space round them.
    bool expandWidth() const { return _expandWidth; }
    void setExpandWidth(bool expand) { change(_expandWidth, expand); }
    bool expandHeight() const { return _expandHeight; }
    void setExpandHeight(bool expand) { change(_expandHeight, expand); }
    /// The last child comes first.
    bool reverse() const { return _reverse; }
    void setReverse(bool reverse) { change(_reverse, reverse); }

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

    LayoutSizes measureChildren(const Children& children, int axis) const override;
    void arrangeChildren(const Children& children, int axis) override;

private:
    bool controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    LayoutSizes sizesOf(RectTransform& child, int axis) const;
    void arrangeAlong(Children children);
    void arrangeAcross(const Children& children, int axis);

    int _mainAxis;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    bool _reverse = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    TW_CLASS(HorizontalLayoutGroup, LinearLayoutGroup);
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    TW_CLASS(VerticalLayoutGroup, LinearLayoutGroup);
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace tw
