// A clan founded a moment ago, by a captain who has just left the lessons: each of its entries opens at once, filled.
#include "base/Text.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGameEffects.h"
#include "journeys/FirstLesson.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class NewClanJourney : public Journey {
protected:
    NewClanJourney() {
        pastTheFirstLesson(*this);
        // Enough for the founding's price.
        standin().editPlayer({{"=wealth.gold", 50000}, {"=wealth.premium", 5000}, {"level", 12}});
        start();
        waitForInterface();
    }

    void openClanRow(const std::string& row) {
        press("TransitionPanel/clan");
        tap("_subPanel/" + row);
    }

    void foundClan() {
        openClanRow("clan_create");
        waitUntil([&] { return topWindowName() == "ClanCreateWindow"; });
        waitForInterface();
        type("ClanCreateWindow/_clanNameInput", "Gulls of Ashfall");
        pressEnter();
        tap(objectAt("ClanCreateWindow")->getComponentInChildren<PayElement>()->object());
        waitUntil([&] { return topWindowName() == "ClanWindow"; });
        waitForInterface();
        ASSERT_FALSE(standin().player("clan.id").get<std::string>().empty());
    }

    void backToTheMap() {
        for (int press = 0; press < 4 && !topWindowName().empty(); ++press) {
            // The back key leaves a message box open.
            if (topWindowName() == "MessageBoxWindow") {
                tap("MessageBoxWindow/okButton");
            } else {
                pressBack();
            }
            waitForInterface();
        }
        ASSERT_EQ(topWindowName(), "");
    }

    /// Throws when none of the windows comes, or one comes and keeps the input blocked.
    void expectOpens(const std::string& row, const List<std::string>& windows) {
        SCOPED_TRACE(row);
        openClanRow(row);
        waitUntil([&] { return windows.contains(topWindowName()); }, 10);
        waitUntil([] { return !service<IGameEffects>()->inputBlocked(); }, 10);
        waitForInterface();
        saveShot("NewClan_" + row);
        EXPECT_EQ(text::join(takeErrors(), "\n"), "");
    }
};

TEST_F(NewClanJourney, EveryEntryOfAClanFoundedAMomentAgoOpens) {
    foundClan();
    backToTheMap();
    // Without a quest on the server's calendar, the quests' entry says so in a box.
    const List<std::pair<std::string, List<std::string>>> entries = {
        {"clan_boss", {"BossListWindow"}}, {"clan_quests", {"ClanQuestWindow", "MessageBoxWindow"}},
        {"league", {"LeagueWindow"}},      {"clan_shop", {"ShopWindow"}},
        {"stash", {"StashDataView"}},      {"clan", {"ClanWindow"}},
    };
    for (const auto& [row, window] : entries) {
        expectOpens(row, window);
        backToTheMap();
    }
}

TEST_F(NewClanJourney, TheLeagueOfANewClanShowsItsDivision) {
    foundClan();
    backToTheMap();
    expectOpens("league", {"LeagueWindow"});
    waitUntil([] { return !SceneObject::findAllOfType<DivisionElement>().empty(); }, 10);
    EXPECT_FALSE(SceneObject::findActive("_loading")) << "the spinner stops";
}

} // namespace
} // namespace tw
