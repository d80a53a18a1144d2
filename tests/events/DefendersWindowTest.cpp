/*
 * Plays the defence team's windows in a started game: it taps hero cards, lets frames run, and
 * reads the result from the scene's objects and texts. The team is the list of cards in the team
 * panel, and the heroes to choose from are in the scroll list below it, where members of the team
 * carry a tick. Animations are part of what is tested, so the tests wait for a state where the
 * moment matters and run a fixed time where a motion has to be over. Tests that change the team
 * begin with openChange(), and the others open the first window themselves.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

// Brings the game to the window where the team is changed and reads the cards shown there.
class DefendersWindowTest : public ScreenTest {
protected:
    /// More frames than the shake of a full team lasts.
    static constexpr int kShakeFrames = 40;

    void openChange() {
        startGame();
        DefendersScreen::open();
        // Waits in two steps before tapping: first until the window is on top, then until the
        // interface is ready for taps. The window behind the button needs the same again.
        runUntil([&] { return topWindowName() == "DefendersWindow"; });
        waitForInterface();
        tap("DefendersWindow/prepareDefendersButton");
        runUntil([&] { return topWindowName() == "PrepareDefendersWindow"; });
        waitForInterface();
    }

    /// The heroes' cards of one list, by hero id.
    List<std::string> cardsOf(std::string_view list) const {
        // The ids come in the order of the cards in the tree, so comparing two results compares
        // the order of the team too. Every card in the list must show a player's hero.
        List<std::string> ids;
        for (const Ref<HeroPortrait>& card : objectAt(list)->getComponentsInChildren<HeroPortrait>()) {
            ids.push_back(card->hero.as<PlayerHero>()->id);
        }
        return ids;
    }
};

// A full team answers a fourth hero by shaking sideways, with no tooltip, and stays as it was.
TEST_F(DefendersWindowTest, AFourthHeroIsRefusedByAShakeOfTheTeamThatStays) {
    openChange();
    const List<std::string> team = cardsOf("TeamPanel/teamList");
    // Three heroes are a full team, and without one the tap below would add a hero instead of
    // being refused.
    ASSERT_EQ(team.count(), 3);
    // The list below also shows the heroes already in the team, so the first card whose id is not
    // among them is picked.
    const Ref<HeroPortrait> outsider =
        objectAt("PrepareDefendersWindow/Frame/Content/scrollRect")
            ->getComponentsInChildren<HeroPortrait>()
            .find([&](const Ref<HeroPortrait>& card) { return !team.contains(card->hero.as<PlayerHero>()->id); });
    ASSERT_TRUE(outsider);
    const Ref<SceneObject> list = objectAt("TeamPanel/teamList");
    const Vec3 rest = list->transform()->localPosition();
    float furthest = 0;
    tap(outsider->object());
    // Looks at every frame and keeps the widest distance, since a shake passes through its resting
    // place and a single look could fall just there.
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        runFrames(1);
        furthest = std::max(furthest, std::abs(list->transform()->localPosition().x - rest.x));
    }
    EXPECT_GT(furthest, 1.0f) << "the team shakes sideways";
    runSeconds(1);
    // Compared exactly: the shake must end on the very place it started from, or repeated refusals
    // would make the list wander.
    EXPECT_EQ(list->transform()->localPosition(), rest);
    // The tooltip may still exist from an earlier use, so one that is hidden counts as none.
    EXPECT_FALSE(Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy());
    saveShot("defenders_full");
    EXPECT_EQ(cardsOf("TeamPanel/teamList"), team);
}

// A hero taken out of the team shrinks away and loses its tick below; tapped below, it grows back into the team.
TEST_F(DefendersWindowTest, AHeroLeavesAndRejoinsTheTeamWithItsTickBelow) {
    openChange();
    // The first card's hero is the one that leaves, because the tap further down goes to the first
    // card found in the same list.
    const std::string leaving = cardsOf("TeamPanel/teamList").front();
    // Looks the card up by hero id at every call, so the answer belongs to the list as it is now,
    // even if its cards were made anew.
    const auto cardBelow = [&] {
        return objectAt("PrepareDefendersWindow/Frame/Content/scrollRect")
            ->getComponentsInChildren<HeroPortrait>()
            .find([&](const Ref<HeroPortrait>& card) { return card->hero.as<PlayerHero>()->id == leaving; });
    };
    // The tick hangs beside the card under a common parent, not inside the card. The card has to
    // exist, which the assertion below makes sure of first.
    const auto ticked = [&] { return bool(cardBelow()->object()->parent()->findDescendant("SelectedTick")); };
    ASSERT_TRUE(cardBelow());
    EXPECT_TRUE(ticked());

    tap(objectAt("TeamPanel/teamList")->getComponentInChildren<HeroPortrait>()->object());
    // Gives the shrinking card time to leave the tree; until then it could still be counted among
    // the team's cards.
    runSeconds(1);
    EXPECT_FALSE(cardsOf("TeamPanel/teamList").contains(leaving));
    EXPECT_EQ(cardsOf("TeamPanel/teamList").count(), 2);
    EXPECT_FALSE(ticked());

    tap(cardBelow()->object());
    const auto cardAbove = [&] {
        return objectAt("TeamPanel/teamList")
            ->getComponentsInChildren<HeroPortrait>()
            .find([&](const Ref<HeroPortrait>& card) { return card->hero.as<PlayerHero>()->id == leaving; });
    };
    // Stops as soon as the card is there, which catches it while it is still growing. A fixed wait
    // could find it at full size.
    ASSERT_TRUE(runUntil([&] { return bool(cardAbove()); }, 1));
    const Ref<SceneObject> back = cardAbove()->object();
    EXPECT_LT(back->transform()->localScale().x, 1.0f) << "grows in";
    runSeconds(1);
    EXPECT_FLOAT_EQ(back->transform()->localScale().x, 1.0f);
    // The hero left from the front and comes back at the end, so the others keep the places they
    // moved up to.
    EXPECT_EQ(cardsOf("TeamPanel/teamList").back(), leaving);
    EXPECT_TRUE(ticked());
}

// The team's weight counts up from nothing as the window fills.
TEST_F(DefendersWindowTest, TheTeamsWeightCountsUpFromNothing) {
    startGame();
    DefendersScreen::open();
    runUntil([&] { return topWindowName() == "DefendersWindow"; });
    const Ref<Text> weight = objectAt("DefendersWindow")->findDescendant("teamWeightText")->getComponent<Text>();
    // Reads just the digits, so that signs or separators in the text do not matter: "1,234" gives
    // 1234. A text without digits gives -1, less than any weight.
    const auto shown = [&] {
        std::string digits;
        for (const char c : weight->text()) {
            digits += std::isdigit(static_cast<unsigned char>(c)) ? std::string(1, c) : "";
        }
        return digits.empty() ? -1 : std::stoi(digits);
    };
    // Only two frames, and no wait for the interface before them, since the counting could be over
    // by then.
    runFrames(2);
    const int early = shown();
    runSeconds(3);
    EXPECT_LT(early, shown());
    // Needed beside the comparison above: an early -1 would be less than a final 0 as well.
    EXPECT_GT(shown(), 0);
}

// Taking a hero out counts the new weight down to the team's in half a second, in the colour of a weaker team; a double
// tap on a hero opens its screen.
TEST_F(DefendersWindowTest, TheNewWeightCountsToTheComposedTeamsAndADoubleTapOpensTheHero) {
    openChange();
    const Ref<HeroPortrait> leaving = objectAt("TeamPanel/teamList")->getComponentInChildren<HeroPortrait>();
    tap(leaving->object());
    const Ref<Text> weight = objectAt("PrepareDefendersWindow")->findDescendant("newWeight")->getComponent<Text>();
    // The new weight is hidden until the team differs, so its appearing marks the start of the
    // count.
    ASSERT_TRUE(runUntil([&] { return weight->object()->activeInHierarchy(); }, 2));
    runFrames(3);
    const std::string counting = weight->text();
    // Twice the length of the count, so the next text read is the final one. The half second after
    // it shows that the text no longer changes.
    runSeconds(1);
    const std::string counted = weight->text();
    EXPECT_NE(counting, counted) << "still counting after a tenth of a second";
    runSeconds(0.5f);
    EXPECT_EQ(weight->text(), counted) << "settled";
    EXPECT_EQ(weight->color(), GUIConstant::DifficultyColors[2]);

    // The point is taken once, before the first tap, so both taps land on the same spot even if
    // the first one changes the list. No time is run between them, which makes them a double tap.
    const Vec2 hero = pointOn(
        objectAt("PrepareDefendersWindow/Frame/Content/scrollRect")->getComponentInChildren<HeroPortrait>()->object());
    tapAt(hero);
    tapAt(hero);
    // There may be no current screen while one gives way to another, and an empty name then simply
    // keeps the wait going.
    const auto screenName = [&] { return gui()->currentScreen() ? gui()->currentScreen()->name() : std::string(); };
    runUntil([&] { return screenName() == "HeroInfoScreen"; });
    EXPECT_EQ(screenName(), "HeroInfoScreen");
}

// The hero's screen opened from the defence team and left again brings back one window of the team, not a second.
TEST_F(DefendersWindowTest, BackFromAHerosScreenTheTeamHasOneWindow) {
    startGame();
    DefendersScreen::open();
    runUntil([&] { return topWindowName() == "DefendersWindow"; });
    waitForInterface();
    tap(objectAt("DefendersWindow/troopsList")->getComponentInChildren<HeroPortrait>()->object());
    // The tap on the card opens a small menu, which gets half a second before its info button is
    // looked up.
    runSeconds(0.5f);
    tap(objectAt("HeroPortraitInfoMenu")->findDescendant("_infoButton"));
    const auto screenName = [&] { return gui()->currentScreen() ? gui()->currentScreen()->name() : std::string(); };
    ASSERT_TRUE(runUntil([&] { return screenName() == "HeroInfoScreen"; }));
    waitForInterface();
    pressBack();
    ASSERT_TRUE(runUntil([&] { return screenName() == "DefendersScreen"; }));
    waitForInterface();
    // Counts through all open windows, because the name of the top one would not give away a
    // second one beneath it.
    const List<Ref<IGUIDialog>> windows = gui()->openWindows();
    EXPECT_EQ(windows.filter([](const Ref<IGUIDialog>& window) { return window->name() == "DefendersWindow"; }).count(),
              1);
    // The window that came back must also be filled again with its heroes' cards, not just be
    // open.
    EXPECT_TRUE(objectAt("DefendersWindow/troopsList")->getComponentInChildren<HeroPortrait>());
}

} // namespace
} // namespace tw
