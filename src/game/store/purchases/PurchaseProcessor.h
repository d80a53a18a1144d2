#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "game/core/ioc/IIoC.h"
#include "game/store/purchases/IPurchaseProcessor.h"

namespace tw {

class IAppsFlyerTidewell;
class IEventDispatcher;
class IGameModel;
class IJsonHttpClient;
class ILog;
class IScheduler;
class IServer;
class ISettings;
class IStoreBinding;
struct ServerAnswer;

class PurchaseProcessor final : public IPurchaseProcessor {
public:
    static constexpr char LogTag[] = "PurchaseProcessor";
    /// Milliseconds from a completed purchase until the game server is asked to check the payments.
    static constexpr int CheckPurchaseTime = 5000;

    // The payment's "data" is written by the game's own JSON writer, and each sale that the server has checked is
    // told to attribution, at the price the device's store asked.
    PurchaseProcessor(Ptr<ILog> log, Ptr<IStoreBinding> binding, Ptr<ISettings> settings, Ptr<IServer> server,
                      Ptr<ISmartFactory<IJsonHttpClient>> httpClients, Ptr<IScheduler> scheduler,
                      Ptr<IEventDispatcher> dispatcher, Ptr<IAppsFlyerTidewell> attribution, Ptr<IGameModel> gameModel);

    void Dispose() override;

    void sendRequest(const PaymentRequest& request, Action<> onComplete, Action<> onError) override;
    void reportStoreUnavailable(const std::string& productId) override;
    void triggerUnfinishedTransactions() override;
    bool isStoreAvailable() const override;

private:
    enum class PurchaseErrorType { General = 0, Cancelled = 2 };
    static std::string kindName(PurchaseErrorType type);

    void productPurchased(const std::string& transactionId, const std::string& productId, const std::string& receipt);
    void paymentChecked(const std::string& transactionId, const std::string& productId, const ServerAnswer& answer);
    void keepUnchecked(const std::string& transactionId, const std::string& productId, const std::string& errorType);
    void tellKept();
    void tellOnceThisStart(const std::string& key);
    void recordsLost();
    void reportToAttribution(const std::string& productId);
    void purchaseFailed(const std::string& transactionId, const std::string& productId, const std::string& error);
    /// Shows the message of the failure's kind, or `keys` in its place.
    void reportFailure(PurchaseErrorType type, const std::string& message, const std::string& transactionId,
                       const std::string& productId, const List<std::string>& keys = {});

    Ptr<ILog> _log;
    Ptr<IStoreBinding> _binding;
    Ptr<ISettings> _settings;
    Ptr<IServer> _server;
    Ptr<ISmartFactory<IJsonHttpClient>> _httpClients;
    Ptr<IScheduler> _scheduler;
    Ptr<IEventDispatcher> _dispatcher;
    Ptr<IAppsFlyerTidewell> _attribution;
    Ptr<IGameModel> _gameModel;
    /// The products of the sales that this run could not have checked, by transaction: they wait for the next start,
    /// and one product may have several.
    StringMap<std::string> _keptSales;
    /// The messages that this start's checks have shown, each once however many sales they concern.
    List<std::string> _toldThisStart;
    /// A start has handed over its kept sales, so a message shown now finds the game on the screen.
    bool _startHandedOver = false;
    /// The device's store lost its record of unfinished sales before the start could tell the player.
    bool _recordsLostUntold = false;
};

} // namespace tw
