#include "game/map/sites/windows/SitesWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/map/sites/windows/SiteItem.h"

namespace tw {
namespace {

bool belongsTo(SitesWindow::Tabs tab, const Ptr<SiteWrapper>& site) {
    return site->isActive == (tab == SitesWindow::Tabs::Active);
}

} // namespace

TW_ENUM_VALUES(SitesWindow::Tabs, Active, Unavailable);
TW_FIELDS(SitesWindow, _sitesList);

void SitesWindow::whenCreated() {
    GUIDialog::whenCreated();
    _sitesList->templateSelection = [](const List<Ref<SceneObject>>& templates, const Payload& site) {
        return templates[site.object<SiteWrapper>()->building ? 0 : 1];
    };
    _sitesList->onSetData = [](const Payload& site, const Ref<SceneObject>& item) {
        item->setActive(true);
        item->getComponent<SiteItem>()->setData(site.object<SiteWrapper>());
    };
    _sites = make<ItemsListViewModel<Ptr<SiteWrapper>>>();

    const auto hasCards = [sites = _sites](Tabs tab) {
        return sites->has([tab](const Ptr<SiteWrapper>& site) { return belongsTo(tab, site); });
    };
    _tabs = TabPanel::createInViewContaner(this)->init<Tabs>(hasCards);
    _tabs->object()->setActive(false);
    _tabs->onSelected += bind(this, &SitesWindow::selectTab);
    _tabs->setCurrentTab(Tabs::Active);
    _sitesList->setViewModel(_sites);
    setLoadingActive(true);
}

void SitesWindow::selectTab(Tabs tab) {
    _sites->filter([tab](const Ptr<SiteWrapper>& site) { return belongsTo(tab, site); });
    _sites->refresh(false);
}

void SitesWindow::replace(List<Ptr<SiteWrapper>> sites) {
    setLoadingActive(sites.empty());
    _sites->replace(std::move(sites));
    _sites->refresh(false);
    _tabs->refresh();
    TryReady();
}

} // namespace tw
