#pragma once

#include "engine/math/Vec.h"
#include "game/store/shop/cards/ShopIItem.h"

namespace tw {

class IPlayerState;
class IQuestsModel;
struct Position2D;

/// A hero chest or an item bag, with its drop chances and, when its quest is done, a free claim. After a claim the
/// card keeps its claim look until the next screen has opened, and only then starts its cooldown.
class ChestShopItem : public ShopIItem {
    TW_CLASS(ChestShopItem, ShopIItem);

    void updateClaimableByQuests();
    void toggleClaimable(bool claimable, std::int64_t cooldownStop);
    void setCooldownable();
    bool canCooldown() const { return _canCooldown; }
    void setCanCooldown(bool can);
    /// Whether a cooldown waits for `canCooldown`.
    bool hasDeferredCooldown() const { return bool(_deferredCooldownState); }
    /// Places the glow at that anchored position; none leaves it where it is.
    void moveGlow(const Ptr<Position2D>& position);

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    void generateItem(const Ptr<StoreEntry>& data) override;

private:
    /// A pack shows a larger picture, and says what it holds where a chest lists its drops.
    void updateLayout(bool isMultiplePack);
    /// The description in place of the drop chances and their heading, or the other way round.
    void placeDescription(bool describes);
    void showFreeSplash(bool claimable);

    Ref<Image> _glowImage;
    Ref<SceneObject> _chancesContainer;
    Ref<SceneObject> _descriptionContainer;
    Ref<Text> _descriptionText;

    std::string questForFree;
    Ref<OfferSplash> _freeSplash;
    bool _canCooldown = true;
    Action<> _deferredCooldownState;
    std::string _timerFormat;
    // The template's layout, which a single chest keeps and a pack of chests leaves.
    Vec2 _originImageSize;
    Vec2 _originImageAnchoredPosition;
    float _originDescriptionPreferredHeight = 0;
    Vec2 _originDescriptionOffsetMax;
    Vec2 _originBackOffsetMax;
    bool _listensToScreens = false;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IQuestsModel> _questsModel;
};

} // namespace tw
