/*
 * Opens the hero screen on a hero picked by id, then taps through to its tabs and to the windows
 * behind them. Entries that tap wait for the interface first, since a tap needs its target on the
 * screen. Which state a gear window shows depends on the hero chosen as much as on the taps.
 */
#include "gallery/Gallery.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/heroes/development/gear/views/GearWindow.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"

namespace tw {
namespace {

void openHero(const std::string& id) {
    const auto& heroes = service<IHeroCollectionModel>()->heroes();
    // The screen gets the whole list and a position in it, not a single hero, so the id must
    // belong to a hero in the player's collection.
    HeroInfoScreen::onHeroInfo(heroes, heroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == id; }));
}

} // namespace

GALLERY(HeroInfoWindow) {
    openHero("nalu");
    waitForInterface();
    tap("_enhancePreviewButton");
}

// Tired, with a free restore: the third button's caption is the longest of the row.
GALLERY_VARIANT(HeroInfoWindow, Tired) {
    // Pushed and waited for before the screen opens, so the screen is built from the changed
    // stamina.
    standin().push(
        "hero_update",
        {{"heroes", {{"by_id", {{"nalu", {{"=stamina", 75}, {"=stamina_timestamp", standin().now() + 60}}}}}}}});
    waitForInterface();
    openHero("nalu");
}

GALLERY_VARIANT(HeroInfoWindow, Gear) {
    openHero("marlow");
    waitForInterface();
    tap("_gearTab");
}

GALLERY(HeroCustomizationWindow) {
    openHero("yrsa");
    waitForInterface();
    tap("_recolorButton");
}

GALLERY(HeroRecolorWindow) {
    openHero("yrsa");
    waitForInterface();
    tap("_recolorButton");
    waitForInterface();
    tap("Slot1");
    waitForInterface();
    // Children count from zero, so this taps the fourth entry of the inventory.
    tap(SceneObject::findActive("_inventory")->child(3));
}

GALLERY(GearWindow) {
    using enum GOInventoryType;
    // Opened directly, without a hero. The second tab joins two inventory types with a bitwise or,
    // so it lists both.
    gui()->loadWindow<GearWindow>()->showInventory(
        {{GearTabSettings::Tabs::GearItem, gear_item, GearMode::inventory},
         {GearTabSettings::Tabs::GemsAndSkills, gear_gem | gear_skillbook, GearMode::craft}});
}

GALLERY_VARIANT(GearWindow, Recipe) {
    openHero("rattle");
    waitForInterface();
    tap("_gearTab");
    tap("_gearLayout/1");
}

// The taps are the same as for Recipe; only the hero differs, so the result hangs on what each
// hero has in that slot.
GALLERY_VARIANT(GearWindow, Equip) {
    openHero("bram");
    waitForInterface();
    tap("_gearTab");
    tap("_gearLayout/1");
}

GALLERY_VARIANT(GearWindow, Gems) {
    openHero("bram");
    waitForInterface();
    tap("_gemsTab");
    tap("_gemsLayout/1");
}

} // namespace tw
