#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGUILoader;
class ILog;
class IOfferModel;
class IServerTime;
class OfferIcon;
class OfferPresenter;
struct OfferData;

/// Keeps the current offer's icon in the top bar, and opens its window at an idle moment when the offer is new to the
/// player. One lives for each start of the game.
class OffersWaiter final : public GameModeWatcherInstance {
public:
    static constexpr char LogTag[] = "OffersController";

    OffersWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IOfferModel> offerModel, Ptr<IGUILoader> guiLoader,
                 Ptr<ILog> log, Ptr<IServerTime> serverTime);

    Order order() const override { return Order::Offers; }
    void Dispose() override;

    void toggleOfferIconShown(bool show);
    void showCurrentOfferWindow(bool isAutoOpen);
    void closeOfferWindow();
    const Ref<OfferIcon>& icon() const { return _icon; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

private:
    static bool canOpen(const Ptr<OfferData>& offer);

    Ptr<IOfferModel> _offerModel;
    Ptr<IGUILoader> _guiLoader;
    Ptr<ILog> _log;
    Ptr<IServerTime> _serverTime;
    Ref<OfferIcon> _icon;
    Ptr<OfferPresenter> _presenter;
    /// The ids of last-chance offers that have opened by themselves since this start of the game.
    List<std::string> _lastChancesShown;
};

} // namespace tw
