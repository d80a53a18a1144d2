#pragma once

#include "base/List.h"
#include "base/Weak.h"
#include "engine/render/Drawable.h"
#include "engine/ui/draw/CanvasBatches.h"

#include <deque>

namespace tw {

class Canvas;
class Graphic;
class Renderer;
class SceneObject;
struct RasterScale;

/// Draws a root canvas. When anything in it has changed it walks the tree and batches the graphics' quads anew, in the
/// canvas's own space; a graphic rebuilds its quads only when it has changed itself. Otherwise a frame costs nothing
/// but the draws.
class CanvasPainter final : public Drawable {
public:
    explicit CanvasPainter(Canvas& canvas);
    ~CanvasPainter() override;

    /// A graphic's scale as the painter rasterises it: in steps, so that a scale computed along two ways agrees.
    static float steppedScale(float scale);

    void markDirty() { _dirty = true; }
    void update();

    void collect(const RenderView& view, DrawList& list) override;
    void draw(const RenderView& view, int part) override;

private:
    /// Batches and then perhaps a renderer, sorted as one canvas says.
    struct Part {
        Ref<Canvas> sorting;
        /// Later canvases of the same sorting whose quads it holds as well.
        List<Ref<Canvas>> joined;
        CanvasBatches batches;
        Ref<Renderer> renderer;
        bool showsRenderer = false;
        /// No more quads come to it from the walk, unless a canvas joins it.
        bool closed = false;
    };
    /// What an object takes over from its ancestors.
    struct Inherited {
        Mat4 toCanvas;
        float alpha = 1;
        std::vector<HalfPlane>* clip = nullptr;
        /// The part that is being filled.
        Part** part = nullptr;
    };
    /// An object without a rectangle reports no changes, so it is watched.
    struct Watched {
        Ref<SceneObject> object;
        Mat4 pose;
        bool active = false;
        int childCount = 0;

        static Watched of(SceneObject& object);
        bool operator==(const Watched&) const = default;
    };

    float measurePixelsPerUnit() const;
    void repaint();
    Part* startPart(const Ref<Canvas>& sorting);
    /// The part that an overriding canvas's quads go to: the last one of the same sorting when nothing can come after
    /// its quads any more, or else a new one.
    Part* partFor(const Ref<Canvas>& sorting);
    bool joinedSortingChanged() const;
    void visit(const SceneObject& object, Inherited inherited);
    void visitChildren(const SceneObject& object, const Inherited& inherited);
    void paint(Graphic& graphic, const Inherited& inherited);
    bool refreshMesh(Graphic& graphic, const RasterScale& wanted);
    Vec2 snapped(Vec2 position) const;
    void releaseRenderers();

    Canvas& _canvas;
    /// Parts beyond the count are kept for their meshes.
    std::deque<Part> _parts;
    std::size_t _partCount = 0;
    List<Watched> _watched;
    std::vector<UiQuad> _quads;

    bool _dirty = true;
    bool _awaitsSettling = false;
    bool _followsLastFrame = false;
    std::int64_t _frame = -2;
    int _atlasGeneration = 0;
    float _pixelsPerUnit = 0;
    bool _onScreen = false;
    Vec2 _screenCorner;
};

} // namespace tw
