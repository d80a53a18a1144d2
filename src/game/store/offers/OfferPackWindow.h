#pragma once

#include "game/store/offers/OfferWindow.h"

namespace tw {

class Button;
class GridLayoutGroup;
class IScheduler;
class ISchedulerTask;
class IServer;
class IServerTime;
class OfferPackItem;

/// A pack offer: one card per option, each bought on its own. On its last chance the window has no close button but
/// one that refuses the offer for good; it closes after the last option is bought.
class OfferPackWindow : public OfferWindow {
    TW_CLASS(OfferPackWindow, OfferWindow);

    /// By option key.
    void showPack(bool isModal, const Ptr<OfferData>& offer, const StringMap<Ptr<OfferItemData>>& itemData);
    virtual void onPurchaseComplete(const std::string& option);
    void onDenyForeverClicked();
    void showLastChance();
    const StringMap<Ref<OfferPackItem>>& cards() const { return _cards; }

    using GUIDialog::close;
    void close() override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void processTimer();
    void activateTimer();
    /// Closes past the guard of the first moments, as `close` does otherwise.
    void closeNow();

    Ref<Text> _packDuration;
    Ref<OfferPackItem> _cardTemplate;
    Ref<GridLayoutGroup> _packContent;
    Ref<Button> _denyForeverButton;

    StringMap<Ref<OfferPackItem>> _cards;
    int _bought = 0;
    Ptr<ISchedulerTask> _timerStart;
    LazyInjection<IServer> _server;
    LazyInjection<IServerTime> _serverTime;
    LazyInjection<IScheduler> _scheduler;
};

} // namespace tw
