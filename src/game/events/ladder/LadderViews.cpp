/*
 * Splits a ladder's entries between three fixed podium places and rows cloned from a template,
 * once for players and once for clans. A view's init must run first, since it finds the podium
 * items and hides the template, and setDaily must come before SetupPoolItem, which reads the flag
 * to choose the layout. Each SetupPoolItem drops the rows of the previous call and builds new
 * ones, while the podium items stay and are refilled or hidden. Both views share the placing code
 * and differ in how they fill a row.
 */
#include "game/events/ladder/LadderViews.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/clan/ClanRows.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/events/ladder/LadderElements.h"
#include "game/gui/controls/players/ProfileView.h"

namespace tw {
namespace {

constexpr int PodiumPlaces = 3;

// Index 0 holds the item under "Place1". Each place must exist and contain `itemName`, because the
// lookups are used unchecked.
template <class TRow>
List<Ref<TRow>> podiumItems(const Ref<SceneObject>& podium, const std::string& itemName) {
    List<Ref<TRow>> items;
    for (int place = 1; place <= PodiumPlaces; ++place) {
        const Ref<SceneObject> spot = podium->findDescendant("Place" + std::to_string(place));
        items.push_back(spot->findDescendant(itemName)->getComponent<TRow>());
    }
    return items;
}

void removeRows(List<Ref<SceneObject>>& rows) {
    // The exchange empties the caller's list before any row is destroyed, so it keeps no reference
    // to a dead row.
    for (const Ref<SceneObject>& row : std::exchange(rows, {})) {
        if (row) {
            row->setActive(false);
            row->destroy();
        }
    }
}

/// The first three of the all-time ladder go onto the podium, the others and `own` into rows.
template <class TRow, class TData, class Fill>
void placeEntries(const List<Ref<TRow>>& podium, bool daily, const List<TData>& list, const TData& own,
                  const Fill& fill) {
    // `first` ends as the number of entries put on the podium. Five all-time entries fill places 0
    // to 2 and leave 3 and 4 for rows; two entries hide the third place and leave none; a daily
    // list keeps it at 0, so all become rows.
    std::size_t first = 0;
    for (int place = 0; place < PodiumPlaces; ++place) {
        const bool shown = !daily && std::size_t(place) < list.size();
        podium[place]->object()->setActive(shown);
        if (shown) {
            fill(podium[place], list[std::size_t(place)], true);
            first = std::size_t(place) + 1;
        }
    }
    for (std::size_t index = first; index < list.size(); ++index) {
        // A null row tells `fill` to make one.
        fill(nullptr, list[index], false);
    }
    // Nothing here looks for `own` in the list, so the caller passes null when it is already
    // there.
    if (own) {
        fill(nullptr, own, false);
    }
}

} // namespace

TW_FIELDS(PlayerLadderView, _playerRow);

void PlayerLadderView::init(const Ref<SceneObject>& podium, const Ref<RectTransform>& rows) {
    _podium = podium;
    _rowsContainer = rows;
    _specItms = podiumItems<PlayerLadderElement>(podium, "PlayerItem");
    _playerRow->object()->setActive(false);
}

void PlayerLadderView::setDaily(bool daily) {
    _isDaily = daily;
    _podium->setActive(!daily);
}

void PlayerLadderView::SetupPoolItem(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& own) {
    removeRows(_rows);
    placeEntries(_specItms, _isDaily, list, own,
                 [this](Ref<PlayerLadderElement> row, const Ptr<GOUserInfoWrapper>& entry, bool onPodium) {
                     if (!row) {
                         row = instantiate(_playerRow, _rowsContainer);
                         // Only cloned rows are kept here, so removeRows never destroys a podium
                         // item.
                         _rows.push_back(row->object());
                     }
                     setInfo(row, entry, onPodium);
                 });
}

void PlayerLadderView::setInfo(const Ref<PlayerLadderElement>& row, const Ptr<GOUserInfoWrapper>& entry,
                               bool onPodium) {
    // A clone comes from the hidden template and has to be switched on.
    row->object()->setActive(true);
    row->SetEnvironment(service<IPlayerState>()->id());
    // Set before SetData, which reads it to choose between the day's change and the total power.
    row->isDaily = _isDaily;
    // A podium place keeps the narrower card of its template.
    if (!onPodium) {
        row->card()->width = PlayerCardWidth;
        row->card()->updateWidth();
    }
    row->card()->profileShowSettings.ignoreUserClanSettings = true;
    row->SetData(entry);
}

TW_FIELDS(ClanLadderView, _clanRow);

void ClanLadderView::init(const Ref<SceneObject>& podium, const Ref<RectTransform>& rows) {
    _podium = podium;
    _rowsContainer = rows;
    _specItms = podiumItems<ClanLadderElement>(podium, "ClanItem");
    _clanRow->object()->setActive(false);
}

void ClanLadderView::setDaily(bool daily) {
    _isDaily = daily;
    // Rows already shown keep their old figures until the next SetupPoolItem.
    _podium->setActive(!daily);
}

void ClanLadderView::SetupPoolItem(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& own) {
    removeRows(_rows);
    placeEntries(_specItms, _isDaily, list, own,
                 [this](Ref<ClanLadderElement> row, const Ptr<GOClanMeta>& entry, bool) {
                     if (!row) {
                         row = instantiate(_clanRow, _rowsContainer);
                         _rows.push_back(row->object());
                     }
                     setInfo(row, entry);
                 });
}

void ClanLadderView::setInfo(const Ref<ClanLadderElement>& row, const Ptr<GOClanMeta>& entry) {
    row->object()->setActive(true);
    row->isDaily = _isDaily;
    row->SetData(entry);
}

} // namespace tw
