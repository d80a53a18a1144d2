#include "engine/scene/SceneObject.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class DefendersWindowTest : public ScreenTest {
protected:
    void openChange() {
        startGame();
        DefendersScreen::open();
        runUntil([&] { return topWindowName() == "DefendersWindow"; });
        waitForInterface();
        tap("DefendersWindow/prepareDefendersButton");
        runUntil([&] { return topWindowName() == "PrepareDefendersWindow"; });
        waitForInterface();
    }

    /// The heroes' cards of one list, by hero id.
    List<std::string> cardsOf(std::string_view list) const {
        List<std::string> ids;
        for (const Ref<HeroPortrait>& card : objectAt(list)->getComponentsInChildren<HeroPortrait>()) {
            ids.push_back(card->hero.as<PlayerHero>()->id);
        }
        return ids;
    }
};

TEST_F(DefendersWindowTest, AFourthHeroIsRefusedWithAReasonAndTheTeamStays) {
    openChange();
    const List<std::string> team = cardsOf("TeamPanel/teamList");
    ASSERT_EQ(team.count(), 3);
    const Ref<HeroPortrait> outsider =
        objectAt("PrepareDefendersWindow/Frame/Content/Inventory")
            ->getComponentsInChildren<HeroPortrait>()
            .find([&](const Ref<HeroPortrait>& card) { return !team.contains(card->hero.as<PlayerHero>()->id); });
    ASSERT_TRUE(outsider);
    tap(outsider->object());
    runSeconds(1);
    EXPECT_TRUE(showsText("Three heroes already stand guard."));
    saveShot("defenders_full");
    EXPECT_EQ(cardsOf("TeamPanel/teamList"), team);
}

} // namespace
} // namespace tw
