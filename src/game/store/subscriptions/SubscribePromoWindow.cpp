/*
 * Fills a promo window with one subscription option: crest, title, description, price and
 * temporary rewards. `init` sets the contents from the wrapper it is given, while the title's
 * plate is sized separately, one frame after the window is enabled. A passed check on the pay
 * button is only raised as an event, and whoever listens does the buying and closing.
 */
#include "game/store/subscriptions/SubscribePromoWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(SubscribePromoWindow, _buyBtn, _splashGo, _contentBackground, _bigIcon, _titleBackRect, _title, _description,
          _buyButtonText, _rewardPanel);

namespace {

constexpr char kRewardItemsFolder[] = "GUI/Widgets/RewardItems/";
constexpr char kFirstMateWidget[] = "FirstMateDescriptionBig";
constexpr char kShopFolder[] = "Shop";
constexpr char kBigIcon[] = "subscription_promo_{0}";
/// The crest of an option that has none of its own.
constexpr char kBigIconFallback[] = "subscription_promo_tier5";

} // namespace

void SubscribePromoWindow::whenCreated() {
    GUIDialog::whenCreated();
    _buyBtn->onClickedCheckSuccess = bind(this, [this] { onClickBuy(); });
    _contentBackground->setSprite(GUIUtils::getBundledSprite(kShopFolder, "subscription_promo_back"));
    _contentBackground->object()->setActive(true);
}

void SubscribePromoWindow::whenEnabled() {
    GUIDialog::whenEnabled();
    startRoutine(fitTitleBack());
}

Routine SubscribePromoWindow::fitTitleBack() {
    // The text needs a frame to be laid out before it can be measured. The fields are checked
    // after the wait, since they may have gone meanwhile.
    co_await nextFrame;
    if (_titleBackRect && _title) {
        GUIUtils::updateTitleSize(_titleBackRect, _title, 0);
    }
}

// Meant for one call per window: a second one of the promo type would load another splash beside
// the first.
void SubscribePromoWindow::init(const SubscribePromoWrapper& info) {
    _info = info;
    if (info.type == GOSubscriptionOffer::Types::promo) {
        addPromoSplash();
    }
    const Ptr<RecompenseHelper> reward = info.reward;
    _rewardPanel->setRewards(
        reward, bind(this, [this, reward](const Ref<RewardItem>& item) {
            if (item->type != Recompense::first_mate) {
                return;
            }
            if (const Ref<SceneObject> hint =
                    guiLoader->load(kFirstMateWidget, kRewardItemsFolder, item->object()->parent())) {
                if (const Ref<Text> label = hint->getComponentInChildren<Text>()) {
                    // The label's own translation serves as the pattern, and the first mate amount
                    // of the reward fills it.
                    label->setText(format(localization()->localized(label), reward->byType(Recompense::first_mate)));
                }
            }
        }));
    // The title's key joins both ids: "rank" and "tier2" give "rank_tier2".
    localization()->translate(_title, info.subscriptionId + "_" + info.optionId);
    std::string description = localization()->localized(_description, "android");
    if (description.empty()) {
        description = "{0}";
    }
    // Line breaks are removed with no space in their place: "Only\n{0}" with the price 5 becomes
    // "Only5", so a translation needs its own space there.
    _description->setText(text::replace(format(description, info.price), "\n", ""));
    _buyButtonText->setText(format(localization()->localized(BuyLoc), info.price));
    const auto shopSprite = [](const std::string& name) {
        return Assets::find<Sprite>(GUIConstant::spritePathBundles({kShopFolder, name}));
    };
    // The option id completes the sprite name, so "tier3" looks for "subscription_promo_tier3";
    // only when that is not found is the fallback crest loaded.
    const Ptr<Sprite> icon = shopSprite(format(kBigIcon, info.optionId));
    _bigIcon->setSprite(icon ? icon : shopSprite(kBigIconFallback));
}

void SubscribePromoWindow::addPromoSplash() {
    _splash = guiLoader->loadWidget<OfferSplash>(_splashGo);
    const auto data = make<SplashData>();
    data->image = "discount";
    data->scale = 1;
    data->color = SplashColorSet::Warning;
    data->text = "INCLUDES FREE GOLD!";
    data->anchor = {60, 60};
    // The splash takes its size from the holder's rectangle, so resizing the holder in the layout
    // resizes the splash without a change here.
    const Vec2 size = _splashGo->getComponent<RectTransform>()->rect().size();
    data->size = {size.x, size.y};
    OfferSplash::OfferSplashData extra;
    extra.textSize = 36;
    extra.icon = "gold_pack_1";
    extra.iconFolder = "Shop";
    extra.iconSize = {250, 250};
    extra.gridSpace = -60;
    extra.leftPadding = 20;
    extra.rightPadding = 20;
    _splash->init(data, 1, extra);
}

} // namespace tw
