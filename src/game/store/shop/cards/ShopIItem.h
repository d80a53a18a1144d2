#pragma once

#include <functional>
#include <optional>

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIView.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class Button;
class DropChance;
class Grayscaler;
class HorizontalLayoutGroup;
struct Booster;
struct ClientOnly;
class IGUITimer;
class IQualityManager;
class ILocalization;
class IServerTime;
class Image;
class LayoutElement;
class OfferSplash;
class ParticleAnimator;
class ScrollRect;
class PayElement;
class RewardPanel;
class Text;
struct SplashData;
enum class GOHeroRarity;

/// The base of every shop card. A card shows one store entry (title, picture, price, ribbons, drop chances, rewards,
/// countdown) and reports taps to the window that made it; it never buys anything itself. Each kind fills in what it
/// shows of its product in `generateItem`. A recycled card is bound again with `Init`, which replaces all that the
/// previous entry left.
class ShopIItem : public GUIView, public ICarouselItem<Ptr<StoreEntry>>, public ILockableView {
    TW_CLASS(ShopIItem, GUIView);

    static constexpr char Shop_Locale_Path[] = "dialog/shop/item/{0}/{1}";
    static constexpr char LogTag[] = "ShopWindow";

    using CardAction = Action<const Ref<ShopIItem>&>;

    /// Once per card, before or right after the first `Init`.
    void SetEnvironment(CardAction onClaimButtonClick, CardAction onClickedCheckSuccess, CardAction onBuyButtonClick,
                        CardAction onRestoreClick, bool showRestore);

    void Init(const Ptr<StoreEntry>& data) override;
    const Ptr<StoreEntry>& entry() const { return Data(); }
    std::string itemId() const { return Data() ? Data()->itemId : std::string(); }

    virtual void updatePrice();
    /// `allowed` is false while a tutorial limits the shop to other items.
    virtual void updateLocked(bool allowed);
    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

    void setPrice(const std::string& cashPrice, float productPrice, const Ptr<RecompenseHelper>& price,
                  const Ptr<RecompenseHelper>& beforeDiscountPrice, int discountRate);
    void setTimerData(std::int64_t cooldownStop, const std::string& timerFormat, const std::string& lastDayFormat,
                      bool showDays);
    /// The rows of a chest's drops: its rarity table, with the counts that its booster gives of each.
    void updateChances(const ProductWrapper& wrapper, bool isAvatar);
    /// How many of a rarity a good gives, lowest and highest; none when it gives none of that rarity.
    using DropAmount = std::function<std::optional<List<int>>(const std::string& rarityName)>;
    /// The rows of a rarity table (rarity name to chance id) in rarity order; keys that name no rarity, and rarities
    /// without an amount, get no row.
    void updateChances(const StringMap<std::string>& description, const DropAmount& getAmount, bool isAvatar);
    /// A missing list keeps nothing of the previous entry either.
    void updateSplashes(const List<Ptr<SplashData>>* splashes);
    void setRewards(const Ptr<RecompenseHelper>& content);

    Ref<PayElement> buyButton;
    Ref<Button> claimButton;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

    /// What each kind shows of its product; the one operation that every kind supplies. It stands here rather than in
    /// an interface of its own, since nothing holds a card by that interface alone.
    virtual void generateItem(const Ptr<StoreEntry>& data) = 0;
    virtual List<Ref<Image>> getLockDesaturate() const;
    void updateSize();
    void clearEffect();
    void clearSplashes();
    /// The group that the kinds show or hide: the pay button's parent.
    Ref<SceneObject> buyGroup() const;
    /// Lets the drags that an inner view of the card does not use turn the shop's carousel, when there is one above.
    void transferScrollToCarousel(const Ref<ScrollRect>& inner);
    std::string localized(std::string_view key) const;
    Ref<ShopIItem> self() { return this; }

    Ref<LayoutElement> _layoutElement;
    Ref<Text> _nameText;
    Ref<Image> _image;
    Ref<Image> _background;
    Ref<Image> _backgroundGlow;
    Ref<Image> _headerBack;
    Ref<SceneObject> _splashesRoot;
    Ref<Text> _timerText;
    Ref<RewardPanel> _rewardContent;
    Ref<DropChance> _dropChance;
    Ref<SceneObject> _chances;

    CardAction _onClaimButtonClick;
    CardAction _onClickedCheckSuccess;
    CardAction _onRestore;
    CardAction _onBuyButtonClick;
    bool _showRestore = false;
    List<Ref<OfferSplash>> _splashItms;
    LazyInjection<ILocalization> _localization;
    LazyInjection<IServerTime> _serverTime;
    LazyInjection<IGUITimer> _guiTimer;
    LazyInjection<IQualityManager> _qualityManager;

private:
    void addGearRow(const Booster& booster, const ClientOnly& client);
    void applyCommonColors();
    void relayoutRow();
    void setGrey(bool grey);

    Ref<ParticleAnimator> _effect;
    float _originLayoutPreferredWidth = 0;
    Ptr<LockableContainer> _locker;
    Ref<Grayscaler> _grayscaler;
    Ref<HorizontalLayoutGroup> _commonLayout;
};

/// One row of a chest's drop chances: a rarity, how many cards and how likely.
class DropChance : public Component {
    TW_CLASS(DropChance, Component);

    /// `isAvatar` picks the avatars' pictures and texts, and leaves out the count.
    void set(GOHeroRarity rarity, const std::string& quantity, const std::string& chanceId, bool isAvatar);
    /// A row of gear: how many pieces, and of which tiers ("I-III").
    void setGear(const std::string& quantity, const std::string& tiers);

private:
    /// Lays the chance and the quantity out from the row's right edge, a gap apart, and gives the title the rest. A
    /// chance wider than its column (the tiers of a bag) takes room from the title, which is short in such a row.
    void fitColumns();

    Ref<Text> _title;
    Ref<Image> _icon;
    Ref<Text> _quantity;
    Ref<Text> _chance;
};

} // namespace tw
