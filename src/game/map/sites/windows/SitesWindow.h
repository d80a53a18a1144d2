#pragma once

#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class GridLayoutGroup;
class ItemsListView;
struct RecompenseHelper;
struct SiteWrapper;

/// Every site as a card, those in open regions on one tab and the rest on another.
class SitesWindow : public GUIDialog {
    TW_CLASS(SitesWindow, GUIDialog);

    enum class Tabs { Active, Unavailable };

    // The cards raise these, with a site's id.
    Event<const std::string&> onTransportToBuilding;
    Event<const std::string&> onAttackPvPBuilding;
    Event<const std::string&, const Action<const Ptr<RecompenseHelper>&>&> onClaimReward;

    void replace(List<Ptr<SiteWrapper>> sites);

protected:
    void whenCreated() override;

private:
    void selectTab(Tabs tab);
    void updateLayout();

    /// Its templates are the available card, then the locked one.
    Ref<ItemsListView> _sitesList;

    Ptr<ItemsListViewModel<Ptr<SiteWrapper>>> _sites;
    Ptr<TypedTabPanel<Tabs>> _tabs;
    Ref<GridLayoutGroup> _grid;
    float _gridTopPadding = 0;
};
TW_ENUM(SitesWindow::Tabs);

} // namespace tw
