/*
 * Binds a hero to a cell of the collection's grid and connects the cell to the callbacks of the
 * grid's owner. SetEnvironment has to come before the first Init, because that binding copies some
 * callbacks into the card's events and chooses by `collected` which ones to hook up. Later
 * bindings keep those subscriptions and remake the badge only for a hero with another id.
 */
#include "game/heroes/roster/collection/HeroCollectionCarouselHeroPortrait.h"

#include "base/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"

namespace tw {

TW_FIELDS(HeroCollectionCarouselHeroPortrait);

void HeroCollectionCarouselHeroPortrait::Init(const Ptr<PlayerHero>& hero) {
    // Both are read before the base binds the hero, as they ask about the state that binding
    // replaces.
    const bool isFirst = !heroPortrait();
    const bool isOtherHero = id() != hero->id;
    HeroPortraitExtension::Init(hero);
    if (isFirst) {
        listenToCard();
    }
    // The same hero bound again keeps its badge, which would be made anew for the same id and kinds.
    if (isOtherHero) {
        resetBadge();
    }
}

// Heard once, at the first binding: each handler reads the hero bound at the time, so it needs no replacing, and the
// bar's completion goes straight to the card's star event.
void HeroCollectionCarouselHeroPortrait::listenToCard() {
    const Ref<HeroPortrait>& card = heroPortrait();
    card->onHeroChanged += bind(this, [this] { _environment.onHeroChanged.callIfSet(Data()); });
    // The star and the stamina animation report to the same callback, so it has to bear more than
    // one call for one change.
    card->onStarAnimationFinished += _environment.onAnimationFinished;
    card->onStaminaAnimationFinished += _environment.onAnimationFinished;
    if (!showExperience) {
        return;
    }
    _portraitExperience->onExperienceAnimationComplete += bind(card.get(), &HeroPortrait::starFinished);
    if (_environment.collected) {
        _portraitExperience->onAfterInitialUpdate += _environment.syncUpgradeArrow;
        // The base has already bound the hero, and an initial update made during that would not
        // have been heard; so the arrow is also synchronised right away.
        _environment.syncUpgradeArrow.callIfSet(_portraitExperience);
    }
}

List<NotificationType> HeroCollectionCarouselHeroPortrait::badgeTypes(bool collected) {
    using enum NotificationType;
    return collected ? List<NotificationType>{HeroUpgrade} : List<NotificationType>{HeroNew, HeroUnlock};
}

void HeroCollectionCarouselHeroPortrait::resetBadge() {
    // The old holder and its badges go at once, so that neither is still there when the new holder
    // is added below.
    if (const Ref<Notifiable> holder = getComponent<Notifiable>()) {
        holder->destroyComponentNow();
    }
    for (const Ref<NotificationWidget>& badge : getComponentsInChildren<NotificationWidget>(true)) {
        badge->object()->destroyNow();
    }
    if (!_environment.notifEnable) {
        return;
    }
    const Ref<NotifiableTarget> holder =
        NotificationUtils::notifyAboutMe(this, id(), badgeTypes(_environment.collected));
    // The holder makes its widget itself, so the badge's graphics can join the button's targets
    // only when it reports one.
    holder->onWidgetCreated = bind(this, [this](const Ref<NotificationWidget>& badge) {
        for (const Ref<Graphic>& graphic : badge->getComponentsInChildren<Graphic>(true)) {
            heroPortraitBtn->addTargetGraphic(graphic);
        }
    });
}

void HeroCollectionCarouselHeroPortrait::ItemClick() {
    _environment.onClicked.callIfSet(heroPortrait());
    // Only the marks of a hero not yet owned are cleared by a tap; an owned hero's HeroUpgrade
    // mark stays.
    if (const Ref<NotifiableTarget> holder = getComponent<NotifiableTarget>(); holder && !_environment.collected) {
        holder->removeNotification();
    }
}

} // namespace tw
