#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

namespace tw {

class RenderTexture;

enum class CameraClear { SolidColor, Depth, Nothing };
TW_ENUM(CameraClear);

/// Draws the layers of its mask, looking along its object's +z. Enabled cameras draw every frame, low `depth` first.
///
/// A camera's "screen" points are the pixels of what it draws into: the window's, or its target texture's, which may be
/// smaller. `windowToScreen` takes a touch there.
class Camera : public Component {
    TW_CLASS(Camera, Component);

public:
    static constexpr const char* kMainTag = "MainCamera";

    Camera();
    ~Camera() override;

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> main();
    /// The enabled cameras, in the order of drawing.
    static List<Ref<Camera>> all();
    /// The one that is drawing right now, for hooks.
    static Ref<Camera> current();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float depth = 0;
    LayerMask cullingMask;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::rgb(0x10232F);
    /// The part of the target that is drawn into, as fractions of its size.
    Rect rect{0, 0, 1, 1};
    /// None is the window.
    Ptr<RenderTexture> targetTexture;

    /// When set, these stand in for what the fields and the transform give.
    std::optional<float> aspectOverride;
    std::optional<Mat4> worldToCameraOverride;
    std::optional<Mat4> projectionOverride;

    Event<> onPreRender;
    Event<> onPostRender;

    /// Draws now, enabled or not.
    void render();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    /// The projection with its near plane moved onto a plane given in camera space, whose normal faces what is kept.
    Mat4 calculateObliqueMatrix(Vec4 clipPlane) const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1). The z of either kind is the distance ahead.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    /// Rays start on the near plane.
    Ray viewportPointToRay(Vec2 viewport) const;
    Ray screenPointToRay(Vec2 screen) const;
    Vec2 windowToScreen(Vec2 window) const;
    Vec2 screenToWindow(Vec2 screen) const;

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    Vec2 targetSize() const;
    void drawScene();
};

} // namespace tw
