/*
 * Stages the disassembly screen empty, with both heroes chosen, and with the hero selector open.
 * The helpers drive the screen by taps as a player would, and each ends by waiting for the
 * interface, so they can be called one after another.
 */
#include "gallery/Gallery.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {
namespace {

void openScreen(Gallery& gallery) {
    DisassembleScreen::open();
    gallery.waitForInterface();
}

// Fills one stand, given the name of its selector button. It takes the first portrait found in the
// list, so the list must hold at least one hero.
void choose(Gallery& gallery, const std::string& side) {
    gallery.tap(side);
    gallery.waitForInterface();
    gallery.tap(SceneObject::findActive("HeroList")->getComponentInChildren<HeroPortrait>()->object());
    gallery.runSeconds(0.5f);
    gallery.tap("_select");
    gallery.waitForInterface();
}

} // namespace

GALLERY(DisassembleWindow) {
    openScreen(*this);
}

// Both heroes on their stands, and the price of the pair on the pay button.
GALLERY_VARIANT(DisassembleWindow, Priced) {
    openScreen(*this);
    choose(*this, "_leftSelector");
    choose(*this, "_rightSelector");
    runSeconds(1);
}

GALLERY(DisassembleSelectorWindow) {
    openScreen(*this);
    tap("_rightSelector");
    waitForInterface();
    // Stops short of tapping _select, so the selector stays open with a hero picked.
    tap(SceneObject::findActive("HeroList")->getComponentInChildren<HeroPortrait>()->object());
}

} // namespace tw
