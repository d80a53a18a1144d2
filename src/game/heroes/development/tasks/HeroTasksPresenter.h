#pragma once

#include "base/Object.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"

namespace tw {

struct HeroTaskData;
struct PlayerHero;

/// Opens the heroes' tasks.
class HeroTasksPresenter : public virtual Object {
public:
    HeroTasksPresenter();

    /// Whether that tab of the preparation window offers the hero for the task.
    static bool meetsTabAndRequirement(BattlePrepareWindow::Tabs tab, const Ptr<PlayerHero>& hero,
                                       const HeroTaskData& task);
};

} // namespace tw
