/*
 * Fills a hero card from a player hero, a battle hero or a template, and adjusts its gear, faction
 * buff, name and placement. initFromCast picks the overload by the record's type and then resizes
 * the card. Cards are reused, so the player fill brings back the stats and input that a
 * placeholder switched off, and the battle fill hides the experience and stamina rows. The card
 * itself holds the state; nothing is kept here between calls.
 */
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/server/IServerTime.h"

namespace tw::HeroPortraitInitializingExtension {
namespace {

using namespace PlayerHeroExtension;

// The level comes separately because a player hero keeps its own in l, while a battle hero's is in
// GOHero::Level.
void showStats(Card portrait, const GOHero& hero, int level) {
    portrait->setLevel(level);
    portrait->setRarity(hero.Rarity);
    portrait->setWeight(static_cast<float>(hero.Weight));
    portrait->setEnhancement(hero.EnhanceLevel, hero.Rarity);
}

void showSpecialGear(Card portrait, const Ptr<GOHero>& hero, bool isEnemyCard) {
    const Ptr<IGearModel> gear = service<IGearModel>();
    portrait->showSpecialGear(gear->wrapHeroGems(hero), gear->wrapHeroSkillBooks(hero), isEnemyCard, false);
}

/// The stamina row tints a recovering hero, and takes that tint off again.
void tint(Card portrait, const Hero& hero) {
    const float recovered = portrait->stamina ? portrait->stamina->recovered() : 1;
    // White is restored only when the stamina row holds no tint of its own: at 1 it has finished,
    // and below 0 it has no value yet. At 0.4 the row has coloured the card red by 0.6, and that
    // is left to it. A card without a row counts as 1.
    if (!isRecovering(hero) && (recovered == 1 || recovered < 0)) {
        portrait->colorize(Color::white(), 1);
    }
    // These run after the reset, so they have the last word, and the first state that matches
    // decides.
    if (isOpen(hero)) {
        portrait->colorize(Color::white(), levelProgressNormalized(hero));
    } else if (IsGone(hero)) {
        portrait->colorize(GUIConstant::ColorFreeze(), 1);
    } else if (IsBotParty(hero)) {
        const bool canFight = HasStaminaForBattle(hero, service<IHeroesLibrary>());
        portrait->colorize(canFight ? GUIConstant::ColorAutobotCrew() : Color::red(), 1);
    } else if (inLove(hero)) {
        portrait->colorize(GUIConstant::ColorInLove(), 0.5f);
    }
}

void showAddOns(Card portrait, bool shown) {
    if (portrait->experience) {
        portrait->experience->object()->setActive(shown);
    }
    if (portrait->stamina) {
        portrait->stamina->object()->setActive(shown);
    }
}

} // namespace

void initFrom(Card portrait, const Ptr<PlayerHero>& playerHero, bool marketHero) {
    // Null for an empty card and also for one that shows a battle hero or a template. It must be
    // read before hero is replaced.
    const Hero shown = portrait->hero.as<PlayerHero>();
    if (!shown || shown->id != playerHero->id) {
        portrait->resetAnimation();
    }
    const std::string imageBefore = portrait->imageName();
    if (portrait->hero && !shown) {
        // It may have been a placeholder.
        portrait->setInteractable(true);
        portrait->toggleAllStats(true);
        portrait->hideSquad();
    }
    const Ptr<GOHero>& goHero = playerHero->goHero;
    // Set before the rows update, since the stamina row reads its hero back from the card.
    portrait->hero = playerHero;
    portrait->setImageName(goHero->HeroName);
    showStats(portrait, *goHero, playerHero->l);
    tint(portrait, playerHero);
    setName(portrait, playerHero);
    // Another hero is one with another picture: a hire of a hero the card showed keeps its add-ons running.
    const bool changed = portrait->imageName() != imageBefore;

    // Switched on before the updates, because the stamina row's update returns early while its
    // object is inactive.
    showAddOns(portrait, true);
    if (portrait->experience) {
        portrait->experience->update(changed);
    }
    if (portrait->stamina) {
        // True makes the stamina row repeat its first-time setup. Going from id "a1" to id "b2"
        // with the same picture gives false, although the card's animation was reset above.
        portrait->stamina->update(changed);
    }
    portrait->setMercInfo(isHire(playerHero), timeUntilHire(playerHero, service<IServerTime>()));
    updateGear(portrait, playerHero, marketHero, false);
    updateFactionBuff(portrait, goHero);
}

void initFrom(Card portrait, const Ptr<GOHero>& goHero) {
    const Ptr<GOHeroUnknownPack> pack = goHero.as<GOHeroUnknownPack>();
    const bool known = !pack && !goHero.as<GOHeroUnknown>();
    portrait->resetAnimation();
    portrait->hero = goHero;
    portrait->setImageName(goHero->HeroName);
    portrait->setInteractable(known);
    portrait->toggleAllStats(known);
    portrait->hideSquad();
    if (known) {
        showStats(portrait, *goHero, goHero->Level);
        // A list card may have shown a tinted player hero before; a battle hero has no state to tint.
        portrait->colorize(Color::white(), 1);
        portrait->showGear(goHero->GearLevel, GearStatus::None, false);
        showSpecialGear(portrait, goHero, true);
    } else {
        portrait->removeMaterial();
    }
    if (pack) {
        portrait->showSquad(pack->packNum);
    }
    setName(portrait, goHero->HeroName);
    // The stamina row accepts only a PlayerHero and would find no hero here, so it is hidden
    // rather than updated.
    showAddOns(portrait, false);
    portrait->setMercInfo(goHero->Expired_at != 0, timeUntilHire(goHero, service<IServerTime>()));
    updateFactionBuff(portrait, goHero);
}

void initFrom(Card portrait, const Ptr<GOHeroTemplate>& templateHero) {
    portrait->resetAnimation();
    portrait->hero = templateHero;
    portrait->setImageName(templateHero->ident);
    setName(portrait, templateHero->ident);
}

// A cast gives null for a record of another type, which passes it on to the next branch. The
// placeholders of hidden enemies are GOHero records, so they take the second one.
void initFromCastWithoutResize(Card portrait, const Ptr<Record>& hero) {
    if (const Hero playerHero = hero.as<PlayerHero>()) {
        initFrom(portrait, playerHero);
    } else if (const Ptr<GOHero> goHero = hero.as<GOHero>()) {
        initFrom(portrait, goHero);
    } else if (const Ptr<GOHeroTemplate> templateHero = hero.as<GOHeroTemplate>()) {
        initFrom(portrait, templateHero);
    } else {
        throw Error("unknown hero data type");
    }
}

void initFromCast(Card portrait, const Ptr<Record>& hero, HeroPortraitSize portraitSize) {
    initFromCastWithoutResize(portrait, hero);
    portrait->resizeCard(portraitSize);
}

void updateGear(Card portrait, const Ptr<PlayerHero>& playerHero, bool marketHero, bool forceUpdate) {
    if (isLocked(playerHero) && !forceUpdate) {
        portrait->toggleGear(false);
        return;
    }
    const Ptr<IGearModel> gear = service<IGearModel>();
    const bool isBorrowed = marketHero || isHire(playerHero);
    const GearStatus status = gear->gearStatus(gear->wrapHeroGear(playerHero->goHero), playerHero->gear_level);
    portrait->showGear(playerHero->gear_level, status, isBorrowed);
    showSpecialGear(portrait, playerHero->goHero, isBorrowed);
}

void updateFactionBuff(Card portrait, const Ptr<GOHero>& goHero) {
    const Ptr<IFactionEventModel> event = service<IFactionEventModel>();
    // The event's faction is read only while an event is available. The buff is set either way, so
    // false takes off one left by the card's last hero.
    portrait->setFactionBuff(event->isEventAvalible() && event->faction_event()->getFaction() == goHero->Faction);
}

void setName(ObjectArg portrait, const std::string& heroName, bool isRecovering, bool isUpgradable,
             bool isActivatable) {
    // For "Arlo", recovering and upgradable, the result is the prefix followed by
    // "Arlo_recovery_upgradable".
    portrait->setName(HeroPortrait::NamePrefix + heroName + (isRecovering ? "_recovery" : "") +
                      (isUpgradable ? "_upgradable" : "") + (isActivatable ? "_activatable" : ""));
}

void setName(ObjectArg portrait, const Ptr<PlayerHero>& playerHero) {
    const bool upgradable = isUpgradable(playerHero);
    // A hero counts as activatable only when it is both upgradable and open, so here that suffix
    // comes only after "_upgradable".
    setName(portrait, playerHero->heroName(), isRecovering(playerHero), upgradable, upgradable && isOpen(playerHero));
}

void setOnParentParams(Card portrait, const Ref<RectTransform>& parentRect, const Ref<LayoutElement>& parentLayout) {
    const Ref<RectTransform> rect = portrait->rectTransform();
    if (portrait->object()->parent() != parentRect->object()) {
        portrait->object()->setParent(parentRect, false);
    }
    // Both anchors sit on the parent's centre, so the card keeps the size set below when the
    // parent is resized.
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setAnchoredPosition({});
    rect->setSize(parentLayout ? Vec2(parentLayout->preferredWidth(), parentLayout->preferredHeight())
                               : portrait->currentSizeDelta);
}

} // namespace tw::HeroPortraitInitializingExtension
