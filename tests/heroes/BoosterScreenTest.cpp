/*
 * Opens chests and a card pack through the presenter helper and checks the hero stands, the change
 * from chest to chest, the upgrade animation and the closing of the screen. For chests, open()
 * gives the server's player the boosters, queues their wrappers and waits for the screen;
 * tapContinue() then moves it on by one step. The waits matter, since the continue button can be
 * locked while an animation runs. The screen is held by a Ref, which turns false when it is gone.
 */
#include "game/heroes/development/boosters/views/BoosterScreen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"
#include "game/heroes/development/boosters/views/BoosterChest.h"
#include "game/heroes/development/boosters/views/BoosterStand.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class BoosterScreenTest : public ScreenTest {
protected:
    /// The server holds the boosters only once the game has started: ones that lie in the inventory at the start
    /// would be shown by the game itself.
    Ref<BoosterScreen> open(const std::vector<std::string>& ids) {
        startGame();
        standin::Json boosters = standin::Json::object();
        List<Ptr<BoosterWrapper>> queue;
        for (const std::string& id : ids) {
            // The queue keeps the order of the ids, but the inventory holds one of each: an id
            // given twice would be queued twice and owned once.
            boosters[id] = 1;
            queue.push_back(service<IBoosterScreenModel>()->getBoosterWrapper(id));
        }
        standin().editPlayer({{"inventory", {{"by_type", {{"booster", boosters}}}}}});
        BoosterScreenPresenterHelper::showBoosterItems(queue, {});
        waitForInterface();
        runSeconds(1.5f);
        return gui()->currentScreen().as<BoosterScreen>();
    }

    void tapContinue() {
        tap("BoosterScreen/_continueButton");
        // The step needs time to play out before the next tap can count.
        runSeconds(2);
    }

    static Ptr<PlayerHero> shownOn(const Ref<BoosterStand>& stand) {
        return stand->currentPortrait->hero.as<PlayerHero>();
    }
};

// Two heroes fill stands 0 and 1; the next free stand is then stand 0 again, which shows another hero.
TEST_F(BoosterScreenTest, TheBadgeAndABoughtPowerUpFollowTheHeroOnShow) {
    const Ref<BoosterScreen> screen = open({"chest_brass"});
    tapContinue();
    tapContinue();
    ASSERT_EQ(screen->showingIndex(), 1) << "the chest is expected to hold two heroes or more";
    const Ref<BoosterStand> stand = screen->stands()[1];
    EXPECT_EQ(screen->addedCountBadge()->parent(), stand->currentPortrait->object());
    // The index counts from 0, so stand 1 on show means two heroes shown.
    EXPECT_EQ(screen->showingCount(), 2);
    // The chest's coins fly out of the middle of its box.
    const Vec3 chestFoot = screen->chest()->transform()->position();
    EXPECT_FLOAT_EQ(screen->chestRewardBlenderPosition().y, chestFoot.y + 0.8f);

    const Ptr<PlayerHero> before = shownOn(stand);
    // A copy is changed so that the old and the new state can be handed over side by side;
    // changing the hero itself would leave no difference to animate.
    const Ptr<PlayerHero> after = PlayerHeroExtension::copy(before);
    after->l += 1;
    screen->refreshPlayerHero(before, after, false);
    EXPECT_TRUE(screen->upgradeAnimationsStarted());
    runSeconds(4);
    EXPECT_TRUE(screen->upgradeAnimationsFinished());
}

TEST_F(BoosterScreenTest, AnAvatarChestLeavesNoMarkOnTheNextChest) {
    const Ref<BoosterScreen> screen = open({"chest_figurehead", "chest_driftwood"});
    EXPECT_TRUE(screen->chest()->isAvatarChest());
    int drops = 0;
    // Set while the avatar chest is on show, the handler must run exactly once by the time the
    // next chest has taken its place.
    screen->chest()->onDroppedDown = [&] { ++drops; };
    tapContinue();
    runSeconds(2);
    EXPECT_FALSE(screen->chest()->isAvatarChest());
    EXPECT_EQ(drops, 1);
}

TEST_F(BoosterScreenTest, ClosingMidWayEndsTheRoutineAndReleasesTheRewardsOnce) {
    const Ref<BoosterScreen> screen = open({"chest_brass", "chest_doubloons"});
    // One tap leaves the first chest half shown and the second unopened, so the closing interrupts
    // real work.
    tapContinue();
    ASSERT_TRUE(screen);
    int previousScreens = 0;
    gui()->onBeforeScreenOpening += [&] { ++previousScreens; };
    screen->onAskClose();
    // The second request comes before any time has passed and must not start another return to the
    // previous screen.
    screen->onAskClose();
    runSeconds(3);
    EXPECT_EQ(previousScreens, 1);
    EXPECT_FALSE(screen);
    // Nothing may stay pending: rewards not yet presented are released by the closing.
    EXPECT_EQ(service<IRecompenseAccruer>()->totalPending()->gold, 0);
}

TEST_F(BoosterScreenTest, TheCardEventCountsItsCardsAndThenCloses) {
    startGame();
    BoosterScreenPresenterHelper::openCardBooster({"pip", "nalu", "marlow"}, 5);
    waitForInterface();
    const Ref<BoosterScreen> screen = gui()->currentScreen().as<BoosterScreen>();
    ASSERT_TRUE(screen);
    tap("BoosterScreen/_continueButton");
    EXPECT_FALSE(canTap("BoosterScreen/_continueButton")) << "locked while the cards fan out";
    runSeconds(3);
    // The counter shows the 5 cards asked for, not the 3 heroes they are spread over.
    EXPECT_EQ(objectAt("Counter")->getComponentInChildren<Text>()->text(), "5");
    int previousScreens = 0;
    gui()->onBeforeScreenOpening += [&] { ++previousScreens; };
    tap("BoosterScreen/_continueButton");
    runSeconds(2);
    EXPECT_EQ(previousScreens, 1);
    EXPECT_FALSE(screen);
}

// Each chest opens as the chest that its card shows: the driftwood one grey with iron straps, not as the brown chest
// with brass straps of the brass one.
TEST_F(BoosterScreenTest, EachChestOpensAsItsOwnModel) {
    const Ref<BoosterScreen> screen = open({"chest_driftwood", "chest_brass"});
    // The box is looked up anew at each call because the chest on show changes; null means that no
    // box was found.
    const auto shownBox = [&] {
        const Ref<SceneObject> box = screen->chest()->object()->findDescendant("Box");
        return box ? box->getComponent<MeshRenderer>()->mesh() : nullptr;
    };
    const Ptr<Mesh> driftwood = shownBox();
    ASSERT_TRUE(driftwood);
    // Through the driftwood chest's heroes to the next chest.
    for (int taps = 0; taps < 8 && screen && shownBox() == driftwood; ++taps) {
        tapContinue();
    }
    ASSERT_TRUE(screen) << "the brass chest opened as the driftwood one";
    const Ptr<Mesh> brass = shownBox();
    ASSERT_TRUE(brass);
    EXPECT_NE(driftwood, brass) << "the driftwood chest was drawn as the brass one";
}

} // namespace
} // namespace tw
