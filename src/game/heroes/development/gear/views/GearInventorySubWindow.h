#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class GearItem;
class PaginationPanel;
class TabPanel;
struct GearWrapper;

/// The gear window's paged grid of owned items.
class GearInventorySubWindow : public GUIView {
    TW_CLASS(GearInventorySubWindow, GUIView);

    static constexpr int GridPageCountWithTabs = 20;
    static constexpr int GridPageCountWithoutTabs = 24;

    Event<const Ptr<GearWrapper>&> onClicked;

    bool isInTabsMode() const { return static_cast<bool>(_tabs); }
    /// In place of any earlier one.
    Ref<TabPanel> CreateTabPannel();
    void removeTabs();

    using GUIView::show;
    /// Taps the selected item, or else the first.
    void show(List<Ptr<GearWrapper>> list, bool isSortable, const Ptr<GearWrapper>& selected);

protected:
    void whenCreated() override;

private:
    int pageSize() const { return isInTabsMode() ? GridPageCountWithTabs : GridPageCountWithoutTabs; }
    void fillPage(int page);
    void select(const Ptr<GearWrapper>& wrapper);
    void markSelected();

    Ref<SceneObject> _grid;
    Ref<SceneObject> _emptyText;
    Ref<PaginationPanel> _pagination;

    Ref<TabPanel> _tabs;
    List<Ptr<GearWrapper>> _wrappers;
    List<Ref<GearItem>> _items;
    std::string _selectedId;
};

} // namespace tw
