#pragma once

#include "base/Event.h"
#include "base/Weak.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class IGUIManager;
class ILog;
class IOfferModel;
class IStoreConfigReader;
struct StoreConfig;
class OfferWindow;
class StoreScreenModel;
struct PlayerHero;

/// One showing of one offer: it opens the window that fits, fetches the prices, buys what the player chooses, sends the
/// offer's statistics and remembers a current offer as seen. Its owner keeps it until `onShutdown`.
class OfferPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "OfferPresenter";
    static constexpr char WindowStatId[] = "OfferWindow";

    enum class Types { Auto, Simple, Pack, Chest, PowerUp };

    OfferPresenter(Ptr<IOfferModel> offerModel, Ptr<ILog> log, Ptr<IGUIManager> guiManager,
                   Ptr<IStoreConfigReader> storeConfig, Ptr<OfferData> offer, Ptr<PlayerHero> referenceHero = nullptr);

    Event<const Ptr<OfferPresenter>&> onShutdown;

    bool isOpen() const;
    bool hasPurchased() const { return _hasPurchased; }
    void showView(Types type, bool isAutoOpen, const std::string& sourceType);
    void close();

private:
    bool loadWindow(Types type);
    static bool sellable(const StoreConfig& catalogue, const ProductWrapper& item);
    void showOneItemView(const List<ProductWrapper>& products, bool isAutoOpen, bool saveSeen);
    void showPackView(const List<ProductWrapper>& products, bool isAutoOpen);
    void sendOpened(bool isAutoOpen, const std::string& offerId);
    void stat(const std::string& step, const std::string& itemId, bool withTime, const std::string& option = {});
    void shutdown();
    float timeOnScreen() const;

    Ptr<IOfferModel> _offerModel;
    Ptr<ILog> _log;
    Ptr<IGUIManager> _guiManager;
    Ptr<IStoreConfigReader> _storeConfig;
    Ptr<OfferData> _offer;
    Ptr<PlayerHero> _referenceHero;
    Ref<OfferWindow> _window;
    Ptr<StoreScreenModel> _storeModel;
    float _openTime = 0;
    std::string _sourceType;
    bool _hasPurchased = false;
};

} // namespace tw
