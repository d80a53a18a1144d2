/*
 * Declares the dialog that turns search filters into controls and back into a SearchParameters.
 */
#pragma once

#include "game/clan/windows/search/ClanListWindow.h"
#include "game/clan/windows/search/SearchParameters.h"

namespace tw {

// Button, Image, InputField and TabPanel are forward-declared in ClanListWindow.h, which is also
// needed for its Tabs.
class ClanFlagList;

/// Every filter of a search of clans or of players.
class ClanSearchWindow : public GUIDialog {
    TW_CLASS(ClanSearchWindow, GUIDialog);

    // Raised by the apply button with the values of all filters, changed or not.
    Event<const SearchParameters&> onSearchParametersChange;

    void init(ClanListWindow::Tabs searchTab);
    void setFlags(const List<std::string>& flags);
    void setDefaultValue(const SearchParameters& parameters);

protected:
    void whenCreated() override;

private:
    void apply();

    Ref<InputField> _clanNameInput;
    Ref<SceneObject> _flagRoot;
    Ref<Image> _selectedFlag;
    Ref<ClanFlagList> clanFlags;
    Ref<InputField> _memberInput;
    Ref<InputField> _ratingInput;
    Ref<InputField> _powerInput;
    Ref<InputField> _userRatingInput;
    // Both toggles are tab panels with two positions, 0 for off and 1 for on.
    Ref<TabPanel> _canJoinToggle;
    Ref<TabPanel> _onlyWhithoutClanToggle;
    Ref<Button> searchApplyButton;
    Ref<SceneObject> _clansContent;
    Ref<SceneObject> _usersContent;
};

} // namespace tw
