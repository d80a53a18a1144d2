/*
 * Renders the scene from an object's place and converts points between world, viewport, screen and
 * window. Enabled cameras sit in a shared list that the lookups read, and the one now rendering is
 * held in a shared variable. Conversions use the same view and projection matrices as drawing,
 * overrides included, and carry the depth in camera space as z so that they can be undone.
 */
#include "engine/render/Camera.h"

#include "base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

List<Ref<Camera>> enabledCameras;
Ref<Camera> currentCamera;

/// Cameras nest: a mirror draws while the camera that sees it is still collecting.
class CurrentCameraScope {
public:
    // The previous camera comes back when the scope ends, also after an exception, so a nested
    // render leaves the outer one current.
    explicit CurrentCameraScope(Camera* camera) : _outer(std::exchange(currentCamera, camera)) {}
    ~CurrentCameraScope() { currentCamera = _outer; }

private:
    Ref<Camera> _outer;
};

} // namespace

TW_ENUM_VALUES(CameraClear, SolidColor, Depth, Nothing);

TW_FIELDS(Camera, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth, cullingMask,
          clearFlags, backgroundColor, rect);

Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::main() {
    return enabledCameras.find([](const Ref<Camera>& camera) { return camera->object()->tag() == kMainTag; });
}

List<Ref<Camera>> Camera::all() {
    // Sorting a copy leaves the shared list, which main searches, in the order of enabling.
    List<Ref<Camera>> cameras = enabledCameras;
    cameras.sortBy([](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::current() {
    return currentCamera;
}

void Camera::whenEnabled() {
    enabledCameras.push_back(this);
}

void Camera::whenDisabled() {
    enabledCameras.remove(this);
}

void Camera::render() {
    // Covers both hooks too, so current names this camera in them.
    const CurrentCameraScope scope(this);
    onPreRender();
    drawScene();
    onPostRender();
}

void Camera::drawScene() {
    const RenderView view(this, worldToCameraMatrix(), projectionMatrix());
    DrawList list(view);
    ++Graphics::statistics().cameras;
    publishLighting();
    // The target is set only after the list is collected, since a camera rendering meanwhile sets
    // its own and resets it at the end.
    Graphics::setTarget(targetTexture);
    Graphics::setViewport(rect);
    if (clearFlags != CameraClear::Nothing) {
        Graphics::clear(clearFlags == CameraClear::SolidColor ? std::optional(backgroundColor) : std::nullopt);
    }
    list.draw();
    Graphics::setTarget(nullptr);
}

Vec2 Camera::targetSize() const {
    return targetTexture ? targetTexture->size() : Screen::size();
}

Rect Camera::pixelRect() const {
    // The rect is a share of the target: the right half of 1920 x 1080 starts at x = 960 and is
    // 960 wide.
    return {rect.min() * targetSize(), rect.size() * targetSize()};
}

int Camera::pixelWidth() const {
    return roundToInt(pixelRect().width);
}

int Camera::pixelHeight() const {
    return roundToInt(pixelRect().height);
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return aspectOverride.value_or(pixels.empty() ? 1 : pixels.width / pixels.height);
}

Mat4 Camera::worldToCameraMatrix() const {
    if (worldToCameraOverride) {
        return *worldToCameraOverride;
    }
    // Moves first, then turns. The object's scale is left out.
    return Mat4::rotate(transform()->rotation().inverse()) * Mat4::translate(-transform()->position());
}

Mat4 Camera::projectionMatrix() const {
    if (projectionOverride) {
        return *projectionOverride;
    }
    if (!orthographic) {
        return Mat4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    }
    // The size is half the height: 5 with an aspect of 2 shows 20 by 10 units.
    const float halfWidth = orthographicSize * aspect();
    return Mat4::orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Mat4 Camera::calculateObliqueMatrix(Vec4 clipPlane) const {
    Mat4 projection = projectionMatrix();
    // The plane is scaled so that the far plane still passes through the frustum's corner opposite to it.
    const Vec4 corner = projection.inverse() * Vec4(math::sign(clipPlane.x), math::sign(clipPlane.y), 1, 1);
    // The plane is in camera space. Points on it get z = -w, the near plane; at the corner, where
    // w is 1, the row yields 2 - 1 = 1, the far plane.
    projection.setRow(2, clipPlane * (2 / Vec4::dot(clipPlane, corner)) - projection.row(3));
    return projection;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 seen = worldToCameraMatrix().transformPoint(world);
    const Vec3 clip = projectionMatrix().projectPoint(seen);
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Mat4 projection = projectionMatrix();
    // The point straight ahead gives w at this depth and any sideways shift of the projection,
    // which leaves one division each for x and y. With scale 1, w = 10 and viewport x = 1, x is (1
    // * 10 - 0) / 1 = 10.
    const Vec4 ahead = projection * Vec4(0, 0, viewport.z, 1);
    const Vec3 seen(((viewport.x * 2 - 1) * ahead.w - ahead.x) / projection.at(0, 0),
                    ((viewport.y * 2 - 1) * ahead.w - ahead.y) / projection.at(1, 1), viewport.z);
    return worldToCameraMatrix().inverse().transformPoint(seen);
}

Vec3 Camera::viewportToScreenPoint(Vec3 viewport) const {
    return Vec3(pixelRect().pointAt(viewport.xy()), viewport.z);
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    const Rect pixels = pixelRect();
    return Vec3((screen.xy() - pixels.min()) / pixels.size(), screen.z);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    // Joining the near and far planes serves both projections: orthographic rays start apart and
    // run parallel.
    const Vec3 origin = viewportToWorldPoint(Vec3(viewport, nearClipPlane));
    return {origin, (viewportToWorldPoint(Vec3(viewport, farClipPlane)) - origin).normalized()};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return viewportPointToRay(screenToViewportPoint(Vec3(screen)).xy());
}

Vec2 Camera::windowToScreen(Vec2 window) const {
    // Matters only with a target texture: on one 960 wide, x = 1000 in a window of 1920 becomes
    // 500.
    return window * targetSize() / Screen::size();
}

Vec2 Camera::screenToWindow(Vec2 screen) const {
    return screen * Screen::size() / targetSize();
}

} // namespace tw
