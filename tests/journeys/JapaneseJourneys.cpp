// The newcomer's first windows in Japanese, reached as a player reaches them from the map: every one shows its texts
// whole, in the player's language, with no word cut in two and no label run into another or under a control.
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "journeys/RealStates.h"
#include "support/game/InterfaceChecks.h"

namespace tw {
namespace {

class JapaneseJourney : public Journey {
protected:
    void startInJapanese() { startIn(*this, realState("NewcomerInJapanese")); }

    /// Saves a picture of what shows, and fails on what a player would see go wrong.
    void look(const std::string& name) {
        waitForInterface();
        saveShot("Japanese_" + name);
        for (const std::string& fault : InterfaceChecks::faultsShown(*this)) {
            ADD_FAILURE() << name << ": " << fault;
        }
        for (const std::string& fault : InterfaceChecks::imagesWithoutAPicture()) {
            ADD_FAILURE() << name << ": an image has no picture: " << fault;
        }
    }
};

TEST_F(JapaneseJourney, TheFreeChestIsClaimedAndOpenedInJapanese) {
    startInJapanese();
    press("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    press("ShopCategoriesWindow/heroes/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    look("Chests");
    EXPECT_TRUE(showsText("無料！")) << "the free chest's ribbon";
    press("chest_driftwood/claimButton");
    waitUntil([&] { return screenName() == "BoosterScreen"; }, 20);
    runSeconds(1.5f);
    look("ChestWaiting");
    tap("ChestPlace");
    runSeconds(4); // the card's count has run up to what the chest gave
    for (int step = 0; step < 12 && screenName() == "BoosterScreen"; ++step) {
        look("ChestOpening" + std::to_string(step));
        if (canTap("BoosterScreen/_continueButton")) {
            tap("BoosterScreen/_continueButton");
        }
        runSeconds(1.5f);
    }
    waitUntil([&] { return screenName() != "BoosterScreen" && !screenName().empty(); });
}

TEST_F(JapaneseJourney, TheHeroScreenOfAHeroThatCanLevelUp) {
    startInJapanese();
    press("TransitionPanel/collection");
    waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
    look("Heroes");
    const auto& heroes = service<IHeroCollectionModel>()->heroes();
    HeroInfoScreen::onHeroInfo(heroes, heroes.front());
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    look("HeroInfo");
}

} // namespace
} // namespace tw
