#include "game/store/shop/cards/ShopIItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/data/store/PlayerOffers.h"
#include "game/graphics/Quality.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/scrolling/ScrollTransfer.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/utils/MathHelper.h"
#include "game/server/IServerTime.h"
#include "game/store/catalogue/Pack.h"

#include <algorithm>
#include <cmath>

namespace tw {

TW_TABLE(ShopIItem) {
    TW_OPTIONAL(_layoutElement, _nameText, _image, _background, _backgroundGlow, _headerBack, _splashesRoot, buyButton,
                claimButton, _timerText, _rewardContent, _dropChance, _chances);
}
TW_FIELDS(DropChance, _title, _icon, _quantity, _chance);

namespace {

constexpr char kDropRowName[] = "Clone";
/// Between the quantity and the chance of a drop row, so that "4-6" and "TIER I-III" never run together, and less
/// between the title and the quantity, whose figures stand at the right of their column.
constexpr float kDropColumnGap = 16;
constexpr float kDropTitleGap = 8;
/// The slack that a label needs beside its measured width.
constexpr float kDropLabelSlack = 4;
/// The most that a chance may take of a row.
constexpr float kWidestDropChance = 220;
constexpr char kAlwaysChance[] = "always";
constexpr char kUnavailableKey[] = "dialog/general/button/unavailable";
// A lesson may keep the shop to the one item that it teaches with; the others say why and until when.
constexpr char kAfterLessonKey[] = "dialog/general/button/after_lesson";
constexpr char kAfterLessonTooltip[] = "store_after_lesson";

} // namespace

void ShopIItem::whenCreated() {
    GUIView::whenCreated();
    if (_layoutElement) {
        _originLayoutPreferredWidth = _layoutElement->preferredWidth();
    }
    if (_dropChance) {
        _dropChance->object()->setActive(false);
    }
    _grayscaler = getComponent<Grayscaler>();
}

void ShopIItem::whenDestroyed() {
    clearEffect();
    clearSplashes();
    if (buyButton) {
        buyButton->button()->onClick.clear();
    }
    GUIView::whenDestroyed();
}

void ShopIItem::SetEnvironment(CardAction onClaimButtonClick, CardAction onClickedCheckSuccess,
                               CardAction onBuyButtonClick, CardAction onRestoreClick, bool showRestore) {
    _onClaimButtonClick = std::move(onClaimButtonClick);
    _onClickedCheckSuccess = std::move(onClickedCheckSuccess);
    _onBuyButtonClick = std::move(onBuyButtonClick);
    _onRestore = std::move(onRestoreClick);
    _showRestore = showRestore;
    if (buyButton) {
        buyButton->onClickedCheckSuccess = bind(this, [this] { _onClickedCheckSuccess.callIfSet(self()); });
        buyButton->button()->onClick += bind(this, [this] { _onBuyButtonClick.callIfSet(self()); });
    }
}

void ShopIItem::Init(const Ptr<StoreEntry>& data) {
    setData(data);
    unlockMe();
    setGrey(false); // a recycled card may have shown a good held back
    clearEffect();
    // Particles over every card cost too much on the weakest devices.
    if (_image && _qualityManager->quality() > Quality::Low) {
        _effect = GUIUtils::applyBundledEffect(_image, "Shop/Effects", data->itemId);
    }
    applyCommonColors();
    if (data->category == ProductCategory::offer && data->offerData && data->offerData->client) {
        updateSplashes(&data->offerData->client->splashes);
    } else if (data->wrapperRef) {
        updateSplashes(&data->wrapper().client()->splashes);
    } else {
        updateSplashes(nullptr);
    }
    if (claimButton) {
        claimButton->setInteractable(true);
    }
    generateItem(data);
    updateSize();
    relayoutRow();
    updatePrice();
    setName(data->itemId);
    updateLocked(data->isAvailableOnStart);
}

void ShopIItem::applyCommonColors() {
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    if (_nameText) {
        _nameText->setColor(Color::white());
    }
    if (_background) {
        _background->setColor(colors.windowContentBackColor);
    }
    if (_backgroundGlow) {
        _backgroundGlow->setColor(colors.windowContentGlowColor);
    }
    if (_headerBack) {
        _headerBack->setColor(GUIConstant::HeadersColors[1]);
    }
    if (_timerText) {
        _timerText->setColor(GUIConstant::ColorAttention());
    }
}

void ShopIItem::updateSize() {
    if (!_layoutElement) {
        return;
    }
    float width = _originLayoutPreferredWidth;
    if (Data()->wrapperRef) {
        const float columns = Data()->wrapper().client()->width_multi;
        if (columns != 1) {
            width = columns * _originLayoutPreferredWidth + (columns - 1) * Data()->layoutSpacing;
        }
    }
    _layoutElement->setPreferredWidth(std::ceil(width));
    // A row that does not control its children's widths takes the card's own.
    GUIUtils::setWidth(rectTransform(), std::ceil(width));
}

/// A new card's width moves the cards beside it: its row is laid out at once, not at the next frame. Later bindings
/// leave it to the next frame, since a carousel rebinds its cards while it scrolls.
void ShopIItem::relayoutRow() {
    if (_commonLayout || !object()->parent()) {
        return;
    }
    _commonLayout = object()->parent()->getComponent<HorizontalLayoutGroup>();
    if (_commonLayout) {
        LayoutRebuilder::forceRebuild(_commonLayout->object());
    }
}

void ShopIItem::updatePrice() {
    if (!Data()->wrapperRef || !buyButton) {
        return;
    }
    const ProductWrapper& item = Data()->wrapper();
    Ptr<RecompenseHelper> price = item.booster ? item.booster->price : item.pack ? item.pack->price : nullptr;
    if (!price && item.clanProduct) {
        price = item.clanProduct->price;
    }
    setPrice(item.product.formatedPrice, item.product.price, price, item.client()->full_price, item.discountRate());
}

void ShopIItem::setPrice(const std::string& cashPrice, float productPrice, const Ptr<RecompenseHelper>& price,
                         const Ptr<RecompenseHelper>& beforeDiscountPrice, int discountRate) {
    buyButton->reInit();
    if (!cashPrice.empty()) {
        Data()->isRealBuy = true;
        const std::optional<std::string> before =
            discountRate > 0 ? MathHelper::getBeforeDiscountFormatedPrice(cashPrice, productPrice, discountRate)
                             : std::nullopt;
        if (before) {
            buyButton->setDiscountPrice(cashPrice, *before);
            buyButton->setDiscountPriceColor(true);
        } else {
            buyButton->setRequiredMoney(cashPrice);
        }
    } else if (price) {
        Data()->isRealBuy = false;
        if (beforeDiscountPrice) {
            buyButton->setDiscountPrice(price, beforeDiscountPrice);
        } else {
            buyButton->setRequired(price);
        }
    } else {
        service<ILog>()->LogErrorFormat(LogTag, "can't show price for '{0}'!", name());
    }
}

void ShopIItem::updateLocked(bool allowed) {
    if (!claimButton || claimButton->object()->activeSelf() || !buyButton) {
        return; // a card that can be claimed keeps its look
    }
    bool noPrice = !buyButton->required() && buyButton->requiredMoney().empty();
    const std::optional<ProductWrapper>& item = Data()->wrapperRef;
    if (item && item->isSubscription()) {
        noPrice = item->product.formatedPrice.empty();
    }
    const bool hasReason = item && item->lockReason && !item->lockReason->empty();
    if (!hasReason) {
        if (noPrice) {
            lockMe(kUnavailableKey, LockReason::Error);
            if (_locker->lockButton()) {
                const Ref<SceneObject> target = _locker->lockButton()->object();
                _locker->onButtonClicked([target] { GUIUtils::CreateStoreUnAvailableTooltip(target); });
            }
        } else if (!allowed) {
            // Not "unavailable", with the look of a store that is down: the store works, and the player waits only for
            // the lesson to end, which the tooltip says.
            lockMe(kAfterLessonKey, LockReason::Requirement);
            if (_locker->lockButton()) {
                const Ref<SceneObject> target = _locker->lockButton()->object();
                _locker->onButtonClicked([target] { Tooltip::show(kAfterLessonTooltip, target); });
            }
        } else {
            unlockMe();
        }
        setGrey(false);
        return;
    }
    lockMe(kUnavailableKey, LockReason::Requirement);
    if (_locker->lockButton()) {
        const Ref<SceneObject> target = _locker->lockButton()->object();
        _locker->onButtonClicked([target, reason = *item->lockReason] { Tooltip::show(reason, target); });
    }
    setGrey(true);
}

/// Only a good that the player cannot have yet, whatever they pay, is greyed whole.
void ShopIItem::setGrey(bool grey) {
    if (_grayscaler) {
        _grayscaler->setGrayscaleMode(grey, false, true);
    }
}

List<Ref<Image>> ShopIItem::getLockDesaturate() const {
    return _image ? List<Ref<Image>>{_image} : List<Ref<Image>>{};
}

void ShopIItem::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        _locker = make<LockableContainer>();
    }
    const Ref<SceneObject> group = buyGroup();
    _locker->init({}, group ? List<Ref<SceneObject>>{group} : List<Ref<SceneObject>>{});
    // A card that waits for the store's price keeps its picture in colour; one held back for a reason is greyed.
    const List<Ref<Image>> greyed = reason == LockReason::Requirement ? getLockDesaturate() : List<Ref<Image>>{};
    _locker->lockMe(object(), group ? group->parent() : nullptr, lockedText, greyed, reason);
    // In the place and at the size of the pay button that it stands for, wherever the card's layout put that.
    if (const Ref<ButtonExtended>& lock = _locker->lockButton(); lock && buyButton) {
        const Ref<RectTransform> price = RectTransform::of(buyButton->object());
        RectTransform::of(lock->object())->setSize(price->size());
        lock->transform()->setPosition(price->position());
    }
}

void ShopIItem::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

Ref<SceneObject> ShopIItem::buyGroup() const {
    return buyButton ? buyButton->object()->parent() : nullptr;
}

void ShopIItem::setTimerData(std::int64_t cooldownStop, const std::string& timerFormat,
                             const std::string& lastDayFormat, bool showDays) {
    if (!_timerText) {
        return;
    }
    _guiTimer->tryRemoveTimer(_timerText);
    if (cooldownStop <= 0) {
        _timerText->object()->setActive(false);
        return;
    }
    _timerText->object()->setActive(true);
    const bool useLastDay = showDays && !lastDayFormat.empty();
    if (useLastDay && _serverTime->nowTimestamp() >= cooldownStop) {
        _timerText->setText(lastDayFormat);
        return;
    }
    const auto describe = [timerFormat, lastDayFormat, useLastDay, showDays](TimeSpan left) {
        constexpr std::int64_t kDay = 24 * 60 * 60;
        if (useLastDay && left.totalSeconds() < kDay) {
            return lastDayFormat;
        }
        // Days begun count, as on the events' badges: 30 days bought read 30 until a whole day has gone.
        return format(timerFormat, showDays ? TimeFormatter::formatTimeDays(ceilToLong(left.totalDays()) * kDay, false)
                                            : TimeFormatter::formatTimeLong(left));
    };
    _guiTimer->createUpdateTimer(GUITimerSettings::fromStop(_timerText, cooldownStop).apply(describe));
}

void ShopIItem::updateChances(const ProductWrapper& wrapper, bool isAvatar) {
    if (!_chances || !_dropChance) {
        return;
    }
    const Ptr<Booster>& booster = wrapper.booster;
    const Ptr<ClientOnly> client = wrapper.client(); // held: a default block lives only as long as its holder
    if (booster && booster->type == BoosterTypes::gear) {
        SceneUtils::destroyChildren(_chances, true, [](SceneObject& child) { return child.name() == kDropRowName; });
        addGearRow(*booster, *client);
        return;
    }
    if (!booster) {
        updateChances(StringMap<std::string>(), nullptr, isAvatar);
        return;
    }
    const auto amountOf = [booster](const std::string& rarityName) -> std::optional<List<int>> {
        // A chest may drop the rarer heroes only now and then: those stand in its `one_of`.
        Ptr<BoosterGenerateParameters> drop = booster->all_of.find([&](const Ptr<BoosterGenerateParameters>& entry) {
            return entry->hero && entry->hero->hero_id && entry->hero->hero_id->column_name == rarityName;
        });
        if (!drop && booster->one_of.contains(rarityName)) {
            drop = booster->one_of.at(rarityName);
        }
        return drop ? std::optional<List<int>>(drop->amount) : std::nullopt;
    };
    updateChances(client->description, amountOf, isAvatar);
}

void ShopIItem::updateChances(const StringMap<std::string>& description, const DropAmount& getAmount, bool isAvatar) {
    if (!_chances || !_dropChance) {
        return;
    }
    SceneUtils::destroyChildren(_chances, true, [](SceneObject& child) { return child.name() == kDropRowName; });
    std::map<GOHeroRarity, Ref<DropChance>> rows;
    for (const auto& [rarityName, chanceId] : description) {
        const std::optional<GOHeroRarity> rarity = enumFromName<GOHeroRarity>(rarityName, true);
        const std::optional<List<int>> amount = rarity && getAmount ? getAmount(rarityName) : std::nullopt;
        if (!amount) {
            continue;
        }
        const int least = amount->count() > 0 ? (*amount)[0] : 0;
        const int most = amount->count() > 1 ? (*amount)[1] : least;
        const Ref<DropChance> row = GUIUtils::dupe(_dropChance);
        row->object()->setName(kDropRowName);
        row->set(*rarity, format("{0}-{1}", least, most), chanceId, isAvatar);
        row->object()->setActive(true);
        rows[*rarity] = row;
    }
    for (const auto& [rarity, row] : rows) {
        row->object()->setAsLastSibling();
    }
}

/// A bag of gear has no rarities: its one row says how many pieces of which tiers it holds.
void ShopIItem::addGearRow(const Booster& booster, const ClientOnly& client) {
    if (booster.all_of.empty()) {
        return;
    }
    const List<int>& amount = booster.all_of[0]->amount;
    const int least = amount.count() > 0 ? amount[0] : 0;
    const int most = amount.count() > 1 ? amount[1] : least;
    const List<int>& tiers = client.available_item_tiers;
    std::string tierText;
    if (!tiers.empty()) {
        const auto [lowest, highest] = std::minmax_element(tiers.begin(), tiers.end());
        tierText = GUIUtils::ToRoman(*lowest);
        if (*highest != *lowest) {
            tierText += "-" + GUIUtils::ToRoman(*highest);
        }
    }
    const Ref<DropChance> row = GUIUtils::dupe(_dropChance);
    row->object()->setName(kDropRowName);
    row->setGear(least == most ? toString(least) : format("{0}-{1}", least, most), tierText);
    row->object()->setActive(true);
}

void ShopIItem::updateSplashes(const List<Ptr<SplashData>>* splashes) {
    // A recycled card must not keep the ribbons of the entry it showed before, whether or not this one has any.
    clearSplashes();
    if (!splashes || !_splashesRoot) {
        return;
    }
    for (const Ptr<SplashData>& data : *splashes) {
        const Ref<OfferSplash> splash = guiLoader->loadWidget<OfferSplash>(_splashesRoot);
        _splashItms.push_back(splash);
        splash->init(data, 1);
    }
}

void ShopIItem::clearSplashes() {
    for (const Ref<OfferSplash>& splash : std::exchange(_splashItms, {})) {
        if (splash) {
            splash->clear();
            SceneUtils::disableDestroy(splash);
        }
    }
}

void ShopIItem::setRewards(const Ptr<RecompenseHelper>& content) {
    if (!_rewardContent) {
        return;
    }
    const bool empty = !content || RecompenseHelperInfo::getInfo(content).isEmpty;
    _rewardContent->object()->setActive(!empty);
    if (!empty) {
        _rewardContent->setRewards(content);
    }
}

void ShopIItem::clearEffect() {
    SceneUtils::disableDestroyAndReset(_effect);
}

std::string ShopIItem::localized(std::string_view key) const {
    return _localization->localizedOrKey(key);
}

void DropChance::fitColumns() {
    const Ref<RectTransform> chance = _chance->rectTransform();
    const Ref<RectTransform> quantity = _quantity->rectTransform();
    const float chanceWidth =
        std::max(chance->sizeDelta().x, std::min(_chance->preferredWidth() + kDropLabelSlack, kWidestDropChance));
    chance->setSizeDelta({chanceWidth, chance->sizeDelta().y});
    // The columns stand alike in every row, whether or not it names a chance.
    const float quantityRight = chanceWidth + kDropColumnGap;
    quantity->setAnchoredPosition({-quantityRight, quantity->anchoredPosition().y});
    // The title may run up to the figures themselves, which stand at the right of their column: a long rarity's
    // name ("Легендарный") needs the room that short figures ("2-4") leave.
    const float figuresWidth = std::min(quantity->sizeDelta().x, _quantity->preferredWidth() + kDropLabelSlack);
    const float quantityWidth = _quantity->text().empty() ? 0 : figuresWidth + kDropTitleGap;
    const Ref<RectTransform> title = _title->rectTransform();
    title->setOffsetMax({-(quantityRight + quantityWidth), title->offsetMax().y});
}

void DropChance::setGear(const std::string& quantity, const std::string& tiers) {
    _icon->setSprite(service<IResourceManager>()->getResource<Sprite>("GUI/Sprites/icons#sword"));
    _icon->setColor(Color::white());
    _quantity->setText(quantity);
    const Ptr<ILocalization> texts = service<ILocalization>();
    _title->setText(texts->localizedOrKey("dialog/shop/chances/gear"));
    _chance->setText(tiers.empty()
                         ? std::string()
                         : texts->upperCase(format(texts->localizedOrKey("dialog/shop/chances/gear_tier"), tiers)));
    fitColumns();
}

// One picture of a card (or of a captain, for avatars) in the rarity's own colour stands for a sprite per rarity, and
// the title's key names the set and the rarity, "dialog/shop/chances/heroes/rare", where a row would switch states.
void DropChance::set(GOHeroRarity rarity, const std::string& quantity, const std::string& chanceId, bool isAvatar) {
    const std::string rarityName = enumName(rarity);
    _icon->setSprite(service<IResourceManager>()->getResource<Sprite>(isAvatar ? "GUI/Sprites/icons#captain"
                                                                               : "GUI/Sprites/icons#card"));
    if (const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity)) {
        _icon->setColor(colors->textColor);
    }
    _quantity->setText(isAvatar ? std::string() : quantity);
    const Ptr<ILocalization> texts = service<ILocalization>();
    _title->setText(texts->localizedOrKey("dialog/shop/chances", isAvatar ? "avatars" : "heroes", rarityName));
    _chance->setText(chanceId == kAlwaysChance
                         ? std::string()
                         : texts->upperCase(texts->localizedOrKey("dialog/shop/chances/chance", chanceId)));
    fitColumns();
}

// The inner view would otherwise swallow every drag that starts on it, and the shop's cards could not be turned there.
void ShopIItem::transferScrollToCarousel(const Ref<ScrollRect>& inner) {
    if (!inner) {
        return;
    }
    const Ref<CarouselScroller> scroller = object()->getComponentInParent<CarouselScroller>();
    if (!scroller) {
        return;
    }
    Ref<ScrollTransfer> transfer = inner->getComponent<ScrollTransfer>();
    if (!transfer) {
        transfer = inner->object()->addComponent<ScrollTransfer>();
    }
    transfer->target = scroller->object();
    transfer->dontTransferIfUse = true;
}

} // namespace tw
