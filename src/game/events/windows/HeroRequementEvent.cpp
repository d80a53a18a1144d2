#include "game/events/windows/HeroRequementEvent.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"

namespace tw {

TW_FIELDS(HeroRequementEvent, _back, _center, _portrait);

void HeroRequementEvent::botInitEmpty() {
    _id.clear();
    _recovering = false;
    object()->setActive(true);
    _center->setActive(true);
    _portrait->object()->setActive(false);
}

void HeroRequementEvent::botInit(const std::string& itemId, bool onRecovering) {
    _id = itemId;
    _recovering = onRecovering;
    object()->setActive(true);
    _center->setActive(false);
    const List<Ptr<PlayerHero>>& heroes = service<IHeroCollectionModel>()->heroes();
    const int index = heroes.findIndex([&](const Ptr<PlayerHero>& hero) { return hero->id == itemId; });
    _portrait->object()->setActive(index >= 0);
    if (index < 0) {
        return;
    }
    // Only what the portrait draws takes the resting look: a clear hit area laid around the face stays clear, and the
    // frame takes back its rarity's colour.
    const auto pictures = [this] {
        return _portrait->object()->getComponentsInChildren<Image>().filter(
            [](const Ref<Image>& image) { return bool(image->sprite()); });
    };
    for (const Ref<Image>& image : pictures()) {
        image->setColor(Color::white());
    }
    const Ptr<PlayerHero>& hero = heroes[index];
    HeroSmallPortraitInitializingExtension::initFrom(
        _portrait, hero->goHero ? hero->goHero : service<IGOHeroFactory>()->getHero(itemId, hero));
    if (onRecovering) {
        for (const Ref<Image>& image : pictures()) {
            image->setColor({1, 0, 0, RecoveringAlpha});
        }
    }
}

} // namespace tw
