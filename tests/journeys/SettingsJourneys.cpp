#include "game/data/localization/ILocalization.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/Quality.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class SettingsJourney : public Journey {
protected:
    void openSettings() {
        tap("TransitionPanel/extras");
        waitForInterface();
        tap("TransitionPanel/settings");
        waitUntil([&] { return topWindowName() == "SettingsWindow"; });
        waitForInterface();
    }

    static Quality quality() { return service<IGameSettings>()->settings()->graphics_quality; }
    static std::string locale() { return service<ILocalization>()->currentLocale(); }
};

TEST_F(SettingsJourney, TheLanguageAndTheQualityOutliveARelaunch) {
    startAs("veteran");
    ASSERT_NE(quality(), Quality::Low);
    openSettings();
    saveShot("SettingsWindow");
    tap("graphics_quality/low");
    tap("SettingsDropdown_language/_dropdownButton");
    waitForInterface();
    drag("SettingsWindow/List", {0, 500});
    saveShot("SettingsLanguages");
    tap("SettingsDropdown_language_content/ru_RU");
    waitForInterface();
    EXPECT_EQ(textAt("SettingsDropdown_language/_dropdownButton"), "Русский");
    // A restart is always logged as an error.
    tolerateErrors("Restarting by reasone: save_settings");
    tap("_applyButton");
    waitForGame();
    EXPECT_EQ(quality(), Quality::Low);
    EXPECT_EQ(locale(), "ru_RU");

    relaunch();
    EXPECT_EQ(quality(), Quality::Low);
    EXPECT_EQ(locale(), "ru_RU");
    openSettings();
    EXPECT_TRUE(showsText("Низкая"));
    EXPECT_TRUE(showsText("Язык"));
    saveShot("SettingsWindowRussian");
}

} // namespace
} // namespace tw
