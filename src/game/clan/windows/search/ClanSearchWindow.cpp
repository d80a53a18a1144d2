/*
 * Edits the filters of a clan or player search and sends them out as one SearchParameters. init()
 * picks which group of fields is visible, setFlags() fills the flag list and setDefaultValue()
 * loads existing filters into the controls. The apply button reads the controls back and raises
 * onSearchParametersChange.
 */
#include "game/clan/windows/search/ClanSearchWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/widgets/ClanFlagList.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/tabs/TabPanel.h"

#include <charconv>

namespace tw {

TW_FIELDS(ClanSearchWindow, _clanNameInput, _flagRoot, _selectedFlag, clanFlags, _memberInput, _ratingInput,
          _powerInput, _userRatingInput, _canJoinToggle, _onlyWhithoutClanToggle, searchApplyButton, _clansContent,
          _usersContent);

namespace {

/// 0 for text that is no whole number.
int wholeNumberIn(const Ref<InputField>& input) {
    const std::string& text = input->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "250" gives 250, while "12a", an empty field, a leading
    // space or a number too large for int gives 0. A minus sign is accepted, so "-5" gives -5.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Turns an empty field into an absent filter instead of an empty string.
std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

void ClanSearchWindow::whenCreated() {
    GUIDialog::whenCreated();
    const Ptr<ILocalization> localization = service<ILocalization>();
    // The order fixes the meaning of the positions: 0 is off and 1 is on, and apply() tests for 1.
    const List<std::string> switchCaptions{localization->localizedOrKey("dialog/settings/toggle/off"),
                                           localization->localizedOrKey("dialog/settings/toggle/on")};
    _canJoinToggle->init(switchCaptions);
    _onlyWhithoutClanToggle->init(switchCaptions);
    searchApplyButton->onClick += bind(this, &ClanSearchWindow::apply);
    clanFlags->onFlagSelected += bind(this, [this](const std::string& flag) {
        _selectedFlag->setSprite(service<IClanHelper>()->getFlagSprite(flag));
    });
}

void ClanSearchWindow::init(ClanListWindow::Tabs searchTab) {
    const bool clans = searchTab == ClanListWindow::Tabs::Clans;
    // The flag belongs to the clan search only and is hidden together with the clan fields.
    _flagRoot->setActive(clans);
    _clansContent->setActive(clans);
    _usersContent->setActive(!clans);
}

void ClanSearchWindow::setFlags(const List<std::string>& flags) {
    clanFlags->updateFlagList(flags);
}

void ClanSearchWindow::setDefaultValue(const SearchParameters& parameters) {
    clanFlags->selectFlag(parameters.country.value_or(std::string()));
    // An absent number is shown as 0, and apply() then sends 0, so an unset number comes back as a
    // set one.
    const auto show = [](const Ref<InputField>& input, std::optional<int> value) {
        input->setText(std::to_string(value.value_or(0)));
    };
    show(_memberInput, parameters.members_from);
    show(_ratingInput, parameters.points_from);
    show(_powerInput, parameters.power_from);
    show(_userRatingInput, parameters.raiting_from);
    _clanNameInput->setText(parameters.name.value_or(std::string()));
    _canJoinToggle->setCurrent(parameters.available);
    _onlyWhithoutClanToggle->setCurrent(parameters.without_clan_only);
}

void ClanSearchWindow::apply() {
    // Reads the fields of both groups, whichever is visible; hidden ones send what
    // setDefaultValue() or an earlier edit left in them. Designated initializers must follow the
    // order in which SearchParameters declares its members.
    onSearchParametersChange({.name = unlessEmpty(_clanNameInput->text()),
                              .country = unlessEmpty(clanFlags->selectedFlag()),
                              .members_from = wholeNumberIn(_memberInput),
                              .points_from = wholeNumberIn(_ratingInput),
                              .available = _canJoinToggle->current() == 1 ? 1 : 0,
                              .power_from = wholeNumberIn(_powerInput),
                              .raiting_from = wholeNumberIn(_userRatingInput),
                              .without_clan_only = _onlyWhithoutClanToggle->current() == 1 ? 1 : 0});
}

} // namespace tw
