/*
 * Shows the team's own tactics on one tab and a browser of all factions' tactics on the other. The
 * presenter creates the blocks and icons first; init then builds the tabs, which switch between
 * the two areas. An icon click only raises an event, and the details are drawn when selectFaction
 * is called in answer. Start buttons and their lock belong to a nested view to which the lock
 * calls are forwarded.
 */
#include "game/battle/entry/tactics/TacticsWindow.h"

#include "base/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/battle/entry/tactics/FactionTacticElement.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/core/scene/SceneObjectExtensions.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {
namespace {

// Levels listed for a selected faction, from 1 up to and including this one.
constexpr int kTacticLevels = 3;
constexpr float kUnselectedAlpha = 0.4f;

} // namespace

TW_ENUM_VALUES(TacticsWindow::Tabs, Faction, All);
TW_FIELDS(TacticsWindow, prepareButton, _startButtons, factionTactics, allTactics, factionTactic, factionIconsList,
          factionIcon, infoTactic, tacticsList, factionName, largerGroupWidth);

void TacticsWindow::whenCreated() {
    GUIDialog::whenCreated();
    prepareButton->onClick += bind(this, [this] { close(); });
}

void TacticsWindow::init(int playerHeroCount) {
    // Without heroes there are no blocks to show, so the faction tab is unavailable and only the
    // full list remains.
    const auto isAvailable = [playerHeroCount](Tabs tab) { return tab == Tabs::All || playerHeroCount > 0; };
    const auto tabs = TabPanel::createAfterDivider(this)->init<Tabs>(isAvailable, localization());
    // Subscribed before the refresh, so that a selection made during it is not missed.
    tabs->onSelected += bind(this, &TacticsWindow::tabChanges);
    tabs->refresh();
}

void TacticsWindow::tabChanges(Tabs currentTab) {
    factionTactics->setActive(currentTab == Tabs::Faction);
    allTactics->setActive(currentTab == Tabs::All);
    TryReady();
}

void TacticsWindow::createTacticGroup(const Ptr<BattleTacticExtension>& tactic, const List<Ptr<GOHero>>& heroes) {
    const Ref<FactionTacticElement> block = instantiate(factionTactic, factionTactics);
    block->object()->setActive(true);
    block->init(heroes, tactic);
    // Blocks of several heroes come first, the latest of them first, as they are made: no later sort is needed.
    if (heroes.count() > 1) {
        // Groups of 2, 1 and 3 heroes, created in that order, end up as 3, 2, 1: each larger block
        // goes to the front, and the single one stays where it was appended.
        block->object()->setSiblingIndex(0);
    }
}

// Works on the blocks present at the time of the call, so it has to follow the last
// createTacticGroup. Blocks of one hero keep the template's width.
void TacticsWindow::changeGroupWidth() {
    for (const Ref<FactionTacticElement>& block : factionTactics->getComponentsInChildren<FactionTacticElement>()) {
        if (block->heroCount() > 1) {
            block->getComponent<LayoutElement>()->setFlexibleWidth(largerGroupWidth);
        }
    }
}

void TacticsWindow::updateAllFactions(const List<GOHeroFaction>& factions) {
    for (const GOHeroFaction faction : factions) {
        const Ref<SceneObject> copy = instantiate(factionIcon, factionIconsList);
        // The name is the icon's key: changeSelectedFaction compares it with the same text form to
        // find the selected one.
        copy->setName(toString(faction));
        copy->setActive(true);
        const Ref<SceneObject> icon = SceneUtils::findChildRecursive(copy, "Icon");
        // Our faction icons live on the cards' faction sheet; there is no sheet of icons for this window alone.
        icon->getComponent<Image>()->setSprite(GUIConstant::factionSprite(faction));
        // The faction is captured by value, since the loop has moved on by the time of a click.
        icon->getComponent<Button>()->onClick += bind(this, [this, faction] { onFactionSelected(faction); });
    }
}

void TacticsWindow::selectFaction(GOHeroFaction faction, const std::string& tacticName,
                                  const Ptr<BattleTactic>& table) {
    SceneObjectExtensions::RemoveAllChildren(tacticsList);
    // Without a table the loop does not run: the list stays empty, while the faction's name and
    // icon are still updated.
    for (int level = 1; table && level <= kTacticLevels; ++level) {
        const Ref<GUIInfoTactic> panel = instantiate(infoTactic, tacticsList);
        panel->object()->setActive(true);
        panel->setTactic(make<BattleTacticExtension>(tacticName, table, level));
    }
    localization()->translate(factionName, faction);
    factionName->setColor(GUIConstant::factionColor(faction));
    changeSelectedFaction(toString(faction));
}

// Goes over all icons, so the previous selection is undone in the same pass. Each child needs an
// "Icon" with a CanvasGroup and a "Selector", as both are used unchecked.
void TacticsWindow::changeSelectedFaction(const std::string& selectedName) {
    for (const Ref<SceneObject>& child : factionIconsList->children()) {
        const bool selected = child->name() == selectedName;
        SceneUtils::findChildRecursive<CanvasGroup>(child, "Icon")->setAlpha(selected ? 1 : kUnselectedAlpha);
        SceneUtils::findChildRecursive(child, "Selector")->setActive(selected);
    }
}

Ptr<LockableContainer> TacticsWindow::locker() const {
    return _startButtons->locker();
}

void TacticsWindow::lockMe(const std::string& lockedText, LockReason reason) {
    // The window passes itself along with the text and the reason, while the lock is kept by the
    // start buttons, where locker() also finds it.
    _startButtons->lockMe(this, lockedText, reason);
}

void TacticsWindow::unlockMe() {
    _startButtons->unlockMe();
}

} // namespace tw
