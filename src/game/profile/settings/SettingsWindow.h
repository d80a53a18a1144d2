#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/profile/settings/SettingsItems.h"

namespace tw {

class Button;
class SceneObject;

/// A list of setting rows with an apply button, and links to the game's pages. Its presenter holds the window itself,
/// as every feature's presenter does; the public members are all that it may ask of it.
class SettingsWindow : public GUIDialog {
    TW_CLASS(SettingsWindow, GUIDialog);

    Event<> onApply;

    // Each adds to the end of the list.
    void showToggle(const SettingsToggle::ToogleParameters& parameters);
    void showButton(const SettingsButton::ButtonParameters& parameters);
    void showDropdown(const SettingsDropdown::DropdownParameters& parameters);
    void showFooter();
    /// The agreement's words link to its pages, which lie below `legalUrl`.
    void setUserAgrVisible(bool visible, const std::string& legalUrl);

    using GUIDialog::show;
    void show() override;

protected:
    void whenCreated() override;

private:
    /// In the page's own app where the device has it, else in the browser.
    void openPage(int index) const;
    template <class Row>
    Ref<Row> addRow(const Ref<Row>& rowTemplate);

    Ref<SettingsToggle> _toggleTemplate;
    Ref<SettingsButton> _buttonTemplate;
    Ref<SettingsDropdown> _dropdownTemplate;
    Ref<Button> _applyButton;
    Ref<SceneObject> _footer;
    Ref<SceneObject> _userAgr;
    /// The web address of each button is in `_links`, in the same order; a page that has an app of its own names its
    /// package and the app's link to the page in `_appPackages` and `_appLinks`, empty for a page without one.
    List<Ref<Button>> _linkButtons;
    List<std::string> _links;
    List<std::string> _appPackages;
    List<std::string> _appLinks;

    List<Ref<SettingsItem>> _items;
};

} // namespace tw
