#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace tw {

/// A ribbon that its object leaves behind, facing the viewer: a sword's arc, a cannonball's smoke.
class TrailRenderer : public Renderer {
    TW_CLASS(TrailRenderer, Renderer);

public:
    TrailRenderer();
    ~TrailRenderer() override;

    /// Call after a jump that should leave no trail.
    void clear() { _points.clear(); }
    Bounds bounds() const override;

    /// How many seconds a point lasts.
    float time = 0.3f;
    float minVertexDistance = 0.05f;
    bool emitting = true;
    /// Lies on the ground or the water instead of facing the viewer, as a wake does.
    bool flat = false;
    /// At even steps from the head to the tail.
    List<float> widths{0.2f, 0.0f};
    List<Color> colors{Color::white(), Color::white().withAlpha(0)};

protected:
    const Mesh* prepare(const RenderView& view, Mat4& objectToWorld, DrawOptions& options) override;
    bool hasGeometry() const override { return _points.size() > 1; }
    void whenStarted() override;
    void whenDisabled() override;

private:
    struct Point {
        Vec3 position;
        float born = 0;
    };

    void lateUpdate() override;

    /// Newest first; the first one follows the object.
    std::deque<Point> _points;
    Ptr<Mesh> _ribbon;
};

} // namespace tw
