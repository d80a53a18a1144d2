// A clan founded a moment ago, by a captain who has just left the lessons: each of its entries opens at once, filled.
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/clan/windows/members/MemberView.h"
#include "game/gui/core/IGameEffects.h"
#include "journeys/RealStates.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class NewClanJourney : public Journey {
protected:
    NewClanJourney() {
        pastTheLessons(*this);
        start();
        waitForInterface();
    }

    void backToTheMap() {
        closeTheWindows(*this);
        ASSERT_EQ(topWindowName(), "");
    }

    /// Throws when none of the windows comes, or one comes and keeps the input blocked.
    void expectOpens(const std::string& row, const List<std::string>& windows) {
        SCOPED_TRACE(row);
        openClanRow(*this, row);
        waitUntil([&] { return windows.contains(topWindowName()); }, 10);
        waitUntil([] { return !service<IGameEffects>()->inputBlocked(); }, 10);
        waitForInterface();
        saveShot("NewClan_" + row);
        EXPECT_EQ(text::join(takeErrors(), "\n"), "");
    }
};

TEST_F(NewClanJourney, EveryEntryOfAClanFoundedAMomentAgoOpens) {
    foundClan(*this);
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
    foundClan(*this);
    backToTheMap();
    expectOpens("league", {"LeagueWindow"});
    waitUntil([] { return !SceneObject::findAllOfType<DivisionElement>().empty(); }, 10);
    EXPECT_FALSE(SceneObject::findActive("_loading")) << "the spinner stops";
}

TEST_F(NewClanJourney, ItsFounderLeavesItFromAProfileOpenedOverTheClanAndTheWindowsBelowSaySo) {
    foundClan(*this);
    backToTheMap();
    openWindowWith("StatsPanel/_profile/_avatarViewContainer", "ProfileWindow");
    openWindowWith("ProfileWindow/ClanBlock/_clanInfoView", "ClanWindow");
    runSeconds(1);
    openWindowWith("ClanWindow/_memberView/_scrollRect/_viewport/_content/_row(Clone)/profileView", "ProfileWindow");
    runSeconds(1);
    tap("ProfileWindow/_leaveButton");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return standin().requests("clan_leave").size() == 1u; });
    waitForInterface();
    // The clan window below the member's profile was the clan's own: it goes with the clan.
    pressBack();
    waitForInterface();
    runSeconds(0.5f);
    EXPECT_NE(topWindowName(), "ClanWindow");
    // Back down to the first profile, opened while the clan was there: it has dropped the clan, and offers no second
    // leave.
    for (int press = 0; press < 3 && gui()->openWindows().count() > 1; ++press) {
        pressBack();
        waitForInterface();
    }
    ASSERT_EQ(topWindowName(), "ProfileWindow");
    saveShot("NewClan_profile_after_leaving");
    EXPECT_FALSE(canTap("ProfileWindow/_leaveButton"));
    EXPECT_FALSE(showsText("Gulls of Ashfall"));
}

// The question before leaving fits the rank: the founder is told that the clan loses its lead, a plain member is not.
// The member gets in at the second ask, the first having been refused.
TEST_F(NewClanJourney, LeavingAsksWhatFitsTheRankOfTheOneWhoLeaves) {
    const auto leaveFromOwnRow = [&](const char* question, const char* shot) {
        SCOPED_TRACE(question);
        waitUntil([&] { return !objectAt("ClanWindow")->findDescendant("_loading")->activeSelf(); });
        runSeconds(1);
        Ref<SceneObject> ownRow;
        for (const Ref<MemberElement>& row : SceneObject::findAllOfType<MemberElement>()) {
            if (row->object()->activeInHierarchy() && row->userId() == standin().userId()) {
                ownRow = row->object();
            }
        }
        ASSERT_TRUE(ownRow);
        tap(ownRow->findDescendant("clickElement"));
        waitForInterface();
        tap(ownRow->findDescendant("_delete"));
        waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
        waitForInterface();
        EXPECT_TRUE(showsText(question));
        saveShot(shot);
        const std::size_t before = standin().requests("clan_leave").size();
        tap("SimpleWarningWindow/okButton");
        waitUntil([&] { return standin().requests("clan_leave").size() == before + 1; });
        waitUntil([&] { return standin().player("clan.id") == ""; });
        waitForInterface();
        closeTheWindows(*this);
    };

    foundClan(*this);
    leaveFromOwnRow("You lead this clan. Do you really want to leave it?", "NewClan_leave_leader");

    openClanRow(*this, "clan_search");
    const auto listed = [&] {
        return topWindowName() == "ClanListWindow" &&
               !objectAt("ClanListWindow")->findDescendant("_loading")->activeSelf();
    };
    waitUntil(listed);
    waitForInterface();
    type("ClanListWindow/_clanNameInput", "Salt and Powder");
    pressEnter();
    waitUntil([&] { return standin().requests("clan_search").size() == 2; });
    waitUntil(listed);
    waitForInterface();
    // A refused first ask leaves the row free: the second ask goes through.
    tolerateErrors("non fatal server error occured 'unknown_clan'");
    standin().refuse("clan_join", "unknown_clan");
    tap("ClanListWindow/_clanView/_content/_row(Clone)/joinButton");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "ClanListWindow"; });
    waitForInterface();
    tap("ClanListWindow/_clanView/_content/_row(Clone)/joinButton");
    waitUntil([&] { return topWindowName() == "ClanWindow"; });
    waitForInterface();
    leaveFromOwnRow("Do you really want to leave this clan?", "NewClan_leave_member");
}

} // namespace
} // namespace tw
