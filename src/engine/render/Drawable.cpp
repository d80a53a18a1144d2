#include "engine/render/Drawable.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Console.h"

#include <algorithm>
#include <tuple>

namespace tw {

namespace {

/// Deep enough for meshes that turn inside an overlay canvas.
constexpr float kOverlayDepth = 10000;
/// How far below the horizon a line of sight may fall and still pass over the far edge of the world: about six degrees.
constexpr float kBelowHorizonSlack = 0.1f;
constexpr float kRoundingSlack = 1e-4f;
/// Of the angle at which a view meets a plane, in radians: a triangle seen more nearly edge-on than this may come out
/// either way round once the device has rounded its corners to its grid.
constexpr float kEdgeOnSlack = 1e-4f;

float determinant(Vec3 a, Vec3 b, Vec3 c) {
    return Vec3::dot(a, Vec3::cross(b, c));
}

std::vector<Drawable*>& listedDrawables() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

auto sortKey(const DrawOrder& order) {
    const bool transparent = order.queue > RenderQueue::kSky;
    return std::tuple(transparent, order.sortingLayer, order.sortingOrder, order.queue,
                      transparent ? -order.depth : order.depth);
}

/// One faulty drawable must not cost the whole picture.
template <class Step>
void guarded(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        Console::exception("Drawing an object");
    }
}

} // namespace

Frustum::Frustum(const Mat4& toClip) {
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = toClip.row(3) + toClip.row(axis);
        planes[axis * 2 + 1] = toClip.row(3) - toClip.row(axis);
    }
    // The point that x, y and w of clip space all map to zero, from the minors of those three rows. Its dot product
    // with a plane then equals the determinant of the triangle's corners in x, y and w, which is the sign of its area
    // on the screen.
    const Vec4 x = toClip.row(0);
    const Vec4 y = toClip.row(1);
    const Vec4 w = toClip.row(3);
    const auto without = [](Vec4 v, int column) {
        const std::array<float, 4> all{v.x, v.y, v.z, v.w};
        std::array<float, 3> rest{};
        for (int i = 0, j = 0; i < 4; ++i) {
            if (i != column) {
                rest[j++] = all[i];
            }
        }
        return Vec3(rest[0], rest[1], rest[2]);
    };
    const auto minor = [&](int column) {
        return determinant(without(x, column), without(y, column), without(w, column));
    };
    viewpoint = {minor(0), -minor(1), minor(2), -minor(3)};
}

bool Frustum::sees(const Bounds& box) const {
    const Vec3 extents = box.extents();
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        const float reach =
            std::abs(plane.x) * extents.x + std::abs(plane.y) * extents.y + std::abs(plane.z) * extents.z;
        const float distance = Vec4::dot(plane, Vec4(box.center, 1));
        // A box that a rounding error puts outside may still be drawn: the device rounds in its own way.
        return distance + reach >= -kRoundingSlack * (std::abs(distance) + reach);
    });
}

float Frustum::windingMargin(const Bounds& box) const {
    // The angle is the viewer's distance from the plane over its distance from the triangle, which is at most that
    // from the box's centre and half its diagonal; both scaled, as `winding` is, by the viewpoint's w. A parallel view
    // has only the direction, and the angle is its dot product with the normal.
    const Vec3 toViewer = viewpoint.xyz() - box.center * viewpoint.w;
    return kEdgeOnSlack * (toViewer.length() + std::abs(viewpoint.w) * box.extents().length());
}

RenderView::RenderView(Camera* viewCamera, const Mat4& viewMatrix, const Mat4& projectionMatrix)
    : camera(viewCamera),
      worldToView(viewMatrix),
      projection(projectionMatrix),
      worldToClip(projectionMatrix * viewMatrix),
      position(viewMatrix.inverse().translation()),
      frustum(worldToClip) {}

RenderView RenderView::overlay() {
    const Vec2 size = Screen::size();
    return {nullptr, {}, Mat4::orthographic(0, size.x, 0, size.y, -kOverlayDepth, kOverlayDepth)};
}

bool RenderView::showsLayer(int layer) const {
    return camera && Layers::contains(camera->cullingMask, layer);
}

bool RenderView::sees(const Bounds& worldBounds) const {
    return frustum.sees(worldBounds);
}

bool RenderView::seesAboveHorizon() const {
    const Mat4 clipToWorld = worldToClip.inverse();
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            // Both points lie on the line of sight through this corner of the picture.
            const Vec3 ahead = clipToWorld.projectPoint({x, y, 1}) - clipToWorld.projectPoint({x, y, 0});
            if (ahead.normalized().y > -kBelowHorizonSlack) {
                return true;
            }
        }
    }
    return false;
}

float RenderView::depthOf(const Vec3& point) const {
    return Vec4::dot(worldToView.row(2), Vec4(point, 1));
}

DrawList::DrawList(const RenderView& view) : _view(view) {
    // A copy, since hooks may list and unlist. What they destroy keeps its memory until the frame ends.
    for (Drawable* drawable : std::vector(listedDrawables())) {
        if (drawable->_listed) {
            guarded([&] { drawable->collect(view, *this); });
        }
    }
}

void DrawList::add(Drawable& drawable, const DrawOrder& order, int part) {
    _entries.push_back({&drawable, order, part});
    if (std::isnan(order.depth)) {
        _entries.back().order.depth = 0;
    }
}

void DrawList::draw() {
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const Entry& a, const Entry& b) { return sortKey(a.order) < sortKey(b.order); });
    Graphics::setView(_view);
    for (const Entry& entry : _entries) {
        if (entry.drawable->_listed) {
            guarded([&] { entry.drawable->draw(_view, entry.part); });
        }
    }
}

Drawable::~Drawable() {
    setListed(false);
}

void Drawable::setListed(bool listed) {
    if (listed == _listed) {
        return;
    }
    _listed = listed;
    if (listed) {
        listedDrawables().push_back(this);
    } else {
        std::erase(listedDrawables(), this);
    }
}

} // namespace tw
