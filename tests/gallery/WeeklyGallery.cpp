#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/weekly/WeeklyPresenter.h"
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

} // namespace

GALLERY(WeeklyWindow) {
    List<Ptr<GOMissionHero>> troop;
    for (const char* id : {"nalu", "reef_hunter", "teko"}) {
        const auto hero = make<GOMissionHero>();
        hero->id = id;
        hero->l = 12;
        troop.push_back(hero);
    }
    const List<Ptr<GOHero>> crew = PvPBuildingHelper::toGOHeroes(troop);
    IoCHelper::instantiate<WeeklyPresenter>()->init(weeklyPoint(MapObjectWeekly::State::Active), crew);
    waitForInterface();
}

GALLERY_VARIANT(WeeklyWindow, Locked) {
    IoCHelper::instantiate<WeeklyPresenter>()->init(weeklyPoint(MapObjectWeekly::State::Locked));
    waitForInterface();
}

} // namespace tw
