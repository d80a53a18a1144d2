#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/tournaments/TournamentPresenter.h"
#include "game/events/tournaments/TournamentPreviewWindow.h"
#include "game/events/tournaments/TournamentReward.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

constexpr int kRegattaSeconds = 28800;

class TournamentPreview : public ScreenTest {
protected:
    Ref<TournamentPreviewWindow> open() {
        IoCHelper::instantiate<TournamentPresenter>()->start();
        waitForInterface();
        return topWindow<TournamentPreviewWindow>();
    }

    List<std::string> heroItems(const Ref<TournamentPreviewWindow>& window) {
        List<std::string> items;
        for (const Ref<TournamentReward>& item : window->heroRewards()) {
            items.push_back(item->hero() + " " +
                            item->object()->findDescendant("_countText")->getComponent<Text>()->text());
        }
        return items;
    }

    int activeBackFrames() {
        int frames = 0;
        for (const Ref<SceneObject>& frame : part("_backFrames")->children()) {
            frames += frame->activeSelf() ? 1 : 0;
        }
        return frames;
    }

    Ref<SceneObject> part(std::string_view name) { return objectAt("TournamentPreviewWindow")->findDescendant(name); }

    Color backFrameColour() { return objectAt("TournamentPreviewWindow/_backFrame")->getComponent<Image>()->color(); }
};

// The winner's heroes stand rarest first, each on a back frame of its own, their cards counted in groups of digits as
// every amount is; the plain reward panel is not shown.
TEST_F(TournamentPreview, TheWinnersHeroesStandRarestFirstOnBackFramesOfTheirOwn) {
    startGame();
    const Ref<TournamentPreviewWindow> window = open();
    EXPECT_THAT(heroItems(window), testing::ElementsAre("grimkeel x2 500", "morwen x2 500"));
    EXPECT_EQ(activeBackFrames(), 2);
    EXPECT_FALSE(part("_rewardPanelContainer")->activeSelf());
    EXPECT_TRUE(part("_rewardsTitleObject")->activeInHierarchy());
    EXPECT_TRUE(showsText("The winner takes"));
    EXPECT_EQ(backFrameColour(), Color::white());

    // A new table without heroes for the winner takes the items and their frames away.
    standin().act("plain prizes", [](standin::Call& call) {
        call.set("tournaments.available.regatta.rewards", standin::Json::parse(R"([[1, [["gold", 8000]]]])"));
    });
    runUntil([&] { return window->heroRewards().empty(); });
    runFrames(2);
    EXPECT_EQ(activeBackFrames(), 0);
}

// A finished place shows its prize with the player's bonuses, and its heroes' experience as hero items, not in the
// panel; the frame takes the colour of action.
TEST_F(TournamentPreview, AFinishedPlaceShowsItsHeroesApartFromThePrize) {
    startGame();
    standin().push(
        "check", {{"tournaments",
                   {{"rewards",
                     {{"regatta",
                       {{"instance_id", "regatta_1"},
                        {"place", 1},
                        {"rating", 40},
                        {"rewards", standin::Json::parse(R"([["gold", 8000], ["hero_exp", "morwen", 2500]])")}}}}}}}});
    runSeconds(0.5f);
    const Ref<TournamentPreviewWindow> window = open();
    EXPECT_THAT(heroItems(window), testing::ElementsAre("morwen x2 500"));
    EXPECT_EQ(activeBackFrames(), 0);
    EXPECT_TRUE(part("_rewardPanelContainer")->activeSelf());
    EXPECT_FALSE(part("RewardsTitle")->activeSelf());
    EXPECT_TRUE(showsText("You finished 1st"));
    const List<Ref<Text>> panelTexts = part("_rewardPanel")->getComponentsInChildren<Text>();
    EXPECT_TRUE(panelTexts.any([](const Ref<Text>& label) { return label->text().starts_with("8 "); }))
        << "the gold, in groups of digits";
    EXPECT_FALSE(panelTexts.any([](const Ref<Text>& label) {
        return label->text().find("2 500") != std::string::npos;
    })) << "the experience shows once, on the hero";
    EXPECT_EQ(backFrameColour(), GUIConstant::ColorAction());
}

// In the last five minutes the tournament can no longer be entered: the frame cools, and the closing button shows how
// long is left on the ring timer's tooltip.
TEST_F(TournamentPreview, TheClosingButtonOpensTheTimersTooltip) {
    startGame();
    const std::int64_t start = standin().now() - kRegattaSeconds + 299;
    standin().act("closing", [start](standin::Call& call) { call.set("tournaments.available.regatta.start", start); });
    runSeconds(0.5f);
    open();
    EXPECT_EQ(backFrameColour(), GUIConstant::ColorCooldown());
    EXPECT_FALSE(canTap("TournamentPreviewWindow/_enterButton_affordable"));
    EXPECT_FALSE(Tooltip::currentTooltip);
    tap("TournamentPreviewWindow/_preliminaryEndButton");
    runSeconds(0.5f);
    ASSERT_TRUE(Tooltip::currentTooltip);
    EXPECT_TRUE(Tooltip::currentTooltip->object()->activeInHierarchy());
}

// The entry waits for the level that the tournament asks: its lock only shakes. It opens when the player reaches the
// level under the window.
TEST_F(TournamentPreview, TheLevelLockLiftsWhenThePlayerReachesTheLevel) {
    standin().editPlayer({{"=level", 7}, {"=exp", 0}});
    startGame();
    open();
    EXPECT_TRUE(showsText("Unlocks at level 8"));
    EXPECT_FALSE(canTap("TournamentPreviewWindow/_enterButton_affordable"));
    tap("TournamentPreviewWindow/_levelLock");
    runSeconds(1);
    EXPECT_TRUE(standin().requests("tournament_enter").empty());
    EXPECT_EQ(topWindowName(), "TournamentPreviewWindow");

    standin().push("level_up", {{"level", 8}});
    runSeconds(0.5f);
    EXPECT_FALSE(showsText("Unlocks at level 8"));
    EXPECT_TRUE(canTap("TournamentPreviewWindow/_enterButton_affordable"));
}

} // namespace
} // namespace tw
