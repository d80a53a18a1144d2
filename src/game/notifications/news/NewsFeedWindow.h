/*
 * Declares a window that plays three parts: the view its presenter drives, the owner its items
 * report to, and the factory from which the carousel gets new items. Data handed in through the
 * setters is kept here, and the getters let the items read it back when they draw themselves.
 */
#pragma once

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/notifications/news/INewsFeedView.h"

namespace tw {

class Button;
class CarouselScroller;
class NewsFeedViewItem;
class Text;
class TransitionSubbutton;
template <class TData>
class Carousel;

/// The list of the player's news, with a filter of three: all, rewards, the rest. It shows what its presenter gives
/// it and reports the buttons of its items.
class NewsFeedWindow : public GUIDialog, public INewsFeedView, public ICarouselFactory<Ptr<NewsFeedInfoWrapper>> {
    TW_CLASS(NewsFeedWindow, GUIDialog);

    // Defined in the source file, where Carousel, only declared here, is a complete type.
    NewsFeedWindow();
    ~NewsFeedWindow() override;

    Ptr<GOClanInfo> clanInfo() const override { return _clanInfo; }
    Ptr<OfferData> offerData() const override { return _offerData; }
    NewsFeedFilter filterValue() const override { return _filterValue; }
    void setFilterValue(NewsFeedFilter filter) override;
    const OrderedMap<GONewsSubtype, List<Ptr<Requirement>>>& requirements() const override { return _requirements; }
    void setRequirements(OrderedMap<GONewsSubtype, List<Ptr<Requirement>>> requirements) override;
    void setData(const List<Ptr<NewsFeedInfoWrapper>>& news) override;
    void showClaim(const std::string& ident, const Ptr<RecompenseHelper>& reward) override;
    void setClanData(const Ptr<GOClanInfo>& clanInfo) override;
    void setOfferData(const Ptr<OfferData>& offerData) override;
    void onClaimButtonClick(const Ptr<NewsFeedInfoWrapper>& item) override;
    void onOpenButtonClick(const Ptr<NewsFeedInfoWrapper>& item) override;

    // Called for each new view; the window keeps a reference to it in _items.
    Ref<ICarouselItem<Ptr<NewsFeedInfoWrapper>>> Create(const Ref<RectTransform>& parent) override;

    /// From the filter's options: 0 all, 1 rewards, 2 the rest.
    void filterChange(int index);

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void createCarousel();
    void rebuild();
    void updateData(const List<Ptr<NewsFeedInfoWrapper>>& news);
    List<Ptr<NewsFeedInfoWrapper>> filtered() const;
    void showFilterName();
    void redrawItems();

    Ref<Button> _filterButton;
    Ref<Text> _filterLabel;
    Ref<SceneObject> _filterDropdown;
    // In the order of NewsFeedFilter, because the index of an option becomes the filter value.
    List<Ref<TransitionSubbutton>> _filterOptions;
    Ref<CarouselScroller> _scroller;
    Ref<NewsFeedViewItem> _itemTemplate;

    // Unfiltered, and unset until the first setData.
    std::optional<List<Ptr<NewsFeedInfoWrapper>>> _news;
    // Null until the first data arrives; each rebuild replaces it.
    Ptr<Carousel<Ptr<NewsFeedInfoWrapper>>> _carousel;
    // The views made by Create for the present carousel. A reference may have gone dead, so test
    // it before use.
    List<Ref<NewsFeedViewItem>> _items;
    OrderedMap<GONewsSubtype, List<Ptr<Requirement>>> _requirements;
    NewsFeedFilter _filterValue = NewsFeedFilter::All;
    Ptr<GOClanInfo> _clanInfo;
    Ptr<OfferData> _offerData;
};

} // namespace tw
