/*
 * Builds a scrollable set of setting rows by copying hidden templates, and opens outside pages
 * from its link buttons. Rows are added first and gathered in `_items`; `show()` then opens the
 * window, lays the rows out and finishes each one.
 */
#include "game/profile/settings/SettingsWindow.h"

#include "base/Fields.h"
#include "engine/device/services/OutsideServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/gui/controls/messages/OutsidePage.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/profile/settings/SettingsItems.h"

namespace tw {

// `_items` is left out because `addRow` fills it; the listed members are used from `whenCreated`
// on and never assigned in this code.
TW_FIELDS(SettingsWindow, _toggleTemplate, _buttonTemplate, _dropdownTemplate, _applyButton, _footer, _userAgr,
          _linkButtons, _links, _appPackages, _appLinks);

void SettingsWindow::whenCreated() {
    GUIDialog::whenCreated();
    _toggleTemplate->object()->setActive(false);
    _buttonTemplate->object()->setActive(false);
    _dropdownTemplate->object()->setActive(false);
    _applyButton->onClick += bind(this, [this] { onApply(); });
    for (int index = 0; index < _linkButtons.count(); ++index) {
        // `index` is captured by value, so each button keeps its own place in the link lists after
        // the loop has moved on.
        _linkButtons[index]->onClick += bind(this, [this, index] { openPage(index); });
    }
}

void SettingsWindow::openPage(int index) const {
    // `_appPackages` may be shorter than `_links`: with one package and three links, index 2 gets
    // an empty package and goes to the web address. A package that is not empty needs an entry in
    // `_appLinks` at the same index.
    const std::string package = index < _appPackages.count() ? _appPackages[index] : std::string();
    if (!package.empty() && service<IPhone>()->checkPackageAppIsPresent(package)) {
        OutsidePage::open(_appLinks[index]);
        return;
    }
    OutsidePage::open(_links[index]);
}

template <class Row>
Ref<Row> SettingsWindow::addRow(const Ref<Row>& rowTemplate) {
    // The copy keeps its concrete type for the caller's `show(parameters)`, while `_items` holds
    // it as a plain `SettingsItem` for `postInit`.
    const Ref<Row> row = GUIUtils::dupe(rowTemplate);
    _items.push_back(row);
    return row;
}

void SettingsWindow::showToggle(const SettingsToggle::ToogleParameters& parameters) {
    addRow(_toggleTemplate)->show(parameters);
}

void SettingsWindow::showButton(const SettingsButton::ButtonParameters& parameters) {
    addRow(_buttonTemplate)->show(parameters);
}

void SettingsWindow::showDropdown(const SettingsDropdown::DropdownParameters& parameters) {
    addRow(_dropdownTemplate)->show(parameters);
}

void SettingsWindow::showFooter() {
    // Called after the rows, since a sibling added later would stand behind it.
    _footer->setAsLastSibling();
}

void SettingsWindow::setUserAgrVisible(bool visible, const std::string& legalUrl) {
    _userAgr->setActive(visible);
    _userAgr->setAsLastSibling();
    StringInjectExtension::format(_userAgr->getComponent<Text>(), legalUrl);
}

void SettingsWindow::show() {
    GUIDialog::show();
    // The layout of the rows' parent is brought up to date before `postInit`, so that rows can
    // rely on their final sizes there. A row added after this call gets no `postInit` until the
    // next `show()`.
    GUIUtils::updateLayout(_dropdownTemplate->object()->parent(), true);
    for (const Ref<SettingsItem>& item : _items) {
        item->postInit();
    }
}

} // namespace tw
