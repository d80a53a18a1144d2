/*
 * Builds ribbons straight along the x axis and checks the corners, texture coordinates and
 * triangles worked out from them, then lets a batcher and a drop use such lines. Every change to a
 * line's points or splits is followed by a call of its Update before the result is read. The last
 * test judges a pie chart by screen pixels instead.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/graphics/lines/LineBatcher.h"
#include "game/graphics/lines/WaterDrop.h"
#include "graphics/SeaScene.h"

namespace tw {
namespace {

using LinesTest = SeaScene;
using testing::ElementsAre;

Ptr<LineData> lineThrough(const List<float>& xs) {
    Ptr<LineData> line = make<LineData>();
    line->IsCameraOriented = false;
    line->Up = Vec3::up();
    line->Points = xs.map([](float x) { return LineData::Point{{x, 0, 0}, {}, 2}; });
    line->Update();
    return line;
}

TEST_F(LinesTest, ARibbonsTextureRunsByLength) {
    const Ptr<LineData> line = lineThrough({0, 1, 4});
    // Along the ribbon the first coordinate is distance over whole length: the points at 0, 1 and
    // 4 give 0, 0.25 and 1.
    EXPECT_THAT(line->UV, ElementsAre(Vec2(0, 0), Vec2(0, 1), Vec2(0.25f, 0), Vec2(0.25f, 1), Vec2(1, 0), Vec2(1, 1)));
    EXPECT_EQ(line->Vertices[2], Vec3(1, 0, -1));
    EXPECT_THAT(lineThrough({0, 1})->Indices, ElementsAre(0, 2, 1, 1, 2, 3));
    // Two equal points make a length of zero, which must give 0 and not the result of 0 / 0.
    EXPECT_EQ(lineThrough({5, 5})->UV[0], Vec2(0, 0));
    line->WidthSplits = 20;
    line->Update();
    // Twenty splits are cut to 16, which is 17 vertices for each of the three points.
    EXPECT_EQ(line->Vertices.count(), 3 * 17);
}

// Two points with two splits and three points with one both make 6 vertices and 12 indices, so
// comparing counts alone would keep the old triangles.
TEST_F(LinesTest, ARibbonOfANewShapeWithTheSameCountsGetsItsOwnTriangles) {
    const Ptr<LineData> line = lineThrough({0, 1});
    line->WidthSplits = 2;
    line->Update();
    EXPECT_THAT(line->Indices, ElementsAre(0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5));
    line->Points.push_back(LineData::Point{{2, 0, 0}, {}, 2});
    line->WidthSplits = 1;
    line->Update();
    EXPECT_THAT(line->Indices, ElementsAre(0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5));
}

TEST_F(LinesTest, TheBatchHasASubmeshForEachMaterialAndIsOneFrameBehind) {
    LineBatcher batcher;
    const Ptr<LineData> other = lineThrough({0, 1});
    other->Material = Material::create("Tidewell/Unlit");
    for (const Ptr<LineData>& line : {lineThrough({0, 1}), other, lineThrough({2, 3})}) {
        batcher.AddLine(line);
    }
    batcher.Update();
    EXPECT_EQ(batcher.Mesh()->vertexCount(), 0);
    batcher.Update();
    const Mesh& mesh = *batcher.Mesh();
    EXPECT_EQ(mesh.submesh(0).count, 12);
    // The two lines sharing a material fill vertices 0 to 7, so the other line's triangles begin
    // at vertex 8.
    EXPECT_EQ(mesh.data().indices.at(mesh.submesh(1).first), 8u);
    EXPECT_EQ(batcher.Materials()[1], other->Material);
}

TEST_F(LinesTest, ADropsTrailIsPrewarmedAndFadesDownToTwoPoints) {
    WaterDrop drop;
    drop.Line = make<LineData>();
    drop.Forward = Vec3::right();
    drop.PreWarmLength = 2.5f;
    drop.IsUseUVWorldScale = true;
    drop.Start();
    EXPECT_THAT(drop.Line->Points.map([](auto& point) { return point.Position.x; }),
                ElementsAre(-2.5f, -1.5f, -0.5f, 0, 0));
    drop.Update(0.5f);
    EXPECT_EQ(drop.Line->Points.count(), 4);
    EXPECT_FLOAT_EQ(drop.Line->Points[1].Width, 0.3f);
    EXPECT_EQ(drop.Line->Offset.x, 1);
    EXPECT_EQ(drop.Line->Tiling.x, 1.5f);
    drop.Update(1);
    EXPECT_EQ(drop.Line->Points.count(), 2);
}

TEST_F(LinesTest, APieChartShowsInTheInterfaceFromItsSecondFrame) {
    spawn("{Canvas: {}, children: [{fill: 0, RawImage: {material: Materials/PieChart}}]}");
    spawn(R"(
PieChartRender: {}
children:
  - {name: _pieChart, position: [0, 0, 2.5], scale: 4, MeshRenderer: {primitive: Disc, material: {shader: Tidewell/Unlit, properties: {_Color: red}}}})");
    // Taking a screenshot draws a frame, so nothing may run a frame before this first one.
    EXPECT_TRUE(pixels::isNear(pixels::at(screenshot(), 0.5f, 0.75f), Color::black()));
    const Bitmap frame = screenshot();
    EXPECT_TRUE(pixels::isNear(pixels::at(frame, 0.5f, 0.75f), Color::red()));
    EXPECT_TRUE(pixels::isNear(pixels::at(frame, 0.5f, 0.25f), Color::black()));
}

} // namespace
} // namespace tw
