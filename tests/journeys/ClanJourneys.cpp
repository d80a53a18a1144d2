#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/clan/IClanModel.h"
#include "game/core/ioc/TheGame.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class ClanJourney : public Journey {
protected:
    void openClanMenu(const std::string& row) {
        tap("TransitionPanel/clan");
        waitForInterface();
        tap("_subPanel/" + row);
    }

    void openOwnClan() {
        openClanMenu("clan");
        waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
        waitForInterface();
    }

    bool isLoading() { return objectAt("ClanWindow")->findDescendant("_loading")->activeSelf(); }

    void openTab(const std::string& caption) {
        tap("ClanWindow/_tabPanel/" + caption);
        waitUntil([&] { return !isLoading(); });
        waitForInterface();
    }

    /// The shown row of a player in a list of the clan window.
    Ref<SceneObject> rowOf(const std::string& list, const std::string& name) {
        for (const Ref<SceneObject>& row : objectAt("ClanWindow/" + list + "/_content")->children()) {
            const Ref<SceneObject> nick = row->findDescendant("_nickName");
            if (row->activeInHierarchy() && nick && nick->getComponent<Text>()->text() == name) {
                return row;
            }
        }
        throw std::runtime_error("No row of " + name + " in " + list);
    }

    void tapInRow(const std::string& list, const std::string& name, const std::string& part) {
        runSeconds(1);
        tap(rowOf(list, name)->findDescendant(part));
        waitForInterface();
    }

    /// Opens the row's menu and taps one of its buttons.
    void act(const std::string& list, const std::string& name, const std::string& button) {
        tapInRow(list, name, "clickElement");
        saveShot("ClanMenu_" + name + std::to_string(++_shots));
        tapInRow(list, name, button);
    }

    int _shots = 0;

    std::vector<std::string> commandsSent(const std::string& command) {
        std::vector<std::string> targets;
        for (const standin::Request& request : standin().requests(command)) {
            targets.push_back(standin::textAt(request.body, "args.target_id"));
        }
        return targets;
    }
};

TEST_F(ClanJourney, TheLeaderRunsTheCrewAndADeckhandIsOfferedNothing) {
    startAs("veteran");
    openOwnClan();
    saveShot("ClanWindowLeader");

    // Kelpie is a deckhand: promoted to officer, and then expelled.
    act("_memberView", "Kelpie", "promoteRank");
    waitUntil([&] { return standin().player("clan.members.2008.rank") == "clan_officer"; });
    waitUntil([&] { return !isLoading(); });
    act("_memberView", "Kelpie", "_delete");
    waitUntil([&] { return standin().player("clan.members.2008").is_null() && !isLoading(); });
    EXPECT_FALSE(showsText("Kelpie"));
    EXPECT_EQ(commandsSent("clan_promote"), std::vector<std::string>{"2008"});
    EXPECT_EQ(commandsSent("clan_kick"), std::vector<std::string>{"2008"});

    openTab("Requests");
    act("_requestView", "Mad Dog Oriel", "accept");
    waitUntil([&] { return standin().player("clan.members.2007.rank") == "clan_member"; });
    ASSERT_EQ(standin().requests("clan_apply_request").size(), 1u);

    openTab("Recruits");
    act("_candidatesView", "Little Wren", "invite");
    waitUntil([&] { return !isLoading() && !showsText("Little Wren"); });
    EXPECT_EQ(commandsSent("clan_invite"), std::vector<std::string>{"2010"});
}

TEST_F(ClanJourney, ADeckhandIsOfferedNothingAndTheStandInRefusesWhatIsSentAnyway) {
    startAs("veteran");
    standin().act("demoted", [](standin::Call& call) {
        call.set("clan.members." + call.userId() + ".rank", "clan_member");
        call.set("clan.members.2004.rank", "clan_leader");
    });
    waitUntil([&] { return standin().player("clan.members.2004.rank") == "clan_leader"; });
    openOwnClan();
    EXPECT_FALSE(showsText("Requests"));
    EXPECT_FALSE(showsText("Recruits"));
    EXPECT_FALSE(rowOf("_memberView", "Kelpie")->findDescendant("clickElement")->activeInHierarchy());
    EXPECT_TRUE(rowOf("_memberView", "Old Salt")->findDescendant("clickElement")->activeInHierarchy());
    saveShot("ClanWindowDeckhand");

    service<IClanModel>()->leaveClan("2008");
    service<IClanModel>()->changeRank("2006", true);
    waitUntil([&] { return standin().refusals().size() == 2; });
    EXPECT_EQ(standin().refusals()[0].error, "no_rights");
    EXPECT_EQ(standin().refusals()[1].error, "no_rights");
    EXPECT_EQ(standin().player("clan.members.2008.rank"), "clan_member");
}

// Each refusal, and a cut connection, hands the window back.
TEST_F(ClanJourney, ARefusedOrLostActionLeavesNoLoadingSign) {
    tolerateErrors("non fatal server error occured 'no_rights'");
    tolerateErrors("Try to socket reconnect");
    startAs("veteran");
    openOwnClan();
    standin().refuse("clan_kick", "no_rights");
    act("_memberView", "Kelpie", "_delete");
    waitUntil([&] { return !isLoading(); });
    EXPECT_TRUE(showsText("Kelpie"));

    standin().delay("clan_promote", 5);
    act("_memberView", "Kelpie", "promoteRank");
    EXPECT_TRUE(isLoading());
    standin().cut(standin::Service::Game);
    waitUntil([&] { return !isLoading(); });
    tap("ClanWindow/_tabPanel/Recruits");
    waitForInterface();
    EXPECT_TRUE(canTap("ClanWindow/_tabPanel/Crew"));
}

} // namespace
} // namespace tw
