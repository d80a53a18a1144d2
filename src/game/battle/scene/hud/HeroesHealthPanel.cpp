/*
 * Keeps a `PortraitMeta` for each portrait and lays the row out from the positions held there. An
 * arranging pass only renumbers the metas; `animateNewTurn` or `updatePortraitsPositions` then
 * turns the numbers into places and starts a move routine for each portrait. Damage numbers work
 * in two steps as well: `updateHealth` marks the meta, and `sortDamage` reads and clears the mark.
 * `init` has to come before the first portrait is made from the template.
 */
#include "game/battle/scene/hud/HeroesHealthPanel.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/engine/steps/Damage.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {
namespace {

constexpr float kHealthSeconds = 0.55f;

} // namespace

TW_TABLE(HeroesHealthPanel) {
    TW_MEMBERS(portraitsSpace, damageOffset, isInitiativePanel);
    // Optional, because an initiative panel returns from `addPortrait` before it reads the slots.
    TW_OPTIONAL(portraitPositions);
}

void HeroesHealthPanel::init(Ptr<IResourceManager> resourceManager) {
    _resourceManager = std::move(resourceManager);
}

Ref<BattlePortrait> HeroesHealthPanel::addPortrait(int heroId, const std::string& heroName, float heroMaxHealth,
                                                   float heroCurrentHealth, HeroSide side,
                                                   const std::string& heroAbility, bool factionBuffActive,
                                                   const std::string& appendId) {
    // Looked up before the new portrait is registered, while the id can still only lead to an
    // older one.
    const Ref<BattlePortrait> earlier = getPortraitById(heroId);
    const Ref<BattlePortrait> portrait =
        instantiate(*_resourceManager->getResource<SceneObject>(PortraitPath), object())
            ->getComponent<BattlePortrait>();
    portrait->setName(format("BattlePortrait-{0}id_{1}", isInitiativePanel ? "initiative-" : "", appendId));
    portrait->heroId = heroId;
    portrait->setImageName(heroName);
    portrait->setMaxHealth(heroMaxHealth);
    // A second portrait of the same hero takes over the health the first one shows, and
    // `heroCurrentHealth` goes unused.
    if (earlier) {
        portrait->setHealthValue(earlier->getHealthValue());
    } else {
        portrait->updateHealthBar(heroCurrentHealth, 0);
    }
    portrait->setSide(side == HeroSide::Player);
    portrait->changeBuffsCount(0);
    portrait->changeDebuffsCount(0);
    portrait->changeSpecialIconVisible(false);
    portrait->setFactionBuff(factionBuffActive);
    if (const Ptr<Sprite> icon = Assets::find<Sprite>(format(SpecialIconsPath, heroAbility))) {
        portrait->setSpecialIcon(icon);
    }
    addPortrait(heroId, side, portrait);
    return portrait;
}

void HeroesHealthPanel::addPortrait(int heroId, HeroSide side, const Ref<BattlePortrait>& portrait) {
    const auto meta = make<PortraitMeta>();
    meta->heroId = heroId;
    meta->side = side;
    meta->portrait = portrait;
    _portraits.push_back(meta);
    // `portraitDestroyAnim` unsubscribes with the same object and method, so change both places
    // together.
    portrait->onAnimateDestroy += bind(this, &HeroesHealthPanel::portraitDestroyAnim);
    if (isInitiativePanel) {
        // A new portrait starts at the row's left end, from where the first layout slides it to its place. Our
        // interface's world origin is the middle of the screen, not its corner, so no world position is forced.
        return;
    }
    // The empty slots are gathered before the loop, and the portrait passes through each of them
    // and stays in the last. With three free slots the first portrait ends in slot 2 and the next
    // in slot 1. Without a free slot it keeps the parent it has.
    for (const Ref<SceneObject>& slot : portraitPositions.filter([](const auto& at) { return !at->childCount(); })) {
        portrait->object()->setParent(slot, false);
        portrait->transform()->setLocalPosition({});
    }
}

void HeroesHealthPanel::clearPortraits() {
    // Both lists are emptied before anything is destroyed, so a call back into the panel meanwhile
    // finds no portrait half removed. Portraits that left the row earlier wait in the trash list
    // and go here too.
    for (const Ptr<PortraitMeta>& meta : std::exchange(_portraits, {})) {
        _trashPortraits.push_back(meta->portrait ? meta->portrait->object() : nullptr);
    }
    for (const Ref<SceneObject>& portrait : std::exchange(_trashPortraits, {})) {
        if (portrait) {
            portrait->destroy();
        }
    }
}

void HeroesHealthPanel::portraitDestroyAnim(Ref<BattlePortrait> portrait) {
    portrait->onAnimateDestroy -= bind(this, &HeroesHealthPanel::portraitDestroyAnim);
    _trashPortraits.push_back(portrait->object());
    // Matched by portrait and not by hero id, so another portrait of the same hero stays.
    // Positions are not renumbered: 0 and 2 remain after 1 leaves, and the layout closes the gap
    // because it uses only their order.
    _portraits.removeIf([&](const Ptr<PortraitMeta>& meta) { return meta->portrait == portrait; });
    updatePortraitsPositions();
}

Ptr<HeroesHealthPanel::PortraitMeta> HeroesHealthPanel::metaOf(int heroId) const {
    return _portraits.find([heroId](const Ptr<PortraitMeta>& meta) { return meta->heroId == heroId; });
}

List<Ptr<HeroesHealthPanel::PortraitMeta>> HeroesHealthPanel::inTurnOrder() const {
    // Copies the list but shares the metas, so `_portraits` keeps its order of creation while
    // changes to a meta are seen through both. A position of -1 sorts ahead of the acting hero.
    List<Ptr<PortraitMeta>> sorted = _portraits;
    sorted.sortBy([](const Ptr<PortraitMeta>& meta) { return meta->position; });
    return sorted;
}

Ref<BattlePortrait> HeroesHealthPanel::getPortraitById(int heroId) const {
    const Ptr<PortraitMeta> meta = metaOf(heroId);
    // Null also when the meta is still there but its portrait's object has gone.
    return meta ? meta->portrait : nullptr;
}

Ref<BattlePortrait> HeroesHealthPanel::getPortraitByPosition(int portraitPosition) const {
    const Ptr<PortraitMeta> found =
        _portraits.find([&](const auto& meta) { return meta->position == portraitPosition; });
    return found ? found->portrait : nullptr;
}

List<Ref<BattlePortrait>> HeroesHealthPanel::getBattlePortraits(HeroSide side) const {
    return _portraits.filter([side](const auto& meta) { return meta->side == side; }).map([](const auto& meta) {
        return meta->portrait;
    });
}

void HeroesHealthPanel::changePortraitPosition(int heroId) {
    // The loop doesn't stop at the first match: two portraits of one hero take two numbers, such
    // as 2 and 3. A meta without a portrait takes none, which leaves no hole in the order.
    for (const Ptr<PortraitMeta>& meta : _portraits) {
        if (meta->heroId != heroId || !meta->portrait) {
            continue;
        }
        // A portrait that keeps its place keeps its history too, so a teleport already played is
        // not played again.
        if (meta->position != _portraitPosition) {
            meta->prevPosition = std::exchange(meta->position, _portraitPosition);
            meta->isTeleported = false;
        }
        ++_portraitPosition;
    }
}

// An active portrait has one indent of room on each side, which two active neighbours share.
void HeroesHealthPanel::updatePortraitsPositions() {
    // A panel switched off, as a skipped lesson leaves it, shows nothing and can run no move routine.
    if (!isActiveAndEnabled()) {
        return;
    }
    const List<Ptr<PortraitMeta>> sorted = inTurnOrder();
    float x = 0;
    bool previousActive = false;
    for (int index = 0; index < sorted.count(); ++index) {
        // A portrait whose object went before its destroy animation ended keeps its meta until then. It takes no
        // room of its own, but the one after it still lays out as a follower.
        if (!sorted[index]->portrait) {
            continue;
        }
        BattlePortrait& portrait = *sorted[index]->portrait;
        const float half = portrait.getPortraitWidth() / 2;
        // `x` is a portrait's centre, and the first stands at 0. With width 100, space 10 and an
        // indent of 20 from both, the second stands at 50 + 10 + 20 + 50 + 20 = 150, or at 130 if
        // the first is active.
        if (index > 0) {
            x += half + (previousActive ? 0 : portrait.getIndent());
        }
        startRoutine(movePortrait(sorted[index], x));
        // Those nearer the front are drawn over the later ones.
        portrait.object()->setAsFirstSibling();
        x += half + portraitsSpace + portrait.getIndent();
        previousActive = portrait.isPortraitActive();
    }
}

// The meta is held by value, so it outlives its removal from the list during the wait. The
// portrait may still go in that frame, hence the check after it.
Routine HeroesHealthPanel::movePortrait(Ptr<PortraitMeta> meta, float x) {
    co_await nextFrame;
    if (!meta->portrait) {
        co_return;
    }
    // True once for a hero sent back from the front: going from 0 to 3 teleports, and later
    // layouts of the same order slide. A new portrait goes from -1 to its first place, so it
    // slides too.
    const bool hasJustActed = meta->prevPosition == 0 && meta->position >= 1 && !meta->isTeleported;
    if (hasJustActed) {
        meta->isTeleported = true;
        meta->portrait->animateTeleport(x, 0);
    } else {
        meta->portrait->animateTranslate(x, 0);
    }
}

void HeroesHealthPanel::animateNewTurn(const List<int>& defendersId) {
    for (const Ptr<PortraitMeta>& meta : _portraits) {
        if (!meta->portrait) {
            continue;
        }
        BattlePortrait& portrait = *meta->portrait;
        const bool isAttacker = meta->position == 0;
        // The acting hero is never marked as a target, even when its own id is among the
        // defenders.
        const bool isDefender = !isAttacker && defendersId.contains(meta->heroId);
        portrait.toggleActive(isDefender);
        if (isAttacker || isDefender) {
            portrait.saturate();
        } else {
            portrait.toggleActiveSelector(false);
            // A hero whose special is ready keeps its colour, to be found in the row.
            if (!meta->isSpecialActive) {
                portrait.desaturate();
            }
        }
        // Set before the layout below, which reads it to share the indents between neighbours.
        portrait.setIsPortraitActive(meta->isSpecialActive);
        portrait.animateScale(isAttacker);
    }
    updatePortraitsPositions();
}

void HeroesHealthPanel::updateHealth(int id, float newValue, const Ptr<Damage>& damage, bool isDeath, float heal) {
    const Ptr<PortraitMeta> meta = metaOf(id);
    const float fullDamage = damage ? damage->fullDamage() : 0;
    // With neither damage nor healing nothing is shown, and `newValue` and `isDeath` are not
    // applied either.
    if (!meta || (heal == 0 && fullDamage == 0)) {
        return;
    }
    const Ref<BattlePortrait> portrait = meta->portrait;
    portrait->updateHealthBar(newValue, kHealthSeconds);
    if (isDeath) {
        portrait->death();
    }
    // Healing 30 against damage 10 shows a heal of 20, and the portrait still shakes. Healing 10
    // against damage 30 shows the full 30 as damage, not the difference.
    const float netHeal = heal != 0 ? heal - fullDamage : 0;
    const bool isCrit = damage && damage->isCrit;
    portrait->showDamage(ceilToInt(netHeal > 0 ? netHeal : fullDamage), isCrit, netHeal > 0);
    if (fullDamage > 0) {
        portrait->shake(isCrit);
    }
    meta->showDamage = true;
}

void HeroesHealthPanel::sortDamage() {
    float height = 0;
    for (const Ptr<PortraitMeta>& meta : inTurnOrder()) {
        // Reading the mark clears it for the next step. With an offset of 40 and numbers on places
        // 0, 1 and 3, the heights are 0, 40 and 0, as the quiet portrait at 2 starts the stack
        // again.
        if (std::exchange(meta->showDamage, false)) {
            meta->portrait->raiseDamage(height);
            height += damageOffset;
        } else {
            height = 0;
        }
    }
}

void HeroesHealthPanel::changePortraitBuff(int id, int positiveCount, int negativeCount, bool isPoisoned,
                                           bool isStunned) {
    if (const Ref<BattlePortrait> portrait = getPortraitById(id)) {
        portrait->changeBuffsCount(positiveCount);
        portrait->changeDebuffsCount(negativeCount);
        portrait->setPoisoned(isPoisoned);
        portrait->setStunned(isStunned);
    }
}

void HeroesHealthPanel::showState(int portraitId, const std::string& stateName, bool isPoisonOrStun) {
    if (const Ref<BattlePortrait> portrait = getPortraitById(portraitId)) {
        portrait->showState(stateName, isPoisonOrStun);
    }
}

void HeroesHealthPanel::toggleSpecialActive(int id, bool isVisible) {
    if (const Ptr<PortraitMeta> meta = metaOf(id)) {
        meta->isSpecialActive = isVisible;
        // The icon stays while the next turn is the special ability, even if the player can't use
        // it now.
        meta->portrait->changeSpecialIconVisible(isVisible || meta->isSpecial);
        meta->portrait->setIsPortraitActive(isVisible);
    }
}

void HeroesHealthPanel::setPortraitSpecial(int portraitId, bool isSpecial) {
    const Ptr<PortraitMeta> meta = metaOf(portraitId);
    // Acts only on a change, so repeating the same value doesn't touch the portrait again.
    if (meta && std::exchange(meta->isSpecial, isSpecial) != isSpecial) {
        meta->portrait->changeSpecialIconVisible(isSpecial);
        meta->portrait->setSpecialActive(isSpecial);
    }
}

void HeroesHealthPanel::hideSpecialName(int portraitId) {
    if (const Ref<BattlePortrait> portrait = getPortraitById(portraitId)) {
        portrait->hideSpecialName();
    }
}

void HeroesHealthPanel::changeSpecialVisible(bool visible) {
    for (const Ptr<PortraitMeta>& meta : _portraits) {
        if (meta->portrait) {
            meta->portrait->toggleTacticVisible(visible);
        }
    }
}

} // namespace tw
