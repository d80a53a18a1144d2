/*
 * Gates the opening of a subscription promo: needUpdates asks the model for an unshown offer,
 * momentCame checks the screen, and onMomentCame opens the offer. Both the first and the last go
 * through the model's GetPromoToShow, so they agree on which offer is next.
 */
#include "game/store/subscriptions/SubscribtionPromoWaiter.h"

#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGUIView.h"
#include "game/store/subscriptions/SubscribePromoPresenter.h"
#include "game/store/subscriptions/SubscriptionPromoModel.h"

namespace tw {

SubscribtionPromoWaiter::SubscribtionPromoWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IGUIManager> guiManager,
                                                 Ptr<ISubscriptionPromoModel> model)
    : GameModeWatcherInstance(watcher), _guiManager(std::move(guiManager)), _model(std::move(model)) {}

bool SubscribtionPromoWaiter::needUpdates() {
    return _model->HasPromoToShow();
}

bool SubscribtionPromoWaiter::momentCame() {
    // The watcher is held weakly; once it is gone, no moment comes. An open window blocks the
    // promo only if it is modal.
    const Ptr<IGameModeWatcher> watcher = _gameModeWatcher.lock();
    const Ref<IGUIDialog> window = _guiManager->currentWindow();
    return watcher && watcher->idleMoment() && watcher->regionScreenReady() && (!window || !window->isModal);
}

void SubscribtionPromoWaiter::onMomentCame() {
    if (const std::optional<ISubscriptionPromoModel::OfferData> promo = _model->GetPromoToShow()) {
        // Marked before it opens, so any query made from here on already skips this offer.
        _model->MarkPromoAsShown(promo->OfferName);
        SubscribePromoPresenter::showPromo(promo->OfferName, promo->Data->option, promo->Data->type);
    }
}

} // namespace tw
