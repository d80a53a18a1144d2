/*
 * Keeps a canvas's picture as a row of parts and makes them anew only when something they were
 * made from has changed. `update` looks for such a change and calls `repaint`, which walks the
 * tree: `visit` hands alpha, clipping and the current part down, and `paint` adds each visible
 * graphic's quads to that part. `collect` then lists the parts by index and `draw` gets the index
 * back, so both work on the parts as the last repaint left them.
 */
#include "engine/ui/draw/CanvasPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Console.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/draw/CanvasNode.h"
#include "engine/ui/draw/UiAtlas.h"

#include <algorithm>

namespace tw {
namespace {

constexpr float kScaleSteps = 1024;
constexpr float kZoomStepsPerDoubling = 4;
constexpr float kFewestPixelsPerUnit = 1.0f / 16;
constexpr float kMostPixelsPerUnit = 4;
/// Corners that lie whole pixels apart must round the same way; halves are too common a place for the threshold.
constexpr float kRoundUpFrom = 0.47f;

Mat4 poseOf(const SceneObject& object) {
    const Transform& transform = *object.transform();
    return Mat4::trs(transform.localPosition(), transform.localRotation(), transform.localScale());
}

bool sortsAlike(const Canvas& a, const Canvas& b) {
    return a.sortingLayerIndex() == b.sortingLayerIndex() && a.sortingOrder() == b.sortingOrder();
}

// Half turns and mirrorings pass as well, since they keep edges along the axes; a quarter turn
// does not.
bool isUpright(const Mat4& matrix) {
    constexpr float kNegligible = 1e-4f;
    return std::abs(matrix.at(0, 1)) < kNegligible && std::abs(matrix.at(1, 0)) < kNegligible;
}

// The longer axis decides, so that a picture stretched one way is still sharp along it.
float scaleOf(const Mat4& matrix) {
    return CanvasPainter::steppedScale(std::max(matrix.columns[0].xyz().length(), matrix.columns[1].xyz().length()));
}

void addEdges(std::vector<HalfPlane>& planes, const std::array<Vec2, 4>& corners) {
    const Vec2 center = (corners[0] + corners[2]) / 2;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 normal(along.y, -along.x);
        // The sign turns each normal towards the center, whichever way round the corners run. From
        // (0,0) to (0,10) the normal is (10,0); with the center at (5,5) the product is 50 and it
        // stays, but in a mirrored rectangle with its center at (-5,5) it is -50 and the normal
        // becomes (-10,0).
        planes.push_back({corners[i], normal * math::sign(Vec2::dot(center - corners[i], normal))});
    }
}

/// A long list is mostly out of sight, and what is needs no pictures. The margin is for texts that overflow.
bool isClippedAway(const Rect& rect, const Mat4& toCanvas, const std::vector<HalfPlane>& planes) {
    // Half the size is added on every side: a rectangle of 100 by 20 at the origin reaches from
    // (-50,-10) to (150,30).
    const Rect reach(rect.min() - rect.size() / 2, rect.size() * 2);
    // All four corners must lie outside the same plane. A rectangle beyond a corner of the clip
    // area may pass this test, and `clipQuad` then deals with its quads.
    return !rect.empty() && std::any_of(planes.begin(), planes.end(), [&](const HalfPlane& plane) {
        const auto outside = [&](float x, float y) {
            return plane.distanceTo(toCanvas.transformPoint(Vec3(reach.pointAt({x, y}))).xy()) <= 0;
        };
        return outside(0, 0) && outside(0, 1) && outside(1, 0) && outside(1, 1);
    });
}

} // namespace

CanvasPainter::Watched CanvasPainter::Watched::of(SceneObject& object) {
    return {&object, poseOf(object), object.activeSelf(), object.childCount()};
}

CanvasPainter::CanvasPainter(Canvas& canvas) : _canvas(canvas) {
    setListed(true);
}

// A scale under half a step becomes 0, and `paint` leaves such a graphic out.
float CanvasPainter::steppedScale(float scale) {
    return std::round(scale * kScaleSteps) / kScaleSteps;
}

CanvasPainter::~CanvasPainter() {
    releaseRenderers();
}

float CanvasPainter::measurePixelsPerUnit() const {
    if (_canvas.mode() != CanvasMode::World) {
        return _canvas.scaleFactor();
    }
    const Ref<Camera> camera = _canvas.eventCamera();
    if (!camera) {
        return 1;
    }
    const Transform& transform = *_canvas.transform();
    // One canvas unit is laid along the camera's own up direction, so a canvas that is turned away
    // from the camera is not measured as smaller.
    const Vec3 step = camera->transform()->up() * transform.transformVector(Vec3::up()).length();
    const float pixels = Vec2::distance(camera->worldToScreenPoint(transform.position()).xy(),
                                        camera->worldToScreenPoint(transform.position() + step).xy());
    // In steps, or every move of the camera would rasterise everything again.
    const float bounded = pixels > kFewestPixelsPerUnit ? std::min(pixels, kMostPixelsPerUnit) : kFewestPixelsPerUnit;
    // Rounds up to a quarter of a doubling, so the result is never coarser than the bounded
    // measure: 1.1 gives a logarithm of about 0.14, times 4 is 0.55, which rounds up to 1, and the
    // result is 2^0.25, about 1.19.
    return std::exp2(std::ceil(std::log2(bounded) * kZoomStepsPerDoubling) / kZoomStepsPerDoubling);
}

void CanvasPainter::update() {
    // Runs on the first call in a frame only. `_frame` starts at -2, so that even frame 0 does not
    // seem to follow an earlier update.
    if (_frame != Time::frameCount()) {
        _followsLastFrame = std::exchange(_frame, Time::frameCount()) == Time::frameCount() - 1;
        // A picture left at an old scale needs one more repaint, even if nothing else changes, to
        // find out whether its scale has come to rest.
        _dirty = std::exchange(_awaitsSettling, false) || _dirty;
    }
    const float pixelsPerUnit = measurePixelsPerUnit();
    const int generation = UiAtlas::instance().generation();
    const bool watchedChanged =
        _watched.any([](const Watched& before) { return !before.object || Watched::of(*before.object) != before; });
    const auto parted = [this] {
        return std::any_of(_parts.begin(), _parts.begin() + std::ptrdiff_t(_partCount),
                           [](const Part& part) { return part.batches.materialsParted(); });
    };
    if (_dirty || watchedChanged || pixelsPerUnit != _pixelsPerUnit || generation != _atlasGeneration || parted() ||
        joinedSortingChanged()) {
        // Stored before the repaint, because `refreshMesh`, `paint` and `snapped` read them during
        // the walk.
        _pixelsPerUnit = pixelsPerUnit;
        _atlasGeneration = generation;
        repaint();
    }
}

void CanvasPainter::releaseRenderers() {
    for (Part& part : _parts) {
        if (part.renderer) {
            part.renderer->setHosted(false);
        }
        part.renderer.reset();
    }
}

void CanvasPainter::repaint() {
    // Must come before the walk: `startPart` does not reset a part's renderer, and a renderer that
    // has left the tree must not stay hosted. The walk hosts again those that it meets.
    releaseRenderers();
    _partCount = 0;
    _watched.clear();
    _onScreen = _canvas.mode() != CanvasMode::World;
    _screenCorner = _canvas.rectTransform()->rect().min();

    std::vector<HalfPlane> clip;
    // The walk gets the address of this pointer, so when a renderer ends a part, everything
    // painted later goes to the next one.
    Part* part = startPart(&_canvas);
    visit(*_canvas.object(), {Mat4::identity(), 1, &clip, &part});
    for (std::size_t i = 0; i < _partCount; ++i) {
        _parts[i].batches.finish();
    }
    _dirty = false;
}

CanvasPainter::Part* CanvasPainter::startPart(const Ref<Canvas>& sorting) {
    if (_partCount == _parts.size()) {
        // A deque keeps its elements in place when it grows at the end, so the part pointers held
        // further up the walk stay valid.
        _parts.emplace_back();
    }
    Part& part = _parts[_partCount++];
    part.sorting = sorting;
    part.joined.clear();
    part.closed = false;
    part.batches.clear();
    return &part;
}

// The parts of one sorting are drawn one after the other, in their order here, so quads added to the last of them come
// out just as they would in a new part after it, and may share its draws.
CanvasPainter::Part* CanvasPainter::partFor(const Ref<Canvas>& sorting) {
    for (std::size_t i = _partCount; i-- > 0;) {
        Part& part = _parts[i];
        if (part.sorting && sortsAlike(*part.sorting, *sorting)) {
            // Only the latest part of the sorting counts. While it is open, its own canvas may
            // still add quads, which would mix with the new ones; and its renderer is drawn after
            // its batches, so quads that joined would come out beneath it.
            if (!part.closed || part.renderer) {
                break;
            }
            part.closed = false;
            part.joined.push_back(sorting);
            return &part;
        }
    }
    return startPart(sorting);
}

// Only joined canvases need this check. `collect` reads the sorting of a part's first canvas each
// time, so a part that none has joined follows a change without a repaint.
bool CanvasPainter::joinedSortingChanged() const {
    return std::any_of(_parts.begin(), _parts.begin() + std::ptrdiff_t(_partCount), [](const Part& part) {
        return part.joined.any(
            [&](const Ref<Canvas>& canvas) { return !canvas || !part.sorting || !sortsAlike(*canvas, *part.sorting); });
    });
}

void CanvasPainter::visit(const SceneObject& object, Inherited inherited) {
    const CanvasNode node(object);
    std::vector<HalfPlane> ownClip;
    Part* ownPart = nullptr;
    if (node.canvas && !node.canvas->isActiveAndEnabled()) {
        // The walk still goes on below, so that objects there are watched and renderers stay
        // hosted.
        inherited.alpha = 0;
    } else if (node.canvas && node.canvas != &_canvas && node.canvas->overrideSorting()) {
        // The canvas gets a part pointer of its own, which leaves the parent's where it was, and
        // an empty clip list, which frees it from the masks above. Both are locals of this call
        // and outlive the visits below it.
        ownPart = partFor(node.canvas);
        inherited.part = &ownPart;
        inherited.clip = &ownClip;
    }
    if (node.group) {
        // Under an alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
        inherited.alpha = (node.group->ignoreParentGroups() ? 1 : inherited.alpha) * node.group->alpha();
    }
    if (node.graphic) {
        paint(*node.graphic, inherited);
    }
    if (node.renderer) {
        // Hosted even while it is faded out, or a camera would draw it.
        node.renderer->setHosted(true);
        // A reference to the shared slot: the part started below replaces the current one for the
        // whole rest of this canvas, so that later quads are drawn over the renderer.
        Part*& part = *inherited.part;
        part->renderer = node.renderer;
        part->showsRenderer = inherited.alpha > 0;
        part = startPart(part->sorting);
    }
    if (node.mask) {
        std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        const Rect area = node.mask->area();
        for (Vec2& corner : corners) {
            corner = inherited.toCanvas.transformPoint(Vec3(area.pointAt(corner))).xy();
        }
        // The mask comes after the object's own graphic and so clips only its children. If the
        // object also has an overriding canvas, this assigns the empty list to itself, which does
        // no harm.
        ownClip = *inherited.clip;
        addEdges(ownClip, corners);
        inherited.clip = &ownClip;
        // An empty area can have edges of no length, whose normals are zero and bound nothing, so
        // alpha hides the children instead.
        inherited.alpha = area.empty() ? 0 : inherited.alpha;
    }
    visitChildren(object, inherited);
    if (ownPart) {
        // By now the pointer may have moved past some renderers, so this closes the last part that
        // the canvas filled.
        ownPart->closed = true;
    }
}

void CanvasPainter::visitChildren(const SceneObject& object, const Inherited& inherited) {
    for (const Ptr<SceneObject>& child : object.childList()) {
        // Done before the check for activity, or an inactive object could be switched on
        // unnoticed.
        if (!RectTransform::pointerOf(child.get())) {
            _watched.push_back(Watched::of(*child));
        }
        if (child->activeSelf()) {
            Inherited below = inherited;
            below.toCanvas = inherited.toCanvas * poseOf(*child);
            visit(*child, below);
        }
    }
}

/// Returns whether the pictures are as sharp as wanted.
bool CanvasPainter::refreshMesh(Graphic& graphic, const RasterScale& wanted) {
    RasterScale scale = graphic._rasterScale;
    // While the wanted scale keeps changing, the old pictures are stretched. If it goes 1, 1.1,
    // 1.2, 1.2 in successive frames, the graphic is rasterised anew only in the last, when two in
    // a row agree. After a frame without an update there is no movement to wait for.
    if (std::exchange(graphic._lastWanted, wanted) == wanted || !_followsLastFrame) {
        scale = wanted;
    } else if (scale.pixelsPerUnit == 0) {
        // Whatever appears scaled is most likely on its way to its natural size.
        scale = {wanted.size, _pixelsPerUnit};
    }
    _awaitsSettling = _awaitsSettling || scale != wanted;

    const Rect rect = graphic.rectTransform()->rect();
    if (graphic._meshDirty || scale != graphic._rasterScale || rect != graphic._meshRect ||
        graphic._atlasGeneration != _atlasGeneration) {
        // Cleared before building, so a graphic that throws is reported once and not tried again
        // until something about it changes.
        graphic._meshDirty = false;
        graphic._rasterScale = scale;
        graphic._meshRect = rect;
        graphic._atlasGeneration = _atlasGeneration;
        graphic._mesh.begin(rect);
        try {
            graphic.buildMesh(graphic._mesh, scale);
        } catch (...) {
            Console::exception("drawing " + graphic.object()->path());
        }
    }
    return scale.pixelsPerUnit == wanted.pixelsPerUnit;
}

// Inline: every corner of the interface passes through here on every repaint.
inline Vec2 CanvasPainter::snapped(Vec2 position) const {
    // Adding 0.53 before `floor` rounds up from a fraction of 0.47: at 10.5 pixels it gives 11.03
    // and so 11, at 10.46 it gives 10.99 and so 10.
    const Vec2 pixel = (position - _screenCorner) * _pixelsPerUnit + Vec2::one() * (1 - kRoundUpFrom);
    return _screenCorner + Vec2(std::floor(pixel.x), std::floor(pixel.y)) / _pixelsPerUnit;
}

void CanvasPainter::paint(Graphic& graphic, const Inherited& inherited) {
    const Color tint = graphic.tint().withAlpha(graphic.tint().a * inherited.alpha);
    const Rect rect = RectTransform::pointerOf(graphic.object().get())->rect();
    const RasterScale wanted{rect.size(), _pixelsPerUnit * scaleOf(inherited.toCanvas)};
    // The comparisons are negated so that a NaN is left out too. Returning before `refreshMesh`
    // saves the rasterising, and a dirty mesh stays dirty until the graphic is seen.
    if (!(tint.a * graphic.color().a > 0) || !(wanted.pixelsPerUnit > 0) ||
        isClippedAway(rect, inherited.toCanvas, *inherited.clip)) {
        return;
    }
    // `refreshMesh` has to stand first, as the other conditions would otherwise keep it from
    // running. Turned or stretched pictures are not snapped, since rounding their corners would
    // distort them.
    const bool snaps = refreshMesh(graphic, wanted) && _onScreen && isUpright(inherited.toCanvas);
    _quads.clear();
    // A copy, because the graphic's mesh stays in its own space for later repaints.
    for (UiQuad quad : graphic._mesh.quads()) {
        for (UiVertex& corner : quad.corners) {
            const Vec3 position = inherited.toCanvas.transformPoint(corner.position);
            corner.position = _onScreen ? Vec3(snaps ? snapped(position.xy()) : position.xy()) : position;
        }
        quad.color = quad.color * tint;
        clipQuad(quad, *inherited.clip, _quads);
    }
    (*inherited.part)->batches.add(_quads, graphic.materialForDrawing());
}

void CanvasPainter::collect(const RenderView& view, DrawList& list) {
    const CanvasMode mode = _canvas.mode();
    const bool shown = mode == CanvasMode::World ? view.showsLayer(_canvas.object()->layer())
                                                 : view.camera == _canvas.eventCamera().get();
    if (!shown) {
        return;
    }
    // A camera's hooks may have moved it since the layout.
    _canvas.fitToScreen();
    const float depth = mode == CanvasMode::Overlay ? 0 : view.depthOf(_canvas.transform()->position());
    for (std::size_t i = 0; i < _partCount; ++i) {
        const Part& part = _parts[i];
        // The canvas may have been destroyed since the repaint, and its part is then passed over.
        if (part.sorting && (!part.batches.empty() || part.renderer)) {
            const Canvas& sorting = *part.sorting;
            list.add(*this, {sorting.sortingLayerIndex(), sorting.sortingOrder(), RenderQueue::kTransparent, depth},
                     int(i));
        }
    }
}

void CanvasPainter::draw(const RenderView& view, int index) {
    const Part& part = _parts[std::size_t(index)];
    part.batches.draw(_canvas.transform()->localToWorld());
    // Asked again at each draw, so a renderer that was disabled after the repaint is not drawn.
    if (part.renderer && part.showsRenderer && part.renderer->isActiveAndEnabled()) {
        part.renderer->drawHosted(view);
    }
}

} // namespace tw
