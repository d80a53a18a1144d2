#pragma once

#include "game/gui/controls/tabs/TabButton.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

template <class T>
class TypedTabPanel;

/// A row of tabs. Fill it with `init`, listen to `onSelected`, then choose a tab or `refresh`.
class TabPanel : public GUIView {
    TW_CLASS(TabPanel, GUIView);

    /// `current` until a tab has been selected.
    static constexpr int FakeStartTab = 999;

    // Each makes a panel named "Tabs", and throws when its place is missing.
    /// After the descendant "Divider".
    static Ref<TabPanel> createAfterDivider(ObjectArg parent);
    static Ref<TabPanel> createAfterTransform(ObjectArg afterTransform);
    /// First in the descendant "ViewAndTabContainer".
    static Ref<TabPanel> createInViewContaner(ObjectArg parent);

    Event<int> onSelected;

    /// Makes one tab for each caption and selects none.
    List<Ref<TabButton>> init(const List<std::string>& tabNames, Delegate<bool(int)> isActiveCheck = {});
    /// One tab for each value of an enumeration that has a `TW_ENUM` and counts from 0. The captions come from the
    /// `localizedTabs` of `localization`, or else of the nearest one that is above the panel.
    template <class T>
    Ptr<TypedTabPanel<T>> init(Delegate<bool(T)> isActiveCheck = {}, const Ref<GUILocalized>& localization = nullptr) {
        Delegate<bool(int)> check;
        if (isActiveCheck) {
            check = [isActiveCheck](int index) { return isActiveCheck(static_cast<T>(index)); };
        }
        initFromEnum(describeType(static_cast<T*>(nullptr)), std::move(check), localization);
        return make<TypedTabPanel<T>>(this);
    }

    int current() const { return _current; }
    void setCurrent(int index) { changeCurrentTab(index); }
    /// Also to a tab that is not available. Raises nothing for the current one.
    void changeCurrentTab(int index);
    int count() const { return _tabs.count(); }
    Ref<TabButton> tabButton(int index) const { return _tabs[index]; }
    std::optional<int> firstActiveTab() const;

    /// Shows the available tabs, and the panel only if they are several. Unless the current tab is among them, the
    /// first is selected.
    void refresh();

protected:
    void whenCreated() override;

private:
    void initFromEnum(const EnumType& type, Delegate<bool(int)> isActiveCheck, Ref<GUILocalized> localization);
    Ref<TabButton> addTab(const std::string& name);
    void refreshEnabled();

    Ref<TabButton> _template;
    List<Ref<TabButton>> _tabs;
    int _current = FakeStartTab;
    Delegate<bool(int)> _isActiveCheck;
};

/// A `TabPanel` addressed by the values of an enumeration. The panel keeps it alive. It has a name of its own because a
/// class and a class template cannot share one.
template <class T>
class TypedTabPanel : public virtual Object {
public:
    explicit TypedTabPanel(Ref<TabPanel> donor) : _donor(std::move(donor)) {
        _donor->onSelected += bind(this, [this](int index) { onSelected(static_cast<T>(index)); });
    }

    Event<T> onSelected;

    /// None of the enumeration's values until a tab has been selected.
    T currentTab() const { return static_cast<T>(_donor->current()); }
    void setCurrentTab(T tab) { _donor->setCurrent(static_cast<int>(tab)); }
    Ref<TabButton> tabButton(T tab) const { return _donor->tabButton(static_cast<int>(tab)); }
    void refresh() { _donor->refresh(); }
    Ref<SceneObject> object() const { return _donor->object(); }

private:
    Ref<TabPanel> _donor;
};

} // namespace tw
