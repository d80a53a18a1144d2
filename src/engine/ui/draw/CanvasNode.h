#pragma once

namespace tw {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Renderer;
class SceneObject;

/// The components of one object that matter when a canvas is painted or touched. All but the canvas are enabled.
struct CanvasNode {
    explicit CanvasNode(const SceneObject& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphic = nullptr;
    Renderer* renderer = nullptr;
};

} // namespace tw
