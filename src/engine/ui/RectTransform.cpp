#include "engine/ui/RectTransform.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_STRUCT_FIELDS(Insets, left, top, right, bottom);
TW_FIELDS(RectTransform, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);

namespace {

/// Counted over all rectangles, so that no two changes share a stamp.
std::uint64_t rectChanges = 0;
std::uint64_t screenBoxesMeasured = 0;

} // namespace

RectTransform* RectTransform::pointerOf(const SceneObject* object) {
    Transform* transform = object ? object->transform().get() : nullptr;
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

Ref<RectTransform> RectTransform::of(ObjectArg object) {
    return pointerOf(object.get());
}

Ref<RectTransform> RectTransform::create(std::string name, ObjectArg parent) {
    const Ref<RectTransform> rect = SceneObject::create(std::move(name), parent)->addComponent<RectTransform>();
    rect->setAnchoredPosition({});
    return rect;
}

void RectTransform::change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) {
        whenFieldsChanged();
    }
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        whenFieldsChanged();
    }
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    whenFieldsChanged();
}

Vec2 RectTransform::size() const {
    return _anchorMin == _anchorMax ? _sizeDelta : parentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    return {-extent * _pivot, extent};
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = pointerOf(object() ? object()->parentPointer() : nullptr);
    return parent ? parent->rect() : Rect();
}

void RectTransform::setSizeOnAxis(int axis, float size) {
    Vec2 delta = _sizeDelta;
    delta[axis] = size - parentRect().size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    setSizeDelta(delta);
}

void RectTransform::setSize(Vec2 size) {
    setSizeDelta(size - parentRect().size() * (_anchorMax - _anchorMin));
}

void RectTransform::fillParent(const Insets& insets) {
    _anchorMin = Vec2::zero();
    _anchorMax = Vec2::one();
    setOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    return cornersOf(rect());
}

std::array<Vec3, 4> RectTransform::cornersOf(const Rect& area) const {
    const auto corner = [&](float x, float y) { return transformPoint(Vec3(area.pointAt({x, y}))); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

std::optional<Vec2> RectTransform::screenPointToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const {
    return pointOnPlane(rayThroughScreenPoint(screenPoint, camera), localToWorld());
}

std::optional<Vec3> RectTransform::screenPointToWorld(Vec2 screenPoint, const Ref<Camera>& camera) const {
    const std::optional<Vec2> local = screenPointToLocal(screenPoint, camera);
    return local ? std::optional(transformPoint(Vec3(*local))) : std::nullopt;
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) const {
    const std::optional<Vec2> local = screenPointToLocal(screenPoint, camera);
    return local && rect().contains(*local);
}

// A canvas that paints marks its own rectangle, and the nearest canvas above leads to it: the walk up to that mark
// costs less than the searches of every component above for the nearest canvas and then for the outermost, and the map
// measures its markers and the controls over them in every frame. Most of what it measures has not moved since the
// last frame, and its box is kept until its pose, its size or the camera's view changes.
Rect RectTransform::screenRect() const {
    const auto eventCamera = [&]() -> Ref<Camera> {
        for (const SceneObject* above = object().get(); above; above = above->parentPointer()) {
            if (const RectTransform* rect = pointerOf(above); rect && rect->_canvas) {
                return rect->_canvas->eventCamera();
            }
        }
        const Ref<Canvas> canvas = getComponentInParent<Canvas>(true);
        return canvas ? canvas->eventCamera() : nullptr;
    };
    const Ref<Camera> camera = eventCamera();
    const std::uint64_t projection = screenPointsVersion(camera);
    const std::uint32_t placed = worldVersion();
    // The rectangle of a stretched one is its parents' worked out in turn, up to the canvas: the stamp stands for it,
    // and the rectangle last noticed must be the one the box was worked out from, as it is once noticed at all.
    if (_screenBox && _screenBox->projection == projection && _screenBox->placed == placed &&
        _screenBox->resized == _resized && _screenBox->area == _noticedRect) {
        return _screenBox->box;
    }
    ++screenBoxesMeasured;
    const Rect area = rect();
    std::array<Vec3, 4> corners = cornersOf(area);
    screenPointsOf(corners, camera);
    Rect box(corners[0].xy(), {});
    for (const Vec3& corner : corners) {
        box = box.united({corner.xy(), {}});
    }
    _screenBox = ScreenBox{projection, placed, _resized, area, box};
    return box;
}

std::uint64_t RectTransform::screenBoxesWorkedOut() {
    return screenBoxesMeasured;
}

Vec2 RectTransform::anchorPoint() const {
    return parentRect().pointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec3 RectTransform::localPosition() const {
    return Vec3(anchorPoint() + _anchoredPosition, Transform::localPosition().z);
}

void RectTransform::setLocalPosition(Vec3 position) {
    Transform::setLocalPosition({0, 0, position.z});
    setAnchoredPosition(position.xy() - anchorPoint());
}

void RectTransform::whenFieldsChanged() {
    markPoseChanged();
    noticeRect();
}

void RectTransform::noticeRect() {
    const Rect current = rect();
    if (!object() || std::exchange(_noticedRect, current) == current) {
        return;
    }
    _resized = ++rectChanges;
    Canvas::markDirty(*object());
    LayoutRebuilder::markDirty(object());
    // By index: a component that hears of the change may add others, or children.
    for (std::size_t i = 1; i < object()->componentList().size(); ++i) {
        auto* component = dynamic_cast<UiComponent*>(object()->componentList()[i].get());
        if (component && component->isActiveAndEnabled()) {
            component->whenRectChanged();
        }
    }
    for (std::size_t i = 0; i < object()->childList().size(); ++i) {
        if (RectTransform* child = pointerOf(object()->childList()[i].get())) {
            child->noticeRect();
        }
    }
}

void RectTransform::whenCopied(const Component& original, const CloneMap&) {
    const auto* source = dynamic_cast<const RectTransform*>(&original);
    _placedByTemplate = source && source->_placedByTemplate;
}

void RectTransform::whenEnabled() {
    whenFieldsChanged();
}

void RectTransform::whenParentChanged() {
    whenFieldsChanged();
}

void RectTransform::whenChildrenChanged() {
    Canvas::markDirty(*object());
}

void RectTransform::whenPoseChanged() {
    // From the parent up: a root canvas is drawn with its own matrix, so moving it changes no batch.
    if (object() && object()->parentPointer()) {
        Canvas::markDirty(*object()->parentPointer());
    }
}

} // namespace tw
