/*
 * Fills a carousel with the player's news, cloning each item from a hidden template, and passes
 * the clicks of those items on as events. The first set of data creates the carousel. Later sets
 * are merged into the kept list and either refresh the existing views in place or, when some news
 * has gone, lead to a full rebuild. The kept list is unfiltered: the filter is applied when a
 * carousel is filled, so changing it also means a rebuild and loses no news.
 */
#include "game/notifications/news/NewsFeedWindow.h"

#include "base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/TransitionSubbutton.h"
#include "game/notifications/news/NewsFeedViewItem.h"

namespace tw {

TW_FIELDS(NewsFeedWindow, _filterButton, _filterLabel, _filterDropdown, _filterOptions, _scroller, _itemTemplate);

namespace {

constexpr char kRewardType[] = "reward";
constexpr int kExtraItems = 2;

} // namespace

NewsFeedWindow::NewsFeedWindow() = default;
NewsFeedWindow::~NewsFeedWindow() = default;

void NewsFeedWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The template is an object of the scene itself, so it is hidden here; Create switches each
    // copy on.
    _itemTemplate->object()->setActive(false);
    _filterDropdown->setActive(false);
    _filterButton->onClick += bind(this, [this] { _filterDropdown->setActive(!_filterDropdown->activeSelf()); });
    for (int index = 0; index < _filterOptions.count(); ++index) {
        const Ref<TransitionSubbutton>& option = _filterOptions[index];
        option->changeSelected(false);
        option->initMonoChromeEffect();
        // The index is captured by value and later cast to NewsFeedFilter, so the options must be
        // listed in the order of that enum.
        option->button()->onClick += bind(this, [this, index] { filterChange(index); });
    }
    showFilterName();
}

void NewsFeedWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    // The exchange empties the member first, so nothing that runs while the views are destroyed
    // can reach them through _items.
    for (const Ref<NewsFeedViewItem>& item : std::exchange(_items, {})) {
        if (item) {
            item->object()->destroy();
        }
    }
    GUIDialog::whenDestroyed();
}

// Raises no onFilterChanged: only filterChange, the player's own choice, does. Setting the value
// already in force returns early and so spares a rebuild.
void NewsFeedWindow::setFilterValue(NewsFeedFilter filter) {
    if (filter == _filterValue) {
        return;
    }
    _filterValue = filter;
    showFilterName();
    rebuild();
}

void NewsFeedWindow::showFilterName() {
    localization()->translate(enumName(_filterValue), _filterLabel);
}

void NewsFeedWindow::filterChange(int index) {
    setFilterValue(static_cast<NewsFeedFilter>(index));
    _filterDropdown->setActive(false);
    onFilterChanged(_filterValue);
}

void NewsFeedWindow::setRequirements(OrderedMap<GONewsSubtype, List<Ptr<Requirement>>> requirements) {
    _requirements = std::move(requirements);
}

void NewsFeedWindow::setData(const List<Ptr<NewsFeedInfoWrapper>>& news) {
    // An unset optional means that no data has come yet, which differs from an empty feed: an
    // empty first list still creates the carousel, and the next call goes to updateData.
    if (!_news) {
        _news = news;
        createCarousel();
    } else {
        updateData(news);
    }
}

// Returns a new list and leaves _news whole. Of a reward news and two others, Reward keeps one,
// NonReward two and All three.
List<Ptr<NewsFeedInfoWrapper>> NewsFeedWindow::filtered() const {
    return _news->filter([&](const Ptr<NewsFeedInfoWrapper>& item) {
        const bool reward = item->info->type == kRewardType;
        switch (_filterValue) {
        case NewsFeedFilter::Reward:
            return reward;
        case NewsFeedFilter::NonReward:
            return !reward;
        default:
            return true;
        }
    });
}

void NewsFeedWindow::createCarousel() {
    // The filter can be set before the first data. Nothing is built then, and setData later fills
    // the carousel by the filter already chosen.
    if (!_news) {
        return;
    }
    _carousel = make<Carousel<Ptr<NewsFeedInfoWrapper>>>(
        _scroller, this, Action<const Carousel<Ptr<NewsFeedInfoWrapper>>::ItemRef&>(), std::nullopt, kExtraItems);
    _carousel->ResetScroller();
    _carousel->Init(filtered());
}

void NewsFeedWindow::rebuild() {
    if (_carousel) {
        _carousel->Clear();
    }
    // The old views are destroyed here because createCarousel makes a new carousel, which asks
    // Create for views of its own.
    for (const Ref<NewsFeedViewItem>& item : std::exchange(_items, {})) {
        if (item) {
            item->object()->destroy();
        }
    }
    createCarousel();
}

/// News that arrive meanwhile wait for the next opening; those that went are dropped, and the rest shown anew.
void NewsFeedWindow::updateData(const List<Ptr<NewsFeedInfoWrapper>>& news) {
    const auto identOf = [](const Ptr<NewsFeedInfoWrapper>& item) { return item->ident; };
    const List<std::string> idents = news.map(identOf);
    // With A, B and C kept and B, C and D given, A is removed, B and C are replaced by their new
    // wrappers and D is left out; the count falls from 3 to 2, so the window is rebuilt.
    const int before = _news->count();
    _news->removeIf([&](const Ptr<NewsFeedInfoWrapper>& item) { return !idents.contains(item->ident); });
    const bool removed = _news->count() != before;
    for (const Ptr<NewsFeedInfoWrapper>& item : news) {
        const int place =
            _news->findIndex([&](const Ptr<NewsFeedInfoWrapper>& own) { return own->ident == item->ident; });
        // The index is negative for a news that is not in the kept list, and such a news is passed
        // over.
        if (place >= 0) {
            (*_news)[place] = item;
        }
    }
    if (removed) {
        rebuild();
        return;
    }
    // Nothing was removed, so the views can stay and only get the new wrappers. A view that is
    // gone or holds no data yet is skipped.
    for (const Ref<NewsFeedViewItem>& view : _items) {
        if (!view || !view->Data()) {
            continue;
        }
        // Looked up by ident, since a view's place among the filtered items need not be its place
        // in the unfiltered list.
        const int place =
            _news->findIndex([&](const Ptr<NewsFeedInfoWrapper>& own) { return own->ident == view->Data()->ident; });
        if (place >= 0) {
            view->Init((*_news)[place]);
        }
    }
}

Ref<ICarouselItem<Ptr<NewsFeedInfoWrapper>>> NewsFeedWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<NewsFeedViewItem> item = instantiate(_itemTemplate, parent);
    item->object()->setActive(true);
    // Set before the item is handed to the carousel, so that the item has its owner by the time it
    // is filled.
    item->setOwner(Ref<INewsFeedView>(this));
    _items.push_back(item);
    return item;
}

// Starts from the view that shows this news now. If no view holds the ident, for instance because
// the filter hides the news, no reward is shown.
void NewsFeedWindow::showClaim(const std::string& ident, const Ptr<RecompenseHelper>& reward) {
    for (const Ref<NewsFeedViewItem>& view : _items) {
        if (view && view->Data() && view->Data()->ident == ident) {
            RewardBlender::load()->showUI(view->claimTransform()->position(), reward);
            return;
        }
    }
}

void NewsFeedWindow::setClanData(const Ptr<GOClanInfo>& clanInfo) {
    _clanInfo = clanInfo;
    redrawItems();
}

void NewsFeedWindow::setOfferData(const Ptr<OfferData>& offerData) {
    _offerData = offerData;
    redrawItems();
}

void NewsFeedWindow::redrawItems() {
    // Clan or offer data may come before the first news. It is stored all the same, and items
    // created later can ask the window for it.
    if (_carousel) {
        _carousel->UpdateCurrentItems();
    }
}

void NewsFeedWindow::onClaimButtonClick(const Ptr<NewsFeedInfoWrapper>& item) {
    onClaimClick(item);
}

void NewsFeedWindow::onOpenButtonClick(const Ptr<NewsFeedInfoWrapper>& item) {
    onOpenClick(item);
}

} // namespace tw
