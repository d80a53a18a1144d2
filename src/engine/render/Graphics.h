#pragma once

#include "base/Ptr.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tw {

class Bitmap;
class Material;
class PropertyBlock;
class RenderTexture;
class Texture;
struct RenderView;

/// What a single draw may add to its mesh and material.
struct DrawOptions {
    /// All indices when absent.
    std::optional<IndexRange> range;
    /// In place of the mesh's own indices, unless empty; they must be some of its own, and `range` counts in them.
    std::span<const std::uint32_t> indices;
    int pass = 0;
    /// Takes the place of the material's "_MainTex".
    Texture* mainTexture = nullptr;
    /// Values and keywords that win over the material's.
    const PropertyBlock* properties = nullptr;
    /// Mesh space to world space for each bone; the draw's own matrix is then unused.
    std::span<const Mat4> bones;
    /// The mesh's vertices each follow one bone alone.
    bool oneBonePerVertex = false;
    /// Draws over whatever the depth buffer holds, as things inside a canvas do.
    bool ignoreDepth = false;
};

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
};

/// Draws at once into the active target. Without a device, or while rasterising is off, draws are only counted.
namespace Graphics {

/// Call with the GL context current, and `detachDevice` before it goes. Resources outlive a device.
void attachDevice();
void detachDevice();
bool hasDevice();
/// The driver's name for the graphics device; empty without one.
std::string deviceName();
/// Whether the device is a rasteriser that runs on the processor: none of its work is a GPU's.
bool rasterizesOnProcessor();

/// Off for frames that nobody looks at: cameras and their hooks still run.
void setRasterizing(bool rasterizing);
bool isRasterizing();

/// Rasterises while it lives: for pictures that are drawn once and kept.
class KeptDrawing {
public:
    KeptDrawing() { setRasterizing(true); }
    KeptDrawing(const KeptDrawing&) = delete;
    ~KeptDrawing() { setRasterizing(_before); }

private:
    bool _before = isRasterizing();
};

/// Draws every enabled camera in order of depth, then the overlay.
void renderFrame();
/// Call when a picture has been shown: it waits until the one before it is drawn. A display's swap does so itself, but
/// a window without one (offscreen, or a software rasteriser) queues pictures faster than it draws them, and then the
/// next change of a texture that they read waits for the whole queue.
void pacePictures();
/// Counted since the last `renderFrame` began.
DrawStatistics& statistics();

/// None is the screen. The viewport becomes the whole target.
void setTarget(const Ptr<RenderTexture>& target);
const Ptr<RenderTexture>& target();
/// A part of the target, as fractions of its size.
void setViewport(const Rect& viewport);
/// Clears the viewport's depth, and its colour when one is given.
void clear(const std::optional<Color>& color);
void setView(const RenderView& view);
const RenderView& view();
/// For drawing in a mirror, where front faces run the other way round.
void setInvertCulling(bool invert);
/// Whether front faces run the other way round, as `setInvertCulling` left it.
bool invertsCulling();

void drawMesh(const Mesh& mesh, const Material& material, const Mat4& objectToWorld, const DrawOptions& options = {});
/// A full-screen pass with `source` (may be null) as "_MainTex". The destination stays the active target.
void blit(Texture* source, const Ptr<RenderTexture>& destination, const Material& material, int pass = 0);
void blit(Texture* source, const Ptr<RenderTexture>& destination);

/// Compiles the variant that the keywords now select, so that no frame has to.
void warmUp(const Material& material, int pass);
/// `variant` holds a bit for each of the shader's keywords, in their order.
void warmUpVariant(const Material& material, int pass, std::uint32_t variant);
void warmUpAllVariants(const Material& material);

/// The pixels of the active target; transparent black without a device.
Bitmap readPixels();
/// What the screen shows. Call it between `renderFrame` and the buffer swap.
Bitmap screenshot();

} // namespace Graphics

} // namespace tw
