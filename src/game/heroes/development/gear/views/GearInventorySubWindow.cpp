#include "game/heroes/development/gear/views/GearInventorySubWindow.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/gui/controls/scrolling/PaginationPanel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/heroes/development/gear/GearHelper.h"
#include "game/heroes/development/gear/views/GearItem.h"

namespace tw {

TW_FIELDS(GearInventorySubWindow, _grid, _emptyText, _pagination);

void GearInventorySubWindow::whenCreated() {
    GUIView::whenCreated();
    _pagination->onPageChange += bind(this, &GearInventorySubWindow::fillPage);
}

Ref<TabPanel> GearInventorySubWindow::CreateTabPannel() {
    removeTabs();
    _tabs = TabPanel::createAfterDivider(object());
    return _tabs;
}

void GearInventorySubWindow::removeTabs() {
    SceneUtils::disableDestroyAndReset(_tabs);
}

void GearInventorySubWindow::show(List<Ptr<GearWrapper>> list, bool isSortable, const Ptr<GearWrapper>& selected) {
    using Item = const Ptr<GearWrapper>&;
    _wrappers = std::move(list);
    if (isSortable) {
        _wrappers.sort([](Item a, Item b) { return GearHelper::compareTierFactionIdent(*a, *b) < 0; });
    }
    // An inventory id joins the item id and its tier, so this finds the same item of the same tier.
    const int index = std::max(
        0, _wrappers.findIndex([&](Item item) { return selected && item->inventoryId == selected->inventoryId; }));
    _emptyText->setActive(_wrappers.empty());
    _pagination->refresh((_wrappers.count() + pageSize() - 1) / pageSize(), index / pageSize());
    if (_wrappers.empty()) {
        fillPage(0);
    } else {
        select(_wrappers[index]);
    }
}

void GearInventorySubWindow::fillPage(int page) {
    while (!_items.empty()) {
        SceneUtils::disableDestroy(_items.takeLast());
    }
    for (int i = page * pageSize(); _wrappers.hasIndex(i) && _items.count() < pageSize(); ++i) {
        const Ptr<GearWrapper> wrapper = _wrappers[i];
        const Ref<GearItem> item = GearItem::create(_grid);
        item->update(wrapper, true, false, true);
        Ptr<RecompenseHelper> price;
        item->setCanCraftNow(item->type() != GOInventoryType::gear_item &&
                             service<IGearModel>()->canCraftGems(wrapper, price));
        item->onClick = bind(this, [this, wrapper] { select(wrapper); });
        _items.push_back(item);
    }
    markSelected();
}

void GearInventorySubWindow::select(const Ptr<GearWrapper>& wrapper) {
    _selectedId = wrapper->inventoryId;
    markSelected();
    onClicked(wrapper);
}

void GearInventorySubWindow::markSelected() {
    for (const Ref<GearItem>& item : _items) {
        const bool selected = item->inventoryId() == _selectedId;
        if (selected) {
            item->showSelected();
        } else {
            item->showNormal();
        }
        // The chosen item is already the one shown beside the grid.
        if (item->button()) {
            item->button()->setInteractable(!selected);
        }
    }
}

} // namespace tw
