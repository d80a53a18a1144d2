#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/Texture.h"
#include "engine/render/physics/Collider.h"
#include "engine/render/physics/Physics.h"
#include "engine/scene/Scene.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pixels.h"

#include <functional>
#include <random>

namespace tw {
namespace {

using pixels::isNear;

/// A pixel brighter than this, summed over its channels, shows something drawn on the black background.
constexpr int kLitSum = 30;
// Random moments at which farthest() looks at the cube, for each of the two motions.
constexpr int kSwaySamples = 40;
/// A shader that draws its mesh's vertex colours and nothing else, for tests that declare pragmas over it.
constexpr const char* kVertexColorShader = R"(#include "Common"
#ifdef VERTEX
varying vec4 v_Color;
void main() { v_Color = a_Color; gl_Position = clipPosition(); }
#else
varying vec4 v_Color;
void main() { o_Color = v_Color; }
#endif)";

class RenderTest : public EngineTest {
protected:
    // Twice as wide as high, so an orthographic view reaches twice as far sideways as up. The ray
    // test divides by these numbers to turn pixels into fractions.
    RenderTest() : EngineTest({.width = 200, .height = 100, .mountBundles = false}) {}

    // The material text goes into the description as it is, so a caller can add further keys after
    // the shader, as the texture test does.
    Ref<SceneObject> quad(const std::string& color, float z, const std::string& material = "shader: Tidewell/Unlit") {
        return spawn("{position: [0, 0, " + toString(z) + "], scale: 2, MeshRenderer: {primitive: Quad, material: {" +
                     material + ", properties: {_Color: " + color + "}}}}");
    }
    // Takes a new screenshot with every call, so changes made between two calls are seen.
    Color middle() { return pixels::at(screenshot(), 0.5f, 0.5f); }

    const Ref<Camera> _camera =
        spawn("{tag: MainCamera, position: [0, 0, -5], Camera: {backgroundColor: black}}")->getComponent<Camera>();
};

TEST_F(RenderTest, NearerOpaqueThingsHideFartherOnesAndTransparentOnesBlendBackToFront) {
    quad("[0, 0, 1, 0.5]", -1, "shader: Tidewell/Particle");
    const auto green = quad("[0, 1, 0, 0.5]", 0, "shader: Tidewell/Particle");
    quad("red", 1);
    quad("white", 2);
    quad("white", 3, "shader: Tidewell/Particle");
    // Red hides both whites behind it. Green over red gives (0.5, 0.5, 0), and blue over that
    // (0.25, 0.25, 0.5).
    EXPECT_TRUE(isNear(middle(), {0.25f, 0.25f, 0.5f}));

    // A higher sorting order draws green after the nearer blue: red and blue give (0.5, 0, 0.5),
    // then green over it (0.25, 0.5, 0.25).
    green->getComponent<Renderer>()->sortingOrder = 1;
    EXPECT_TRUE(isNear(middle(), {0.25f, 0.5f, 0.25f}));
}

TEST_F(RenderTest, BackFacesOtherLayersAndThingsOutOfViewAreNotDrawn) {
    const auto shown = quad("red", 0);
    // A negative scale reverses the winding of the triangles, so the side to cull must be swapped
    // for this object, or its front would vanish.
    shown->transform()->setLocalScale({-2, 2, 2});
    EXPECT_TRUE(isNear(middle(), Color::red())) << "a mirrored object keeps its front";
    shown->transform()->setLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(isNear(middle(), Color::black()));
    shown->transform()->setLocalEulerAngles({});

    // One quad behind the camera, one far to the side and one on a layer the camera leaves out.
    // The single draw call is that of the first quad.
    quad("red", -9);
    quad("red", 0)->transform()->setPosition({50, 0, 0});
    quad("red", 0)->setLayer(Layers::kWater);
    _camera->cullingMask = 1 << Layers::kDefault;
    runFrames();
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
}

TEST_F(RenderTest, TheSunLightsWhatFacesItAndFogHidesWhatIsFar) {
    spawn(
        "SceneLighting: {ambientSky: [0.2, 0.2, 0.2], ambientGround: [0.2, 0.2, 0.2], fogColor: blue, fogDensity: 1}");
    const auto sun = spawn("Light: {color: red, intensity: 0.5}");
    quad("white", 0, "shader: Tidewell/Lit");
    // Ambient 0.2 plus the red sun's 0.5. The sun shines along z by default, onto the side that
    // the camera sees; turned round, it leaves the ambient light alone.
    EXPECT_TRUE(isNear(middle(), {0.7f, 0.2f, 0.2f}));
    sun->transform()->setEulerAngles({0, 180, 0});
    EXPECT_TRUE(isNear(middle(), {0.2f, 0.2f, 0.2f}));
    // The fog's colour and density were there from the start but have no effect until it is
    // switched on.
    RenderSettings::current().fog = true;
    EXPECT_TRUE(isNear(middle(), Color::blue()));
}

TEST_F(RenderTest, TexturesStandUprightAndCamerasDrawIntoThemInOrderOfDepth) {
    // Blue with a red quarter at the upper left. Having just one such corner, the flag would show
    // an upside-down or mirrored picture.
    addContent({{"Flag.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/>
                                <rect width="4" height="4" fill="#f00"/></svg>)"}});
    quad("white", 0, "shader: Tidewell/Unlit, textures: {_MainTex: Flag}");
    // Its lower depth makes this camera draw first, so the texture is ready when the main camera
    // has finished and copies it to the screen. The view is 2 units high and wide, just filled by
    // the quad.
    const auto film = spawn("{position: [0, 0, -5], Camera: {depth: -1, orthographic: true, orthographicSize: 1}}")
                          ->getComponent<Camera>();
    film->targetTexture = make<RenderTexture>(32, 32, true, 4);
    // The callback holds its own reference to the texture, so it does not depend on the film
    // camera to keep it.
    _camera->onPostRender += [target = film->targetTexture] { Graphics::blit(target.get(), nullptr); };

    const Bitmap frame = screenshot();
    EXPECT_TRUE(isNear(pixels::at(frame, 0.1f, 0.9f), Color::red()));
    EXPECT_TRUE(isNear(pixels::at(frame, 0.9f, 0.9f), Color::blue()));
    EXPECT_TRUE(isNear(pixels::at(frame, 0.1f, 0.1f), Color::blue()));
}

TEST_F(RenderTest, KeywordsPickVariantsAndAMaterialsValuesWinOverGlobalOnes) {
    // BLUE is declared as a keyword and picks another variant of the program. GREEN is not
    // declared: it is a plain uniform that is set from the keyword of the same name.
    addContent({{"shaders/Probe.shader", R"(#pragma keywords BLUE
#pragma default _Red 0.25
#include "Common"
#ifdef VERTEX
void main() { gl_Position = clipPosition(); }
#else
uniform float _Red;
uniform bool GREEN;
void main() {
    o_Color = vec4(_Red, GREEN, 0, 1);
#ifdef BLUE
    o_Color.b = 1.0;
#endif
}
#endif)"}});
    const auto renderer = quad("white", 0, "shader: Probe")->getComponent<Renderer>();
    EXPECT_TRUE(isNear(middle(), {0.25f, 0, 0}));
    // A global value wins over the shader's default of 0.25, and a global keyword picks the
    // variant just as a material's own would.
    Shader::globals().setFloat("_Red", 0.5f);
    Shader::globals().enableKeyword("BLUE");
    EXPECT_TRUE(isNear(middle(), {0.5f, 0, 1}));

    const Ptr<Material> shared = renderer->sharedMaterial();
    // material() gives this renderer a copy of its own, so the shared material keeps its values.
    // The copy's red of 1 wins over the global 0.5, while blue still comes from the global
    // keyword.
    renderer->material()->setFloat("_Red", 1);
    renderer->material()->enableKeyword("GREEN");
    EXPECT_TRUE(isNear(middle(), Color::white()));
    EXPECT_EQ(renderer->material()->name(), "Probe (Instance)");
    renderer->releaseMaterialCopies();
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // Back on the shared material, red comes from the global value again and GREEN is off.
    EXPECT_TRUE(isNear(middle(), {0.5f, 0, 1}));
}

TEST(PropertyBlocks, HoldTheSameOnlyWithTheSameValuesTexturesAndKeywordsInAnyOrder) {
    const Ptr<Texture> texture = make<Texture>(Bitmap(1, 1));
    PropertyBlock base;
    base.setVector("_A", {1, 2, 3, 4});
    base.setFloat("_B", 0);
    base.setTexture("_Tex", texture);
    base.enableKeyword("K");
    struct Case {
        const char* change;
        std::function<void(PropertyBlock&)> apply;
        bool same;
    };
    const std::vector<Case> cases = {
        {"nothing", [](PropertyBlock&) {}, true},
        {"set again in another order",
         [&](PropertyBlock& block) {
             // The block starts as a copy of base and is emptied first, so that the order of
             // setting really differs.
             block.clear();
             block.enableKeyword("K");
             block.setTexture("_Tex", texture);
             block.setFloat("_B", 0);
             block.setVector("_A", {1, 2, 3, 4});
         },
         true},
        {"a value",
         [](PropertyBlock& block) {
             block.setVector("_A", {1, 2, 3, 5});
         },
         false},
        {"minus zero", [](PropertyBlock& block) { block.setFloat("_B", -0.0f); }, false},
        {"a value more", [](PropertyBlock& block) { block.setFloat("_C", 0); }, false},
        {"a texture", [](PropertyBlock& block) { block.setTexture("_Tex", make<Texture>(Bitmap(1, 1))); }, false},
        {"a keyword off", [](PropertyBlock& block) { block.disableKeyword("K"); }, false},
        {"another keyword",
         [](PropertyBlock& block) {
             // The number of keywords stays the same, so comparing counts would not be enough.
             block.disableKeyword("K");
             block.enableKeyword("L");
         },
         false},
    };
    for (const Case& test : cases) {
        PropertyBlock other = base;
        test.apply(other);
        // Asked both ways, because a check that merely looks for one block's entries in the other
        // would pass when the other holds more.
        EXPECT_EQ(base.holdsTheSame(other), test.same) << test.change;
        EXPECT_EQ(other.holdsTheSame(base), test.same) << test.change;
    }
}

TEST_F(RenderTest, APaintColoursOnlyItsOwnRegionOfAHero) {
    // With white ambient light and no lamp, the surface shows its own colour unshaded.
    spawn("{SceneLighting: {ambientSky: white, ambientGround: white}, Light: {intensity: 0}}");
    const auto hero = quad("white", 0, "shader: Tidewell/Hero")->getComponent<MeshRenderer>();
    // Changes a copy of the data and makes a new mesh from it, so the quad's own mesh stays as it
    // was.
    MeshData coat = hero->mesh()->data();
    coat.colors.assign(4, Color::gray().toBytes());
    // These coordinates put all four vertices into the region of paint 2. Paint 1 is fully on from
    // the start and still must not show.
    coat.uvs2.assign(4, {0, 1});
    hero->setMesh(make<Mesh>(coat));
    Material& material = *hero->material();
    material.enableKeyword("_RECOLOR_ENABLE");
    material.setColor("_Recolor_1", Color::red());
    material.setFloat("_Recolor_1Work", 1);
    material.setColor("_Recolor_2", Color::blue());
    EXPECT_TRUE(isNear(middle(), Color::gray()));
    // Until now the second paint had a colour but no strength, which left the coat gray.
    material.setFloat("_Recolor_2Work", 1);
    EXPECT_TRUE(isNear(middle(), Color::blue()));
}

TEST_F(RenderTest, ABrokenShaderOrMeshIsReportedAndTheRestIsDrawn) {
    addContent({{"shaders/Broken.shader", "#include \"Common\"\nvoid main() { nonsense; }"}});
    // Both faulty quads stand nearer to the camera than the red one, so red in the middle means
    // that neither hid it.
    quad("white", -1, "shader: Broken");
    MeshData data;
    data.positions = {{0, 0, 0}};
    // Three indices for one vertex: 1 and 2 point at nothing.
    data.indices = {0, 1, 2};
    quad("white", -2)->getComponent<MeshRenderer>()->setMesh(make<Mesh>(data));
    quad("red", 0);
    EXPECT_TRUE(isNear(middle(), Color::red()));
    // The bad statement is on the second line of the text, and the place reported must still be
    // that after the include has been put in.
    expectError("Shader 'Broken', pass 0, vertex stage: 0:2");
    expectError("names no vertex");
}

TEST_F(RenderTest, EveryPackagedShaderCompilesInEveryVariant) {
    const Graphics::KeptDrawing drawing;
    const List<Ptr<Shader>> shaders = Assets::findAll<Shader>("shaders");
    // Without this, an empty list would let the loop pass without compiling anything.
    ASSERT_GT(shaders.count(), 10);
    for (const Ptr<Shader>& shader : shaders) {
        Graphics::warmUpAllVariants(Material(shader));
    }
}

TEST_F(RenderTest, ASkyIsDrawnOnlyWhileALineOfSightRisesAboveTheHorizon) {
    spawn("{scale: 1000, MeshRenderer: {primitive: Cube, material: Materials/Sky, onlyAboveHorizon: true}}");
    _camera->fieldOfView = 30;
    const struct {
        // Degrees by which the camera looks down. At this field of view the limit lies between 20
        // and 24; the sideways turn of 40 must make no difference.
        float pitch;
        bool drawn;
    } cases[] = {{0, true}, {-60, true}, {20, true}, {24, false}, {90, false}};
    for (const auto& [pitch, drawn] : cases) {
        _camera->transform()->setLocalEulerAngles({pitch, 40, 0});
        runFrames();
        EXPECT_EQ(Graphics::statistics().drawCalls, drawn ? 1 : 0) << "looking down by " << pitch;
    }
    // The camera still looks straight down from the last case. In parallel projection its lines of
    // sight share that one direction, so none of them rises.
    _camera->orthographic = true;
    EXPECT_FALSE(
        RenderView(_camera.get(), _camera->worldToCameraMatrix(), _camera->projectionMatrix()).seesAboveHorizon());
}

TEST_F(RenderTest, AHeldScenesCamerasDrawOnceAndThenWaitUntilItIsShown) {
    const Ref<Scene> scene = Scenes::createEmpty("Ahead");
    scene->adopt(_camera->object());
    quad("red", 0);
    // Allows a single drawn frame, after which the scene goes over to Held by itself.
    scene->setDrawing(SceneDrawing::Once);
    for (const int drawn : {1, 0, 0}) {
        runFrames();
        EXPECT_EQ(Graphics::statistics().drawCalls, drawn);
    }
    EXPECT_EQ(scene->drawing(), SceneDrawing::Held);
    scene->setDrawing(SceneDrawing::Always);
    EXPECT_TRUE(isNear(middle(), Color::red()));
}

TEST_F(RenderTest, StaticBatchingKeepsThePictureWithOneDrawCall) {
    const auto root = spawn(R"(
rotation: [20, 30, 0]
children:
  - {position: [-2, 0, 0], scale: [1, 2, 1], MeshRenderer: {primitive: Cube, material: Materials/Lit}}
  - {position: [2, 0, 0], scale: [-2, 2, 2], MeshRenderer: {primitive: Sphere, material: Materials/Lit}}
  - {position: [0, -1, 0], MeshRenderer: {primitive: Disc, material: Materials/Lit}})");
    // Taken before combining, as the picture to compare with. The sphere's negative scale is the
    // hard part: its triangles have to be turned round when they are baked into the joint mesh.
    const Bitmap apart = screenshot();
    combineStaticMeshes(*root);
    // Combining a second time must change nothing.
    combineStaticMeshes(*root);
    EXPECT_LT(pixels::difference(screenshot(), apart), 0.001f);
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    // Two black pictures would be equal too, so this makes sure that something was drawn.
    EXPECT_GT(pixels::brightness(pixels::average(apart)), 0.03f);
}

TEST_F(RenderTest, ARigidShaderSendsOnlyTheRunsOfTrianglesInViewInOneDrawAndKeepsTheirOrder) {
    // The same drawing twice, once declared rigid.
    const std::string body = kVertexColorShader;
    addContent({{"shaders/Plain.shader", body}, {"shaders/RigidPlain.shader", "#pragma rigid\n" + body}});
    // Three runs of quads in a row: red ones in view, a far one, and green ones over the red at the very same depth,
    // which win only while they are drawn after them.
    MeshData data;
    const auto addQuads = [&](Vec3 at, Color32 color) {
        // Two triangles to a quad fill exactly one piece of the mesh, the unit that is kept or
        // left out. Narrow steps with wider quads make them overlap without gaps.
        for (int quad = 0; quad < Mesh::kPieceTriangles / 2; ++quad) {
            const auto first = static_cast<std::uint32_t>(data.positions.size());
            const float x = at.x - 1 + 2.0f * static_cast<float>(quad) / Mesh::kPieceTriangles;
            data.positions.insert(
                data.positions.end(),
                {{x, at.y - 1, at.z}, {x, at.y + 1, at.z}, {x + 0.25f, at.y + 1, at.z}, {x + 0.25f, at.y - 1, at.z}});
            data.colors.insert(data.colors.end(), 4, color);
            data.addQuadIndices(first, first + 1, first + 2, first + 3);
        }
    };
    addQuads({}, Color::red().toBytes());
    // Far out of view and between the other two, so leaving it out splits the triangles sent into
    // two separate runs.
    addQuads({60, 0, 0}, Color::blue().toBytes());
    addQuads({}, Color::green().toBytes());
    const int triangles = static_cast<int>(data.indices.size()) / 3;
    const auto renderer = spawn("MeshRenderer: {material: {shader: Plain}}")->getComponent<MeshRenderer>();
    renderer->setMesh(make<Mesh>(std::move(data)));

    const Bitmap whole = screenshot();
    EXPECT_EQ(Graphics::statistics().triangles, triangles);
    renderer->setSharedMaterial(Material::create("RigidPlain"));
    EXPECT_EQ(pixels::difference(screenshot(), whole), 0);
    // Two of three runs are sent. Both go out in one draw, and green stays on top because it still
    // comes after red.
    EXPECT_EQ(Graphics::statistics().triangles, triangles * 2 / 3);
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_TRUE(isNear(middle(), Color::green()));

    // Brings the middle run to x = 0 and takes the other two to x = -60. Visibility has to follow
    // the object's place, not just the mesh's.
    renderer->transform()->setPosition({-60, 0, 0});
    runFrames();
    EXPECT_EQ(Graphics::statistics().triangles, triangles / 3) << "the middle run alone, moved into view";
    EXPECT_TRUE(isNear(middle(), Color::blue()));
}

TEST_F(RenderTest, ARigidShaderLeavesOutOnlyTheTrianglesThatTheDeviceWouldCull) {
    const std::string body = kVertexColorShader;
    addContent({{"shaders/Plain.shader", body},
                {"shaders/RigidPlain.shader", "#pragma rigid\n" + body},
                {"shaders/SwayingPlain.shader", "#pragma sway 0.1\n" + body}});
    // Three runs of thin quads: red ones facing the camera on the left, green ones facing away on the right, and blue
    // ones in a plane through the camera, seen edge-on.
    MeshData data;
    const auto addQuads = [&](Vec3 from, Vec3 along, Vec3 up, Color32 color) {
        for (int quad = 0; quad < Mesh::kPieceTriangles / 2; ++quad) {
            const auto first = static_cast<std::uint32_t>(data.positions.size());
            const Vec3 at = from + along * (static_cast<float>(quad) / (Mesh::kPieceTriangles / 2));
            const Vec3 width = along / (Mesh::kPieceTriangles / 2);
            // The corners go up first and then along, so the direction of along decides which way
            // a quad faces. Green runs towards -x and is thereby turned away from the camera.
            data.positions.insert(data.positions.end(), {at, at + up, at + up + width, at + width});
            data.colors.insert(data.colors.end(), 4, color);
            data.addQuadIndices(first, first + 1, first + 2, first + 3);
        }
    };
    addQuads({-1.5f, -1, 0}, {1, 0, 0}, {0, 2, 0}, Color::red().toBytes());
    addQuads({1.5f, -1, 0}, {-1, 0, 0}, {0, 2, 0}, Color::green().toBytes());
    // Lies in the plane y = 0, which holds the camera, so it can be counted neither as facing it
    // nor as turned away.
    addQuads({-0.5f, 0, -4}, {1, 0, 0}, {0, 0, 4}, Color::blue().toBytes());
    const int run = Mesh::kPieceTriangles;
    const auto renderer = spawn("MeshRenderer: {}")->getComponent<MeshRenderer>();
    renderer->setMesh(make<Mesh>(std::move(data)));

    struct Case {
        const char* name;
        Vec3 scale;
        float yaw;
        CullMode cull;
        bool orthographic;
        bool inMirror;
        // Triangles expected with the rigid shader, out of 3 * run. With culling on, either red or
        // green is left out and the edge-on blue run is kept, which gives 2 * run.
        int sent;
    };
    const Case cases[] = {
        {"from the front", {1, 1, 1}, 0, CullMode::Back, false, false, 2 * run},
        {"mirrored", {-1, 1, 1}, 0, CullMode::Back, false, false, 2 * run},
        {"turned round", {1, 1, 1}, 180, CullMode::Back, false, false, 2 * run},
        {"mirrored and turned round", {-1, 1, 1}, 180, CullMode::Back, false, false, 2 * run},
        {"in parallel projection", {1, 1, 1}, 0, CullMode::Back, true, false, 2 * run},
        {"culling fronts", {1, 1, 1}, 0, CullMode::Front, false, false, 2 * run},
        {"culling nothing", {1, 1, 1}, 0, CullMode::Off, false, false, 3 * run},
        {"in a mirror", {1, 1, 1}, 0, CullMode::Back, false, true, 2 * run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->transform()->setLocalScale(c.scale);
        renderer->transform()->setLocalEulerAngles({0, c.yaw, 0});
        _camera->orthographic = c.orthographic;
        // Shared by all drawing and not part of the material or the camera, so it is set for each
        // case and reset after the loop.
        Graphics::setInvertCulling(c.inMirror);
        // Leaves behind the statistics of its own screenshot, so each count has to be checked
        // before the next picture is taken.
        const auto pictureWith = [&](const char* shader) {
            const Ptr<Material> material = Material::create(shader);
            material->state.cull = c.cull;
            renderer->setSharedMaterial(material);
            return screenshot();
        };
        const Bitmap whole = pictureWith("Plain");
        EXPECT_EQ(Graphics::statistics().triangles, 3 * run);
        EXPECT_EQ(pixels::difference(pictureWith("RigidPlain"), whole), 0);
        EXPECT_EQ(Graphics::statistics().triangles, c.sent);
    }
    Graphics::setInvertCulling(false);

    // A shader that moves the vertices may turn the faces too.
    renderer->transform()->setLocalScale(Vec3::one());
    renderer->transform()->setLocalEulerAngles({});
    _camera->orthographic = false;
    renderer->setSharedMaterial(Material::create("Plain"));
    const Bitmap still = screenshot();
    renderer->setSharedMaterial(Material::create("SwayingPlain"));
    EXPECT_EQ(pixels::difference(screenshot(), still), 0);
    EXPECT_EQ(Graphics::statistics().triangles, 3 * run);
}

TEST_F(RenderTest, ASwayBoundAddsProductsOfNumbersValuesAndLengthsOfSomeOfTheirComponents) {
    const auto values = [](ShaderProperty property) {
        return property == ShaderProperty("_Wind") ? Vec4(3, 7, -4, -2) : Vec4(-1.5f, 9, 9, 9);
    };
    const auto swaying = make<Shader>("Swaying", "#pragma sway 2 _Wind.xz _Scale + 0.5 _Wind.w\n");
    EXPECT_TRUE(swaying->sways());
    // The length of (3, -4) is 5, and signs do not count: 2 * 5 * 1.5 + 0.5 * 2 = 16.
    EXPECT_FLOAT_EQ(swaying->swayReach(values).value_or(0), 2 * 5 * 1.5f + 0.5f * 2);
    EXPECT_FALSE(make<Shader>("Still", "")->swayReach(values));
    // A sway needs at least one term, a term on both sides of a plus and known component names. It
    // may be given once and not together with rigid. Vertex values take neither no names nor
    // three, and also one line at most.
    for (const char* wrong : {"#pragma sway", "#pragma sway 2 +", "#pragma sway + 2", "#pragma sway _Wind.xq",
                              "#pragma sway 1\n#pragma sway 2", "#pragma rigid\n#pragma sway 1", "#pragma vertexValues",
                              "#pragma vertexValues _A _B _C", "#pragma vertexValues _A\n#pragma vertexValues _B"}) {
        EXPECT_THROW(make<Shader>("Wrong", wrong), std::exception) << wrong;
    }
}

/// Foliage in a strong wind, whose every vertex is free to move: by up to 1.6 * 1 * 0.5 + 0.25 * 2 = 1.3 units.
constexpr float kFoliageReach = 1.3f;
Ptr<Material> foliage(float branchFlutter = 0.5f, float edgeFlutter = 0.25f) {
    const Ptr<Material> material = Material::create("Tidewell/Vegetation");
    // The first three components have length 1 and the last is 2, which are the factors in the sum
    // above.
    material->setVector("_Wind", {0.6f, 0, 0.8f, 2});
    material->setFloat("_BranchFlutterScale", branchFlutter);
    material->setFloat("_EdgeFlutterScale", edgeFlutter);
    return material;
}

TEST_F(RenderTest, ASwayingShaderSendsTheRunsOfTrianglesThatItsBoundMayBringIntoView) {
    // The view ends at x = 2. A run of tiny triangles in view, then one beyond its edge.
    _camera->orthographic = true;
    _camera->orthographicSize = 1;
    const auto run = [](MeshData& data, float x) {
        for (int triangle = 0; triangle < Mesh::kPieceTriangles; ++triangle) {
            const auto first = static_cast<std::uint32_t>(data.positions.size());
            data.positions.insert(data.positions.end(), {{x, 0, 0}, {x, 0.01f, 0}, {x + 0.01f, 0, 0}});
            data.colors.insert(data.colors.end(), 3, Color(1, 1, 1, 0).toBytes());
            data.indices.insert(data.indices.end(), {first, first + 1, first + 2});
        }
    };
    // Two renderers for two decisions: near has a run in view, so just its second run is in
    // question, while beyond may be left out as a whole mesh.
    const auto near = spawn("MeshRenderer: {}")->getComponent<MeshRenderer>();
    const auto beyond = spawn("MeshRenderer: {}")->getComponent<MeshRenderer>();
    near->setSharedMaterial(foliage());
    beyond->setSharedMaterial(foliage());
    for (const float gap : {0.9f, 1.1f}) {
        // At 0.9 the run stands at 3.17 and may sway back to 1.87, inside the edge at 2. At 1.1 it
        // stands at 3.43 and gets no farther than 2.13.
        const float x = 2 + gap * kFoliageReach;
        MeshData both;
        run(both, 0);
        run(both, x);
        near->setMesh(make<Mesh>(std::move(both)));
        MeshData alone;
        run(alone, x);
        beyond->setMesh(make<Mesh>(std::move(alone)));
        runFrames();
        const bool reaches = gap < 1;
        // When the sway reaches the view, near sends two runs and beyond one. Otherwise the one
        // run at x = 0 is left, in a single draw.
        EXPECT_EQ(Graphics::statistics().triangles, Mesh::kPieceTriangles * (reaches ? 3 : 1)) << gap;
        EXPECT_EQ(Graphics::statistics().drawCalls, reaches ? 2 : 1) << "a whole mesh as near is drawn, " << gap;
    }
}

TEST_F(RenderTest, NoVertexOfSwayingFoliageMovesFartherThanItsShaderSays) {
    // A small closed cube, free to move, seen from the front and from above at random times. Its place when rigid is
    // that of the same cube drawn unlit. With one of the two motions at a time, each bound is reached, not just kept.
    spawn("SceneLighting: {ambientSky: [1, 1, 1], ambientGround: [1, 1, 1]}");
    _camera->orthographic = true;
    _camera->orthographicSize = 2.5f;
    MeshData data = primitiveMesh(Primitive::Cube)->data();
    data.colors.assign(data.positions.size(), Color(1, 1, 1, 0).toBytes());
    const auto cube = spawn("{position: [0.3, -0.2, 0.4], scale: 0.2, MeshRenderer: {}}")->getComponent<MeshRenderer>();
    cube->setMesh(make<Mesh>(std::move(data)));
    // Where the lit pixels lie on average, in the world.
    const auto seen = [&] {
        // Averages the lit pixels and turns that point back into world units. The depth of 10 is
        // the camera's distance from the origin; in parallel projection it does not affect the two
        // coordinates that are used.
        const Bitmap picture = screenshot();
        Vec2 sum;
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color32 pixel = picture.at(x, y);
                if (pixel.r + pixel.g + pixel.b > kLitSum) {
                    sum += Vec2(static_cast<float>(x), static_cast<float>(y));
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 0);
        // A failed expectation does not end the function, so the count is raised to 1 to avoid
        // dividing by zero.
        return _camera->screenToWorldPoint(Vec3(sum / static_cast<float>(std::max(count, 1)), 10));
    };
    const Ptr<Material> unlit = Material::create("Tidewell/Unlit");
    const auto farthest = [&](const Ptr<Material>& swaying) {
        // A fixed seed gives both materials the same moments, and every run of the test too.
        std::mt19937 random(7);
        float reach = 0;
        for (int sample = 0; sample < kSwaySamples; ++sample) {
            // Uneven steps keep the samples from falling into step with a repeating motion and
            // missing its peaks.
            runFrames(std::uniform_int_distribution(1, 40)(random));
            Vec3 moved;
            for (const bool above : {false, true}) {
                // The front view shows movement in x and y, the view from above adds z. Together
                // they give the whole length, which one view could not.
                _camera->transform()->setPosition(above ? Vec3(0, 10, 0) : Vec3(0, 0, -10));
                _camera->transform()->setEulerAngles({above ? 90.0f : 0.0f, 0, 0});
                cube->setSharedMaterial(unlit);
                // Rest and sway are measured in the same view, so any offset from the camera or
                // from averaging pixels cancels out.
                const Vec3 rest = seen();
                cube->setSharedMaterial(swaying);
                const Vec3 step = seen() - rest;
                moved = above ? Vec3(moved.x, moved.y, step.z) : Vec3(step.x, step.y, 0);
            }
            reach = std::max(reach, moved.length());
        }
        return reach;
    };
    // A pixel is 0.05 units.
    for (const auto& [swaying, bound] : {std::pair(foliage(0.5f, 0), 0.8f), std::pair(foliage(0, 0.25f), 0.5f)}) {
        // Checks the declared bounds first: 1.6 * 1 * 0.5 = 0.8 for the branches alone and 0.25 *
        // 2 = 0.5 for the edges alone.
        ASSERT_FLOAT_EQ(
            *swaying->shader()->swayReach([&](ShaderProperty property) { return swaying->getVector(property); }),
            bound);
        const float reach = farthest(swaying);
        // One pixel of slack above for the measurement. The lower limit makes a bound that is much
        // too wide fail as well.
        EXPECT_LE(reach, bound + 0.05f);
        EXPECT_GE(reach, bound * 0.9f);
    }
}

TEST_F(RenderTest, ARayThroughAPixelHitsWhatIsDrawnThere) {
    // A slanted view from off the axes, so that swapped axes or signs would not cancel out.
    _camera->transform()->setPosition({1, 3, -6});
    _camera->transform()->lookAt({});
    const auto ball = spawn("{position: [2, 1, 0], scale: 2, SphereCollider: {}, MeshRenderer: {primitive: Sphere, "
                            "material: {shader: Tidewell/Unlit}}}");
    for (const bool orthographic : {false, true}) {
        _camera->orthographic = orthographic;
        // The result carries the depth in z, which screenToWorldPoint() needs to find the same
        // point again.
        const Vec3 pixel = _camera->worldToScreenPoint({2, 1, 0});
        EXPECT_TRUE(isNear(pixels::at(screenshot(), pixel.x / 200, pixel.y / 100), Color::white()));
        EXPECT_LT(Vec3::distance(_camera->screenToWorldPoint(pixel), {2, 1, 0}), 1e-3f);
        const auto hit = Physics::raycast(_camera->screenPointToRay(pixel.xy()));
        ASSERT_TRUE(hit);
        // The ray goes through the ball's centre and stops at its surface, one radius of 1 before
        // it.
        EXPECT_NEAR(Vec3::distance(hit->point, {2, 1, 0}), 1, 1e-3f);
    }
    _camera->targetTexture = make<RenderTexture>(100, 50);
    // The texture is half as large as the window of 200 by 100, so window positions are halved.
    EXPECT_EQ(_camera->windowToScreen({200, 50}), Vec2(100, 25));
}

TEST_F(RenderTest, RaysHonourMasksReachAndDisabledColliders) {
    // Four units deep round z = 10, so its near side is at 8. The quad in between is at 5, and the
    // last box surrounds the ray's start.
    const auto box = spawn("{position: [0, 0, 10], scale: [1, 1, 4], BoxCollider: {}}");
    spawn("{position: [0.1, 0.2, 5], layer: Water, MeshRenderer: {primitive: Quad}, MeshCollider: {}}");
    spawn("BoxCollider: {}");
    const Ray ray;
    const auto distances = [](const List<RaycastHit>& hits) {
        return hits.map([](auto& hit) { return hit.distance; });
    };
    EXPECT_EQ(distances(Physics::raycastAll(ray)), (List<float>{5, 8})) << "the box round the origin is left, not hit";
    // The quad is on the Water layer, so the mask leaves just the box.
    EXPECT_EQ(distances(Physics::raycastAll(ray, 100, 1 << Layers::kDefault)), List<float>{8});
    // The line stops 0.1 short of the quad.
    EXPECT_FALSE(Physics::linecast({}, {0, 0, 4.9f}));
    box->getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(distances(Physics::raycastAll(ray)), List<float>{5});
}

} // namespace
} // namespace tw
