/*
 * Stages hero portraits, the hero collection window and a portrait's context menu. Cards come from
 * one helper that loads the widget, adds the extras for a PlayerHero, fills the card in and places
 * it. The portrait entry feeds that helper with altered heroes of the player, heroes from the
 * factory and unknown ones. The other entries start the collection presenter and reach their state
 * by pushed data or by taps.
 */
#include "engine/ui/RectTransform.h"
#include "gallery/Gallery.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/gui/core/IGUILoader.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionPresenter.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

Ref<HeroPortrait> addCard(const Ptr<Record>& hero, HeroPortraitSize size, Vec2 position) {
    const Ref<HeroPortrait> card = service<IGUILoader>()->loadWidget<HeroPortrait>();
    // A record that is not a PlayerHero skips the experience and stamina parts and the collection
    // flag, so one helper serves all three sources of heroes.
    if (hero.as<PlayerHero>()) {
        instantiate(HeroPortraitExperience::loadTemplate(), card)->init(card);
        instantiate(HeroPortraitStamina::loadTemplate(), card)->init(card);
        card->isCollectionCard = true;
    }
    HeroPortraitInitializingExtension::initFromCast(card, hero, size);
    // The size is read back from the card, so this has to follow initFromCast, which is given the
    // wanted size.
    card->rectTransform()->setSize(card->currentSizeDelta);
    card->rectTransform()->setAnchoredPosition(position);
    return card;
}

// Every status in the first row, and every size in the second.
GALLERY(HeroPortrait) {
    using enum GOHeroStatus;
    const List<Ptr<PlayerHero>>& heroes = service<IHeroCollectionModel>()->heroes();
    float x = -860;
    int index = 0;
    for (const GOHeroStatus status : {available, recovery, on_duty, in_love, bot_team, available, open}) {
        // The fields below are set on what copy returns, not on the collection's own entry. The
        // row reads heroes[0] to heroes[6], so the player needs at least seven.
        const Ptr<PlayerHero> hero = PlayerHeroExtension::copy(heroes[index]);
        hero->status = status;
        // Recovery gets 0 and the rest cycle through 25, 50 and 75: index 0 gives 25, index 1 is
        // the recovery card with 0, index 2 gives 75 and index 3 gives 25 again.
        hero->stamina = status == recovery ? 0 : 25 * (index % 3 + 1);
        // Index 5 is the second "available" in the list; its expiry time is what sets it apart
        // from the first one.
        hero->expired_at = index == 5 ? service<IServerTime>()->nowTimestamp() + 7200 : 0;
        hero->stamina_timestamp = service<IServerTime>()->nowTimestamp() + 500;
        addCard(hero, HeroPortraitSize::Medium, {x, 380});
        x += 286;
        ++index;
    }

    using enum HeroPortraitSize;
    x = -1000;
    // Five cards, three heroes apart, counted back from the last: the fifth uses count - 13, so
    // the collection must hold at least 13.
    index = heroes.count() - 1;
    for (const HeroPortraitSize size : {Large, Size_1, Medium, Small, Size_2}) {
        const Ptr<GOHero> hero = service<IGOHeroFactory>()->getHero(heroes[index]->id, 20, 3, index % 3, nullptr);
        const float width = HeroPortraitSettings::load()->card(size).cardSize.x + 16;
        // Here x is the left edge of the card's space, so half the width is added to place it. A
        // card 284 wide takes 300 with its gap: the first stands at -850 and the next space starts
        // at -700.
        const Ref<HeroPortrait> card = addCard(hero, size, {x + width / 2, -240});
        if (size == Medium) {
            HeroPortraitInfoMenu::load(card)->show(card);
            HeroSmallPortraitInitializingExtension::initFrom(service<IGUILoader>()->loadWidget<HeroSmallPortrait>(),
                                                             hero);
        }
        x += width;
        index -= 3;
    }
    addCard(make<GOHeroUnknown>(), Small, {500, -240});
    addCard(make<GOHeroUnknownPack>(2), Small, {750, -240});
}

GALLERY(HeroCollectionWindow) {
    // The update has to settle before the presenter starts, so that the window opens with this
    // hero already in recovery.
    standin().push(
        "test",
        {{"heroes",
          {{"by_id",
            {{"pip", {{"stamina", 0}, {"status", "recovery"}, {"stamina_timestamp", standin().now() + 500}}}}}}}});
    settle();
    IoCHelper::instantiate<HeroCollectionPresenter>();
}

GALLERY(HeroPortraitContextMenu) {
    IoCHelper::instantiate<HeroCollectionPresenter>();
    waitForInterface();
    runSeconds(1);
    tap("HeroPortrait_nalu_upgradable");
}

GALLERY_VARIANT(HeroPortraitContextMenu, Price) {
    IoCHelper::instantiate<HeroCollectionPresenter>();
    waitForInterface();
    runSeconds(1);
    tap("HeroPortrait_nalu_upgradable");
    runSeconds(0.5f);
    // This button belongs to the menu that the tap on the portrait brings up, hence the half
    // second between the two taps.
    tap("portraitContextMenu/_enhanceButton");
}

} // namespace
} // namespace tw
