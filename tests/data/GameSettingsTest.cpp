/*
 * Checks that player settings outlive a restart and that an edit reaches the server only when it
 * brings something new. The tests change the shared settings object or a copy of the remote
 * profile, pass it through a save or set call, and read the outcome from the restarted client or
 * the recorded server requests.
 */
#include "game/data/localization/ILocalization.h"
#include "game/data/settings/IGameSettings.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using PlayerSettings = GameTest;
using testing::IsEmpty;

TEST_F(PlayerSettings, SavedChoicesOutliveTheProcess) {
    EXPECT_FALSE(service<IGameSettings>()->created());
    const auto local = service<IGameSettings>()->settings();
    local->graphics_quality = Quality::Ultra;
    local->locale = "ru_RU";
    service<IGameSettings>()->save();

    restartClient();
    EXPECT_TRUE(service<IGameSettings>()->created());
    EXPECT_EQ(service<IGameSettings>()->settings()->graphics_quality, Quality::Ultra);
    EXPECT_EQ(service<ILocalization>()->currentLocale(), "ru_RU");
}

TEST_F(PlayerSettings, PushChoicesAreSentOnlyWhenTheServerHasOthers) {
    const auto settings = service<IGameSettings>();
    settings->settings()->nightPushEnabled = true;
    settings->save();
    EXPECT_THAT(server().commands(), IsEmpty());

    settings->savePushSettingsOnServer();
    settings->settings()->pushNotifications = false;
    settings->save();
    settings->save();
    // Three calls since the empty check give two requests, as the repeated save() has nothing new
    // to send. The flags are inverted on the wire: nightPushEnabled true becomes night_block 0,
    // pushNotifications false becomes disable 1.
    EXPECT_EQ(server().requests("push_notification_edit_settings").count(), 2);
    EXPECT_EQ(server().lastRequest()["args"], Json::object({{"night_block", 0}, {"disable", 1}}));
}

TEST_F(PlayerSettings, ProfileSettingsAreSentOnlyWhenKnownOnesChange) {
    const auto settings = service<IGameSettings>();
    settings->setRemote({.showClanTag = true, .locale = "en_US"});
    GameSettingsRemote edited = settings->remote();
    settings->setRemote(edited);
    EXPECT_THAT(server().commands(), IsEmpty());

    // One changed field sends the whole profile, including the values of the silent first
    // setRemote().
    edited.showVIP = true;
    settings->setRemote(edited);
    EXPECT_EQ(server().lastRequest("user_change_profile")["args"],
              Json::parse("{'locked': 'unlock', 'search_locked': 'unlock', 'show_clan_tag': true, 'show_vip': true,"
                          " 'locale': 'en_US'}"));
}

} // namespace
} // namespace tw
