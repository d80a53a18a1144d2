#include "game/clan/windows/search/ClanListWindow.h"

#include "base/Fields.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/clan/windows/search/ClanListSearchView.h"
#include "game/clan/windows/search/PlayerListView.h"
#include "game/gui/controls/tabs/TabPanel.h"

namespace tw {

TW_ENUM_VALUES(ClanListWindow::Tabs, Clans, Players);

TW_FIELDS(ClanListWindow, _clanNameInput, _flagRoot, _selectedFlag, advancedSearchButton, emptyLabel, _clanView,
          _playersView, _tabPanel);

void ClanListWindow::whenCreated() {
    GUIDialog::whenCreated();
    _tabs = _tabPanel->init<Tabs>();
    _tabs->onSelected += bind(this, [this](Tabs tab) { onTabChangedEvent(tab); });
    advancedSearchButton->onClick += bind(this, [this] { onExtendedSearch(currentTab()); });
    _clanNameInput->onEndEdit += bind(this, &ClanListWindow::nameEditEnded);
}

// The tab bar starts with none selected, so this loads the first page.
void ClanListWindow::whenStarted() {
    GUIDialog::whenStarted();
    _tabs->setCurrentTab(Tabs::Clans);
}

// Only a finished keyboard searches; a name left by a tap elsewhere goes back to the one searched last.
void ClanListWindow::nameEditEnded(const std::string& text) {
    const Ptr<OnScreenKeyboard>& keyboard = _clanNameInput->keyboard();
    if (!keyboard || keyboard->status() == KeyboardStatus::Done) {
        confirmChangeNameSearch(text);
    } else if (keyboard->status() == KeyboardStatus::LostFocus) {
        _clanNameInput->setTextWithoutNotify(_searchNameInputLastText);
    }
}

// The name searched last, confirmed again, would only bring the same first page back: it asks nothing.
void ClanListWindow::confirmChangeNameSearch(const std::string& text) {
    if (text == _searchNameInputLastText) {
        return;
    }
    _searchNameInputLastText = text;
    onNameSearchChanged(text);
}

ClanListWindow::Tabs ClanListWindow::currentTab() const {
    return _tabPanel->current() == static_cast<int>(Tabs::Players) ? Tabs::Players : Tabs::Clans;
}

void ClanListWindow::setTab(Tabs tab) {
    const bool clans = tab == Tabs::Clans;
    _flagRoot->setActive(clans);
    _clanView->object()->setActive(clans);
    _playersView->object()->setActive(!clans);
}

void ClanListWindow::setEmptyLabel(bool isEmpty) {
    emptyLabel->setActive(isEmpty);
}

void ClanListWindow::changeSelectedFlag(const Ptr<Sprite>& flag) {
    _selectedFlag->setSprite(flag);
}

void ClanListWindow::setSearchClanName(const std::string& name) {
    _searchNameInputLastText = name;
    _clanNameInput->setTextWithoutNotify(name);
}

} // namespace tw
