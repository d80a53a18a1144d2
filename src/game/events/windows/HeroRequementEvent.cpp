/*
 * Switches a slot between its empty look and a hero's face, found by id among the player's heroes.
 * Both calls set the frame, the face and the stored state anew, so a slot can be reused in any
 * order.
 */
#include "game/events/windows/HeroRequementEvent.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"

namespace tw {

TW_FIELDS(HeroRequementEvent, _back, _center, _portrait, _selection);

void HeroRequementEvent::whenCreated() {
    GUIView::whenCreated();
    // The template's frame is kept before `botInitEmpty` can put `_selection` over it; `botInit`
    // needs it to restore the frame.
    _backSprite = _back->sprite();
}

void HeroRequementEvent::botInitEmpty() {
    _id.clear();
    _recovering = false;
    object()->setActive(true);
    _center->setActive(false);
    _back->setSprite(_selection ? _selection : _backSprite);
    _portrait->object()->setActive(false);
}

void HeroRequementEvent::botInit(const std::string& itemId, bool onRecovering) {
    // The id is stored before the search, so `id()` still returns it when the collection lacks
    // that hero and the face stays hidden.
    _id = itemId;
    _recovering = onRecovering;
    object()->setActive(true);
    _center->setActive(false);
    _back->setSprite(_backSprite);
    const List<Ptr<PlayerHero>>& heroes = service<IHeroCollectionModel>()->heroes();
    const int index = heroes.findIndex([&](const Ptr<PlayerHero>& hero) { return hero->id == itemId; });
    _portrait->object()->setActive(index >= 0);
    if (index < 0) {
        return;
    }
    const Ptr<PlayerHero>& hero = heroes[index];
    HeroSmallPortraitInitializingExtension::initFrom(
        _portrait, hero->goHero ? hero->goHero : service<IGOHeroFactory>()->getHero(itemId, hero));
    // A resting hero's face is greyed and dimmed towards red; the frame keeps its rarity's colour.
    _portrait->tintFace(onRecovering ? Color::red() : Color::white(), onRecovering ? RecoveringAmount : 1);
}

} // namespace tw
