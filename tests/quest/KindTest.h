#pragma once

#include "game/core/events/IEventDispatcher.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/quest/IQuestController.h"
#include "game/quest/actions/QuestKinds.h"
#include "support/game/ScreenTest.h"

namespace tw {

/// Runs one client list of the quest "q" on the stage. The lists leave a trace by completing the nodes "a" and "b",
/// which are reported like their own node "n":
///
///     run("{'level_received_trigger': 5}, {'node_end': 'a'}");
///     raise("level_up", 5);
///     EXPECT_EQ(completed, List<std::string>({"a", "n"}));
class KindTest : public ScriptedScreenTest {
protected:
    /// `screens` are entries of the scene map for screens of the test's own.
    explicit KindTest(std::initializer_list<std::string_view> screens = {}) {
        for (const std::string_view screen : screens) {
            mapScreen(screen);
        }
        service<IWritableStorage>()->writeText("quests.json", "{'dir': 'test_quests'}");
        startGame("{'quests.current.q.status': 2}");
        runner->init(make<QuestActionsFactory>());
        runner->onNodeComplete += [this](const std::string&, const std::string& node) { completed.push_back(node); };
    }
    ~KindTest() override { runner->shutdown(); }

    void run(const std::string& list) {
        runner->completeAllQuestNodes("q");
        service<IWritableStorage>()->writeText(
            "test_quests/q.json", "{'id': 'q', 'nodes': {'a': {}, 'b': {}, 'n.init.client': [" + list + "]}}");
        service<IQuestLibrary>()->update();
        completed.clear();
        runner->executeNode("q", "n", "init");
    }

    /// At once, as the interface raises its events.
    void raise(const std::string& event, const Payload& parameter = {}) {
        service<IEventDispatcher>()->executeEventImmediately(event, parameter);
    }

    /// The number of the kind's end reports in the log so far.
    int endsLogged(const std::string& kindClass) const {
        const std::string text = logText();
        const std::string line = "Action '" + kindClass + "' end";
        int count = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++count;
        }
        return count;
    }

    const Ptr<IQuestController> runner = service<IQuestController>();
    List<std::string> completed;
};

} // namespace tw
