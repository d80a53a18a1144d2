#include "base/Format.h"
#include "base/ScopeExit.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/ClanRequests.h"
#include "game/server/requests/StoreRequests.h"
#include "game/store/purchases/IPurchaseProcessor.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/shop/StoreScreenModel.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {
namespace {

constexpr char kPurchaseRefusedKey[] = "error/purchase/general";

SMBase buyRequest(const ProductWrapper& item) {
    if (item.booster) {
        return SMBoosterBuy(item.id);
    }
    if (item.clanProduct) {
        return SMClanStoreBuy(item.id);
    }
    return SMPackBuy(item.id);
}

PaymentRequest paymentRequest(const ProductWrapper& item) {
    return {.productId = item.productId(),
            .itemType = item.itemType(),
            .itemId = item.subscription ? item.subscription->id : item.id,
            .option = item.option,
            .itemIdent = item.itemIdent(),
            .currency = item.product.currency,
            .price = item.product.price,
            .product = item.product.product(),
            .priceTier = item.product.priceTier()};
}

std::string devicePayload(const PaymentRequest& request) {
    const Json data = Json::object({{"item_type", request.itemType},
                                    {"item_id", request.itemId},
                                    {"item_ident", request.itemIdent},
                                    {"option", request.option},
                                    {"localprice", request.price},
                                    {"localcurrency", request.currency},
                                    {"stat_extra", Json::object({{"item_id/s", request.itemId}})}});
    return Json::object({{"data", data}}).dump();
}

} // namespace

void StoreScreenModel::purchase(const ProductWrapper& item, RewardReceiver onRecompense, Action<> onPurchaseComplete,
                                Action<> onPurchaseError) {
    _purchaseProcessor->isSilentMode = false;
    // The completion belongs to the real-money purchase that this call starts, and to no other: a game-currency
    // purchase has none, and a completion that the device's store delivers for another product is not this one's.
    forgetPurchase();
    blockInput();
    if (item.productId().empty()) {
        purchaseForCurrency(item, std::move(onRecompense));
        return;
    }
    _purchaseComplete = std::move(onPurchaseComplete);
    if (!onPurchaseError) {
        purchaseImpl(item);
        return;
    }
    // A lost connection has its own dialog; what comes here is the server's refusal of the offer, which is no fault of
    // the player's connection.
    checkOffer(item, bind(this, [this, item] { purchaseImpl(item); }), bind(this, [this, onPurchaseError] {
                   abandonPurchase();
                   MessageBoxWindow::showError(kPurchaseRefusedKey, "error/try_later", onPurchaseError);
               }));
}

void StoreScreenModel::purchaseForCurrency(const ProductWrapper& item, RewardReceiver onRecompense) {
    const Ptr<RecompenseHelper> price = item.price();
    if (!price) {
        _log->LogErrorFormat(LogTag, "don't know how to buy item '{0}'", item.id);
    }
    if (!price || !GOPlayerExtension::canPayWithNotify(_playerState->state(), price)) {
        unblockInput();
        return;
    }
    const RewardReceiver onPackBought = item.pack ? std::move(onRecompense) : nullptr;
    const SMBase request = buyRequest(item);
    const auto onAnswer = [this, onPackBought, command = request.name](const ServerAnswer& answer) {
        const ScopeExit release([this] { unblockInput(); });
        // A refusal says so, or the tap would seem to have done nothing; a lost connection has its own dialog, which
        // offers the way back.
        if (answer.error && answer.errorType != ServerErrorDisconnected) {
            _log->LogFormat(LogTag, "The purchase was refused: {0}", answer.errorType);
            MessageBoxWindow::showError(kPurchaseRefusedKey);
        }
        const Json user = ServerMessageUtility::getUserFromEvents(answer.eventList, command);
        // The server says that it sold the good and not what it took or gave: the purse shown is no longer the one it
        // holds, and the next tap would be judged by the wrong one.
        if (!answer.error && !user.isObject()) {
            service<IGameModel>()->resynchronise(
                format("{0} The answer to '{1}' holds no changes of the player", ServerMessageParseError, command));
        }
        if (onPackBought) {
            onPackBought(ServerMessageUtility::rewardFromUser(user));
        }
    };
    // The shop's input waits for the answer: one that the server loses is given up, as any that holds the input.
    _server->sendMessage(request, bind(this, onAnswer), false, true, service<IClientWithUI>()->answerBound());
}

void StoreScreenModel::checkOffer(const ProductWrapper& item, Action<> onDone, Action<> onError) {
    if (item.itemIdent().empty()) {
        onDone.callIfSet();
        return;
    }
    // One outcome for the whole answer, however many events it holds: each would start a payment of its own. The shop's
    // input waits for it, so one that the server loses is given up; the lost connection's dialog then says so itself.
    const auto onAnswer = bind(this, [this, onDone, onError](const ServerAnswer& answer) {
        if (answer.errorType == ServerErrorDisconnected) {
            abandonPurchase();
            return;
        }
        (answer.error || answer.eventList.empty() ? onError : onDone).callIfSet();
    });
    _server->sendMessage(SMOfferRequest(item.itemIdent()), onAnswer, false, true,
                         service<IClientWithUI>()->answerBound());
}

void StoreScreenModel::purchaseImpl(const ProductWrapper& item) {
    const PaymentRequest request = paymentRequest(item);
    if (!_binding->isAvailable()) {
        // The device's store would not answer at all, and nothing would ever release the input.
        abandonPurchase();
        _purchaseProcessor->reportStoreUnavailable(request.productId);
        return;
    }
    _purchaseProcessor->sendRequest(request, bind(this, [this, item, request] { startDevicePurchase(item, request); }),
                                    bind(this, &StoreScreenModel::abandonPurchase));
}

void StoreScreenModel::startDevicePurchase(const ProductWrapper& item, const PaymentRequest& request) {
    _startedProductId = request.productId;
    if (const std::string replaced = replacedProductId(item); !replaced.empty()) {
        _binding->upgradePurchase(replaced, request.productId);
    } else {
        _binding->purchaseProduct(request.productId, devicePayload(request));
    }
}

/// The product of another option of the same subscription, if that is running.
std::string StoreScreenModel::replacedProductId(const ProductWrapper& item) const {
    const Ptr<GOSubscription> held = item.subscription ? heldSubscription(item.subscription->id) : nullptr;
    if (!held || !held->isActive() || held->option == item.subscription->optionId) {
        return {};
    }
    const Ptr<SubscriptionWrapper> running = findSubscription(item.subscription->id, held->option);
    return running ? running->productId() : std::string();
}

void StoreScreenModel::forgetPurchase() {
    _purchaseComplete = nullptr;
    _startedProductId.reset();
}

void StoreScreenModel::abandonPurchase() {
    forgetPurchase();
    unblockInput();
}

/// Every live model hears of every purchase, and old purchases are delivered again.
void StoreScreenModel::onPurchaseInStoreComplete(const std::string&, const std::string& productId, const std::string&) {
    unblockInput();
    if (productId == _startedProductId) {
        const Action<> onComplete = _purchaseComplete;
        forgetPurchase();
        onComplete.callIfSet();
    }
}

void StoreScreenModel::onPurchaseInStoreError(const std::string&, const std::string& productId, const std::string&) {
    unblockInput();
    if (productId.empty() || productId == _startedProductId) {
        forgetPurchase();
    }
}

void StoreScreenModel::claimSubscription(const ProductWrapper& item, RewardReceiver onRecompense,
                                         Action<bool> onAnswered) {
    const auto claimed = [onRecompense, onAnswered](const ServerAnswer& answer) {
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType);
            onAnswered.callIfSet(false);
            return;
        }
        for (const Json& event : answer.eventList.items()) {
            if (const Json user = ServerMessageUtility::getUserFromEvent(event); user.isObject()) {
                onRecompense.callIfSet(ServerMessageUtility::rewardFromUser(user));
            }
        }
        onAnswered.callIfSet(true);
    };
    // The card's button waits for the answer: one that the server loses is given up.
    _server->sendMessage(SMSubscriptionClaim(item.subscription->id), claimed, false, false,
                         service<IClientWithUI>()->answerBound());
}

void StoreScreenModel::restore() {
    blockInput();
    _binding->restore();
}

} // namespace tw
