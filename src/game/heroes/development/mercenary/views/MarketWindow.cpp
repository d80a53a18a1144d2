/*
 * Shows the heroes on offer in one market, lets the player filter and sort them, and collects what
 * is needed to hire one. initHeroList only stores the offers; a sort call afterwards orders them
 * and builds the cards through a carousel. Filters are gathered locally and leave through
 * OnRefresh, while sorting happens here on the stored list. Hiring goes from a tapped card to the
 * menu, then to the message, and out through OnHire, with _selected carrying the offer between
 * these steps.
 */
#include "game/heroes/development/mercenary/views/MarketWindow.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/choices/FlagItem.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/mercenary/views/MarketHeroCard.h"
#include "game/heroes/development/mercenary/views/MercSelectHireMessage.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"

namespace tw {
namespace {

constexpr char kFlagFolder[] = "HeroTask";
// showSortLabel uses the numeric value of MarketSort as index, so the order here must follow that
// enum.
const List<std::string> kSortNames = {"cost", "weight"};
/// The room that the hero's menu needs around a card.
constexpr Vec2 kMenuReach{300, 300};
constexpr int kExtraItems = 1;

/// None when the folder has no picture of that name.
Ptr<Sprite> flagPicture(const std::string& name) {
    return Assets::find<Sprite>(GUIConstant::spritePathBundles({kFlagFolder, name}));
}

// Text that does not parse as a whole number, an empty one included, gives 0.
int wholeNumber(const std::string& text) {
    return text::tryParseInt(text).value_or(0);
}

// Both the offer's hero and its goHero must be set, since neither is checked. Sorting, matching
// and the hire message all read through here.
const GOHero& battleHero(const Ptr<MarketHeroGO>& offer) {
    return *offer->hero->goHero;
}

} // namespace

TW_FIELDS(MarketWindow, _collectionWeightText, _collectionWeightIcon, _scrollRect, _heroCard, _factionGrid,
          _factionFlag, _rarityGrid, _rarityFlag, _noExistingItms, _refresh, _level, _power, _cost, _mainTxt, _mainBtn,
          _filterItems, _sortCost, _sortWeight, _message, _contexMenu);

void MarketWindow::whenCreated() {
    MercenaryWindow::whenCreated();
    makeFlags();
    _refresh->onClick.clear();
    _refresh->onClick += bind(this, &MarketWindow::refresh);
    // Pairs each input with the member that keeps its committed value. The handlers copy the
    // pointer, which aims at a member of this window, so they do not depend on this local array.
    const std::pair<Ref<InputField>, int*> fields[] = {{_level, &minLvl}, {_power, &minPower}, {_cost, &maxCost}};
    for (const auto& [field, committed] : fields) {
        // Set without notifying, so that filling in the start value does not raise change events.
        field->setTextWithoutNotify("0");
        field->onEndEdit +=
            bind(this, [this, field, committed](const std::string&) { onFieldEdited(field, *committed); });
    }
    _mainBtn->onClick += bind(this, [this] { _filterItems->setActive(!_filterItems->activeSelf()); });
    // The sort options are the kit's wooden buttons, which have no selected or grey look to set up.
    _sortCost->onClick += bind(this, [this] { filterChange(static_cast<int>(MarketSort::cost)); });
    _sortWeight->onClick += bind(this, [this] { filterChange(static_cast<int>(MarketSort::weight)); });
    _filterItems->setActive(false);
    _message->object()->setActive(false);
    _message->onRentClick += bind(this, &MarketWindow::hire);
    // The menu starts hidden in its own template.
    _contexMenu->onHire += bind(this, &MarketWindow::openContextMessage);
    // The list is not released at once: the routine waits some frames and then looks whether a
    // menu is open.
    _contexMenu->onHidden += bind(this, [this] { startRoutine(releaseScrollLater()); });
    _collectionWeightIcon->onClick += bind(this, [this] { Tooltip::show("collection_power", _collectionWeightIcon); });
    // This card is the template that Create copies, so it stays hidden itself.
    _heroCard->object()->setActive(false);
}

void MarketWindow::whenDestroyed() {
    // The carousel is cleared before the cards it was showing are destroyed.
    if (_carousel) {
        _carousel->Clear();
    }
    // Taking the cards out of the member first leaves _heroes empty while they are being
    // destroyed, so nothing can reach them through it.
    const List<Ref<MarketHeroCard>> cards = std::exchange(_heroes, {});
    for (int index = cards.count() - 1; index >= 0; --index) {
        if (cards[index]) {
            cards[index]->object()->destroy();
        }
    }
    MercenaryWindow::whenDestroyed();
}

void MarketWindow::onPointerClick(PointerEventData&) {
    // A click on the window folds the sort options away, as choosing one of them does.
    if (_filterItems->activeSelf()) {
        _filterItems->setActive(false);
    }
}

void MarketWindow::closeImpl() {
    // Closes what the message has open before the window itself closes.
    _message->closeInternalWarning();
    MercenaryWindow::closeImpl();
}

// Filters

/// Only the factions and rarities that have a picture get a flag. Both kinds of flag picture live in one folder of
/// ours, named by faction and by rarity.
void MarketWindow::makeFlags() {
    // Both flags are templates: they stay hidden, and the copies made from them are switched on
    // one by one.
    _factionFlag->object()->setActive(false);
    _rarityFlag->object()->setActive(false);
    const auto make = [this](bool isFaction, const std::string& name) {
        const Ptr<Sprite> sprite = flagPicture((isFaction ? "faction_" : "frame_") + name);
        // Leaves before a copy is made, so a name without a picture takes no room in the grid.
        if (!sprite) {
            return;
        }
        const Ref<FlagItem> flag =
            instantiate(isFaction ? _factionFlag : _rarityFlag, isFaction ? _factionGrid : _rarityGrid);
        flag->object()->setName(name);
        flag->object()->transform()->setLocalScale(Vec3::one());
        flag->setFlagData(name, sprite);
        // Flags start unselected, in step with the selection lists that toggleFlag keeps.
        flag->activateItem(false);
        flag->object()->setActive(true);
        flag->onSelectFlag += bind(this, [this, flag, isFaction](const std::string&) {
            if (isFaction) {
                factionSelect(flag);
            } else {
                raritySelect(flag);
            }
        });
    };
    for (const GOHeroFactionWithRandom faction : enumValues<GOHeroFactionWithRandom>()) {
        make(true, enumName(faction));
    }
    for (const GOHeroRarity rarity : enumValues<GOHeroRarity>()) {
        make(false, enumName(rarity));
    }
}

void MarketWindow::factionSelect(const Ref<FlagItem>& flag) {
    toggleFlag(flag, _selectedFractions);
}

void MarketWindow::raritySelect(const Ref<FlagItem>& flag) {
    toggleFlag(flag, _selectedRare);
}

void MarketWindow::toggleFlag(const Ref<FlagItem>& flag, List<std::string>& selected) {
    const std::string& name = flag->flagId();
    // The list decides, not the look of the flag: the first click adds the name and lights the
    // flag, the second removes it and turns the flag off. No offers are requested until refresh.
    const bool wasSelected = selected.contains(name);
    if (wasSelected) {
        selected.removeIf([&](const std::string& one) { return one == name; });
    } else {
        selected.push_back(name);
    }
    flag->activateItem(!wasSelected);
}

/// Only what the keyboard finished counts, and then for all three fields; a cancelled edit shows the committed value
/// again, and a field left while typing keeps its text but not its value.
void MarketWindow::onFieldEdited(const Ref<InputField>& field, int& committed) {
    const Ptr<OnScreenKeyboard>& keyboard = field->keyboard();
    // Without an on-screen keyboard the end of an edit counts as finished, so the fields are
    // committed right away.
    const KeyboardStatus status = keyboard ? keyboard->status() : KeyboardStatus::Done;
    if (status == KeyboardStatus::Done) {
        commitFields();
    } else if (status == KeyboardStatus::Canceled) {
        field->setTextWithoutNotify(std::to_string(committed));
    }
}

/// A field that holds no whole number counts as 0, and says so.
void MarketWindow::commitFields() {
    const auto commit = [](const Ref<InputField>& field, int& value) {
        value = wholeNumber(field->text());
        field->setTextWithoutNotify(std::to_string(value));
    };
    commit(_level, minLvl);
    commit(_power, minPower);
    commit(_cost, maxCost);
}

void MarketWindow::refresh() {
    const auto filter = make<MarketFilter>();
    // Reads the committed numbers, not the texts in the fields, so a half-typed value is not sent.
    // Fields never edited send 0.
    filter->minWeight = minPower;
    filter->minLevel = minLvl;
    filter->maxPrice = static_cast<float>(maxCost);
    filter->factions = _selectedFractions;
    filter->rarity = _selectedRare;
    OnRefresh(filter);
}

// The offers

void MarketWindow::setCurrentMarket(const std::string& marketId, bool isActive) {
    _currentMarketId = marketId;
    // The flag decides whether openContext and closeContext do anything; the id ends up in the
    // hire record.
    _isActiveStatus = isActive;
}

void MarketWindow::setWeight(int weight) {
    _collectionWeightText->setText(GUIUtils::formatNumber(weight));
}

void MarketWindow::initHeroList(const List<Ptr<MarketHeroGO>>& heroes) {
    // Nothing is drawn here. setDefaultSort or setSortHeroes has to follow to order the offers and
    // build the cards.
    _heroesData = heroes;
}

void MarketWindow::sortOffers(List<Ptr<MarketHeroGO>>& offers, MarketSort sort) {
    // Without a chosen sort the offers keep the order in which they came.
    if (sort == MarketSort::none) {
        return;
    }
    offers.sort([sort](const Ptr<MarketHeroGO>& a, const Ptr<MarketHeroGO>& b) {
        const auto key = [sort](const Ptr<MarketHeroGO>& offer) {
            const float first = sort == MarketSort::cost ? offer->price : static_cast<float>(battleHero(offer).Weight);
            // Ascending by price or weight, then by rarity, then by hero name. Two offers at a
            // price of 10 are thus ordered by rarity, and by name if that is equal too, which
            // keeps ties from depending on the order received.
            return std::tuple(first, battleHero(offer).Rarity, battleHero(offer).HeroName);
        };
        return key(a) < key(b);
    });
}

void MarketWindow::showSortLabel(MarketSort sort) {
    localization()->translate(kSortNames[static_cast<int>(sort)], _mainTxt);
}

void MarketWindow::setDefaultSort(MarketSort sort) {
    // The given sort counts just while none is chosen. If the player has picked weight, a later
    // call with cost still sorts by weight, so reloading the offers does not undo the choice.
    if (_currentSort == MarketSort::none) {
        showSortLabel(sort);
        _currentSort = sort;
    }
    sortOffers(_heroesData, _currentSort);
    writeHireHeroList();
}

void MarketWindow::setSortHeroes(MarketSort sort) {
    // Unlike setDefaultSort, this replaces the current choice whatever it was.
    showSortLabel(sort);
    _currentSort = sort;
    sortOffers(_heroesData, _currentSort);
    writeHireHeroList();
}

void MarketWindow::filterChange(int index) {
    setSortHeroes(static_cast<MarketSort>(index));
    _filterItems->setActive(false);
}

void MarketWindow::writeHireHeroList() {
    // The former cards are destroyed and forgotten first, because Create adds the new ones to the
    // same list.
    for (const Ref<MarketHeroCard>& card : std::exchange(_heroes, {})) {
        if (card) {
            card->object()->destroy();
        }
    }
    _noExistingItms->setActive(false);
    if (_carousel) {
        _carousel->Clear();
    }
    // A new carousel is built for each list. The window passes itself in, and Create supplies the
    // cards.
    _carousel = make<Carousel<Ptr<MarketHeroGO>>>(
        _scrollRect, this, Action<const Carousel<Ptr<MarketHeroGO>>::ItemRef&>(), std::nullopt, kExtraItems);
    _carousel->ResetScroller();
    _carousel->Init(_heroesData);
    // The loading sign goes once the cards are set up, for an empty list as well.
    setLoadingActive(false);
    if (_heroesData.empty()) {
        _heroCard->object()->setActive(false);
        _noExistingItms->setActive(true);
    }
}

Ref<ICarouselItem<Ptr<MarketHeroGO>>> MarketWindow::Create(const Ref<RectTransform>& parent) {
    // The template is switched on just while it is copied, so that the copy starts out active, and
    // is hidden again right after.
    _heroCard->object()->setActive(true);
    const Ref<MarketHeroCard> card = instantiate(_heroCard, parent);
    _heroCard->object()->setActive(false);
    card->SetCallbacks(bind(this, &MarketWindow::openContext), bind(this, &MarketWindow::closeContext));
    // Remembered here so that updHeroList can redraw the cards and later calls can destroy them.
    _heroes.push_back(card);
    return card;
}

void MarketWindow::updHeroList(const List<Ptr<MarketHeroGO>>& heroes) {
    for (const Ptr<MarketHeroGO>& shown : _heroesData) {
        const Ptr<MarketHeroGO> update = heroes.find([&](const Ptr<MarketHeroGO>& offer) {
            // An offer is recognised by renter and hero name together, since one renter may offer
            // several heroes and one hero may come from several renters.
            return offer->name == shown->name && battleHero(offer).HeroName == battleHero(shown).HeroName;
        });
        if (update) {
            // The stored record is changed in place, so a card that shares it has the new figures
            // when it is drawn again. Shown offers absent from the update keep their values, and
            // new ones in the update are not added.
            shown->battles_left = update->battles_left;
            shown->price = update->price;
            shown->hero = update->hero;
        }
    }
    sortOffers(_heroesData, _currentSort);
    if (_heroesData.empty()) {
        return;
    }
    for (const Ref<MarketHeroCard>& card : _heroes) {
        // Each card is drawn again from its own record; the carousel is not rebuilt here.
        if (card && card->data()) {
            card->Init(card->data());
        }
    }
}

// Hiring

/// A market that may only be looked at opens no menu; at the hire limit the menu's hire button is inactive.
void MarketWindow::openContext(const Ref<MarketHeroCard>& card) {
    if (!_isActiveStatus) {
        return;
    }
    // Movement is clamped and the scroll frozen while the menu is open, so the list does not slide
    // away under it. releaseScroll undoes this.
    _scrollRect->Movement = ScrollMovement::Clamped;
    GUIUtils::freezeScrollOnPortrait(card->portrait()->object(), _scrollRect, false, kMenuReach);
    // A menu still open on another card is hidden before it is shown on this one.
    _contexMenu->hide();
    _contexMenu->showMercContext(card->portrait(), !isHireLimit());
    // Has to be set before the message opens, since openContextMessage and hire both read the
    // offer from here.
    _selected = card->data();
}

void MarketWindow::closeContext() {
    // Such a market opened no menu and froze nothing, so there is nothing to undo.
    if (!_isActiveStatus) {
        return;
    }
    releaseScroll();
    _contexMenu->hide();
}

void MarketWindow::releaseScroll() {
    _scrollRect->Movement = ScrollMovement::Elastic;
    _scrollRect->Locked = false;
}

Routine MarketWindow::releaseScrollLater() {
    for (int frame = 0; frame < FramesBeforeRelease; ++frame) {
        co_await nextFrame;
    }
    // The menu may have opened on another card meanwhile.
    if (!_contexMenu->isActive()) {
        releaseScroll();
    }
}

void MarketWindow::openContextMessage() {
    // Hides the menu and frees the list, but leaves _selected as it is for the message.
    closeContext();
    // At least 1, so that the division below never divides by 0. With a maximum stamina of 100 and
    // a cost of 20 the message gets 5 battles; a cost of 0 is treated as 1 and gives 100.
    const int battleCost = std::max(1, service<IHeroesLibrary>()->battleStaminaCost);
    _message->init(truncateToInt(_selected->price), battleHero(_selected).MaxStamina / battleCost,
                   _selected->battles_left);
    _message->object()->setActive(true);
}

void MarketWindow::hire(int battles, int price) {
    // The record names the hero by id and the renter by the offer's name, and takes the market
    // from setCurrentMarket. The price is passed on as the message gave it.
    OnHire(HireData{.battle_count = battles,
                    .heroName = _selected->hero->id,
                    .price = static_cast<float>(price),
                    .holderName = _selected->name,
                    .market = _currentMarketId});
    // The message is hidden as soon as the request is handed over, without looking at a result.
    _message->object()->setActive(false);
}

} // namespace tw
