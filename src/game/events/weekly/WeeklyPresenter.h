#pragma once

#include "base/List.h"
#include "game/battle/entry/mediators/IGUIMediatorState.h"

namespace tw {

struct GOHero;
struct MapObjectWeekly;

/// Shows the window of the weekly confrontation.
class WeeklyPresenter : public IGUIMediatorState {
public:
    /// Without enemies it shows placeholders.
    void init(const Ptr<MapObjectWeekly>& mapObjectWeekly, const List<Ptr<GOHero>>& enemies);
};

} // namespace tw
