#pragma once

#include "engine/ui/UiComponent.h"

#include <memory>

namespace tw {

class CanvasPainter;

enum class CanvasMode {
    /// Over everything that the cameras drew; world units are screen pixels.
    Overlay,
    /// Fills a camera's view at `planeDistance` and is sorted with what that camera shows. Without a camera, an
    /// overlay.
    Camera,
    /// A rectangle in the world like any other object.
    World
};
TW_ENUM(CanvasMode);

/// Draws the graphics below it, parents before children and siblings in order. The outermost canvas decides the mode;
/// on the screen it sizes its own rectangle to be `referenceHeight` units high. A canvas inside another matters only
/// when it overrides the sorting, which also lifts its content out of the masks above, or when it is disabled, which
/// hides its content.
class Canvas : public UiComponent {
    TW_CLASS(Canvas, UiComponent);

public:
    static constexpr float kReferenceHeight = 1536;

    /// Does now what would be done before the frame is drawn: sizes all canvases and runs all pending layout.
    static void forceUpdateCanvases();
    /// The canvas that shows the object must be painted anew.
    static void markDirty(const SceneObject& object);
    /// `updateBatches` of every root canvas, as before a rasterised frame.
    static void updateAllBatches();

    Canvas();
    ~Canvas() override;

    CanvasMode mode() const;
    void setMode(CanvasMode mode);
    Ref<Camera> camera() const;
    void setCamera(const Ref<Camera>& camera);
    /// The camera through which touches reach this canvas: none for an overlay, and the main one for a canvas in the
    /// world that names none.
    Ref<Camera> eventCamera() const;
    float planeDistance() const { return _planeDistance; }
    void setPlaneDistance(float distance);

    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool overrides);
    /// "Default" or "UI", which comes later.
    const std::string& sortingLayer() const { return _sortingLayer; }
    void setSortingLayer(std::string name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order);

    bool isRootCanvas() const;
    Ref<Canvas> rootCanvas() const;
    /// The canvas whose sorting this one's content follows: itself, or the nearest above that is a root or overrides.
    Ref<Canvas> sortingCanvas() const;
    /// Screen pixels to a unit; 1 for a canvas in the world.
    float scaleFactor() const;

    /// Brings the draws of a root canvas up to date. The engine does so for the frames that it rasterises.
    void updateBatches();

    void whenFieldsChanged() override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void whenParentChanged() override;

private:
    friend void installUi();
    friend class CanvasPainter;

    struct Placement {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 position;
        Vec2 sizeDelta;
        Vec3 scale;
    };

    static void prepareFrame();
    Ref<Canvas> parentCanvas() const;
    void updateRole();
    void fitToScreen();
    void restorePlacement();

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    float _referenceHeight = kReferenceHeight;
    bool _overrideSorting = false;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    /// From before the screen sized it: a widget is often made first and put under another canvas after.
    std::optional<Placement> _ownPlacement;
    /// Only an enabled root canvas has one.
    std::unique_ptr<CanvasPainter> _painter;
};

} // namespace tw
