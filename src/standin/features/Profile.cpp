// The player's privacy and push settings.

#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

void changeProfile(Call& call) {
    const std::string profile = "game_profile." + call.userId() + '.';
    // Any text but "lock" stores false, so "unlock" opens the profile again.
    for (const char* key : {"locked", "search_locked"})
        call.set(profile + key, call.textArg(key) == "lock");
    for (const char* key : {"show_clan_tag", "show_vip"})
        call.set(profile + key, call.numberArg(key) != 0);
    // Unlike the four settings above, which each call overwrites, a null locale leaves the stored
    // one as it was.
    if (!call.arg("locale").is_null())
        call.set(profile + "locale", call.textArg("locale"));
}

void editPushSettings(Call& call) {
    // Both numbers stay as sent, not turned into true or false, and replace the whole earlier
    // "push" note.
    call.notes()["push"] = {{"night_block", call.numberArg("night_block")}, {"disable", call.numberArg("disable")}};
}

} // namespace

void addProfileRules(Rules& rules) {
    rules.command("user_change_profile", changeProfile);
    rules.command("push_notification_edit_settings", editPushSettings);
}

} // namespace tw::standin
