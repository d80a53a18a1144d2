#pragma once

#include "base/Record.h"

namespace tw {

/// The list that a kind is written for; also the names of a node's two lists.
enum class QuestActionType { client, server };
TW_ENUM(QuestActionType);

/// The data of one entry of an action list. A quest file gives the fields by position: a kind with one field takes
/// the bare value, the others a list.
struct BaseActionData : Record {
    virtual QuestActionType actionType() const { return QuestActionType::client; }

    /// False for a kind whose action lives on after its end report, until its node completes.
    virtual bool isActionAutoEnd() const { return true; }

    /// The names of the fields by position, with an empty name for a position that is passed over. By default the
    /// order of the field table, with a class's own fields before those of its base. Given as one list of names, the
    /// positions cannot repeat or be numbered wrong, so reading checks no numbering; only writing refuses a gap.
    virtual List<std::string> positions();
    /// Keeps the list form for a single field.
    virtual bool forceArray() const { return false; }
    /// False for a field that means nothing, given the others. It is then left out when the record is written.
    virtual bool fieldUsable(std::string_view /*field*/) const { return true; }

    Ptr<BaseActionData> Clone();

    TW_RECORD(BaseActionData);
};

/// The data of a condition. When it holds, the list goes on at `trueCondition` and ends before `falseCondition`;
/// otherwise it goes on at `falseCondition`.
struct BaseConditionData : BaseActionData {
    int trueCondition = 0;
    int falseCondition = 0;

    TW_RECORD(BaseConditionData, BaseActionData);
};

/// The data of a kind that the client reads, and that only the server performs.
struct ServerActionData : BaseActionData {
    QuestActionType actionType() const override { return QuestActionType::server; }
};

} // namespace tw
