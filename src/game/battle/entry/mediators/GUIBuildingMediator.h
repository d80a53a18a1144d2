#pragma once

#include "base/Delegate.h"

#include <string>

namespace tw {

struct BattleFlowParameters;

/// Takes the player through an attack on a site.
class GUIBuildingMediator : public virtual Object {
public:
    void initBattle(const std::string& buildingType, const Ptr<BattleFlowParameters>& parameters,
                    Action<> onBattleStart);
};

} // namespace tw
