#pragma once

#include "base/Object.h"

namespace tw {

class BossListWindow;
class BossViewItem;
class ClanEventWrapper;
class IGUIManager;
template <class T>
class ItemsListViewModel;

/// Opens the clan's bosses, one row for each boss of the catalogue, with a presenter for each row.
class BossListPresenter : public virtual Object {
public:
    explicit BossListPresenter(Ptr<IGUIManager> guiManager);

private:
    void update();
    void setBossData(const Ptr<ClanEventWrapper>& boss, const Ref<BossViewItem>& row);

    Ptr<IGUIManager> _guiManager;
    Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>> _available;
    Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>> _unavailable;
    Ref<BossListWindow> _window;
};

} // namespace tw
