#pragma once

#include "engine/ui/UiComponent.h"

namespace tw {

/// Rules its rectangle, from the top left corner, with copies of its child `_line`.
class GUIGrid : public UiComponent {
    TW_CLASS(GUIGrid, UiComponent);

protected:
    void whenStarted() override;

private:
    void drawHorizontal(int row, float halfThickness) const;
    void drawVertical(int column, float halfThickness) const;
    Ref<RectTransform> addLine(Vec2 anchorMin, Vec2 anchorMax) const;

    float _lineThickness = 1;
    Vec2 _cellSize{20, 20};
    Ref<SceneObject> _line;
};

} // namespace tw
