#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"

#include <optional>

/// What the game needs of the services that a phone or another company provides. LocalServices.h implements them all
/// on this machine. Answers come on the main thread, possibly before the call returns.
namespace tw {

class IGamesSignIn : public virtual Object {
public:
    struct Account {
        std::string id;
        std::string displayName;
        std::string identityToken;
    };

    /// Answers with nothing when the sign-in failed or was refused.
    virtual void signIn(Action<const std::optional<Account>&> onResult) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signOut() = 0;
};

/// A service that counts named events.
class IAnalyticsService : public virtual Object {
public:
    virtual void report(const std::string& name, const StringMap<std::string>& values = {}) = 0;
};

class IProductAnalytics : public IAnalyticsService {};
class IEngineAnalytics : public IAnalyticsService {};

class ISocialNetwork : public IAnalyticsService {
public:
    virtual bool isInitialized() const = 0;
    virtual void initialize(Action<> onDone) = 0;
    virtual void activateApp() = 0;
};

/// Knows which campaign an installation came from.
class IAttribution : public IAnalyticsService {
public:
    virtual void start(const std::string& developerKey, bool debug) = 0;
    /// The data is a JSON text.
    virtual void requestConversionData(Action<const std::string&> onData, Action<const std::string&> onError) = 0;
    virtual void reportLaunch() = 0;
    virtual std::string installationId() const = 0;
};

class ISupportDesk : public virtual Object {
public:
    /// The player has left the support screens.
    Event<> onSessionEnded;

    virtual void install() = 0;
    /// A JSON object that the desk shows beside the player's messages.
    virtual void setMetaData(const std::string& json) = 0;
    virtual void showConversation() = 0;
    /// The whole list when `entryId` is empty.
    virtual void showFaq(const std::string& entryId) = 0;
    virtual void registerDeviceToken(const std::string& token) = 0;
    virtual void requestUnreadCount(Action<int> onCount) = 0;
    virtual void onApplicationQuit() = 0;
};

class IPushMessaging : public virtual Object {
public:
    Event<const std::string&> onToken;

    /// Answers with what is missing, or with empty text when pushes can work; a token follows then.
    virtual void checkDependencies(Action<const std::string&> onResult) = 0;
};

/// Shows notifications at a later time, while the game is closed. It is the device's own alarm plug-in, and the one
/// object of its kind: the container makes it on first lookup and keeps it. Each call answers whether the device took
/// it. The game has no editor mode, so every call reaches the device.
class IAlarmService : public virtual Object {
public:
    /// The times are milliseconds: until it shows, between repeats and until it is taken down; 0 for no repeat and for
    /// staying until the player dismisses it.
    virtual bool ScheduleNotification(const std::string& id, const std::string& ticker, const std::string& title,
                                      const std::string& subTitle, std::int64_t timeDelay, std::int64_t timeInterval,
                                      std::int64_t removeDelay) = 0;
    virtual bool CancelAlarm(const std::string& notificationId) = 0;
    virtual bool CancelAllAlarms() = 0;
    /// The ids of the alarms still to go off.
    virtual List<std::string> GetActiveNotifications() const = 0;
    /// The device takes down a notification once it has gone off or its removal delay has run out, so nothing
    /// outdated is left for the game to clear.
    void ClearOutdatedNotifications() {}
};

/// The phone's own odds and ends.
class IPhone : public virtual Object {
public:
    /// (identifier, whether tracking is allowed, error)
    virtual void requestAdvertisingId(Action<const std::string&, bool, const std::string&> onAnswer) = 0;
    /// Lines of `"key" = value;` about the search advertisement that led here; empty where there is no such thing.
    virtual std::string searchAttribution() const = 0;
    virtual float volume() const = 0;
    /// Whether another app, by its package name, is installed.
    virtual bool checkPackageAppIsPresent(const std::string& package) const = 0;
    virtual void showModalDialog(const std::string& title, const std::string& text, const std::string& button) = 0;

    // An icon that the system draws above the game, so that it keeps turning while a scene loads. Sizes are in pixels.
    virtual void showLoadIcon(int frameMs, int width, int height, int rightPadding, int bottomPadding) = 0;
    virtual void setLoadIconAlpha(float alpha) = 0;
    virtual void removeLoadIcon() = 0;
};

/// Sells products for real money. An empty failure reason means success.
class IDeviceStore : public virtual Object {
public:
    struct Product {
        std::string id;
        bool isSubscription = false;
        std::string title;
        std::string formattedPrice;
        std::string currency;
        float price = 0;
        /// Set on a sale, from its purchase until its confirmation. The receipt is a JSON object whose "Payload" is the
        /// text of another, with "json" (which holds the "orderId") and "signature".
        std::string transactionId;
        std::string receipt;
    };

    /// The reason of a failure, with no product, that a store gives once as it opens when it could not read what it
    /// kept of unfinished sales: those sales are out of its reach, and it sells on with a record of its own.
    static constexpr char RecordsUnreadable[] = "RecordsUnreadable";
    /// The reason a purchase fails, and nothing is charged, while the store's record of unfinished sales is there but
    /// cannot be opened: a sale that it could not record would be lost, and a new record would hide the kept ones.
    static constexpr char RecordsUnopened[] = "RecordsUnopened";

    Event<const Product&> onPurchased;
    Event<const Product&, const std::string&> onPurchaseFailed;

    /// Adds products, by id and whether each is a subscription, to those on sale. The first call opens the store.
    virtual void fetch(const StringMap<bool>& ids, Action<const std::string&> onDone) = 0;
    /// What is on sale, without sales.
    virtual List<Product> products() const = 0;
    /// Every sale not yet confirmed, with its order id and receipt: one product may have several, from games before.
    virtual List<Product> unfinished() const = 0;
    virtual void purchase(const std::string& productId, const std::string& payload) = 0;
    virtual void replaceSubscription(const std::string& oldProductId, const std::string& newProductId) = 0;
    /// Ends the sale of this order id, which is then handed over no more.
    virtual void confirm(const std::string& orderId) = 0;
    virtual void restore(Action<> onDone) = 0;
};

} // namespace tw
