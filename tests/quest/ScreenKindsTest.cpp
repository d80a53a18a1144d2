/*
 * Checks quest actions that act on the interface: the screen condition, opening a screen, fades,
 * the letterbox, the rating question and the shop's offer. Each test runs a short list that mostly
 * closes with the end of node "a", so the completed nodes tell whether an action let the list go
 * on at once or held it back. The state of the interface is then read after enough time for its
 * animation.
 */
#include "KindTest.h"
#include "base/Fields.h"
#include "engine/scene/ComponentClasses.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/views/GUIScreen.h"
#include "game/startup/GameController.h"
#include "game/store/shop/StoreScreenModel.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An empty screen class is enough, since the tests only need a second screen to name and open.
class Deck : public GUIScreen {
    TW_CLASS(Deck, GUIScreen);
};
TW_TABLE(Deck) {}

const List<std::string> kEnded = {"a", "n"};

/// The kinds that change the screen, its covers and the shop's offer, with a second screen, "Deck", to go to.
class ScreenKindsTest : public KindTest {
protected:
    ScreenKindsTest() : KindTest({"{'scene': 'Deck'}"}) {
        // The scene below names Deck as a component, so the class has to be registered before that
        // scene is loaded.
        ComponentClasses::add<Deck>();
        addContent({{"Scenes/Deck.scene.yaml", "children: [{use: Kit/Screen, Deck: {}}]"}});
    }

    std::string screen() { return gui()->currentScreen() ? gui()->currentScreen()->name() : ""; }

    // A new model is made for each call, so the answer reflects the current restriction. No value
    // means that the whole offer is available.
    static std::optional<List<std::string>> availableInTheShop() {
        return IoCHelper::instantiate<StoreScreenModel>()->availableOnly();
    }

    const Ptr<IGameEffects> effects = service<IGameEffects>();
};

// The match goes to index 2, which is "b"; a mismatch goes to index 1 and so runs "a" and then
// "b". The screen itself stays the same throughout.
TEST_F(ScreenKindsTest, TheScreenConditionBranchesOnTheScreenShown) {
    const struct {
        const char* screen;
        List<std::string> completed;
    } cases[] = {
        {kStage, {"b", "n"}},
        {"Deck", {"a", "b", "n"}},
        {"", {"a", "b", "n"}},
    };
    for (const auto& test : cases) {
        run("{'current_screen_condition': ['" + std::string(test.screen) +
            "', 2, 1]}, {'node_end': 'a'}, {'node_end': 'b'}");
        EXPECT_EQ(completed, test.completed) << test.screen;
    }
}

TEST_F(ScreenKindsTest, AScreenIsOpenedOnceAndTheOneShownIsLeftAlone) {
    run("{'open_screen': 'Stage'}, {'node_end': 'a'}");
    settle();
    EXPECT_EQ(completed, kEnded);
    // The missing log line shows that no opening was attempted, and the stack of one that no
    // second copy was added.
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("Open screen: Stage")));
    EXPECT_EQ(gui()->screenNamesStack().count(), 1);

    run("{'open_screen': 'Deck'}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded) << "the screen changes after the list has gone on";
    runSeconds(3);
    waitForInterface();
    EXPECT_EQ(screen(), "Deck");
    // Input has to be free again once the change of screen is over.
    EXPECT_FALSE(effects->inputBlocked());
}

TEST_F(ScreenKindsTest, AFadeEndsOnceTheScreenIsCoveredOrClear) {
    // The first number is the target, 1 for covered and 0 for clear, and the second the seconds it
    // takes. Input stays blocked from the start of the covering until the screen is clear again.
    run("{'fade': [1, 0.5]}, {'node_end': 'a'}");
    EXPECT_THAT(completed, IsEmpty()) << "the fader takes its time";
    EXPECT_TRUE(effects->inputBlocked());
    runSeconds(2);
    EXPECT_EQ(completed, kEnded);

    run("{'fade': [0, 0.5]}, {'node_end': 'a'}");
    runSeconds(2);
    EXPECT_EQ(completed, kEnded);
    EXPECT_FALSE(effects->inputBlocked());

    // Clearing a clear screen ends all the same.
    run("{'fade': [0, 0.5]}, {'node_end': 'a'}");
    runSeconds(2);
    EXPECT_EQ(completed, kEnded);
}

TEST_F(ScreenKindsTest, TheLetterboxComesAndGoesAndTheListGoesOnAtOnce) {
    // Unlike a fade, this does not hold the list: "a" and "n" are complete before any time has
    // passed.
    run("{'toggle_letterbox': [1, 0.2]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    runSeconds(1);
    EXPECT_TRUE(effects->letterboxed());

    run("{'toggle_letterbox': [0, 0.2]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    runSeconds(1);
    EXPECT_FALSE(effects->letterboxed());

    // Taking away a letterbox that is not there changes nothing.
    run("{'toggle_letterbox': [0, 0.2]}, {'node_end': 'a'}");
    runSeconds(1);
    EXPECT_EQ(completed, kEnded);
    EXPECT_FALSE(effects->letterboxed());
}

TEST_F(ScreenKindsTest, TheRateQuestionIsSkippedWithoutAVersionAndWaitsForItsSession) {
    // Before the login has told the client's version there is nothing to ask about.
    run("{'show_rate_window': 0}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);

    // The session is reached through the concrete controller to set by hand what a login would
    // supply.
    GameController::Session& session = service<IGameController>().as<GameController>()->session();
    session.version = "1.4.0";
    session.sessionNumber = 7;
    run("{'show_rate_window': 3}, {'node_end': 'a'}");
    runSeconds(2);
    EXPECT_EQ(topWindowName(), "");
    // With a version known the action holds the list, although no window has opened.
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(ScreenKindsTest, TheShopOffersOnlyTheNodesItemsUntilTheNodeEnds) {
    // The closing "neverend" keeps the node running; without it the node would end at once and
    // take its restriction along.
    run("{'swap_shop_available_items': ['chest_driftwood', 'gold_purse']}, {'node_end': 'a'}, {'neverend': []}");
    EXPECT_EQ(completed, List<std::string>{"a"});
    EXPECT_EQ(availableInTheShop(), (List<std::string>{"chest_driftwood", "gold_purse"}));
    runner->completeAllQuestNodes("q");
    EXPECT_EQ(availableInTheShop(), std::nullopt);

    // A list given as a bare text is refused with its quest, and the shop keeps its whole offer.
    run("{'swap_shop_available_items': 'chest_driftwood'}, {'node_end': 'a'}");
    // The three errors follow from one another: the value is refused, so the file is not read, so
    // there is no quest to run.
    expectError("\"chest_driftwood\" is no value for a field");
    expectError("Can't read quest from file test_quests/q.json");
    expectError("Quest q not found!");
    EXPECT_THAT(completed, IsEmpty());
    EXPECT_EQ(availableInTheShop(), std::nullopt);
}

} // namespace
} // namespace tw
