#pragma once

#include "base/Delegate.h"
#include "base/Weak.h"
#include "game/data/store/ClientOnly.h"

#include <optional>

namespace tw {

class ShopWindow;
struct RecompenseHelper;

/// The ways into the shop, and the small helpers and statistics that its windows and cards share.
namespace StoreHelper {

/// The address that the store-unavailable box opens.
inline constexpr char StoreProblemURL[] = "https://support.tidewell.example/store-problems";

/// Opens the shop window on one category; `initWindow` gets the window once it shows.
void showStore(ProductCategory category, Action<const Ref<ShopWindow>&> initWindow = {});
/// Its front page.
void showAnyCategoryStore();
/// Fetches the window's category again and rebuilds its cards.
void updateStoreContent(const Ref<ShopWindow>& window);

/// Claims the cash-back; the callback gets the reward, or none after a refusal.
void claimCash(Action<const Ptr<RecompenseHelper>&> onDone);
/// From the server's now to the stamp, in seconds; negative once it has passed.
std::int64_t getTimer(std::int64_t serverTimeStamp);
void showStoreUnavailable();

/// One "shop_funnel" event of the shop.
void shopStat(const std::string& step, const std::string& dealId, bool available, const std::string& category,
              const std::optional<std::string>& screenName = {}, std::optional<float> timeOnScreen = {},
              std::optional<bool> realBuy = {});
/// One "shop_funnel" event of an offer.
void offerStat(const std::string& step, const std::string& windowId, const std::string& offerId,
               const std::string& offerIdent, bool available, std::optional<float> timeOnScreen = {},
               const std::string& option = {});
/// The "client_ui" event of an offer's purchase.
void offerClientStat(const std::string& windowId, const std::string& offerIdent, const std::string& sourceType);

} // namespace StoreHelper

} // namespace tw
