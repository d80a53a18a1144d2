/*
 * Follows one purchase for money from the tap until its goods arrive or it ends without them.
 * Starting locks the card and listens to the server and to the purchase-error event; awaitGoods
 * then lets the next payment check count as the answer. Success, failure and stop all end in
 * release, which undoes the listening and the lock.
 */
#include "game/store/shop/PurchaseProgress.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/StoreRequests.h"
#include "game/store/shop/cards/ShopIItem.h"

namespace tw {
namespace {

constexpr char kUnderWayKey[] = "dialog/shop/purchase/under_way";
constexpr char kUnderWayTooltip[] = "purchase_under_way";

} // namespace

PurchaseProgress::PurchaseProgress(Ptr<IServer> server, Ptr<IEventDispatcher> bus)
    : _server(std::move(server)), _bus(std::move(bus)) {}

void PurchaseProgress::start(const Ref<ShopIItem>& card) {
    // Ends any purchase still being followed, so its card is unlocked and the listeners are never
    // added twice.
    release();
    _card = card;
    _underWay = true;
    _sold = false;
    if (card && card->buyButton) {
        // Remembered now because the card may be gone when the goods arrive, and they still need a
        // place to fly from.
        _origin = card->buyButton->transform()->position();
    }
    if (card) {
        card->lockMe(kUnderWayKey, LockReason::Temporary);
        // The locked card still answers a tap, with a tooltip saying that the purchase is under
        // way.
        if (const Ptr<LockableContainer> locker = card->locker(); locker && locker->lockButton()) {
            const Ref<SceneObject> target = locker->lockButton()->object();
            locker->onButtonClicked([target] { Tooltip::show(kUnderWayTooltip, target); });
        }
    }
    _server->onData += bind(this, &PurchaseProgress::watchAnswer);
    _bus->addEventListener(GlobalEventsName::PurchaseError, bind(this, &PurchaseProgress::failed));
}

void PurchaseProgress::stop() {
    release();
}

void PurchaseProgress::watchAnswer(const std::string& command, const Json& event) {
    // Payment checks that come before awaitGoods are ignored, as are all other commands.
    if (!_sold || command != SMPaymentCheck::CommandName) {
        return;
    }
    const Ptr<RecompenseHelper> goods =
        ServerMessageUtility::rewardFromUser(ServerMessageUtility::getUserFromEvent(event));
    if (_card && _card->buyButton) {
        // The card may have moved since the tap, so its present place is preferred. This must
        // precede release, which clears the card.
        _origin = _card->buyButton->transform()->position();
    }
    release();
    // An answer without goods still ends the purchase; there is just nothing to show.
    if (goods) {
        RewardBlender::load()->showUI(_origin, goods);
    }
}

void PurchaseProgress::failed(const Payload&) {
    release();
}

/// The card is for sale again, as its window would show it.
void PurchaseProgress::release() {
    // Makes a second call harmless, for example stop after a failure has already released the
    // card.
    if (!_underWay) {
        return;
    }
    _underWay = false;
    _server->onData -= bind(this, &PurchaseProgress::watchAnswer);
    _bus->removeEventListener(GlobalEventsName::PurchaseError, bind(this, &PurchaseProgress::failed));
    // The member is emptied before the card is touched, and a card that is gone or has no entry is
    // left alone.
    if (const Ref<ShopIItem> card = std::exchange(_card, {}); card && card->entry()) {
        card->unlockMe();
        // Lifting the temporary lock is not enough: the entry may be unavailable for its own
        // reasons, so its lock is worked out again.
        card->updateLocked(card->entry()->isAvailableOnStart);
    }
}

} // namespace tw
