#pragma once

#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/images/SpritesMap.h"
#include "game/gui/core/style/ColorsMap.h"
#include "game/gui/core/views/GUIView.h"
#include "game/store/catalogue/ProductWrapper.h"

#include <optional>

namespace tw {

class HeroPortraitExtension;
class Image;
class OfferSplash;
class PayElement;
class Text;
struct PlayerHero;

/// One option of a pack offer: the hero whose cards it gives, how far they take the hero, and its price.
class OfferPackItem : public GUIView {
    TW_CLASS(OfferPackItem, GUIView);

    /// Moves a hero's figure sideways behind the card, so that the hero stands clear of the ribbons.
    struct HeroOffset {
        std::string heroId;
        int xOffset = 0;
    };

    void Init(int index, const Ptr<OptionState>& option, const Ptr<OptionStateClient>& clientOption,
              const Ptr<OfferItemData>& itemData);
    /// The option shows as bought.
    void OnPurchased();
    void Clear();
    const std::string& heroId() const { return _heroId; }

protected:
    void whenDestroyed() override;

private:
    void updateSplashes(List<Ptr<SplashData>>& splashes);
    /// The ribbons' size, place and scale come with the offer: the name ends where the ribbons beside it begin.
    void keepTheNameClearOfTheRibbons();
    void showHeroFigure();
    void showRarity();
    void showHeroes(const Ptr<PlayerHero>& owned, int held, int afterLevel, int afterExp, bool bought);
    /// The hero at that level and experience, without gear.
    Ptr<PlayerHero> heroRecord(int level, int exp) const;
    /// What the hero as the player has it weighs at that level.
    int GetAfterWeight(const Ptr<PlayerHero>& hero, int level) const;
    /// The best deal, the first card, stands out by its background and frame.
    void showPlace(int index);
    /// The purchase's cards reach the hero: the card is built again as the hero stands now.
    void OnHeroUpdated(const Ptr<PlayerHero>& prevHero, const Ptr<PlayerHero>& newHero);

    Ref<Image> _background;
    Ref<Image> _frameImage;
    Ref<Image> _glowImage;
    Ref<HeroPortraitExtension> _heroPortrait;
    Ref<Text> _heroNameText;
    Ref<Text> _expText;
    Ref<Text> _levelText;
    Ref<Text> _upgradeText;
    Ref<Image> _heroImage;
    Ref<Image> _rarityImage;
    List<HeroOffset> _heroOffsets;
    ColorsMap _colorsMap;
    SpritesMap _spritesMap; // "background_<index>"
    Ref<SceneObject> _splashGo;
    Ref<PayElement> _buyButton;
    Ref<SceneObject> _activeLayout;
    Ref<SceneObject> _gotIt;
    Ref<SceneObject> _tapeImage;

    int _index = 0;
    Ptr<OptionState> _option;
    Ptr<OptionStateClient> _clientOption;
    Ptr<OfferItemData> _itemData;
    std::string _heroId;
    List<Ref<OfferSplash>> _splashes;
    std::optional<float> _nameRightOffset; ///< the template's, which the ribbons of each filling narrow again
    Ptr<Sprite> _blurredFigure;            ///< made from the hero's figure, until the card is cleared
};

TW_STRUCT(OfferPackItem::HeroOffset);

} // namespace tw
