#pragma once

#include "game/data/heroes/HeroEnums.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/IPrioritizedSorting.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class BattleStartButtons;
class FactionTacticElement;
class GUIInfoTactic;
class Text;
struct BattleTactic;
struct BattleTacticExtension;
struct GOHero;

/// The tactics that the team brings, and those of all factions. The battle can be started from here too.
class TacticsWindow : public GUIDialog, public ILockableView, public IPrioritizedSorting {
    TW_CLASS(TacticsWindow, GUIDialog);

    enum class Tabs { Faction, All };

    Event<GOHeroFaction> onFactionSelected;

    /// A group of several heroes is wider, and goes before those made earlier.
    /// A block of the heroes that bring one tactic; without the tactic, only the heroes.
    void createTacticGroup(const Ptr<BattleTacticExtension>& tactic, const List<Ptr<GOHero>>& heroes);
    /// Gives the blocks of several heroes more of the row.
    void changeGroupWidth();
    void updateAllFactions(const List<GOHeroFaction>& factions);
    /// Shows the faction's tactic at each level; without a table, only the faction.
    void selectFaction(GOHeroFaction faction, const std::string& tacticName, const Ptr<BattleTactic>& table);
    /// Makes the tabs; the team's own needs a hero.
    void init(int playerHeroCount);
    const Ref<BattleStartButtons>& startButtons() const { return _startButtons; }

    Ptr<LockableContainer> locker() const override;
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;
    SortingPriority sorting() const override { return SortingPriority::High; }

protected:
    void whenCreated() override;

private:
    void changeSelectedFaction(const std::string& selectedName);
    void tabChanges(Tabs currentTab);

    Ref<Button> prepareButton;
    Ref<BattleStartButtons> _startButtons;
    Ref<SceneObject> factionTactics;
    Ref<SceneObject> allTactics;
    Ref<FactionTacticElement> factionTactic;
    Ref<SceneObject> factionIconsList;
    Ref<SceneObject> factionIcon;
    Ref<GUIInfoTactic> infoTactic;
    Ref<SceneObject> tacticsList;
    Ref<Text> factionName;
    float largerGroupWidth = 2;
};
TW_ENUM(TacticsWindow::Tabs);

} // namespace tw
