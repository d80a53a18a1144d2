#pragma once

#include "game/data/mercenary/MarketRecords.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class HeroPortraitContextMenu;
class InputField;
class MarketHeroCard;
class MercSelectHireMessage;

/// What a confirmed hire asks for.
struct HireData {
    int battle_count = 0;
    std::string heroName;
    float price = 0; // of one battle
    std::string holderName;
    std::string market;
};

/// The heroes that other players rent out in one market: filtered by faction, rarity, level, weight and price, sorted
/// by cost or weight, and hired for a number of battles.
class MarketWindow : public MercenaryWindow {
    TW_CLASS(MarketWindow, MercenaryWindow);

public:
    Event<const Ptr<MarketFilter>&> OnRefresh;
    Event<const HireData&> OnHire;

    void setCurrentMarket(const std::string& marketId, bool isActive);
    void setWeight(int weight);
    void initHeroList(const List<Ptr<MarketHeroGO>>& heroes);
    void updHeroList(const List<Ptr<MarketHeroGO>>& heroes);
    void setDefaultSort(MarketSort sort);
    void setSortHeroes(MarketSort sort);
    MarketSort sortHeroes() const { return _currentSort; }
    void filterChange(int index);
    const List<Ref<MarketHeroCard>>& cards() const { return _heroes; }

    /// In the order that the sort gives: stable, with rarity and the hero's name breaking ties.
    static void sortOffers(List<Ptr<MarketHeroGO>>& offers, MarketSort sort);

protected:
    void whenCreated() override;
    void closeImpl() override;

private:
    void makeFlags();
    void toggleFlag(const Ref<Button>& flag, List<std::string>& selected, const std::string& name);
    void commitFields();
    void refresh();
    void showSortLabel(MarketSort sort);
    void writeHireHeroList();
    void openContext(const Ref<MarketHeroCard>& card);
    void openContextMessage();
    void hire(int battles, int price);

    Ref<Text> _collectionWeightText;
    Ref<Button> _collectionWeightIcon;
    Ref<SceneObject> _heroList;
    Ref<MarketHeroCard> _heroCard;
    Ref<SceneObject> _factionGrid;
    Ref<Button> _factionFlag;
    Ref<SceneObject> _rarityGrid;
    Ref<Button> _rarityFlag;
    Ref<SceneObject> _noExistingItms;
    Ref<Button> _refresh;
    Ref<InputField> _level;
    Ref<InputField> _power;
    Ref<InputField> _cost;
    Ref<Text> _mainTxt;
    Ref<Button> _mainBtn;
    Ref<SceneObject> _filterItems;
    Ref<Button> _sortCost;
    Ref<Button> _sortWeight;
    Ref<MercSelectHireMessage> _message;
    Ref<HeroPortraitContextMenu> _contexMenu;

    std::string _currentMarketId;
    bool _isActiveStatus = false;
    List<std::string> _selectedFractions;
    List<std::string> _selectedRare;
    int minLvl = 0;
    int minPower = 0;
    int maxCost = 0;
    List<Ref<MarketHeroCard>> _heroes;
    List<Ptr<MarketHeroGO>> _heroesData;
    Ptr<MarketHeroGO> _selected;
    MarketSort _currentSort = MarketSort::none;
};

} // namespace tw
