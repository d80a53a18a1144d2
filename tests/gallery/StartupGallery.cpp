/*
 * Shows the splash screen by itself and beneath two startup dialogs, and the rating window without
 * it.
 */
#include "Gallery.h"
#include "game/profile/dialogs/ClientTooOldWindow.h"
#include "game/profile/dialogs/GDPRWindow.h"
#include "game/profile/dialogs/RateUsWindow.h"
#include "game/startup/SplashScreen.h"

namespace tw {
namespace {

GALLERY(SplashScreen) {
    const Ref<SplashScreen> splash = SplashScreen::show();
    runFrames(2);
    splash->setProgress(0.7f);
    splash->setLabel("loading/regions");
    splash->showHelpButtonWithDelay();
    // The delay is in milliseconds and the run in seconds, hence the division; running for the
    // whole delay brings the help button into the picture.
    runSeconds(SplashScreen::HelpButtonFirstShowDuration / 1000.0f);
}

GALLERY(GDPRWindow) {
    SplashScreen::show();
    gui()->loadWindow<GDPRWindow>()->show(true, true, true, "");
}

GALLERY(ClientTooOldWindow) {
    SplashScreen::show();
    gui()->loadWindow<ClientTooOldWindow>()->show();
}

GALLERY(RateUsWindow) {
    gui()->loadWindow<RateUsWindow>()->show();
}

} // namespace
} // namespace tw
