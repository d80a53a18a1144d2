#pragma once

#include "engine/math/Vec.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

namespace tw {

class Camera;
class RenderTexture;

/// Films a pie chart that lies in the scene from straight above, into the global texture "_PieChartTex". An image with
/// the material "Materials/PieChart" shows it.
class PieChartRender : public Component {
    TW_CLASS(PieChartRender, Component);

public:
    LayerMask renderLayers;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override;
    void createRenderObjects();
    Routine hideChartForThisFrame();

    Ref<SceneObject> _pieChart;
    int _renderTexWidth = 512;
    int _renderTexHeight = 512;
    Ref<Camera> _renderCamera;
    Ptr<RenderTexture> _renderTexture;
    /// The displacement that the chart carries at present.
    std::optional<Vec3> _positionDiff;
};

} // namespace tw
