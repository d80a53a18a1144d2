#pragma once

#include "base/Json.h"
#include "base/Ptr.h"
#include "base/Weak.h"
#include "engine/math/Vec.h"
#include "game/core/Payload.h"

namespace tw {

class IEventDispatcher;
class IServer;
class ShopIItem;

/// A purchase for money takes a while: the device's store sells it, and the goods come with the payment check some
/// seconds later. Meanwhile the card that was tapped says that the purchase is under way and cannot be bought again;
/// then the goods fly from it, or, when the purchase fails or is cancelled, the card is for sale again. It outlives a
/// shop that is closed meanwhile, so that the goods are shown all the same.
class PurchaseProgress : public virtual Object {
public:
    PurchaseProgress(Ptr<IServer> server, Ptr<IEventDispatcher> bus);

    void start(const Ref<ShopIItem>& card);
    /// The device's store has sold it: the goods come with the next payment check.
    void awaitGoods() { _sold = true; }
    /// Nothing was bought (the error is told elsewhere).
    void stop();
    bool underWay() const { return _underWay; }

private:
    void watchAnswer(const std::string& command, const Json& event);
    void failed(const Payload&);
    void release();

    Ptr<IServer> _server;
    Ptr<IEventDispatcher> _bus;
    Ref<ShopIItem> _card;
    Vec3 _origin{};
    bool _underWay = false;
    bool _sold = false;
};

} // namespace tw
