/*
 * Builds a row of tabs from copies of a hidden template and keeps track of the current one. `init`
 * makes the tabs, whose buttons call `changeCurrentTab`; `refresh` asks the stored check which
 * tabs are enabled and moves the selection if the current one is not. A tab's position in `_tabs`
 * is the number used everywhere: by the check, by `_current` and by `onSelected`.
 */
#include "game/gui/controls/tabs/TabPanel.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

// Throws instead of returning null, so callers can use the place unchecked.
Ref<SceneObject> placeNamed(ObjectArg window, const std::string& name) {
    const Ref<SceneObject> place = SceneUtils::findChildRecursive(window, name);
    if (!place) {
        throw Error("'" + window->name() + "' has no '" + name + "' to put its tabs at");
    }
    return place;
}

Ref<TabPanel> createAt(ObjectArg parent, int siblingIndex) {
    const Ref<TabPanel> panel = service<IGUILoader>()->loadWidget<TabPanel>(parent);
    panel->object()->setSiblingIndex(siblingIndex);
    panel->setName("Tabs");
    return panel;
}

} // namespace

TW_FIELDS(TabPanel, _template);

Ref<TabPanel> TabPanel::createAfterDivider(ObjectArg parent) {
    return createAfterTransform(placeNamed(parent, "Divider"));
}

Ref<TabPanel> TabPanel::createAfterTransform(ObjectArg afterTransform) {
    return createAt(afterTransform->parent(), afterTransform->siblingIndex() + 1);
}

Ref<TabPanel> TabPanel::createInViewContaner(ObjectArg parent) {
    return createAt(placeNamed(parent, "ViewAndTabContainer"), 0);
}

void TabPanel::whenCreated() {
    GUIView::whenCreated();
    _template->object()->setActive(false);
}

List<Ref<TabButton>> TabPanel::init(const List<std::string>& tabNames, Delegate<bool(int)> isActiveCheck) {
    _tabs.clear();
    _isActiveCheck = std::move(isActiveCheck);
    for (const std::string& tabName : tabNames) {
        _tabs.push_back(addTab(tabName));
    }
    return _tabs;
}

Ref<TabButton> TabPanel::addTab(const std::string& tabName) {
    const Ref<TabButton> tab = GUIUtils::dupe(_template);
    tab->object()->setName(tabName);
    if (tab->text) {
        tab->text->setText(tabName);
    }
    // Not `setIsSelected`, which would see no change in a fresh name without the marker and leave
    // the colours unset.
    tab->setSelected(false);
    // `init` appends the tab only after this returns, so the count is still the new tab's own
    // index: 0 for the first.
    tab->button()->onClick += bind(this, [this, index = _tabs.count()] { changeCurrentTab(index); });
    // The template was switched off in `whenCreated`, so its copy has to be switched on.
    tab->setIsEnabled(true);
    return tab;
}

void TabPanel::initFromEnum(const EnumType& type, Delegate<bool(int)> isActiveCheck, Ref<GUILocalized> captions) {
    if (!captions) {
        // Not the panel's own, which every view is given and which knows no captions.
        captions = object()->parent()->getComponentInParent<GUILocalized>(true);
    }
    List<EnumType::Member> members = type.members();
    // Positions must equal the enumeration's values, because `TypedTabPanel` casts one to the
    // other.
    members.sortBy([](const EnumType::Member& member) { return member.value; });
    const List<std::string> names = members.map([](const EnumType::Member& member) { return member.name; });
    for (const Ref<TabButton>& tab : init(names, std::move(isActiveCheck))) {
        captions->translateTab(tab);
    }
}

void TabPanel::changeCurrentTab(int index) {
    if (index == _current) {
        return;
    }
    const Ref<TabButton> tab = _tabs[index];
    // `FakeStartTab` lies outside any ordinary row, so the first selection has no earlier tab to
    // deselect.
    if (_tabs.hasIndex(_current)) {
        _tabs[_current]->setIsSelected(false);
    }
    tab->setIsSelected(true);
    // Set before the event, so that listeners reading `current` get the new tab, and one that
    // selects the same tab again returns at once.
    _current = index;
    onSelected(index);
}

std::optional<int> TabPanel::firstActiveTab() const {
    const int index = _tabs.findIndex([](const Ref<TabButton>& tab) { return tab->isEnabled(); });
    return index < 0 ? std::nullopt : std::optional(index);
}

void TabPanel::refreshEnabled() {
    object()->setActive(_tabs.countIf([](const Ref<TabButton>& tab) { return tab->isEnabled(); }) > 1);
}

void TabPanel::refresh() {
    // Without a check, the tabs stay as enabled or disabled as they were.
    for (int index = 0; _isActiveCheck && index < count(); ++index) {
        _tabs[index]->setIsEnabled(_isActiveCheck(index));
    }
    refreshEnabled();
    // Comes after the check has been applied. If tab 0 is refused and nothing was selected yet,
    // tab 1 is chosen; if no tab is enabled, the selection stays as it is.
    const bool keepsCurrent = _tabs.hasIndex(_current) && _tabs[_current]->isEnabled();
    if (const std::optional<int> first = firstActiveTab(); first && !keepsCurrent) {
        changeCurrentTab(*first);
    }
}

} // namespace tw
