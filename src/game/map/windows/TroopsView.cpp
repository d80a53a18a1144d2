/*
 * Shows a troop as a row of hero cards and animates the difference when the troop changes.
 * setHeroes() feeds a list model, created on first need, and the list calls back into fillCard()
 * for a fresh card and changeCard() for a replaced one. Troops are matched by place, not by hero,
 * so the order of the given list decides which card changes into which.
 */
#include "game/map/windows/TroopsView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GlobalFlags.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

constexpr float kReplaceSpeed = 0.6f;

} // namespace

TW_FIELDS(TroopsView, _list, _cardSize, _withInfoMenu, _withGear);

void TroopsView::setHeroes(const List<Ptr<GOHero>>& heroes) {
    // An empty troop only hides the row and leaves the model as it was. If three heroes follow
    // later, they are compared with the three shown before the row was hidden.
    object()->setActive(!heroes.empty());
    if (heroes.empty()) {
        return;
    }
    if (!_heroes) {
        bindList();
    }
    // A troop of another size is shown afresh, since its cards cannot be paired one to one with those on show.
    const List<Ptr<GOHero>> shown = _heroes->current();
    // The first troop also comes this way, since a new model holds no heroes yet.
    if (shown.count() != heroes.count()) {
        _heroes->replace(heroes);
        _heroes->refresh(false);
        return;
    }
    // The loop walks a copy of the old heroes, so replacing entries in the model does not disturb
    // it.
    for (int place = 0; place < shown.count(); ++place) {
        _heroes->replace(shown[place], heroes[place]);
    }
}

void TroopsView::bindList() {
    _heroes = make<ItemsListViewEventModel<Ptr<GOHero>>>();
    // Both callbacks are in place before the model is attached, so they are ready should the list
    // ask for cards at once.
    _list->onSetData = bind(this, &TroopsView::fillCard);
    _list->onResetData = bind(this, &TroopsView::changeCard);
    _list->setViewModel(_heroes);
}

void TroopsView::fillCard(const Payload& hero, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    item->setActive(true);
    HeroPortraitInitializingExtension::initFromCast(card, hero.object<GOHero>(), _cardSize);
    if (!_withGear) {
        card->toggleGear(false);
    }
    // The flag is read at each fill: it only ever turns on, and a card filled after the tutorial may open its menu.
    if (!_withInfoMenu || !service<IGameModel>()->getGlobalFlag(GlobalFlags::tutorial_finished)) {
        card->setInteractable(false);
        return;
    }
    // One menu serves the cards of this row. It is loaded for the first card that needs it, and
    // `areOwnHeroes` is passed only then, not with each card.
    if (!_heroInfoMenu) {
        _heroInfoMenu = HeroPortraitInfoMenu::load(card, areOwnHeroes);
    }
    HeroPortraitInfoMenu::append(card, _heroInfoMenu);
}

void TroopsView::changeCard(const Payload& from, const Payload& to, const Ref<SceneObject>& item) {
    using namespace HeroPortraitAnimationExtension;
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    const Ptr<GOHero> before = from.object<GOHero>();
    const Ptr<GOHero> after = to.object<GOHero>();
    // A different hero in the same place always counts as a replacement, whatever its strength.
    // The same hero is compared with its earlier state: worse is played as a replacement too,
    // better as an upgrade, and equal leaves the card untouched.
    const int gain = before->HeroName == after->HeroName ? GOHeroExtension::compareIsBetter(*after, *before) : -1;
    if (gain < 0) {
        animateReplaced(card, before, after, true, true, false, kReplaceSpeed);
    } else if (gain > 0) {
        // The sound belongs to a level change. A hero that got better at the same level is
        // animated silently.
        if (before->level() != after->level()) {
            playUpgradeSound(card);
        }
        animateUpgraded(card, before, after, false);
    }
}

} // namespace tw
