#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/Text.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/Quality.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/core/IGameEffects.h"
#include "support/battle/MapBattle.h"
#include "support/game/Journey.h"

#include <map>

namespace tw {
namespace {

class SettingsJourney : public Journey {
protected:
    // Starts from the map with no window open. The settings button is reached through the extras
    // button, so the interface has to settle between the two taps.
    void openSettings() {
        tap("TransitionPanel/extras");
        waitForInterface();
        tap("TransitionPanel/settings");
        waitUntil([&] { return topWindowName() == "SettingsWindow"; });
        waitForInterface();
    }

    // The locale must be one that the dropdown offers, and not the current one: applying the
    // current language restarts nothing, and the wait for the old screen to go would not end well.
    void chooseLanguage(const std::string& locale) {
        openSettings();
        tap("SettingsDropdown_language/_dropdownButton");
        waitForInterface();
        drag("SettingsWindow/List", {0, 500});
        tap("SettingsDropdown_language_content/" + locale);
        waitForInterface();
        // Taken before the apply tap, as the reference has to point at the screen that the restart
        // will destroy. It turns false once that screen is gone.
        const Ref<IGUIScreen> before = gui()->currentScreen();
        tap("_applyButton");
        // The restart comes a few frames later, and the old map must not pass for the new one.
        waitUntil([&] { return !before; });
        waitForMap();
        // The connections that the restart closes, and the chat rooms that go with them, are no faults.
        EXPECT_EQ(countLogged("[Error][XConnection]"), 0);
        EXPECT_EQ(countLogged("[Error][ChatModel]"), 0);
    }

    // The screen's name alone is not enough: a window may still lie over the map, or an effect may
    // still block input, and the next tap would miss its button.
    void waitForMap() {
        waitUntil(
            [&] {
                return screenName() == "sc_region_1" && isInGame() && topWindowName().empty() &&
                       !service<IGameEffects>()->inputBlocked();
            },
            60);
    }

    /// Fails for each text that does not show as the current locale has it.
    void expectShown(std::initializer_list<const char*> keys) {
        // EXPECT rather than ASSERT, so one missing text does not hide the others. The locale in
        // the message tells apart the two rounds of the language test.
        for (const char* key : keys) {
            EXPECT_TRUE(showsText(service<ILocalization>()->localizedOrKey(key)))
                << locale() << ": " << key << " on " << screenName();
        }
    }

    /// The map, a battle and the shop, each with a text of its own in the current locale.
    void lookAround() {
        // Needs the map in front and an encounter set beforehand. It ends on the map again with
        // the shop closed, which is where the next chooseLanguage has to begin.
        expectShown({"navigation/shop", "navigation/collection"});
        saveShot("Map_" + locale());
        startBattleFromMap(*this, kEncounter);
        waitForInterface();
        expectShown({"interface/tap_to_skip"});
        saveShot("Battle_" + locale());
        // Leaves the battle without playing it out; the shop is then opened from a freshly loaded
        // map.
        relaunch();
        waitForMap();
        tap("TransitionPanel/shop");
        waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
        waitForInterface();
        expectShown({"dialog/shop_categories/title", "dialog/shop/gold"});
        saveShot("Shop_" + locale());
        pressBack();
        waitForInterface();
    }

    // Both getters ask the service at each call, so they give the values in force after a restart
    // or relaunch too.
    static Quality quality() { return service<IGameSettings>()->settings()->graphics_quality; }
    static std::string locale() { return service<ILocalization>()->currentLocale(); }
};

TEST_F(SettingsJourney, OnlyFinishedLanguagesAreOfferedEachByItsOwnName) {
    startAs("veteran");
    openSettings();
    tap("SettingsDropdown_language/_dropdownButton");
    waitForInterface();
    const List<std::string> finished = service<ILocalization>()->finishedLocales();
    // Guards the loop below: with an empty list of finished languages, a dropdown without options
    // would pass.
    ASSERT_TRUE(finished.contains(Locale::English));
    const Ref<SceneObject> options = objectAt("SettingsDropdown_language_content");
    // Compares in both directions: a finished language that is missing fails, and so does an
    // unfinished one that is offered.
    for (const std::string& code : Locale::allLocals()) {
        EXPECT_EQ(bool(options->find(code)), finished.contains(code)) << code;
    }
    EXPECT_TRUE(showsText("English"));
}

TEST_F(SettingsJourney, TheMapABattleAndTheShopSpeakTheChosenLanguageAndEnglishAgain) {
    const List<std::string> finished = service<ILocalization>()->finishedLocales();
    // Japanese is preferred and Russian is the fallback. With only English and Russian finished
    // this gives Russian; with only English finished it gives Russian too, and the check below
    // then skips the test.
    const std::string chosen = finished.contains(Locale::Japanese) ? Locale::Japanese : Locale::Russian;
    if (!finished.contains(chosen)) {
        GTEST_SKIP() << "no language but English is finished";
    }
    useProfile("veteran");
    setEncounter(standin(), {"smuggler"}, 1);
    start();
    chooseLanguage(chosen);
    EXPECT_EQ(locale(), chosen);
    // Without this, a locale whose texts were still the English ones would pass lookAround, which
    // compares the screen only with what the localization itself returns.
    EXPECT_NE(service<ILocalization>()->localizedOrKey("navigation/shop"), "Shop");
    lookAround();
    chooseLanguage(Locale::English);
    EXPECT_EQ(locale(), Locale::English);
    lookAround();
}

TEST_F(SettingsJourney, ASignedInCaptainIsNotAskedToSignIn) {
    // The device's account signs the captain in at the start.
    startAs("veteran");
    openSettings();
    drag("SettingsWindow/List", {0, 500});
    waitForInterface();
    saveShot("SettingsSignedIn");
    // The signed-in texts must be there and the invitation must not, so a window that shows both
    // states at once fails.
    EXPECT_TRUE(showsText("Sign out"));
    EXPECT_TRUE(showsText("Signed in: your progress is kept safe."));
    EXPECT_FALSE(showsText("Sign in to keep your progress safe."));
}

TEST_F(SettingsJourney, SupportSaysWhereToWriteWhenTheDeviceHasNoDesk) {
    startAs("veteran");
    tap("TransitionPanel/extras");
    waitForInterface();
    tap("TransitionPanel/support");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    saveShot("SupportWithoutDesk");
    EXPECT_TRUE(showsText("https://tidewell.example/contact"));
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
}

TEST_F(SettingsJourney, TheLanguageAndTheQualityOutliveARelaunch) {
    if (!service<ILocalization>()->finishedLocales().contains(Locale::Russian)) {
        GTEST_SKIP() << "Russian is not finished";
    }
    startAs("veteran");
    // The test switches to Low, so starting from Low would prove nothing about the setting being
    // kept.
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
    // The button already names the choice before it is applied.
    EXPECT_EQ(textAt("SettingsDropdown_language/_dropdownButton"), "Русский");
    // The restart that the player asked for is logged as no error: the journey fails on any.
    tap("_applyButton");
    waitForGame();
    EXPECT_EQ(quality(), Quality::Low);
    EXPECT_EQ(locale(), "ru_RU");

    // The first pair of checks covers the restart that the apply button causes; this second launch
    // shows that the values were stored and not just carried over.
    relaunch();
    EXPECT_EQ(quality(), Quality::Low);
    EXPECT_EQ(locale(), "ru_RU");
    openSettings();
    EXPECT_TRUE(showsText("Низкая"));
    EXPECT_TRUE(showsText("Язык"));
    saveShot("SettingsWindowRussian");
}

/// Only a new language or quality restarts the game, only a changed profile setting is sent, and a window left
/// without apply stores nothing and takes back the music it let the player hear.
TEST_F(SettingsJourney, ApplyRestartsAndSendsOnlyForWhatReallyChanged) {
    startAs("veteran");
    // Lower case because the name becomes part of a button's path, as in "graphics_quality/low".
    // It must not be low itself, or the second case would never leave the stored quality.
    const std::string stored = text::toLower(enumName(quality()));
    ASSERT_NE(stored, "low");
    const bool clanTag = service<IGameSettings>()->remote().showClanTag;
    // The button for the opposite of the current value: a tag that is shown gives "clan_tag/off".
    const std::string otherClanTag = std::string("clan_tag/") + (clanTag ? "off" : "on");
    const std::string language = "SettingsDropdown_language_content/" + locale();
    struct Case {
        const char* what;
        List<std::string> taps;
        bool apply;
        std::size_t profileRequests;
    };
    // The cases share one running game and follow on from each other. Only the fourth leaves a
    // lasting change, so the clan tag's button can be worked out once, before the loop.
    const Case cases[] = {
        {"nothing changed", {}, true, 0},
        {"the quality changed and back", {"graphics_quality/low", "graphics_quality/" + stored}, true, 0},
        {"the current language chosen again", {"SettingsDropdown_language/_dropdownButton", language}, true, 0},
        {"the clan tag changed", {otherClanTag}, true, 1},
        {"the music switched off, then left", {"music_enabled/off"}, false, 0},
    };
    ASSERT_TRUE(service<IGameSettings>()->settings()->music_enabled);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::size_t requests = standin().requests("user_change_profile").size();
        openSettings();
        for (const std::string& path : each.taps) {
            // Scrolls only while the control cannot be tapped yet, six times at most, so that
            // options far down the list are reached without a distance for each.
            for (int scrolls = 0; scrolls < 6 && !canTap(path); ++scrolls) {
                drag("SettingsWindow/List", {0, 400});
            }
            tap(path);
            waitForInterface();
        }
        if (each.apply) {
            tap("_applyButton");
        } else {
            // Has to be checked before the window is left, since leaving brings the music back.
            EXPECT_FALSE(AudioHelper::musicEnabled()) << "the player hears the choice at once";
            pressBack();
        }
        // That something does not happen cannot be waited for, so a second is run to give an
        // unwanted restart or request time to show up.
        runSeconds(1);
        EXPECT_EQ(topWindowName(), "");
        EXPECT_EQ(countLogged("Restarting by reasone"), 0);
        EXPECT_EQ(standin().requests("user_change_profile").size(), requests + each.profileRequests);
        // The stored setting and what the player hears are separate: the first must not have been
        // written, the second must have been put back.
        EXPECT_TRUE(service<IGameSettings>()->settings()->music_enabled);
        EXPECT_TRUE(AudioHelper::musicEnabled());
    }
    EXPECT_NE(service<IGameSettings>()->remote().showClanTag, clanTag);
}

TEST_F(SettingsJourney, TheAgreementsWordsOpenTheirPages) {
    startAs("veteran");
    openSettings();
    drag("SettingsWindow/List", {0, 1400});
    waitForInterface();
    const Ref<Text> agreement = objectAt("SettingsWindow/_userAgr")->getComponent<Text>();
    const Vec2 middle = pointOn("SettingsWindow/_userAgr");
    // The words are found along the label's lines, as a finger would find them.
    std::map<std::string, Vec2> links;
    // Tries points 6 apart over the screen's width, in 21 rows from 60 on one side of the label's
    // middle to 60 on the other. The map keeps the first point found for each address, as emplace
    // does not overwrite.
    for (float dy = -60; dy <= 60; dy += 6) {
        for (float x = 0; x < float(Screen::width()); x += 6) {
            const Vec2 point{x, middle.y + dy};
            if (const std::optional<std::string> link = agreement->linkAt(point)) {
                links.emplace(*link, point);
            }
        }
    }
    saveShot("SettingsAgreement");
    // Both sizes and keys are asserted before the tap, because a point for an address that was not
    // found cannot be looked up.
    ASSERT_EQ(links.size(), 2u);
    ASSERT_TRUE(links.contains("https://tidewell.example/user-agreement"));
    tapAt(links.at("https://tidewell.example/privacy-policy"));
    waitForInterface();
    EXPECT_EQ(Device::lastOpenedUrl(), "https://tidewell.example/privacy-policy");
    EXPECT_TRUE(showsText("https://tidewell.example/privacy-policy"));
    saveShot("SettingsAgreementLink");
}

} // namespace
} // namespace tw
