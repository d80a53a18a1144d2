/*
 * Keeps the list of root canvases, fits them to the screen or to a camera's view, and passes
 * repaints on to their painters. `updateRole` decides whether a canvas is a root: it then has a
 * painter, stands in the list, and its rectangle points back to it for `markDirty` to find. Inner
 * canvases ask their root for the mode and the camera. `prepareFrame` fits the roots before it
 * runs the layout, so that the layout sees their new sizes, and updates the batches last.
 */
#include "engine/ui/Canvas.h"

#include "base/Fields.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/draw/CanvasPainter.h"
#include "engine/ui/draw/UiAtlas.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {
namespace {

// These pointers own nothing: a canvas has to leave through `updateRole`, as it does when
// disabled, before it is destroyed.
List<Canvas*>& rootCanvases() {
    static List<Canvas*> roots;
    return roots;
}

/// How high the camera's view is at that distance, in world units.
float viewHeightAt(const Camera& camera, float distance) {
    // An orthographic size is half the height: 5 gives 10 at any distance. With a field of view of
    // 60 degrees, a distance of 10 gives 2 * 10 * tan(30°), about 11.5.
    return 2 * (camera.orthographic ? camera.orthographicSize
                                    : distance * std::tan(camera.fieldOfView * math::kDegToRad / 2));
}

} // namespace

TW_ENUM_VALUES(CanvasMode, Overlay, Camera, World);

TW_TABLE(Canvas) {
    TW_MEMBERS(_mode, _planeDistance, _referenceHeight, _overrideSorting, _sortingLayer, _sortingOrder);
    TW_OPTIONAL(_camera);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::forceUpdateCanvases() {
    for (Canvas* root : rootCanvases().snapshot()) {
        root->fitToScreen();
    }
    LayoutRebuilder::flush();
}

void Canvas::prepareFrame() {
    forceUpdateCanvases();
    if (Graphics::isRasterizing()) {
        UiAtlas::instance().trim();
        updateAllBatches();
    }
}

void Canvas::updateAllBatches() {
    // Goes through the list itself, not a snapshot, so no root may come or go while the batches
    // are updated.
    for (Canvas* root : rootCanvases()) {
        root->updateBatches();
    }
}

void Canvas::markDirty(const SceneObject& object) {
    // An object that was just switched off is inactive, yet its canvas must be painted without it;
    // the active parent tells this case. Further down in an inactive branch nothing on the screen
    // changes.
    if (!object.activeInHierarchy() && !(object.parentPointer() && object.parentPointer()->activeInHierarchy())) {
        return;
    }
    for (const SceneObject* above = &object; above; above = above->parentPointer()) {
        const RectTransform* rect = RectTransform::pointerOf(above);
        // `updateRole` sets `_canvas` only while the canvas has a painter, so the walk goes past
        // inner canvases up to the root.
        if (rect && rect->_canvas) {
            rect->_canvas->_painter->markDirty();
            return;
        }
    }
}

void Canvas::updateBatches() {
    if (_painter) {
        _painter->update();
    }
}

Ref<Canvas> Canvas::parentCanvas() const {
    const SceneObject* parent = object()->parentPointer();
    return parent ? parent->getComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::isRootCanvas() const {
    // The painter answers without a walk up the parents. A disabled canvas has none, but still
    // counts as a root when there is no canvas above it.
    return _painter || !parentCanvas();
}

Ref<Canvas> Canvas::rootCanvas() const {
    return isRootCanvas() ? const_cast<Canvas*>(this) : parentCanvas()->rootCanvas();
}

Ref<Canvas> Canvas::sortingCanvas() const {
    return _overrideSorting || isRootCanvas() ? const_cast<Canvas*>(this) : parentCanvas()->sortingCanvas();
}

CanvasMode Canvas::mode() const {
    const Ref<Canvas> root = rootCanvas();
    return root->_mode == CanvasMode::Camera && !root->_camera ? CanvasMode::Overlay : root->_mode;
}

void Canvas::setMode(CanvasMode mode) {
    _mode = mode;
    whenFieldsChanged();
}

Ref<Camera> Canvas::camera() const {
    return rootCanvas()->_camera;
}

void Canvas::setCamera(const Ref<Camera>& camera) {
    _camera = camera;
    whenFieldsChanged();
}

// What `mode` and `camera` read of the root, read once: every box measured on the screen asks, and a canvas that paints
// is its own root.
Ref<Camera> Canvas::eventCamera() const {
    const Canvas& root = _painter ? *this : *rootCanvas();
    if (root._mode == CanvasMode::Overlay || (root._mode == CanvasMode::Camera && !root._camera)) {
        return nullptr;
    }
    return root._camera ? root._camera : Camera::main();
}

void Canvas::setPlaneDistance(float distance) {
    _planeDistance = distance;
    whenFieldsChanged();
}

void Canvas::setOverrideSorting(bool overrides) {
    _overrideSorting = overrides;
    whenFieldsChanged();
}

void Canvas::setSortingLayer(std::string name) {
    _sortingLayer = std::move(name);
}

int Canvas::sortingLayerIndex() const {
    // Any name but "UI" sorts as the default layer.
    return _sortingLayer == "UI" ? 1 : 0;
}

void Canvas::setSortingOrder(int order) {
    _sortingOrder = order;
}

float Canvas::scaleFactor() const {
    const Ref<Canvas> root = rootCanvas();
    if (mode() == CanvasMode::World) {
        return 1;
    }
    const int height = mode() == CanvasMode::Camera ? root->_camera->pixelHeight() : Screen::height();
    // On a screen 1080 pixels high, a reference height of 1536 gives about 0.703 pixels to a unit.
    return float(height) / root->_referenceHeight;
}

void Canvas::fitToScreen() {
    // The painter marks a root, so its own `_mode` is the one that counts.
    if (!_painter || _mode == CanvasMode::World) {
        return;
    }
    const Ref<RectTransform> rect = rectTransform();
    // Saved on the first fit only; a later one would save the values that the screen gave.
    if (!_ownPlacement) {
        _ownPlacement = {rect->anchorMin(),        rect->anchorMax(), rect->pivot(),
                         rect->anchoredPosition(), rect->sizeDelta(), rect->localScale()};
    }
    const Vec2 center(0.5f, 0.5f);
    rect->setAnchors(center, center);
    rect->setPivot(center);
    if (mode() == CanvasMode::Overlay) {
        // On 1920 by 1080 the rectangle becomes about 2730.7 by 1536 units, which the scale of
        // 0.703 brings back to 1920 by 1080 pixels around the screen's middle.
        rect->setSizeDelta({_referenceHeight * Screen::aspect(), _referenceHeight});
        rect->setLocalPosition(Vec3(Screen::size() / 2));
        rect->setLocalScale(Vec3::one() * scaleFactor());
        return;
    }
    // There is a camera here: without one, `mode` would have said `Overlay`.
    const Ref<Transform>& eye = _camera->transform();
    rect->setSizeDelta({_referenceHeight * _camera->aspect(), _referenceHeight});
    rect->setPosition(eye->position() + eye->forward() * _planeDistance);
    rect->setRotation(eye->rotation());
    // Makes the reference height fill the view: where the view is 10 world units high, a unit
    // becomes 10 / 1536 of one.
    rect->setLocalScale(Vec3::one() * (viewHeightAt(*_camera, _planeDistance) / _referenceHeight));
}

void Canvas::restorePlacement() {
    // Call it only while a placement is saved, as `value` throws on an empty one. Emptying the
    // member lets the next fit save afresh.
    const Placement own = std::exchange(_ownPlacement, std::nullopt).value();
    const Ref<RectTransform> rect = rectTransform();
    rect->setAnchors(own.anchorMin, own.anchorMax);
    rect->setPivot(own.pivot);
    rect->setAnchoredPosition(own.position);
    rect->setSizeDelta(own.sizeDelta);
    rect->setLocalScale(own.scale);
}

void Canvas::updateRole() {
    const bool paints = isActiveAndEnabled() && !parentCanvas();
    // The painter and the place in the list come and go together; `fitToScreen` and `isRootCanvas`
    // take the painter as proof of being a root.
    if (paints && !_painter) {
        _painter = std::make_unique<CanvasPainter>(*this);
        rootCanvases().push_back(this);
    } else if (!paints && _painter) {
        _painter.reset();
        rootCanvases().remove(this);
    }
    rectTransform()->_canvas = _painter ? this : nullptr;
    rectTransform()->_holdsCanvas = isActiveAndEnabled();
    whenFieldsChanged();
}

void Canvas::whenFieldsChanged() {
    // The canvas is no longer sized by the screen, because it went into the world or under another
    // canvas, so it gets its own rectangle back.
    if (_ownPlacement && (_mode == CanvasMode::World || !isRootCanvas())) {
        restorePlacement();
    }
    fitToScreen();
    markDirty(*object());
}

void Canvas::whenEnabled() {
    // An inner canvas that was the outermost until now hands its content over.
    for (Canvas* root : rootCanvases().snapshot()) {
        if (root->object()->isChildOf(this)) {
            root->updateRole();
        }
    }
    updateRole();
}

void Canvas::whenDisabled() {
    updateRole();
}

// Under another canvas it gives up its painter; moved out again, it gets a new one.
void Canvas::whenParentChanged() {
    updateRole();
}

} // namespace tw
