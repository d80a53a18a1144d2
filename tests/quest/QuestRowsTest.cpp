#include "engine/scene/SceneObject.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/quest/windows/QuestsWindow.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using QuestRows = ScriptedScreenTest;

// The list gives a row to another quest as it scrolls and as quests are claimed: a row that shows a claimed quest keeps
// no badge of the new quest that it showed before, which left a red "!" on a quest with nothing to claim.
TEST_F(QuestRows, ARowGivenToAClaimedQuestKeepsNoBadgeOfTheQuestBefore) {
    startGame("{'quests.current': {'dq_open_chests': {'status': 2, 'nodes': {'count': {'results': {'0': {'count': "
              "0}}}}}, 'dq_finish_any_encounter.status': 4}}");
    service<IGUINotificationAggregator>()->notificationsForTypeAdd(NotificationType::QuestNew, {"dq_open_chests"});
    const Ref<QuestItem> row = service<IGUILoader>()->loadWidget<QuestItem>();
    const auto badged = [&] {
        return row->object()->getComponentsInChildren<NotificationWidget>().any(
            [](const Ref<NotificationWidget>& badge) { return badge->object()->activeInHierarchy(); });
    };
    row->Init(service<IQuestsModel>()->wrapQuest("dq_open_chests"));
    runFrames(2);
    ASSERT_TRUE(badged()) << "the new quest is marked";
    row->Init(service<IQuestsModel>()->wrapQuest("dq_finish_any_encounter"));
    runFrames(2);
    EXPECT_FALSE(badged()) << "the claimed quest has nothing new and nothing to claim";
}

} // namespace
} // namespace tw
