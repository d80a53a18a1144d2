// A hero dismissed into another goes back among the locked heroes once, whatever the player does next.
#include "game/data/heroes/PlayerHero.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/development/disassembly/views/DisassembleWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class DismissedHeroJourney : public Journey {
protected:
    DismissedHeroJourney() { startAs("veteran"); }

    /// Dismisses the first hero of the left list into the first of the right one, and gives the victim's id.
    std::string dismissAHero() {
        press("TransitionPanel/collection");
        tap("HeroCollectionWindow/_disassembleButton");
        waitUntil([&] { return screenName() == "DisassembleScreen"; });
        waitForInterface();
        for (const char* side : {"_leftSelector", "_rightSelector"}) {
            press(side);
            tap(SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>()[0]->object());
            runSeconds(0.5f);
            press("_select");
        }
        const Ref<DisassembleWindow> window = gui()->currentScreen().as<DisassembleScreen>()->window();
        const std::string victim = window->leftHero()->id;
        waitUntil([&] { return canTap("_disassebleBtn_affordable"); });
        press("_disassebleBtn_affordable");
        if (topWindowName() == "SimpleWarningWindow") {
            press("SimpleWarningWindow/okButton");
        }
        waitUntil([&] { return standin().player("heroes.by_id." + victim + ".status") == "open"; });
        waitForInterface();
        return victim;
    }

    /// From the crew's window, whose button leads to the shop's hero chests.
    void buyAndOpenAChest() {
        tap("HeroCollectionWindow/_getNewHeroesButton");
        waitUntil([&] { return topWindowName() == "ShopWindow"; });
        waitForInterface();
        runSeconds(0.5f);
        tap("chest_brass/buyButton_affordable");
        waitUntil([&] { return screenName() == "BoosterScreen"; }, 60);
        for (int taps = 0; taps < 30 && screenName() == "BoosterScreen"; ++taps) {
            if (canTap("BoosterScreen/_continueButton")) {
                tap("BoosterScreen/_continueButton");
            }
            runSeconds(1);
        }
        waitUntil([&] { return screenName() != "BoosterScreen" && !screenName().empty(); });
        waitForInterface();
    }

    /// The cards of the locked tab that show the hero.
    int lockedCardsOf(const std::string& id) {
        return objectAt("HeroCollectionWindow")
            ->getComponentsInChildren<HeroPortrait>()
            .countIf([&](const Ref<HeroPortrait>& card) {
                return card->object()->activeInHierarchy() && card->hero.as<PlayerHero>() &&
                       card->hero.as<PlayerHero>()->id == id;
            });
    }
};

TEST_F(DismissedHeroJourney, IsShownOnceAmongTheLockedHeroesAfterAChestIsOpened) {
    const std::string victim = dismissAHero();
    // Back in the crew's window, which stays open all along.
    pressBack();
    waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
    waitForInterface();
    buyAndOpenAChest();
    for (int presses = 0; presses < 3 && topWindowName() != "HeroCollectionWindow"; ++presses) {
        pressBack();
        waitForInterface();
    }
    ASSERT_EQ(topWindowName(), "HeroCollectionWindow");
    press("Tabs/Locked");
    runSeconds(1);
    saveShot("DismissedHeroLocked");
    EXPECT_EQ(lockedCardsOf(victim), 1);
}

} // namespace
} // namespace tw
