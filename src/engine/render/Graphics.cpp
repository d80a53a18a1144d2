#include "engine/render/Graphics.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/MeshStorage.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/Console.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>

namespace tw::Graphics {

namespace {

constexpr Rect kWholeTarget{0, 0, 1, 1};
constexpr int kFramesBetweenPoolTrims = 120;
/// A picture that takes longer is the driver's fault, and waiting longer would freeze the game.
constexpr GLuint64 kLongestPictureNanoseconds = 2'000'000'000;
/// Of a texture's depth-tested geometry, after which what is drawn so far goes to the rasteriser (see `handOver`).
constexpr int kTrianglesBeforeHandOver = 2500;

struct State {
    bool rasterizing = true;
    bool invertCulling = false;
    DrawStatistics statistics;
    RenderView view;
    Ptr<RenderTexture> target;
    Rect viewport = kWholeTarget;
    /// Targets are bound by their first draw, so that frames that are not rasterised touch no GL.
    bool targetBound = false;
    /// Of the target bound, since it was bound; none once its first part went to the rasteriser.
    std::optional<int> trianglesToHandOver;
    /// Whether the device fills pixels on the processor's other threads, where handing a picture over early lets them
    /// fill it while this thread still shades vertices. A tiling GPU would instead store and reload its tiles.
    bool handsOverEarly = false;
    Ptr<Material> copyMaterial;
    /// What a warm-up draws into: one for them all, for each target costs the driver as much as a small program.
    Ptr<RenderTexture> warmUpTarget;
    /// Signalled when the last picture shown is drawn.
    GLsync lastPicture = nullptr;
};

State& state() {
    static State instance;
    return instance;
}

bool isDrawing() {
    return state().rasterizing && hasDevice();
}

Vec2 targetSize() {
    return state().target ? state().target->size() : Screen::size();
}

void toggle(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void bindTarget() {
    State& s = state();
    if (std::exchange(s.targetBound, true)) {
        return;
    }
    s.trianglesToHandOver = 0;
    if (s.target) {
        s.target->framebuffer().bind(*s.target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect pixels(s.viewport.min() * targetSize(), s.viewport.size() * targetSize());
    const int x = saturateToInt(pixels.x + 0.5f);
    const int y = saturateToInt(pixels.y + 0.5f);
    const int width = saturateToInt(pixels.width + 0.5f);
    const int height = saturateToInt(pixels.height + 0.5f);
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    toggle(GL_SCISSOR_TEST, s.viewport != kWholeTarget);
}

/// Makes what was drawn readable.
void finishTarget() {
    State& s = state();
    if (!std::exchange(s.targetBound, false) || !hasDevice()) {
        return;
    }
    if (s.target) {
        glDisable(GL_SCISSOR_TEST);
        s.target->framebuffer().resolve(*s.target);
    } else if (s.handsOverEarly) {
        // What a camera drew on the screen goes to the rasteriser now: it is filled while the next camera, as a rule
        // the interface's, is still being shaded on this thread, instead of after it.
        glFlush();
    }
}

void applyBlend(BlendMode blend) {
    toggle(GL_BLEND, blend != BlendMode::Opaque);
    switch (blend) {
    case BlendMode::Opaque:
        break;
    case BlendMode::Alpha:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        break;
    }
}

void applyState(const gl::DrawInputs& inputs) {
    const RenderState& wanted = inputs.material.state;
    applyBlend(wanted.blend);
    const bool depthTest = wanted.depthTest && !inputs.options.ignoreDepth;
    const bool depthWrite = wanted.depthWrite && !inputs.options.ignoreDepth;
    toggle(GL_DEPTH_TEST, depthTest || depthWrite);
    glDepthFunc(depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(depthWrite);
    toggle(GL_CULL_FACE, wanted.cull != CullMode::Off);
    if (wanted.cull != CullMode::Off) {
        const bool mirrored = inputs.objectToWorld.determinant() < 0;
        glCullFace(wanted.cull == CullMode::Front ? GL_FRONT : GL_BACK);
        glFrontFace(mirrored == state().invertCulling ? GL_CW : GL_CCW);
    }
}

std::uint32_t variantFor(const gl::DrawInputs& inputs) {
    const std::vector<ShaderProperty>& keywords = inputs.material.shader()->keywords();
    std::uint32_t variant = 0;
    for (std::size_t bit = 0; bit < keywords.size(); ++bit) {
        variant |= inputs.isKeywordEnabled(keywords[bit]) ? 1u << bit : 0;
    }
    return variant;
}

/// A software rasteriser starts on a picture only when it is flushed, and the vertices of a camera's picture are shaded
/// on this thread first: a texture that later passes read is flushed once after its first large draws, so that its
/// pixels are filled while the rest of its vertices are still being shaded. The picture is the same, and a later pass
/// waits less for it. The screen is read only at the frame's end, after the interface, which gains nothing from it.
void handOver(const gl::DrawInputs& inputs, IndexRange range) {
    State& s = state();
    if (s.handsOverEarly && inputs.material.state.handOver) {
        glFlush();
        return;
    }
    if (!s.handsOverEarly || !s.target || !s.trianglesToHandOver || !inputs.material.state.depthTest ||
        inputs.options.ignoreDepth) {
        return;
    }
    *s.trianglesToHandOver += range.count / 3;
    if (*s.trianglesToHandOver >= kTrianglesBeforeHandOver) {
        glFlush();
        s.trianglesToHandOver.reset();
    }
}

void submit(gl::Program* program, const Mesh& mesh, IndexRange range, const gl::DrawInputs& inputs) {
    if (!program) {
        return;
    }
    bindTarget();
    applyState(inputs);
    program->use(inputs);
    if (inputs.options.indices.empty()) {
        mesh.storage().bind(mesh.data());
    } else {
        mesh.storage().bind(mesh.data(), inputs.options.indices);
    }
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
    handOver(inputs, range);
}

const Mesh& fullScreenQuad() {
    static const Ptr<Mesh> quad = [] {
        MeshData data;
        data.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        data.addQuadIndices(0, 1, 2, 3);
        return make<Mesh>(std::move(data));
    }();
    return *quad;
}

/// Drivers finish compiling at the first draw, so there has to be one.
void compileByDrawing(const Material& material, int pass, std::uint32_t variant) {
    if (!isDrawing()) {
        return;
    }
    const Ptr<RenderTexture> before = target();
    if (!state().warmUpTarget) {
        state().warmUpTarget = make<RenderTexture>(1, 1, true);
    }
    setTarget(state().warmUpTarget);
    submit(material.shader()->program(pass, variant), fullScreenQuad(), {0, 3}, {state().view, material, {}, {}});
    setTarget(before);
}

bool isHeld(const Camera& camera) {
    const Ref<Scene> scene = camera.object()->scene();
    return scene && scene->drawing() == SceneDrawing::Held;
}

void renderCameras() {
    for (const Ref<Camera>& camera : Camera::all()) {
        try {
            if (camera && camera->isActiveAndEnabled() && !isHeld(*camera)) {
                camera->render();
            }
        } catch (const std::exception&) {
            Console::exception("Drawing a camera");
        }
    }
    for (const Ref<Scene>& scene : Scenes::all()) {
        if (scene->drawing() == SceneDrawing::Once) {
            scene->setDrawing(SceneDrawing::Held);
        }
    }
}

} // namespace

void attachDevice() {
    gl::setDeviceAttached(true);
    gl::setDefaultAttributes();
    glDisable(GL_DITHER);
    state().handsOverEarly = rasterizesOnProcessor();
}

void detachDevice() {
    if (state().lastPicture) {
        glDeleteSync(state().lastPicture);
    }
    state() = {};
    gl::setDeviceAttached(false);
}

bool hasDevice() {
    return gl::deviceGeneration() != 0;
}

std::string deviceName() {
    return hasDevice() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

bool rasterizesOnProcessor() {
    const std::string name = text::toLower(deviceName());
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                               [&](const char* software) { return text::contains(name, software); });
}

void setRasterizing(bool rasterizing) {
    state().rasterizing = rasterizing;
}

bool isRasterizing() {
    return state().rasterizing;
}

void renderFrame() {
    static const ShaderProperty time = "tw_Time";
    state().statistics = {};
    Shader::globals().setVector(time, {Time::time(), Time::unscaledTime(), 0, 0});
    setTarget(nullptr);
    clear(Color::black());
    renderCameras();

    const RenderView overlay = RenderView::overlay();
    DrawList list(overlay);
    setTarget(nullptr);
    list.draw();
    if (Time::frameCount() % kFramesBetweenPoolTrims == 0) {
        RenderTexture::trimPool();
    }
}

void pacePictures() {
    if (!hasDevice()) {
        return;
    }
    if (const GLsync previous = std::exchange(state().lastPicture, nullptr)) {
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestPictureNanoseconds);
        glDeleteSync(previous);
    }
    state().lastPicture = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

DrawStatistics& statistics() {
    return state().statistics;
}

void setTarget(const Ptr<RenderTexture>& target) {
    finishTarget();
    state().target = target;
    state().viewport = kWholeTarget;
}

const Ptr<RenderTexture>& target() {
    return state().target;
}

void setViewport(const Rect& viewport) {
    finishTarget();
    state().viewport = viewport;
}

void clear(const std::optional<Color>& color) {
    if (!isDrawing()) {
        return;
    }
    bindTarget();
    glDepthMask(GL_TRUE);
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void setView(const RenderView& view) {
    static const ShaderProperty cameraPosition = "tw_CameraPosition";
    state().view = view;
    Shader::globals().setVector(cameraPosition, {view.position, 1});
}

const RenderView& view() {
    return state().view;
}

bool invertsCulling() {
    return state().invertCulling;
}

void setInvertCulling(bool invert) {
    state().invertCulling = invert;
}

void drawMesh(const Mesh& mesh, const Material& material, const Mat4& objectToWorld, const DrawOptions& options) {
    const auto indexCount =
        static_cast<int>(options.indices.empty() ? mesh.data().indices.size() : options.indices.size());
    const IndexRange range = options.range.value_or(IndexRange{0, indexCount});
    if (range.first < 0 || range.count < 0 || range.count > indexCount - range.first) {
        throw Error("A draw runs past the indices of its mesh");
    }
    if (range.count == 0) {
        return;
    }
    ++state().statistics.drawCalls;
    state().statistics.triangles += range.count / 3;
    if (isDrawing()) {
        const gl::DrawInputs inputs{state().view, material, objectToWorld, options};
        submit(material.shader()->program(options.pass, variantFor(inputs)), mesh, range, inputs);
    }
}

void blit(Texture* source, const Ptr<RenderTexture>& destination, const Material& material, int pass) {
    setTarget(destination);
    DrawOptions options;
    options.pass = pass;
    options.mainTexture = source;
    options.ignoreDepth = true;
    drawMesh(fullScreenQuad(), material, {}, options);
}

void blit(Texture* source, const Ptr<RenderTexture>& destination) {
    if (!state().copyMaterial) {
        state().copyMaterial = Material::create("Hidden/Copy");
    }
    blit(source, destination, *state().copyMaterial);
}

void warmUp(const Material& material, int pass) {
    compileByDrawing(material, pass, variantFor({state().view, material, {}, {}}));
}

void warmUpVariant(const Material& material, int pass, std::uint32_t variant) {
    compileByDrawing(material, pass, variant);
}

void warmUpAllVariants(const Material& material) {
    const Shader& shader = *material.shader();
    for (int pass = 0; pass < shader.passCount(); ++pass) {
        for (std::uint32_t variant = 0; variant < 1u << shader.keywords().size(); ++variant) {
            compileByDrawing(material, pass, variant);
        }
    }
}

Bitmap readPixels() {
    const Vec2 size = targetSize();
    Bitmap pixels(roundToInt(size.x), roundToInt(size.y));
    if (hasDevice() && !pixels.empty()) {
        bindTarget();
        finishTarget();
        glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    }
    return pixels;
}

Bitmap screenshot() {
    setTarget(nullptr);
    Bitmap pixels = readPixels();
    for (Color32& pixel : pixels.pixels()) {
        pixel.a = 255;
    }
    return pixels;
}

} // namespace tw::Graphics
