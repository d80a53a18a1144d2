/*
 * Builds a small skinned model in memory and checks it through pictures, mesh queries and refused
 * damage. cardModel() gives the text of a whole glTF file; the fixture serves it as content under
 * the name Card, while the damage test changes a piece of it and reads the result directly. Bones
 * and blend shapes are set by hand, so the pictures depend on skinning and not on a clip player.
 * Sample points are fractions of the picture, counted from its lower left.
 */
#include "engine/render/model/Model.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pixels.h"

namespace tw {
namespace {

using pixels::isNear;

/// A red card that faces +z: its left edge hangs on "still" and its right edge on "arm". A blend shape lifts it.
std::string cardModel() {
    // 60 floats make 240 bytes. With 16 bytes of joints and 6 of indices the buffer has 262, and
    // the byteOffset values in the JSON below follow this order: a change in size here moves the
    // offsets after it.
    const std::vector<float> floats = {
        0, -1, 0, 2, -1, 0, 2, 1, 0, 0, 1, 0,             // positions
        1, 0,  0, 1, 0,  0, 1, 0, 0, 1, 0, 0,             // colours
        0, 3,  0, 0, 3,  0, 0, 3, 0, 0, 3, 0,             // the blend shape
        1, 0,  0, 0, 1,  0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, // weights
        0, 2,  0, 0, 0,  4, 0, 0,                         // the clip's times and positions
    };
    // Takes the floats' bytes as they lie in memory, which suits glTF on a little-endian machine.
    std::string bytes(reinterpret_cast<const char*>(floats.data()), floats.size() * sizeof(float));
    // Built from a list of characters, since a string made from a literal would end at the first
    // zero. Vertices 1 and 2, the right edge, use joint 1, which is the node "arm".
    bytes += std::string{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}; // joints
    bytes += std::string{0, 1, 2, 0, 2, 3};                               // indices
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
      "nodes": [{"name": "Card", "mesh": 0, "skin": 0}, {"name": "still", "children": [2]}, {"name": "arm"}],
      "skins": [{"joints": [1, 2]}],
      "meshes": [{"extras": {"targetNames": ["lift"]}, "primitives": [{"indices": 7, "targets": [{"POSITION": 2}],
                  "attributes": {"POSITION": 0, "COLOR_0": 1, "WEIGHTS_0": 3, "JOINTS_0": 6}}]}],
      "animations": [{"name": "reach", "samplers": [{"input": 4, "output": 5}],
                      "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
      "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
                    {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 4, "type": "VEC3"},
                    {"bufferView": 0, "byteOffset": 144, "componentType": 5126, "count": 4, "type": "VEC4"},
                    {"bufferView": 0, "byteOffset": 208, "componentType": 5126, "count": 2, "type": "SCALAR"},
                    {"bufferView": 0, "byteOffset": 216, "componentType": 5126, "count": 2, "type": "VEC3"},
                    {"bufferView": 0, "byteOffset": 240, "componentType": 5121, "count": 4, "type": "VEC4"},
                    {"bufferView": 0, "byteOffset": 256, "componentType": 5121, "count": 6, "type": "SCALAR"}],
      "bufferViews": [{"buffer": 0, "byteLength": 262}],
      "buffers": [{"byteLength": 262, "uri": "data:application/octet-stream;base64,)" +
           text::toBase64(bytes) + R"("}]})";
}

class ModelTest : public EngineTest {
protected:
    // The picture is square, so a fraction means the same distance across and up.
    ModelTest() : EngineTest({.width = 100, .height = 100, .mountBundles = false}) {
        addContent({{"Card.gltf", cardModel()}});
    }
};

TEST_F(ModelTest, ALitSkinnedModelFollowsItsBonesAndBlendShapes) {
    spawn(R"({position: [0, 0, 5], rotation: [0, 180, 0], Light: {color: white, intensity: 0.5},
              Camera: {orthographic: true, backgroundColor: black},
              SceneLighting: {ambientSky: [0.25, 0.25, 0.25], ambientGround: [0.25, 0.25, 0.25]}})");
    // The ambient light of 0.25 and the lamp's 0.5 add up to 0.75 on the red card.
    const Color litRed(0.75f, 0, 0);
    // The original stays inactive, so the picture shows the copy alone. Moving the copy's bone
    // changes it only if its skin is bound to its own bones and not to the original's.
    const Ref<SceneObject> original = spawn("{model: Card, active: false}");
    const Ref<SceneObject> card = instantiate(original);
    card->setActive(true);
    Bitmap frame = screenshot();
    EXPECT_TRUE(isNear(pixels::at(frame, 0.6f, 0.5f), litRed)) << "seen from its front, it looks as in the file";
    EXPECT_TRUE(isNear(pixels::at(frame, 0.8f, 0.5f), Color::black()));

    const ModelChannel& reach = Assets::load<Model>("Card")->findClip("reach")->channels.at(0);
    // The clip's last key is 4 units along x. Half of it takes the right edge from x = 2 to x = 4
    // and stretches the card over the second sample point.
    card->find(reach.path)->transform()->setLocalPosition(reach.values.at(1).xyz() / 2);
    EXPECT_TRUE(isNear(pixels::at(screenshot(), 0.8f, 0.5f), litRed));

    const auto skin = card->getComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->mesh()->blendShapes.at(0).name, "lift");
    // Weight 100 applies the shape in full: the card rises by 3, from between -1 and 1 to between
    // 2 and 4, and leaves the middle row of the picture.
    skin->setBlendShapeWeight(0, 100);
    frame = screenshot();
    EXPECT_TRUE(isNear(pixels::at(frame, 0.8f, 0.5f), Color::black()));
    EXPECT_TRUE(isNear(pixels::at(frame, 0.8f, 0.8f), litRed));
}

TEST_F(ModelTest, ARigidSkinReadsOneBoneAVertexAndDrawsWhatFourBonesWouldDraw) {
    spawn(R"({position: [0, 0, 5], rotation: [0, 180, 0], Light: {color: white, intensity: 0.5},
              Camera: {orthographic: true, backgroundColor: black},
              SceneLighting: {ambientSky: [0.25, 0.25, 0.25], ambientGround: [0.25, 0.25, 0.25]}})");
    const Ref<SceneObject> card = spawn("{model: Card}");
    const ModelChannel& reach = Assets::load<Model>("Card")->findClip("reach")->channels.at(0);
    // Bends the skin before comparing. At rest both ways of drawing could agree even with a wrong
    // bone.
    card->find(reach.path)->transform()->setLocalPosition(reach.values.at(1).xyz() / 2);
    const auto skin = card->getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin->mesh()->followsOneBonePerVertex());
    const Bitmap oneBone = screenshot();

    // A second weight too small to move anything: the mesh is drawn with all four bones.
    skin->mesh()->edit().boneWeights.at(1).y = 1e-30f;
    ASSERT_FALSE(skin->mesh()->followsOneBonePerVertex());
    const Bitmap fourBones = screenshot();
    EXPECT_EQ(pixels::difference(oneBone, fourBones), 0);
    EXPECT_TRUE(isNear(pixels::at(oneBone, 0.8f, 0.5f), Color(0.75f, 0, 0))) << "the stretched part is in the picture";
}

TEST_F(ModelTest, OnlyAMeshWhoseEveryVertexHasOneWeightFollowsOneBone) {
    const struct {
        // A single weight need not be 1, and a vertex may have none. A mesh without weights, or
        // with fewer weights than its three vertices, does not qualify.
        std::vector<Vec4> weights;
        bool oneBone;
    } cases[] = {
        {{}, false},
        {{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}, true},
        {{{0.7f, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}}, true},
        {{{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}}, false},
        {{{1, 0, 0, 0}, {1, 0, 0, 0}, {0.9f, 0, 0, 0.1f}}, false},
        {{{1, 0, 0, 0}}, false},
    };
    for (const auto& [weights, oneBone] : cases) {
        MeshData data;
        data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        data.indices = {0, 1, 2};
        data.boneWeights = weights;
        Mesh mesh(data);
        EXPECT_EQ(mesh.followsOneBonePerVertex(), oneBone) << testing::PrintToString(weights.size());
        if (oneBone) {
            // In the row whose last vertex has no weight, this gives it exactly one, but in the
            // third place. That does not qualify either: the single weight has to be in the first.
            mesh.edit().boneWeights.back().z = 0.25f;
            EXPECT_FALSE(mesh.followsOneBonePerVertex()) << "a changed mesh is looked at again";
        }
    }
}

TEST_F(ModelTest, DamagedFilesAreRefused) {
    // In turn: indices that run past the buffer, indices read from the bytes of positions and so
    // naming missing vertices, a joint the skin lacks, a node that does not exist, a bone that is
    // its own ancestor, a missing mesh, a path in place of embedded data, and broken JSON.
    const std::pair<const char*, const char*> damages[] = {
        {R"("count": 6)", R"("count": 600)"},
        {R"("byteOffset": 256)", R"("byteOffset": 4)"},
        {R"("joints": [1, 2])", R"("joints": [1])"},
        {R"("joints": [1, 2])", R"("joints": [1, 9])"},
        {R"({"name": "arm"})", R"({"name": "arm", "children": [1]})"},
        {R"("mesh": 0)", R"("mesh": 3)"},
        {"data:application/octet-stream;base64,", "/etc/passwd#"},
        {R"("scenes")", "scenes"},
    };
    for (const auto& [sound, damaged] : damages) {
        // Every damage starts from a fresh sound model, so the error belongs to this one change.
        EXPECT_THROW(Model::read(text::replace(cardModel(), sound, damaged)), Error) << damaged;
    }
}

} // namespace
} // namespace tw
