/*
 * Draws the chart through a private camera once a frame and publishes the picture as a global
 * shader texture. Enabling builds the camera and its target, and disabling takes both down, so the
 * frame step needs both to be present. The chart is also pushed aside while it is being enabled
 * and brought back at the end of that frame.
 */
#include "game/graphics/lines/PieChartRender.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Waits.h"
#include "game/graphics/ShaderCachedProperties.h"

namespace tw {

namespace {

constexpr Vec3 kOutOfSight(10000, 0, 0);

} // namespace

TW_FIELDS(PieChartRender, _pieChart, renderLayers, _renderTexWidth, _renderTexHeight);

void PieChartRender::whenEnabled() {
    startRoutine(hideChartForThisFrame());
    createRenderObjects();
}

void PieChartRender::createRenderObjects() {
    const int id = object()->instanceId();
    _renderTexture = make<RenderTexture>(_renderTexWidth, _renderTexHeight);
    _renderTexture->setName(format("PieChart_RT__{0}", id));

    const Ref<SceneObject> holder = SceneObject::create(format("PieChart_Camera__{0}", id), this);
    holder->setActive(false);
    // The camera sits one unit up and looks down, so clip planes at 0.1 and 5 cover heights from
    // 0.9 above this object to 4 below it.
    holder->transform()->setPosition(transform()->position() + Vec3::up());
    holder->transform()->setEulerAngles({90, 0, 0});
    _renderCamera = holder->addComponent<Camera>();
    _renderCamera->setEnabled(false);
    _renderCamera->backgroundColor = Color::clear();
    _renderCamera->nearClipPlane = 0.1f;
    _renderCamera->farClipPlane = 5;
    _renderCamera->orthographic = true;
    _renderCamera->orthographicSize = 5;
    _renderCamera->cullingMask = renderLayers;
    _renderCamera->targetTexture = _renderTexture;
}

/// In the frame of its enabling the chart still has its old slices.
Routine PieChartRender::hideChartForThisFrame() {
    const Ref<Transform> chart = _pieChart->transform();
    // A value still here means that disabling stopped the routine before it moved the chart back.
    // The chart is then still displaced, and must not be shifted a second time.
    if (!_positionDiff) {
        _positionDiff = kOutOfSight;
        chart->setLocalPosition(chart->localPosition() + kOutOfSight);
    }
    co_await Wait::endOfFrame();
    // Subtracting the shift keeps any move made meanwhile: x goes from 3 to 10003, is moved to
    // 10005, and comes back as 5.
    chart->setLocalPosition(chart->localPosition() - _positionDiff.value());
    _positionDiff.reset();
}

void PieChartRender::frameUpdate() {
    if (_renderTexture && _renderCamera) {
        _renderCamera->render();
        Shader::globals().setTexture(ShaderCachedProperties::_PieChartTex, _renderTexture);
    }
}

void PieChartRender::whenDisabled() {
    stopAllRoutines();
    _renderTexture.reset();
    if (const Ref<Camera> camera = std::exchange(_renderCamera, nullptr)) {
        camera->object()->destroy();
    }
}

void PieChartRender::whenDestroyed() {
    for (const Ref<Renderer>& renderer : getComponentsInChildren<Renderer>()) {
        renderer->releaseMaterialCopies();
    }
}

} // namespace tw
