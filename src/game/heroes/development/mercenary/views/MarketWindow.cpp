#include "game/heroes/development/mercenary/views/MarketWindow.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/mercenary/views/MarketHeroCard.h"
#include "game/heroes/development/mercenary/views/MercSelectHireMessage.h"
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"

namespace tw {
namespace {

constexpr char kFlagFolder[] = "HeroTask";
const List<std::string> kSortNames = {"cost", "weight"};

int wholeNumber(const std::string& text) {
    return text::tryParseInt(text).value_or(0);
}

const GOHero& battleHero(const Ptr<MarketHeroGO>& offer) {
    return *offer->hero->goHero;
}

} // namespace

TW_FIELDS(MarketWindow, _collectionWeightText, _collectionWeightIcon, _heroList, _heroCard, _factionGrid, _factionFlag,
          _rarityGrid, _rarityFlag, _noExistingItms, _refresh, _level, _power, _cost, _mainTxt, _mainBtn, _filterItems,
          _sortCost, _sortWeight, _message, _contexMenu);

void MarketWindow::whenCreated() {
    MercenaryWindow::whenCreated();
    makeFlags();
    _refresh->onClick.clear();
    _refresh->onClick += bind(this, &MarketWindow::refresh);
    for (const Ref<InputField>& field : {_level, _power, _cost}) {
        field->setTextWithoutNotify("0");
        field->onEndEdit += bind(this, [this](const std::string&) { commitFields(); });
    }
    _mainBtn->onClick += bind(this, [this] { _filterItems->setActive(!_filterItems->activeSelf()); });
    _sortCost->onClick += bind(this, [this] { filterChange(static_cast<int>(MarketSort::cost)); });
    _sortWeight->onClick += bind(this, [this] { filterChange(static_cast<int>(MarketSort::weight)); });
    _filterItems->setActive(false);
    _message->object()->setActive(false);
    _message->onRentClick += bind(this, &MarketWindow::hire);
    _contexMenu->onHire += bind(this, &MarketWindow::openContextMessage);
    _collectionWeightIcon->onClick += bind(this, [this] { Tooltip::show("collection_power", _collectionWeightIcon); });
    _heroCard->object()->setActive(false);
}

void MarketWindow::closeImpl() {
    _message->closeInternalWarning();
    MercenaryWindow::closeImpl();
}

// Filters

void MarketWindow::makeFlags() {
    _factionFlag->object()->setActive(false);
    _rarityFlag->object()->setActive(false);
    const auto make = [this](bool isFaction, const std::string& name) {
        const Ptr<Sprite> sprite = GUIUtils::getBundledSprite(kFlagFolder, (isFaction ? "faction_" : "frame_") + name);
        const Ref<Button> flag =
            instantiate(isFaction ? _factionFlag : _rarityFlag, isFaction ? _factionGrid : _rarityGrid);
        flag->object()->setName(name);
        flag->object()->findDescendant("Icon")->getComponent<Image>()->setSprite(sprite);
        flag->object()->setActive(true);
        flag->onClick += bind(this, [this, flag, isFaction, name] {
            toggleFlag(flag, isFaction ? _selectedFractions : _selectedRare, name);
        });
    };
    // The test factions and rarities of the catalogue have no flag.
    for (const GOHeroFaction faction : enumValues<GOHeroFaction>()) {
        if (faction != GOHeroFaction::undefined && faction != GOHeroFaction::debug) {
            make(true, enumName(faction));
        }
    }
    for (const GOHeroRarity rarity : enumValues<GOHeroRarity>()) {
        if (rarity != GOHeroRarity::debug) {
            make(false, enumName(rarity));
        }
    }
}

void MarketWindow::toggleFlag(const Ref<Button>& flag, List<std::string>& selected, const std::string& name) {
    const bool wasSelected = selected.contains(name);
    if (wasSelected) {
        selected.removeIf([&](const std::string& one) { return one == name; });
    } else {
        selected.push_back(name);
    }
    flag->object()->findDescendant("Selected")->setActive(!wasSelected);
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
    commitFields();
    const auto filter = make<MarketFilter>();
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
    _isActiveStatus = isActive;
}

void MarketWindow::setWeight(int weight) {
    _collectionWeightText->setText(GUIUtils::formatNumber(weight));
}

void MarketWindow::initHeroList(const List<Ptr<MarketHeroGO>>& heroes) {
    _heroesData = heroes;
}

void MarketWindow::sortOffers(List<Ptr<MarketHeroGO>>& offers, MarketSort sort) {
    if (sort == MarketSort::none) {
        return;
    }
    offers.sort([sort](const Ptr<MarketHeroGO>& a, const Ptr<MarketHeroGO>& b) {
        const auto key = [sort](const Ptr<MarketHeroGO>& offer) {
            const float first = sort == MarketSort::cost ? offer->price : static_cast<float>(battleHero(offer).Weight);
            return std::tuple(first, battleHero(offer).Rarity, battleHero(offer).HeroName);
        };
        return key(a) < key(b);
    });
}

void MarketWindow::showSortLabel(MarketSort sort) {
    localization()->translate(kSortNames[static_cast<int>(sort)], _mainTxt);
}

void MarketWindow::setDefaultSort(MarketSort sort) {
    if (_currentSort == MarketSort::none) {
        showSortLabel(sort);
        _currentSort = sort;
    }
    sortOffers(_heroesData, _currentSort);
    writeHireHeroList();
}

void MarketWindow::setSortHeroes(MarketSort sort) {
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
    for (const Ref<MarketHeroCard>& card : std::exchange(_heroes, {})) {
        if (card) {
            card->object()->destroy();
        }
    }
    for (const Ptr<MarketHeroGO>& offer : _heroesData) {
        const Ref<MarketHeroCard> card = instantiate(_heroCard, _heroList);
        card->object()->setActive(true);
        card->init(offer);
        card->onPick = bind(this, &MarketWindow::openContext);
        _heroes.push_back(card);
    }
    setLoadingActive(false);
    _noExistingItms->setActive(_heroesData.empty());
}

void MarketWindow::updHeroList(const List<Ptr<MarketHeroGO>>& heroes) {
    for (const Ptr<MarketHeroGO>& shown : _heroesData) {
        const Ptr<MarketHeroGO> update = heroes.find([&](const Ptr<MarketHeroGO>& offer) {
            return offer->name == shown->name && battleHero(offer).HeroName == battleHero(shown).HeroName;
        });
        if (update) {
            shown->battles_left = update->battles_left;
            shown->price = update->price;
            shown->hero = update->hero;
        }
    }
    sortOffers(_heroesData, _currentSort);
    for (const Ref<MarketHeroCard>& card : _heroes) {
        if (card && card->data()) {
            card->init(card->data());
        }
    }
}

// Hiring

/// A market that may only be looked at opens no menu; at the hire limit the menu's hire button is inactive.
void MarketWindow::openContext(const Ref<MarketHeroCard>& card) {
    if (!_isActiveStatus) {
        return;
    }
    _selected = card->data();
    _contexMenu->showMercContext(card->portrait(), !isHireLimit());
}

void MarketWindow::openContextMessage() {
    _contexMenu->clear();
    const int battleCost = std::max(1, service<IHeroesLibrary>()->battleStaminaCost);
    _message->init(truncateToInt(_selected->price), battleHero(_selected).MaxStamina / battleCost,
                   _selected->battles_left);
    _message->object()->setActive(true);
}

void MarketWindow::hire(int battles, int price) {
    OnHire(HireData{.battle_count = battles,
                    .heroName = _selected->hero->id,
                    .price = static_cast<float>(price),
                    .holderName = _selected->name,
                    .market = _currentMarketId});
    _message->object()->setActive(false);
}

} // namespace tw
