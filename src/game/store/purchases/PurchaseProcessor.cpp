#include "game/store/purchases/PurchaseProcessor.h"

#include "base/Text.h"
#include "engine/device/services/OutsideServices.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/settings/ISettings.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/store/StoreProduct.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/Quern.h"
#include "game/server/ServerAnswer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/http/IJsonHttpClient.h"
#include "game/server/requests/StoreRequests.h"
#include "game/store/purchases/IStoreBinding.h"

#include <algorithm>
#include <string_view>

namespace tw {
namespace {

constexpr char kPaymentUrl[] = "{0}/social/payment/request";
constexpr char kEnvironment[] = "Android";
/// Completed by the kind of the failure, in lower case.
constexpr char kPurchaseErrorKey[] = "error/purchase/{0}";
constexpr char kTryLaterKey[] = "error/try_later";
/// A sale that the server could not check yet: the money is not lost, and the goods come with the next start.
constexpr char kPurchaseKeptKey[] = "error/purchase/kept";
/// A kept sale that a start has handed over and the server could not check again: it stays kept for the next one.
constexpr char kPurchaseStillKeptKey[] = "error/purchase/still_kept";
/// A kept sale whose receipt a start's check has judged: nothing comes of it, and the player learns where to turn.
constexpr char kReceiptRefusedKey[] = "error/purchase/receipt_refused";
/// The device's store lost what it kept of unfinished sales: whatever they held is out of the game's reach.
constexpr char kRecordsUnreadableKey[] = "error/purchase/records_unreadable";
/// The device's store cannot open what it keeps of unfinished sales, and sells nothing until it can.
constexpr char kRecordsUnopenedKey[] = "error/purchase/records_unopened";
constexpr char kRefusalName[] = "FAIL";
/// The refusals by which the server judges the receipt itself: checked again, it would be refused again.
constexpr std::string_view kReceiptVerdicts[] = {"bad_receipt", "not_announced"};

bool judgesTheReceipt(std::string_view errorType) {
    if (errorType.starts_with('@')) {
        errorType.remove_prefix(1);
    }
    return std::ranges::find(kReceiptVerdicts, errorType) != std::end(kReceiptVerdicts);
}

std::string withoutFatalMark(std::string type) {
    return type.starts_with('@') ? type.substr(1) : type;
}

/// A server may answer with refusals among its events, beside or in place of the events of what it did. Whatever else
/// it holds, such an answer is no plain delivery: the refused part may be the goods themselves, and what did come says
/// nothing of what did not. So the answer is its refusal, and the one that judges the receipt when there is one; any
/// other keeps the sale for the next start, whose check pays what is still owed and nothing twice. A refusal among
/// events ends no connection, so it is never fatal.
ServerAnswer checkVerdict(const ServerAnswer& answer) {
    if (answer.error) {
        return answer;
    }
    std::optional<std::string> refusal;
    for (const Json& event : answer.eventList.items()) {
        if (ServerMessageUtility::getCommandFromEvent(event) != kRefusalName) {
            continue;
        }
        const std::string type = withoutFatalMark(event["type"].stringOr(""));
        if (!refusal || (judgesTheReceipt(type) && !judgesTheReceipt(*refusal))) {
            refusal = type;
        }
    }
    if (!refusal) {
        return answer;
    }
    return {true, *refusal, {}};
}

Json paymentData(const PaymentRequest& request) {
    return Json::object({{"item_type", request.itemType},
                         {"item_id", request.itemId},
                         {"option", request.option},
                         {"item_ident", request.itemIdent},
                         {"localprice", request.price},
                         {"localcurrency", request.currency},
                         {"stat_extra", Json::object({{"item_id/pd", request.itemId}})}});
}

} // namespace

std::string PurchaseProcessor::kindName(PurchaseErrorType type) {
    return type == PurchaseErrorType::Cancelled ? "Cancelled" : "General";
}

PurchaseProcessor::PurchaseProcessor(Ptr<ILog> log, Ptr<IStoreBinding> binding, Ptr<ISettings> settings,
                                     Ptr<IServer> server, Ptr<ISmartFactory<IJsonHttpClient>> httpClients,
                                     Ptr<IScheduler> scheduler, Ptr<IEventDispatcher> dispatcher,
                                     Ptr<IAppsFlyerTidewell> attribution, Ptr<IGameModel> gameModel)
    : _log(std::move(log)),
      _binding(std::move(binding)),
      _settings(std::move(settings)),
      _server(std::move(server)),
      _httpClients(std::move(httpClients)),
      _scheduler(std::move(scheduler)),
      _dispatcher(std::move(dispatcher)),
      _attribution(std::move(attribution)),
      _gameModel(std::move(gameModel)) {
    _binding->onProductPurchased += bindWeak(this, &PurchaseProcessor::productPurchased);
    _binding->onPurchaseError += bindWeak(this, &PurchaseProcessor::purchaseFailed);
}

void PurchaseProcessor::Dispose() {
    _binding->onProductPurchased -= bindWeak(this, &PurchaseProcessor::productPurchased);
    _binding->onPurchaseError -= bindWeak(this, &PurchaseProcessor::purchaseFailed);
}

void PurchaseProcessor::sendRequest(const PaymentRequest& request, Action<> onComplete, Action<> onError) {
    _log->LogFormat(LogTag, "Item '{0}' is about to be purchased as '{1}' with option '{2}'", request.productId,
                    request.itemId, request.option);
    const Fields form = {{"AUTH", _server->authToken()},
                         {"product", request.product},
                         {"price", request.priceTier},
                         {"env", kEnvironment},
                         {"data", paymentData(request).dump()}};
    const auto accepted = [onComplete](const Json&) { onComplete.callIfSet(); };
    const auto refused = [this, onError, productId = request.productId](int) {
        onError.callIfSet();
        reportFailure(PurchaseErrorType::General, format("Cannot create request for product {0}", productId), {},
                      productId);
    };
    const std::string url = format(kPaymentUrl, _settings->serverConfiguration()->lobbyServer);
    _httpClients->create()->post(url, form, accepted, bind(this, refused));
}

void PurchaseProcessor::reportStoreUnavailable(const std::string& productId) {
    purchaseFailed({}, productId, "PurchasingUnavailable");
}

// Each start hands its kept sales over here, and may tell anew of those that its checks keep again.
void PurchaseProcessor::triggerUnfinishedTransactions() {
    _toldThisStart.clear();
    _startHandedOver = true;
    if (std::exchange(_recordsLostUntold, false)) {
        MessageBoxWindow::showError(kRecordsUnreadableKey);
    }
    _binding->triggerUnfinishedTransactions();
}

bool PurchaseProcessor::isStoreAvailable() const {
    return _binding->isAvailable();
}

// The transaction stays unfinished until the game server has checked its receipt: a game that ends before then is
// handed the purchase again at its next start, and the server delivers each order once.
void PurchaseProcessor::productPurchased(const std::string& transactionId, const std::string& productId,
                                         const std::string& receipt) {
    _dispatcher->executeEvent(GlobalEventsName::PurchaseCompleteSuccessfull);
    const auto check = [this, transactionId, productId, receipt] {
        const auto checked = [this, transactionId, productId](const ServerAnswer& answer) {
            paymentChecked(transactionId, productId, answer);
        };
        // The sold card waits for the goods that this answer brings: one that the server loses is given up, the way
        // back brings the goods as the server has them, and the transaction, still unfinished, is checked again.
        _server->sendMessage(SMPaymentCheck(productId, transactionId, receipt), bindWeak(this, checked), false, false,
                             service<IClientWithUI>()->answerBound());
    };
    _scheduler->schedule(CheckPurchaseTime, bindWeak(this, check));
}

void PurchaseProcessor::paymentChecked(const std::string& transactionId, const std::string& productId,
                                       const ServerAnswer& checkAnswer) {
    const ServerAnswer answer = checkVerdict(checkAnswer);
    if (!answer.error) {
        _keptSales.erase(transactionId);
        reportToAttribution(productId);
        _binding->finishTransaction(transactionId, productId);
        return;
    }
    // Only the line's own loss goes without a word: the game's way back follows, and the next start checks the sale.
    if (answer.lineLost) {
        _log->LogFormat(LogTag, "The payment for '{0}' is checked again at the next start", productId);
        return;
    }
    // Whatever the refusal, the server may have delivered the goods before it failed: the document is taken again, so
    // that goods that did come show at once. A fatal refusal ends the connection, and the next start brings it whole.
    if (!answer.errorType.starts_with('@')) {
        _gameModel->resynchronise(format("the payment check for '{0}' was refused", productId));
    }
    if (judgesTheReceipt(answer.errorType)) {
        _keptSales.erase(transactionId);
        // Nothing comes of this sale; whoever waits for its goods must hear so, or would wait for ever.
        // The player was charged and gets nothing: in play too, the words say where to turn.
        reportFailure(PurchaseErrorType::General,
                      format("The server refused the payment for '{0}': {1}", productId, answer.errorType),
                      transactionId, productId, {kReceiptRefusedKey});
        // The start's own checks are silent, but this sale is one that the player was told would arrive now.
        if (isSilentMode) {
            tellOnceThisStart(kReceiptRefusedKey);
        }
        return;
    }
    keepUnchecked(transactionId, productId, answer.errorType);
}

// The server failed without judging the receipt, so the money may not be given up: the transaction stays unfinished,
// and the next start hands it over and checks it again; the server delivers each order once.
void PurchaseProcessor::keepUnchecked(const std::string& transactionId, const std::string& productId,
                                      const std::string& errorType) {
    const std::string message =
        format("The payment check for '{0}' failed ({1}): it is checked again at the next start", productId, errorType);
    _log->LogError(LogTag, message);
    Quern::SendErrorToQuern("NewPurchase", {"Error", message});
    _keptSales.set(transactionId, productId);
    // The sold card and the pass's button stop waiting for goods that this start will not bring.
    _dispatcher->executeEvent(GlobalEventsName::PurchaseError);
    // A fatal refusal ends the connection, and the game's own dialog leads to the next start at once.
    if (!errorType.starts_with('@')) {
        tellKept();
    }
}

// The start's own checks are otherwise silent, but a sale that one of them keeps again is money paid for goods that are
// still missing: the player hears once a start that it is safe, however many sales are kept.
void PurchaseProcessor::tellKept() {
    if (!isSilentMode) {
        MessageBoxWindow::showError(kPurchaseKeptKey);
    } else {
        tellOnceThisStart(kPurchaseStillKeptKey);
    }
}

void PurchaseProcessor::tellOnceThisStart(const std::string& key) {
    if (!_toldThisStart.contains(key)) {
        _toldThisStart.push_back(key);
        MessageBoxWindow::showError(key);
    }
}

// What the device's store held of unfinished sales is lost to it, and so are their goods unless support finds them in
// the record that the store kept aside. Told once, when a start has come so far as to hand over the kept sales.
void PurchaseProcessor::recordsLost() {
    const std::string message = "The device's store could not read what it kept of unfinished sales";
    _log->LogError(LogTag, message);
    Quern::SendErrorToQuern("NewPurchase", {"Error", message});
    if (_startHandedOver) {
        MessageBoxWindow::showError(kRecordsUnreadableKey);
    } else {
        _recordsLostUntold = true;
    }
}

// A finished transaction is never delivered again, so each sale is told once, at the price the device's store asked.
void PurchaseProcessor::reportToAttribution(const std::string& productId) {
    const List<StoreProduct>& products = _binding->getProducts();
    const int index = products.findIndex([&](const StoreProduct& product) { return product.productId == productId; });
    if (index < 0) {
        _log->LogFormat(LogLevels::Warning, LogTag,
                        "The sale of '{0}', whose price is unknown, is not told to attribution", productId);
        return;
    }
    _attribution->purchase(productId, products[index].currency, products[index].price);
}

void PurchaseProcessor::purchaseFailed(const std::string& transactionId, const std::string& productId,
                                       const std::string& error) {
    if (error == IDeviceStore::RecordsUnreadable) {
        recordsLost();
        return;
    }
    if (error == IDeviceStore::RecordsUnopened) {
        reportFailure(
            PurchaseErrorType::General,
            format("The device's store cannot open its record of unfinished sales, and sells no {0}", productId),
            transactionId, productId, {kRecordsUnopenedKey});
        return;
    }
    // A second tap on a product whose sale is still under way: the device's store refuses it, and the first goes on
    // to its goods. Nothing is wrong, so nothing is shown; but the second purchase ends here, and its waits with it.
    if (error == "DuplicateTransaction") {
        _log->LogFormat(LogTag, "The purchase of productId:{0} is already under way", productId);
        _dispatcher->executeEvent(GlobalEventsName::PurchaseError);
        // A sale kept for the next start is the one under way, and the tap would seem to do nothing.
        if (_keptSales.values().contains(productId)) {
            tellKept();
        }
        return;
    }
    const bool cancelled = text::contains(text::toLower(error), "cancel");
    reportFailure(cancelled ? PurchaseErrorType::Cancelled : PurchaseErrorType::General,
                  format("There was an error '{1}' when trying to purchase productId:{0}", productId, error),
                  transactionId, productId);
}

void PurchaseProcessor::reportFailure(PurchaseErrorType type, const std::string& message,
                                      const std::string& transactionId, const std::string& productId,
                                      const List<std::string>& keys) {
    if (!transactionId.empty()) {
        _binding->finishTransaction(transactionId, productId);
    }
    if (type != PurchaseErrorType::Cancelled && !isSilentMode && !keys.empty()) {
        MessageBoxWindow::showError(keys);
    } else if (type != PurchaseErrorType::Cancelled && !isSilentMode) {
        List<std::string> kindKeys = {format(kPurchaseErrorKey, text::toLower(kindName(type)))};
        if (transactionId.empty()) {
            kindKeys.push_back(kTryLaterKey);
        }
        MessageBoxWindow::showError(kindKeys);
    }
    _dispatcher->executeEvent(GlobalEventsName::PurchaseError);
    // A cancel is the player's own choice, no fault of the game: the event log counts it, the error log does not.
    if (type == PurchaseErrorType::Cancelled) {
        _log->Log(LogTag, message);
    } else {
        _log->LogError(LogTag, message);
    }
    Quern::SendErrorToQuern("NewPurchase", {"Error", message});
}

} // namespace tw
