#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "game/core/events/Disposables.h"
#include "game/gui/controls/locks/NameChanger.h"
#include "game/gui/core/views/GUIView.h"

#include <optional>

namespace tw {

class IGameModel;
class Image;
class IRecompenseAccruer;
class SalePayIcon;
class Sprite;
class Text;
struct RecompenseHelper;
enum class BattleType;
enum class Recompense;

/// One currency of a price that asks for two.
class MultipleCurrencyContainer : public Component {
    TW_CLASS(MultipleCurrencyContainer, Component);

    Ref<Text> priceText;
    Ref<Image> priceImage;
};

/// Shows what something costs ("GUI/Widgets/PriceElement"), in game currency, clan stash points or real money, and
/// follows whether the player can afford it. Its object's name ends in "_affordable" or "_unaffordable".
class PriceElement : public GUIView {
    TW_CLASS(PriceElement, GUIView);

    /// With a value, the pay check also asks for a team that can fight.
    std::optional<BattleType> battleType;
    bool playerCanPay = false;

    // The first two are refused while a real-money price is held.
    const Ptr<RecompenseHelper>& required() const { return _required; }
    void setRequired(const Ptr<RecompenseHelper>& price);
    int requiredClanStash() const { return _requiredClanStash; }
    void setRequiredClanStash(int amount);
    const std::string& requiredMoney() const { return _requiredMoney; }
    void setRequiredMoney(std::string priceText);

    /// The old price crossed out and the real one on the sale badge; without a badge, only the real one.
    void setDiscountPrice(const std::string& realPrice, const std::string& beforeDiscountPrice);
    void setDiscountPrice(const Ptr<RecompenseHelper>& realPrice, const Ptr<RecompenseHelper>& beforeDiscountPrice);
    void setDiscountPriceColor(bool isNormal);
    /// Forgets the price and shows nothing.
    void reInit();

    // These only change what is shown.
    void showPrice(const Ptr<RecompenseHelper>& newRequired);
    void showPrice(const std::string& priceText, const Ptr<Sprite>& priceSprite);
    void addPrice(Recompense priceType, const std::string& priceText, const Ptr<Sprite>& priceSprite);
    void showClanStash(int value);
    void crossText(const Ref<Text>& textField);
    void crossMultipleCurrency();

    void setAffordable();
    NameChanger& elementName();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

    bool canPayOnly(Recompense currency, int amount) const;

    LazyInjection<IGameModel> _gameModel;

private:
    void prepare();
    bool refusesInnerPrice() const;
    void clearRows();
    std::string amountText(const std::string& priceText) const;
    Color amountColor(bool affordable) const;
    void showGlow(bool shown);
    void colorRow(Recompense currency);

    Ref<Text> _onlyTextPrice;
    Ref<Text> _priceText;
    Ref<Image> _priceImage;
    Ref<SceneObject> _priceImageContainer;
    Ref<MultipleCurrencyContainer> containerPrice;
    Ref<SalePayIcon> salePayIcon;
    Ref<SceneObject> _strike;
    Ref<SceneObject> _pricesContaner;
    Ref<Image> _glowNoMoney;
    /// Off for plain red.
    bool _useNoMoneyColor = true;
    /// Leaves the icon as the template places it.
    bool imageLock = false;
    bool formatedNumber = true;

    Ptr<RecompenseHelper> _required;
    int _requiredClanStash = 0;
    std::string _requiredMoney;
    OrderedMap<Recompense, Ref<MultipleCurrencyContainer>> multipleCurrency;
    bool _crossedOut = false;
    bool _prepared = false;
    std::optional<NameChanger> _elementName;
    Disposables _subscriptions;
    LazyInjection<IRecompenseAccruer> _recompenseAccruer;
};

} // namespace tw
