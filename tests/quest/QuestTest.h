#pragma once

#include "game/core/storage/IWritableStorage.h"
#include "game/data/quests/IQuestLibrary.h"
#include "support/game/ModelTest.h"

namespace tw {

/// A quest library that holds only what the test writes.
class QuestTest : public ModelTest {
protected:
    QuestTest() {
        service<IWritableStorage>()->writeText("quests.json", "{'dir': 'test_quests'}");
        // The shop's gifts, which stay those of the game's data, name quests that the folder of the test lacks.
        tolerateErrors("Quest with id quest_share_");
    }

    /// `members` are those of the quest's file, after its id.
    void writeQuest(const std::string& id, const std::string& members) {
        service<IWritableStorage>()->writeText("test_quests/" + id + ".json", "{'id': '" + id + "', " + members + "}");
        library->update();
    }

    const Ptr<IQuestLibrary> library = service<IQuestLibrary>();
};

} // namespace tw
