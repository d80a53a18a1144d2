#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

namespace tw {

class Camera;
class Material;
class RenderTexture;
class Texture;

/// The flat sea. It mirrors the scene for the main camera into "_ReflectionTex", and tells the shaders where the shore
/// is. The template "Graphics/PlaneOcean" is a whole sea.
class PlaneOcean : public Component {
    TW_CLASS(PlaneOcean, Component);

public:
    struct ReflectionSettings {
        static ReflectionSettings defaultSettings() { return {}; }

        LayerMask renderLayers;
        /// Lifts the mirror a little above the surface.
        float clipPlaneOffset = 0.01f;
    };

    struct ShoremapSettings {
        static ShoremapSettings defaultSettings() { return {}; }

        /// Relative to the ocean's position.
        Bounds shoremapBounds{{}, {1000, 100, 1000}};
        /// Black at the shore, white in open water.
        Ptr<Texture> shoremap;
        float maxWaterDepth = 1;
    };

    PlaneOcean();
    ~PlaneOcean() override;

    /// Empty until the first reflection.
    const Ptr<RenderTexture>& reflectionTexture() const { return _reflectionTexture; }

    ReflectionSettings reflection;
    ShoremapSettings shoremapSettings;
    int RenderTextureWidth = 1024;
    int RenderTextureHeight = 1024;
    /// For a sea that fills most of the picture, as on the map: on a rasteriser that runs on the processor it is drawn
    /// before the land and handed over at once. Where the land fills most of it, as in an arena, the sea stays after
    /// the land, whose depth spares it the pixels under the land.
    bool fillsFirst = false;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;

private:
    struct Mirror {
        Ref<Camera> source;
        Ref<Camera> camera;
    };

    void renderReflection();
    void fillFirst(Material& water);
    Camera& reflectionCameraFor(Camera& source);

    Ptr<RenderTexture> _reflectionTexture;
    List<Mirror> _reflectionCameras;
};

TW_STRUCT(PlaneOcean::ReflectionSettings);
TW_STRUCT(PlaneOcean::ShoremapSettings);

} // namespace tw
