#include "game/profile/window/ProfileWindow.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/chat/IChatModel.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/clan/ClanEnums.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/IProfileModel.h"
#include "game/data/profile/ProfileDetailed.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/ListMonitor.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/profile/ProfilePresenter.h"
#include "game/profile/levelup/LevelUpWindow.h"
#include "game/profile/levelup/Unlock.h"
#include "game/profile/window/ProfileAvatarWindow.h"
#include "game/profile/window/ProfileChart.h"
#include "game/quest/QuestLibrary.h"
#include "game/server/IServerTime.h"
#include "support/game/ScreenTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {
namespace {

// Makes one slice per value, all of one colour and name, for tests where nothing but the shares
// matters.
List<Ptr<Chart>> chartsOf(const List<float>& values) {
    return values.map(
        [](float value) { return make<Chart>(Color::white(), value, "general_pve", List<Chart::ChartDetail>()); });
}

// Covers four rules: a share under 0.02 is raised to it, the others pay for that, an empty slice
// is dropped, and the drawn shares add up to one.
TEST(ProfileChartShares, EachSliceTakesItsShareOfTheCircleAndASliverTheLeastShare) {
    struct Case {
        List<float> values;
        List<float> drawn;
    };
    // In the fourth case 0.005 is raised to 0.02, and the missing 0.015 is taken from the others
    // by what they have above 0.02. That is 0.18 and 0.775 of 0.955, so 0.2 loses 0.0028272 and
    // 0.795 loses 0.0121728.
    for (const Case& each : List<Case>{{{0.05f, 0.95f}, {0.05f, 0.95f}},
                                       {{0.66f, 0.21f, 0.08f, 0.05f}, {0.66f, 0.21f, 0.08f, 0.05f}},
                                       {{0.01f, 0.99f}, {0.02f, 0.98f}},
                                       {{0.005f, 0.2f, 0.795f}, {0.02f, 0.1971728f, 0.7828272f}},
                                       {{0.5f, 0.5f, 0.0f}, {0.5f, 0.5f}},
                                       // Shares that do not add up to the whole still close the circle.
                                       {{0.05f, 0.05f, 0.05f, 0.05f}, {0.25f, 0.25f, 0.25f, 0.25f}},
                                       {{0.3f, 0.3f, 0.3f}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}}}) {
        List<Ptr<Chart>> charts = chartsOf(each.values);
        ProfileChartExtension::adjustShares(charts);
        // The list is changed in place and may get shorter, as with the share of 0.0. The count
        // must match before the loop indexes both lists.
        ASSERT_EQ(charts.count(), each.drawn.count());
        for (int i = 0; i < charts.count(); ++i) {
            EXPECT_NEAR(charts[i]->drawValue, each.drawn[i], 1e-6f) << "slice " << i << " of " << each.values[0];
        }
    }
}

/// Voyages whose ship is lifted from its lock at level 12.
class ShipAtLevelTwelve : public QuestLibrary {
public:
    using QuestLibrary::QuestLibrary;

    List<Ptr<Requirement>> requirements(GlobalFlags lockingFlag) const override {
        // Other locks keep the requirements of the real library, so replacing it changes nothing
        // but the ship's lock.
        if (lockingFlag != GlobalFlags::tech_tree_lock) {
            return QuestLibrary::requirements(lockingFlag);
        }
        // A single condition, level 12 or more, from which the tooltip has to take its number.
        const Ptr<Requirement> level = make<Requirement>();
        level->entity = Requirement::Entity::level;
        level->token = Requirement::Token::MoreEqual;
        level->value = 12;
        return {level};
    }
};

class ProfileWindowTest : public ScriptedScreenTest {
protected:
    void SetUp() override { startGame(); }

    /// The pie of the profile window, open with its figures in.
    Ref<ProfileChart> openChart() {
        const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
        window->show();
        // Stands in for the arrival of the profile, which a presenter would otherwise report. It
        // follows show, as it would with a real load.
        window->dataReceived();
        waitForInterface();
        return objectAt("ProfileWindow/PieChart")->getComponent<ProfileChart>();
    }

    /// Shows one slice of each share, in the order of the first tab's four kinds, and lets the names settle.
    void showShares(const Ref<ProfileChart>& chart, const List<float>& shares) {
        // There are four names and the index below is not checked, so a caller may pass at most
        // four shares.
        static constexpr const char* kNames[] = {"general_pve", "general_tour", "general_pvpbuilding",
                                                 "general_pvpship"};
        List<Ptr<Chart>> charts;
        for (int i = 0; i < shares.count(); ++i) {
            charts.push_back(make<Chart>(Color::white(), shares[i], kNames[i], List<Chart::ChartDetail>()));
        }
        chart->show(charts);
        runFrames(2);
    }
};

TEST_F(ProfileWindowTest, ThePieOpensOnUnscaledTimeAndLeavesAPausedGamePaused) {
    // This pie stands on the canvas without a profile window, so the test itself starts the
    // opening.
    const Ref<ProfileChart> chart =
        spawn("use: GUI/Widgets/ProfileChart", GUICanvasGlobalContainer::globalCanvas())->getComponent<ProfileChart>();
    List<Ptr<Chart>> charts = chartsOf({0.4f, 0.6f});
    chart->show(charts);
    // At this scale 1.5 seconds of running advance game time by 0.0015 seconds. An opening that
    // ran on scaled time would hardly have begun when it is checked.
    Time::setTimeScale(0.001f);
    // Twice within a moment, as a window that is shown and activated at once does.
    chart->animateAppear();
    runFrames(2);
    chart->animateAppear();
    runSeconds(1.5f);
    // The pie must not put the scale back to 1 on its own, since that would set a paused game
    // going.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    // The outline has to reach its final width although the second call came in the middle of the
    // first opening.
    EXPECT_NEAR(chart->outline(), 0.005f, 1e-6f);
    // The scale is set on Time itself and not on an object of this test, so it is put back by
    // hand.
    Time::setTimeScale(1);
}

TEST_F(ProfileWindowTest, ThePieDrawsBackIntoItselfWhileItsWindowFadesOut) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    // The pie is spawned under the window's object, so it is the closing of that window that it
    // has to notice.
    const Ref<ProfileChart> chart =
        spawn("use: GUI/Widgets/ProfileChart", window->object())->getComponent<ProfileChart>();
    List<Ptr<Chart>> charts = chartsOf({0.4f, 0.6f});
    chart->show(charts);
    runSeconds(0.5f);
    // Zero is the resting value. It is checked after the opening, so that the negative value below
    // can come from the closing alone.
    EXPECT_EQ(chart->closingScale(), 0.0f);
    window->close(true, true);
    runFrames(2);
    // A Ref tests false once its object is gone. The fade must outlast two frames, or the pie
    // would vanish without drawing back.
    ASSERT_TRUE(chart) << "still fading out";
    // The scale runs from 0 downwards, and two frames in it must already be past -0.2, so the
    // movement shows while the window is still visible.
    EXPECT_LT(chart->closingScale(), -0.2f);
}

TEST_F(ProfileWindowTest, ThePiesNamesStayInTheRoomBesideTheFigures) {
    const Ref<ProfileChart> chart = openChart();
    // The shares of a veteran's first tab, which put the long "Tournaments" on the pie's left, towards the figures.
    showShares(chart, {0.69f, 0.17f, 0.09f, 0.05f});
    // Of the four corners, index 0 is the lower left and index 2 the upper right. These two are
    // enough for the comparisons below.
    const auto area = [&](std::string_view path) {
        return objectAt(path)->getComponent<RectTransform>()->worldCorners();
    };
    const std::array<Vec3, 4> panel = area("ProfileWindow/_contentBlock");
    const std::array<Vec3, 4> figures = area("ProfileWindow/_generalContainer");
    // Without this check a pie that drew no parts would pass, because the loop would have nothing
    // to look at.
    ASSERT_EQ(chart->parts().count(), 4);
    for (const Ref<ChartPart>& part : chart->parts()) {
        const Ref<Text> name = part->object()->findDescendant("_outerText")->getComponent<Text>();
        const std::array<Vec3, 4> box = name->rectTransform()->worldCorners();
        EXPECT_TRUE(box[0].x >= panel[0].x && box[2].x <= panel[2].x && box[0].y >= panel[0].y &&
                    box[2].y <= panel[2].y)
            << name->text() << " runs past the panel";
        // The figures lie to the left of the pie, so the left edge of a name must not pass their
        // right edge.
        EXPECT_GE(box[0].x, figures[2].x) << name->text() << " runs over the figures";
    }
    // Keeping the boxes apart is not enough, as a label can stay in its place while its text
    // spills out of it.
    EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
}

// A name moved down clear of the one above it lies beside a wider part of the disc, and must not be drawn on it: in
// Japanese the short name of the sites lay half on its own slice.
TEST_F(ProfileWindowTest, ThePiesNamesStayOffTheDisc) {
    const Ref<ProfileChart> chart = openChart();
    const Ref<RectTransform> pie = chart->rectTransform();
    // The shader draws the disc to eight tenths of the chart's half width.
    const float rim = pie->rect().width / 2 * 0.8f;
    for (const char* locale : {"en_US", "ja_JP", "es_ES"}) {
        // The language changes while the window stays open, and the slices are shown again
        // afterwards, so the names are set and placed anew for each locale.
        service<ILocalization>()->setLocale(locale, false, true);
        for (const List<float>& values :
             {List<float>{0.66f, 0.20f, 0.09f, 0.05f}, List<float>{0.05f, 0.06f, 0.04f, 0.85f},
              List<float>{0.7f, 0.1f, 0.1f, 0.1f}, List<float>{0.4f, 0.3f, 0.2f, 0.1f}}) {
            showShares(chart, values);
            for (const Ref<ChartPart>& part : chart->parts()) {
                const Ref<Text> name = part->outerText();
                // The letters as drawn are measured here, not the label's rectangle, which may
                // reach further than the text.
                const Rect drawn = name->drawnRect();
                // Label coordinates go to the world and from there into the pie's own space, where
                // distances can be compared with the rim.
                const Vec3 low =
                    pie->inverseTransformPoint(name->rectTransform()->transformPoint({drawn.xMin(), drawn.yMin(), 0}));
                const Vec3 high =
                    pie->inverseTransformPoint(name->rectTransform()->transformPoint({drawn.xMax(), drawn.yMax(), 0}));
                // The distance from the centre line to the nearest edge of the box, or 0 when the
                // box spans it. A box from 30 to 90 gives 30, one from -90 to -30 gives 30 as
                // well, and one from -10 to 40 gives 0.
                const float nearX = std::max({low.x, 0.0f, -high.x});
                const float nearY = std::max({low.y, 0.0f, -high.y});
                // Both distances together reach the point of the box nearest to the centre: 30
                // across and 40 up make 50. If that point is outside the rim, the whole box is.
                EXPECT_GE(std::hypot(nearX, nearY), rim)
                    << locale << ": " << name->text() << " lies on the pie at " << values[0];
            }
        }
    }
}

// Three names on one side of the pie take more height than the disc: they stand around their slices, the last of
// them not below the pie beside none ("Tournaments" on the phone), the first not far above it ("Sea duels 5%"). Each
// slice is drawn as wide as its share, and its name and percent stand by the middle of the arc that is drawn.
TEST_F(ProfileWindowTest, EverySliceSpansItsShareWithItsNameBesideIt) {
    const Ref<ProfileChart> chart = openChart();
    const Ref<RectTransform> pie = chart->rectTransform();
    // The widths are read back from the material the disc is drawn with, so the test sees what is
    // on screen and not what was asked for.
    const Ptr<Material> material = objectAt("ProfileWindow/PieChart/_chart")->getComponent<Image>()->material();
    const float rim = pie->rect().width / 2 * 0.8f;
    // Half a fingertip, and the gap kept between two names: a name may stand that far above or below the point where
    // its slice meets the rim.
    constexpr float kMostAside = 65 + 16;
    // Each list adds up to one and holds nothing below 0.02, so no share needs adjusting and the
    // arcs must match the values as they stand.
    for (const List<float>& values :
         {List<float>{0.69f, 0.17f, 0.09f, 0.05f}, List<float>{0.66f, 0.20f, 0.09f, 0.05f},
          List<float>{0.05f, 0.06f, 0.04f, 0.85f}, List<float>{0.02f, 0.9f, 0.03f, 0.05f}}) {
        showShares(chart, values);
        const int count = chart->parts().count();
        ASSERT_EQ(count, 4);
        // Layer n covers the arc that ends at the top and reaches its fill back from it; a lower layer lies over a
        // higher one, so what each layer shows ends where the one over it begins.
        const auto progress = [&](int layer) {
            // The material counts its layers from 1. Below the lowest layer nothing covers the
            // circle, so the fill there is 0 and the last slice ends at the top.
            return layer < 0 ? 0.0f : material->getFloat(format("_Progress{0}", layer + 1));
        };
        for (int i = 0; i < count; ++i) {
            const Ref<ChartPart>& part = chart->parts()[i];
            // Slices and layers run in opposite directions: of four, slice 0 is on layer 3 and
            // slice 3 on layer 0.
            const int layer = count - 1 - i;
            // For 0.69, 0.17, 0.09 and 0.05 the fills from layer 3 down to layer 0 are 1, 0.31,
            // 0.14 and 0.05. Slice 1 on layer 2 therefore runs from 1 - 0.31 = 0.69 to 1 - 0.14 =
            // 0.86, which is its 0.17.
            const float from = 1 - progress(layer);
            const float to = 1 - progress(layer - 1);
            EXPECT_NEAR(to - from, values[i], 0.002f) << "slice " << i << " at " << values[0];
            // The angle runs clockwise from the top. A first slice of 0.69 has its middle at 0.345
            // of the circle, about 2.17 radians.
            const float middle = (from + to) / 2 * 2 * std::numbers::pi_v<float>;
            // Counted from the top, the cosine gives the height. At 2.17 radians it is about
            // -0.56, so that slice meets the rim below the centre.
            const float sliceY = std::cos(middle) * rim;
            const Vec2 percent = part->innerText()->rectTransform()->anchoredPosition();
            // The arguments are x before y because the angle starts at the top. atan2 gives values
            // from -pi to pi while the middle goes up to 2 pi, so a last slice at 6.13 is read
            // back as -0.16. The remainder removes that full turn.
            EXPECT_NEAR(std::remainder(std::atan2(percent.x, percent.y) - middle, 2 * std::numbers::pi_v<float>), 0,
                        0.01f)
                << "the percent of slice " << i << " at " << values[0];
            const Ref<Text> name = part->outerText();
            const Rect drawn = name->drawnRect();
            // Only the height is compared here, so the x of the point does not matter and is left
            // at 0.
            const float low = pie->inverseTransformPoint(name->rectTransform()->transformPoint({0, drawn.yMin(), 0})).y;
            const float high =
                pie->inverseTransformPoint(name->rectTransform()->transformPoint({0, drawn.yMax(), 0})).y;
            // The gap is 0 while the slice's height lies between the name's lower and upper edge.
            // With the slice at 100, a name from 150 to 180 is 50 away and one from 20 to 60 is 40
            // away. Up to 81 is allowed.
            EXPECT_LE(std::max({0.0f, low - sliceY, sliceY - high}), kMostAside)
                << name->text() << " stands away from its slice at " << values[0];
        }
    }
}

// Small slices side by side would put their names on top of each other.
TEST_F(ProfileWindowTest, ThePiesNamesNeverOverlap) {
    const Ref<ProfileChart> chart = openChart();
    const List<float> cases[] = {
        {0.66f, 0.20f, 0.09f, 0.05f},
        {0.05f, 0.06f, 0.04f, 0.85f},
        {0.7f, 0.1f, 0.1f, 0.1f},
        {0.02f, 0.9f, 0.03f, 0.05f},
    };
    for (const List<float>& values : cases) {
        showShares(chart, values);
        List<Ref<Text>> shown;
        for (const Ref<ChartPart>& part : chart->parts()) {
            shown.push_back(part->object()->findDescendant("_outerText")->getComponent<Text>());
        }
        for (int a = 0; a < shown.count(); ++a) {
            // Starting after a compares each pair once and no name with itself: six pairs for four
            // names.
            for (int b = a + 1; b < shown.count(); ++b) {
                // The whole rectangles of the labels are compared here, not just their letters as
                // in the tests of the disc.
                const std::array<Vec3, 4> one = shown[a]->rectTransform()->worldCorners();
                const std::array<Vec3, 4> other = shown[b]->rectTransform()->worldCorners();
                // Two boxes are clear of each other as soon as one lies wholly beside or above the
                // other. Edges that touch count as apart.
                const bool apart = one[2].x <= other[0].x || other[2].x <= one[0].x || one[2].y <= other[0].y ||
                                   other[2].y <= one[0].y;
                EXPECT_TRUE(apart) << shown[a]->text() << " overlaps " << shown[b]->text() << " at " << values[0];
            }
        }
    }
}

// Narrow slices side by side put their percents closer than their width: "9%" ran over "5%". Wherever the narrow
// neighbours lie on the circle, and in a script of its own, every slice's percent shows once, on the disc or after its
// name on the line of the name's last word, with letters clear of every other percent, and all of it in the window. On
// a line of its own under a name of two lines ("Duelos en el / mar / 5 %") it stood right above the next name,
// "Fuertes", and read as that one's share.
TEST_F(ProfileWindowTest, EverySlicesPercentReadsClearOfTheOthers) {
    // The no-break space that joins a percent to the name, so that a line break cannot split "5 %"
    // in two.
    static constexpr char kJoint[] = "\u00A0";
    const Ref<ProfileChart> chart = openChart();
    const std::array<Vec3, 4> frame = objectAt("ProfileWindow")->getComponent<RectTransform>()->worldCorners();
    // Gives the drawn letters as a rectangle in world coordinates, so that labels with different
    // parents can be compared with each other and with the window.
    const auto letters = [](const Ref<Text>& label) {
        const Rect drawn = label->drawnRect();
        const Vec3 low = label->rectTransform()->transformPoint({drawn.xMin(), drawn.yMin(), 0});
        const Vec3 high = label->rectTransform()->transformPoint({drawn.xMax(), drawn.yMax(), 0});
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const List<float> cases[] = {
        {0.43f, 0.09f, 0.05f, 0.43f}, {0.09f, 0.05f, 0.43f, 0.43f}, {0.43f, 0.43f, 0.09f, 0.05f},
        {0.05f, 0.43f, 0.43f, 0.09f}, {0.66f, 0.20f, 0.09f, 0.05f}, {0.02f, 0.03f, 0.05f, 0.9f},
        {0.6f, 0.1f, 0.1f, 0.2f},     {0.3f, 0.05f, 0.6f, 0.05f},   {0.45f, 0.05f, 0.05f, 0.45f},
    };
    // Counts the percents that moved to their names. If there were none, the checks of that
    // arrangement would never have run.
    int movedOut = 0;
    for (const char* locale : {"en_US", "ja_JP"}) {
        service<ILocalization>()->setLocale(locale, false, true);
        for (const List<float>& values : cases) {
            showShares(chart, values);
            const std::string shares = text::join(values.map([](float v) { return format("{0}", v); }), " ");
            List<Ref<Text>> onDisc;
            for (const Ref<ChartPart>& part : chart->parts()) {
                // The inner label is read even when it is hidden, since its text is what to look
                // for at the end of the name.
                const std::string percent = part->object()->findDescendant("_innerText")->getComponent<Text>()->text();
                const std::string name = part->outerText()->shownText();
                // The percent counts as moved when the name ends with it, its spaces turned into
                // no-break ones. A name that consists of the percent alone does not count.
                const bool onName = name.ends_with(text::replace(percent, " ", kJoint)) && name != percent;
                // Exactly one of the two places may show the percent. Both being true means it
                // shows twice, both being false means it shows nowhere.
                EXPECT_NE(part->object()->findDescendant("_innerText")->activeSelf(), onName)
                    << locale << " " << shares << ": " << percent << " shows " << (onName ? "twice" : "nowhere");
                movedOut += onName ? 1 : 0;
                if (onName) {
                    // The last letter of the name and the percent's first, by their places among the characters.
                    const int last = text::length(name);
                    // In "Sea duels 5%", 12 characters long with a percent of 2, the percent
                    // starts at 10. Place 9 is the space and place 8, two before the percent, is
                    // the last letter of the name. Bytes would not do, because Japanese letters
                    // take several.
                    const int first = last - text::length(percent);
                    // Equal heights of the two carets mean that both characters stand on one line.
                    EXPECT_EQ(part->outerText()->caretRect(first).y, part->outerText()->caretRect(first - 2).y)
                        << locale << " " << shares << ": " << percent << " stands on a line apart from '" << name
                        << "'";
                }
                const Ref<Text> shown =
                    onName ? part->outerText() : part->object()->findDescendant("_innerText")->getComponent<Text>();
                // The box to check is that of whichever label carries the percent. On a name it
                // covers the name too, so the whole line must be inside the window.
                const Rect box = letters(shown);
                EXPECT_TRUE(box.xMin() >= frame[0].x && box.xMax() <= frame[2].x && box.yMin() >= frame[0].y &&
                            box.yMax() <= frame[2].y)
                    << locale << " " << shares << ": " << percent << " runs out of the window";
                if (!onName) {
                    // Percents on names are left out of this comparison: it concerns those that
                    // share the disc.
                    onDisc.push_back(shown);
                }
            }
            for (int a = 0; a < onDisc.count(); ++a) {
                for (int b = a + 1; b < onDisc.count(); ++b) {
                    EXPECT_FALSE(letters(onDisc[a]).overlaps(letters(onDisc[b])))
                        << locale << " " << shares << ": " << onDisc[a]->text() << " runs into " << onDisc[b]->text();
                }
            }
            const List<std::string> faults = overflowingLabels();
            EXPECT_TRUE(faults.empty()) << locale << " " << shares << ":\n" << text::join(faults, "\n");
        }
    }
    EXPECT_GT(movedOut, 0) << "no case had percents too close for the disc";
    // The choice of language is put back to English, which the wording checked in other tests
    // relies on.
    service<ILocalization>()->setLocale("en_US", false, true);
}

// Showing the items again must not wipe a clan that was already filled in, whereas showing them
// for a player without a clan must replace all of it.
TEST_F(ProfileWindowTest, AMembersClanStaysWhenTheClanItemsAreShownAgain) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    window->setEditButton(false);
    // The first argument says whether the profile is the player's own, the second whether its
    // player is in a clan.
    window->revisibleClanItems(false, true);
    window->setClanData("301", "Red Ledger", "1,2,3,4", "FR", false, "bronze");
    // The same call as before the data came. It must leave the name, country, logo and ribbon as
    // setClanData put them.
    window->revisibleClanItems(false, true);
    EXPECT_EQ(textAt("ProfileWindow/_clanInfoView/Lines/clanName"), "Red Ledger");
    EXPECT_EQ(textAt("ProfileWindow/_clanCountryText"), "France");
    const auto shown = [&](std::string_view name) {
        return window->object()->findDescendant(name)->activeInHierarchy();
    };
    EXPECT_TRUE(shown("clanLogoGO"));
    EXPECT_TRUE(shown("_leagueLogoGO")) << "the league's ribbon";
    // Looks the sprite up afresh at each call, because the flag is exchanged further down.
    const auto flag = [&] { return objectAt("ProfileWindow/_clanCountry")->getComponent<Image>()->sprite(); };
    ASSERT_TRUE(flag());
    EXPECT_EQ(flag()->name(), "FR");

    // Without a clan the name and the country both read "No clan", the two logos go, and the flag
    // falls back to "WW" instead of staying empty.
    window->revisibleClanItems(false, false);
    EXPECT_EQ(textAt("ProfileWindow/_clanInfoView/Lines/clanName"), "No clan");
    EXPECT_EQ(textAt("ProfileWindow/_clanCountryText"), "No clan");
    EXPECT_FALSE(shown("clanLogoGO"));
    EXPECT_FALSE(shown("_leagueLogoGO"));
    ASSERT_TRUE(flag());
    EXPECT_EQ(flag()->name(), "WW");
}

TEST_F(ProfileWindowTest, TheOwnProfileWithoutAClanShowsTheDevicesCountryWhenClansKnowIt) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    // The device's choice of languages, as a player sets it.
    for (const auto& [locales, shown] :
         {std::pair("fr_FR", "France"), {"pt_BR", "The Open Sea"}, {"en", "The Open Sea"}}) {
        // SDL takes this variable as the user's preferred languages. France is a country clans
        // know. Brazil gives the general name, and so does "en", which names no country at all.
        setenv("SDL_PREFERRED_LOCALES", locales, 1);
        // The country is worked out during this call, so it has to be repeated after each change
        // of the variable.
        window->revisibleClanItems(true, false);
        EXPECT_EQ(textAt("ProfileWindow/_clanCountryText"), shown) << locales;
    }
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run later.
    unsetenv("SDL_PREFERRED_LOCALES");
}

TEST_F(ProfileWindowTest, ABanSaysHowLongItLastsAndItsLastDayCountsDown) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    // Sets a ban that ends the given number of seconds from now and returns the text shown right
    // after it.
    const auto ban = [&](std::int64_t seconds, bool permanent) {
        const Ptr<BanProfileInfo> info = make<BanProfileInfo>();
        info->is_permanent = permanent;
        // The end is a point in server time and not a duration, so the offset is added to the
        // server's clock.
        info->expired_at = service<IServerTime>()->nowTimestamp() + seconds;
        window->setBunStatus(true, info);
        return textAt("ProfileWindow/_bunText");
    };
    // Thirty hours are one day and six hours. From a day upwards the whole days are shown and the
    // rest is dropped.
    EXPECT_EQ(ban(30 * 3600, false), "Banned for 1 d");
    // Under a day the text becomes a clock that runs by the second, so three seconds later
    // 01:59:59 has to read 01:59:56.
    EXPECT_EQ(ban(2 * 3600, false), "Banned for 01:59:59");
    runSeconds(3);
    EXPECT_EQ(textAt("ProfileWindow/_bunText"), "Banned for 01:59:56");
    // The end of this ban is the present moment, and still it counts as lasting: the permanent
    // flag goes before the date.
    EXPECT_EQ(ban(0, true), "Banned for good");
    // Gives a countdown left over from the two-hour ban time to tick and write over the text.
    runSeconds(3);
    EXPECT_EQ(textAt("ProfileWindow/_bunText"), "Banned for good") << "the countdown of the earlier ban stopped";
}

TEST_F(ProfileWindowTest, RowsChooseTheirWordsForTheCountAndTheLockedShipSaysWhenItOpens) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    waitForInterface();
    const Ref<RectTransform> panel = window->createStatsPanel(ProfileTab::General);
    const Ref<ProfileStat> row = window->addStat(panel, "hero_task_completed");
    const auto shown = [&] { return row->object()->findDescendant("_statText")->getComponent<Text>()->text(); };
    // The value arrives as text. One picks the singular wording, and 1200 the plural, with its
    // thousands set apart.
    row->update({"1"});
    EXPECT_EQ(shown(), "1 hero task done");
    row->update({"1200"});
    EXPECT_EQ(shown(), "1 200 hero tasks done");

    // A button in this state still takes taps, because the tap is what brings up the reason.
    window->setOpenShipButtonState(ProfileButtonState::Unavalible);
    tap("ProfileWindow/_lookAtShipButton");
    runSeconds(0.5f);
    // No lesson of the sample voyage lifts the lock at a level, so the tooltip says no level.
    EXPECT_TRUE(showsText("Your ship waits further along the voyage."));
    // Zero is what a missing level would come out as, so its absence shows that the sentence was
    // left out and not filled with a default.
    EXPECT_FALSE(showsText("level 0."));
    // A tap elsewhere puts the tooltip away, so the next texts come from the second tooltip.
    tap("ProfileWindow/Frame/TitlePlate");
    runSeconds(0.5f);

    // The library is exchanged while the window is open. The new level shows only if the window
    // asks for the requirements when it is tapped and does not keep those of the first tap.
    TheGame::ioc().replace<IQuestLibrary>(TheGame::ioc().instantiate<ShipAtLevelTwelve>());
    tap("ProfileWindow/_lookAtShipButton");
    runSeconds(0.5f);
    EXPECT_TRUE(showsText("My ship"));
    EXPECT_TRUE(showsText("Unlocks at level 12."));
}

TEST_F(ProfileWindowTest, TheFilterListsTheTabsAndLeavesOutThoseWithoutFigures) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    // The window reports the chosen tab but leaves the switch to its listener. This handler does
    // what the presenter would, and without it the tap below would change nothing.
    window->onTabChanged += [&](ProfileTab tab) { window->showTab(tab); };
    // The clan tab is taken out before the list is opened, so its name must be missing from the
    // four expected below.
    window->disableTabButton(ProfileTab::Clan);
    window->showTab(ProfileTab::General);
    waitForInterface();
    const auto listed = [&] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& item : objectAt("ProfileWindow/_filterContent")->children()) {
            // Tabs that were taken out may remain in the list as inactive objects, so these are
            // skipped.
            if (item->activeSelf()) {
                names.push_back(item->getComponentInChildren<Text>()->text());
            }
        }
        return names;
    };
    // The list starts closed. It is looked up as a descendant of the window, which finds it
    // although it is inactive.
    EXPECT_FALSE(objectAt("ProfileWindow")->findDescendant("_filterContent")->activeSelf());
    tap("ProfileWindow/_filterButton");
    runFrames(2);
    EXPECT_EQ(listed(), (std::vector<std::string>{"General", "Voyages", "Rivals", "Defenders"}));
    // Items are named after their tab, not after the label on them: "PvP" is the one that reads
    // "Rivals".
    tap("_filterContent/PvP");
    runFrames(2);
    // One choice has to change four things together: the current tab, the label of the button, the
    // list, which closes, and the container that is shown.
    EXPECT_EQ(window->shownTab(), ProfileTab::PvP);
    EXPECT_EQ(textAt("ProfileWindow/_filterButton/_label"), "Rivals");
    EXPECT_FALSE(objectAt("ProfileWindow")->findDescendant("_filterContent")->activeSelf())
        << "a choice closes the list";
    EXPECT_TRUE(objectAt("ProfileWindow")->findDescendant("_pvpContainer")->activeSelf());
    EXPECT_FALSE(objectAt("ProfileWindow")->findDescendant("_generalContainer")->activeSelf());
}

TEST_F(ProfileWindowTest, APieWithNothingToChartSaysSo) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    // The placeholder is a full circle without a name. Its share of 1.0 would look like a real
    // slice, so the dummy flag is what tells it apart.
    const Ptr<Chart> nothing = make<Chart>(Color::white(), 1.0f, std::string(), List<Chart::ChartDetail>());
    nothing->dummy = true;
    List<Ptr<Chart>> empty{nothing};
    window->showChart(empty);
    runFrames(2);
    EXPECT_TRUE(showsText("No battles to chart yet"));
    List<Ptr<Chart>> some = chartsOf({0.4f, 0.6f});
    // The same window gets real slices next, and the message of the empty pie must go.
    window->showChart(some);
    runFrames(2);
    EXPECT_FALSE(showsText("No battles to chart yet"));
}

TEST_F(ProfileWindowTest, TheInviteAndChatRefusalsSayWhatThePlayerLacks) {
    const Ref<ProfileWindow> window = gui()->loadWindow<ProfileWindow>();
    window->show();
    window->dataReceived();
    waitForInterface();
    struct Case {
        std::function<void()> arrange;
        const char* button;
        const char* shown;
    };
    // The expected texts stop short of anything that varies. The refusal by blacklist ends after
    // "The block lifts in ", since the time left follows from the clock.
    const Case cases[] = {
        {[&] { window->setInviteClan(InviteReason::youngUser); }, "ProfileWindow/_inviteButton", "from level 5."},
        {[&] { window->setPrivateChatButtonState(ProfileButtonState::Unavalible, "your_limit_private_room", 0); },
         "ProfileWindow/_privateChatButton", "You already have 5 private chats open."},
        {[&] { window->setPrivateChatButtonState(ProfileButtonState::Unavalible, "your_level", 0); },
         "ProfileWindow/_privateChatButton", "Private chats open at level 3."},
        {[&] {
             // The block ends at a point in time, here two hours ahead of the test's own clock.
             window->setPrivateChatButtonState(ProfileButtonState::Unavalible, "you_on_blacklist",
                                               clock()->utcNow().unixSeconds() + 2 * 3600);
         },
         "ProfileWindow/_privateChatButton", "The block lifts in "},
    };
    for (const Case& each : cases) {
        // The state is set right before the tap because three of the cases set up the same button,
        // and each would overwrite the one before.
        each.arrange();
        tap(each.button);
        runSeconds(0.5f);
        EXPECT_TRUE(showsText(each.shown)) << each.shown;
        // A placeholder still in the text would mean that the level, limit or time was never
        // filled in.
        EXPECT_FALSE(showsText("{0}")) << each.shown;
        // Closes the tooltip, so that its text cannot satisfy the next case.
        tap("ProfileWindow/Frame/TitlePlate");
        runSeconds(0.5f);
    }
}

/// Keeps the loads it is asked for until the test answers them.
class PendingProfiles : public IProfileModel {
public:
    StringMap<List<AvatarWrapper>> avatars() override { return {}; }
    // Ignores the id and keeps the receiver without calling it, which leaves the load open until
    // the test takes the receiver out.
    void get(const std::string&, const ProfileReceiver& onReady) override { pending.push_back(onReady); }
    void removeProfileRequest(const std::string&, const ProfileReceiver& onReady) override {
        // Receivers are matched by equality, so a load can be cancelled only with the receiver it
        // was started with.
        pending.removeIf([&](const ProfileReceiver& each) { return each == onReady; });
    }
    // The changes do nothing and call neither callback, so a caller would wait on them without
    // end.
    void setNickname(const std::string&, Action<>, OnError) override {}
    void setAvatar(const std::string&, Action<>, OnError) override {}
    void setProfileSettings(bool, bool, bool, bool, const std::optional<std::string>&) override {}
    void setPushSettings(bool, bool) override {}
    std::string avatarIdToImageId(const std::string&) override { return {}; }
    std::string avatarIdToDynamicTemplate(const std::string&) override { return {}; }
    void Dispose() override {}

    // Public, so that a test can count the open loads and answer them itself.
    List<IProfileModel::ProfileReceiver> pending;
};

TEST_F(ProfileWindowTest, ThePrivateChatButtonWeighsTheRefusalThePrivateRoomAndTheChatServer) {
    const Ptr<PendingProfiles> profiles = make<PendingProfiles>();
    // The replacement comes before any presenter is made, so that the presenters find this model
    // when they ask for one.
    TheGame::ioc().replace<IProfileModel>(profiles);
    const Ptr<GOChat> chat = service<IChatModel>()->chat();
    const std::string own = service<IPlayerState>()->id();
    // The state of the private room between the two players: missing, usable, with the friend
    // banned by the player, or with the player banned by the friend.
    enum class Room { none, open, friendLocked, banningMe };
    // The facts that decide the button: whose profile it is, whether it carries chat facts, the
    // server's verdict with its reason, and the room. The last field is the state expected from
    // them.
    struct Case {
        const char* what;
        std::string userId;
        bool hasChatInfo;
        bool available;
        std::string reason;
        Room room;
        const char* shown; // "hidden", "open", "unblock" or "locked"
    };
    // The chat server's being down comes last: it takes the rooms with it.
    const Case cases[] = {
        {"own profile", own, true, true, "", Room::none, "hidden"},
        {"no chat facts", "2010", false, true, "", Room::open, "hidden"},
        {"available", "2010", true, true, "in_your_blacklist", Room::friendLocked, "open"},
        {"friend locked", "2010", true, false, "", Room::friendLocked, "unblock"},
        {"in my blacklist", "2010", true, false, "in_your_blacklist", Room::none, "unblock"},
        {"on their blacklist", "2010", true, false, "whatever", Room::banningMe, "locked"},
        {"room limit, room there", "2010", true, false, "limit_private_room", Room::open, "open"},
        {"room limit, no room", "2010", true, false, "limit_private_room", Room::none, "locked"},
        {"level", "2010", true, false, "your_level", Room::open, "locked"},
        {"chat down", "2010", true, true, "", Room::none, "locked"},
    };
    for (const Case& each : cases) {
        // The chat is shared by all the cases, so the room of the previous one is removed first.
        chat->rooms.clear();
        if (each.room != Room::none) {
            const auto room = make<ChatRoom>();
            room->type = RoomType::private_;
            room->members = {own, "2010"};
            const auto ban = make<BanInfo>();
            ban->reason = "you_on_blacklist";
            // Bans are kept under the player they hit. The friend's id means the player blocked
            // the friend, the own id means the friend blocked the player.
            if (each.room == Room::friendLocked) {
                room->bans.set("2010", ban);
            } else if (each.room == Room::banningMe) {
                room->bans.set(own, ban);
            }
            chat->rooms.set("private_1", room);
        }
        if (std::string_view(each.what) == "chat down") {
            server().disconnect(ServerType::Chat);
        }
        IoCHelper::instantiate<ProfilePresenter>(each.userId);
        // Creating the presenter must start exactly one load. The check also shows that the cases
        // before left none open.
        ASSERT_EQ(profiles->pending.count(), 1);
        const auto profile = make<ProfileDetailed>();
        profile->id = text::tryParseLong(each.userId).value_or(0);
        profile->name = "Little Wren";
        // Without chat facts the pointer stays empty, which has to hide the button even though a
        // usable room exists.
        if (each.hasChatInfo) {
            profile->private_chat = make<ProfileChatInfo>();
            profile->private_chat->available = each.available;
            profile->private_chat->reason = each.reason;
        }
        // The list is emptied before the receiver runs, so a load started by the receiver would
        // stay in it and be caught by the count in the next case.
        std::exchange(profiles->pending, {}).front()(profile);
        waitForInterface();

        // A button that cannot be tapped counts as hidden. The background is looked at first,
        // because a locked button is known by it whatever its label says.
        std::string shown = "hidden";
        if (canTap("ProfileWindow/_privateChatButton")) {
            const Ref<Image> back = objectAt("ProfileWindow/_privateChatButton/BackgroundImage")->getComponent<Image>();
            const std::string label = objectAt("ProfileWindow/_privateChatButton/_label")->getComponent<Text>()->text();
            shown = back->sprite() == GUIConstant::ButtonLocked() ? "locked" : label == "Unblock" ? "unblock" : "open";
        }
        EXPECT_EQ(shown, each.shown) << each.what;
        // The window is closed before the next case, whose paths would otherwise find this one.
        topWindow<ProfileWindow>()->close(true, false);
        waitForInterface();
    }
}

/// Against the stand-in, which answers the profile's requests.
class ProfileAvatars : public ScreenTest {
protected:
    void SetUp() override { startGame(); }
};

TEST_F(ProfileAvatars, TheProfileOutlivesTheWindowItWasOpenedFrom) {
    // A message box is opened first, to be the window the profile is opened from.
    const Ref<MessageBoxWindow> opener =
        MessageBoxWindow::showMessage("dialog/message/description/game_profile_unavailable");
    runUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    IoCHelper::instantiate<ProfilePresenter>(service<IPlayerState>()->id());
    runUntil([] {
        const Ref<ProfileWindow> window = SceneObject::findOfType<ProfileWindow>();
        // A shown tab means that the profile has arrived. Until then the window may exist without
        // its figures.
        return window && window->shownTab().has_value();
    });
    // The box underneath goes while the profile is on top, and the second that follows leaves time
    // for anything tied to its closing.
    opener->close(true, false);
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "ProfileWindow");
}

TEST_F(ProfileAvatars, AnAvatarIsAButtonOnlyWhileItsTapChoosesItOrSaysHowItIsWon) {
    IoCHelper::instantiate<ProfilePresenter>(service<IPlayerState>()->id());
    runUntil([] {
        const Ref<ProfileWindow> window = SceneObject::findOfType<ProfileWindow>();
        return window && window->shownTab().has_value();
    });
    waitForInterface();
    tap("ProfileWindow/_editButton");
    runUntil([&] { return topWindowName() == "ProfileAvatarWindow"; });
    waitForInterface();
    // Looks the cell up by the avatar's id, which is also the name of its object.
    const auto tappable = [&](std::string_view avatar) {
        return objectAt(avatar)->getComponent<ProfileAvatar>()->button()->isInteractable();
    };
    const Ref<ProfileAvatar> ticked = SceneObject::findAllOfType<ProfileAvatar>().find(
        [](const Ref<ProfileAvatar>& cell) { return cell->object()->findDescendant("toggle")->activeSelf(); });
    // The rest of the test starts from the ticked avatar, so it cannot go on without one.
    ASSERT_TRUE(ticked);
    const std::string chosen = ticked->object()->name();
    EXPECT_FALSE(tappable(chosen)) << "choosing the chosen avatar again changes nothing";
    const std::string other = chosen == "ava_parrot" ? "ava_deckhand" : "ava_parrot";
    EXPECT_TRUE(tappable(other));
    tap(objectAt(other));
    runSeconds(0.5f);
    // After the tap the roles are swapped: the new choice stops being a button and the old one
    // becomes one again.
    EXPECT_FALSE(tappable(other));
    EXPECT_TRUE(tappable(chosen));

    // This avatar is not owned yet, but it takes the tap all the same, to say how it is won.
    tap(objectAt("ava_figurehead"));
    runSeconds(0.5f);
    EXPECT_TRUE(showsText("Yours once you open a Figurehead Chest."));
    saveShot("avatar_figurehead");
}

TEST_F(ProfileWindowTest, ClosingCancelsTheLoadThatAnUnblockStarted) {
    const Ptr<PendingProfiles> profiles = make<PendingProfiles>();
    TheGame::ioc().replace<IProfileModel>(profiles);
    IoCHelper::instantiate<ProfilePresenter>("2010");
    ASSERT_EQ(profiles->pending.count(), 1);

    const Ptr<ProfileDetailed> blocking = make<ProfileDetailed>();
    blocking->id = 2010;
    blocking->name = "Little Wren";
    // With the player on the blacklist the chat button offers the unblock, which is the tap that
    // starts the second load.
    blocking->private_chat = make<ProfileChatInfo>();
    blocking->private_chat->reason = "in_your_blacklist";
    // Copied before the list is cleared, as clearing would destroy the receiver. Clearing before
    // the call leaves only loads started later to be counted.
    const IProfileModel::ProfileReceiver first = profiles->pending.front();
    profiles->pending.clear();
    first(blocking);
    waitForInterface();
    tap("ProfileWindow/_privateChatButton");
    ASSERT_EQ(profiles->pending.count(), 1) << "the unblock asks again";

    topWindow<ProfileWindow>()->close(true, false);
    runFrames(2);
    // The closed window's presenter must withdraw its receiver. One left behind would be answered
    // after the window is gone.
    EXPECT_EQ(profiles->pending.count(), 0);
}

// A name too long for its line shrinks to fit; the other lines of the list take its size, so that none reads smaller
// than its neighbours: in Turkish the rested heroes of the third level stood smaller beside the private messages.
TEST_F(ProfileWindowTest, EveryLineOfALevelsUnlocksHasOneSize) {
    for (const char* locale : {"tr_TR", "it_IT", "de_DE"}) {
        // The language is set before the window is loaded, so its lines are filled and fitted in
        // that language from the start.
        service<ILocalization>()->setLocale(locale, false, true);
        const Ref<LevelUpWindow> window = gui()->loadWindow<LevelUpWindow>();
        const auto handlers = make<ListMonitor>(service<ILog>(), Action<const ListMonitor::Handle&>());
        // Level 3 opens two things besides the restored heroes, which gives lines of different
        // length to compare.
        window->show({make<LevelUpHandle>(handlers, 3, make<RecompenseHelper>())});
        waitForInterface();
        // Unused lines stay in the window as inactive objects, and their size means nothing here.
        const List<Ref<Unlock>> lines = window->object()->getComponentsInChildren<Unlock>().filter(
            [](const Ref<Unlock>& line) { return line->object()->activeSelf(); });
        // A single line would equal itself, so fewer than two would prove nothing.
        ASSERT_GE(lines.count(), 2) << locale;
        for (const Ref<Unlock>& line : lines) {
            // Comparing with the first line is enough: if all the lines match it, they match each
            // other.
            EXPECT_FLOAT_EQ(line->nameLabel()->fittedFontSize(), lines.front()->nameLabel()->fittedFontSize())
                << locale << ": " << line->nameLabel()->text() << " beside " << lines.front()->nameLabel()->text();
        }
        // Closed before the next language, so that two level-up windows never stand open together.
        window->close(true, true);
        waitForInterface();
    }
    service<ILocalization>()->setLocale("en_US", false, true);
}

} // namespace
} // namespace tw
