/*
 * Stages the faction event window on its opening view and on its second stage, and the goal row by
 * itself in three states. The window cases fetch the store products before making the presenter.
 * The goal case lays the rows on a sheet, fills them by hand and checks which parts of each are
 * showing.
 */
#include "engine/ui/Text.h"
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/faction/views/FactionEventGoalItem.h"
#include "game/events/windows/EventPresenters.h"

namespace tw {
namespace {

// The case below finds the rows by these names, so they must stay the same in both places.
constexpr char kGoals[] = R"(  - name: Goals
    anchor: center
    size: [760, 600]
    VerticalLayoutGroup: {spacing: 32}
    children:
      - {name: Running, use: GUI/Widgets/FactionEvent/GoalItem}
      - {name: Locked, use: GUI/Widgets/FactionEvent/GoalItem}
      - {name: Met, use: GUI/Widgets/FactionEvent/GoalItem}
)";

Ptr<RecompenseHelper> gold(int amount) {
    const auto reward = make<RecompenseHelper>();
    reward->gold = amount;
    return reward;
}

} // namespace

GALLERY(FactionEventWindow) {
    Gallery::fetchStoreProducts();
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    runSeconds(2);
}

GALLERY_VARIANT(FactionEventWindow, SecondStage) {
    Gallery::fetchStoreProducts();
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    tap(tabOf("FactionEventWindow", "dialog/faction_event/stage_2/title"));
    runSeconds(2);
}

// A goal under way with its hero, one not open yet, and one met: the counter gives way to the lock and to the mark.
GALLERY(FactionEventGoalItem) {
    const Ref<SceneObject> sheet = showSheet("Goals", 1100, 860, kGoals);
    const auto goal = [&](const char* name) {
        return sheet->findDescendant(name)->getComponent<FactionEventGoalItem>();
    };
    // All three rows are looked up before any is filled, because init renames the row's object to
    // the goal's ident; a later search for Running would find nothing.
    const Ref<FactionEventGoalItem> running = goal("Running");
    const Ref<FactionEventGoalItem> locked = goal("Locked");
    const Ref<FactionEventGoalItem> met = goal("Met");
    // The goal of 6 given here and the count of 2 given to setValues make the label 2/6 that is
    // checked below.
    running->init("hero_faction_crit", 6, gold(2000), GOHeroFaction::tidewell, "bram");
    running->setValues(false, 2, false);
    locked->init("hero_dodge", 4, gold(2000), GOHeroFaction::tidewell, "pip");
    // The first flag locks the row: its progress is hidden and the lock shown.
    locked->setValues(true, 0, false);
    met->init("faction_male_block", 3, gold(1000), GOHeroFaction::eng, "");
    // The count has reached the goal, 3 of 3, and the last flag marks the row as met, which shows
    // the done icon and hides the reward.
    met->setValues(false, 3, true);
    runSeconds(1);
    EXPECT_EQ(running->object()->name(), "hero_faction_crit");
    EXPECT_EQ(running->object()->findDescendant("_label")->getComponent<Text>()->text(), "2/6");
    EXPECT_TRUE(running->object()->findDescendant("_progress")->activeSelf());
    EXPECT_FALSE(locked->object()->findDescendant("_progress")->activeSelf());
    EXPECT_TRUE(locked->object()->findDescendant("_lockIcon")->activeSelf());
    EXPECT_TRUE(met->object()->findDescendant("_doneIcon")->activeSelf());
    EXPECT_FALSE(met->object()->findDescendant("_rewardPanel")->activeSelf());
}

} // namespace tw
