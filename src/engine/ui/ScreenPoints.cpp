#include "engine/ui/ScreenPoints.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace tw {
namespace {

constexpr float kOverlayRayStart = -100000;

/// The camera's view, worked out again only once the camera has moved: a frame places thousands of rectangles on the
/// screen through the same camera, and the view costs more than the rest of placing one.
Mat4 worldToCameraOf(const Ref<Camera>& camera) {
    if (camera->worldToCameraOverride) {
        return *camera->worldToCameraOverride;
    }
    static Ref<Camera> last;
    static std::uint32_t lastVersion = 0;
    static Mat4 view;
    const std::uint32_t version = camera->transform()->worldVersion();
    if (last != camera || lastVersion != version) {
        view = camera->worldToCameraMatrix();
        last = camera;
        lastVersion = version;
    }
    return view;
}

/// All that `screenPointsOf` reads of a camera, and of the screen.
struct Projection {
    std::uint32_t placed = 0;
    std::optional<Mat4> view;
    std::optional<Mat4> projection;
    std::optional<float> aspect;
    bool orthographic = false;
    float fieldOfView = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;
    float orthographicSize = 0;
    Rect rect;
    Vec2 target;
    Vec2 screen;

    static Vec2 targetOf(const Camera& camera) {
        return camera.targetTexture ? camera.targetTexture->size() : Screen::size();
    }

    explicit Projection(const Camera& camera)
        : placed(camera.transform()->worldVersion()),
          view(camera.worldToCameraOverride),
          projection(camera.projectionOverride),
          aspect(camera.aspectOverride),
          orthographic(camera.orthographic),
          fieldOfView(camera.fieldOfView),
          nearClipPlane(camera.nearClipPlane),
          farClipPlane(camera.farClipPlane),
          orthographicSize(camera.orthographicSize),
          rect(camera.rect),
          target(targetOf(camera)),
          screen(Screen::size()) {}

    /// Whether the camera shows the world as it did when this was taken; compared in place, as every box measured on
    /// the screen asks.
    bool stillOf(const Camera& camera) const {
        return placed == camera.transform()->worldVersion() && fieldOfView == camera.fieldOfView &&
               nearClipPlane == camera.nearClipPlane && farClipPlane == camera.farClipPlane &&
               orthographic == camera.orthographic && orthographicSize == camera.orthographicSize &&
               rect == camera.rect && screen == Screen::size() && target == targetOf(camera) &&
               aspect == camera.aspectOverride && view == camera.worldToCameraOverride &&
               projection == camera.projectionOverride;
    }
};

/// The overlay's points are the world's, whatever else changes.
constexpr std::uint64_t kOverlayVersion = 1;

} // namespace

std::uint64_t screenPointsVersion(const Ref<Camera>& camera) {
    if (!camera) {
        return kOverlayVersion;
    }
    static Ref<Camera> last;
    static std::optional<Projection> seen;
    static std::uint64_t version = kOverlayVersion;
    if (last != camera || !seen->stillOf(*camera)) {
        last = camera;
        seen.emplace(*camera);
        ++version;
    }
    return version;
}

Ray rayThroughScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) {
    return camera ? camera->screenPointToRay(camera->windowToScreen(screenPoint))
                  : Ray{Vec3(screenPoint, kOverlayRayStart), Vec3::forward()};
}

Vec2 screenPointOf(Vec3 worldPoint, const Ref<Camera>& camera) {
    return camera ? camera->screenToWindow(camera->worldToScreenPoint(worldPoint).xy()) : worldPoint.xy();
}

// Step by step as the camera places a single point, so that each comes out the same.
void screenPointsOf(std::span<Vec3> worldPoints, const Ref<Camera>& camera) {
    if (!camera) {
        for (Vec3& point : worldPoints) {
            point.z = 0;
        }
        return;
    }
    const Mat4 toCamera = worldToCameraOf(camera);
    const Mat4 projection = camera->projectionMatrix();
    const Rect pixels = camera->pixelRect();
    for (Vec3& point : worldPoints) {
        const Vec3 clip = projection.projectPoint(toCamera.transformPoint(point));
        point = Vec3(camera->screenToWindow(pixels.pointAt({clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f})), 0);
    }
}

std::optional<Vec2> pointOnPlane(const Ray& ray, const Mat4& objectToWorld) {
    const Vec3 right = objectToWorld.columns[0].xyz();
    const Vec3 up = objectToWorld.columns[1].xyz();
    const Vec3 toRay = ray.origin - objectToWorld.translation();
    // Cramer's rule for toRay + distance * direction = x * right + y * up.
    const Vec3 normal = Vec3::cross(right, up);
    const float facing = Vec3::dot(normal, ray.direction);
    if (facing == 0 || Vec3::dot(normal, toRay) / facing > 0) {
        return std::nullopt;
    }
    return Vec2(Vec3::dot(Vec3::cross(up, ray.direction), toRay), Vec3::dot(Vec3::cross(ray.direction, right), toRay)) /
           facing;
}

} // namespace tw
