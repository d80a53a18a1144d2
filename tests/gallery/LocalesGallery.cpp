// The start-up and settings screens in the locales that translate them, so that their longer or wider texts are seen.

#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/core/IGUIManager.h"
#include "game/profile/SettingsWindowPresenter.h"
#include "game/profile/dialogs/GDPRWindow.h"
#include "game/profile/settings/SettingsWindow.h"
#include "game/startup/SplashScreen.h"

namespace tw {
namespace {

// Must come before a window or splash is made, so that its texts are built in the new locale. The
// time formatter is reset after the switch, not before, so that it starts afresh under that
// locale.
void speak(std::string_view locale) {
    service<ILocalization>()->setLocale(locale, false, false);
    TimeFormatter::reset();
}

GALLERY_VARIANT(SplashScreen, Russian) {
    speak("ru_RU");
    const Ref<SplashScreen> splash = SplashScreen::show();
    runFrames(2);
    // A fixed progress and a fixed label key keep the picture the same from run to run; the label
    // is passed as a key, not as translated text.
    splash->setProgress(0.7f);
    splash->setLabel("loading/regions");
}

GALLERY_VARIANT(SplashScreen, Chinese) {
    speak("zh_CN");
    const Ref<SplashScreen> splash = SplashScreen::show();
    runFrames(2);
    splash->setProgress(0.7f);
    splash->setLabel("loading/regions");
}

GALLERY_VARIANT(GDPRWindow, Russian) {
    speak("ru_RU");
    // The splash goes up first, so the dialog has the start-up screen behind it.
    SplashScreen::show();
    gui()->loadWindow<GDPRWindow>()->show(true, true, true, "");
}

GALLERY_VARIANT(SettingsWindow, Russian) {
    speak("ru_RU");
    // Making the presenter is enough to bring up the window; nothing else is called.
    IoCHelper::instantiate<SettingsWindowPresenter>();
}

GALLERY_VARIANT(GDPRWindow, Chinese) {
    speak("zh_CN");
    SplashScreen::show();
    gui()->loadWindow<GDPRWindow>()->show(true, true, true, "");
}

GALLERY_VARIANT(SettingsWindow, Chinese) {
    speak("zh_CN");
    IoCHelper::instantiate<SettingsWindowPresenter>();
}

} // namespace
} // namespace tw
