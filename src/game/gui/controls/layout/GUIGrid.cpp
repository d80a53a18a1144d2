/*
 * Draws the grid once, at the start: it destroys every child but the line template, then stretches
 * a copy of that template along each row and column boundary. Nothing here redraws it after a
 * later change of size.
 */
#include "game/gui/controls/layout/GUIGrid.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/scene/Console.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(GUIGrid, _lineThickness, _cellSize, _line);

void GUIGrid::whenStarted() {
    if (!_line) {
        Console::error("The grid '" + object()->path() + "' has no line template");
        return;
    }
    if (_line->parent() != object()) {
        Console::error("The line template of the grid '" + object()->path() + "' must be its child");
        return;
    }
    SceneUtils::destroyChildren(this, true, [this](SceneObject& child) { return _line != &child; });
    // For 100 by 50 with cells of 20 this is 5 by 2.5: the loops draw columns 0 to 5 and rows 0 to
    // 2, so a line also closes the last whole cell.
    const Vec2 cells = rectTransform()->size() / _cellSize;
    for (int row = 0; row <= truncateToInt(cells.y); ++row) {
        drawHorizontal(row, _lineThickness / 2);
    }
    for (int column = 0; column <= truncateToInt(cells.x); ++column) {
        drawVertical(column, _lineThickness / 2);
    }
}

void GUIGrid::drawHorizontal(int row, float halfThickness) const {
    const float y = -row * _cellSize.y;
    // Anchored to the top edge: row 2 with cells of 20 and thickness 1 spans y -40.5 to -39.5.
    addLine({0, 1}, {1, 1})->setOffsets({0, y - halfThickness}, {0, y + halfThickness});
}

void GUIGrid::drawVertical(int column, float halfThickness) const {
    const float x = column * _cellSize.x;
    addLine({0, 0}, {0, 1})->setOffsets({x - halfThickness, 0}, {x + halfThickness, 0});
}

Ref<RectTransform> GUIGrid::addLine(Vec2 anchorMin, Vec2 anchorMax) const {
    const Ref<RectTransform> line = RectTransform::of(GUIUtils::dupe(_line));
    line->setAnchors(anchorMin, anchorMax);
    line->object()->setActive(true);
    return line;
}

} // namespace tw
