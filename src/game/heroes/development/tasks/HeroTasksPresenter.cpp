#include "game/heroes/development/tasks/HeroTasksPresenter.h"

#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"

namespace tw {

bool HeroTasksPresenter::meetsTabAndRequirement(BattlePrepareWindow::Tabs tab, const Ptr<PlayerHero>& hero,
                                                const HeroTaskData& task) {
    const bool fitsTab = PlayerHeroExtension::isEffective(hero) == (tab == BattlePrepareWindow::Tabs::Effective);
    const auto fitsSlot = [&](const Ptr<HeroRequirement>& slot) {
        return HeroRequirementExtension::meets(*hero, *slot);
    };
    return fitsTab && task.team.any(fitsSlot) && !PlayerHeroExtension::isOnRentOrHire(hero);
}

} // namespace tw
