// At rest the player's cards show how they stand towards the enemy party. While a card is held, the cards of the other
// side show how they stand towards that one hero.

#include "game/battle/entry/prepare/BattlePrepareCarouselHeroPortrait.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/battle/entry/prepare/HateMark.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {
namespace {

constexpr float SlowHateSpeed = 0.3f;

List<Ref<HeroPortrait>> cardsOf(const Ref<ItemsListView>& list) {
    return list->items().map([](const Ref<DataMarker>& entry) { return entry->getComponent<HeroPortrait>(); });
}

Ptr<GOHero> battleHeroOf(const Ref<HeroPortrait>& card) {
    const Ptr<PlayerHero> own = card->hero.as<PlayerHero>();
    return own ? own->goHero : card->hero.as<GOHero>();
}

} // namespace

List<Ref<HeroPortrait>> BattlePrepareWindow::ownCards() const {
    List<Ref<HeroPortrait>> cards = cardsOf(_teamList);
    for (const InventoryCard& card : _inventoryItems) {
        if (card->Data()) {
            cards.push_back(card->heroPortrait());
        }
    }
    return cards;
}

// A card gets its mark the first time it has one to show, which every filled card reaches through its idle
// highlight, and keeps it from then on.
void BattlePrepareWindow::showHate(const Ref<HeroPortrait>& card, HateStatus status, bool isHeld) {
    Ref<HateMark> mark = card->object()->getComponentInChildren<HateMark>(true);
    if (!mark) {
        mark = instantiate(_hateTemplate, card);
        mark->object()->setName(HateMark::HateImage);
        mark->object()->setAsFirstSibling();
    }
    mark->toggleHateHighlight(status, isHeld ? 1 : SlowHateSpeed, isHeld, _toSyncHateAnimator);
}

/// Without a hero the marks are cleared.
void BattlePrepareWindow::enemiesHatedHighlight(const Ptr<GOHero>& goHero, const List<Ref<HeroPortrait>>& cards) {
    for (const Ref<HeroPortrait>& card : cards) {
        showHate(card, getHateStatus(battleHeroOf(card), goHero), true);
    }
}

void BattlePrepareWindow::enemiesHatedHighlightIdle(const Ref<HeroPortrait>& card) {
    showHate(card, getHateStatus(_enemies->current(), battleHeroOf(card)), false);
}

void BattlePrepareWindow::onItemHeld(Item item, const Payload& data, const Ref<ItemsListView>&) {
    onItemHeldHandler(item, data);
}

void BattlePrepareWindow::onItemHeldCancel(Item, const Payload& data, const Ref<ItemsListView>&) {
    if (!data.object<PlayerHero>() && !data.object<GOHero>()) {
        service<ILog>()->LogError(LogTag, "unknown hero type");
    }
    onItemHeldCancelHandler();
}

void BattlePrepareWindow::onItemHeldHandler(Item item, const Payload& data) {
    _portraitHeld = item;
    if (const Ptr<PlayerHero> own = data.object<PlayerHero>()) {
        enemiesHatedHighlight(own->goHero, cardsOf(_enemiesList));
    } else if (const Ptr<GOHero> enemy = data.object<GOHero>()) {
        enemiesHatedHighlight(enemy, ownCards());
    } else {
        service<ILog>()->LogError(LogTag, "unknown hero type");
        return;
    }
    announceInteraction(ItemsListView::ClickType::Hold);
}

void BattlePrepareWindow::onItemHeldCancelHandler() {
    enemiesHatedHighlight(nullptr, cardsOf(_enemiesList));
    for (const Ref<HeroPortrait>& card : ownCards()) {
        enemiesHatedHighlightIdle(card);
    }
}

} // namespace tw
