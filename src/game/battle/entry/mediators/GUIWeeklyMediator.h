#pragma once

#include "base/Ptr.h"

namespace tw {

class ILog;
struct BattleFlowParameters;
struct MapObjectWeekly;

/// Takes the player through the day's battle of the weekly confrontation, from the moment it is made.
class GUIWeeklyMediator : public virtual Object {
public:
    GUIWeeklyMediator(Ptr<ILog> log, Ptr<MapObjectWeekly> mapObjectWeekly, Ptr<BattleFlowParameters> battleParameters);
};

} // namespace tw
