#include "gallery/Gallery.h"
#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotLogWindow.h"
#include "game/battle/entry/bot/AutoBotPartyPrepareWindow.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsWindow.h"
#include "game/core/ioc/TheGame.h"
#include "standin/rules/Call.h"

namespace tw {
namespace {

/// A logbook of every kind of entry: won and lost battles, claimed or not, and the problems.
void writeLog(Gallery& gallery) {
    gallery.standin().act("test_log", [](standin::Call& call) {
        const standin::Json team = standin::Json::array({{{"id", "bram"}, {"l", 15}, {"enhancement", 1}},
                                                         {{"id", "pip"}, {"l", 15}, {"enhancement", 1}},
                                                         {{"id", "nalu"}, {"l", 15}, {"enhancement", 0}}});
        const standin::Json enemy = standin::Json::array(
            {{{"id", "marine"}, {"l", 8}, {"enhancement", 0}}, {{"id", "pikeman"}, {"l", 9}, {"enhancement", 0}}});
        // `age` is how many seconds before now the entry was made. `won` decides the spoils, the
        // result and the ratio together, so no entry can contradict itself.
        const auto battle = [&](bool won, bool claimed, std::int64_t age, const char* kind) {
            return standin::Json{
                {"type", "battle"},
                {"created_at", call.now() - age},
                {"rewards",
                 won ? standin::Json::parse(R"([["gold", 240], ["exp", 30], ["inventory", "bag_sailor", 1]])")
                     : standin::Json::parse(R"([["gold", 60]])")},
                {"team", team},
                {"enemy", enemy},
                {"result", won},
                {"ratio", won ? 80 : 130},
                {"battle_type", kind},
                {"is_claimed", claimed}};
        };
        const auto alert = [&](const char* reason, std::int64_t age) {
            return standin::Json{{"type", "alert"}, {"reason", reason}, {"created_at", call.now() - age}};
        };
        // The ages grow with the keys, from 60 to 360 seconds, so entry 1 is the latest. Entries 1
        // and 5 are both won, one still to be claimed and one claimed.
        call.set("autobot.log", {{"1", battle(true, false, 60, "pve")},
                                 {"2", battle(false, false, 120, "pvp_ship")},
                                 {"3", alert("stamina_lose", 180)},
                                 {"4", alert("no_activities", 240)},
                                 {"5", battle(true, true, 300, "pvp_ship")},
                                 {"6", alert("need_more_heroes", 360)}});
        call.set("autobot.settings",
                 {{"heroes", {"bram", "pip", "nalu"}}, {"mode", "normal"}, {"pve", 1}, {"pvp_ships", 0}});
    });
}

} // namespace

GALLERY(AutoBotLogWindow) {
    writeLog(*this);
    waitForNetwork();
    IoCHelper::instantiate<AutoBotLogPresenter>();
    runSeconds(1);
}

// No logbook is written, so there is no change to wait for.
GALLERY_VARIANT(AutoBotLogWindow, Empty) {
    IoCHelper::instantiate<AutoBotLogPresenter>();
    runSeconds(1);
}

GALLERY(AutoBotSettingsWindow) {
    writeLog(*this);
    waitForNetwork();
    IoCHelper::instantiate<AutoBotSettingsPresenter>()->showSettings();
    runSeconds(1);
}

GALLERY(AutoBotPartyPrepareWindow) {
    writeLog(*this);
    waitForNetwork();
    IoCHelper::instantiate<AutoBotSettingsPresenter>()->showSettings();
    runSeconds(1);
    // The window is reached through the settings window's button, which has to be there before the
    // tap; hence the run on either side of it.
    tap("AutoBotSettingsWindow/_preparePaty");
    runSeconds(1);
}

// A crew of the rarest heroes, whose cards in the crew's small row carry five and six stamina marks each.
GALLERY_VARIANT(AutoBotPartyPrepareWindow, RareCrew) {
    writeLog(*this);
    // Only the heroes are replaced, five for three; the mode and the rest stay from writeLog(),
    // which has to act first or it would put its own three back.
    standin().act("rare_crew", [](standin::Call& call) {
        call.set("autobot.settings.heroes", {"ruaka", "baltasar", "marlow", "ashby", "grimkeel"});
    });
    waitForNetwork();
    IoCHelper::instantiate<AutoBotSettingsPresenter>()->showSettings();
    runSeconds(1);
    tap("AutoBotSettingsWindow/_preparePaty");
    runSeconds(1);
}

} // namespace tw
