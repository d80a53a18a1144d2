#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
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

class TreasureHuntWindowLayout : public ScreenTest {};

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

} // namespace
} // namespace tw
