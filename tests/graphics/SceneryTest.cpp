/*
 * Tests what surrounds the sea: weather, lightning, camera glides, the swaying sky, gulls and
 * sails, and the meshes of the packaged models. The moving parts are spawned or looked up in an
 * opened sea, run for a measured time and then compared with values or pictures taken beforehand.
 * Several tests also check that everything is put back afterwards. The model tests run no frames;
 * they walk through the triangles of every model in a folder, and closedPieceVolumes helps them to
 * tell solids from open sheets.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/scene/cameras/RainController.h"
#include "game/graphics/cameras/Transition.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/scenery/Boid.h"
#include "game/graphics/scenery/Flock.h"
#include "game/graphics/scenery/Lightning.h"
#include "game/graphics/scenery/ModificationEnvironment.h"
#include "graphics/SeaScene.h"

#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace tw {
namespace {

using SceneryTest = SeaScene;

/// The signed volumes of a mesh's pieces, pieces being joined where corners meet; positive for a piece that faces out.
/// Empty when some edge is not met by exactly one edge running the other way, so that the mesh has a hole or a fold.
std::vector<float> closedPieceVolumes(const MeshData& data) {
    // Vertices at exactly the same position become one corner here, even when their normals or
    // colours differ. Without this the hard edges of a box would look like holes.
    std::map<std::tuple<float, float, float>, int> corners;
    std::vector<int> corner;
    for (const Vec3& p : data.positions) {
        // try_emplace keeps the number of a position already known, and a new one gets the next
        // free number. Positions A, B, A become corners 0, 1, 0.
        corner.push_back(corners.try_emplace({p.x, p.y, p.z}, static_cast<int>(corners.size())).first->second);
    }
    // Each corner starts as a piece of its own. An entry points towards the corner that stands for
    // the piece, and a corner that points to itself is that root.
    std::vector<int> piece(corners.size());
    std::iota(piece.begin(), piece.end(), 0);
    const auto pieceOf = [&](int at) {
        while (piece[at] != at) {
            // Each step also points the entry at its grandparent, which keeps later walks short.
            // With 3 -> 2 -> 1 -> 0, asking for 3 sets piece[3] to 1 and goes on from there to 0.
            at = piece[at] = piece[piece[at]];
        }
        return at;
    };
    std::map<std::pair<int, int>, int> edges;
    // Writing first + 2 on the left avoids a subtraction that would wrap round for an empty list.
    // One or two indices left over at the end are ignored.
    for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        for (std::size_t side = 0; side < 3; ++side) {
            const int from = corner[data.indices[first + side]];
            const int to = corner[data.indices[first + (side + 1) % 3]];
            ++edges[{from, to}];
            // The corners at both ends of a side belong together, so their roots are joined; after
            // the last triangle every connected part has a single root.
            piece[pieceOf(from)] = pieceOf(to);
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // Neighbouring triangles that face the same way run along their common edge in opposite
        // directions. The counts are compared, so an edge run twice from 3 to 7 needs two runs
        // from 7 to 3, as where two solids touch.
        if (back == edges.end() || back->second != count) {
            return {};
        }
    }
    std::map<int, float> volumes;
    for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        const Vec3 a = data.positions[data.indices[first]];
        const Vec3 b = data.positions[data.indices[first + 1]];
        const Vec3 c = data.positions[data.indices[first + 2]];
        // Adds the signed volume of the tetrahedron between the origin and the triangle. Corners
        // (1, 0, 0), (0, 1, 0), (0, 0, 1) give 1/6, and with two of them swapped -1/6. Over a
        // closed piece the parts outside cancel, so the sum does not depend on where the origin
        // lies.
        volumes[pieceOf(corner[data.indices[first]])] += Vec3::dot(a, Vec3::cross(b, c)) / 6;
    }
    std::vector<float> found;
    for (const auto& [root, volume] : volumes) {
        found.push_back(volume);
    }
    return found;
}

TEST_F(SceneryTest, EachWeatherChangesThePictureAndTheArenasOwnFogComesBack) {
    openSea(Quality::Low);
    _camera->transform()->setPosition({0, 5, -13});
    const auto weather = _scene->getComponentInChildren<ModificationEnvironment>();
    const RenderSettings own = RenderSettings::current();
    weather->setDefault();
    EXPECT_EQ(RenderSettings::current().fogDensity, own.fogDensity) << "nothing was saved, so nothing is restored";

    const Color fair = pixels::average(screenshot());
    for (const std::string name : {"fog", "poison_gas", "rain"}) {
        weather->setupEnvironment(name);
        runFrames(2);
        EXPECT_FALSE(pixels::isNear(pixels::average(shot("weather_" + name)), fair, 0.06f)) << name;
        // The fog is set on top of the other weather with no setDefault between them. The single
        // setDefault after it must still bring back the arena's own values, not those of the
        // weather before.
        weather->setupEnvironment("fog");
        weather->setDefault();
        EXPECT_EQ(RenderSettings::current().fogColor, own.fogColor);
        EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), fair, 0.01f)) << name;
    }
}

TEST_F(SceneryTest, RainFallsInStreaksThatComeRoundAgain) {
    openSea(Quality::Low);
    _scene->getComponentInChildren<ModificationEnvironment>()->setupEnvironment("rain");
    runFrames(2);
    const Ref<RainController> rain = _scene->getComponentInChildren<RainController>();
    ASSERT_TRUE(rain);
    const List<Ref<SceneObject>> slabs{rain->object()->find("Rain0"), rain->object()->find("Rain1")};
    for (const Ref<SceneObject>& slab : slabs) {
        ASSERT_TRUE(slab);
        EXPECT_EQ(slab->getComponent<MeshRenderer>()->mesh()->data().positions.size(), 1600U);
    }
    // Each slab falls its height and the other's, then starts again from the top.
    float lowest = slabs[0]->transform()->localPosition().y;
    // This is the time one slab needs to fall twice its height, a whole round. With a height of 10
    // and a speed of 20 it would be one second.
    for (float waited = 0; waited < 2 * rain->Size.y / rain->FallingSpeed; waited += kFrameSeconds) {
        runFrames();
        lowest = std::min(lowest, slabs[0]->transform()->localPosition().y);
        EXPECT_LE(slabs[0]->transform()->localPosition().y, rain->Size.y);
    }
    EXPECT_LT(lowest, -rain->Size.y / 2);
    // Ending above the lowest point seen means that the slab has started again from the top.
    EXPECT_GT(slabs[0]->transform()->localPosition().y, lowest);
}

TEST_F(SceneryTest, LightningFlashesAndLeavesEverythingAsItWas) {
    openSea(Quality::Medium, "Dusk");
    const auto lightning = _scene->getComponentInChildren<Lightning>();
    const float dark = pixels::brightness(pixels::average(screenshot()));
    const float threshold = effects()->bloom.treshold;
    const Vec3 place = _camera->transform()->position();
    // The second flash begins from whatever the first one left, so a value that was not fully put
    // back would show here.
    for (int flash = 0; flash < 2; ++flash) {
        lightning->setEnabled(true);
        runFrames(2);
        EXPECT_GT(pixels::brightness(pixels::average(shot("weather_lightning"))), dark + 0.2f);
        runSeconds(1);
        EXPECT_FALSE(lightning->enabled());
        EXPECT_EQ(effects()->bloom.treshold, threshold);
        EXPECT_NEAR(pixels::brightness(pixels::average(screenshot())), dark, 0.02f);
        EXPECT_LT(Vec3::distance(_camera->transform()->position(), place), 1e-4f);
    }
}

TEST_F(SceneryTest, AStormFlashesNowAndThenAndTheWrecksArenaHasOne) {
    openSea(Quality::Medium, "Dusk");
    const Ref<Lightning> lightning = spawn("{use: Graphics/Storm}")->getComponentInChildren<Lightning>(true);
    const float dark = pixels::brightness(pixels::average(screenshot()));
    int flashes = 0;
    float brightest = dark;
    const float start = Time::time();
    // Time is read from the clock and not counted in steps, because the frames run for a picture
    // inside the loop take time too. The variable was holds the state of the step before, so a
    // flash that lasts several steps counts once.
    for (bool was = false; Time::time() - start < 13; runSeconds(0.05f)) {
        if (lightning->enabled() && !was) {
            ++flashes;
            runFrames(2);
            brightest = std::max(brightest, pixels::brightness(pixels::average(shot("weather_storm"))));
        }
        was = lightning->enabled();
    }
    EXPECT_EQ(flashes, 3) << "twice in a row, then once, in thirteen seconds";
    EXPECT_GT(brightest, dark + 0.2f);

    const List<Ref<SceneObject>> wrecks = Scenes::loadNow("arena_graveyard")->roots();
    EXPECT_TRUE(wrecks.any([](const Ref<SceneObject>& root) { return root->getComponentInChildren<Lightning>(true); }));
}

TEST_F(SceneryTest, AGlideTurnsTheShorterWayInRealTimeAndOneToNowhereIsComplete) {
    const auto rig =
        spawn("{rotation: [0, 350, 0], Transition: {easeType: linear}}")->getComponent<Cameras::Transition>();
    Time::setTimeScale(0);
    rig->animateTransition(spawn("{position: [10, 0, 0], rotation: [0, 10, 0]}"));
    runSeconds(0.4f);
    EXPECT_TRUE(rig->animated());
    // From 350 to 10 the shorter way is 20 degrees through 0 and never more than 10 away from no
    // rotation at all. The longer way would pass through 180.
    EXPECT_LT(Quat::angle(rig->transform()->rotation(), {}), 10);
    runSeconds(0.3f);
    EXPECT_FALSE(rig->animated());
    // The two questions are not opposites: after 0.7 seconds the rig is no longer animated, but
    // the transition is not yet complete.
    EXPECT_FALSE(rig->isTransitionComplete());
    runSeconds(0.4f);
    EXPECT_TRUE(rig->isTransitionComplete());
    EXPECT_EQ(rig->transform()->position(), Vec3(10, 0, 0));

    rig->goBack();
    runSeconds(0.2f);
    // The glide back is still under way when the rig is sent to itself. Having nowhere to go, it
    // must be complete at once, without a frame being run.
    rig->animateTransition(rig);
    EXPECT_TRUE(rig->isTransitionComplete());
}

TEST_F(SceneryTest, AGlideThatOnlyMovesOrOnlyTurnsLeavesTheOtherAlone) {
    const auto rig =
        spawn("{position: [1, 2, 3], rotation: [0, 90, 0], Transition: {}}")->getComponent<Cameras::Transition>();
    rig->animateTransition(Vec3(5, 2, 3), rig->transform()->rotation(), 1);
    runSeconds(0.5f);
    // Checked halfway, since a rotation that strayed and came back would not be noticed at the
    // end.
    EXPECT_LT(Quat::angle(rig->transform()->rotation(), Quat::euler({0, 90, 0})), 0.01f);
    runSeconds(0.6f);
    EXPECT_TRUE(rig->isTransitionComplete());
    EXPECT_LT(Vec3::distance(rig->transform()->position(), Vec3(5, 2, 3)), 1e-4f);

    rig->animateTransition(rig->transform()->position(), Quat::euler({0, 180, 0}), 1);
    EXPECT_FALSE(rig->isTransitionComplete());
    runSeconds(0.5f);
    EXPECT_LT(Vec3::distance(rig->transform()->position(), Vec3(5, 2, 3)), 1e-4f);
    runSeconds(0.6f);
    EXPECT_TRUE(rig->isTransitionComplete());
    EXPECT_LT(Quat::angle(rig->transform()->rotation(), Quat::euler({0, 180, 0})), 0.01f);
}

// A sky box switched off when the camera starts is swayed all the same.
TEST_F(SceneryTest, APitchingCameraRollsAgainstTheSkyAndGivesItBack) {
    for (const bool skyActive : {true, false}) {
        const Ref<SceneObject> skybox = spawn(skyActive ? "name: Skybox" : "{name: Skybox, active: false}");
        const Ref<Transform> sky = skybox->transform();
        const Ref<SceneObject> camera = spawn("CameraPitching: {}");
        runSeconds(2.25f);
        EXPECT_NEAR(camera->transform()->eulerAngles().z, 0.6f, 0.01f);
        // Angles are given from 0 to 360, so 359.4 is -0.6: the sky turns as far as the camera,
        // the other way.
        EXPECT_NEAR(sky->eulerAngles().z, 359.4f, 0.01f) << skyActive;
        camera->destroyNow();
        EXPECT_EQ(sky->rotation(), Quat());
        // The sky box has to go before the next round, or two objects would bear the name Skybox.
        skybox->destroyNow();
    }
}

TEST_F(SceneryTest, AFlockKeepsNearItsRouteAndGoesWithItsLeader) {
    const auto flock = spawn("extends: Graphics/Gulls")->getComponentInChildren<Flock>();
    runSeconds(40);
    // The list is copied because the flock is destroyed below; the copied references can then
    // still be asked whether the gulls are gone.
    const List<Ref<Boid>> gulls = flock->Boids;
    ASSERT_EQ(gulls.count(), 5);
    for (const Ref<Boid>& gull : gulls) {
        EXPECT_LT(Vec3::distance(gull->transform()->position(), flock->transform()->position()), 12);
        EXPECT_GT(gull->transform()->position().y, 1);
    }
    EXPECT_LT(flock->transform()->position().length(), 30);
    flock->object()->destroyNow();
    EXPECT_FALSE(gulls.back());
}

TEST_F(SceneryTest, AShipsSailsFindTheirMaterialAndFlutter) {
    const auto ship =
        spawn("{model: Models/Ships/sloop, MinimumSailsController: {WindStrength: 2, VertexAnimSpeedScale: 3}}");
    runSeconds(1);
    const Ptr<Material> sails = ship->findDescendant("Sails")->getComponent<Renderer>()->sharedMaterial();
    // One second at a speed scale of 3 brings the material's time to 3.
    EXPECT_NEAR(sails->getFloat("_LocalTime"), 3, 0.1f);
    EXPECT_EQ(sails->getFloat("_FlutterScale"), 2);

    const auto named = spawn(
        "{model: Models/Ships/sloop, MinimumSailsController: {_sailsMaterial: Materials/WaterDrop, WindStrength: 5}}");
    runSeconds(0.5f);
    EXPECT_EQ(Assets::find<Material>("Materials/WaterDrop")->getFloat("_FlutterScale"), 5) << "the scene's own choice";
    // The second ship wrote its 5 to the material it names, so the one used by the first ship's
    // sails keeps its 2.
    EXPECT_EQ(sails->getFloat("_FlutterScale"), 2);
}

// Leaves draw their front faces only, which hides nothing as long as every plant is a closed solid facing out: a leaf
// made as a single sheet would vanish from behind. The barrel's wood shows which way facing out turns.
TEST_F(SceneryTest, EveryModelsFoliageIsClosedAndFacesOutSoItsBackFacesNeedNoDrawing) {
    const Ptr<Model> barrel = Assets::find<Model>("Models/Props/barrel");
    ASSERT_TRUE(barrel);
    const std::vector<float> wood = closedPieceVolumes(barrel->nodes.at(barrel->roots.at(0)).mesh->data());
    ASSERT_FALSE(wood.empty());
    // The sign of a volume depends on the order in which the models list their corners. The barrel
    // fixes which sign means outward, and the leaves are measured against it.
    const float outward = wood.front() > 0 ? 1.0f : -1.0f;

    int foliage = 0;
    for (const Ptr<Model>& model : Assets::findAll<Model>("Models")) {
        for (const ModelNode& node : model->nodes) {
            // One leafy material is enough to select the node, and its whole mesh must then be
            // closed, including parts drawn with other materials.
            const bool leaves = std::any_of(node.materials.begin(), node.materials.end(), [](const Ptr<Material>& m) {
                return m && m->shader()->name() == "Tidewell/Vegetation";
            });
            if (!node.mesh || !leaves) {
                continue;
            }
            ++foliage;
            EXPECT_EQ(node.materials.front()->state.cull, CullMode::Back);
            const std::vector<float> volumes = closedPieceVolumes(node.mesh->data());
            // An open mesh gives no volumes at all, so the loop below would have nothing to check
            // and pass in silence.
            EXPECT_FALSE(volumes.empty()) << model->name() << " " << node.name << " has an open edge";
            for (const float volume : volumes) {
                EXPECT_GT(volume * outward, 0) << model->name() << " " << node.name << " has a piece inside out";
            }
        }
    }
    EXPECT_GT(foliage, 20) << "the islands, the arenas and the trees all have leaves";
}

// The device shades a vertex once however many faces of a draw name it, so corners that agree in everything are one
// vertex. Skinned and blended meshes keep a vertex for each corner.
TEST_F(SceneryTest, EveryRigidModelSharesTheCornersWhereItsFacesMeet) {
    int corners = 0;
    int vertices = 0;
    for (const Ptr<Model>& model : Assets::findAll<Model>("Models/Props")) {
        for (const ModelNode& node : model->nodes) {
            if (!node.mesh || !node.mesh->blendShapes.empty() || !node.mesh->data().boneWeights.empty()) {
                continue;
            }
            const MeshData& data = node.mesh->data();
            std::set<std::tuple<float, float, float, float, float, float, std::uint32_t>> distinct;
            for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
                const Vec3 p = data.positions[vertex];
                const Vec3 n = data.normals.at(vertex);
                const Color32 c = data.colors.at(vertex);
                // Alpha is widened to unsigned before the shift, because 128 or more moved up by
                // 24 bits does not fit into an int.
                const std::uint32_t colour = c.r | c.g << 8 | c.b << 16 | static_cast<std::uint32_t>(c.a) << 24;
                distinct.insert({p.x, p.y, p.z, n.x, n.y, n.z, colour});
            }
            // Colours that differ only below what a byte holds stay apart, as the file has them.
            EXPECT_GE(distinct.size(), data.positions.size() * 0.98) << model->name() << " " << node.name;
            corners += static_cast<int>(data.indices.size());
            vertices += static_cast<int>(data.positions.size());
        }
    }
    // With nothing shared there would be as many vertices as corners. A box with flat sides has 36
    // corners in its 12 triangles but needs only 24 vertices, about two thirds.
    EXPECT_LT(vertices, corners * 0.9) << "boxes, planks and walls meet in shared corners";
}

// The sea is opaque and the cameras stay above it, so what lies wholly under it would be shaded only to be painted
// over. Faces that cross the water line stay: they make the shore, which the surf follows.
TEST_F(SceneryTest, NoIslandOrArenaKeepsAFaceWhollyUnderItsSea) {
    for (const auto& [folder, sea] : {std::pair("Models/Islands", 0.0f), {"Models/Arenas", -1.0f}}) {
        const List<Ptr<Model>> models = Assets::findAll<Model>(folder);
        EXPECT_GE(models.count(), 3) << folder;
        for (const Ptr<Model>& model : models) {
            int under = 0;
            int across = 0;
            // Only root nodes are visited, so a node's own scale, rotation and position are enough
            // to place its corners in the model.
            for (const int root : model->roots) {
                const ModelNode& node = model->nodes.at(root);
                if (!node.mesh) {
                    continue;
                }
                const MeshData& data = node.mesh->data();
                for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
                    int below = 0;
                    for (std::size_t corner = 0; corner < 3; ++corner) {
                        const Vec3 local = data.positions[data.indices[first + corner]] * node.scale;
                        // The scale is applied first, then the rotation, then the position. A
                        // corner exactly at sea level does not count as below.
                        below += (node.rotation * local + node.position).y < sea ? 1 : 0;
                    }
                    // A face with heights -1, -2 and 0.5 at a sea level of 0 has two corners
                    // below, so it crosses the water line and may stay. Only three below make it
                    // hidden.
                    under += below == 3 ? 1 : 0;
                    across += below == 1 || below == 2 ? 1 : 0;
                }
            }
            EXPECT_EQ(under, 0) << model->name();
            // Makes sure that the faces at the shore were not removed along with the hidden ones.
            EXPECT_GT(across, 0) << model->name() << " still meets the sea";
        }
    }
}

} // namespace
} // namespace tw
