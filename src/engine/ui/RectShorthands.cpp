/*
 * Turns a template node's placement keys into the anchors, pivot, position and size of a
 * RectTransform. Each axis is worked out alone as a Span, which starts from the defaults or from
 * the rectangle as it stands. The keys then act on it in a fixed order, anchor, fill, width or
 * height or size, pivot, position, and later ones build on or override earlier ones. The result is
 * written to the rectangle's fields, with one notification at the end.
 */
#include "engine/ui/RectShorthands.h"

#include "engine/assets/ContentNode.h"
#include "engine/render/Renderer.h"
#include "engine/text/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tw {
namespace {

/// A place by name ("topLeft") or as two fractions.
Vec2 readPoint(const ContentNode& node) {
    if (node.isList()) {
        return node.asVec2();
    }
    const auto place = Alignment(node.asChoice(
        {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"}));
    // Anchors count upwards from the bottom, so the fraction from the top is turned over:
    // "topLeft" becomes (0, 1).
    return {fractionFromLeft(place), 1 - fractionFromTop(place)};
}

/// The placement of a rectangle along one axis, to be worked out before any of it is applied.
struct Span {
    float anchorMin;
    float anchorMax;
    float pivot;
    float position;
    float sizeDelta;
    /// The size that it gets when it stops being stretched.
    float naturalSize;

    // The pivot moves to the anchor too, so an offset is the gap at that edge: pin(1, -20) leaves
    // 20 free at the far side. The old anchors are still in place when stretches() is asked, as
    // the new value is built before it is assigned.
    void pin(float anchor, float offset) {
        *this = {anchor, anchor, anchor, offset, stretches() ? naturalSize : sizeDelta, naturalSize};
    }
    void stretch(float from, float to, float before, float after) {
        // Insets of 10 and 30 with pivot 0.5 give a delta of -40 and a position of -10; in a
        // parent 100 long, the rectangle runs from 10 to 70.
        const float delta = -before - after;
        *this = {from, to, pivot, before + delta * pivot, delta, naturalSize};
    }
    bool stretches() const { return anchorMin != anchorMax; }
};

Span spanOf(const RectTransform& rect, int axis, float naturalSize) {
    return {rect.anchorMin()[axis],        rect.anchorMax()[axis], rect.pivot()[axis],
            rect.anchoredPosition()[axis], rect.sizeDelta()[axis], naturalSize};
}

/// The insets before and after the rectangle on that axis; none for a side that is left free.
std::pair<std::optional<float>, std::optional<float>> readFill(const ContentNode& fill, int axis) {
    if (!fill.isList()) {
        const float inset = fill.asString() == "true" ? 0 : fill.asFloat();
        return {inset, inset};
    }
    if (fill.items().size() != 4) {
        fill.fail("fill is true, one inset, or [left, top, right, bottom]");
    }
    const auto side = [&](std::size_t index) {
        const ContentNode& item = fill.items()[index];
        return item.isNull() ? std::nullopt : std::optional(item.asFloat());
    };
    // The vertical axis runs upwards, so bottom comes before top.
    return axis == 0 ? std::pair(side(0), side(2)) : std::pair(side(3), side(1));
}

void applyAnchorAndFill(Span& span, const ContentNode& node, int axis) {
    const ContentNode& anchor = node["anchor"];
    const bool anchorsSpan = anchor.isList() && anchor.items().size() == 4;
    // Four numbers are the lower corner and then the upper: the vertical axis takes the second and
    // the fourth. Otherwise fill measures from the parent's whole extent, even beside a named
    // anchor.
    const float from = anchorsSpan ? anchor.asVec4()[axis] : 0;
    const float to = anchorsSpan ? anchor.asVec4()[axis + 2] : 1;
    if (anchorsSpan) {
        from == to ? span.pin(from, 0) : span.stretch(from, to, 0, 0);
    } else if (anchor) {
        span.pin(readPoint(anchor)[axis], 0);
    }
    if (!node["fill"]) {
        return;
    }
    const auto [before, after] = readFill(node["fill"], axis);
    if (before && after) {
        span.stretch(from, to, *before, *after);
    } else if (before || after) {
        // With one side given, the rectangle is pinned to that side and keeps its length.
        before ? span.pin(from, *before) : span.pin(to, -*after);
    } else if (!anchor) {
        span.pin(0.5f, 0);
    }
}

void applyKeys(Span& span, const ContentNode& node, int axis) {
    applyAnchorAndFill(span, node, axis);
    const ContentNode& length = node[axis == 0 ? "width" : "height"];
    if (length || node["size"]) {
        // A length given outright ends a stretch, and the rectangle is centred on this axis.
        if (span.stretches()) {
            span.pin(0.5f, 0);
        }
        span.sizeDelta = length ? length.asFloat() : node["size"].asVec2()[axis];
    }
    if (node["pivot"]) {
        const float pivot = readPoint(node["pivot"])[axis];
        // Keeps a stretched rectangle where it is: with a delta of -40 and position -10, moving
        // the pivot from 0.5 to 0 gives position 10. A pinned one keeps its position and shifts
        // about it instead.
        span.position += span.stretches() ? span.sizeDelta * (pivot - span.pivot) : 0;
        span.pivot = pivot;
    }
    if (node["position"]) {
        const float offset = node["position"].asVec3()[axis];
        // Beside fill, the position is an offset from where fill put the rectangle; without it, it
        // replaces the position.
        span.position = node["fill"] ? span.position + offset : offset;
    }
}

bool hasRectKeys(const ContentNode& node) {
    return node["fill"] || node["anchor"] || node["pivot"] || node["size"] || node["width"] || node["height"];
}

bool needsRect(const SceneObject& object, const ContentNode& node) {
    const bool inInterface = RectTransform::pointerOf(object.parentPointer()) && !object.getComponent<Renderer>();
    // An object made from a template of the world, such as an effect, stays what it is.
    return RectTransform::pointerOf(&object) || hasRectKeys(node) || (inInterface && !node["use"] && !node["model"]);
}

} // namespace

void applyRectShorthands(SceneObject& object, const ContentNode& node) {
    if (!needsRect(object, node)) {
        return;
    }
    RectTransform& rect = *object.getOrAddComponent<RectTransform>();
    const ContentNode& components = node["components"];
    const bool hasOwnFields = node["RectTransform"] || (components.isMap() && components["RectTransform"]);
    // The exchange comes first so that the mark is set even when the node has fields of its own;
    // those count as a placement to start from.
    const bool isNew = !std::exchange(rect._placedByTemplate, true) && !hasOwnFields;
    const bool isPlaced = hasRectKeys(node) || node["position"];
    if (isNew && !isPlaced) {
        rect.fillParent();
    }
    const Ref<Image> image = object.getComponent<Image>();
    const Vec2 naturalSize = image && image->sprite() ? image->sprite()->size() : RectTransform::kDefaultSize;
    for (int axis = 0; axis < 2 && isPlaced; ++axis) {
        const float natural = naturalSize[axis];
        Span span = isNew ? Span{0.5f, 0.5f, 0.5f, 0, natural, natural} : spanOf(rect, axis, natural);
        applyKeys(span, node, axis);
        // Written straight to the fields, because the setters would announce a rectangle that is
        // only half placed.
        rect._anchorMin[axis] = span.anchorMin;
        rect._anchorMax[axis] = span.anchorMax;
        rect._pivot[axis] = span.pivot;
        rect._anchoredPosition[axis] = span.position;
        rect._sizeDelta[axis] = span.sizeDelta;
    }
    rect.whenFieldsChanged();
}

} // namespace tw
