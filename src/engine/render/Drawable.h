#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/RenderState.h"

#include <array>
#include <vector>

namespace tw {

class Camera;
class Drawable;
struct Bounds;

/// One look at the world: a camera's, or the overlay that follows all cameras.
/// The six planes of what a matrix to clip space keeps, in the space that it maps from.
struct Frustum {
    Frustum() = default;
    explicit Frustum(const Mat4& toClip);

    /// False only when the box lies wholly outside one plane, where nothing of it can be drawn.
    bool sees(const Bounds& box) const;
    /// Which way a triangle of the plane turns on the screen: positive when its corners run anticlockwise, negative
    /// when they run clockwise. The plane is the unit normal that the cross product of the triangle's edges gives in
    /// the order of its corners, and that normal's dot product with a corner.
    float winding(const Vec4& plane) const {
        return plane.x * viewpoint.x + plane.y * viewpoint.y + plane.z * viewpoint.z - plane.w * viewpoint.w;
    }
    /// What `winding` must exceed, on either side, to be sure of a triangle in the box.
    float windingMargin(const Bounds& box) const;

    std::array<Vec4, 6> planes{};
    /// The viewer, as a point of the space mapped from: at infinity (w = 0) when the projection is parallel. Its sign
    /// is that of the screen.
    Vec4 viewpoint;
};

struct RenderView {
    RenderView() = default;
    RenderView(Camera* viewCamera, const Mat4& viewMatrix, const Mat4& projectionMatrix);
    /// World units are screen pixels from the bottom left corner.
    static RenderView overlay();

    bool showsLayer(int layer) const;
    bool sees(const Bounds& worldBounds) const;
    /// Whether a line of sight rises above the viewer's horizon, or falls only a little below it.
    bool seesAboveHorizon() const;
    /// How far in front of the viewer a point lies.
    float depthOf(const Vec3& point) const;

    /// Null for the overlay.
    Camera* camera = nullptr;
    Mat4 worldToView;
    Mat4 projection;
    Mat4 worldToClip;
    Vec3 position;
    Frustum frustum;
};

/// Opaque draws come first. Then the members decide in this order; depth sorts opaque draws front to back and
/// transparent ones back to front, and ties keep the order of submission.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    int queue = RenderQueue::kTransparent;
    float depth = 0.0f;
};

/// What one view is going to draw.
class DrawList {
public:
    /// Asks every listed drawable.
    explicit DrawList(const RenderView& view);

    /// `part` comes back in `Drawable::draw`.
    void add(Drawable& drawable, const DrawOrder& order, int part = 0);
    /// Sorts, and draws into the active target.
    void draw();

private:
    struct Entry {
        Drawable* drawable;
        DrawOrder order;
        int part;
    };
    const RenderView& _view;
    std::vector<Entry> _entries;
};

/// Anything that is sorted with the rest of a view and then draws itself through `Graphics`: renderers and canvases.
class Drawable {
public:
    virtual ~Drawable();

    /// Drawables are asked only while they are listed: from a component's enabling to its disabling.
    void setListed(bool listed);

    /// Called for every camera and for the overlay. Adds nothing when the view does not show this drawable.
    virtual void collect(const RenderView& view, DrawList& list) = 0;
    virtual void draw(const RenderView& view, int part) = 0;

private:
    friend class DrawList;

    bool _listed = false;
};

} // namespace tw
