/*
 * Makes hero cards work as the items of a list from which a team is picked. SetEnvironment
 * supplies the team and the click handlers and has to come before Init, since a selectable card
 * reads the team as soon as it is filled. A tap is checked against the team, then given to the
 * handler, and then onHeroClicked lets the subclass redraw its tick and shade.
 */
#include "game/heroes/roster/cards/HeroCarouselPortrait.h"

#include "base/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

TW_FIELDS(HeroCarouselPortrait, clickableItem);
TW_FIELDS(HeroCarouselSelectablePortrait);
TW_FIELDS(PrepareDefenderCarouselHeroPortrait);

void HeroCarouselPortrait::addUpgradeNotification(const Ptr<PlayerHero>& hero, const Ref<SceneObject>& item) {
    // The former target and its badge go first, so a card reused for another hero does not end up
    // with two.
    if (const auto notifiable = item->getComponent<NotifiableTarget>()) {
        notifiable->destroyComponentNow();
    }
    if (const auto widget = item->getComponentInChildren<NotificationWidget>(true)) {
        SceneUtils::disableDestroy(widget);
    }
    const auto target = NotificationUtils::notifyAboutMe(item, hero->id, {NotificationType::HeroUpgrade});
    const Ref<ButtonExtended> button = item->getComponentInChildren<ButtonExtended>(true);
    // The badge's graphics exist only once its widget is created, so they join the button's
    // targets in this callback and then change colour with the card.
    target->onWidgetCreated = bind(button, [button](const Ref<NotificationWidget>& widget) {
        for (const Ref<Graphic>& graphic : widget->object()->getComponentsInChildren<Graphic>()) {
            button->addTargetGraphic(graphic);
        }
    });
}

void HeroCarouselPortrait::SetEnvironment(
    const Ptr<ItemsListViewModel<Ptr<PlayerHero>>>& teamViewModel, HeroHandler onClicked,
    HeroHandler onItemDoubleClicked, Action<const Ptr<PlayerHero>&, const Ref<SceneObject>&> addUpgradeNotification) {
    _teamViewModel = teamViewModel;
    _onClicked = std::move(onClicked);
    _onItemDoubleClicked = std::move(onItemDoubleClicked);
    _addUpgradeNotification = std::move(addUpgradeNotification);
}

bool HeroCarouselPortrait::takesDoubleClicks() const {
    return (static_cast<int>(clickableItem) & static_cast<int>(ItemsListView::ClickType::DoubleClick)) != 0;
}

void HeroCarouselPortrait::Init(const Ptr<PlayerHero>& hero) {
    HeroPortraitExtension::Init(hero);
    if (takesDoubleClicks()) {
        // Init runs again when a card is reused. Removing the handler before adding it keeps one
        // double click from being handled twice.
        heroPortraitBtn->onClickDouble -= bind(this, &HeroCarouselPortrait::ItemDoubleClick);
        heroPortraitBtn->onClickDouble += bind(this, &HeroCarouselPortrait::ItemDoubleClick);
    }
}

void HeroCarouselPortrait::ItemClick() {
    const Ptr<PlayerHero> hero = Data();
    const auto isSameKind = [&](const Ptr<PlayerHero>& member) {
        return member && member->goHero->HeroName == hero->goHero->HeroName;
    };
    const auto isSame = [&](const Ptr<PlayerHero>& member) { return member && member->id == hero->id; };
    // Team slots can be null, which both tests allow for. A hero with the name of a member but
    // another id is refused, while a tap on the member itself passes, so the handler can take it
    // out.
    if (_teamViewModel->has(isSameKind) && !_teamViewModel->has(isSame)) {
        Tooltip::show("dublicate_hero", this);
        return;
    }
    _onClicked(hero);
    // Comes after the handler, so that the tick reflects a team the handler has just changed.
    onHeroClicked();
}

void HeroCarouselPortrait::ItemDoubleClick() {
    _onItemDoubleClicked.callIfSet(Data());
}

void HeroCarouselSelectablePortrait::Init(const Ptr<PlayerHero>& hero) {
    HeroCarouselPortrait::Init(hero);
    setHeroSelected();
}

bool HeroCarouselSelectablePortrait::isHeroSelected(const Ptr<PlayerHero>& hero) const {
    return _teamViewModel->has([&](const Ptr<PlayerHero>& member) { return member && member->id == hero->id; });
}

void HeroCarouselSelectablePortrait::setHeroSelected() {
    const bool selected = isHeroSelected(Data());
    GUIUtils::toggleSuccess(this, selected);
    heroPortrait()->setDarkened(selected);
}

void PrepareDefenderCarouselHeroPortrait::Init(const Ptr<PlayerHero>& hero) {
    HeroCarouselSelectablePortrait::Init(hero);
    // White with intensity 1 keeps the portrait's full colour. The darkening of team members
    // remains, as that goes through the button's colours and not the material.
    heroPortrait()->colorize(Color::white(), 1);
}

} // namespace tw
