#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "base/Weak.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// The veteran's two open tasks, "task_1" and "task_2", with their offers ending when a test says.
class HeroTasksPresenterTest : public ScreenTest {
protected:
    HeroTasksPresenterTest() { startGame(); }

    void offersEndIn(std::int64_t first, std::int64_t second) {
        const auto open = [&](std::int64_t seconds) {
            return standin::Json{{"status", "open"}, {"ending_at", standin().now() + seconds}};
        };
        standin().push("hero_tasks_update",
                       {{"hero_tasks", {{"active", {{"task_1", open(first)}, {"task_2", open(second)}}}}}});
        waitForInterface();
    }

    Weak<HeroTasksPresenter> openTasks() {
        const auto presenter = IoCHelper::instantiate<HeroTasksPresenter>();
        presenter->open();
        waitForInterface();
        return presenter;
    }

    Ref<HeroTasksListWindow> list() const { return gui()->getAllWindows<HeroTasksListWindow>()[0]; }
    bool shows(const std::string& task) const { return bool(list()->card(task)); }

    void prepare(const std::string& task) {
        tap(list()->card(task)->object()->findDescendant("_prepareButton"));
        waitForInterface();
        ASSERT_EQ(topWindowName(), "HeroTaskPrepareWindow");
    }
};

// Each epic slot shimmers through a copy of the epic material of its own, which a slot shown again as rare gives up.
TEST_F(HeroTasksPresenterTest, EachEpicSlotShimmersThroughAMaterialOfItsOwn) {
    const auto slot = [] { return service<IGUILoader>()->loadWidget<HeroRequirementItem>(); };
    const auto frameOf = [](const Ref<HeroRequirementItem>& item) {
        return item->object()->findDescendant("_frame")->getComponent<Image>()->material();
    };
    HeroRequirement wanted;
    wanted.hero_rarity = GOHeroRarity::epic;
    wanted.hero_faction = ":any";
    const Ref<HeroRequirementItem> first = slot();
    const Ref<HeroRequirementItem> second = slot();
    first->show(wanted);
    second->show(wanted);
    ASSERT_TRUE(frameOf(first) && frameOf(second));
    EXPECT_TRUE(frameOf(first)->isCopy());
    EXPECT_NE(frameOf(first), frameOf(second));
    EXPECT_EQ(frameOf(first)->shader(), GUIConstant::Materials::portraitEpic()->shader());

    wanted.hero_rarity = GOHeroRarity::rare;
    second->show(wanted);
    EXPECT_FALSE(frameOf(second) && frameOf(second)->isCopy());
}

TEST_F(HeroTasksPresenterTest, AnOpenTaskLeavesTheListFiveMinutesBeforeItsOfferEnds) {
    offersEndIn(299, 302);
    openTasks();
    EXPECT_FALSE(shows("task_1")) << "too late to start: gone when the list opens";
    ASSERT_TRUE(shows("task_2"));
    runSeconds(3);
    EXPECT_FALSE(shows("task_2")) << "gone once it is within five minutes of its end";
}

TEST_F(HeroTasksPresenterTest, ATaskThatStartsRunningBeforeItsWithdrawalKeepsItsCard) {
    offersEndIn(86400, 303);
    openTasks();
    standin().push(
        "hero_tasks_update",
        {{"hero_tasks",
          {{"active",
            {{"task_2", {{"status", "run"}, {"ending_at", standin().now() + 7200}, {"=run_team", {"pip"}}}}}}}}});
    runSeconds(5);
    EXPECT_TRUE(shows("task_2"));
}

// The skip currency names a reward kind in any case: a task that spells it "Premium" still offers its skip, priced.
TEST_F(HeroTasksPresenterTest, ARunningTaskOffersItsSkipWhateverTheCaseOfItsCurrency) {
    offersEndIn(86400, 86400);
    standin().push("hero_tasks_update", {{"hero_tasks",
                                          {{"active",
                                            {{"task_1",
                                              {{"status", "run"},
                                               {"ending_at", standin().now() + 600},
                                               {"=run_team", {"pip"}},
                                               {"is_skippable", true},
                                               {"skip_cost", 0.01},
                                               {"skip_currency", "Premium"}}}}}}}});
    openTasks();
    // The button's name follows its state ("_affordable" and the like), so it is found by its kind.
    const List<Ref<PayElement>> skips = list()->card("task_1")->object()->getComponentsInChildren<PayElement>(true);
    ASSERT_EQ(skips.count(), 1);
    EXPECT_TRUE(skips[0]->object()->activeInHierarchy());
    const Ptr<RecompenseHelper> price = skips[0]->required();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->byType(Recompense::premium), 6) << "600 s at 0.01 a second";
}

TEST_F(HeroTasksPresenterTest, OnlyTheWithdrawalOfTheTaskBeingPreparedClosesItsWindow) {
    for (const bool preparedIsWithdrawn : {true, false}) {
        offersEndIn(86400, 86400);
        openTasks();
        const std::string prepared = "task_1";
        prepare(prepared);
        // The change itself closes the window: open it again for the withdrawal to find.
        offersEndIn(preparedIsWithdrawn ? 302 : 86400, preparedIsWithdrawn ? 86400 : 302);
        prepare(prepared);
        runSeconds(4);
        EXPECT_EQ(topWindowName() == "HeroTaskPrepareWindow", !preparedIsWithdrawn) << preparedIsWithdrawn;
        for (const Ref<IGUIDialog>& window : gui()->openWindows()) {
            window->close(true, false);
        }
        waitForInterface();
    }
}

TEST_F(HeroTasksPresenterTest, APresenterEndsWithItsListEvenWhenTheListIsDestroyedUnclosed) {
    const Weak<HeroTasksPresenter> presenter = openTasks();
    ASSERT_TRUE(presenter);
    list()->object()->destroy();
    runFrames(2);
    EXPECT_FALSE(presenter);
}

} // namespace
} // namespace tw
