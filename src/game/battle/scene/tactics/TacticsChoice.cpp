/*
 * Runs the player's choice of a tactic and shows which tactic each side has in force. The icons
 * are made once and then reused: opening the list fills as many as there are tactics, and a press
 * or a timeout both end in the same closing step. That step reports the result once, hides the
 * list and shows the choice as the player's current tactic. The open flag and the copy of the
 * offered tactics link the opening to the closing.
 */
#include "game/battle/scene/tactics/TacticsChoice.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/battle/scene/tactics/TacticIcon.h"
#include "game/gui/controls/animation/MotionBehaviours.h"

namespace tw {
namespace {

// Its animator starts afresh with each showing.
void showChoice(TacticIcon& icon, const Ptr<BattleTacticExtension>& tactic) {
    // The icon template must carry a GUIInfoTactic and an Animator, as both are used here without
    // a check.
    const Ref<GUIInfoTactic> info = icon.getComponent<GUIInfoTactic>();
    icon.hide();
    info->hideAllInfo();
    if (tactic) {
        icon.show(tactic->TacticName, tactic->Level);
        info->setTactic(tactic);
    } else {
        icon.show();
    }
    icon.getComponent<Animator>()->setTrigger(tactic ? TacticsChoice::tacticBackAppearedTrigger
                                                     : TacticsChoice::normalBackAppearedTrigger);
}

} // namespace

TW_FIELDS(TacticsChoice, _iconTemplate, tacticsPlaceholder, currentTacticPlayer, currentTacticEnemy);

void TacticsChoice::whenCreated() {
    const List<Ptr<Sprite>> sprites = Assets::findAll<Sprite>(TacticIcon::IconPath);
    tacticsPlaceholder->object()->parent()->setActive(false);
    // One icon more than maxTacticsCount, for the normal attack: ids run -1, 0, 1, 2, and the last
    // three index the offered tactics.
    for (int index = 0; index <= maxTacticsCount; ++index) {
        const Ref<TacticIcon> icon = createIcon(tacticsPlaceholder, sprites);
        icon->object()->setName(format("Tactic{0}", index));
        icon->tacticId = index - 1;
        icon->interactable = true;
        icon->onUseTactic += bind(this, &TacticsChoice::selectTactic);
        _tacticIcons.push_back(icon);
    }
    _playerIcon = createIcon(currentTacticPlayer, sprites);
    _enemyIcon = createIcon(currentTacticEnemy, sprites);
    for (const Ref<TacticIcon>& icon : {_playerIcon, _enemyIcon}) {
        icon->getComponent<GUIInfoTactic>()->hideAllInfo();
    }
}

Ref<TacticIcon> TacticsChoice::createIcon(ObjectArg parent, const List<Ptr<Sprite>>& sprites) {
    const Ref<TacticIcon> icon = instantiate(_iconTemplate, parent);
    // The shared list spares each icon its own search for the sprites.
    icon->setIconsCache(sprites);
    icon->hide();
    return icon;
}

void TacticsChoice::showTactics(const List<Ptr<BattleTacticExtension>>& tacticsData) {
    _tacticShowed = true;
    _tacticsData = tacticsData;
    const Ref<SceneObject> panel = tacticsPlaceholder->object()->parent();
    // Switched off first, so that a panel that is already open also begins its showing anew.
    panel->setActive(false);
    panel->setActive(true);
    growGrid(std::min(tacticsData.count(), maxTacticsCount) + 1);
    for (const Ref<TacticIcon>& icon : _tacticIcons) {
        // With two tactics, ids -1, 0 and 1 are shown and 2 is hidden; with none, -1 is still
        // below the count and the normal attack remains.
        if (icon->tacticId < tacticsData.count()) {
            showChoice(*icon, icon->tacticId < 0 ? nullptr : tacticsData[icon->tacticId]);
        } else {
            icon->hide();
        }
    }
}

void TacticsChoice::growGrid(int rows) {
    const GridLayoutGroup& grid = *tacticsPlaceholder;
    const Ref<RectTransform> rect = RectTransform::of(tacticsPlaceholder);
    const float width = rect->size().x;
    // Gaps lie only between rows: three rows of 100 with spacing 10 and padding 5 above and below
    // give 10 + 20 + 300 = 330.
    const float height = grid.padding().top + grid.padding().bottom + grid.spacing().y * static_cast<float>(rows - 1) +
                         grid.cellSize().y * static_cast<float>(rows);
    const Ptr<SizeDelta> growth = grid.getComponent<Animator>()->getBehaviour<SizeDelta>();
    growth->target = rect;
    growth->start = {width, 0};
    growth->end = {width, height};
    // Set at once, so the grid does not stand at its former height until the animation takes over.
    rect->setSizeDelta(growth->start);
}

void TacticsChoice::endChoice(int id, bool chosen) {
    // Closed first: a listener may stop the shot, which times the choice out.
    if (!std::exchange(_tacticShowed, false)) {
        return;
    }
    // Taken before the event, because a listener could replace _tacticsData. An id of zero or more
    // must lie within the offered tactics.
    const Ptr<BattleTacticExtension> tactic = id < 0 ? nullptr : _tacticsData[id];
    onTacticSelected(id, chosen);
    for (const Ref<TacticIcon>& icon : _tacticIcons) {
        icon->hide();
    }
    tacticsPlaceholder->object()->parent()->setActive(false);
    showCurrentTactic(tactic, true);
}

void TacticsChoice::showCurrentTactic(const Ptr<BattleTacticExtension>& tacticData, bool isPlayer) {
    const Ref<TacticIcon>& icon = isPlayer ? _playerIcon : _enemyIcon;
    const Ref<GUIInfoTactic> info = icon->getComponent<GUIInfoTactic>();
    // Its animator starts afresh with each showing.
    icon->hide();
    if (tacticData) {
        info->setTactic(tacticData);
        if (!isPlayer) {
            // The enemy's side shows just the icon, so the panel is narrowed again after setTactic
            // has filled it.
            info->hideAllInfo();
        }
        icon->show(tacticData->TacticName, tacticData->Level);
    } else {
        if (isPlayer) {
            info->hideAllInfo();
        }
        icon->show();
    }
    if (isPlayer) {
        icon->getComponent<Animator>()->setTrigger(tacticData ? tacticBackAppearedTrigger : normalBackAppearedTrigger);
    }
    const Vec2 corner{isPlayer ? 0.0f : 1.0f, 0};
    const Ref<RectTransform> rect = RectTransform::of(icon);
    // Anchors and pivot share one bottom corner, left for the player and right for the enemy, so a
    // zero position sets the icon flush into it.
    rect->setAnchors(corner, corner);
    rect->setPivot(corner);
    rect->setAnchoredPosition({});
}

void TacticsChoice::hideCurrentTactic(bool hideBack) {
    for (const Ref<TacticIcon>& icon : {_playerIcon, _enemyIcon}) {
        // Both references are empty until whenCreated has run.
        if (icon) {
            icon->hide();
        }
    }
    if (hideBack) {
        // This hides the grid itself, while showTactics activates only its parent, so a later
        // opening does not bring the list back.
        tacticsPlaceholder->object()->setActive(false);
    }
}

} // namespace tw
