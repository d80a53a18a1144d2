#pragma once

#include "base/Weak.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IClanEventsModel;
class IGUIView;
class IPlayerState;
class IServerTime;
class ShopWindow;

/// Opens the store's shop on the clan's goods, with a countdown to the end of the clan store's period, and keeps the
/// window's goods and countdown up to date while the clan store changes. It lives as long as its window.
class ClanShopPresenter : public virtual Object {
public:
    ClanShopPresenter(Ptr<IClanEventsModel> clanEventsModel, Ptr<IPlayerState> playerState,
                      Ptr<IServerTime> serverTime);

    const Ref<ShopWindow>& window() const { return _view; }
    /// Seconds from the server's now to the end of the clan store's period; 0 or less once it is over or unknown.
    std::int64_t secondsLeft() const;

private:
    void initView(const Ref<ShopWindow>& view);
    void updateClanTimer(const Ref<ShopWindow>& view);
    void clanStoreUpdate();
    void onViewClosed(const Ref<IGUIView>& view);

    Ptr<IClanEventsModel> _clanEventsModel;
    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    Ref<ShopWindow> _view;
};

} // namespace tw
