/*
 * Opens the shop, refreshes its window, claims the cash-back and reports the player's steps to the
 * statistics. The functions keep no state between calls: those that need the shop have a
 * ShopPresenter or StoreScreenModel instantiated for the one call. A StoreScreenModel made here is
 * disposed when its answer comes, good or bad, before the result is used. The three statistics
 * functions only put their fields together and leave the sending to one shared helper, which adds
 * the global field group.
 */
#include "game/store/StoreHelper.h"

#include "engine/device/Device.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/platform/stat/IStat.h"
#include "game/server/IServerTime.h"
#include "game/store/shop/ShopPresenter.h"
#include "game/store/shop/ShopWindow.h"
#include "game/store/shop/StoreScreenModel.h"

namespace tw::StoreHelper {
namespace {

/// The offer funnel names this ident as a plain offer.
constexpr char kGrifterIdent[] = "grifter";

void send(StatEventType type, List<EventField> fields) {
    service<IStat>()->sendEvent({type, std::move(fields)}, {FieldGroups::Global});
}

} // namespace

void showStore(ProductCategory category, Action<const Ref<ShopWindow>&> initWindow) {
    IoCHelper::instantiate<ShopPresenter>()->showStore(category, std::move(initWindow));
}

void showAnyCategoryStore() {
    IoCHelper::instantiate<ShopPresenter>()->showAnyCategoryStore();
}

// The window must exist at the call, as its category is read at once for the request. It may be
// gone when the answer comes, which is why onDone tests it again.
void updateStoreContent(const Ref<ShopWindow>& window) {
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    const auto onDone = [model, window](const StoreScreenModel::Products& items) {
        model->Dispose();
        if (window) {
            window->items = items;
            window->updateContent();
        }
    };
    // A failure leaves the window's present cards as they are.
    const auto onError = [model] {
        model->Dispose();
        showStoreUnavailable();
    };
    model->getStoreItems(window->category, bind(model, onDone), bind(model, onError), true);
}

// A refusal comes as no reward, so that the tile can be claimed again.
void claimCash(Action<const Ptr<RecompenseHelper>&> onDone) {
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    // Both outcomes end here, so the model is disposed in either case, and before the caller's
    // code runs. The callback may be unset.
    const auto answered = [model, onDone](const Ptr<RecompenseHelper>& reward) {
        model->Dispose();
        onDone.callIfSet(reward);
    };
    model->claimCashBack(bind(model, answered), bind(model, [answered] { answered(nullptr); }));
}

// Counts by the server's clock, so a wrong time on the device does not shift a countdown. For a
// stamp of 1000, a server time of 940 gives 60 and one of 1030 gives -30.
std::int64_t getTimer(std::int64_t serverTimeStamp) {
    return serverTimeStamp - service<IServerTime>()->nowTimestamp();
}

void showStoreUnavailable() {
    MessageBoxWindow::showMessage(
        "error/google_play_unavailable", "dialog/button/more_info", [] { Device::openUrl(StoreProblemURL); }, {}, true);
}

void shopStat(const std::string& step, const std::string& dealId, bool available, const std::string& category,
              const std::optional<std::string>& screenName, std::optional<float> timeOnScreen,
              std::optional<bool> realBuy) {
    List<EventField> fields = {{"deal_id", EventFieldType::td16, dealId},
                               {"step", EventFieldType::pd16, step},
                               {"category", EventFieldType::td16, category},
                               {"is_available", EventFieldType::ui8, available ? 1 : 0}};
    // An optional field is sent only when it was given, which keeps "unknown" apart from a real
    // zero: a realBuy of false goes out as 0, while an unset one leaves is_real_buy out of the
    // event.
    if (realBuy) {
        fields.push_back({"is_real_buy", EventFieldType::ui8, *realBuy ? 1 : 0});
    }
    if (screenName) {
        fields.push_back({"prev_screen", EventFieldType::td16, *screenName});
    }
    if (timeOnScreen) {
        fields.push_back({"time_on_screen", EventFieldType::ui16, *timeOnScreen});
    }
    send(StatEventType::shop_funnel, std::move(fields));
}

void offerStat(const std::string& step, const std::string& windowId, const std::string& offerId,
               const std::string& offerIdent, bool available, std::optional<float> timeOnScreen,
               const std::string& option) {
    List<EventField> fields = {{"deal_id", EventFieldType::td16, offerId},
                               {"window_id", EventFieldType::pd, windowId},
                               {"offer_ident", EventFieldType::s, offerIdent == kGrifterIdent ? "offer" : offerIdent},
                               {"is_available", EventFieldType::ui8, available ? 1 : 0},
                               {"step", EventFieldType::pd16, step},
                               {"category", EventFieldType::td16, "offer"}};
    if (timeOnScreen) {
        fields.push_back({"time_on_screen", EventFieldType::ui16, *timeOnScreen});
    }
    // Here an empty string, not an unset optional, means that there is nothing to send.
    if (!option.empty()) {
        fields.push_back({"option", EventFieldType::s, option});
    }
    send(StatEventType::shop_funnel, std::move(fields));
}

// The ident goes out as an MD5 hash and without the renaming that offerStat does, so it does not
// read the same as the funnel's offer_ident.
void offerClientStat(const std::string& windowId, const std::string& offerIdent, const std::string& sourceType) {
    send(StatEventType::client_ui, {{"window_id", EventFieldType::pd, windowId},
                                    {"reason", EventFieldType::td, "offer_buy"},
                                    {"ident", EventFieldType::s, Utils::MD5(offerIdent)},
                                    {"source_type", EventFieldType::td, sourceType}});
}

} // namespace tw::StoreHelper
