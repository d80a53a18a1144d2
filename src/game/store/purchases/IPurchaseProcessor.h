#pragma once

#include "base/Delegate.h"
#include "base/Object.h"

#include <string>

namespace tw {

/// What the lobby and the device's store are told about a real-money purchase.
struct PaymentRequest {
    std::string productId;
    std::string itemType;
    std::string itemId;
    std::string option;
    std::string itemIdent;
    std::string currency;
    float price = 0;
    std::string product;
    std::string priceTier;
};

/// Announces real-money purchases to the lobby, confirms completed ones and reports failed ones. Windows wait for its
/// bus events `PurchaseCompleteSuccessfull` and `PurchaseError`.
class IPurchaseProcessor : public IDisposable {
public:
    /// While set, a failure shows no message box.
    bool isSilentMode = false;

    virtual void sendRequest(const PaymentRequest& request, Action<> onComplete, Action<> onError) = 0;
    /// Reports a purchase that cannot even begin, like any other failure.
    virtual void reportStoreUnavailable(const std::string& productId) = 0;
    virtual void triggerUnfinishedTransactions() = 0;
    virtual bool isStoreAvailable() const = 0;
};

} // namespace tw
