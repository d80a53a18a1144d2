#pragma once

#include "base/Record.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class ClanListSearchView;
class Image;
class InputField;
class PlayerListView;
class Sprite;
class TabPanel;
template <class T>
class TypedTabPanel;

/// The lists of clans and of players, a page at a time: the Clans tab with its country and name filters, the Players
/// tab for officers who look for recruits, and the way to the extended search.
class ClanListWindow : public GUIDialog {
    TW_CLASS(ClanListWindow, GUIDialog);

    enum class Tabs { Clans, Players };

    Event<Tabs> onExtendedSearch;
    Event<const std::string&> onNameSearchChanged;
    Event<Tabs> onTabChangedEvent;

    Tabs currentTab() const;
    void setTab(Tabs tab);
    void setEmptyLabel(bool isEmpty);
    void changeSelectedFlag(const Ptr<Sprite>& flag);
    void setSearchClanName(const std::string& name);
    void changeLoading(bool isActive) { setLoadingActive(isActive); }

    const Ref<ClanListSearchView>& clanView() const { return _clanView; }
    const Ref<PlayerListView>& playersView() const { return _playersView; }

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void nameEditEnded(const std::string& text);
    void confirmChangeNameSearch(const std::string& text);

    Ref<InputField> _clanNameInput;
    Ref<SceneObject> _flagRoot;
    Ref<Image> _selectedFlag;
    Ref<Button> advancedSearchButton;
    Ref<SceneObject> emptyLabel;
    Ref<ClanListSearchView> _clanView;
    Ref<PlayerListView> _playersView;
    Ref<TabPanel> _tabPanel;
    Ptr<TypedTabPanel<Tabs>> _tabs;
    std::string _searchNameInputLastText;
};
TW_ENUM(ClanListWindow::Tabs);

} // namespace tw
