#include "game/graphics/ocean/PlaneOcean.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "game/core/ioc/TheGame.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/quality/IQualityManager.h"

namespace tw {

namespace {

constexpr int kFullReflectionSize = 1024;
/// Before the land's queue.
constexpr int kFillFirstQueue = RenderQueue::kGeometry - 100;
/// Without it the water shader leaves the reflection out.
constexpr const char* kReflectionKeyword = "OCEAN_REFLECTION";
/// The water shader's cheaper form, for the lowest quality.
constexpr const char* kSimpleKeyword = "OCEAN_SIMPLE";

Mat4 reflectionMatrix(const Plane& plane) {
    const Vec4 coefficients(plane.normal, plane.distance);
    Mat4 matrix;
    for (int row = 0; row < 3; ++row) {
        matrix.setRow(row, matrix.row(row) - coefficients * (2 * plane.normal[row]));
    }
    return matrix;
}

void copyLens(const Camera& source, Camera& target) {
    target.farClipPlane = source.farClipPlane;
    target.nearClipPlane = source.nearClipPlane;
    target.orthographic = source.orthographic;
    target.fieldOfView = source.fieldOfView;
    target.aspectOverride = source.aspect();
    target.orthographicSize = source.orthographicSize;
}

} // namespace

TW_STRUCT_FIELDS(PlaneOcean::ReflectionSettings, renderLayers, clipPlaneOffset);
TW_STRUCT_FIELDS(PlaneOcean::ShoremapSettings, shoremapBounds, shoremap, maxWaterDepth);
TW_FIELDS(PlaneOcean, reflection, shoremapSettings, RenderTextureWidth, RenderTextureHeight, fillsFirst);

PlaneOcean::PlaneOcean() = default;
PlaneOcean::~PlaneOcean() = default;

void PlaneOcean::whenCreated() {
    if (const Ptr<GraphicsSettings::Data> settings = currentGraphicsSettings()) {
        if (settings->OceanReflectionOverride) {
            reflection.renderLayers = settings->OceanReflectionLayerMask;
        }
        const bool half = settings->OceanRTSize == GraphicsSettings::OceanRTSize::Half;
        RenderTextureWidth = RenderTextureHeight = half ? kFullReflectionSize / 2 : kFullReflectionSize;
    }
    const Ptr<IQualityManager> quality = TheGame::ioc().getClass<IQualityManager>(true);
    Shader::globals().setKeyword(kSimpleKeyword, quality && quality->settings() && quality->quality() == Quality::Low);
    const Bounds& area = shoremapSettings.shoremapBounds;
    const Vec3 corner = area.min() + transform()->position();
    Shader::globals().setTexture("_ShoreTex", shoremapSettings.shoremap);
    Shader::globals().setVector("_ShoreTexWorldUV", {corner.x, corner.z, area.size.x, area.size.z});
}

void PlaneOcean::whenEnabled() {
    if (const Ref<Renderer> renderer = getComponent<Renderer>()) {
        renderer->onWillRender += bind(this, &PlaneOcean::renderReflection);
        if (fillsFirst && Graphics::rasterizesOnProcessor()) {
            fillFirst(*renderer->material());
        }
    }
}

void PlaneOcean::fillFirst(Material& water) {
    // A rasteriser on the processor starts on a picture only when it is handed over, and until then this thread
    // shades the vertices of the land. The sea, most of the picture, is filled meanwhile if it comes first, which
    // saves more than the pixels under the land that it then fills for nothing. A device of its own keeps the sea
    // after the land, for its depth test to skip those pixels.
    water.state.queue = kFillFirstQueue;
    water.state.handOver = true;
}

void PlaneOcean::whenDisabled() {
    if (const Ref<Renderer> renderer = getComponent<Renderer>()) {
        renderer->onWillRender.removeAll(this);
    }
    Shader::globals().disableKeyword(kReflectionKeyword);
    Shader::globals().setTexture(ShaderCachedProperties::_ReflectionTex, nullptr);
    _reflectionTexture.reset();
    for (const Mirror& mirror : std::exchange(_reflectionCameras, {})) {
        if (mirror.camera) {
            mirror.camera->object()->destroy();
        }
    }
}

void PlaneOcean::renderReflection() {
    const Ref<Camera> source = Camera::current();
    const int layers = reflection.renderLayers & ~(1 << Layers::kWater);
    const bool reflects = source && source == Camera::main() && layers != 0;
    Shader::globals().setKeyword(kReflectionKeyword, reflects);
    if (!reflects) {
        return;
    }
    const Vec3 normal = transform()->up();
    const Vec3 point = transform()->position() + normal * reflection.clipPlaneOffset;
    const Mat4 view = source->worldToCameraMatrix() * reflectionMatrix(Plane::through(point, normal));
    const Plane clip = Plane::through(view.transformPoint(point), view.transformVector(normal).normalized());

    Camera& camera = reflectionCameraFor(*source);
    // The view matrix alone places the mirror camera: the engine takes a camera's position for the shaders from it,
    // so its transform is never moved to the mirrored place and back.
    camera.worldToCameraOverride = view;
    camera.projectionOverride = source->calculateObliqueMatrix({clip.normal, clip.distance});
    camera.cullingMask = layers;
    camera.targetTexture = _reflectionTexture;
    Graphics::setInvertCulling(true);
    camera.render();
    Graphics::setInvertCulling(false);
    Shader::globals().setTexture(ShaderCachedProperties::_ReflectionTex, _reflectionTexture);
}

Camera& PlaneOcean::reflectionCameraFor(Camera& source) {
    const auto nameFor = [&](const char* prefix) {
        const SceneObject& viewer = *source.object();
        return format("{0}{1} for {2} {3}", prefix, object()->instanceId(), viewer.name(), viewer.instanceId());
    };
    if (!_reflectionTexture) {
        _reflectionTexture = make<RenderTexture>(RenderTextureWidth, RenderTextureHeight, true);
        _reflectionTexture->setName(nameFor("__WaterReflection"));
    }
    if (const Mirror known = _reflectionCameras.find([&](const Mirror& m) { return m.source == &source && m.camera; });
        known.camera) {
        return *known.camera;
    }
    for (const Mirror& mirror : _reflectionCameras) {
        if (!mirror.source && mirror.camera) {
            mirror.camera->object()->destroy();
        }
    }
    // Entries of destroyed cameras go too: nothing could ever look them up again.
    _reflectionCameras.removeIf([](const Mirror& mirror) { return !mirror.source || !mirror.camera; });

    // Switched off, so that the engine never draws it and searches for a camera never find it.
    const Ref<SceneObject> holder = SceneObject::create(nameFor("Water Refl Camera id"), this);
    holder->setActive(false);
    const Ref<Camera> camera = holder->addComponent<Camera>();
    camera->setEnabled(false);
    copyLens(source, *camera);
    // Where nothing is mirrored, the water shader puts its own sky.
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = Color::clear();
    _reflectionCameras.push_back({&source, camera});
    return *camera;
}

} // namespace tw
