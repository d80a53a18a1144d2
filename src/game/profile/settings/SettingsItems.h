#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Image;
class SceneObject;
class Sprite;
class TabPanel;
class Text;
class TransitionSubbutton;

/// A row of a list of settings. Its texts are keys, which go into the keys of its template's labels.
class SettingsItem : public GUIView {
    TW_CLASS(SettingsItem, GUIView);

    struct Parameters {
        std::string name;
        /// Empty for none.
        std::string description;
    };

    /// Once the window shows.
    virtual void postInit() {}

protected:
    void showRow(const Parameters& parameters);
    /// Ends the texts short of the row's control, whose width depends on how many values it offers.
    void giveWayTo(float controlWidth);

private:
    Ref<Text> _name;
    Ref<Text> _description;
};

/// A choice among a few values, as tabs.
class SettingsToggle : public SettingsItem {
    TW_CLASS(SettingsToggle, SettingsItem);

    struct ToogleParameters : Parameters {
        List<std::string> toggleValues;
        int current = 0;
        /// Also called once with `current`.
        Action<int> onSelected;
    };

    using SettingsItem::show;
    void show(const ToogleParameters& parameters);
    int current() const;

private:
    Ref<TabPanel> _tabPanel;
};

/// A choice from a longer list, which opens below the row.
class SettingsDropdown : public SettingsItem {
    TW_CLASS(SettingsDropdown, SettingsItem);

    struct DropdownParameters : Parameters {
        List<std::string> toggleValues;
        int current = 0;
        /// What the keys of the options begin with.
        std::string localizationGroupe;
        Action<int> onSelected;
    };

    using SettingsItem::show;
    void show(const DropdownParameters& parameters);
    void postInit() override;

private:
    std::string getBtnLocalization(int index) const;
    void addOption(int index);
    void onSelect(int index);
    void updateCurrent();

    Ref<Button> _dropdownButton;
    Ref<Text> _dropdownLabel;
    Ref<SceneObject> _dropdownContent;
    Ref<TransitionSubbutton> _dropdownButtonItemTemplate;

    DropdownParameters _parameters;
};

/// An action.
class SettingsButton : public SettingsItem {
    TW_CLASS(SettingsButton, SettingsItem);

    struct ButtonParameters : Parameters {
        /// Under "GUI/Sprites".
        std::string iconName;
        Ptr<Sprite> buttonBackground;
        std::string buttonText;
        Action<> onSelected;
    };

    using SettingsItem::show;
    void show(const ButtonParameters& parameters);

private:
    Ref<Button> _button;
    Ref<Text> _buttonText;
    Ref<Image> _buttonBackground;
    Ref<Image> _icon;
};

} // namespace tw
