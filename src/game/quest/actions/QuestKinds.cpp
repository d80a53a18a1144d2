#include "game/quest/actions/QuestKinds.h"

#include "game/quest/actions/WaitingActions.h"

namespace tw {

// Each is defined in the file of kinds/ that bears its family's name. The kinds' editor data (menu paths, labels,
// field widths, tooltips) is not kept: the client edits no quest, it only reads and runs them.
void addBattleKinds(QuestKinds& kinds);
void addClientKinds(QuestKinds& kinds);
void addConditionKinds(QuestKinds& kinds);
void addFlowKinds(QuestKinds& kinds);
void addGestureKinds(QuestKinds& kinds);
void addInterfaceKinds(QuestKinds& kinds);
void addNavigationKinds(QuestKinds& kinds);
void addPassThroughKinds(QuestKinds& kinds);
void addPointerKinds(QuestKinds& kinds);
void addServerKinds(QuestKinds& kinds);
void addTutorialKinds(QuestKinds& kinds);
void addWorldKinds(QuestKinds& kinds);

const List<QuestKinds::Row>& QuestKinds::all() {
    static const QuestKinds table = [] {
        QuestKinds kinds;
        addBattleKinds(kinds);
        addClientKinds(kinds);
        addConditionKinds(kinds);
        addFlowKinds(kinds);
        addGestureKinds(kinds);
        addInterfaceKinds(kinds);
        addNavigationKinds(kinds);
        addPassThroughKinds(kinds);
        addPointerKinds(kinds);
        addServerKinds(kinds);
        addTutorialKinds(kinds);
        addWorldKinds(kinds);
        return kinds;
    }();
    return table._rows;
}

QuestActionsDataFactory::QuestActionsDataFactory() {
    for (const QuestKinds::Row& kind : QuestKinds::all()) {
        registerType(kind.key, kind.makeData);
    }
}

QuestActionsFactory::QuestActionsFactory() {
    for (const QuestKinds::Row& kind : QuestKinds::all()) {
        if (kind.makeAction) {
            registerType(kind.key, kind.makeAction);
        }
    }
    // A key without a data kind, so it is no row of the table of what quest files name.
    registerType("battle_action", []() -> Ptr<BaseAction> { return IoCHelper::instantiate<BattleAction>(); });
}

} // namespace tw
