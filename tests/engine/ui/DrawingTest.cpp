/*
 * Checks what a canvas draws by reading pixels back, and how cheaply by counting draw calls. A
 * typical test shows a YAML list of children, often over a black back, changes something, and then
 * samples colours at pixel offsets from the middle or counts the pixels of one exact colour. Sizes
 * and positions in the lists are in units, so they come out at half as many pixels. Other tests
 * rasterise a sprite straight into a bitmap and compare it with values worked out by hand or by a
 * slower method. Draw counts are read after a screenshot or a run of frames, since they tell of
 * what was drawn last.
 */
#include "CanvasTest.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/SvgDocument.h"
#include "engine/ui/draw/UiAtlas.h"

#include <array>

namespace tw {
namespace {

/// Red borders of 20 round a green middle.
constexpr const char* kFrame = R"(<svg viewBox="0 0 60 60" data-slice="20">
    <rect width="60" height="60" fill="#f00"/><rect x="20" y="20" width="20" height="20" fill="#0f0"/></svg>)";

class CanvasDrawing : public CanvasTest {
protected:
    /// The colour, as "RRGGBB", so many pixels from the middle of a new screenshot.
    std::string colorAt(int x, int y) {
        // Offsets run right and up, so a graphic of 200 units in the middle spans -50 to 50 both
        // ways.
        const Bitmap picture = screenshot();
        return Color(picture.at(picture.width() / 2 + x, picture.height() / 2 + y)).toHex().substr(0, 6);
    }

    int pixelsOf(Color color) {
        const Bitmap picture = screenshot();
        // Only exact matches in all four channels count; a pixel blended along an edge is left
        // out.
        return int(std::count(picture.pixels().begin(), picture.pixels().end(), color.toBytes()));
    }

    // The back comes first and so lies under the rest: where nothing else paints, a sample reads
    // "000000".
    void showOnBlack(const std::string& children) { show("- {name: Back, Image: {color: black}}\n" + children); }
};

TEST_F(CanvasDrawing, SiblingsPaintInOrderUnlessACanvasOverridesIt) {
    showOnBlack(R"(
- {name: Red, size: 200, Image: {color: red}, Canvas: {}}
- {name: Blue, size: 100, Image: {color: blue}})");
    EXPECT_EQ(colorAt(0, 0), "0000FF");
    // Blue reaches 25 pixels from the middle and Red 50, so 40 is on Red alone.
    EXPECT_EQ(colorAt(40, 0), "FF0000");

    objectAt("Red")->setAsLastSibling();
    EXPECT_EQ(colorAt(0, 0), "FF0000");
    get<Canvas>("Red")->setOverrideSorting(true);
    get<Canvas>("Red")->setSortingOrder(-1);
    // An order of -1 puts Red under the root's graphics, where the black back hides all of it.
    EXPECT_EQ(pixelsOf(Color::red()), 0);
    // The layer outranks the order, which is still -1.
    get<Canvas>("Red")->setSortingLayer("UI");
    EXPECT_EQ(colorAt(0, 0), "FF0000");
    get<Canvas>("Red")->setEnabled(false);
    // Red is still the last sibling, so blue here means that a disabled canvas hides its graphics
    // and does not hand them to the root.
    EXPECT_EQ(colorAt(0, 0), "0000FF");
}

TEST_F(CanvasDrawing, CanvasesOfOneSortingShareDrawsUntilOneSortsElsewhere) {
    // Left and Right sort above the root's own graphics; Middle, drawn between them in the walk, stays under both.
    showOnBlack(R"(
- {name: Left, size: 200, position: [-300, 0], Image: {color: red}, Canvas: {overrideSorting: true, sortingOrder: 5}}
- {name: Middle, size: 1000, Image: {color: blue}}
- {name: Right, size: 200, position: [300, 0], Image: {color: red}, Canvas: {overrideSorting: true, sortingOrder: 5}})");
    EXPECT_EQ(colorAt(-150, 0), "FF0000");
    EXPECT_EQ(colorAt(0, 0), "0000FF");
    EXPECT_EQ(colorAt(150, 0), "FF0000");
    EXPECT_EQ(Graphics::statistics().drawCalls, 2) << "the root's graphics, and both canvases in one";

    // Sorted under the root now, Right is hidden by Middle.
    get<Canvas>("Right")->setSortingOrder(-1);
    EXPECT_EQ(colorAt(150, 0), "0000FF");
    EXPECT_EQ(colorAt(-150, 0), "FF0000");
    // Right, the root's graphics and Left now sort at three different places, so the two reds can
    // no longer be one draw.
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
}

// The changes run on from one another, with a picture taken after each group of them, so a part
// that keeps stale geometry or colour shows at the step that should have refreshed it.
TEST_F(CanvasDrawing, EveryKindOfChangeReachesThePicture) {
    showOnBlack("- {name: Group, CanvasGroup: {}, children: [{name: Box, size: 100, Image: {color: red}}]}");
    const Ref<Image> box = get<Image>("Box");
    EXPECT_EQ(pixelsOf(Color::red()), 50 * 50);
    box->rectTransform()->setSizeDelta({200, 100});
    EXPECT_EQ(pixelsOf(Color::red()), 100 * 50);
    get<RectTransform>("Group")->setAnchoredPosition({400, 0});
    EXPECT_EQ(colorAt(200, 0), "FF0000");
    box->setColor(Color::green());
    get<CanvasGroup>("Group")->setAlpha(0.2f);
    // Full green at an alpha of 0.2 over black is 255 * 0.2 = 51, or 33 in hex.
    EXPECT_EQ(colorAt(200, 0), "003300");
    // Clearing the atlas takes away the pictures that built geometry refers to; the canvas has to
    // fetch them again without being told of any change.
    UiAtlas::instance().clear();
    EXPECT_EQ(colorAt(200, 0), "003300");
    box->object()->setActive(false);
    EXPECT_EQ(colorAt(200, 0), "000000");
    box->object()->setActive(true);
    get<CanvasGroup>("Group")->setAlpha(1);
    resizeScreen(512, 384);
    // The canvas keeps its size in units on the halved screen, so a unit is now a quarter of a
    // pixel and 200 by 100 units are 50 by 25 pixels.
    EXPECT_EQ(pixelsOf(Color::green()), 50 * 25);
    box->object()->destroy();
    EXPECT_EQ(pixelsOf(Color::green()), 0);
}

TEST_F(CanvasDrawing, MasksNestAndTurnAndAnOverridingCanvasEscapesThem) {
    showOnBlack(R"(
- name: Outer
  size: [200, 400]
  RectMask: {}
  children:
    - {name: Inner, size: [400, 100], RectMask: {}, children: [{name: Big, size: 1000, Image: {color: red}}]})");
    // What is left is the overlap of the two masks: Outer is 100 by 200 pixels, Inner 200 by 50,
    // so 100 by 50.
    EXPECT_EQ(pixelsOf(Color::red()), 100 * 50);
    objectAt("Inner")->transform()->setLocalEulerAngles({0, 0, 45});
    // Inner is now a band along the rising diagonal. (40, 40) is on its axis; (40, -40) is 57
    // pixels off it, past the half width of 25; (60, 60) is still in the band but beyond Outer's
    // edge at 50.
    EXPECT_EQ(colorAt(40, 40), "FF0000");
    EXPECT_EQ(colorAt(40, -40), "000000");
    EXPECT_EQ(colorAt(60, 60), "000000");
    objectAt("Big")->addComponent<Canvas>()->setOverrideSorting(true);
    // Far outside both masks, yet within Big, which reaches 250 pixels from the middle.
    EXPECT_EQ(colorAt(200, 0), "FF0000");
}

TEST_F(CanvasDrawing, SlicedBordersKeepTheirThicknessAndStaySharpAtAnyScale) {
    addContent({{"Frame.svg", kFrame}});
    // The position is off the pixel grid on purpose: the exact counts below hold only if the panel
    // is still drawn on whole pixels.
    showOnBlack("- {name: Panel, size: [400, 200], position: [0.7, 0.3], Image: {sprite: Frame}}");
    // A border of 20 units is 10 pixels, so 200 by 100 pixels have a middle of 180 by 80, and
    // 20000 - 14400 = 5600 stay red.
    EXPECT_EQ(pixelsOf(Color::red()), 200 * 100 - 180 * 80);
    EXPECT_EQ(colorAt(0, 0), "00FF00");

    objectAt("Panel")->transform()->setLocalScale(Vec3::one() * 2);
    // This extra picture gives the canvas time to notice the new scale; the count below takes
    // another.
    screenshot();
    EXPECT_EQ(pixelsOf(Color::red()), 400 * 200 - 360 * 160) << "rasterised anew once the scale has settled";
}

TEST_F(CanvasDrawing, TheLargeFlatMiddleOfAPanelLooksLikeASmallOne) {
    addContent({{"Veil.svg", R"(<svg viewBox="0 0 60 60" data-slice="20">
        <rect width="60" height="60" fill="#0f0" opacity="0.4"/></svg>)"}});
    showOnBlack("- {size: 1000, Image: {sprite: Veil, color: white 0.5}}");
    // The opacity of 0.4 times the tint's alpha of 0.5 is 0.2, which gives 51 of green. The exact
    // count also shows that the slices meet with no gap and no overlap, as an overlap would be
    // brighter.
    EXPECT_EQ(pixelsOf(Color::rgb(0x003300)), 500 * 500);
}

TEST_F(CanvasDrawing, FillsRevealTheirShare) {
    showOnBlack("- {name: Box, size: 200, Image: {color: red}}");
    // The turning fills start at the top: a quarter clockwise is the top right alone, and three
    // quarters the other way leave only the top right empty.
    const struct {
        FillMethod method;
        float amount;
        std::string quadrants; // top right, then clockwise
    } cases[] = {{FillMethod::FromLeft, 0.5f, "..##"},         {FillMethod::FromTop, 0.5f, "#..#"},
                 {FillMethod::FromRight, 0, "...."},           {FillMethod::Clockwise, 0.25f, "#..."},
                 {FillMethod::Clockwise, 0.5f, "##.."},        {FillMethod::Clockwise, 0.75f, "###."},
                 {FillMethod::CounterClockwise, 0.75f, ".###"}};
    for (const auto& [method, amount, quadrants] : cases) {
        get<Image>("Box")->setFillMethod(method);
        get<Image>("Box")->setFillAmount(amount);
        std::string seen;
        // The points go in the order of the string, each in the middle of its quadrant, as the box
        // reaches 50 pixels from its centre.
        for (const auto& [x, y] : {std::pair(25, 25), {25, -25}, {-25, -25}, {-25, 25}}) {
            seen += colorAt(x, y) == "FF0000" ? '#' : '.';
        }
        EXPECT_EQ(seen, quadrants) << int(method) << " " << amount;
    }
}

TEST_F(CanvasDrawing, ARoundImageKeepsTheDiscOfItsRectangleAndStillFills) {
    showOnBlack("- {name: Box, size: 400, Image: {color: red}}");
    const float square = float(pixelsOf(Color::red()));
    const auto share = [&] { return float(pixelsOf(Color::red())) / square; };
    get<Image>("Box")->setRound(true);
    // A disc in a square covers pi / 4 of it. Its rim is some 628 pixels long, about 0.016 of the
    // 40000 in the square, and the tolerance leaves room for those that are not pure red.
    EXPECT_NEAR(share(), math::kPi / 4, 0.02f);
    EXPECT_EQ(colorAt(0, 0), "FF0000");
    get<Image>("Box")->setFillMethod(FillMethod::FromLeft);
    get<Image>("Box")->setFillAmount(0.5f);
    EXPECT_NEAR(share(), math::kPi / 8, 0.02f);
}

TEST_F(CanvasDrawing, SheetsKeepTheirOrderAndShareDefinitions) {
    addContent({{"Sheet.svg", R"svg(<svg><defs><linearGradient id="g"><stop offset="0" stop-color="#00f"/>
        <stop offset="1" stop-color="#00f"/></linearGradient></defs>
        <svg id="zebra" viewBox="0 0 10 10"><rect width="10" height="5" fill="url(#g)"/></svg>
        <svg id="ant" viewBox="0 0 30 20"></svg></svg>)svg"},
                {"Broken.svg", R"(<svg viewBox="0 0 10 10" data-slice="8"></svg>)"}});
    const auto sprites = Assets::findAll<Sprite>("Sheet");
    ASSERT_EQ(sprites.count(), 2);
    // The order is that of the document; sorted by name, "ant" would come first.
    EXPECT_EQ(sprites[0]->name(), "zebra");
    EXPECT_EQ(sprites[1]->size(), Vec2(30, 20));
    // Borders of 8 on both sides need 16, more than the 10 there are, so the sprite is refused
    // when it is looked up.
    EXPECT_THROW(Assets::find<Sprite>("Broken"), Error);

    showOnBlack("- {size: [400, 100], Image: {sprite: 'Sheet#zebra'}}");
    // The gradient is defined in the outer sheet and used in the inner picture. Only the upper
    // half is painted, and the square view box is stretched to 200 by 50 pixels, so blue reaches
    // almost to the edge at 100.
    EXPECT_EQ(colorAt(95, 10), "0000FF");
    EXPECT_EQ(colorAt(95, -10), "000000");
}

TEST_F(CanvasDrawing, GradientsInFractionsSpanTheirShapeHoweverItIsStretched) {
    const auto redAt = [](const std::string& gradient, int x, int y) {
        // The element's name alone is needed for the closing tag; with no attributes there is no
        // space, and the whole string is taken.
        const std::string name = gradient.substr(0, gradient.find(' '));
        const std::string svg = R"(<svg viewBox="0 0 40 40"><defs><)" + gradient + R"( id="g">
            <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#000"/></)" +
                                name +
                                R"svg(></defs><rect x="20" y="20" width="20" height="20" fill="url(#g)"/></svg>)svg";
        // The rectangle fills the right half and the lower half of the view box, which is 200 by
        // 100 pixels here. Moving by 200 makes x count from its left edge, and y counts up from
        // its bottom.
        return int(Sprite::fromSvg(svg)->rasterize(400, 200).at(200 + x, y).r);
    };
    // Three quarters of the way up is a quarter of the way from red at the top to black at the
    // bottom: 0.75 * 255 = 191.
    EXPECT_NEAR(redAt(R"(linearGradient x2="0" y2="1")", 50, 75), 191, 8);
    EXPECT_NEAR(redAt(R"(linearGradient x2="0" y2="1")", 150, 25), 64, 8);
    EXPECT_NEAR(redAt("linearGradient", 150, 50), 64, 8);
    // The radius is half the shape in both directions, so on this wide one the gradient is an
    // ellipse: 50 pixels across and, in the next check, 25 pixels up are both halfway to black,
    // 128.
    EXPECT_NEAR(redAt("radialGradient", 150, 50), 128, 8);
    EXPECT_NEAR(redAt("radialGradient", 100, 75), 128, 8);
    EXPECT_NEAR(redAt(R"(radialGradient cx="0" cy="1" r="1")", 100, 0), 128, 8);
}

// A picture as large as this one is drawn in bands of rows at once: no seam may show where they meet, and lengths in
// percent, which each band would measure on itself, keep it from being banded.
TEST_F(CanvasDrawing, ALargeSpriteIsTheSamePictureWhetherDrawnInBandsOrWhole) {
    // The scales differ, about 0.23 across and 0.33 down, so circles become ellipses and the bands
    // must agree on the stretch as well.
    constexpr int kWidth = 700;
    constexpr int kHeight = 501;
    const std::string shapes = R"svg(
        <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
            <stop offset="0" stop-color="#143A57"/><stop offset="1" stop-color="#FBA55C"/></linearGradient></defs>
        <rect width="3072" height="932" fill="url(#sky)"/>
        <circle cx="1666" cy="860" r="520" fill="#FFF3C9" opacity="0.4"/>
        <polygon points="-44,470 1334,422 2257,1417 180,1347" fill="#12506A" opacity="0.85"/>)svg";
    // The second round adds a rectangle measured in percent of the whole picture. The gradient's
    // percentages are in both rounds; they are taken from the shape that it paints.
    for (const std::string& extra : {std::string(), std::string(R"(<rect y="40%" width="50%" height="3%"/>)")}) {
        const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3072 1536">)" + shapes + extra + "</svg>";
        // The reference is rasterised in one call, without going through the sprite.
        const Bitmap whole =
            Bitmap::rasterizeSvg(SvgDocument::parse(svg).stretchedTo(kWidth, kHeight), kWidth, kHeight);
        const Bitmap drawn = Sprite::fromSvg(svg)->rasterize(kWidth, kHeight);
        ASSERT_EQ(drawn.height(), kHeight);
        // Edges may fall on the other side of one of the rasteriser's subsamples, and no more.
        int edgesMoved = 0;
        for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
            const Color32 a = whole.pixels()[i];
            const Color32 b = drawn.pixels()[i];
            // A pixel counts once if any channel is off by more than 1, which forgives rounding.
            edgesMoved +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 1;
        }
        // The limit is half a percent of the picture, 1753 pixels.
        EXPECT_LT(edgesMoved, kWidth * kHeight / 200) << (extra.empty() ? "in bands" : "lengths in percent");
    }
}

TEST_F(CanvasDrawing, APngSpriteIsAveragedDownWithoutDarkFringes) {
    Bitmap stripes(64, 64);
    // The width is even, so every second pixel makes whole columns: red ones with clear ones
    // between.
    for (std::size_t i = 0; i < stripes.pixels().size(); i += 2) {
        stripes.pixels()[i] = Color::red().toBytes();
    }
    const Color32 pixel = make<Sprite>(stripes)->rasterize(16, 16).at(5, 5);
    // Each result pixel covers 8 red and 8 clear ones. Alpha is their mean, 127.5, but the colour
    // is weighted by alpha, so red stays 255; a plain mean would halve it and darken the edges.
    EXPECT_EQ(pixel.r, 255);
    EXPECT_NEAR(pixel.a, 128, 1);
}

TEST_F(CanvasDrawing, APngSpriteAtAnUnevenScaleWeighsEachPixelByHowMuchOfItIsCovered) {
    // Red, blue and a clear pixel, over two rows; halved across, each result pixel covers one and a half of them.
    Bitmap row(3, 2);
    for (int y = 0; y < 2; ++y) {
        row.at(0, y) = Color::red().toBytes();
        row.at(1, y) = Color::blue().toBytes();
    }
    // At 2 by 1, the left pixel covers all of red and half of blue: 255 / 1.5 = 170 and 85. The
    // right one covers half of blue and the clear pixel: pure blue, with alpha 255 * 0.5 / 1.5 =
    // 85. At 6 by 4 each source pixel is doubled without blending, so column 3 is blue and column
    // 5 is clear.
    const struct {
        int width, height, x;
        Color32 expected;
    } cases[] = {
        {2, 1, 0, {170, 0, 85, 255}}, {2, 1, 1, {0, 0, 255, 85}},  {3, 2, 1, {0, 0, 255, 255}},
        {6, 4, 5, {0, 0, 0, 0}},      {6, 4, 3, {0, 0, 255, 255}},
    };
    const Ptr<Sprite> sprite = make<Sprite>(row);
    for (const auto& sample : cases) {
        const Bitmap result = sprite->rasterize(sample.width, sample.height);
        for (int y = 0; y < sample.height; ++y) {
            const Color32 pixel = result.at(sample.x, y);
            EXPECT_NEAR(pixel.r, sample.expected.r, 1) << sample.width << "x" << sample.height << " at " << sample.x;
            EXPECT_NEAR(pixel.b, sample.expected.b, 1) << sample.width << "x" << sample.height << " at " << sample.x;
            EXPECT_NEAR(pixel.a, sample.expected.a, 1) << sample.width << "x" << sample.height << " at " << sample.x;
        }
    }
}

// Against the mean worked out pixel by pixel, on a picture of sharp changes, at even and uneven scales.
TEST_F(CanvasDrawing, APngSpriteShrunkIsTheMeanOfWhatEachPixelCovers) {
    Bitmap picture(64, 48);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto level = [](int value) { return std::uint8_t(value % 256); };
            // The levels wrap round at 256 and so jump sharply. Alpha takes nine steps from 0 to
            // 240, so that some pixels are clear and the weighting matters.
            picture.at(x, y) = {level(x * 37 + y * 11), level(x * 5), level(y * 23), level((x * 13 + y * 7) % 9 * 30)};
        }
    }
    // The alpha-weighted mean over [x0, x1) x [y0, y1), with parts of pixels counting by their part.
    const auto mean = [&](double x0, double x1, double y0, double y1) {
        double r = 0, g = 0, b = 0, a = 0;
        for (int y = int(y0); y < y1; ++y) {
            for (int x = int(x0); x < x1; ++x) {
                // The share of this pixel inside the area. At a width of 13 the first cell ends at
                // 64 / 13 = 4.92, so pixel 4 counts for 0.92 across.
                const double cover = (std::min(x1, x + 1.0) - std::max(x0, double(x))) *
                                     (std::min(y1, y + 1.0) - std::max(y0, double(y)));
                const Color32 pixel = picture.at(x, y);
                r += pixel.r * pixel.a * cover;
                g += pixel.g * pixel.a * cover;
                b += pixel.b * pixel.a * cover;
                a += pixel.a * cover;
            }
        }
        const double area = (x1 - x0) * (y1 - y0);
        // Colours are divided by the summed alpha, and alpha by the area. The sum cannot be zero
        // here: cells are at least two pixels wide, and two neighbours in a row are never both
        // clear.
        return std::array<double, 4>{r / a, g / a, b / a, a / area};
    };
    const Ptr<Sprite> sprite = make<Sprite>(picture);
    // The first two sizes divide 64 by 48 evenly, by 2 and by 4; the others split pixels between
    // neighbouring cells.
    for (const auto& [width, height] : {std::pair{32, 24}, {16, 12}, {13, 7}, {7, 5}, {21, 11}}) {
        const Bitmap result = sprite->rasterize(width, height);
        const double stepX = 64.0 / width;
        const double stepY = 48.0 / height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::array<double, 4> expected = mean(x * stepX, (x + 1) * stepX, y * stepY, (y + 1) * stepY);
                const Color32 pixel = result.at(x, y);
                const std::array<int, 4> got{pixel.r, pixel.g, pixel.b, pixel.a};
                for (std::size_t channel = 0; channel < got.size(); ++channel) {
                    EXPECT_NEAR(got[channel], expected[channel], 3)
                        << width << "x" << height << " at " << x << "," << y << " channel " << channel;
                }
            }
        }
    }
}

TEST_F(CanvasDrawing, BatchingNeverPutsALaterGraphicUnderAnEarlierOne) {
    show(R"(
- {size: 300, Image: {color: black}}
- {size: 200, RawImage: {color: red}}
- {size: 100, Image: {color: blue}}
- {size: 50, position: [600, 0], RawImage: {color: red}})");
    // Blue is the same kind of graphic as the black one at the bottom, but must not join its draw,
    // since the red one between them would then cover it.
    EXPECT_EQ(colorAt(0, 0), "0000FF");
    EXPECT_EQ(colorAt(40, 0), "FF0000");
    EXPECT_EQ(Graphics::statistics().drawCalls, 3) << "the last one overlaps nothing and joins the first raw image";
}

TEST_F(CanvasDrawing, GraphicsOfAlikeMaterialsShareADrawUntilOneOfThemChanges) {
    // Each image has a material of its own, as a marker colours its own; the middle one lies under both others.
    const auto tinted = [](const char* name, int x, const char* colour) {
        // Both ends of the gradient get one colour, so the image is flat and can be sampled
        // anywhere. The doubled braces come out of the format as single ones.
        return format("- {{name: {0}, size: 200, position: [{1}, 0], Image: {{material: {{shader: UI/Gradient, "
                      "properties: {{_GradientYFrom: \"{2}\", _GradientYTo: \"{2}\"}}}}}}}}\n",
                      name, x, colour);
    };
    show(tinted("Left", -300, "#FF0000") + tinted("Middle", 0, "#00FF00") + tinted("Right", 300, "#FF0000"));
    EXPECT_EQ(colorAt(-150, 0), "FF0000");
    EXPECT_EQ(colorAt(0, 0), "00FF00");
    EXPECT_EQ(colorAt(150, 0), "FF0000");
    EXPECT_EQ(Graphics::statistics().drawCalls, 2) << "the two red ones are one draw, the green one another";

    // Changed after the batching, the right one's own colour must show all the same.
    const Ptr<Material> right = get<Image>("Root/Right")->material();
    right->setColor("_GradientYFrom", Color::blue());
    right->setColor("_GradientYTo", Color::blue());
    runFrames();
    EXPECT_EQ(colorAt(150, 0), "0000FF");
    EXPECT_EQ(colorAt(-150, 0), "FF0000");
    // The two reds had been put in one draw; with the right one now blue, that draw must split or
    // it would show the left one's colour.
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);

    // Alike again, and so one draw again; the same values set in another order count as alike.
    right->setColor("_GradientYTo", Color::red());
    right->setColor("_GradientYFrom", Color::red());
    // Keywords have to match as well, so both materials get the same one.
    get<Image>("Root/Left")->material()->enableKeyword("UNUSED_KEYWORD");
    get<Image>("Root/Right")->material()->enableKeyword("UNUSED_KEYWORD");
    // Asks for the canvas to be built again, so that the materials are compared anew.
    Canvas::markDirty(*objectAt("Root"));
    runFrames();
    EXPECT_EQ(colorAt(150, 0), "FF0000");
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
}

/// Paints a mask as the map's markers do: red in one colour of the material, green in the other.
constexpr const char* kMaskShader = R"(#pragma default _ShieldColor 1 1 1 1
#pragma default _EncounterColor 1 1 1 1
#pragma vertexValues _ShieldColor _EncounterColor
#pragma pagedPictures
#pragma blend Alpha
#include "Common"
varying vec2 v_Uv;
varying vec4 v_Color;
flat varying vec3 v_ShieldColor;
flat varying vec3 v_EncounterColor;
#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_ShieldColor = a_Tangent.rgb;
    v_EncounterColor = a_Normal;
    gl_Position = clipPosition();
}
#else
uniform sampler2D _MainTex;
void main() {
    vec4 mask = texture(_MainTex, v_Uv);
    o_Color = vec4(mask.r * v_ShieldColor + mask.g * v_EncounterColor, mask.a) * v_Color;
}
#endif
)";

// Each sprite of the sheet fills a single channel of the mask, so a marker's colour tells which
// property it was drawn with: "shield" is red and takes _ShieldColor, "plate" is green and takes
// _EncounterColor.
class MarkerDrawing : public CanvasDrawing {
protected:
    // The shader and the sheet must be there before a test spawns markers that name them.
    MarkerDrawing() {
        addContent(
            {{"shaders/Test/Mask.shader", kMaskShader},
             {"Masks.svg", R"(<svg><svg id="shield" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/>
                        </svg><svg id="plate" viewBox="0 0 10 10"><rect width="10" height="10" fill="#0f0"/></svg></svg>)"}});
    }

    /// A marker as the map shows one: its mask in a material of its own, and a plain picture, its name, beside it.
    static std::string marker(const char* name, int x, const char* mask, const char* shield, const char* label) {
        // The name is centred 160 units, or 80 pixels, below the marker and is 20 pixels high, so
        // it does not touch the mask, which ends at 50.
        return format("- {{name: {0}, size: 200, position: [{1}, 0], Image: {{sprite: 'Masks#{2}', material: {{shader: "
                      "Test/Mask, properties: {{_ShieldColor: \"{3}\", _EncounterColor: \"{4}\"}}}}}}}}\n"
                      "- {{name: {0}Name, size: [200, 40], position: [{1}, -160], Image: {{color: white}}}}\n",
                      name, x, mask, shield, label);
    }

    void recolour(std::string_view path, const char* property, Color color) {
        get<Image>(path)->material()->setColor(property, color);
        runFrames();
    }
};

TEST_F(MarkerDrawing, MarkersOfAllColoursShareADrawAndEachKeepsItsOwn) {
    // The property that a marker's mask does not select is white, so a mix-up of the two would
    // show as white and not as one of the expected colours.
    showOnBlack(marker("A", -300, "shield", "#0000FF", "#FFFFFF") + marker("B", 0, "plate", "#FFFFFF", "#FFFF00") +
                marker("C", 300, "shield", "#00FF00", "#FFFFFF"));
    EXPECT_EQ(colorAt(-150, 0), "0000FF");
    EXPECT_EQ(colorAt(0, 0), "FFFF00");
    EXPECT_EQ(colorAt(150, 0), "00FF00");
    EXPECT_EQ(colorAt(0, -80), "FFFFFF") << "a name";
    EXPECT_EQ(Graphics::statistics().drawCalls, 3) << "the back, the three masks of both sprites, the three names";

    // A colour changed after the batching reaches the vertices, and the markers stay in one draw.
    recolour("Root/C", "_ShieldColor", Color::red());
    EXPECT_EQ(colorAt(150, 0), "FF0000");
    EXPECT_EQ(colorAt(-150, 0), "0000FF");
    // B uses the green mask, so its colour comes from the other property than C's did.
    recolour("Root/B", "_EncounterColor", Color::blue());
    EXPECT_EQ(colorAt(0, 0), "0000FF");
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
}

TEST_F(MarkerDrawing, AMarkerOverAnotherAndItsNameStaysOverThem) {
    // B lies over A's right half and over A's name, which lies over A's middle; B's own name is far below.
    showOnBlack(R"(
- {name: A, size: 200, Image: {sprite: 'Masks#shield', material: {shader: Test/Mask, properties: {_ShieldColor: "#0000FF"}}}}
- {name: AName, size: 100, Image: {color: white}}
- {name: B, size: 200, position: [100, 0], Image: {sprite: 'Masks#shield', material: {shader: Test/Mask, properties: {_ShieldColor: "#00FF00"}}}}
- {name: BName, size: [100, 20], position: [0, -300], Image: {color: white}})");
    // In pixels, A spans -50 to 50, its name -25 to 25, and B 0 to 100.
    EXPECT_EQ(colorAt(-40, 0), "0000FF") << "A, left of its name";
    EXPECT_EQ(colorAt(-20, 0), "FFFFFF") << "A's name over A";
    EXPECT_EQ(colorAt(10, 0), "00FF00") << "B over A's name";
    EXPECT_EQ(colorAt(80, 0), "00FF00") << "B over A";
    EXPECT_EQ(colorAt(0, -150), "FFFFFF") << "B's name";
    // B's name is drawn earlier than its place in the list, together with A's. That is allowed
    // because it touches neither marker; B itself overlaps A's name and has to wait for it.
    EXPECT_EQ(Graphics::statistics().drawCalls, 4) << "B's name joins A's, the back and the two markers cannot";
}

TEST_F(CanvasDrawing, TextShowsItsColoursOutlineAndAlpha) {
    showOnBlack(R"(- {name: Label, Text: {text: "I<color=#00FF00>I</color><alpha=#00>I", fontSize: 300, color: red}})");
    // The third letter is red as well but has an alpha of 0; if it were drawn, red would count
    // twice as much as green.
    const int stem = pixelsOf(Color::red());
    EXPECT_GT(stem, 1200);
    EXPECT_NEAR(pixelsOf(Color::green()), stem, 120);

    get<Text>("Label")->setOutlineColor(Color::blue());
    get<Text>("Label")->setOutlineWidth(10);
    // The outline must grow outwards only and leave the letter's own pixels as they were.
    EXPECT_EQ(pixelsOf(Color::red()), stem);
    // Two letters' worth of outline, around 1100 pixels each; a visible outline on the clear third
    // letter would bring it to some 3300, well out of range.
    EXPECT_NEAR(pixelsOf(Color::blue()), 2 * 1100, 400);
}

TEST_F(CanvasDrawing, AMeshInsideACanvasIsDrawnBetweenItsNeighbours) {
    showOnBlack(R"(
- {name: Cube, scale: 200, MeshRenderer: {primitive: Cube, material: {shader: Tidewell/Unlit, properties: {_Color: red}}}}
- {size: 100, Image: {color: blue}})");
    // The mesh is 100 pixels wide and the blue image 50, so blue in the middle and red at 40 show
    // the mesh above the back and under the image that follows it.
    EXPECT_EQ(colorAt(0, 0), "0000FF");
    EXPECT_EQ(colorAt(40, 0), "FF0000");
    objectAt("Cube")->setActive(false);
    EXPECT_EQ(colorAt(40, 0), "000000");
}

TEST_F(CanvasDrawing, CameraAndWorldCanvasesAreSeenAndTouchedThroughTheirCamera) {
    // Spawned without the usual root, since Hud and Sign each bring a canvas of their own with its
    // own mode.
    spawn(R"(
children:
  - {name: Eye, tag: MainCamera, position: [30, 5, -10], Camera: {backgroundColor: black}}
  - name: Hud
    Canvas: {mode: Camera, camera: Eye, planeDistance: 2}
    GraphicRaycaster: {}
    children: [{name: Corner, anchor: topRight, size: 200, Image: {color: red}}]
  - name: Sign
    size: [400, 200]
    position: [30, 5, 0]
    scale: 0.01
    rotation: [0, 180, 0]
    Canvas: {mode: World}
    GraphicRaycaster: {}
    Image: {color: blue})");
    // A canvas in camera mode keeps the scale of an overlay: 200 units are still 100 pixels,
    // whatever the distance of its plane.
    EXPECT_EQ(pixelsOf(Color::red()), 100 * 100);
    EXPECT_EQ(colorAt(500, 370), "FF0000");
    EXPECT_EQ(colorAt(0, 0), "0000FF") << "seen from behind";
    // Screen points count from the bottom left: 1024 - 50 and 768 - 50 is the centre of the corner
    // image.
    EXPECT_NEAR(Vec2::distance(pointOn("Corner"), {974, 718}), 0, 0.5);
    // The sign faces away from the camera, and still takes a tap.
    EXPECT_TRUE(canTap("Sign"));
}

// Mixes what tends to split draws or spill out of boxes: sliced and filled sprites, several fonts
// and scripts, emoji, outlines, turned text, best fit and ellipsis.
TEST_F(CanvasDrawing, ASampleOfEverythingFitsAndTakesFewDraws) {
    resizeScreen(1280, 720);
    addContent({{"Panel.svg", R"svg(<svg viewBox="0 0 160 160" data-slice="56">
        <defs><linearGradient id="g" x2="0" y2="1"><stop stop-color="#5a3c22"/><stop offset="1" stop-color="#3B2717"/>
        </linearGradient></defs>
        <rect x="4" y="4" width="152" height="152" rx="36" fill="url(#g)" stroke="#D9A441" stroke-width="8"/></svg>)svg"},
                {"Coin.svg", R"(<svg viewBox="0 0 96 96"><circle cx="48" cy="48" r="44" fill="#D9A441" stroke="#7a5210"
        stroke-width="6"/><path d="M48 20l8 20h20l-16 13 6 21-18-13-18 13 6-21-16-13h20z" fill="#fff3c4"/></svg>)"}});
    show(R"(
- {Image: {color: navy}}
- size: [2200, 1400]
  Image: {sprite: Panel}
  VerticalLayoutGroup: {padding: 64, spacing: 24, controlWidth: true, controlHeight: true, alignment: top}
  children:
    - Text: {text: Harbour of 1024 Tides, font: Fonts/Title, fontSize: 88, color: brass, outlineWidth: 6}
    - Text: {text: Small Capitals, font: Fonts/Title, fontSize: 56, letterCase: SmallCaps}
    - Text:
        text: >-
          The smallest type wraps at word ends. <b>Bold</b>, <i>italic</i>, <color=brass>brass</color> and
          <size=+20>larger</size> words share a baseline, and a crew of 1,250 sails the Windward Passage at dawn.
          Съешь ещё этих мягких булок. 風が吹けば、船は港を出る。 항구로 돌아가자 ⚓🦜💰
        fontSize: 34
        alignment: left
    - HorizontalLayoutGroup: {spacing: 32}
      children:
        - {anchor: center, Image: {sprite: Coin}}
        - {size: 48, Image: {sprite: Coin}}
        - {size: 240, Image: {sprite: Coin, fillMethod: Clockwise, fillAmount: 0.66}}
        - {size: [420, 130], Image: {sprite: Panel}, children: [{fill: 24, Text: {text: Shrinks until it fits its box, fontSize: 60, bestFit: true}}]}
        # A name that a player chose, shown as typed, is the one kind of text that an ellipsis may shorten.
        - {size: [420, 130], Image: {sprite: Panel}, children: [{fill: 24, Text: {text: Captain Barnaby the Unsinkable, wrap: false, ellipsis: true, richText: false}}]}
        - {size: [300, 60], Image: {sprite: Panel}}
        - {size: [300, 100], rotation: 15, Text: {text: Turned, outlineWidth: 4, outlineColor: danger}})");
    screenshot();
    // Sprites and letters must share their pages and material for a screen this full to need no
    // more than two draws.
    EXPECT_LE(Graphics::statistics().drawCalls, 2);
    EXPECT_EQ(overflowingLabels(), List<std::string>());
    saveShot("engine/interface");
}

} // namespace
} // namespace tw
