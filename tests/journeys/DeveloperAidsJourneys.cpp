/*
 * Works the developer aids screen by its buttons and fields: portraits that lose health and swap
 * places over time, tutorial tips that compete by priority, and the way into the service panel.
 * The helpers look their objects up again on each call, so a test reads the current state after
 * portraits, tips or pages have changed. Checks follow a few frames or seconds after each action,
 * because the screen changes only as frames run.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/devtools/ServiceScene.h"
#include "game/devtools/TestBattleScene.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class DeveloperAidsScreen : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        useProfile("veteran");
        openScreenAfterStart("DeveloperAidsScene");
        launch();
        waitUntil([this] { return screenName() == "DeveloperAidsScene" && canTap("spawnTipButton"); }, 120);
    }

    Ref<HeroesHealthPanel> panel() const { return objectAt("Holder/panel")->getComponent<HeroesHealthPanel>(); }

    /// The share of the bar that is scratched away.
    float missingHealth(int heroId) const { return panel()->getPortraitById(heroId)->getHealthValue(); }

    // The acting hero is the one whose portrait holds position 0, so a change of places shows as a
    // new id here.
    int actingHero() const { return panel()->getPortraitByPosition(0)->heroId; }

    List<Ref<SceneObject>> shownTips() const {
        return objectAt("tipSpawner")->getComponentsInChildren<TutorialTip>().map([](const Ref<TutorialTip>& tip) {
            return tip->object();
        });
    }

    void spawnTip(const std::string& priority) {
        type("tipPriority", priority);
        pressEnter();
        tap("spawnTipButton");
        runFrames(2);
    }
};

TEST_F(DeveloperAidsScreen, PortraitsTakeTheirHitsAndChangePlacesEveryTwoSeconds) {
    tap("createPortraitsButton");
    runFrames(2);
    // The health checks below look portraits up by id, so a wrong count ends the test first.
    ASSERT_EQ(panel()->getBattlePortraits(HeroSide::Enemy).count(), 2);
    ASSERT_EQ(panel()->getBattlePortraits(HeroSide::Player).count(), 1);
    EXPECT_EQ(missingHealth(1), 0);

    // With a step every two seconds, the checks fall about 0.8 s after each one: at 2.8 s hero 1
    // has lost half, at 4.8 s he is in front, at 6.8 s hero 0 has lost 0.6, and at 8.8 s hero 0 is
    // back in front.
    runSeconds(2.8f);
    EXPECT_FLOAT_EQ(missingHealth(1), 0.5f);
    EXPECT_EQ(missingHealth(0), 0);
    checkLooks("DeveloperAidsScene_portraits");
    runSeconds(2);
    EXPECT_EQ(actingHero(), 1);
    runSeconds(2);
    EXPECT_FLOAT_EQ(missingHealth(0), 0.6f);
    runSeconds(2);
    EXPECT_EQ(actingHero(), 0);

    // A second run starts over at full health rather than stacking portraits on the first.
    tap("createPortraitsButton");
    runFrames(2);
    EXPECT_EQ(panel()->getBattlePortraits(HeroSide::Enemy).count(), 2);
    // Hero 0 stood at 0.6 missing before the second tap, so zero shows that the bars were reset.
    EXPECT_EQ(missingHealth(0), 0);
}

TEST_F(DeveloperAidsScreen, OnlyTheTipsOfTheHighestPriorityShow) {
    // The game's own toasts pass first, so that the picture shows the tips alone.
    runSeconds(10);
    spawnTip("5");
    EXPECT_EQ(textAt("tipStatus"), "1 shown of 1");
    // The status counts shown tips against all that are held. Priority 2 waits behind 5, giving 1
    // of 2; 9 then hides 5, giving 1 of 3; a second 9 ties with the first, so both show, giving 2
    // of 4.
    spawnTip("2");
    EXPECT_EQ(textAt("tipStatus"), "1 shown of 2");
    spawnTip("9");
    EXPECT_EQ(textAt("tipStatus"), "1 shown of 3");
    EXPECT_TRUE(showsText("Priority 9"));
    EXPECT_FALSE(showsText("Priority 5"));
    spawnTip("9");
    EXPECT_EQ(textAt("tipStatus"), "2 shown of 4");
    checkLooks("DeveloperAidsScene_tips");

    // Tapping the front tips away brings the one that waited behind them.
    for (int shown = 0; shown < 2; ++shown) {
        // The list is fetched anew on each pass, and the wait outlasts the hiding time, so the
        // second tap meets the other tip and not the one already leaving. Priorities 5 and 2 then
        // remain, and only 5 shows.
        tap(shownTips().front());
        runSeconds(TutorialTip::HideSeconds + 0.1f);
    }
    EXPECT_EQ(textAt("tipStatus"), "1 shown of 2");
    EXPECT_TRUE(showsText("Priority 5"));

    tap("clearTipsButton");
    runFrames(2);
    EXPECT_EQ(textAt("tipStatus"), "0 shown of 0");
}

/// The pages of the service panel that show.
List<ServiceScene::CheatCategory> shownPages() {
    List<ServiceScene::CheatCategory> shown;
    for (const Ref<CheatCategoryLayout>& page :
         SceneObject::findOfType<ServiceScene>()->getComponentsInChildren<CheatCategoryLayout>(true)) {
        // The search takes in inactive pages too, hence this filter.
        if (page->object()->activeSelf()) {
            shown.push_back(page->Category);
        }
    }
    return shown;
}

// The service panel opens from the aids, shows one page at a time, and starts from what the player has.
TEST_F(DeveloperAidsScreen, TheServicePanelShowsThePageOfTheChosenCategory) {
    EXPECT_FALSE(objectAt("sendMsgBtn")->getComponent<Button>()->interactable());
    tap("seriveSceneBtn");
    waitUntil([this] { return screenName() == "ServiceScene" && canTap("cheatCategories"); }, 60);
    // Comparing whole lists also fails if a second page is left open beside the right one.
    EXPECT_EQ(shownPages(), List<ServiceScene::CheatCategory>{ServiceScene::CheatCategory::Regions});

    tap("cheatCategories");
    runFrames(2);
    tap("cheatCategories/_list/Options/Resources");
    runFrames(2);
    EXPECT_EQ(shownPages(), List<ServiceScene::CheatCategory>{ServiceScene::CheatCategory::Resources});
    EXPECT_EQ(textAt("cheatCategories/_caption"), "Resources");
    EXPECT_EQ(objectAt("goldAmount")->getComponent<InputField>()->text(),
              std::to_string(standin().player()["wealth"]["gold"].get<int>()));
}

} // namespace
} // namespace tw
