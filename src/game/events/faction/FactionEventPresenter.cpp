#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/PlayerOffers.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/events/faction/views/FactionEventWindow.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/server/ServerAnswer.h"
#include "game/store/shop/StoreScreenModel.h"

namespace tw {

FactionEventPresenter::FactionEventPresenter(Ptr<IGUIManager> guiManager, Ptr<IFactionEventModel> model,
                                             Ptr<IPlayerState> playerState)
    : _guiManager(std::move(guiManager)),
      _model(std::move(model)),
      _playerState(std::move(playerState)),
      _products(make<FactionEventProducts>()) {
    if (_model->isEventAvalible()) {
        _storeScreenModel = IoCHelper::instantiate<StoreScreenModel>();
        showView();
    }
}

void FactionEventPresenter::showView() {
    _view = _guiManager->loadWindow<FactionEventWindow>();
    _view->onShown += bind(this, [this](const Ref<IGUIDialog>&) { getChanged(); });
    _view->onClosed += bind(this, [this](const Ref<IGUIView>&) { shutDown(); });
    _view->onClaim += bind(this, &FactionEventPresenter::onClaim);
    _view->onBuy += bind(this, &FactionEventPresenter::onBuy);
    _view->onBuyReal += bind(this, &FactionEventPresenter::onBuyReal);
    _model->onDataUpdate += bind(this, &FactionEventPresenter::initViewOnUpdate);

    _view->show(getInfoWrapper()->faction);
    _view->updateTimer(_model->faction_event()->expired_at);
    _view->updateLoading(true);
}

// Whatever the check credits is added to the shown wealth at once, without a reward window.
void FactionEventPresenter::getChanged() {
    _model->getChanged([](const Ptr<RecompenseHandle>& handle) { handle->Dispose(); });
}

void FactionEventPresenter::initViewOnUpdate() {
    _model->onDataUpdate -= bind(this, &FactionEventPresenter::initViewOnUpdate);
    if (!_view) {
        return;
    }
    if (!_model->isEventAvalible()) {
        closeOnEventOver();
        return;
    }
    _view->updateLoading(false);
    _model->onDataUpdate += bind(this, &FactionEventPresenter::updateView);
    _view->init(getInfoWrapper());
    updateView();
}

void FactionEventPresenter::updateView() {
    if (!_view) {
        return;
    }
    if (!_model->isEventAvalible()) {
        closeOnEventOver();
        return;
    }
    getOffers();
    getProductRewards();
    _view->updateTimer(_model->faction_event()->expired_at);
    _view->updateInfo(getInfoWrapper());
    updateRewards();
}

// A stage's real-money offer is sold as the store item of the offer's product; once known, the items offer it.
void FactionEventPresenter::getOffers() {
    _products->offerProducts.clear();
    const Ptr<GOFactionEvent> event = _model->faction_event();
    if (!event || !event->tier || !_storeScreenModel) {
        return;
    }
    const List<Ptr<GOFactionRewardData>>& rewards = event->tier->rewards;
    for (int stage = 0; stage < rewards.count(); ++stage) {
        const Ptr<OfferData> offer = rewards[stage] ? rewards[stage]->offer_for_real : nullptr;
        if (!offer) {
            continue;
        }
        _storeScreenModel->getOffer(
            offer, bind(this, [this, stage, productId = offer->product_id](const List<ProductWrapper>& items) {
                const int found =
                    items.findIndex([&](const ProductWrapper& item) { return item.productId() == productId; });
                if (found >= 0) {
                    _products->offerProducts.insert_or_assign(stage, items[found]);
                    updateRewards();
                }
            }));
    }
}

void FactionEventPresenter::updateRewards() {
    const Ptr<GOFactionEvent> event = _model->faction_event();
    if (!_view || !event) {
        return;
    }
    _view->updateRewardsState({.freeAvalible = event->freeRewardAvalible(),
                               .premAvalible = event->premRewardAvalible(),
                               .offerAvalible = event->offerRewardAvalible()});
}

// A hidden window goes quietly; one in view says why, once, and goes when the player has read it.
void FactionEventPresenter::closeOnEventOver() {
    if (!_view->isShowed()) {
        _view->close();
        return;
    }
    if (const Ref<SimpleWarningWindow> warning = _guiManager->currentWindow().as<SimpleWarningWindow>()) {
        warning->close(true, true);
    }
    _model->onDataUpdate -= bind(this, &FactionEventPresenter::updateView);
    MessageBoxWindow::showMessage(EventOverMessage, bind(this, [this] {
                                      if (_view) {
                                          _view->close();
                                      }
                                  }));
}

// A refused claim gives the claim button back; a granted one changes the event, which refreshes the window anyway.
void FactionEventPresenter::onClaim() {
    _model->claimFreeReward(bind(this, [this](const ServerAnswer& answer) {
        if (answer.error) {
            updateRewards();
        }
    }));
}

// The answer gives the premium item's pay element back: were a refusal left unanswered, only the store's next purchase
// error would enable it again.
void FactionEventPresenter::onBuy() {
    _model->buyReward(bind(this, [this](const ServerAnswer&) {
        if (_view) {
            _view->purchaseAnswered();
        }
    }));
}

// A chest of the store among the rewards on offer shows its drop chances and its ribbons as soon as it is known. The
// stage the player stands at is the one whose rewards are claimed and bought, so its chests are looked up: those of the
// first stage would belong to a stage already behind the player.
void FactionEventPresenter::getProductRewards() {
    const Ptr<GOFactionEvent> event = _model->faction_event();
    const Ptr<GOFactionRewardData> offered = event ? event->getCurrentReward() : nullptr;
    if (!offered || !_storeScreenModel) {
        return;
    }
    const auto found = [this, offered](const List<ProductWrapper>& items) {
        _products->rewardProducts.clear();
        const Ptr<RecompenseHelper> parts[] = {offered->free,
                                               offered->offer_for_prem ? offered->offer_for_prem->reward : nullptr,
                                               offered->offer_for_real ? offered->offer_for_real->rewards : nullptr};
        const char* names[] = {"free", "offer_for_prem", "offer_for_real"};
        for (const ProductWrapper& item : items) {
            for (std::size_t part = 0; part < std::size(names); ++part) {
                if (parts[part] && parts[part]->inventory.contains(item.id)) {
                    _products->rewardProducts.insert_or_assign(names[part], item);
                }
            }
        }
        updateRewards();
    };
    _storeScreenModel->getStoreItems(ProductCategory::heroes, bind(this, found), {}, true);
}

// A stage without a known store item has nothing to buy. A refused purchase closes the window; a granted one changes
// the event, which refreshes it.
void FactionEventPresenter::onBuyReal(int milestone) {
    const auto product = _products->offerProducts.find(milestone);
    if (product == _products->offerProducts.end()) {
        return;
    }
    _storeScreenModel->purchase(product->second, {}, {}, bind(this, [this] {
                                    if (_view) {
                                        _view->close(true, true);
                                    }
                                }));
}

void FactionEventPresenter::shutDown() {
    _model->onDataUpdate -= bind(this, &FactionEventPresenter::initViewOnUpdate);
    _model->onDataUpdate -= bind(this, &FactionEventPresenter::updateView);
    if (_storeScreenModel) {
        std::exchange(_storeScreenModel, nullptr)->Dispose();
    }
}

Ptr<FactionEventInfoWrapper> FactionEventPresenter::getInfoWrapper() const {
    const Ptr<GOFactionEvent> event = _model->faction_event();
    const auto info = make<FactionEventInfoWrapper>();
    if (!event) {
        return info;
    }
    info->milestone = event->currentMilestone();
    info->faction = toString(event->getFaction());
    if (event->tier) {
        info->milestones = event->tier->milestones;
        info->rewards = event->tier->rewards;
    }
    info->counters = event->counters;
    info->products = _products;
    info->settings = _model->getCurrentSettings();
    return info;
}

} // namespace tw
