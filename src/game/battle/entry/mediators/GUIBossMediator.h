#pragma once

#include "base/Ptr.h"

namespace tw {

struct BattleFlowParameters;

/// The way into a battle against the boss of a clan event.
class GUIBossMediator : public virtual Object {
public:
    static void open(const std::string& eventId, const Ptr<BattleFlowParameters>& battleParameters);
};

} // namespace tw
