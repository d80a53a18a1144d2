#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class BossViewItem;
class BossViewWindow;
class Button;
class ClanEventWrapper;
class EventMemberView;
class ItemsListView;
class Text;
struct EventMemberInfo;
template <class T>
class ItemsListViewModel;
template <class T>
class TypedTabPanel;

/// The clan's bosses, those that can be fought or started on one tab and those still locked on the other.
class BossListWindow : public GUIDialog {
    TW_CLASS(BossListWindow, GUIDialog);

    enum class Tabs { Active, Unavailable };

    /// A row has been filled with its boss.
    Event<const Ptr<ClanEventWrapper>&, const Ref<BossViewItem>&> onSetData;

    void init(const Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>>& availableBossModel,
              const Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>>& unavailableBossModel);

protected:
    void whenCreated() override;

private:
    void selectTab(Tabs tab);
    void hideTabs();

    Ref<ItemsListView> _availableBossList;
    Ref<ItemsListView> _unavailableBossList;
    Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>> _available;
    Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>> _unavailable;
    Ptr<TypedTabPanel<Tabs>> _tabs;
};

TW_ENUM(BossListWindow::Tabs);

/// The window of one boss, which the boss battle opens before the preparation.
class BossWindow : public GUIDialog {
    TW_CLASS(BossWindow, GUIDialog);

    const Ref<BossViewWindow>& bossView() const { return _bossView; }
    const Ref<Button>& statButton() const { return _statButton; }

private:
    Ref<BossViewWindow> _bossView;
    Ref<Button> _statButton;
};

/// The members' points and shares in a boss event.
class BossStatWindow : public GUIDialog {
    TW_CLASS(BossStatWindow, GUIDialog);

    /// Seconds; 0 or less hides the timer.
    void setData(const std::string& bossName, std::int64_t cooldownStop);
    void setMembers(const List<Ptr<EventMemberInfo>>& bossMembers);

private:
    Ref<Text> _bossTitle;
    Ref<Text> _timerText;
    Ref<EventMemberView> _members;
};

} // namespace tw
