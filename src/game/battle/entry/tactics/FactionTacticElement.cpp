/*
 * Shows one block of the tactics window: the faction's name in its colour, a portrait for each
 * hero, and the tactic's panel if there is one.
 */
#include "game/battle/entry/tactics/FactionTacticElement.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/data/heroes/GOHero.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {

TW_FIELDS(FactionTacticElement, factionName, portraitsPlaceholder, _portraitTemplate, tactic);

void FactionTacticElement::init(const List<Ptr<GOHero>>& heroes, const Ptr<BattleTacticExtension>& battleTactic) {
    // The list must hold at least one hero, as the first is read unchecked.
    const GOHeroFaction faction = heroes[0]->Faction;
    localization()->translate(factionName, faction);
    factionName->setColor(GUIConstant::factionColor(faction));
    for (const Ptr<GOHero>& hero : heroes) {
        const Ref<HeroPortrait> card = instantiate(_portraitTemplate, portraitsPlaceholder);
        // Switched on explicitly, so the copy shows even if the template itself is inactive.
        card->object()->setActive(true);
        HeroPortraitInitializingExtension::initFromCast(card, hero, HeroPortraitSize::Large);
        card->setInteractable(false);
    }
    // A null tactic hides the panel but leaves the heroes visible.
    tactic->object()->setActive(battleTactic != nullptr);
    if (battleTactic) {
        tactic->setTactic(battleTactic);
    }
}

bool FactionTacticElement::showsTactic() const {
    return tactic->object()->activeSelf();
}

// Counted from the portraits below the placeholder, not from a stored number, so it is meaningful
// only after init.
int FactionTacticElement::heroCount() const {
    return portraitsPlaceholder->getComponentsInChildren<HeroPortrait>().count();
}

} // namespace tw
