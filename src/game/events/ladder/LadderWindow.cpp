#include "game/events/ladder/LadderWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/clan/ClanRows.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_FIELDS(LadderWindow, _title, _subtitle, _tabPanel, _content, _podium, _rowsContainer, _playerView, _clanView,
          _playerRow, _clanRow);

namespace {

constexpr int PodiumPlaces = 3;
constexpr float GlobalRowsTop = 332;
constexpr float DailyRowsTop = 16;
constexpr const char* TabLocs[] = {"ladder/tab/global", "ladder/tab/daily"};

/// Numbers the entries 1, 2, 3 ... in the server's order.
void numberPlayers(const List<Ptr<GOUserInfoWrapper>>& list) {
    int position = 0;
    for (const Ptr<GOUserInfoWrapper>& entry : list) {
        ++position;
        if (entry->data) {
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
    _playerRow->object()->setActive(false);
    _clanRow->object()->setActive(false);
    for (int place = 1; place <= PodiumPlaces; ++place) {
        const Ref<SceneObject> spot = _podium->findDescendant("Place" + std::to_string(place));
        _playerPodium.push_back(spot->findDescendant("PlayerItem")->getComponent<PlayerLadderElement>());
        _clanPodium.push_back(spot->findDescendant("ClanItem")->getComponent<ClanLadderElement>());
    }
    List<std::string> captions;
    for (const char* key : TabLocs) {
        captions.push_back(service<ILocalization>()->localizedOrKey(key));
    }
    _tabPanel->init(captions);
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
    _tab = LadderPresenter::LadderTabs(tab);
    _subtitle->object()->setActive(isDaily());
    _podium->setActive(!isDaily());
    // Without the podium the rows take its room.
    const Ref<RectTransform> rows = RectTransform::of(_rowsContainer->object()->parent()->parent());
    rows->setOffsetMax({rows->offsetMax().x, isDaily() ? -DailyRowsTop : -GlobalRowsTop});
    _rowsContainer->setAnchoredPosition({0, 0});
    onTabChangedEvent(tab);
}

void LadderWindow::clearRows() {
    for (const Ref<SceneObject>& row : std::exchange(_rows, {})) {
        if (row) {
            row->setActive(false);
            row->destroy();
        }
    }
}

template <class TRow, class TData, class Fill>
void LadderWindow::placeEntries(const List<TData>& list, const TData& own, const List<Ref<TRow>>& podium,
                                const Ref<TRow>& rowTemplate, const Fill& fill) {
    clearRows();
    std::size_t first = 0;
    for (int place = 0; place < PodiumPlaces; ++place) {
        _playerPodium[std::size_t(place)]->object()->setActive(false);
        _clanPodium[std::size_t(place)]->object()->setActive(false);
        if (!isDaily() && std::size_t(place) < list.size()) {
            fill(podium[std::size_t(place)], list[std::size_t(place)]);
            first = std::size_t(place) + 1;
        }
    }
    const auto addRow = [&](const TData& entry) {
        const Ref<TRow> row = instantiate(rowTemplate, _rowsContainer);
        fill(row, entry);
        _rows.push_back(row->object());
    };
    for (std::size_t index = first; index < list.size(); ++index) {
        addRow(list[index]);
    }
    if (own) {
        addRow(own);
    }
}

void LadderWindow::initPlayerLadder(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& own) {
    _playerView->setActive(true);
    _clanView->setActive(false);
    numberPlayers(list);
    const std::string playerId = service<IPlayerState>()->id();
    placeEntries(list, own, _playerPodium, _playerRow,
                 [&](const Ref<PlayerLadderElement>& row, const Ptr<GOUserInfoWrapper>& entry) {
                     row->object()->setActive(true);
                     row->isDaily = isDaily();
                     row->SetEnvironment(playerId);
                     // A podium place keeps the narrower card of its template.
                     if (!_playerPodium.contains(row)) {
                         row->card()->width = PlayerCardWidth;
                         row->card()->updateWidth();
                     }
                     row->card()->profileShowSettings.ignoreUserClanSettings = true;
                     row->SetData(entry);
                 });
}

void LadderWindow::initClanLadder(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& own) {
    _playerView->setActive(false);
    _clanView->setActive(true);
    numberClans(list);
    placeEntries(list, own, _clanPodium, _clanRow,
                 [&](const Ref<ClanLadderElement>& row, const Ptr<GOClanMeta>& entry) {
                     row->object()->setActive(true);
                     row->isDaily = isDaily();
                     row->SetData(entry);
                 });
}

} // namespace tw
