/*
 * Draws a price and keeps its colours, glow and object name in step with what the player can pay.
 * The setters store one kind of price (a helper object, a clan stash amount or a real-money text),
 * draw it through showPrice and end in setAffordable, which runs again when the wealth or
 * recompense events fire. A price in both gold and premium becomes rows kept in multipleCurrency;
 * others use the single text and icon. Once something is crossed out, a flag stops setAffordable
 * from recolouring amounts until reInit.
 */
#include "game/gui/controls/prices/PriceElement.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/prices/CurrencyIcons.h"
#include "game/gui/controls/prices/SalePayIcon.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/models/RMPath.h"

namespace tw {

namespace {

constexpr char LogTag[] = "PriceElement";
constexpr float IconScale = 0.75f;

/// A price shows the first of these that it asks for.
constexpr Recompense kCurrencies[] = {Recompense::premium,     Recompense::gold,          Recompense::vip_points,
                                      Recompense::clan_points, Recompense::battle_points, Recompense::autobattle_points,
                                      Recompense::tech_points};

// Both amounts must be at least 1: 300 gold with 20 premium gives rows, 300 gold with 0 premium
// stays in the single label. A null price gives no rows.
bool hasTwoCurrencies(const Ptr<RecompenseHelper>& price) {
    return price && price->gold >= 1 && price->premium >= 1;
}

void setActive(ObjectArg part, bool active) {
    if (part) {
        part->setActive(active);
    }
}

} // namespace

// A row's width is its own horizontal layout group's preferred width (icon, spacing, amount), so it needs no layout
// element sized by hand.
TW_FIELDS(MultipleCurrencyContainer, priceText, priceImage);

TW_TABLE(PriceElement) {
    TW_MEMBERS(_useNoMoneyColor, imageLock, formatedNumber);
    TW_OPTIONAL(_onlyTextPrice, _priceText, _priceImage, _priceImageContainer, containerPrice, salePayIcon, _strike,
                _pricesContaner, _glowNoMoney);
}

void PriceElement::whenCreated() {
    GUIView::whenCreated();
    const auto refresh = bind(this, &PriceElement::setAffordable);
    _subscriptions.add(_gameModel->onDataChanged()->addEventListener(RMPath::addUserAlias(RMPath::Wealth), refresh));
    if (_gameModel->playerRaw().size() > 0) {
        _recompenseAccruer->onRecompenseChanged += refresh;
    }
    // Without a price the name is left alone: whoever makes the object has yet to give it one.
    if (_prepared) {
        setAffordable();
    } else {
        prepare();
        // Same result as setAffordable gives without a price, but without touching the name.
        playerCanPay = true;
    }
}

void PriceElement::whenDestroyed() {
    _subscriptions.Dispose();
    if (const Ptr<IRecompenseAccruer>& accruer = _recompenseAccruer.safeInstance()) {
        accruer->onRecompenseChanged.removeAll(this);
    }
    GUIView::whenDestroyed();
}

// Before the first use, and not at creation: a price is often given while the window is still hidden.
void PriceElement::prepare() {
    // The flag is raised before the work, because the showPrice call at the end comes back into
    // prepare; raised afterwards, the two would call each other without end.
    if (std::exchange(_prepared, true)) {
        return;
    }
    if (!_priceText) {
        _priceText = SceneUtils::findChildRecursive<Text>(object(), "PriceText");
    }
    if (!_priceImage) {
        _priceImage = SceneUtils::findChildRecursive<Image>(object(), "PriceImage");
    }
    if (!_priceImageContainer) {
        _priceImageContainer = SceneUtils::findChildRecursive(object(), "PriceImageContainer");
    }
    if (_priceImage && !imageLock) {
        GUIUtils::positionCenter(_priceImage->rectTransform());
        _priceImage->transform()->setLocalScale(Vec3::one() * IconScale);
    }
    // The badge is hidden here, so code that shows it has to run prepare first, or a later first
    // call would hide it again.
    setActive(salePayIcon, false);
    setActive(_pricesContaner, false);
    showPrice({}, nullptr);
}

NameChanger& PriceElement::elementName() {
    return _elementName ? *_elementName : _elementName.emplace(object());
}

bool PriceElement::refusesInnerPrice() const {
    if (!_requiredMoney.empty()) {
        service<ILog>()->LogError(LogTag, "tried to set inner currency price when real money already required!");
    }
    return !_requiredMoney.empty();
}

// An element holds one kind of price, so a new inner price drops a stash amount that would otherwise still decide.
void PriceElement::setRequired(const Ptr<RecompenseHelper>& price) {
    if (!refusesInnerPrice()) {
        _required = price;
        _requiredClanStash = 0;
        showPrice(price);
        // Comes last: it reads the new _required and colours the rows that showPrice has just
        // made.
        setAffordable();
    }
}

void PriceElement::setRequiredClanStash(int amount) {
    if (!refusesInnerPrice()) {
        _required = nullptr;
        _requiredClanStash = amount;
        clearRows();
        showClanStash(amount);
        setAffordable();
    }
}

void PriceElement::setRequiredMoney(std::string priceText) {
    _required = nullptr;
    _requiredClanStash = 0;
    _requiredMoney = std::move(priceText);
    if (!_requiredMoney.empty()) {
        service<ILog>()->LogFormat(LogTag, "setting real money price '{0}'", _requiredMoney);
    }
    clearRows();
    showPrice(_requiredMoney, nullptr);
    setAffordable();
}

void PriceElement::clearRows() {
    prepare();
    // The map is emptied along with the rows, because addPrice skips a currency it already holds:
    // a leftover gold entry would keep the next gold amount from being drawn.
    for (const auto& [currency, row] : std::exchange(multipleCurrency, {})) {
        SceneUtils::disableDestroy(row);
    }
    setActive(_pricesContaner, false);
}

// The rows of an earlier price go even when no price follows: left in place they would show a price not held.
// Affordability, of the rows too, is left to `setAffordable`, which follows every change of price.
void PriceElement::showPrice(const Ptr<RecompenseHelper>& newRequired) {
    clearRows();
    showPrice({}, nullptr);
    if (hasTwoCurrencies(newRequired)) {
        setActive(_pricesContaner, true);
        addPrice(Recompense::gold, toString(newRequired->gold), GUIConstant::SpriteGold());
        addPrice(Recompense::premium, toString(newRequired->premium), GUIConstant::SpritePremium());
        return;
    }
    // The first currency with at least 1 wins and the rest is not drawn: 300 gold with 50 tech
    // points shows only the 300 gold. A null price falls through and leaves the label blank.
    for (const Recompense currency : kCurrencies) {
        if (newRequired && newRequired->byType(currency) >= 1) {
            showPrice(toString(newRequired->byType(currency)), currencyIcon(currency));
            return;
        }
    }
}

// The text-only label goes again once a price with an icon follows, or a real-money price would show beside it.
void PriceElement::showPrice(const std::string& priceText, const Ptr<Sprite>& priceSprite) {
    prepare();
    if (_priceText) {
        _priceText->setText(amountText(priceText));
        setActive(_priceText, !priceText.empty());
    }
    if (_onlyTextPrice) {
        _onlyTextPrice->setText(priceText);
        setActive(_onlyTextPrice, !priceSprite && !priceText.empty());
    }
    if (_priceImage) {
        _priceImage->setSprite(priceSprite);
    }
    setActive(_priceImage, bool(priceSprite));
    setActive(_priceImageContainer, bool(priceSprite));
}

void PriceElement::addPrice(Recompense priceType, const std::string& priceText, const Ptr<Sprite>& priceSprite) {
    prepare();
    if (multipleCurrency.contains(priceType) || !containerPrice) {
        return;
    }
    const auto row = instantiate(containerPrice, _pricesContaner ? _pricesContaner : object());
    row->object()->setName(enumName(priceType));
    row->object()->setActive(true);
    row->priceImage->setSprite(priceSprite);
    row->priceText->setText(amountText(priceText));
    if (!_crossedOut) {
        // Coloured here too, because addPrice can be called without a stored price, and
        // setAffordable recolours rows only when _required has both gold and premium. Text that is
        // not an integer is checked as 0.
        row->priceText->setColor(amountColor(canPayOnly(priceType, text::tryParseInt(priceText).value_or(0))));
    }
    multipleCurrency.add(priceType, row);
}

void PriceElement::showClanStash(int value) {
    showPrice(toString(value), GUIConstant::SpriteClanPoints());
}

// Only a non-zero whole number is formatted. "0", an empty text and a text that tryParseInt
// rejects come back unchanged.
std::string PriceElement::amountText(const std::string& priceText) const {
    const int amount = text::tryParseInt(priceText).value_or(0);
    return amount != 0 && formatedNumber ? GUIUtils::formatNumber(amount) : priceText;
}

Color PriceElement::amountColor(bool affordable) const {
    if (affordable) {
        return Color::white();
    }
    return _useNoMoneyColor ? GUIConstant::ColorNoMoney() : Color::red();
}

// Asks about one currency by building a price that holds nothing else, so that a shortage in one
// row does not colour the other. For a price of 300 gold and 20 premium, a player short only of
// premium keeps a white gold row although playerCanPay is false.
bool PriceElement::canPayOnly(Recompense currency, int amount) const {
    const auto price = make<RecompenseHelper>();
    price->byType(currency, amount);
    return GOPlayerExtension::canPay(_gameModel->player(), price);
}

void PriceElement::setAffordable() {
    prepare();
    const Ptr<GOPlayer> player = _gameModel->player();
    // A stash amount of 1 or more decides alone; otherwise the inner price is checked, and having
    // none, as with real money, counts as affordable.
    playerCanPay = _requiredClanStash >= 1 ? GOPlayerExtension::clanCanPay(player, _requiredClanStash)
                                           : !_required || GOPlayerExtension::canPay(player, _required);
    if (hasTwoCurrencies(_required)) {
        colorRow(Recompense::gold);
        colorRow(Recompense::premium);
        showGlow(!playerCanPay);
    } else if (_priceText && !_crossedOut) {
        // A crossed-out amount does not get here, so its disabled colour survives later wealth
        // events.
        _priceText->setColor(amountColor(playerCanPay));
        showGlow(!playerCanPay);
    }
    elementName().appendAffordable(playerCanPay);
}

// Needs a non-null _required; setAffordable calls it only after hasTwoCurrencies has confirmed
// that. The row itself may be absent, for example without a containerPrice template.
void PriceElement::colorRow(Recompense currency) {
    if (const Ref<MultipleCurrencyContainer> row = multipleCurrency.get(currency); row && !_crossedOut) {
        const bool affordable = canPayOnly(currency, _required->byType(currency));
        row->priceText->setColor(affordable ? Color::white() : GUIConstant::ColorNoMoney());
    }
}

void PriceElement::showGlow(bool shown) {
    if (_glowNoMoney) {
        setActive(_glowNoMoney, shown);
        _glowNoMoney->setColor(GUIConstant::ColorNoMoney());
    }
}

void PriceElement::crossText(const Ref<Text>& textField) {
    // Raised even when the field is missing or empty, so one call stops amounts from being
    // recoloured in the whole element; only reInit lowers it.
    _crossedOut = true;
    if (textField && !textField->text().empty()) {
        setActive(_strike, true);
        textField->setColor(GUIConstant::settings()->primaryColors.disable);
    }
}

// The single amount is crossed too: an old price in one currency shows there, not in rows.
void PriceElement::crossMultipleCurrency() {
    crossText(_priceText);
    for (const auto& [currency, row] : multipleCurrency) {
        crossText(row->priceText);
    }
    if (_strike) {
        _strike->setAsLastSibling();
    }
    if (const auto grayscaler = _pricesContaner ? _pricesContaner->getComponent<Grayscaler>() : nullptr) {
        grayscaler->setGrayscaleMode(true, true, true);
    }
}

void PriceElement::setDiscountPrice(const std::string& realPrice, const std::string& beforeDiscountPrice) {
    // With a badge this element holds the old text and the badge the real one. The text has to be
    // set before crossText, which gives an empty field neither strike nor colour.
    setRequiredMoney(salePayIcon ? beforeDiscountPrice : realPrice);
    if (salePayIcon) {
        setActive(salePayIcon, true);
        salePayIcon->setPrice(realPrice);
        crossText(_priceText);
        crossText(_onlyTextPrice);
    }
}

void PriceElement::setDiscountPrice(const Ptr<RecompenseHelper>& realPrice,
                                    const Ptr<RecompenseHelper>& beforeDiscountPrice) {
    if (!salePayIcon) {
        setRequired(realPrice);
        return;
    }
    // The old price is only drawn, not stored. It is crossed out before _required changes, so
    // setAffordable can judge the real price without recolouring the old one. Example: 500 gold
    // cut to 300, with 400 owned and no stash amount held, gives an affordable element that shows
    // a crossed-out 500.
    showPrice(beforeDiscountPrice);
    crossMultipleCurrency();
    _required = realPrice;
    setAffordable();
    setActive(salePayIcon, true);
    salePayIcon->setPrice({});
    salePayIcon->priceElement()->setRequired(realPrice);
    salePayIcon->object()->setAsLastSibling();
}

void PriceElement::setDiscountPriceColor(bool isNormal) {
    if (salePayIcon) {
        isNormal ? salePayIcon->setNormalLabel() : salePayIcon->setDarkLabel();
    }
}

// Clears every kind of price at once: a reset is no attempt at an inner price, so it logs no refusal.
void PriceElement::reInit() {
    // Lowered first, because setAffordable, called at the end of setRequiredMoney, turns the
    // single text white again only while the flag is down.
    _crossedOut = false;
    setRequiredMoney({});
    setActive(_strike, false);
    setActive(salePayIcon, false);
    if (_onlyTextPrice) {
        // setAffordable does not colour this label, so the colour left by crossText is undone
        // here.
        _onlyTextPrice->setColor(Color::white());
    }
    if (const Ref<PriceElement> salePrice = salePayIcon ? salePayIcon->priceElement() : nullptr) {
        salePrice->reInit();
    }
}

} // namespace tw
