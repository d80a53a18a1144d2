#include "engine/device/services/LocalServices.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

#include <filesystem>
#include <functional>

namespace tw {
namespace {

constexpr int kCallsKept = 500;
/// The reason a store gives for a failure that it names no better.
constexpr char kUnrecordedSale[] = "Unknown";
/// The one currency that the local store charges in.
constexpr char kCurrency[] = "USD";

template <class Interface>
class Recorded : public Interface {
public:
    Recorded(Ptr<ServiceJournal> journal, std::string name) : _journal(std::move(journal)), _name(std::move(name)) {}

protected:
    void record(const char* operation, const std::string& detail = {}) const {
        _journal->record(_name + "." + operation, detail);
    }

private:
    Ptr<ServiceJournal> _journal;
    std::string _name;
};

class LocalSignIn final : public Recorded<IGamesSignIn> {
public:
    using Recorded::Recorded;

    void signIn(Action<const std::optional<Account>&> onResult) override {
        record("signIn");
        _signedIn = true;
        onResult(Account{"local-" + Device::id(), "Captain", "identity-" + Device::id()});
    }
    bool isSignedIn() const override { return _signedIn; }
    void signOut() override {
        record("signOut");
        _signedIn = false;
    }

private:
    bool _signedIn = false;
};

template <class Interface>
class LocalAnalytics : public Recorded<Interface> {
public:
    using Recorded<Interface>::Recorded;

    void report(const std::string& name, const StringMap<std::string>& values) override {
        std::string detail = name;
        for (const auto& [key, value] : values) {
            detail += " " + key + "=" + value;
        }
        this->record("report", detail);
    }
};

class LocalSocialNetwork final : public LocalAnalytics<ISocialNetwork> {
public:
    using LocalAnalytics::LocalAnalytics;

    bool isInitialized() const override { return _initialized; }
    void initialize(Action<> onDone) override {
        record("initialize");
        _initialized = true;
        onDone();
    }
    void activateApp() override { record("activateApp"); }

private:
    bool _initialized = false;
};

class LocalAttribution final : public LocalAnalytics<IAttribution> {
public:
    using LocalAnalytics::LocalAnalytics;

    void start(const std::string&, bool debug) override { record("start", debug ? "debug" : ""); }
    void requestConversionData(Action<const std::string&> onData, Action<const std::string&>) override {
        record("requestConversionData");
        onData(R"({"status":"organic"})");
    }
    void reportLaunch() override { record("reportLaunch"); }
    std::string installationId() const override { return "install-" + Device::id(); }
};

class LocalSupportDesk final : public Recorded<ISupportDesk> {
public:
    using Recorded::Recorded;

    void install() override { record("install"); }
    void setMetaData(const std::string& json) override { record("setMetaData", json); }
    void showConversation() override {
        record("showConversation");
        onSessionEnded();
    }
    void showFaq(const std::string& entryId) override {
        record("showFaq", entryId);
        onSessionEnded();
    }
    void onApplicationQuit() override { record("onApplicationQuit"); }
    void registerDeviceToken(const std::string&) override { record("registerDeviceToken"); }
    void requestUnreadCount(Action<int> onCount) override {
        record("requestUnreadCount");
        onCount(0);
    }
};

class LocalPushMessaging final : public Recorded<IPushMessaging> {
public:
    using Recorded::Recorded;

    void checkDependencies(Action<const std::string&> onResult) override {
        record("checkDependencies");
        onResult("");
        onToken("push-" + Device::id());
    }
};

// This object is the alarm plug-in itself, so there is no native class to open a handle on for each call.
class LocalAlarms final : public Recorded<LocalAlarmService> {
public:
    using Recorded::Recorded;

    bool ScheduleNotification(const std::string& id, const std::string& ticker, const std::string& title,
                              const std::string& subTitle, std::int64_t timeDelay, std::int64_t timeInterval,
                              std::int64_t removeDelay) override {
        record("schedule", format("{0} in {1} ms", id, timeDelay));
        _alarms.set(id, {id, ticker, title, subTitle, timeDelay, timeInterval, removeDelay});
        return true;
    }
    bool CancelAlarm(const std::string& notificationId) override {
        record("cancel", notificationId);
        return _alarms.erase(notificationId);
    }
    bool CancelAllAlarms() override {
        record("cancelAll");
        _alarms.clear();
        return true;
    }
    List<std::string> GetActiveNotifications() const override { return _alarms.keys(); }
    List<Alarm> alarms() const override { return _alarms.values(); }

private:
    StringMap<Alarm> _alarms;
};

class LocalPhone final : public Recorded<IPhone> {
public:
    using Recorded::Recorded;

    void requestAdvertisingId(Action<const std::string&, bool, const std::string&> onAnswer) override {
        record("requestAdvertisingId");
        onAnswer("00000000-0000-0000-0000-000000000000", false, "");
    }
    std::string searchAttribution() const override { return {}; }
    float volume() const override { return 1; }
    // This machine runs none of a phone's other apps.
    bool checkPackageAppIsPresent(const std::string& package) const override {
        record("checkPackageAppIsPresent", package);
        return false;
    }
    void showModalDialog(const std::string& title, const std::string& text, const std::string&) override {
        record("showModalDialog", title + ": " + text);
    }
    void showLoadIcon(int frameMs, int width, int height, int rightPadding, int bottomPadding) override {
        record("showLoadIcon", format("{0} {1}x{2} at {3},{4}", frameMs, width, height, rightPadding, bottomPadding));
    }
    void setLoadIconAlpha(float) override {} // called in every frame of a fade, which would flood the journal
    void removeLoadIcon() override { record("removeLoadIcon"); }
};

/// Sells at once, and keeps each sale until it is confirmed in a file of the data folder, as a phone's store keeps its
/// unfinished transactions: a game that dies before it has delivered a purchase is handed it again at its next start.
/// The file is only a list of what is still to hand over. Nothing read from it makes an order id, since an older copy
/// put back, a damaged one or a second game on the same folder would make one that the server has paid already.
class LocalStore final : public Recorded<LocalDeviceStore> {
public:
    LocalStore(Ptr<ServiceJournal> journal, std::function<std::string()> locale,
               std::function<std::uint64_t()> randomBits)
        : Recorded(std::move(journal), "store"), _locale(std::move(locale)), _randomBits(std::move(randomBits)) {
        load();
    }

    void fetch(const StringMap<bool>& ids, Action<const std::string&> onDone) override {
        record("fetch", text::join(ids.keys(), " "));
        retryUnopened();
        for (const auto& [id, isSubscription] : ids) {
            _products.tryAdd(id, listed(id, isSubscription));
            // The player may have chosen another language since the last fetch: the game restarts and fetches again.
            _products.at(id).formattedPrice = priceText(id);
        }
        _opened = true;
        tellRecordsLost();
        onDone("");
    }

    List<Product> products() const override { return _products.values(); }

    List<Product> unfinished() const override { return _sales.values(); }

    void cancelNextPurchase() override { _cancelNext = true; }

    void purchase(const std::string& productId, const std::string& payload) override {
        record("purchase", productId);
        const auto asked = [&] {
            return _products.contains(productId) ? _products.get(productId) : Product{productId};
        };
        if (std::exchange(_cancelNext, false)) {
            onPurchaseFailed(asked(), "UserCancelled");
        } else if (!retryUnopened()) {
            onPurchaseFailed(asked(), RecordsUnopened);
        } else if (!_products.contains(productId)) {
            onPurchaseFailed(asked(), "ProductUnavailable");
        } else if (_sales.values().any([&](const Product& sale) { return sale.id == productId; })) {
            onPurchaseFailed(asked(), "DuplicateTransaction");
        } else {
            sell(productId, payload);
        }
    }

    void replaceSubscription(const std::string& oldProductId, const std::string& newProductId) override {
        record("replaceSubscription", oldProductId);
        purchase(newProductId, "");
    }

    void confirm(const std::string& orderId) override {
        record("confirm", orderId);
        if (_sales.erase(orderId)) {
            _finished.push_back(orderId);
            // The goods are delivered already: a ledger that keeps the sale hands it over again at the next start,
            // where the game server refuses an order that it has paid out.
            trySave();
        }
    }

    void restore(Action<> onDone) override {
        record("restore");
        onDone();
    }

private:
    static std::string ledgerPath() { return Device::dataFolder() + "/device_store.json"; }

    static float priceOf(const std::string& id) {
        const std::string digits = id.substr(id.find_last_not_of("0123456789") + 1);
        return static_cast<float>(std::max(1, text::tryParseInt(digits).value_or(1))) - 0.01f;
    }

    /// As a phone's store writes it for the player's language: "$0.99", "0,99 $", "US$ 0,99".
    std::string priceText(const std::string& id) const { return text::formatMoney(priceOf(id), kCurrency, _locale()); }

    Product listed(const std::string& id, bool isSubscription) const {
        return {id, isSubscription, id, priceText(id), kCurrency, priceOf(id)};
    }

    /// Random bits enough that no two sales anywhere ever meet, whatever any ledger held.
    std::string drawnId() {
        std::string id;
        for (int part = 0; part < kIdDraws; ++part) {
            id += text::toLower(format("{0:X16}", _randomBits()));
        }
        return id;
    }

    void sell(const std::string& productId, const std::string& payload) {
        Product sale = _products.at(productId);
        sale.transactionId = format("local.{0}.{1}", Device::id(), drawnId());
        const Json data =
            Json::object({{"orderId", sale.transactionId}, {"productId", productId}, {"developerPayload", payload}});
        const Json signedData = Json::object({{"json", data.dump()}, {"signature", "unsigned"}});
        sale.receipt = Json::object({{"Payload", signedData.dump()}}).dump();
        _sales.set(sale.transactionId, sale);
        // A sale that cannot be kept until it is confirmed is no sale: after a restart it would be lost unpaid.
        if (!trySave()) {
            _sales.erase(sale.transactionId);
            onPurchaseFailed(sale, kUnrecordedSale);
            return;
        }
        onPurchased(sale);
    }

    /// A ledger that cannot be written is said in the journal; the caller decides what the sale is worth without it.
    bool trySave() {
        try {
            save();
            return true;
        } catch (const std::exception& error) {
            record("ledgerUnwritable", error.what());
            return false;
        }
    }

    /// A ledger that is there but cannot be opened stays as it is, and is read as soon as it can be: its kept sales are
    /// whole in it. One that opens and cannot be understood is set aside whole, for support to find the sales it held,
    /// and a new one begins.
    void load() {
        const std::string path = ledgerPath();
        std::error_code failure;
        if (!std::filesystem::exists(path, failure) && !failure) {
            _unopened = false;
            return;
        }
        std::string bytes;
        try {
            bytes = Files::read(path);
        } catch (const Files::ReadError& error) {
            if (!std::exchange(_unopened, true)) {
                record("ledgerUnopened", error.what());
            }
            return;
        }
        _unopened = false;
        try {
            readLedger(Json::parse(bytes));
        } catch (const std::exception& error) {
            record("ledgerUnreadable", error.what());
            _recordsLost = true;
            setAside(path);
            tellRecordsLost();
        }
    }

    /// Said as the store opens, or at once when it is open, since the game listens from then on.
    void tellRecordsLost() {
        if (_opened && std::exchange(_recordsLost, false)) {
            onPurchaseFailed(Product{}, RecordsUnreadable);
        }
    }

    /// Whether the ledger is open to the store, after another try at one that could not be opened.
    bool retryUnopened() {
        if (_unopened) {
            load();
        }
        return !_unopened;
    }

    void readLedger(const Json& ledger) {
        for (const Product& sale : keptIn(ledger).values()) {
            _products.tryAdd(sale.id, listed(sale.id, sale.isSubscription));
            _sales.set(sale.transactionId, sale);
        }
    }

    /// Every field of the kind it was written as, or the ledger is not understood: a field read by a default in its
    /// place would drop a kept sale without a word. The sales are kept by order id, with their product: a ledger keyed
    /// by product, as the store wrote it before it kept two sales of one product, names no product and is read so.
    StringMap<Product> keptIn(const Json& ledger) const {
        const Json* unfinished = ledger.isObject() ? ledger.find("unfinished") : nullptr;
        if (!unfinished || !unfinished->isObject()) {
            throw Error("the ledger holds no list of unfinished sales");
        }
        StringMap<Product> kept;
        for (const auto& [key, entry] : unfinished->members()) {
            const Json* product = entry.isObject() ? entry.find("product") : nullptr;
            const Json* transaction = entry.isObject() ? entry.find("transaction") : nullptr;
            const Json* receipt = entry.isObject() ? entry.find("receipt") : nullptr;
            const Json* subscription = entry.isObject() ? entry.find("subscription") : nullptr;
            if ((product && (!product->isString() || product->text().empty())) || !transaction ||
                !transaction->isString() || transaction->text().empty() || !receipt || !receipt->isString() ||
                receipt->text().empty() || !subscription || !subscription->isBool()) {
                throw Error(format("the unfinished sale '{0}' is not whole", key));
            }
            Product sale = listed(product ? product->text() : key, subscription->asBool());
            sale.transactionId = transaction->text();
            sale.receipt = receipt->text();
            kept.set(sale.transactionId, sale);
        }
        return kept;
    }

    /// What the ledger holds now of sales that this store neither holds nor has finished: another game on the same
    /// data folder keeps its own there too. A ledger that cannot be read now gives none.
    List<Product> keptByOthers() const {
        List<Product> others;
        try {
            for (const Product& sale : keptIn(Json::parse(Files::read(ledgerPath()))).values()) {
                if (!_finished.contains(sale.transactionId) && !_sales.contains(sale.transactionId)) {
                    others.push_back(sale);
                }
            }
        } catch (const std::exception&) {
        }
        return others;
    }

    void setAside(const std::string& path) {
        // Not beside the ledger's own name: what begins with it may be taken for a draft of its writer's.
        const std::string aside = Device::dataFolder() + "/device_store-unreadable-" + drawnId() + ".json";
        std::error_code failure;
        std::filesystem::rename(path, aside, failure);
        if (failure) {
            // Written over, it would be lost for good; so nothing is sold until it is out of the way.
            _ledgerBroken = true;
            record("ledgerNotSetAside", failure.message());
            return;
        }
        record("ledgerSetAside", aside);
    }

    void save() {
        if (_ledgerBroken || _unopened) {
            throw Error("the ledger that could not be read is not written over");
        }
        Json unfinished = Json::object();
        List<Product> kept = keptByOthers();
        kept.append(_sales.values());
        for (const Product& sale : kept) {
            unfinished.set(sale.transactionId, Json::object({{"product", sale.id},
                                                             {"transaction", sale.transactionId},
                                                             {"receipt", sale.receipt},
                                                             {"subscription", sale.isSubscription}}));
        }
        Files::write(ledgerPath(), Json::object({{"unfinished", unfinished}}).dump());
    }

    /// Two draws of 64 bits make an order id.
    static constexpr int kIdDraws = 2;

    std::function<std::string()> _locale;
    std::function<std::uint64_t()> _randomBits;
    /// What is on sale, as listed: a sale is kept apart, since one product may have more than one unfinished.
    StringMap<Product> _products;
    /// The sales still to hand over, by order id.
    StringMap<Product> _sales;
    /// The order ids of the sales that this store has finished, which another game's ledger may still hold.
    List<std::string> _finished;
    bool _cancelNext = false;
    /// The game has fetched the products, and hears what the store tells.
    bool _opened = false;
    /// The ledger could not be read, and is to be told as the store opens.
    bool _recordsLost = false;
    /// An unreadable ledger that could not be set aside: no sale can be recorded without writing over it.
    bool _ledgerBroken = false;
    /// The ledger is there but could not be opened: nothing is sold, and nothing written, until it can be.
    bool _unopened = false;
};

} // namespace

void ServiceJournal::record(const std::string& call, const std::string& detail) {
    if (_calls.count() == kCallsKept) {
        _calls.takeFirst();
    }
    _calls.push_back(detail.empty() ? call : call + " " + detail);
}

Ptr<IGamesSignIn> makeLocalSignIn(Ptr<ServiceJournal> journal) {
    return make<LocalSignIn>(journal, "signIn");
}

Ptr<IProductAnalytics> makeLocalProductAnalytics(Ptr<ServiceJournal> journal) {
    return make<LocalAnalytics<IProductAnalytics>>(journal, "analytics");
}

Ptr<IEngineAnalytics> makeLocalEngineAnalytics(Ptr<ServiceJournal> journal) {
    return make<LocalAnalytics<IEngineAnalytics>>(journal, "engineAnalytics");
}

Ptr<ISocialNetwork> makeLocalSocialNetwork(Ptr<ServiceJournal> journal) {
    return make<LocalSocialNetwork>(journal, "social");
}

Ptr<IAttribution> makeLocalAttribution(Ptr<ServiceJournal> journal) {
    return make<LocalAttribution>(journal, "attribution");
}

Ptr<ISupportDesk> makeLocalSupportDesk(Ptr<ServiceJournal> journal) {
    return make<LocalSupportDesk>(journal, "support");
}

Ptr<IPushMessaging> makeLocalPushMessaging(Ptr<ServiceJournal> journal) {
    return make<LocalPushMessaging>(journal, "push");
}

Ptr<IAlarmService> makeLocalAlarms(Ptr<ServiceJournal> journal) {
    return make<LocalAlarms>(journal, "alarms");
}

Ptr<IPhone> makeLocalPhone(Ptr<ServiceJournal> journal) {
    return make<LocalPhone>(journal, "phone");
}

Ptr<IDeviceStore> makeLocalStore(Ptr<ServiceJournal> journal, std::function<std::string()> locale,
                                 std::function<std::uint64_t()> randomBits) {
    return make<LocalStore>(journal, std::move(locale), std::move(randomBits));
}

} // namespace tw
