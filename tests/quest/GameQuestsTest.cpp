#include "game/quest/IQuestLibrary.h"
#include "game/quest/actions/QuestKinds.h"
#include "support/game/ModelTest.h"

#include <array>

namespace tw {
namespace {

/// Kinds that none of the game's own quests uses yet.
constexpr std::array<const char*, 0> kUnusedKinds{};

using GameQuestsTest = ModelTest;

/// Every kind that a quest can name is used by one of the game's own quests, so that none is built for nothing and
/// each is played where a player meets it; and a kind that a quest starts using leaves the table above.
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
    const std::set<std::string> unused(std::begin(kUnusedKinds), std::end(kUnusedKinds));
    for (const QuestKinds::Row& kind : QuestKinds::all()) {
        if (unused.contains(kind.key)) {
            EXPECT_FALSE(used.contains(kind.key)) << kind.key << " is used now: take it out of the table";
        } else {
            EXPECT_TRUE(used.contains(kind.key)) << kind.key << " is used by none of the game's quests";
        }
    }
}

} // namespace
} // namespace tw
