#include "game/data/quests/IQuestLibrary.h"
#include "game/quest/actions/QuestKinds.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using GameQuestsTest = ModelTest;

/// Every kind that a quest can name is used by one of the game's own quests, so that none is built for nothing and
/// each is played where a player meets it.
TEST_F(GameQuestsTest, EveryKindIsUsedByTheGamesQuests) {
    std::set<std::string> used;
    for (const Ptr<QuestTemplate>& quest : service<IQuestLibrary>()->getAllQuests()) {
        for (const auto& [nodeId, node] : quest->nodes) {
            for (const QuestActionLists* lists : {&node->init, &node->exit}) {
                for (const auto& [listName, entries] : *lists) {
                    for (const GOQuestActionData& entry : entries) {
                        used.insert(entry.actionDataName);
                    }
                }
            }
        }
    }
    // These only say that they are deprecated, for quests from elsewhere that still name them; the game's own use none.
    const std::set<std::string> deprecated{"open_otherui_trigger", "close_otherui_trigger", "show_tooltip"};
    for (const QuestKinds::Row& kind : QuestKinds::all()) {
        EXPECT_NE(used.contains(kind.key), deprecated.contains(kind.key))
            << kind.key << (deprecated.contains(kind.key) ? " is deprecated" : " is used by none of the game's quests");
    }
}

} // namespace
} // namespace tw
