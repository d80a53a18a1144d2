/*
 * Shows the ladder of players or of clans on two tabs, with two views that draw into the same
 * podium and row container. whenCreated hands both views those containers and selects the first
 * tab. From then on onTabChanged sets the daily mode of the view that _type names, moves the rows
 * and passes the tab on through onTabChangedEvent. The lists come in from outside through
 * initPlayerLadder or initClanLadder, which show one view, hide the other and number the entries
 * before the view gets them.
 */
#include "game/events/ladder/LadderWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/clan/ClanRows.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/events/ladder/LadderViews.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_FIELDS(LadderWindow, _title, _subtitle, _tabPanel, _content, _podium, _rowsContainer, _playerView, _clanView);

namespace {

constexpr float GlobalRowsTop = 332;
constexpr float DailyRowsTop = 16;
constexpr const char* TabLocs[] = {"ladder/tab/global", "ladder/tab/daily"};

/// Numbers the entries 1, 2, 3 ... in the server's order.
void numberPlayers(const List<Ptr<GOUserInfoWrapper>>& list) {
    int position = 0;
    for (const Ptr<GOUserInfoWrapper>& entry : list) {
        ++position;
        if (entry->data) {
            // An entry without data still uses up its place: with data missing in the second of
            // three, the others get 1 and 3.
            entry->data->position = position;
        }
    }
}

void numberClans(const List<Ptr<GOClanMeta>>& list) {
    int position = 0;
    for (const Ptr<GOClanMeta>& entry : list) {
        entry->position = ++position;
    }
}

} // namespace

void LadderWindow::whenCreated() {
    GUIDialog::whenCreated();
    _playerView->init(_podium, _rowsContainer);
    _clanView->init(_podium, _rowsContainer);
    List<std::string> captions;
    for (const char* key : TabLocs) {
        captions.push_back(service<ILocalization>()->localizedOrKey(key));
    }
    _tabPanel->init(captions);
    // The handler is added before setCurrent(0), so that the first selection can already reach
    // onTabChanged.
    _tabPanel->onSelected += bind(this, &LadderWindow::onTabChanged);
    _tabPanel->refresh();
    _tabPanel->setCurrent(0);
    _subtitle->object()->setActive(false);
}

void LadderWindow::setType(LadderType type) {
    _type = type;
    localization()->translate(type == LadderType::Player ? "players" : "clans", _title);
}

void LadderWindow::changeLoading(bool on) {
    setLoadingActive(on);
    _content->setActive(!on);
}

void LadderWindow::onTabChanged(int tab) {
    // The tab's index is cast straight to the enum, so TabLocs must keep the order of LadderTabs.
    _tab = LadderPresenter::LadderTabs(tab);
    _subtitle->object()->setActive(isDaily());
    if (_type == LadderType::Player) {
        _playerView->setDaily(isDaily());
    } else {
        _clanView->setDaily(isDaily());
    }
    // Without the podium the rows take its room.
    const Ref<RectTransform> rows = RectTransform::of(_rowsContainer->object()->parent()->parent());
    // Only the top edge moves: its offset is -332 on the global tab and -16 on the daily one.
    rows->setOffsetMax({rows->offsetMax().x, isDaily() ? -DailyRowsTop : -GlobalRowsTop});
    // Takes the rows back to their start, so a scroll position from the other tab does not carry
    // over.
    _rowsContainer->setAnchoredPosition({0, 0});
    onTabChangedEvent(tab);
}

// The player's own entry comes with the list, so nothing waits for the frame's end for it to be in place.
void LadderWindow::initPlayerLadder(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& own) {
    _playerView->object()->setActive(true);
    _clanView->object()->setActive(false);
    numberPlayers(list);
    _playerView->SetupPoolItem(list, own);
}

void LadderWindow::initClanLadder(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& own) {
    _playerView->object()->setActive(false);
    _clanView->object()->setActive(true);
    // Positions are written into the entries themselves, so this must come before the view reads
    // them.
    numberClans(list);
    _clanView->SetupPoolItem(list, own);
}

} // namespace tw
