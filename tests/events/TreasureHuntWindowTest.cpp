#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/events/treasurehunt/TreasureHuntEventElementInfo.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
#include "game/events/treasurehunt/views/TreasureHuntBattleItem.h"
#include "game/events/treasurehunt/views/TreasureHuntEventItem.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

bool within(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

Vec2 centre(const Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

class TreasureHuntWindowLayout : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;
};

/// At 19.5:9 the hunt's three cards leave room on either side.
class TreasureHuntWindowOnAPhone : public TreasureHuntWindowLayout {
protected:
    TreasureHuntWindowOnAPhone()
        : TreasureHuntWindowLayout("veteran", EngineTestOptions{.width = 1560, .height = 720}) {}
};

// The lock takes the place of the buttons it stands for: inside the card, centred where they stand, not hanging off
// the card's foot.
TEST_F(TreasureHuntWindowLayout, ALockedCardShowsItsLockWithinTheCardWhereTheButtonsStand) {
    startGame();
    // With the second hunt picked the other two are locked: the player has chosen already.
    standin().push("treasure_hunt_data", {{"=thunt.active", {{"ident", "hunt_2"}, {"status", "active"}}},
                                          {"=missions.active.treasure_hunt_2",
                                           {{"id", "treasure_hunt_2"}, {"active_episodes", {"battle_1"}}}}});
    runSeconds(0.5f);
    IoCHelper::instantiate<TreasureHuntPresenter>();
    waitForInterface();
    runSeconds(1);

    int locked = 0;
    for (const Ref<TreasureHuntEventItem>& card :
         topWindow<TreasureHuntWindow>()->getComponentsInChildren<TreasureHuntEventItem>()) {
        const Ptr<LockableContainer> locker = card->locker();
        if (!LazyLockableContainerExtension::lockedNotNull(locker) || !locker->lockButton()) {
            continue;
        }
        ++locked;
        const Rect lock = RectTransform::of(locker->lockButton()->object())->screenRect();
        const Rect buttons = RectTransform::of(card->object()->findDescendant("_btnFight")->parent())->screenRect();
        EXPECT_TRUE(within(lock, card->rectTransform()->screenRect())) << card->object()->name();
        EXPECT_NEAR(centre(lock).x, centre(buttons).x, 1) << card->object()->name();
        EXPECT_NEAR(centre(lock).y, centre(buttons).y, 1) << card->object()->name();
    }
    EXPECT_EQ(locked, 2);
}

// The window opens hidden while it loads; the cards still stand in the middle of the wide view, not at its left.
TEST_F(TreasureHuntWindowOnAPhone, AFewCardsStandInTheMiddleOfTheView) {
    startGame();
    IoCHelper::instantiate<TreasureHuntPresenter>();
    waitForInterface();
    runSeconds(1);

    const List<Ref<TreasureHuntEventItem>> cards =
        topWindow<TreasureHuntWindow>()->getComponentsInChildren<TreasureHuntEventItem>();
    ASSERT_EQ(cards.count(), 3);
    const Rect view = RectTransform::of(objectAt("TreasureHuntWindow/Ground/_scrollRect"))->screenRect();
    const Rect first = cards[0]->rectTransform()->screenRect();
    const Rect last = cards[2]->rectTransform()->screenRect();
    // Within the row's padding, which is not the same on both sides.
    constexpr float padding = 20;
    EXPECT_NEAR(first.xMin() - view.xMin(), view.xMax() - last.xMax(), padding);
    EXPECT_NEAR(centre(cards[1]->rectTransform()->screenRect()).x, centre(view).x, padding);
}

// An enemy's gear and gems count towards the weight that its episode's row shows, as they do in the battle.
TEST_F(TreasureHuntWindowLayout, AnEpisodesWeightCountsTheEnemiesGear) {
    startGame();
    IoCHelper::instantiate<TreasureHuntPresenter>();
    waitForInterface();
    runSeconds(1);

    Ref<TreasureHuntEventItem> deepest;
    for (const Ref<TreasureHuntEventItem>& card :
         topWindow<TreasureHuntWindow>()->getComponentsInChildren<TreasureHuntEventItem>()) {
        deepest = card->Data()->itemId == "hunt_3" ? card : deepest;
    }
    ASSERT_TRUE(deepest);
    // The first episode: a drowned sailor in skeleton gear with a ruby, and one without.
    const Ref<TreasureHuntBattleItem> row = deepest->getComponentsInChildren<TreasureHuntBattleItem>().front();
    std::string digits;
    for (const char c : row->object()->findDescendant("_levelText")->getComponent<Text>()->text()) {
        digits += std::isdigit(static_cast<unsigned char>(c)) ? std::string(1, c) : "";
    }
    const int bare = service<IGOHeroFactory>()->getHero("drowned_sailor", 12, 0, 0, nullptr)->Weight;
    EXPECT_GT(std::stoi(digits), 2 * bare);
}

} // namespace
} // namespace tw
