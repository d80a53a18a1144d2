#pragma once

// The kinds of the "server" lists that other code looks for. The rest are only read, in ServerKinds.cpp.

#include "game/quest/actions/BaseActionData.h"

namespace tw {

/// Turns a global flag on or off.
struct FlagChangeActionData : ServerActionData {
    std::string id;
    bool activate = false;

    TW_RECORD(FlagChangeActionData, BaseActionData);
};

struct MissionStartAction : ServerActionData {
    std::string mission_id;

    TW_RECORD(MissionStartAction, BaseActionData);
};

} // namespace tw
