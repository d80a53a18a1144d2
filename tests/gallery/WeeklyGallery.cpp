/*
 * Opens the weekly window for the gallery, either active with a crew of three heroes or locked
 * with no crew passed. The day variants wait for the interface before they look up a tile, because
 * the lookup needs the window to be there.
 */
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/weekly/WeeklyDay.h"
#include "game/events/weekly/WeeklyPresenter.h"
#include "game/events/weekly/WeeklyWindow.h"
#include "game/map/objects/MapObject.h"
#include "game/map/sites/PvPBuildingHelper.h"

namespace tw {
namespace {

Ptr<MapObjectWeekly> weeklyPoint(MapObjectWeekly::State state) {
    const auto point = make<MapObjectWeekly>();
    point->id = "weekly";
    point->state = state;
    return point;
}

void openWeekly() {
    List<Ptr<GOMissionHero>> troop;
    for (const char* id : {"nalu", "reef_hunter", "teko"}) {
        const auto hero = make<GOMissionHero>();
        hero->id = id;
        hero->l = 12;
        troop.push_back(hero);
    }
    // The presenter takes its crew as GOHero, so the mission heroes are converted before init.
    const List<Ptr<GOHero>> crew = PvPBuildingHelper::toGOHeroes(troop);
    IoCHelper::instantiate<WeeklyPresenter>()->init(weeklyPoint(MapObjectWeekly::State::Active), crew);
}

/// The tile of a day of the week, Monday first.
Ref<SceneObject> dayTile(int weekday) {
    // Neither the search nor the index is checked: a window must be open, and weekday counts from
    // 0, so kWednesday, 2, picks the third tile.
    return SceneObject::findAllOfType<WeeklyWindow>().front()->days()[weekday]->object();
}

constexpr int kWednesday = 2; // the Gilded Armada's day
constexpr int kSaturday = 5;  // the Free Crews'

} // namespace

GALLERY(WeeklyWindow) {
    openWeekly();
    waitForInterface();
}

// A day to come names its faction in its tooltip.
GALLERY_VARIANT(WeeklyWindow, ArmadaDay) {
    openWeekly();
    waitForInterface();
    tap(dayTile(kWednesday));
    runSeconds(1);
}

GALLERY_VARIANT(WeeklyWindow, FreeCrewsDay) {
    openWeekly();
    waitForInterface();
    tap(dayTile(kSaturday));
    runSeconds(1);
}

GALLERY_VARIANT(WeeklyWindow, Locked) {
    IoCHelper::instantiate<WeeklyPresenter>()->init(weeklyPoint(MapObjectWeekly::State::Locked));
    waitForInterface();
}

} // namespace tw
