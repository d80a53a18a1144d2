/*
 * Opens the store on the clan category and feeds its window a countdown worked out from the end of
 * the clan store's period. The store hands the window to initView, and each later update of the
 * clan store renews both goods and countdown until the window closes.
 */
#include "game/clan/windows/ClanShopPresenter.h"

#include "base/DateTime.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/server/IServerTime.h"
#include "game/store/StoreHelper.h"
#include "game/store/shop/ShopWindow.h"

namespace tw {

ClanShopPresenter::ClanShopPresenter(Ptr<IClanEventsModel> clanEventsModel, Ptr<IPlayerState> playerState,
                                     Ptr<IServerTime> serverTime)
    : _clanEventsModel(std::move(clanEventsModel)),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)) {
    // Subscribed before the store is opened, because initView may be called without a window and
    // then has to remove this handler.
    _clanEventsModel->onClanStoreUpdate += bind(this, &ClanShopPresenter::clanStoreUpdate);
    StoreHelper::showStore(ProductCategory::clan, bind(this, &ClanShopPresenter::initView));
}

// An empty clan store closes the window at once; then there is nothing to follow.
void ClanShopPresenter::initView(const Ref<ShopWindow>& view) {
    if (!view) {
        _clanEventsModel->onClanStoreUpdate -= bind(this, &ClanShopPresenter::clanStoreUpdate);
        return;
    }
    _view = view;
    _view->onClosed += bind(this, &ClanShopPresenter::onViewClosed);
    updateClanTimer(_view);
}

std::int64_t ClanShopPresenter::secondsLeft() const {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    if (!clan || !clan->store) {
        return 0;
    }
    // The end is written on the server's clock, whatever the device's culture.
    const std::optional<DateTime> end = DateTime::tryParse(clan->store->ended_at, ClanGOHelper::TimePattern);
    if (!end) {
        return 0;
    }
    // The parsed end is in server local time, so the offset is taken off before comparing it with
    // now. With an end of 10000, an offset of 3600 and a now of 6000, 400 seconds are left.
    return end->unixSeconds() - _serverTime->serverOffset() - _serverTime->now().unixSeconds();
}

void ClanShopPresenter::updateClanTimer(const Ref<ShopWindow>& view) {
    view->setClanTimer(secondsLeft());
}

void ClanShopPresenter::clanStoreUpdate() {
    // An update can arrive before the store has handed over its window.
    if (!_view) {
        return;
    }
    StoreHelper::updateStoreContent(_view);
    updateClanTimer(_view);
}

void ClanShopPresenter::onViewClosed(const Ref<IGUIView>&) {
    _clanEventsModel->onClanStoreUpdate -= bind(this, &ClanShopPresenter::clanStoreUpdate);
    _view = nullptr;
}

} // namespace tw
