#include "game/store/shop/cards/ChestShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/Position.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/store/Booster.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(ChestShopItem) {
    TW_OPTIONAL(_glowImage, _chancesContainer, _descriptionContainer, _descriptionText);
}

namespace {

constexpr char kBoosterName[] = "item/booster/{0}/name";
constexpr char kBoosterDescription[] = "item/booster/{0}/description";
// The ribbon's word is the player's own language's, at the ribbon's size.
constexpr char kFreeText[] = "<size=65>{0}</size>";
constexpr char kFreeWord[] = "dialog/shop/item/chest/free";
constexpr char kChancesTitle[] = "Title";
constexpr char kDescriptionBack[] = "Back";

// A pack of several chests shows a larger picture, and says what it holds where a chest lists its drops. The sizes
// are those of our card, 560 wide with the picture hung from its top: a picture of 610 x 715 would pass the card's
// sides and cover the description under it.
constexpr Vec2 kPackPictureSize{500, 320};
constexpr float kPackPictureY = -142;
constexpr float kPackDescriptionHeight = 180;
constexpr float kPackDescriptionTextTop = -20;
constexpr float kPackDescriptionBackTop = -8;

} // namespace

void ChestShopItem::whenCreated() {
    ShopIItem::whenCreated();
    if (_timerText) {
        _timerFormat = localization()->localized(_timerText);
    }
    if (_image) {
        _originImageSize = _image->rectTransform()->sizeDelta();
        _originImageAnchoredPosition = _image->rectTransform()->anchoredPosition();
    }
    if (_descriptionContainer) {
        if (const Ref<LayoutElement> layout = _descriptionContainer->getComponent<LayoutElement>()) {
            _originDescriptionPreferredHeight = layout->preferredHeight();
        }
        if (const Ref<SceneObject> back = _descriptionContainer->find(kDescriptionBack)) {
            _originBackOffsetMax = RectTransform::of(back)->offsetMax();
        }
    }
    if (_descriptionText) {
        _originDescriptionOffsetMax = _descriptionText->rectTransform()->offsetMax();
    }
    _questsModel->onQuestsChanged += bind(this, &ChestShopItem::updateClaimableByQuests);
}

void ChestShopItem::whenDestroyed() {
    _questsModel->onQuestsChanged -= bind(this, &ChestShopItem::updateClaimableByQuests);
    if (_listensToScreens) {
        guiManager->onAfterScreenOpened -= bind(this, &ChestShopItem::setCooldownable);
    }
    if (claimButton) {
        claimButton->onClick.removeAll(this);
    }
    ShopIItem::whenDestroyed();
}

void ChestShopItem::generateItem(const Ptr<StoreEntry>& data) {
    if (claimButton) {
        claimButton->onClick.removeAll(this);
        claimButton->onClick += bind(this, [this] { _onClaimButtonClick.callIfSet(self()); });
    }
    if (!_listensToScreens) {
        guiManager->onAfterScreenOpened += bind(this, &ChestShopItem::setCooldownable);
        _listensToScreens = true;
    }
    const ProductWrapper& item = data->wrapper();
    questForFree = item.questForFree();
    if (buyGroup()) {
        buyGroup()->setActive(true);
    }
    if (claimButton) {
        claimButton->object()->setActive(false);
    }
    if (_nameText) {
        _nameText->setText(localized(format(kBoosterName, item.id)));
    }
    if (_image) {
        _image->setSprite(GUIUtils::getBundledSprite("Shop", item.id));
    }
    const bool isMultiplePack = text::contains(item.id, "_pack");
    // A chest that names no drops (the figurehead's, which holds a portrait and diamonds) says what it holds, as a
    // pack does, rather than leave its heading over an empty list.
    const Ptr<ClientOnly> client = item.client(); // held: a default block lives only as long as its holder
    const bool namesNoDrops =
        item.booster && item.booster->type != BoosterTypes::gear && (!client || client->description.empty());
    const bool describes = isMultiplePack || namesNoDrops;
    updateLayout(isMultiplePack);
    placeDescription(describes);
    if (_descriptionText) {
        _descriptionText->setText(describes ? localized(format(kBoosterDescription, item.id)) : std::string());
    }
    updateChances(item, false);
    // A name or a description may mark a part as epic, as the heroes' names do.
    if (_nameText) {
        GUIUtils::updateEpicCopy(_nameText, false);
    }
    if (_descriptionText) {
        GUIUtils::updateEpicCopy(_descriptionText, false);
    }
    // A rebound card starts from a clean claim state: nothing of the previous entry's cooldown may run later.
    _deferredCooldownState = nullptr;
    _canCooldown = true;
    showFreeSplash(false);
    updateClaimableByQuests();
}

void ChestShopItem::updateLayout(bool isMultiplePack) {
    if (_glowImage) {
        _glowImage->object()->setActive(!isMultiplePack);
    }
    if (_image) {
        const Ref<RectTransform> picture = _image->rectTransform();
        picture->setSizeDelta(isMultiplePack ? kPackPictureSize : _originImageSize);
        picture->setAnchoredPosition(
            {_originImageAnchoredPosition.x, isMultiplePack ? kPackPictureY : _originImageAnchoredPosition.y});
    }
    placeDescription(isMultiplePack);
}

void ChestShopItem::placeDescription(bool describes) {
    if (_descriptionContainer) {
        _descriptionContainer->setActive(describes);
        const float height = describes ? kPackDescriptionHeight : _originDescriptionPreferredHeight;
        if (const Ref<LayoutElement> layout = _descriptionContainer->getComponent<LayoutElement>()) {
            layout->setPreferredHeight(height);
        }
        GUIUtils::setHeight(RectTransform::of(_descriptionContainer), height);
        if (const Ref<SceneObject> back = _descriptionContainer->find(kDescriptionBack)) {
            const Ref<RectTransform> rect = RectTransform::of(back);
            rect->setOffsetMax({rect->offsetMax().x, describes ? kPackDescriptionBackTop : _originBackOffsetMax.y});
        }
    }
    if (_descriptionText) {
        const Ref<RectTransform> rect = _descriptionText->rectTransform();
        rect->setOffsetMax({rect->offsetMax().x, describes ? kPackDescriptionTextTop : _originDescriptionOffsetMax.y});
    }
    if (_chancesContainer) {
        if (const Ref<SceneObject> title = _chancesContainer->find(kChancesTitle)) {
            title->setActive(!describes);
        }
    }
}

void ChestShopItem::updateClaimableByQuests() {
    if (!Data() || !Data()->wrapperRef) {
        return;
    }
    if (_timerText) {
        _timerText->object()->setActive(false);
    }
    if (questForFree.empty()) {
        return;
    }
    const Ptr<GOPlayerQuests> quests = _playerState->state()->quests;
    bool claimable = false;
    std::int64_t stop = 0;
    if (quests) {
        const Ptr<GOPlayerQuest>* current = quests->current.find(questForFree);
        claimable = current && *current && (*current)->status == QuestStatus::finished;
        if (const Ptr<GOPlayerCooldownQuest>* cooling = quests->on_cooldown.find(questForFree); cooling && *cooling) {
            stop = (*cooling)->cooldown_end_at();
        }
    }
    toggleClaimable(claimable, stop);
}

void ChestShopItem::toggleClaimable(bool claimable, std::int64_t cooldownStop) {
    if (claimable) {
        _canCooldown = false;
        // A cooldown stored before the quest became claimable again is out of date: it would cover the claim.
        _deferredCooldownState = nullptr;
    }
    if (!claimable && !_canCooldown) {
        _deferredCooldownState = bind(this, [this, cooldownStop] { toggleClaimable(false, cooldownStop); });
        return;
    }
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    if (_background) {
        _background->setColor(colors.windowContentBackClaimColor);
    }
    if (_backgroundGlow) {
        _backgroundGlow->setColor(colors.windowContentGlowClaimColor);
    }
    if (_headerBack) {
        _headerBack->setColor(GUIConstant::HeadersColors[2]);
    }
    showFreeSplash(claimable);
    if (buyGroup()) {
        buyGroup()->setActive(!claimable);
    }
    if (claimButton) {
        claimButton->object()->setActive(claimable);
        claimButton->setInteractable(true);
    }
    // A chest that is free now counts down to nothing: a cooldown entry left beside the finished quest would run a
    // countdown over the claim.
    setTimerData(claimable ? 0 : cooldownStop, _timerFormat, {}, false);
}

void ChestShopItem::showFreeSplash(bool claimable) {
    if (claimable && !_freeSplash && _splashesRoot) {
        _freeSplash = guiLoader->loadWidget<OfferSplash>(_splashesRoot);
        const Ptr<SplashData> data = make<SplashData>();
        data->image = "discount";
        data->text = format(kFreeText, localized(kFreeWord));
        data->color = SplashColorSet::Warning;
        data->anchor = {0, 0};
        data->scale = 0.8f;
        // One of the card's ribbons, so that a new binding or the card's end frees it with the others.
        _splashItms.push_back(_freeSplash);
        _freeSplash->init(data, 1);
    } else if (!claimable && _freeSplash) {
        _splashItms.remove(_freeSplash);
        _freeSplash->clear();
        SceneUtils::disableDestroyAndReset(_freeSplash);
    }
}

void ChestShopItem::moveGlow(const Ptr<Position2D>& position) {
    if (_glowImage && position) {
        _glowImage->rectTransform()->setAnchoredPosition({position->x, position->y});
    }
}

void ChestShopItem::setCooldownable() {
    setCanCooldown(true);
}

void ChestShopItem::setCanCooldown(bool can) {
    _canCooldown = can;
    if (can) {
        std::exchange(_deferredCooldownState, {}).callIfSet();
    }
}

} // namespace tw
