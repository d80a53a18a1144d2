/*
 * Puts the clan's bosses on two tabbed lists and fills the window of members' results. The list
 * window does not fill rows itself: its lists call one shared callback, which passes the boss and
 * its row on through onSetData for a subscriber to set up. init needs both models and runs after
 * whenCreated has installed that callback. The statistics window takes its title, time and members
 * in any order.
 */
#include "game/clan/war/bosses/BossWindows.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {
namespace {

constexpr char kCooldownLeft[] = "dialog/pvp_building/progress";

} // namespace

TW_ENUM_VALUES(BossListWindow::Tabs, Active, Unavailable);
TW_FIELDS(BossListWindow, _availableBossList, _unavailableBossList);
// The boss window has no behaviour here. It only hands out its body and its statistics button,
// which whoever opens it fills and wires.
TW_FIELDS(BossWindow, _bossView, _statButton);
TW_FIELDS(BossStatWindow, _bossTitle, _timerText, _members);

void BossListWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The row is switched on before the event goes out, so a subscriber receives it active. The
    // event does not say which of the two lists the row belongs to.
    const auto fill = bind(this, [this](const Payload& boss, const Ref<SceneObject>& row) {
        row->setActive(true);
        onSetData(boss.object<ClanEventWrapper>(), row->getComponent<BossViewItem>());
    });
    _availableBossList->onSetData = fill;
    _unavailableBossList->onSetData = fill;
}

void BossListWindow::init(const Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>>& availableBossModel,
                          const Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>>& unavailableBossModel) {
    _available = availableBossModel;
    _unavailable = unavailableBossModel;
    // The tab bar is made once the models are here: they tell which tab has bosses to show.
    _tabs = TabPanel::createInViewContaner(this)->init<Tabs>(
        bind(this, [this](Tabs tab) { return !(tab == Tabs::Active ? _available : _unavailable)->current().empty(); }));
    // Subscribed before the first tab is chosen below, so that this choice can reach selectTab as
    // well and leave just one list showing.
    _tabs->onSelected += bind(this, &BossListWindow::selectTab);
    _availableBossList->setViewModel(_available);
    _unavailableBossList->setViewModel(_unavailable);
    _tabs->setCurrentTab(Tabs::Active);
    _tabs->refresh();
    // The return also skips the subscriptions below, since a hidden bar has no tabs to bring up to
    // date.
    if (_unavailable->count() == 0) {
        hideTabs();
        return;
    }
    // A refresh of either model can empty or fill its list, so both make the tab bar ask again
    // which tabs have bosses.
    for (const Ptr<ItemsListViewModel<Ptr<ClanEventWrapper>>>& model : {_available, _unavailable}) {
        model->onRefresh += bind(this, [this] { _tabs->refresh(); });
    }
}

// With every boss within reach there is nothing to choose: the list takes the tabs' room under the title.
void BossListWindow::hideTabs() {
    const Ref<SceneObject> bar = _tabs->object();
    bar->setActive(false);
    const Ref<LayoutGroup> list = _availableBossList->getComponent<LayoutGroup>();
    // Only the top inset changes; the other sides are read and written back as they were.
    Insets listPadding = list->padding();
    listPadding.top = GUIConstant::TopTitlePadding;
    list->setPadding(listPadding);
    // The column's negative inset offsets the list's positive one. If the constant were 80, the
    // list would begin 80 higher and its content 80 lower within it, so the first row stays in
    // place.
    if (const Ref<VerticalLayoutGroup> column = bar->parent()->getComponent<VerticalLayoutGroup>()) {
        Insets columnPadding = column->padding();
        columnPadding.top = -GUIConstant::TopTitlePadding;
        column->setPadding(columnPadding);
    }
}

// The parents are switched rather than the lists, so that what surrounds a list goes with it.
void BossListWindow::selectTab(Tabs tab) {
    _availableBossList->object()->parent()->setActive(tab == Tabs::Active);
    _unavailableBossList->object()->parent()->setActive(tab == Tabs::Unavailable);
}

void BossStatWindow::setData(const std::string& bossName, std::int64_t cooldownStop) {
    _bossTitle->setText(service<ILocalization>()->localizedOrKey("dialog/boss/title", bossName));
    const Ptr<IGUITimer> timers = service<IGUITimer>();
    // Despite its name, the value is used as a length of time counted from now, not as a moment.
    if (cooldownStop <= 0) {
        timers->tryRemoveTimer(_timerText);
        _timerText->object()->setActive(false);
        return;
    }
    _timerText->object()->setActive(true);
    const auto show = [](TimeSpan left) {
        return format(service<ILocalization>()->localizedOrKey(kCooldownLeft), TimeFormatter::formatTimeLong(left));
    };
    timers->createUpdateTimer(GUITimerSettings::fromDuration(_timerText, cooldownStop).apply(show));
}

void BossStatWindow::setMembers(const List<Ptr<EventMemberInfo>>& bossMembers) {
    _members->setDataSource(bossMembers);
}

} // namespace tw
