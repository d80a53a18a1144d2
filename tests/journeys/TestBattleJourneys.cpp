/*
 * Drives the test battle screen through its own controls: sets up two parties, runs a series of
 * automatic fights, then swaps the sides for a single battle, and reads the outcome from the
 * screen's labels.
 */
#include "engine/ui/controls/Dropdown.h"
#include "game/devtools/TestBattleScene.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class TestBattleScreen : public Journey {
protected:
    // Selects by the hero's place among the list's options, so the name must match an option.
    void choose(const std::string& party, const std::string& hero) {
        const Ref<Dropdown> heroes = objectAt(party + "/heroesList")->getComponent<Dropdown>();
        heroes->setValue(heroes->options().indexOf(hero));
    }

    void waitForTestScreen() {
        waitUntil([this] { return screenName() == "TestBattleScene" && canTap("swapPartiesButton"); }, 120);
    }
};

TEST_F(TestBattleScreen, RunsASeriesAndFightsOneBattleWithoutTheServer) {
    useProfile("veteran");
    openScreenAfterStart("TestBattleScene");
    launch();
    waitForTestScreen();
    choose("Allies", "marlow");
    choose("Enemies", "smuggler");
    type("Allies/level", "20");
    pressEnter();
    tap("Enemies/addGearButton");
    // Kept from before the swap: the same party must weigh the same once it stands on the enemies'
    // side.
    const std::string weight = textAt("alliesWeight");

    type("attemptCountText", "5");
    pressEnter();
    tap("autoFightButton");
    waitUntil([this] { return textAt("battleCountText") == "5"; });
    EXPECT_EQ(textAt("winCountText"), "5");
    checkLooks("TestBattleScene_series");

    tap("swapPartiesButton");
    tap("fightButton");
    waitUntil([this] { return screenName() == "BattleScreen"; });
    // The labels are read only once the battle has given way to the test screen again.
    waitForTestScreen();
    EXPECT_EQ(textAt("enemiesWeight"), weight);
    EXPECT_TRUE(standin().requests("battle_finish").empty());
}

} // namespace
} // namespace tw
