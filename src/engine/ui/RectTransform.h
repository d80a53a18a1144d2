#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Insets.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tw {

class Camera;
class Canvas;
class ContentNode;

/// The transform of an interface object: a rectangle placed by anchors in its parent's rectangle. Anchors and the
/// pivot are fractions from the bottom left corner; a new one is 100 by 100 units in its parent's centre.
class RectTransform final : public Transform {
    TW_CLASS(RectTransform, Transform);

public:
    static constexpr Vec2 kDefaultSize{100, 100};

    /// Empty when the object has a plain transform.
    static Ref<RectTransform> of(ObjectArg object);
    static RectTransform* pointerOf(const SceneObject* object);
    /// A new object that has a rectangle.
    static Ref<RectTransform> create(std::string name, ObjectArg parent = nullptr);

    Vec2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(Vec2 anchor) { change(_anchorMin, anchor); }
    Vec2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(Vec2 anchor) { change(_anchorMax, anchor); }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return _pivot; }
    void setPivot(Vec2 pivot) { change(_pivot, pivot); }
    /// Of the pivot, from its place between the anchors.
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    void setAnchoredPosition(Vec2 position) { change(_anchoredPosition, position); }
    /// How much larger the rectangle is than the span of its anchors: its size, when they are together.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 size) { change(_sizeDelta, size); }

    /// The bottom left corner from the minimum anchor, and the top right one from the maximum.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vec2 min, Vec2 max);

    /// In its own space, whose origin is the pivot.
    Rect rect() const;
    Vec2 size() const;
    /// Resizes round the pivot, whatever the anchors. Axis 0 is the width.
    void setSizeOnAxis(int axis, float size);
    void setSize(Vec2 size);
    /// Stretches the rectangle over its parent's.
    void fillParent(const Insets& insets = {});
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;

    // `camera` is the one that shows the rectangle (`Canvas::eventCamera`): none on an overlay canvas.
    /// Where the screen point meets the rectangle's plane; nothing when it does not.
    std::optional<Vec3> screenPointToWorld(Vec2 screenPoint, const Ref<Camera>& camera) const;
    std::optional<Vec2> screenPointToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const;
    bool containsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) const;
    /// The box round the rectangle on the screen, as its own canvas shows it.
    Rect screenRect() const;
    /// How many of those boxes have been worked out rather than kept, since the start: a measure of the cache.
    static std::uint64_t screenBoxesWorkedOut();
    /// Whether an enabled canvas of its own draws the object, as a bubble laid over the others: the root canvases and
    /// those nested in another.
    bool holdsCanvas() const { return _holdsCanvas; }

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 position) override;
    void whenFieldsChanged() override;

protected:
    void whenCopied(const Component& original, const CloneMap& copies) override;
    void whenEnabled() override;
    void whenParentChanged() override;
    void whenChildrenChanged() override;
    void whenPoseChanged() override;

private:
    friend class Canvas;
    friend void applyRectShorthands(SceneObject& object, const ContentNode& node);

    void change(Vec2& field, Vec2 value);
    void noticeRect();
    Rect parentRect() const;
    Vec2 anchorPoint() const;
    std::array<Vec3, 4> cornersOf(const Rect& area) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta = kDefaultSize;
    Rect _noticedRect;
    /// The last `screenRect`, and what it was worked out from.
    struct ScreenBox {
        std::uint64_t projection = 0;
        std::uint32_t placed = 0;
        std::uint64_t resized = 0;
        Rect area;
        Rect box;
    };
    /// Taken afresh whenever `noticeRect` finds the rectangle changed, as its own fields, its parent's rectangle or its
    /// parent did: a box worked out under the same stamp has the same rectangle.
    std::uint64_t _resized = 0;
    mutable std::optional<ScreenBox> _screenBox;
    bool _placedByTemplate = false;
    /// Set on the object of an enabled root canvas.
    Canvas* _canvas = nullptr;
    /// Set on the object of any enabled canvas.
    bool _holdsCanvas = false;
};

} // namespace tw
