/*
 * Fills two kinds of shop card with art, texts, rewards and locks. The shared Init in ShopIItem
 * drives both: it resets the lock and common colours, then calls generateItem, updatePrice and,
 * last, updateLocked, so colours set in generateItem replace the defaults. An offer card overrides
 * the later two steps as well, to take its price from the offer's own data and to stay locked once
 * bought. An event card is first laid out as a chest and then, for a pack, changed to the pack's
 * look.
 */
#include "game/store/shop/cards/OfferShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/offers/OfferSubCategoryInfo.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/catalogue/Pack.h"

namespace tw {

TW_TABLE(OfferShopItem) {
    TW_OPTIONAL(_inventory);
}
TW_TABLE(SpecialShopItem) {
    TW_OPTIONAL(_offerSubCategory);
    TW_OPTIONAL(_descriptionContainer);
}

namespace {

constexpr char kOfferGlow[] = "00C1FFFF";
constexpr int kBackChannel = 2;
constexpr char kBackColor[] = "00ADDB28";
constexpr char kBoosterName[] = "item/booster/{0}/name";
constexpr char kBoughtKey[] = "dialog/offer_double/bought";
constexpr char kBoughtTooltip[] = "offer_bought";

} // namespace

void OfferShopItem::generateItem(const Ptr<StoreEntry>& data) {
    const Ptr<OfferData>& offer = data->offerData;
    if (_nameText) {
        _nameText->setText(localized(offer->client->title_loc));
    }
    // Nothing is fitted to the title: our card's strip spans the card, whose width is the row's, and the title shrinks
    // to the strip instead.
    if (_backgroundGlow) {
        _backgroundGlow->setColor(GUIUtils::hexToColor(kOfferGlow));
    }
    // A back drawn by a material of its own shows one channel of it; the plain material has none to choose.
    if (_background && _background->material()) {
        // The clone confines the channel choice to this card; made on a shared material, it would
        // change whatever else draws with that one.
        _background->setMaterial(_background->material()->clone());
        GUIUtils::channelize(_background, kBackChannel);
        _background->setColor(GUIUtils::hexToColor(kBackColor));
    }
    if (_timerText) {
        _timerText->setColor(GUIConstant::ColorAttention());
        _timerText->object()->setActive(true);
        const auto describe = [](TimeSpan left) { return TimeFormatter::formatTimeLong(left); };
        // Runs when the countdown reaches ends_at and switches off the whole card, not just its
        // timer label.
        const auto hide = [this] { object()->setActive(false); };
        _guiTimer->createUpdateTimer(
            GUITimerSettings::fromStop(_timerText, offer->ends_at()).apply(describe, bind(this, hide)));
    }
    if (_image) {
        _image->setSprite(GUIUtils::getBundledSprite("Offers", offer->client->picture));
        GUIUtils::applyBundledEffect(_image, "Offers/Effects", offer->client->picture);
    }
    // The main list has the offer's big pictures; a second one keeps the items' own scale.
    const auto fitBig = [](const Ref<RewardItem>& item) {
        GUIUtils::setParametersRewardItemsOffer(item, {.useImageScale = true, .bigPremPack = true});
    };
    const auto fitPlain = [](const Ref<RewardItem>& item) { GUIUtils::setParametersRewardItemsOffer(item, {}); };
    if (_inventory) {
        _rewardContent->setRewardsWithoutLoot(offer->rewards, fitBig);
        _inventory->setRewards(offer->rewards, fitPlain);
    } else if (_rewardContent) {
        _rewardContent->setRewards(offer->rewards, fitBig);
    }
}

// The price strings come ready-made from offerItemData, so the base's choice between cash and
// currency is not made here and isRealBuy is simply set.
void OfferShopItem::updatePrice() {
    if (!Data()->wrapperRef || !Data()->offerItemData || !buyButton) {
        return; // the price comes once the device's store has told it
    }
    Data()->isRealBuy = true;
    buyButton->reInit();
    const Ptr<OfferItemData>& price = Data()->offerItemData;
    // A missing earlier price and an empty one both mean no discount. With "4.99" now and "9.99"
    // before, the button gets both; with "" before, just "4.99".
    if (!price->beforeDiscountFormatedPrice || price->beforeDiscountFormatedPrice->empty()) {
        buyButton->setRequiredMoney(price->formatedPrice);
    } else {
        buyButton->setDiscountPrice(price->formatedPrice, *price->beforeDiscountFormatedPrice);
    }
}

// A bought offer must not fall through to the base version: with a price on the button and
// `allowed` true, that one can end in unlockMe, which would put the offer on sale again. So this
// check comes first and ignores `allowed`.
void OfferShopItem::updateLocked(bool allowed) {
    const Ptr<OfferData>& offer = Data()->offerData;
    if (offer && offer->is_buyed && buyButton) {
        // Requirement, unlike Error, also greys the card's picture. The base creates the locker on
        // the first lockMe, so this call has to come before the lock button is asked for.
        lockMe(kBoughtKey, LockReason::Requirement);
        if (locker() && locker()->lockButton()) {
            const Ref<SceneObject> target = locker()->lockButton()->object();
            locker()->onButtonClicked([target] { Tooltip::show(kBoughtTooltip, target); });
        }
        return;
    }
    ShopIItem::updateLocked(allowed);
}

void SpecialShopItem::generateItem(const Ptr<StoreEntry>& data) {
    const ProductWrapper& item = data->wrapper();
    const Ptr<ClientOnly> client = item.client();
    const std::string eventPath = EventPath + client->event_folder + "/";
    const Ptr<IResourceManager> resources = service<IResourceManager>();
    if (_nameText) {
        _nameText->setColor(GUIConstant::BoosterTitleSpecial);
        const bool hasTitle = client->l10n && !client->l10n->title.empty();
        // An event may bring its own title; otherwise the key is built from the id, so an item
        // "abc" reads "item/booster/abc/name".
        _nameText->setText(localized(hasTitle ? client->l10n->title : format(kBoosterName, item.id)));
    }
    if (_descriptionContainer) {
        _descriptionContainer->setActive(false);
    }
    // Passing true gives rows with the captain icon and no quantities. An item without a booster
    // just has its old rows removed.
    updateChances(item, true);
    if (_image) {
        _image->object()->setActive(true);
        _image->setSprite(resources->getResource<Sprite>(eventPath + "avatar_booster_01"));
    }
    if (_chances) {
        _chances->setActive(true);
    }
    if (_background) {
        // White cancels the tint that applyCommonColors has just put on, so the event's sprite
        // keeps its own colours; the header strip needs the same.
        _background->setColor(Color::white());
        _background->setSprite(resources->getResource<Sprite>(eventPath + "small_back"));
    }
    if (_backgroundGlow) {
        _backgroundGlow->object()->setActive(true);
    }
    if (_headerBack) {
        _headerBack->setColor(Color::white());
        _headerBack->setSprite(resources->getResource<Sprite>(eventPath + "title"));
    }
    if (_offerSubCategory) {
        _offerSubCategory->object()->setActive(false); // a recycled card may have shown a pack
    }
    // Has to stay last, as it takes back parts that the chest layout has just switched on. The id
    // decides: "x_pack_1" is a pack, "x_chest_1" is not.
    if (text::contains(item.id, "_pack")) {
        showAvatarPack(item, client->event_folder);
    }
}

void SpecialShopItem::showAvatarPack(const ProductWrapper& item, const std::string& folder) {
    if (_backgroundGlow) {
        _backgroundGlow->object()->setActive(false);
    }
    if (_image) {
        _image->object()->setActive(false);
    }
    if (_chances) {
        _chances->setActive(false);
    }
    if (_background) {
        _background->setSprite(service<IResourceManager>()->getResource<Sprite>(EventPath + folder + "/big_back"));
    }
    // Without pack contents the panel stays hidden, as generateItem left it. The panel is given
    // the bare folder name, not the path under Events/.
    if (_offerSubCategory && item.pack) {
        const Ptr<ClientOnly> client = item.client();
        const std::string description = client->l10n ? client->l10n->description : std::string();
        _offerSubCategory->object()->setActive(true);
        _offerSubCategory->init(item.id, description, folder, item.pack->items);
    }
}

} // namespace tw
