#include "game/events/faction/views/FactionEventRewardOfferItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/catalogue/Booster.h"
#include "game/store/catalogue/ClientOnly.h"
#include "game/store/catalogue/ProductWrapper.h"
#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

TW_TABLE(FactionEventRewardOfferItem) {
    TW_MEMBERS(_grayscaler, _primaryItem, _claimed, _claimBtn, _buyBtn, _lockBtn, _noPriceButton);
    TW_OPTIONAL(_chances, _dropChance);
}

void FactionEventRewardOfferItem::whenCreated() {
    GUIView::whenCreated();
    _lockBtn->onClick.clear();
    _lockBtn->onClick += bind(this, [this] { Tooltip::show(LockTooltip, _lockBtn->object()); });
    if (_noPriceButton) {
        _noPriceButton->onClick.clear();
        _noPriceButton->onClick += bind(this, [this] { GUIUtils::CreateStoreUnAvailableTooltip(_noPriceButton); });
    }
    NotificationUtils::notifyMeAboutNoCount(_claimBtn->object(), {NotificationType::FactionEventReward});
    if (_dropChance) {
        _dropChance->object()->setActive(false);
    }
}

void FactionEventRewardOfferItem::setEnvironment(Action<> onBuyButton) {
    _onBuyButton = std::move(onBuyButton);
    _claimBtn->onClick.clear();
    _claimBtn->onClick += bind(this, [this] {
        _onBuyButton.callIfSet();
        _claimBtn->object()->setActive(false);
    });
    // Until the answer comes the pay button takes no second tap; the answer or the next state gives it back.
    _buyBtn->onClickedCheckSuccess = bind(this, [this] {
        _onBuyButton.callIfSet();
        setPayEnabled(false);
    });
}

void FactionEventRewardOfferItem::purchaseAnswered() {
    setPayEnabled(true);
}

void FactionEventRewardOfferItem::setData(const RewardItemWrapper& data, bool isClaimed, bool isLocked, bool isCurrent,
                                          bool ignorePrice) {
    offBtns();
    setPayEnabled(true);
    if (isLocked) {
        _lockBtn->object()->setActive(true);
    } else if (isClaimed) {
        _claimed->setActive(true);
    } else if (ignorePrice || !data.product) {
        if (data.price) {
            setPrice(data.price);
        } else if (data.reward && !RecompenseHelperInfo::getInfo(data.reward).isEmpty) {
            setClaimable();
        }
    } else {
        setProductPrice(*data.product);
    }
    setReward(data.reward);
    _grayscaler->setGrayscaleMode(isLocked && !isCurrent, true, true);
    updateChances(data.storeProduct);
}

// The rows of one item bear its name, so that a list shared by several items loses only this one's.
void FactionEventRewardOfferItem::updateChances(const ProductWrapper* wrapper) {
    if (!_chances || !_dropChance) {
        return;
    }
    const std::string rowName = object()->name();
    SceneUtils::destroyChildren(_chances, true, [&](SceneObject& child) { return child.name() == rowName; });
    const Ptr<Booster> booster = wrapper ? wrapper->booster : nullptr;
    const Ptr<ClientOnly> client = booster ? wrapper->client() : nullptr; // held: a default block lives with it
    if (!booster || !client || client->description.empty() || booster->one_of.empty()) {
        return;
    }
    std::map<GOHeroRarity, Ref<DropChance>> rows;
    for (const auto& [rarityName, chanceId] : client->description) {
        const std::optional<GOHeroRarity> rarity = enumFromName<GOHeroRarity>(rarityName, true);
        if (!rarity || !booster->one_of.contains(rarityName)) {
            continue;
        }
        const List<int>& amount = booster->one_of.at(rarityName)->amount;
        const int least = amount.count() > 0 ? amount[0] : 0;
        const int most = amount.count() > 1 ? amount[1] : least;
        const Ref<DropChance> row = GUIUtils::dupe(_dropChance);
        row->object()->setName(rowName);
        row->set(*rarity, format("{0}-{1}", least, most), chanceId, false);
        row->object()->setActive(true);
        rows[*rarity] = row;
    }
    for (const auto& [rarity, row] : rows) {
        row->object()->setAsLastSibling();
    }
}

void FactionEventRewardOfferItem::setReward(const Ptr<RecompenseHelper>& reward) {
    if (reward) {
        _primaryItem->setRewards(reward);
    }
}

void FactionEventRewardOfferItem::setPrice(const Ptr<RecompenseHelper>& price) {
    _buyBtn->object()->setActive(true);
    _buyBtn->reInit();
    _buyBtn->setRequired(price);
}

void FactionEventRewardOfferItem::setProductPrice(const ProductWrapper& product) {
    const std::string priceText = product.product.formatedPrice;
    if (priceText.empty()) {
        setNoPrice();
        return;
    }
    _buyBtn->object()->setActive(true);
    _buyBtn->reInit();
    _buyBtn->setRequiredMoney(priceText);
}

void FactionEventRewardOfferItem::setNoPrice() {
    (_noPriceButton ? _noPriceButton : _lockBtn)->object()->setActive(true);
}

void FactionEventRewardOfferItem::setClaimable() {
    offBtns();
    _claimBtn->object()->setActive(true);
}

void FactionEventRewardOfferItem::offBtns() {
    _claimBtn->object()->setActive(false);
    _buyBtn->object()->setActive(false);
    _claimed->setActive(false);
    _lockBtn->object()->setActive(false);
    if (_noPriceButton) {
        _noPriceButton->object()->setActive(false);
    }
}

void FactionEventRewardOfferItem::setPayEnabled(bool enabled) {
    _buyBtn->button()->setInteractable(enabled);
}

} // namespace tw
