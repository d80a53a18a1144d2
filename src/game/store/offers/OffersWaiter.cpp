/*
 * Links the offer model to the top bar icon and to one OfferPresenter at a time. needUpdates hides
 * the icon and closes the window when there is no offer, momentCame refreshes the icon and decides
 * whether to open, and onMomentCame opens. _presenter also serves as the mark that an offer window
 * is in use: it is set when opening starts and emptied by the presenter's onShutdown.
 */
#include "game/store/offers/OffersWaiter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/store/PlayerOffers.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/server/IServerTime.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/offers/OfferIcon.h"
#include "game/store/offers/OfferPresenter.h"

namespace tw {

OffersWaiter::OffersWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IOfferModel> offerModel,
                           Ptr<IGUILoader> guiLoader, Ptr<ILog> log, Ptr<IServerTime> serverTime)
    : GameModeWatcherInstance(gameModeWatcher),
      _offerModel(std::move(offerModel)),
      _guiLoader(std::move(guiLoader)),
      _log(std::move(log)),
      _serverTime(std::move(serverTime)) {
    _offerModel->onOffersChanged += bind(this, &GameModeWatcherInstance::init);
    // Run once by hand, so an offer that is already there is handled without waiting for a change.
    init();
}

void OffersWaiter::Dispose() {
    // Unsubscribed before the teardown, so an offer change cannot run init on a waiter that is
    // being disposed.
    _offerModel->onOffersChanged -= bind(this, &GameModeWatcherInstance::init);
    SceneUtils::disableDestroyAndReset(_icon);
    closeOfferWindow();
    GameModeWatcherInstance::Dispose();
}

bool OffersWaiter::needUpdates() {
    if (_offerModel->getOfferData()) {
        return true;
    }
    toggleOfferIconShown(false);
    closeOfferWindow();
    return false;
}

/// An offer that its window cannot show would end every idle pass, and starve the waiters after this one.
bool OffersWaiter::canOpen(const Ptr<OfferData>& offer) {
    return offer->is_pack() ? !offer->options->empty() : !offer->product_id.empty();
}

bool OffersWaiter::momentCame() {
    const Ptr<OfferData> offer = _offerModel->getOfferData();
    // Done before the tests for opening, so the icon is brought up to date even when the answer is
    // false.
    toggleOfferIconShown(bool(offer));
    const Ptr<IGameModeWatcher> watcher = _gameModeWatcher.lock();
    if (!offer || !watcher || !watcher->idleMoment() || !canOpen(offer) || _presenter) {
        return false;
    }
    // A one-item offer that the player has bought has nothing left to sell: its icon still opens it.
    if (!offer->is_pack() && offer->is_buyed) {
        return false;
    }
    // An offer unlike the saved one opens, last chance or not. The presenter saves it once shown,
    // and from then on the tests below decide.
    if (!OfferSaveData::fromOfferData(offer)->equals(_offerModel->userSeenOffer())) {
        return true;
    }
    // A one-item last chance has no refusal, so it opens by itself once per start of the game, not after every close.
    if (offer->is_last_chance != 1) {
        return false;
    }
    // For a seen one-item last chance "a", the first idle moment finds no "a" in the list and
    // opens it, onMomentCame adds it, and later moments answer false. A last-chance pack skips the
    // list and opens again.
    return offer->is_pack() || !_lastChancesShown.contains(offer->id);
}

void OffersWaiter::onMomentCame() {
    if (const Ptr<OfferData> offer = _offerModel->getOfferData(); offer && offer->is_last_chance == 1) {
        _lastChancesShown.push_back(offer->id);
    }
    showCurrentOfferWindow(true);
}

void OffersWaiter::toggleOfferIconShown(bool show) {
    const Ptr<OfferData> offer = _offerModel->getOfferData();
    if (!show || !offer) {
        if (_icon) {
            _icon->hide();
        }
        return;
    }
    if (!_icon) {
        // Without a top bar the icon stays unset, and a later call tries again.
        const Ref<StatsPanel> topBar = SceneObjects::StatsPanel::instance();
        if (!topBar) {
            return;
        }
        _icon = _guiLoader->loadWidget<OfferIcon>(topBar->offers());
        _icon->object()->setAsFirstSibling();
        _icon->onClick += bind(this, [this] { showCurrentOfferWindow(false); });
    }
    // Only packs are tested against the server's time here: one that ends at 1000 is shown at 999
    // and hidden at 1000.
    if (offer->is_pack() && offer->ends_at() <= _serverTime->nowTimestamp()) {
        _icon->hide();
    } else {
        _icon->show(offer);
    }
}

void OffersWaiter::showCurrentOfferWindow(bool isAutoOpen) {
    if (_presenter) {
        _log->LogError(LogTag, "offer window already loaded!!!");
        return;
    }
    const Ptr<OfferData> offer = _offerModel->getOfferData();
    if (!offer) {
        _log->LogError(LogTag, "offer data is null!!!");
        return;
    }
    // A pack passes without a product_id, because its products are found by option.
    if (!offer->is_pack() && offer->product_id.empty()) {
        _log->LogError(LogTag, "no product_id in offer data!!!");
        return;
    }
    _presenter = IoCHelper::instantiate<OfferPresenter>(offer);
    // Subscribed before showView, since a missed shutdown would leave _presenter set and block
    // later openings.
    _presenter->onShutdown += bind(this, [this] { _presenter = nullptr; });
    _presenter->showView(OfferPresenter::Types::Auto, isAutoOpen, isAutoOpen ? "widget_login" : "widget");
}

void OffersWaiter::closeOfferWindow() {
    if (_presenter) {
        // _presenter is not reset here; the onShutdown handler does that.
        _presenter->close();
    }
}

} // namespace tw
