#pragma once

#include "base/Json.h"
#include "game/quest/actions/BaseActionData.h"

namespace tw {

class ILog;

/// Between action data and its positional form in a quest file, where a truth value is 1 or 0, an enumeration a name,
/// and a `Ptr<Position2D>` the text "x;y". One converter serves one update of the quest library.
class ActionsDataConvertHelper final : public virtual Object {
public:
    static constexpr char LogTag[] = "ActionsDataConvertHelper";

    explicit ActionsDataConvertHelper(Ptr<ILog> log) : _log(std::move(log)) {}

    /// Missing elements leave their fields alone. Throws for an element of the wrong kind.
    void parse(BaseActionData& actionData, const Json& fileData, const std::string& questFileName);
    Json serialize(BaseActionData& actionData) const;

private:
    Ptr<ILog> _log;
    /// Only the first record of a class has its length checked, so that a stale export is not logged a hundred times.
    List<const ClassType*> _checkedClasses;
};

} // namespace tw
