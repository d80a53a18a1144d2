#pragma once

#include "base/Routine.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class CarouselVerticalScroller;
class FlagItem;
class HeroPortraitContextMenu;
class RectTransform;
template <class TData>
class Carousel;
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
/// by cost or weight, and hired for a number of battles. The presenter holds this class itself, as the market has one
/// view.
class MarketWindow : public MercenaryWindow, public ICarouselFactory<Ptr<MarketHeroGO>>, public IPointerClickHandler {
    TW_CLASS(MarketWindow, MercenaryWindow);

public:
    /// The frames that the list stays still after the hero's menu hid, so that the tap that hid it scrolls nothing.
    static constexpr int FramesBeforeRelease = 5;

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
    /// The committed values of the level, weight and price fields.
    std::tuple<int, int, int> committedFields() const { return {minLvl, minPower, maxCost}; }

    Ref<ICarouselItem<Ptr<MarketHeroGO>>> Create(const Ref<RectTransform>& parent) override;
    /// A tap on the background closes the sort list.
    void onPointerClick(PointerEventData& event) override;

    /// In the order that the sort gives: stable, with rarity and the hero's name breaking ties.
    static void sortOffers(List<Ptr<MarketHeroGO>>& offers, MarketSort sort);

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    void closeImpl() override;

private:
    void makeFlags();
    void factionSelect(const Ref<FlagItem>& flag);
    void raritySelect(const Ref<FlagItem>& flag);
    void toggleFlag(const Ref<FlagItem>& flag, List<std::string>& selected);
    void onFieldEdited(const Ref<InputField>& field, int& committed);
    void commitFields();
    void refresh();
    void showSortLabel(MarketSort sort);
    void writeHireHeroList();
    void openContext(const Ref<MarketHeroCard>& card);
    void closeContext();
    void releaseScroll();
    Routine releaseScrollLater();
    void openContextMessage();
    void hire(int battles, int price);

    Ref<Text> _collectionWeightText;
    Ref<Button> _collectionWeightIcon;
    Ref<CarouselVerticalScroller> _scrollRect;
    Ref<MarketHeroCard> _heroCard;
    Ref<SceneObject> _factionGrid;
    Ref<FlagItem> _factionFlag;
    Ref<SceneObject> _rarityGrid;
    Ref<FlagItem> _rarityFlag;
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
    Ptr<Carousel<Ptr<MarketHeroGO>>> _carousel;
    List<Ref<MarketHeroCard>> _heroes;
    List<Ptr<MarketHeroGO>> _heroesData;
    Ptr<MarketHeroGO> _selected;
    MarketSort _currentSort = MarketSort::none;
};

} // namespace tw
