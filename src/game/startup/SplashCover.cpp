/*
 * Makes the current splash screen, if there is one, decide again whether its lines show when a
 * cover comes or goes.
 */
#include "game/startup/SplashCover.h"

#include "base/Fields.h"
#include "game/startup/SplashScreen.h"

namespace tw {

TW_TABLE(SplashCover) {}

void SplashCover::whenEnabled() {
    if (const Ref<SplashScreen> splash = SplashScreen::current()) {
        splash->showLines();
    }
}

void SplashCover::whenDisabled() {
    if (const Ref<SplashScreen> splash = SplashScreen::current()) {
        splash->showLines(this);
    }
}

} // namespace tw
