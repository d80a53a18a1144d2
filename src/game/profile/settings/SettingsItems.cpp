/*
 * Fills the rows of a settings list. Each kind of row has its own `show`, which writes the name
 * and description through `showRow`, then sets up its control and connects the caller's
 * `onSelected`. The rows store no settings: a toggle leaves its choice to the tab panel, and a
 * dropdown keeps it in its copy of the parameters. A dropdown must be shown before `postInit`,
 * which builds on the name given there and on the row's place in the list.
 */
#include "game/profile/settings/SettingsItems.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/gui/controls/tabs/TabButton.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/TransitionSubbutton.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

/// Between a row's texts and its control.
constexpr float kGapBeforeControl = 32;

} // namespace

TW_TABLE(SettingsItem) {
    TW_MEMBERS(_name);
    // A row template may leave out the explanation under the name.
    TW_OPTIONAL(_description);
}
TW_FIELDS(SettingsToggle, _tabPanel);
TW_FIELDS(SettingsDropdown, _dropdownButton, _dropdownLabel, _dropdownContent, _dropdownButtonItemTemplate);
TW_FIELDS(SettingsButton, _button, _buttonText, _buttonBackground, _icon);

void SettingsItem::showRow(const Parameters& parameters) {
    show();
    setName(parameters.name);
    localization()->translate(_name, parameters.name);
    if (!_description) {
        return;
    }
    // An empty description hides the label, so no untranslated template text is left under the
    // name.
    _description->object()->setActive(!parameters.description.empty());
    if (!parameters.description.empty()) {
        localization()->translate(_description, parameters.description);
    }
}

// Moves the right edge of the box around the texts and leaves its height alone. A control 200 wide
// gives an offset of -(200 + 32) = -232.
void SettingsItem::giveWayTo(float controlWidth) {
    const Ref<RectTransform> texts = RectTransform::of(_name->object()->parent());
    texts->setOffsetMax({-(controlWidth + kGapBeforeControl), texts->offsetMax().y});
}

void SettingsToggle::show(const ToogleParameters& parameters) {
    showRow(parameters);
    const List<Ref<TabButton>> tabs = _tabPanel->init(parameters.toggleValues);
    const float spacing = _tabPanel->getComponent<HorizontalLayoutGroup>()->spacing();
    // Starts one gap below zero, since n tabs have n - 1 gaps between them. Three tabs of 100 with
    // a spacing of 10 give -10 + 3 * 110 = 320. With the panel at x = -20, the texts then give way
    // to 320 + 20 = 340.
    float tabsWidth = -spacing;
    for (int index = 0; index < tabs.count(); ++index) {
        _tabPanel->localization()->translate(tabs[index]->text, parameters.toggleValues[index]);
        tabsWidth += RectTransform::of(tabs[index]->object())->size().x + spacing;
    }
    // The panel stands in from the row's right edge by its position.
    giveWayTo(tabsWidth - _tabPanel->rectTransform()->anchoredPosition().x);
    // Connected before the current tab is set, so that the caller also hears of the starting
    // value.
    _tabPanel->onSelected += parameters.onSelected;
    _tabPanel->setCurrent(parameters.current);
}

// Asks the panel, so there is no second copy of the choice to keep in step.
int SettingsToggle::current() const {
    return _tabPanel->current();
}

// To be called once per row, as handlers and options are added without taking earlier ones away.
// Unlike the toggle, it does not report the starting value.
void SettingsDropdown::show(const DropdownParameters& parameters) {
    showRow(parameters);
    // Replaces the plain name that `showRow` set.
    setName("SettingsDropdown_" + parameters.name);
    // Stored before the options are made, because they and the label read their keys from this
    // copy.
    _parameters = parameters;
    _dropdownButton->onClick += bind(this, [this] { _dropdownContent->setActive(!_dropdownContent->activeSelf()); });
    for (int index = 0; index < parameters.toggleValues.count(); ++index) {
        addOption(index);
    }
    updateCurrent();
}

void SettingsDropdown::addOption(int index) {
    const Ref<TransitionSubbutton> option = GUIUtils::dupe(_dropdownButtonItemTemplate);
    option->object()->setActive(true);
    option->object()->setName(_parameters.toggleValues[index]);
    option->translate({getBtnLocalization(index)});
    // The index is captured by value, as the click comes long after the loop has ended.
    option->object()->getComponent<Button>()->onClick += bind(this, [this, index] { onSelect(index); });
    option->changeSelected(false);
    option->initMonoChromeEffect();
}

// The options become a row of the list, so that opening them pushes the later rows down.
void SettingsDropdown::postInit() {
    // A dropdown named "language" gets "SettingsDropdown_language_content".
    _dropdownContent->setName(name() + "_content");
    _dropdownContent->setParent(object()->parent(), false);
    // Set after the move, since the index counts among the new siblings: a row at 3 puts its
    // options at 4.
    _dropdownContent->setSiblingIndex(object()->siblingIndex() + 1);
    _dropdownContent->setActive(false);
}

// Group "settings/language" and value "EN" give "settings/language/en".
std::string SettingsDropdown::getBtnLocalization(int index) const {
    return _parameters.localizationGroupe + "/" + text::toLower(_parameters.toggleValues[index]);
}

// Choosing the value that is already current still calls the callback, which may be left unset.
void SettingsDropdown::onSelect(int index) {
    _dropdownContent->setActive(false);
    _parameters.current = index;
    _parameters.onSelected.callIfSet(index);
    updateCurrent();
}

// `current` must be a valid index into `toggleValues`, so a dropdown needs at least one value.
void SettingsDropdown::updateCurrent() {
    localization()->translate(_dropdownLabel, getBtnLocalization(_parameters.current));
}

void SettingsButton::show(const ButtonParameters& parameters) {
    showRow(parameters);
    _icon->setSprite(Assets::find<Sprite>(GUIConstant::spritePathResources({parameters.iconName})));
    // Follows the sprite, from which the native size is taken.
    _icon->setNativeSize();
    localization()->translate(_buttonText, parameters.buttonText);
    _buttonBackground->setSprite(parameters.buttonBackground);
    _button->onClick += parameters.onSelected;
}

} // namespace tw
