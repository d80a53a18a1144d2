/*
 * Checks the shipped assets: one test reports each fault that Assets::checkAll finds, the other
 * looks for the badge containers in a fixed list of templates. Both install the game's components
 * before they touch an asset.
 */
#include "app/Components.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace tw {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, EveryFileLoads) {
    installGameComponents();
    // ADD_FAILURE does not stop the test, so one run lists all the faults found.
    for (const std::string& fault : Assets::checkAll()) {
        ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// Each object that the game makes a badge holder finds its badge container in its template: without one the badge
/// never shows, and only a log line says why.
TEST_F(ContentTest, EveryBadgeHolderHasItsContainer) {
    // An entry that names no container gets the usual one. QuestItem and HeroTaskItem appear twice
    // because their root and their button each hold a badge, told apart by the container's name.
    struct Holder {
        const char* templatePath;
        const char* holder; ///< below the template's root; empty for the root itself
        const char* container = "NotificationContainer";
    };
    const Holder holders[] = {
        {"GUI/Panels/StatsPanel", "backButton"},
        {"GUI/Widgets/TransitionSubbutton", ""},
        {"Kit/Tab", ""},
        {"GUI/Dialogs/QuestsWindow", "_progressClaimButton"},
        {"GUI/Widgets/QuestItem", "", "NotificationNewContainer"},
        {"GUI/Widgets/QuestItem", "_claimButton"},
        {"GUI/Widgets/AchievementItem", "claimBtn"},
        {"GUI/Widgets/FactionEvent/RewardItem", "_claimBtn"},
        {"GUI/Widgets/FactionEvent/Tab", ""},
        {"ClanWar/BossBody", "", "NotificationNewContainer"},
        {"ClanWar/Screen", "_chatButton"},
        {"Map/Labels/Boss", ""},
        {"Map/Labels/Encounter", ""},
        {"Map/Labels/PvPBuilding", ""},
        {"Map/Labels/Region", ""},
        {"Map/Labels/Weekly", ""},
        {"GUI/Widgets/SiteItemBuildingAvailable", "", "NotificationBuildingContainer"},
        {"Map/Buttons/Column", "_chatButton"},
        {"Map/Buttons/Column", "_clanWarButton"},
        {"Map/Buttons/Event", ""},
        {"GUI/Dialogs/BattlePassWindow", ""},
        {"GUI/Widgets/BattlePassGoal", ""},
        {"GUI/Widgets/DailyRewardItem", "_claimButton"},
        {"GUI/Widgets/DailyRewardItem", "_startButton"},
        {"GUI/Widgets/Shop/ShopCategory", ""},
        {"GUI/Widgets/HeroTaskItem", "", "NotificationNewContainer"},
        {"GUI/Widgets/HeroTaskItem", "_claimButton"},
        {"GUI/Widgets/HeroCollectionCarouselHeroPortrait", ""},
        {"GUI/Dialogs/BattlePrepareWindow", "SmallCard"},
    };
    installGameComponents();
    for (const Holder& entry : holders) {
        SCOPED_TRACE(std::string(entry.templatePath) + "/" + entry.holder);
        const Ptr<SceneObject> root = Assets::find<SceneObject>(entry.templatePath);
        // A missing template or holder ends the whole test, leaving later entries unchecked, while
        // a missing container is noted and the loop goes on.
        ASSERT_TRUE(root);
        // An empty name must not reach the search, as it means the root itself. The explicit Ref
        // gives both branches one type.
        const Ref<SceneObject> holder = *entry.holder ? root->findDescendant(entry.holder) : Ref<SceneObject>(root);
        ASSERT_TRUE(holder);
        // The search starts at the holder, so a container elsewhere in the template does not
        // count.
        EXPECT_TRUE(holder->findDescendant(entry.container)) << "no " << entry.container;
    }
}

} // namespace
} // namespace tw
