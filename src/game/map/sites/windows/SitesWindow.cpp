/*
 * Shows the sites as cards in one list, which two tabs filter by whether a site is active.
 * `replace` swaps the contents of the shared view model, and `selectTab` changes only its filter.
 * Both then refresh that model, whose `onRefresh` brings control to `updateLayout`, where the tabs
 * are refreshed and the paddings set. `whenCreated` has to run first, since it makes the view
 * model and the tab panel that the others use.
 */
#include "game/map/sites/windows/SitesWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/map/sites/windows/SiteItem.h"

namespace tw {
namespace {

// Comparing the two flags covers both tabs at once. An inactive site on `Unavailable` gives false
// == false, so it belongs there, while on `Active` it gives false == true and is left out.
bool belongsTo(SitesWindow::Tabs tab, const Ptr<SiteWrapper>& site) {
    return site->isActive == (tab == SitesWindow::Tabs::Active);
}

} // namespace

TW_ENUM_VALUES(SitesWindow::Tabs, Active, Unavailable);
TW_FIELDS(SitesWindow, _sitesList);

void SitesWindow::whenCreated() {
    GUIDialog::whenCreated();
    _grid = _sitesList->getComponent<GridLayoutGroup>();
    // Remembered now because `updateLayout` overwrites the grid's padding and needs this value to
    // restore it when the tabs come back.
    _gridTopPadding = _grid->padding().top;
    // A card holds either a site that the player can see or the template of a locked one, so the choice has no
    // third case to refuse.
    _sitesList->templateSelection = [](const List<Ref<SceneObject>>& templates, const Payload& site) {
        return templates[site.object<SiteWrapper>()->building ? 0 : 1];
    };
    _sitesList->onSetData = [](const Payload& site, const Ref<SceneObject>& item) {
        item->setActive(true);
        item->getComponent<SiteItem>()->setData(site.object<SiteWrapper>());
    };
    // Made before the lambda below, which copies this pointer: a later assignment to `_sites`
    // would leave the tabs asking the old model.
    _sites = make<ItemsListViewModel<Ptr<SiteWrapper>>>();

    const auto hasCards = [sites = _sites](Tabs tab) {
        return sites->has([tab](const Ptr<SiteWrapper>& site) { return belongsTo(tab, site); });
    };
    _tabs = TabPanel::createInViewContaner(this)->init<Tabs>(hasCards);
    _tabs->object()->setActive(false);
    _tabs->onSelected += bind(this, &SitesWindow::selectTab);
    _tabs->setCurrentTab(Tabs::Active);
    _sitesList->setViewModel(_sites);
    _sites->onRefresh += bind(this, &SitesWindow::updateLayout);
    setLoadingActive(true);
}

// With a single tab there is nothing to choose: the list takes the tab bar's room under the title.
void SitesWindow::updateLayout() {
    _tabs->refresh();
    const Ref<SceneObject> bar = _tabs->object();
    // Read after the refresh, so that the paddings follow the bar's present state.
    const bool tabsShown = bar->activeSelf();
    Insets gridPadding = _grid->padding();
    gridPadding.top = tabsShown ? _gridTopPadding : GUIConstant::TopTitlePadding;
    _grid->setPadding(gridPadding);
    if (const Ref<VerticalLayoutGroup> column = bar->parent()->getComponent<VerticalLayoutGroup>()) {
        Insets columnPadding = column->padding();
        columnPadding.top = tabsShown ? 0 : -GUIConstant::TopTitlePadding;
        column->setPadding(columnPadding);
    }
    TryReady();
}

void SitesWindow::selectTab(Tabs tab) {
    _sites->filter([tab](const Ptr<SiteWrapper>& site) { return belongsTo(tab, site); });
    _sites->refresh(false);
}

void SitesWindow::replace(List<Ptr<SiteWrapper>> sites) {
    // An empty list counts as still loading. The check has to come before the move on the next
    // line, which may leave `sites` empty.
    setLoadingActive(sites.empty());
    _sites->replace(std::move(sites));
    _sites->refresh(false);
}

} // namespace tw
