#pragma once

#include "game/core/factory/BasicFactory.h"
#include "game/core/ioc/TheGame.h"
#include "game/quest/actions/BaseAction.h"

namespace tw {

/// The table of the kinds that a quest file can name, in place of a mark on each class. A family of kinds is one file
/// of kinds/ with one function that adds its rows, listed in QuestKinds.cpp:
///
///     void addFlowKinds(QuestKinds& kinds) {
///         kinds.client<DelayActionData, DelayAction>("delay");
///         kinds.server<CounterActionData>("counter");
///     }
class QuestKinds {
public:
    struct Row {
        std::string key;
        Ptr<BaseActionData> (*makeData)() = nullptr;
        Ptr<BaseAction> (*makeAction)() = nullptr; // null for a kind of the server
    };

    static const List<Row>& all();

    /// The action's constructor takes the services that it needs.
    template <class Data, class ClientAction>
    void client(std::string key) {
        server<Data>(std::move(key));
        _rows.back().makeAction = []() -> Ptr<BaseAction> { return IoCHelper::instantiate<ClientAction>(); };
    }

    template <class Data>
    void server(std::string key) {
        _rows.push_back({std::move(key), []() -> Ptr<BaseActionData> { return make<Data>(); }, nullptr});
    }

private:
    List<Row> _rows;
};

/// Makes the empty data record of a key.
class QuestActionsDataFactory final : public BasicFactory<BaseActionData> {
public:
    QuestActionsDataFactory();
};

/// Makes the action of a key; nothing for a kind of the server.
class QuestActionsFactory final : public BasicFactory<BaseAction> {
public:
    QuestActionsFactory();
};

} // namespace tw
