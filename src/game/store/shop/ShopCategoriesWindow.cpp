/*
 * Builds the shop's front page from three hidden templates: special cards first, then the category
 * tiles. Everything made is recorded in one list when the window is enabled and destroyed from it
 * when disabled, so each opening shows fresh state. Offer cards start without a price and get it
 * when the store's products arrive. The cash-back tile is refreshed in place through
 * initCashBackCategory, which runs on showing, on quest changes and after a claim. Store models
 * are created for one task and disposed at its end.
 */
#include "game/store/shop/ShopCategoriesWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/utils/MathHelper.h"
#include "game/store/StoreHelper.h"
#include "game/store/shop/ShopCategory.h"
#include "game/store/shop/StoreScreenModel.h"
#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

TW_FIELDS(ShopCategoriesWindow, _categoryTemplate, _specialItem, _offerItem, _currency);

namespace {

// Tiles are made in this order, after the special cards.
constexpr ProductCategory kTiles[] = {
    ProductCategory::heroes, ProductCategory::premium, ProductCategory::prem_subscription,
    ProductCategory::gold,   ProductCategory::ship,    ProductCategory::cash_back};

// Names the notices that put a badge on a tile. An empty result, as for gold and ship, means that
// addCategory attaches no badge.
NotificationUtils::Types badgeOf(ProductCategory category) {
    switch (category) {
    case ProductCategory::heroes:
        return {NotificationType::ShopFreeBooster};
    case ProductCategory::premium:
        return {NotificationType::ShopSubscription};
    case ProductCategory::prem_subscription:
        return {NotificationType::RankSubscriptionReward};
    case ProductCategory::cash_back:
        return {NotificationType::ShopCashBack};
    default:
        return {};
    }
}

} // namespace

void ShopCategoriesWindow::whenCreated() {
    BulkyWindow::whenCreated();
    // Cash-back status can change with the quests. The subscription lasts until whenDestroyed, so
    // it also fires while the window is disabled; initCashBackCategory then finds no tile and
    // returns.
    _questsModel->onQuestsChanged += bind(this, &ShopCategoriesWindow::initCashBackCategory);
    // The templates serve only as sources for copies and must not show themselves.
    _categoryTemplate->object()->setActive(false);
    _specialItem->object()->setActive(false);
    _offerItem->object()->setActive(false);
}

void ShopCategoriesWindow::whenDestroyed() {
    _questsModel->onQuestsChanged -= bind(this, &ShopCategoriesWindow::initCashBackCategory);
    BulkyWindow::whenDestroyed();
}

void ShopCategoriesWindow::show() {
    BulkyWindow::show();
    // Time on screen is counted on the unscaled clock: game time slows and stops with the time scale, which says
    // nothing of how long the window was looked at.
    _openTime = Time::unscaledTime();
    initCashBackCategory();
}

void ShopCategoriesWindow::whenEnabled() {
    BulkyWindow::whenEnabled();
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    for (const Ptr<StoreEntry>& row : model->getSpecialSubCategory()) {
        addShopItem(row, model);
    }
    for (const ProductCategory category : kTiles) {
        addCategory(category);
    }
    // Offer callbacks may still be waiting here; they hold the card, entry and offer, not this
    // model.
    model->Dispose();
}

void ShopCategoriesWindow::whenDisabled() {
    // The list is emptied before its objects are destroyed, so the next enabling starts from
    // nothing and no tile is destroyed twice.
    for (const Ref<SceneObject>& made : std::exchange(_existCategory, {})) {
        SceneUtils::disableDestroy(made);
    }
    // Without this a quest change during the disabled time would work on the destroyed tile.
    _cashBackItem = nullptr;
    BulkyWindow::whenDisabled();
}

void ShopCategoriesWindow::addShopItem(const Ptr<StoreEntry>& row, const Ptr<StoreScreenModel>& model) {
    const Ref<ShopIItem>& source = row->category == ProductCategory::offer ? _offerItem : _specialItem;
    const Ref<ShopIItem> card = GUIUtils::dupe(source);
    // A copy of an inactive template is inactive too.
    card->object()->setActive(true);
    card->Init(row);
    card->setData(row);
    // Of the card's actions only the buy press is handled here.
    card->SetEnvironment({}, bind(this, &ShopCategoriesWindow::buyItem), {}, {}, false);
    _existCategory.push_back(card->object());
    _currency->setActive(true);
    // An offer's price is not in its entry and has to be fetched; other special cards are complete
    // at this point.
    if (row->offerData) {
        updateOfferProductInfo(model, card, row);
    }
}

void ShopCategoriesWindow::updateOfferProductInfo(const Ptr<StoreScreenModel>& model, const Ref<ShopIItem>& card,
                                                  const Ptr<StoreEntry>& row) {
    const Ptr<OfferData> offer = row->offerData;
    // The callback captures its values and calls a static method, so it does not depend on this
    // window still being there when the products arrive.
    model->getOffer(offer, [card, row, offer](const StoreScreenModel::Products& products) {
        const int index =
            products.findIndex([&](const ProductWrapper& product) { return product.productId() == offer->product_id; });
        if (index >= 0) {
            updateOfferProduct(card, products[index], row);
        } // else no price: the card stays locked
    });
}

void ShopCategoriesWindow::updateOfferProduct(const Ref<ShopIItem>& card, const ProductWrapper& product,
                                              const Ptr<StoreEntry>& row) {
    // The window may have been disabled while the products were fetched, and its cards destroyed.
    if (!card) {
        return;
    }
    // The entry is completed first, because the card reads its price and lock from it. From here
    // on buyItem also finds a product and lets the press through.
    row->wrapperRef = product;
    row->offerItemData = make<OfferItemData>();
    row->offerItemData->formatedPrice = product.product.formatedPrice;
    row->offerItemData->beforeDiscountFormatedPrice = MathHelper::getBeforeDiscountFormatedPrice(
        product.product.formatedPrice, product.product.price, row->offerData->client->discount_rate);
    card->updatePrice();
    card->updateLocked(row->isAvailableOnStart);
}

void ShopCategoriesWindow::addCategory(ProductCategory category) {
    // The category's enum name is the key to all its resources: gold uses the sprite
    // "Sprites/Shop/gold", the title "dialog/shop_categories/category/title/gold" and the effect
    // "gold".
    const std::string name = enumName(category);
    const Ref<ShopCategory> tile = GUIUtils::dupe(_categoryTemplate);
    _existCategory.push_back(tile->object());
    const Ptr<Sprite> background = service<IResourceManager>()->getResource<Sprite>("Sprites/Shop/" + name);
    tile->show(category, localization()->localized(format("{0}/title/{1}", LocalePath, name)),
               localization()->localized(format("{0}/description/{1}", LocalePath, name)), background);
    // A tile starts open; the cash-back tile never is (no cash-back status is Open), so its button needs no action.
    tile->initCategoryState(ShopCategoryStatus::Open);
    if (category != ProductCategory::cash_back) {
        tile->onOpenButton += [category] { StoreHelper::showStore(category); };
    }
    const Ptr<GOPlayer> player = service<IPlayerState>()->state();
    // The requirement locks come after the Open state set above, so a category that the player has
    // not unlocked ends up locked. The level for the tooltip is set before the lock itself.
    if (category == ProductCategory::prem_subscription &&
        GOPlayerExtension::getGlobalFlag(player, GlobalFlags::prem_subscription_lock)) {
        tile->lockTooltipInjections = FormatArgs{unlockingLevel(GlobalFlags::prem_subscription_lock)};
        tile->lockMe("unavailable", LockReason::Requirement);
    }
    if (category == ProductCategory::ship && GOPlayerExtension::getGlobalFlag(player, GlobalFlags::tech_tree_lock)) {
        const int level = unlockingLevel(GlobalFlags::tech_tree_lock);
        tile->lockMe("unavailable", LockReason::Requirement);
        // This tile replaces the general lock text with its own, which names the needed level.
        tile->updateLockText("tech_tree_lock", {level});
    }
    if (category == ProductCategory::cash_back) {
        // Remembered before the refresh, which does nothing without the tile.
        _cashBackItem = tile;
        initCashBackCategory();
    }
    if (const NotificationUtils::Types badge = badgeOf(category); !badge.empty()) {
        NotificationUtils::notifyMeAbout(tile->object(), badge);
    }
    GUIUtils::applyBundledEffect(tile->object(), "Shop/Effects", name);
}

int ShopCategoriesWindow::unlockingLevel(GlobalFlags flag) const {
    // The level comes from the flag's own requirements in the quest library, so the lock texts
    // follow the data.
    return RequirementsHelper::level(_questLibrary->requirements(flag));
}

// Brings the cash-back tile in line with the current status. It can run many times on the same
// tile, so each branch must bear repetition.
void ShopCategoriesWindow::initCashBackCategory() {
    if (!_cashBackItem) {
        return;
    }
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    const ShopCategoryStatus status = model->getCashBackStatus();
    const Ptr<RecompenseHelper> reward = model->getCashBack();
    // Status, reward and premium flag are all read before the tile is touched; the model is
    // disposed only at the end, so the branches must break, not return.
    const bool showPrem = model->isPremBuffActive();
    _cashBackItem->initCategoryState(status);
    switch (status) {
    case ShopCategoryStatus::Available:
        // Available with nothing to claim is shown as locked, and no claim action is attached.
        if (!reward) {
            _cashBackItem->initCategoryState(ShopCategoryStatus::Locked);
            break;
        }
        _cashBackItem->setAdditiveReward(reward, showPrem);
        // Each refresh passes here again on the same tile; without the removal one press would
        // claim several times.
        _cashBackItem->onClaimClick.removeAll(this);
        _cashBackItem->onClaimClick += bind(this, &ShopCategoriesWindow::claimCashBack);
        break;
    case ShopCategoryStatus::Locked:
        _cashBackItem->lockMe("unavailable", LockReason::Requirement);
        _cashBackItem->updateLockText("stash_lock", {});
        break;
    case ShopCategoryStatus::Cooldown:
        // Without cooldown data the tile keeps just the state set above. With it, a missing reward
        // is replaced by an empty one, so that the premium mark can still be passed.
        if (const Ptr<GOPlayerCooldownQuest> cooldown = model->getCahBackCooldownDuration()) {
            _cashBackItem->setAdditiveReward(reward ? reward : make<RecompenseHelper>(), showPrem);
            _cashBackItem->setCooldownData(StoreHelper::getTimer(cooldown->cooldown_end_at()),
                                           cooldown->cooldown_duration);
        }
        break;
    case ShopCategoryStatus::BuffActive:
        // Nothing can be claimed while the buff runs, so the reward is empty and only the premium
        // flag carries meaning.
        _cashBackItem->setAdditiveReward(make<RecompenseHelper>(), showPrem);
        break;
    case ShopCategoryStatus::Open:
        break;
    }
    model->Dispose();
}

void ShopCategoriesWindow::claimCashBack() {
    // The answer comes later, so the tile is checked again: it may have been destroyed with the
    // window's content. The refresh runs with or without a reward, so a claim that gave nothing
    // also leaves the tile showing the current status.
    StoreHelper::claimCash(bind(this, [this](const Ptr<RecompenseHelper>& reward) {
        if (reward && _cashBackItem) {
            RewardBlender::load()->showUI(_cashBackItem->claimTransform()->position(), reward);
        }
        initCashBackCategory();
    }));
}

void ShopCategoriesWindow::buyItem(const Ref<ShopIItem>& card) {
    const Ptr<StoreEntry>& row = card->entry();
    const float timeOnScreen = Time::unscaledTime() - _openTime;
    StoreHelper::shopStat("buy_click", row->itemId, false, enumName(row->category), {}, timeOnScreen, row->isRealBuy);
    // Only an offer's card is shown before its product is known: it stays locked until the price arrives, and for good
    // when the store lacks the product. A press without a product has nothing to buy; the statistics still count it.
    if (!row->wrapperRef) {
        return;
    }
    const ProductWrapper& item = row->wrapper();
    // An offer's press is counted in the offer statistics as well as in the general shop
    // statistics above.
    if (row->offerData) {
        StoreHelper::offerStat("buy_click", WindowStatId, item.id, item.itemIdent(), true, timeOnScreen);
        StoreHelper::offerClientStat(WindowStatId, item.itemIdent(), "store");
    }
    // The purchase itself is left to the subscriber. The empty last argument means that this
    // window asks for no extra step after success.
    if (onBuyClick) {
        onBuyClick(item, card, nullptr);
    }
}

void ShopCategoriesWindow::updateItemAfterPurchase(const Ref<ShopIItem>& card, const ProductWrapper&) {
    // Only offers disappear; other special cards stay for further purchases. The card is merely
    // hidden here and is destroyed with the rest in whenDisabled.
    if (card && card->entry() && card->entry()->category == ProductCategory::offer) {
        card->object()->setActive(false);
    }
}

} // namespace tw
