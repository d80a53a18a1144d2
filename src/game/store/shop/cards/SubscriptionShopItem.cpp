/*
 * Binds a shop card to a store entry in one of two forms: a subscription option with price,
 * rewards and countdown, or a gift whose state follows a quest. Each binding passes through
 * `generateItem`, which first undoes the previous one and then takes a branch. The gift branch
 * keeps the quest's id and listens to the quest model, so one handler redraws the card on every
 * change until the next binding or the card's destruction. Taps go out through the callbacks that
 * the base card holds.
 */
#include "game/store/shop/cards/SubscriptionShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/StoreHelper.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {

TW_TABLE(SubscriptionShopItem) {
    TW_MEMBERS(ribbonImage, subscribtionContentRoot, claimContentRoot, subscriptionDescription, buySubscribtionButton,
               buySubscribtionButtonText, subscriptionWaitButton, currentSubscriptionButton, _rewardPanel, _claimImage,
               _freeReward, _ribbonSprite, _ribbonActiveSprite, _ribbonGift, _ribbonText);
    TW_OPTIONAL(scrollRect);
}

namespace {

constexpr char kRewardItemsFolder[] = "GUI/Widgets/RewardItems/";
constexpr char kFirstMateWidget[] = "FirstMateDescription";
constexpr char kTimerKey[] = "dialog/shop/item/subscription/timer";
constexpr char kRenewalKey[] = "dialog/shop/item/subscription/renewal_waiting";
constexpr char kGiftLockTooltip[] = "subscription_gift_lock";
constexpr char kSubscribeKey[] = "dialog/subscription/button/subscribe";
constexpr char kRibbonKey[] = "dialog/shop/item/subscription/ribbon";
constexpr char kRibbonActiveKey[] = "dialog/shop/item/subscription/ribbon_active";
constexpr char kRibbonGiftKey[] = "dialog/shop/item/subscription/ribbon_gift";

} // namespace

void SubscriptionShopItem::whenStarted() {
    ShopIItem::whenStarted();
    transferScrollToCarousel(scrollRect);
    // Dropping this card's own handlers first keeps one tap from being reported twice if the
    // method runs again.
    buySubscribtionButton->onClick.removeAll(this);
    buySubscribtionButton->onClick += bind(this, &SubscriptionShopItem::onOKSubscribeMessage);
    if (claimButton) {
        claimButton->onClick.removeAll(this);
        // The lambda reads the callback at the time of the tap, so one that is set after this
        // point is still used.
        claimButton->onClick += bind(this, [this] { _onClaimButtonClick.callIfSet(self()); });
    }
}

// This also runs for cards that never showed a gift, so the removal has to tolerate a handler that
// was not added.
void SubscriptionShopItem::whenDestroyed() {
    _questsModel->onQuestsChanged -= bind(this, &SubscriptionShopItem::updateClaimableByQuests);
    ShopIItem::whenDestroyed();
}

void SubscriptionShopItem::generateItem(const Ptr<StoreEntry>& data) {
    // A recycled card may have shown a gift: it must neither stay hidden nor keep following that gift's quest.
    _questsModel->onQuestsChanged -= bind(this, &SubscriptionShopItem::updateClaimableByQuests);
    _questForFree.clear();
    // With no quest remembered, the first finished quest of the new binding enables the claim
    // button, even if it is the very quest shown before.
    _shownQuest = nullptr;
    // This has to come before the branches, because the gift branch may hide the card again at
    // once.
    object()->setActive(true);

    const ProductWrapper& item = data->wrapper();
    const bool isSubscription = item.isSubscription();
    subscribtionContentRoot->setActive(isSubscription);
    claimContentRoot->setActive(!isSubscription);
    if (_image) {
        const List<Ptr<Sprite>> headers = Assets::findAll<Sprite>(HeadersImagesPath);
        // The path holds several headers; the right one is the sprite whose own name equals the
        // product id.
        _image->setSprite(headers.find([&](const Ptr<Sprite>& sprite) { return sprite->name() == item.id; }));
    }
    if (_nameText) {
        _nameText->setText(localized(format(Shop_Locale_Path, item.id, "name")));
    }
    // The gift's ribbon is the starting state; the subscription branch replaces it afterwards, so
    // this must stay ahead of the branches.
    ribbonImage->setSprite(_ribbonGift);
    _ribbonText->setText(localized(kRibbonGiftKey));
    if (isSubscription) {
        generateSubscribtionItem(data);
    } else {
        generateClaimItem(data);
    }
}

void SubscriptionShopItem::generateSubscribtionItem(const Ptr<StoreEntry>& data) {
    const ProductWrapper& item = data->wrapper();
    const std::string price = item.product.formatedPrice;
    const Ptr<SubscriptionOption> option = item.subscription->option();
    // Stays null when the option is unknown or has no rewards. The panel is still called then,
    // instead of being left with the previous entry's list.
    const Ptr<RecompenseHelper> reward = option && option->rewards ? option->rewards->temporary : nullptr;
    // Set before the rewards, since their callback may put the price into this same caption and a
    // later reset would wipe it.
    buySubscribtionButtonText->setText(localized(kSubscribeKey));
    // The price shows on the button only beside a first mate: without one the template's caption stays.
    _rewardPanel->setRewards(reward, bind(this, [this, reward, price](const Ref<RewardItem>& rewardItem) {
                                 if (rewardItem->type != Recompense::first_mate) {
                                     return;
                                 }
                                 const Ref<SceneObject> hint = guiLoader->load(kFirstMateWidget, kRewardItemsFolder,
                                                                               rewardItem->object()->parent());
                                 // Without the widget the callback ends here, so the button keeps
                                 // its plain caption as well.
                                 if (!hint) {
                                     return;
                                 }
                                 if (const Ref<Text> label = hint->getComponentInChildren<Text>()) {
                                     label->setText(format(localized("dialog/subscription/first_mate"),
                                                           reward->byType(Recompense::first_mate)));
                                 }
                                 buySubscribtionButtonText->setText(format(localized(BuyLoc), price));
                             }));
    const Ptr<Subscription> product = item.subscription->subscriptionProduct;
    // The key follows the product's period: 30 gives "subscription_30_android", and a missing
    // product gives "subscription_0_android".
    std::string description = localization()->localized(
        format("subscription_{0}_{1}", product ? product->period : 0, "android"), subscriptionDescription);
    if (description.empty()) {
        // An empty text falls back to the bare placeholder, so the description becomes the price
        // alone.
        description = "{0}";
    }
    subscriptionDescription->setText(format(description, price));

    const bool isActive = item.subscription->isActive();
    updateSubscriptionState(isActive);
    if (isActive) {
        // A running subscription takes precedence over the period: the ribbon then says that it is
        // active, even when the product is known.
        _ribbonText->setText(localized(kRibbonActiveKey));
    } else if (product) {
        _ribbonText->setText(format(localized(kRibbonKey), product->period));
    }
    if (isActive) {
        // The expiry is read only in this branch, as `isActive` has to imply that the player's
        // subscription record exists.
        setTimerData(item.subscription->subscription->expired_at, localized(kTimerKey), localized(kRenewalKey), true);
    } else if (_timerText) {
        // A recycled card may still have a countdown registered on this text, so it is removed
        // before the text is hidden.
        _guiTimer->tryRemoveTimer(_timerText);
        _timerText->object()->setActive(false);
    }
}

// Shows either the subscribe button or the current-subscription one, never both. It also resets
// what a gift may have left on a recycled card: the claim button, the background tint and the
// glow.
void SubscriptionShopItem::updateSubscriptionState(bool isActive) {
    if (claimButton) {
        claimButton->object()->setActive(false);
    }
    subscriptionWaitButton->setActive(false);
    buySubscribtionButton->object()->setActive(!isActive);
    currentSubscriptionButton->setActive(isActive);
    ribbonImage->setSprite(isActive ? _ribbonActiveSprite : _ribbonSprite);
    if (_background) {
        _background->setSprite(service<IResourceManager>()->getResource<Sprite>(isActive ? ActiveBack : InactiveBack));
        // White leaves the sprite's own colours as they are; the gift's tint would otherwise stay
        // on the new picture.
        _background->setColor(Color::white());
    }
    if (_backgroundGlow) {
        _backgroundGlow->object()->setActive(false);
    }
}

void SubscriptionShopItem::generateClaimItem(const Ptr<StoreEntry>& data) {
    buySubscribtionButton->object()->setActive(false);
    subscriptionWaitButton->setActive(false);
    currentSubscriptionButton->setActive(false);
    _claimImage->setSprite(GUIUtils::getBundledSprite("Shop", "gold_pack_5"));
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    if (_background) {
        // With no sprite the background is a plain area of the claim colour set next.
        _background->setSprite(nullptr);
        _background->setColor(colors.windowContentBackClaimColor);
    }
    if (_backgroundGlow) {
        _backgroundGlow->object()->setActive(true);
        _backgroundGlow->setColor(colors.windowContentGlowClaimColor);
    }
    // The id must be stored before the update below, which looks the quest up by it. The handler
    // is added last, and `generateItem` has removed any earlier one, so rebinding does not pile
    // handlers up.
    _questForFree = data->wrapper().questForFree();
    updateClaimableByQuests();
    _questsModel->onQuestsChanged += bind(this, &SubscriptionShopItem::updateClaimableByQuests);
}

// Redraws the gift from the quest's present state: hidden when missing or complete, locked while
// unfinished, claimable once finished. Within this class only `generateItem` shows a hidden card
// again, at the next binding.
void SubscriptionShopItem::updateClaimableByQuests() {
    const Ptr<QuestWrapper> quest = _questsModel->wrapQuest(_questForFree);
    if (!quest || !quest->template_ || quest->isComplete()) {
        object()->setActive(false); // no such gift, or claimed already
        return;
    }
    if (claimButton) {
        claimButton->object()->setActive(quest->isFinished());
        // The exchange runs only for a finished quest and yields the one remembered before. Null
        // then A enables the button; A again changes nothing, so a button disabled while its claim
        // is under way stays so; a new quest B enables it again.
        if (quest->isFinished() && std::exchange(_shownQuest, quest->quest) != quest->quest) {
            claimButton->setInteractable(true);
        }
    }
    _freeReward->setRewards(quest->template_->rewards);
    if (!quest->isFinished()) {
        lockMe("dialog/general/button/unavailable", LockReason::Requirement);
        // Asked for after `lockMe`, so that a container set up during that call is found too.
        if (const Ptr<LockableContainer>& lock = locker(); lock && lock->lockButton()) {
            const Ref<SceneObject> target = lock->lockButton()->object();
            lock->onButtonClicked([target] { Tooltip::show(kGiftLockTooltip, target); });
        }
        return;
    }
    unlockMe();
    // A claimable gift has nothing to pay for. Hiding the group after `unlockMe` gives this line
    // the last word on its visibility.
    if (buyGroup()) {
        buyGroup()->setActive(false);
    }
}

// Without a callback the tap is dropped and no click is counted. The callback has to leave the
// card bound, since the statistic reads the entry after it returns.
void SubscriptionShopItem::onOKSubscribeMessage() {
    if (!_onClickedCheckSuccess) {
        return;
    }
    _onClickedCheckSuccess(self());
    StoreHelper::shopStat("buy_click", itemId(), false, Data()->wrapper().client()->category, {}, 0.f, true);
}

} // namespace tw
