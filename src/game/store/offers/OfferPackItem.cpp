/*
 * Fills one card of a pack offer: the hero, its rise in level, the ribbons and the price button.
 * `Init` works out the level before and after the purchase and leaves the portrait, figure, rarity
 * and ribbons to helpers. It keeps its arguments, so that `OnHeroUpdated` can clear the card and
 * build it again from the same data. `OnPurchased` switches the card to its bought state, and
 * `Clear` gives up the subscription, the materials and the ribbons, also when the card is
 * destroyed.
 */
#include "game/store/offers/OfferPackItem.h"

#include <algorithm>
#include <cmath>

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/graphics/effects/PictureBlur.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

TW_STRUCT_FIELDS(OfferPackItem::HeroOffset, heroId, xOffset);

TW_TABLE(OfferPackItem) {
    TW_MEMBERS(_heroPortrait, _heroNameText, _expText, _levelText, _upgradeText, _splashGo, _buyButton, _activeLayout,
               _gotIt, _heroOffsets);
    TW_OPTIONAL(_background, _frameImage, _glowImage, _tapeImage, _heroImage, _rarityImage, _colorsMap, _spritesMap);
}

namespace {

// Width and height of the ribbon that `Init` makes for an option without ribbons.
constexpr float kDefaultSplashSize[] = {280, 200};
/// Between the end of the hero's name and the ribbon beside it.
constexpr float kNameToRibbon = 16;

constexpr char kLevelUp[] = "dialog/offer_double/description_levelup";
constexpr char kCardsAmount[] = "dialog/offer_double/cards_amounth";
constexpr char kHeroViewsFolder[] = "HeroesViews";
constexpr char kRarityFolder[] = "ShopRarityBack";
constexpr char kNoLevelUp[] = "dialog/offer_double/description_no_levelup";
constexpr char kBackgroundPrefix[] = "background_";
constexpr char kTopFrameColor[] = "green_top";

} // namespace

void OfferPackItem::Init(int index, const Ptr<OptionState>& option, const Ptr<OptionStateClient>& clientOption,
                         const Ptr<OfferItemData>& itemData) {
    _index = index;
    _option = option;
    _clientOption = clientOption;
    _itemData = itemData;
    // The conditional yields a temporary map, whose life the reference extends, so `levelUp` stays
    // valid to the end of the method.
    const StringMap<int>& levelUp = option->rewards ? option->rewards->level_up : StringMap<int>();
    // The card shows one hero, the first in the map. Without a level-up the id is empty and the
    // count of cards is 0.
    _heroId = levelUp.empty() ? std::string() : levelUp.keys().front();
    const int cards = levelUp.empty() ? 0 : levelUp.values().front();
    const bool bought = option->is_buyed != 0;
    _activeLayout->setActive(!bought);
    _gotIt->setActive(bought);
    showPlace(index);

    const Ptr<PlayerHero> hero = service<IHeroCollectionModel>()->allHeroes().find(
        [&](const Ptr<PlayerHero>& candidate) { return candidate->id == _heroId; });
    _heroNameText->setText(service<ILocalization>()->localizedOrKey(LocPath::Hero::Name(_heroId)));
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    const Ptr<GOHeroTemplate> heroTemplate = library->heroById(_heroId);
    // A hero missing from the collection counts as level 0 with no cards.
    const int before = hero ? hero->level() : 0;
    const int held = hero ? hero->exp : 0;
    int level = before;
    // With 30 cards held and 50 sold, `exp` goes into `calculateLevel` as 80 and `level` as the
    // present one; the level reached is read back from the same variables. Without a template the
    // level stays as it was.
    int exp = held + cards;
    if (heroTemplate) {
        library->calculateLevel(_heroId, level, exp);
    }
    showHeroes(hero, held, level, exp, bought);
    // Once bought, the counts of cards would be those after the purchase: the card keeps what it sold instead.
    _upgradeText->object()->setActive(!bought);
    if (!bought) {
        const List<Ptr<GOHeroTemplateGradeLevel>>& levels =
            heroTemplate ? heroTemplate->levels : List<Ptr<GOHeroTemplateGradeLevel>>();
        // The `exp` of the levels adds up from one to the next, so the need is a difference: 100
        // at the present level and 150 at the next give 50. At the top level there is no next
        // entry and the need is 0.
        const int needed = levels.hasIndex(before + 1) ? levels[before + 1]->exp - levels[before]->exp : 0;
        _upgradeText->setText(format(localization()->localized(kCardsAmount), held, needed));
        _expText->setText("+" + std::to_string(cards));
        _levelText->setText(level > before ? format(localization()->localized(kLevelUp), level)
                                           : localization()->localized(kNoLevelUp));
    }
    showHeroFigure();
    showRarity();
    if (_tapeImage) {
        _tapeImage->setActive(!bought && before == 0 && level >= 1); // the purchase brings the hero aboard
    }
    const Ptr<IHeroCollectionModel> heroes = service<IHeroCollectionModel>();
    // Removing the handler before adding it leaves one subscription, however often the card is
    // filled.
    heroes->onHeroUpdated -= bind(this, &OfferPackItem::OnHeroUpdated);
    heroes->onHeroUpdated += bind(this, &OfferPackItem::OnHeroUpdated);
    if (!bought) {
        // A reference to the option's own list: the ribbon made below is stored there, and the
        // next filling finds it instead of making another.
        List<Ptr<SplashData>>& splashes = clientOption->splashes;
        if (splashes.empty()) {
            const auto splash = make<SplashData>();
            splash->image = "discount";
            splash->text = OfferSplash::discountText(clientOption->discount_rate);
            splash->anchor = {60, 60};
            // The card at index 1 gets the warning colour at 0.8 of the size; the others get the
            // action colour at full size.
            splash->color = index == 1 ? SplashColorSet::Warning : SplashColorSet::Action;
            splash->scale = index == 1 ? 0.8f : 1.f;
            splash->size = {kDefaultSplashSize[0], kDefaultSplashSize[1]}; // two lines
            splashes.push_back(splash);
        }
        updateSplashes(splashes);
        // Has to follow `updateSplashes`, because it measures the ribbons where they stand on the
        // screen.
        keepTheNameClearOfTheRibbons();
        const std::optional<std::string>& beforeDiscount = itemData->beforeDiscountFormatedPrice;
        // An empty text counts as no earlier price, so the button shows no discount.
        if (!beforeDiscount || beforeDiscount->empty()) {
            _buyButton->setRequiredMoney(itemData->formatedPrice);
        } else {
            _buyButton->setDiscountPrice(itemData->formatedPrice, *beforeDiscount);
        }
        _buyButton->button()->onClick -= itemData->statAction; // a card built again counts each press once
        _buyButton->button()->onClick += itemData->statAction;
        _buyButton->onClickedCheckSuccess = itemData->purchaseAction;
    }
}

// The card shows the hero as it stands, with the weight it will have once bought, and rises to the hero after.
void OfferPackItem::showHeroes(const Ptr<PlayerHero>& owned, int held, int afterLevel, int afterExp, bool bought) {
    const Ptr<PlayerHero> before = heroRecord(owned ? owned->level() : 0, held);
    const Ptr<PlayerHero> after = heroRecord(afterLevel, afterExp);
    // `heroRecord` sets this status from level 1 on; here it is also set for a hero that stays at
    // level 0.
    after->status = GOHeroStatus::available;
    // An owned hero is weighed with its enhancement and gear, which `heroRecord` leaves out;
    // another takes the weight of the record after the purchase.
    before->goHero->Weight = owned ? GetAfterWeight(owned, afterLevel) : after->goHero->Weight;
    _heroPortrait->Init(before);
    const Ref<HeroPortrait>& card = _heroPortrait->heroPortrait();
    // A bought option keeps the still portrait, as there is no rise left to play.
    if (bought || !card) {
        return;
    }
    if (card->experience) {
        card->experience->animateWithLevels = true;
    }
    HeroPortraitAnimationExtension::animateOfferUpgraded(card, before, after, true);
}

// Makes a record for display, apart from the player's own. Below level 1 it gets the factory's
// empty hero and keeps its default status; from level 1 on it gets a hero without enhancement or
// gear.
Ptr<PlayerHero> OfferPackItem::heroRecord(int level, int exp) const {
    const auto hero = make<PlayerHero>();
    hero->id = _heroId;
    hero->l = level;
    hero->exp = exp;
    if (level >= 1) {
        hero->status = GOHeroStatus::available;
    }
    const Ptr<IGOHeroFactory> factory = service<IGOHeroFactory>();
    hero->goHero = level >= 1 ? factory->getHero(_heroId, level, 0, 0, nullptr) : factory->getEmptyHero(_heroId);
    return hero;
}

// Builds the owned hero at the new level with its present enhancement and gear, just to read the
// weight. `hero` must not be null.
int OfferPackItem::GetAfterWeight(const Ptr<PlayerHero>& hero, int level) const {
    return service<IGOHeroFactory>()
        ->getHero(_heroId, level, hero->enhancement, hero->gear_level, hero->gearInfo())
        ->Weight;
}

// Dresses the card for its place in the row: index 0 gets the glow and the coloured frame. The
// glow, background and frame are optional, so each is tested before use.
void OfferPackItem::showPlace(int index) {
    if (_glowImage) {
        _glowImage->object()->setActive(index == 0);
    }
    if (_background) {
        // Index 1 asks for "background_1"; if the map has no such sprite, the card keeps the
        // background it has.
        if (const Ptr<Sprite> background = _spritesMap.GetSprite(kBackgroundPrefix + std::to_string(index))) {
            _background->setSprite(background);
        }
    }
    if (_frameImage) {
        // White is set outright, so a card filled again for another place loses the colour of the
        // first.
        _frameImage->setColor(index == 0 ? _colorsMap.GetColor(kTopFrameColor) : Color::white());
    }
}

void OfferPackItem::showHeroFigure() {
    if (!_heroImage) {
        return;
    }
    const Ptr<Sprite> figure = Assets::find<Sprite>(GUIConstant::spritePathBundles({kHeroViewsFolder, _heroId}));
    // A hero without a picture hides the image, and one filled later with a picture shows it
    // again.
    _heroImage->object()->setActive(bool(figure));
    if (!figure) {
        return;
    }
    // The card's own copy, softened, sits behind the hero card; it is made once for each filling of the card.
    const Vec2 size = figure->size();
    // Rounded up to whole pixels, so a figure of 120.4 by 200 is drawn into 121 by 200 and loses
    // no edge.
    const Bitmap sharp = figure->rasterize(int(std::ceil(size.x)), int(std::ceil(size.y)));
    _blurredFigure = make<Sprite>(PictureBlur::gaussian7x7(sharp));
    _heroImage->setSprite(_blurredFigure);
    // Some heroes have a horizontal offset of their own; the vertical position is left as it is.
    const int offset = _heroOffsets.findIndex([&](const HeroOffset& entry) { return entry.heroId == _heroId; });
    if (offset >= 0) {
        const Ref<RectTransform> place = _heroImage->rectTransform();
        place->setAnchoredPosition({float(_heroOffsets[offset].xOffset), place->anchoredPosition().y});
    }
}

void OfferPackItem::showRarity() {
    const Ptr<GOHeroTemplate> hero = service<IHeroesLibrary>()->heroById(_heroId);
    // Without the image or the hero's template there is nothing to set, and the card goes without.
    if (_rarityImage && hero) {
        _rarityImage->setSprite(GUIUtils::getBundledSprite(kRarityFolder, enumName(hero->rarity)));
    }
}

void OfferPackItem::updateSplashes(List<Ptr<SplashData>>& splashes) {
    // Ribbons are loaded only while the list is empty, so a second filling without `Clear` reuses
    // the ones there are. The loop below stops at the shorter of the two lists.
    if (_splashes.empty()) {
        for (int index = 0; index < splashes.count(); ++index) {
            _splashes.push_back(guiLoader->loadWidget<OfferSplash>(_splashGo));
        }
    }
    for (int index = 0; index < splashes.count() && index < _splashes.count(); ++index) {
        _splashes[index]->init(splashes[index], 1);
    }
}

// Shortens the field of the hero's name so that it ends before the leftmost ribbon in its row.
void OfferPackItem::keepTheNameClearOfTheRibbons() {
    const Ref<RectTransform> name = RectTransform::of(_heroNameText->object());
    // The right edge of the layout is noted once, before the first change. Each run starts again
    // from it; otherwise the name would shrink a little more at every filling.
    if (!_nameRightOffset) {
        _nameRightOffset = name->offsetMax().x;
    }
    name->setOffsetMax({*_nameRightOffset, name->offsetMax().y});
    const Rect room = name->screenRect();
    // A field without width can't be measured against the ribbons, and the width is a divisor
    // further down.
    if (room.width <= 0) {
        return;
    }
    float overlap = 0;
    for (const Ref<OfferSplash>& splash : _splashes) {
        const Rect ribbon = splash ? RectTransform::of(splash->object())->screenRect() : Rect();
        // A ribbon counts if it is active, has a width and shares some height with the name.
        if (splash && splash->object()->activeSelf() && ribbon.width > 0 && ribbon.yMin() < room.yMax() &&
            ribbon.yMax() > room.yMin()) {
            // A name ending at 500 and a ribbon starting at 460 overlap by 40. A ribbon that
            // starts beyond the name gives a negative number, which the maximum drops.
            overlap = std::max(overlap, room.xMax() - ribbon.xMin());
        }
    }
    // If the name is 300 units wide and takes 150 pixels, an overlap of 40 pixels is 80 units;
    // with the gap of 16 the right edge moves in by 96.
    if (overlap > 0) {
        // Screen pixels to the card's units, whatever the scale of the window as it comes in.
        const float units = overlap * name->size().x / room.width + kNameToRibbon;
        name->setOffsetMax({*_nameRightOffset - units, name->offsetMax().y});
    }
}

// The goods follow a few seconds later, with the hero update that builds the card again; until then the card shows
// the bought state already, so that its button does not sell the option twice.
void OfferPackItem::OnPurchased() {
    // Written into the option itself, so a later `Init` with the same option shows it as bought
    // too.
    _option->is_buyed = 1;
    _activeLayout->setActive(false);
    _gotIt->setActive(true);
}

// A cleared ribbon has lost its coloured material, so the card builds its ribbons anew rather than keep them bare.
void OfferPackItem::Clear() {
    service<IHeroCollectionModel>()->onHeroUpdated -= bind(this, &OfferPackItem::OnHeroUpdated);
    if (const Ref<HeroPortrait> card = _heroPortrait ? _heroPortrait->heroPortrait() : nullptr) {
        card->clearPortraitMaterial();
        card->clearRibbonMaterial();
        _heroPortrait->Clear();
    }
    // The image is emptied only if it still shows this card's blurred copy; a sprite set since
    // then stays.
    if (_heroImage && _blurredFigure && _heroImage->sprite() == _blurredFigure) {
        _heroImage->setSprite(nullptr);
    }
    _blurredFigure = nullptr;
    // The exchange empties `_splashes` before the ribbons are destroyed, and an empty list is what
    // makes `updateSplashes` load new ones.
    for (const Ref<OfferSplash>& splash : std::exchange(_splashes, {})) {
        if (splash) {
            splash->clear();
            SceneUtils::disableDestroy(splash);
        }
    }
}

// Builds the card again when its own hero changes; updates of other heroes are ignored. `Clear`
// ends the subscription and `Init` renews it, and since `Init` gets the stored members, its
// assignments leave them unchanged.
void OfferPackItem::OnHeroUpdated(const Ptr<PlayerHero>& prevHero, const Ptr<PlayerHero>&) {
    if (prevHero && prevHero->id == _heroId && _option) {
        Clear();
        Init(_index, _option, _clientOption, _itemData);
    }
}

void OfferPackItem::whenDestroyed() {
    // Comes before the base class's teardown, because it still works with the card's widgets.
    Clear();
    GUIView::whenDestroyed();
}

} // namespace tw
