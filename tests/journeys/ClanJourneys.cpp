#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/chat/ChatMessage.h"
#include "game/chat/windows/ChatToggle.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/windows/create/ChangeNameWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"

#include "engine/ui/RectTransform.h"
#include "support/game/Journey.h"
#include <algorithm>
#include <map>

namespace tw {
namespace {

/// The shown item of the clan chat that holds that request for cards.
Ref<ChatMessage> requestItem(const Ref<SceneObject>& list, const std::string& requestId) {
    // The tests stand in this order because an item can be hidden or hold no data, and only the
    // last one reads through the data.
    for (const Ref<ChatMessage>& item : list->getComponentsInChildren<ChatMessage>()) {
        if (item->object()->activeInHierarchy() && item->Data() && item->Data()->requestId() == requestId) {
            return item;
        }
    }
    // Null is an ordinary result here, so callers can poll with it: some wait until the item is
    // there, another waits until it is gone.
    return nullptr;
}

// The fixture of every journey below. GoogleTest builds a new one for each test, so the counter of
// shots starts again at 0 and nothing that one journey did to it reaches the next.
class ClanJourney : public Journey {
protected:
    /// Opens the chat on the clan room, once the request's item shows its cards.
    Ref<ChatMessage> openClanChatAt(const std::string& requestId) {
        // The button lies outside the chat window, so the chat must be closed when this is called.
        // The room tapped next is the one of clan 302, the clan that the "veteran" sails with.
        tap("_chatButton/_chatBtn");
        waitUntil([&] { return topWindowName() == "ChatWindow"; });
        tap("ChatWindow/Room_clan_302");
        Ref<ChatMessage> item;
        // The item is looked up anew at each poll. Finding it is not enough: its request may still
        // be null or have a goal of 0, and the journeys go on to read counts such as "3/20" and to
        // tap its button.
        waitUntil([&] {
            item = requestItem(objectAt("ChatWindow/_rectScroll"), requestId);
            return item && item->Data()->requestMessage && item->Data()->requestMessage->goal > 0;
        });
        waitForInterface();
        return item;
    }

    // The row is the name of an object in the sub-panel, such as "clan", "clan_search" or "stash".
    // Each row opens another window, so this does not wait for one: the caller must do that before
    // it touches anything.
    void openClanMenu(const std::string& row) {
        tap("TransitionPanel/clan");
        waitForInterface();
        tap("_subPanel/" + row);
    }

    void openOwnClan() {
        openClanMenu("clan");
        // The window's name is tested first, and the sign is looked up only once the window is on
        // top. The other way round, the sign would be sought in a window that may not be there
        // yet.
        waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
        waitForInterface();
    }

    // Reads the sign's own switch. The clan window must be open, as nothing here checks that it
    // was found; callers that wait for the window test its name first.
    bool isLoading() { return objectAt("ClanWindow")->findDescendant("_loading")->activeSelf(); }

    // A tab that has to ask the server holds this up until its answer is in; a tab that has its
    // rows already passes the wait at once. A load that the server refuses must end the sign too,
    // or the wait here fails.
    void openTab(const std::string& caption) {
        tap("ClanWindow/_tabPanel/" + caption);
        waitUntil([&] { return !isLoading(); });
        waitForInterface();
    }

    /// From the clan's window to its log, showing the changes of the crew.
    void openTheCrewsLog() {
        // The log is opened by way of the Activity tab, so the clan window must be on top when
        // this begins. It ends with the log window on top, and the caller has to close that to get
        // back.
        openTab("Activity");
        tap("ClanWindow/_clanLogBtn");
        waitUntil([&] { return topWindowName() == "ClanLogWindow"; });
        waitForInterface();
        // This button opens the list of filters, and the filter tapped below is one of its items,
        // so the two taps cannot change places.
        tap("ClanLogWindow/_mainBtn");
        waitForInterface();
        tap("ClanLogWindow/_filterItems/Members");
        runSeconds(1);
    }

    /// The button that asks for other recruits stands below the list, clear of every row's menu button.
    void expectTheRefreshCoversNoRow() {
        // Corner 0 is used as the lower left and corner 2 as the upper right, so these two are
        // enough to describe an upright rectangle.
        const std::array<Vec3, 4> refresh = RectTransform::of(objectAt("_refreshCandidatesBtn"))->worldCorners();
        const std::array<Vec3, 4> list = RectTransform::of(objectAt("_candidatesView"))->worldCorners();
        int rows = 0;
        for (const Ref<RectTransform>& invite : objectAt("_candidatesView")->getComponentsInChildren<RectTransform>()) {
            if (invite->object()->name() != "clickElement" || !invite->object()->activeInHierarchy()) {
                continue;
            }
            const std::array<Vec3, 4> button = invite->worldCorners();
            // A row counts as shown when the middle of its button is not below the list's lower
            // edge. With that edge at 25, a button from 10 to 30 has its middle at 20 and is
            // passed over, while one from 20 to 40 is checked.
            if ((button[0].y + button[2].y) / 2 < list[0].y) {
                continue; // a row that the list keeps ready below its view, under its mask
            }
            ++rows;
            // Two rectangles overlap only when their spans cross both sideways and upwards. The
            // comparisons are strict, so edges that merely touch are allowed: a button that ends
            // at x 10 does not cover one that begins at x 10.
            EXPECT_FALSE(button[0].x < refresh[2].x && refresh[0].x < button[2].x && button[0].y < refresh[2].y &&
                         refresh[0].y < button[2].y)
                << "the refresh button covers a row's button";
        }
        // With no row shown the loop would have compared nothing and passed, so at least one must
        // have been looked at.
        EXPECT_GT(rows, 0);
    }

    /// The shown row of a player in a list of the clan window.
    Ref<SceneObject> rowOf(const std::string& list, const std::string& name) {
        // Hidden children are skipped, as rows are kept and reused and may still bear the name of
        // a player shown earlier. A child without a nickname is passed over instead of being read.
        for (const Ref<SceneObject>& row : objectAt("ClanWindow/" + list + "/_content")->children()) {
            const Ref<SceneObject> nick = row->findDescendant("_nickName");
            if (row->activeInHierarchy() && nick && nick->getComponent<Text>()->text() == name) {
                return row;
            }
        }
        // Throwing instead of returning null lets callers go straight on to a part of the row, and
        // lets a journey test that a row is there with EXPECT_NO_THROW.
        throw std::runtime_error("No row of " + name + " in " + list);
    }

    // The row is sought after the second has passed and again for every tap. A row kept from an
    // earlier tap could by then be gone or show another player.
    void tapInRow(const std::string& list, const std::string& name, const std::string& part) {
        runSeconds(1);
        tap(rowOf(list, name)->findDescendant(part));
        waitForInterface();
    }

    /// Opens the row's menu and taps one of its buttons.
    void act(const std::string& list, const std::string& name, const std::string& button) {
        tapInRow(list, name, "clickElement");
        // The number keeps the shots of one journey apart when the same player is acted on twice:
        // Kelpie's first menu is "ClanMenu_Kelpie1" and the second "ClanMenu_Kelpie2".
        saveShot("ClanMenu_" + name + std::to_string(++_shots));
        tapInRow(list, name, button);
    }

    // Counts on across all names, so the menu after Kelpie's second one ends in 3, whoever it
    // belongs to.
    int _shots = 0;

    // Changes the server's state directly, so no "clan_leave" request is sent and no warning has
    // to be answered. The rating set along with it decides which clans will take the player
    // afterwards.
    void leaveClanQuietly(int rating) {
        standin().act("left", [rating](standin::Call& call) {
            call.set("clan", {{"id", ""}, {"info", standin::Json::object()}});
            call.set("rating.player", rating);
        });
        // The change is made on the server and has to reach the game. Opening the clan menu before
        // that would still find the rows of a player who has a clan.
        waitUntil([&] { return !ClanGOHelper::isPlayerInClan(); });
    }

    /// Out of the clan, the player opens the founding of a new one and names it.
    void leaveAndNameANewClan(const std::string& name) {
        leaveClanQuietly(1450);
        openClanMenu("clan_create");
        waitUntil([&] { return topWindowName() == "ClanCreateWindow"; });
        waitForInterface();
        type("ClanCreateWindow/_clanNameInput", name);
        pressEnter();
    }

    void openSearch() {
        openClanMenu("clan_search");
        // Opening the window sends a first "clan_search" by itself. Journeys that count these
        // requests therefore start from 1, and the first search that they ask for is the second
        // request.
        waitUntil([&] { return topWindowName() == "ClanListWindow" && !listIsLoading(); });
        waitForInterface();
    }

    /// Asks the advanced search for the clans of one country's flag, and waits for the list it brings.
    void searchByFlag(const std::string& flag) {
        // Needs the clan list on top and leaves it on top again. The flag is the name of a button
        // in the search window, such as "ES" or "NL", and the same text is expected as the region
        // of the request.
        tap("ClanListWindow/advancedSearchButton");
        waitUntil([&] { return topWindowName() == "ClanSearchWindow"; });
        waitForInterface();
        tap("ClanSearchWindow/clanFlags/" + flag);
        tap("ClanSearchWindow/searchApplyButton");
        waitUntil([&] { return topWindowName() == "ClanListWindow" && !listIsLoading(); });
        waitForInterface();
    }

    // The clan list has a loading sign of its own, apart from the one of the clan window. As
    // there, the window has to be open before this is asked.
    bool listIsLoading() { return objectAt("ClanListWindow")->findDescendant("_loading")->activeSelf(); }

    /// The search rows that show, by clan name.
    std::vector<std::string> shownClans() {
        // Names are kept in the order of the rows and doubles are not removed, so a caller can
        // count how often a clan is listed.
        std::vector<std::string> names;
        for (const Ref<SceneObject>& row : objectAt("ClanListWindow/_clanView/_content")->children()) {
            if (row->activeInHierarchy()) {
                names.push_back(row->findDescendant("clanName")->getComponent<Text>()->text());
            }
        }
        return names;
    }

    // Finds the first shown row with exactly this name. Join buttons are reached through it afresh
    // each time, because a new search fills the list again.
    Ref<SceneObject> clanRow(const std::string& name) {
        for (const Ref<SceneObject>& row : objectAt("ClanListWindow/_clanView/_content")->children()) {
            if (row->activeInHierarchy() && row->findDescendant("clanName")->getComponent<Text>()->text() == name) {
                return row;
            }
        }
        throw std::runtime_error("No row of the clan " + name);
    }

    /// The shown row of a found player on the Players tab.
    Ref<SceneObject> playerRow(const std::string& name) {
        // The Players tab has a list of its own beside the one of the clans. A name that is not
        // shown throws, as with the other rows.
        for (const Ref<SceneObject>& row : objectAt("ClanListWindow/_playersView/_content")->children()) {
            const Ref<SceneObject> nick = row->findDescendant("_nickName");
            if (row->activeInHierarchy() && nick && nick->getComponent<Text>()->text() == name) {
                return row;
            }
        }
        throw std::runtime_error("No row of the player " + name);
    }

    /// Searches the Players tab by a name and waits for the players it brings.
    void searchPlayers(const std::string& name) {
        // The count is taken before typing, so the wait works however many searches went before:
        // after one earlier search it waits for exactly two. Without it the wait could end at once
        // on the list that is still shown.
        const std::size_t asked = standin().requests("users_info_search").size();
        type("ClanListWindow/_clanNameInput", name);
        pressEnter();
        waitUntil([&] { return standin().requests("users_info_search").size() == asked + 1 && !listIsLoading(); });
        waitForInterface();
    }

    // Gives each clan search as "page:region" in the order of the requests. The second page
    // without a flag reads "2:", and the first page under the Spanish flag reads "1:ES".
    std::vector<std::string> searchedPages() {
        std::vector<std::string> pages;
        for (const standin::Request& request : standin().requests("clan_search")) {
            pages.push_back(standin::toText(standin::valueAt(request.body, "args.page")) + ":" +
                            standin::textAt(request.body, "args.region"));
        }
        return pages;
    }

    // Lists whom each request of a command was aimed at. Comparing the whole list checks two
    // things at once: that the right player was meant, and that the command was sent no more than
    // once.
    std::vector<std::string> commandsSent(const std::string& command) {
        std::vector<std::string> targets;
        for (const standin::Request& request : standin().requests(command)) {
            targets.push_back(standin::textAt(request.body, "args.target_id"));
        }
        return targets;
    }
};

// Follows the leader from tab to tab: he promotes and expels one member, accepts a request,
// invites a recruit and then reads the log. The log comes last because its two lines need the
// expulsion and the acceptance to have happened.
TEST_F(ClanJourney, TheLeaderRunsTheCrewAndADeckhandIsOfferedNothing) {
    startAs("veteran");
    openOwnClan();
    saveShot("ClanWindowLeader");

    // Kelpie is a deckhand: promoted to officer, and then expelled.
    act("_memberView", "Kelpie", "promoteRank");
    // The server's state can change before its answer has reached the window. The rank is awaited
    // first and the loading sign after it, so that the next menu is opened on a window that is
    // ready.
    waitUntil([&] { return standin().player("clan.members.2008.rank") == "clan_officer"; });
    waitUntil([&] { return !isLoading(); });
    act("_memberView", "Kelpie", "_delete");
    // Expelling removes the member's whole entry, so the lookup gives null rather than a changed
    // rank.
    waitUntil([&] { return standin().player("clan.members.2008").is_null() && !isLoading(); });
    EXPECT_FALSE(showsText("Kelpie"));
    EXPECT_EQ(commandsSent("clan_promote"), std::vector<std::string>{"2008"});
    EXPECT_EQ(commandsSent("clan_kick"), std::vector<std::string>{"2008"});

    openTab("Requests");
    act("_requestView", "Mad Dog Oriel", "accept");
    waitUntil([&] { return standin().player("clan.members.2007.rank") == "clan_member"; });
    ASSERT_EQ(standin().requests("clan_apply_request").size(), 1u);

    openTab("Recruits");
    waitUntil([&] { return showsText("Little Wren") && !isLoading(); });
    saveShot("clan_recruits");
    // Runs once the recruits are listed, because it measures the places of the rows that are
    // really shown.
    expectTheRefreshCoversNoRow();
    // A second visit keeps the rows it has; only the refresh button asks the server again.
    openTab("Crew");
    openTab("Recruits");
    EXPECT_EQ(standin().requests("clan_get_candidates").size(), 1u);
    EXPECT_TRUE(showsText("Little Wren"));
    tap("ClanWindow/_refreshCandidatesBtn");
    // Little Wren is still listed from the first load, so her name alone would prove nothing.
    // Waiting for the second request first makes sure that the rows awaited next belong to the
    // refresh.
    waitUntil([&] { return standin().requests("clan_get_candidates").size() == 2; });
    waitUntil([&] { return !isLoading() && showsText("Little Wren"); });
    waitForInterface();
    act("_candidatesView", "Little Wren", "invite");
    waitUntil([&] { return !isLoading() && !showsText("Little Wren"); });
    EXPECT_EQ(commandsSent("clan_invite"), std::vector<std::string>{"2010"});

    // The log has kept each change of the crew.
    openTheCrewsLog();
    EXPECT_TRUE(showsText("was put ashore."));
    EXPECT_TRUE(showsText("came aboard."));
    saveShot("ClanLogCrew");
    // The list of filters is kept as an object, so that its own switch can be read both while it
    // is open and after it has closed.
    const Ref<SceneObject> filters = objectAt("ClanLogWindow")->findDescendant("_filterItems");
    runSeconds(0.5f);
    tap("ClanLogWindow/_mainBtn");
    waitForInterface();
    // Shows that the tap opened the list. Otherwise the check after the next tap would pass on a
    // list that had been closed all along.
    ASSERT_TRUE(filters->activeSelf());
    tap("ClanLogWindow/Frame/TitlePlate");
    waitForInterface();
    EXPECT_FALSE(filters->activeSelf()) << "a tap beside the filter list closes it";
}

// Promoting the first assistant hands him the clan: it is asked first, and it is its own request.
TEST_F(ClanJourney, TheLeaderHandsTheClanToHisFirstAssistantOnlyWhenHeConfirms) {
    startAs("veteran");
    openOwnClan();
    act("_memberView", "Barnacle Bess", "promoteRank");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    waitForInterface();
    // Looked at while the warning is still open: a request that left with the tap on the menu,
    // without waiting for the answer, would show up here.
    EXPECT_TRUE(standin().requests("clan_change_leader").empty());
    EXPECT_TRUE(standin().requests("clan_promote").empty());
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return standin().player("clan.members.2004.rank") == "clan_leader"; });
    EXPECT_EQ(commandsSent("clan_change_leader"), std::vector<std::string>{"2004"});
    // Looked at again after the confirmation, as handing over the clan must not send an ordinary
    // promotion as well.
    EXPECT_TRUE(standin().requests("clan_promote").empty());
    waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
}

// Checks the rule on both sides. The window must hide what a deckhand may not do, and the server
// must refuse the same things when they are sent past the window.
TEST_F(ClanJourney, ADeckhandIsOfferedNothingAndTheStandInRefusesWhatIsSentAnyway) {
    startAs("veteran");
    // Both ranks change in one step, so the clan is at no moment without a leader or with two. The
    // player's own id comes from the call, and 2004 is Barnacle Bess.
    standin().act("demoted", [](standin::Call& call) {
        call.set("clan.members." + call.userId() + ".rank", "clan_member");
        call.set("clan.members.2004.rank", "clan_leader");
    });
    waitUntil([&] { return standin().player("clan.members.2004.rank") == "clan_leader"; });
    openOwnClan();
    EXPECT_FALSE(showsText("Requests"));
    EXPECT_FALSE(showsText("Recruits"));
    // Another member's row has no menu for a deckhand. His own row, that of Old Salt, still has
    // one, since leaving the clan is done from there.
    EXPECT_FALSE(rowOf("_memberView", "Kelpie")->findDescendant("clickElement")->activeInHierarchy());
    EXPECT_TRUE(rowOf("_memberView", "Old Salt")->findDescendant("clickElement")->activeInHierarchy());
    saveShot("ClanWindowDeckhand");

    // Calls the model directly, as the menu that would send these is hidden. The refusals are then
    // read in the order of the two calls, and Kelpie's unchanged rank shows that the first one had
    // no effect.
    service<IClanModel>()->leaveClan("2008");
    service<IClanModel>()->changeRank("2006", true);
    waitUntil([&] { return standin().refusals().size() == 2; });
    EXPECT_EQ(standin().refusals()[0].error, "no_rights");
    EXPECT_EQ(standin().refusals()[1].error, "no_rights");
    EXPECT_EQ(standin().player("clan.members.2008.rank"), "clan_member");
}

// Each refusal, and a cut connection, hands the window back.
TEST_F(ClanJourney, ARefusedOrLostActionLeavesNoLoadingSign) {
    // The refusal and the cut each bring an error message that belongs to this journey, so both
    // are named before anything can raise them.
    tolerateErrors("non fatal server error occured 'no_rights'");
    tolerateErrors("Try to socket reconnect");
    startAs("veteran");
    openOwnClan();
    // Set before the tap, so that this very request meets it. A refusal set this way is spent on
    // one request: in the journey of the salary the second claim goes through without anything
    // being undone.
    standin().refuse("clan_kick", "no_rights");
    act("_memberView", "Kelpie", "_delete");
    dismissRefusal();
    waitUntil([&] { return !isLoading(); });
    EXPECT_TRUE(showsText("Kelpie"));

    // A candidate whom the server does not let in stays on the list.
    tolerateErrors("non fatal server error occured 'user_in_clan'");
    openTab("Recruits");
    standin().refuse("clan_invite", "user_in_clan");
    act("_candidatesView", "Little Wren", "invite");
    dismissRefusal();
    waitUntil([&] { return !isLoading(); });
    // Finding the row is the whole check, since the search for it throws when the candidate has
    // gone from the list.
    EXPECT_NO_THROW(rowOf("_candidatesView", "Little Wren"));
    openTab("Crew");

    // The answer is held for five seconds so that the promotion is still on its way when the
    // connection is cut. The check of the loading sign in between proves that it is.
    standin().delay("clan_promote", 5);
    act("_memberView", "Kelpie", "promoteRank");
    EXPECT_TRUE(isLoading());
    standin().cut(standin::Service::Game);
    waitUntil([&] { return !isLoading(); });
    // A sign that has gone is not enough: the window must also take taps again, so one tab is
    // opened and another one is tested for being within reach.
    tap("ClanWindow/_tabPanel/Recruits");
    waitForInterface();
    EXPECT_TRUE(canTap("ClanWindow/_tabPanel/Crew"));
}

TEST_F(ClanJourney, ACaptainSearchesPastTheFirstPageFiltersAndJoins) {
    startAs("veteran");
    // A rating of 850 is 50 short of the 900 that the Golden Sharks ask for, which brings up their
    // explanation, yet it is enough for Las Gaviotas, whom the player joins at the end.
    leaveClanQuietly(850);
    openSearch();
    saveShot("ClanListWindow");

    // The rating is too low for this clan: its row explains instead of joining.
    tap(clanRow("Golden Sharks")->findDescendant("joinButton"));
    waitForInterface();
    EXPECT_TRUE(showsText("This clan asks for a rating of 900."));
    saveShot("ClanListRequirement");
    tap("ClanListWindow/TitlePlate");
    waitForInterface();

    // Flicks only until the second page has been asked for, however many rows a page has. The
    // limit of 40 keeps a list that asks for nothing more from looping without end; the wrong
    // pages then show in the check below.
    for (int flick = 0; flick < 40 && standin().requests("clan_search").size() < 2; ++flick) {
        // The loop's counter has the same name as the method and hides it, so the method has to be
        // called through this.
        this->flick("ClanListWindow/_clanView", {0, 900});
        runSeconds(0.3f);
    }
    waitUntil([&] { return !listIsLoading(); });
    // The whole list is compared, so a first page asked for twice or a third page asked for too
    // early would also be found.
    EXPECT_EQ(searchedPages(), (std::vector<std::string>{"1:", "2:"}));

    searchByFlag("ES");
    EXPECT_EQ(searchedPages().back(), "1:ES");
    const std::vector<std::string> spanish = shownClans();
    ASSERT_FALSE(spanish.empty());
    // The name must be there exactly once: a row left over from the search without a flag would
    // make it two.
    EXPECT_EQ(std::count(spanish.begin(), spanish.end(), "Las Gaviotas"), 1);

    tap(clanRow("Las Gaviotas")->findDescendant("joinButton"));
    waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
    EXPECT_EQ(standin().player("clan.id"), "303");
    EXPECT_EQ(standin().requests("clan_join").size(), 1u);
    // Joining alone does not fill the clan window. The data of the new clan must have been asked
    // for as well.
    EXPECT_FALSE(standin().requests("get_clan_data").empty());
}

// The Players tab searches anew, without the clans' name filter; a leader invites a found player from the row's menu,
// a player too young for it has the invitation locked, and a deckhand is offered no menu at all.
TEST_F(ClanJourney, TheLeaderFindsAPlayerOnThePlayersTabAndInvitesHim) {
    startAs("veteran");
    openSearch();
    type("ClanListWindow/_clanNameInput", "Gav");
    pressEnter();
    // The search that came with opening the window was the first, so the one for "Gav" is the
    // second.
    waitUntil([&] { return standin().requests("clan_search").size() == 2 && !listIsLoading(); });
    tap("ClanListWindow/_tabPanel/Players");
    waitUntil([&] { return !standin().requests("users_info_search").empty() && !listIsLoading(); });
    waitForInterface();
    ASSERT_EQ(standin().requests("users_info_search").size(), 1u);
    const standin::Json asked = standin().requests("users_info_search")[0].body;
    EXPECT_EQ(standin::valueAt(asked, "args.page"), 1);
    EXPECT_FALSE(standin::valueAt(asked, "args").contains("name")) << "the clans' name filter is not the players'";
    // The field is shared by both tabs, so the text typed for the clans must also have gone from
    // it, and not only from the request.
    EXPECT_EQ(objectAt("ClanListWindow/_clanNameInput")->getComponent<InputField>()->text(), "");
    EXPECT_NO_THROW(playerRow("Red Marguerite"));
    saveShot("ClanListPlayers");

    searchPlayers("Wren");
    tap(playerRow("Little Wren")->findDescendant("clickElement"));
    waitForInterface();
    // The menu is kept as an object, so that the same one can be seen open before the invitation
    // and closed after it.
    const Ref<SceneObject> menu = playerRow("Little Wren")->findDescendant("context");
    ASSERT_TRUE(menu->activeSelf());
    tap(menu->findDescendant("inviteMenuItem"));
    waitUntil([&] { return standin().requests("clan_invite").size() == 1; });
    EXPECT_EQ(commandsSent("clan_invite"), std::vector<std::string>{"2010"});
    EXPECT_FALSE(menu->activeSelf()) << "the invitation closes the menu";

    searchPlayers("Pete");
    tap(playerRow("Soggy Pete")->findDescendant("clickElement"));
    waitForInterface();
    tap(playerRow("Soggy Pete")->findDescendant("inviteMenuItem"));
    // There may be no tooltip at all yet, so the pointer is tested before its object is read.
    waitUntil([&] { return Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy(); }, 5);
    EXPECT_TRUE(showsText("A captain may join a clan from level 5.")) << "the locked invitation says why";
    EXPECT_EQ(standin().requests("clan_invite").size(), 1u) << "a player below the level of invitations is not asked";
    tap("ClanListWindow/TitlePlate");
    waitForInterface();

    standin().act("demoted", [](standin::Call& call) {
        call.set("clan.members." + call.userId() + ".rank", "clan_member");
        call.set("clan.members.2004.rank", "clan_leader");
    });
    // The new rank must have reached the game before the next search. The rows that the search
    // fills are then made under the rights of a deckhand, and they are the ones checked below.
    waitUntil([&] { return !ClanGOHelper::PlayerRights::canInviteToClan(); });
    searchPlayers("Wren");
    EXPECT_FALSE(playerRow("Little Wren")->findDescendant("clickElement")->activeInHierarchy());
    EXPECT_FALSE(playerRow("Little Wren")->findDescendant("context")->activeSelf());
}

// A refused join is no request on its way: the row stops saying "asked already", and says why when it can.
TEST_F(ClanJourney, AJoinThatTheServerRefusesUnlocksItsRowAndSaysWhy) {
    // The message is named without its reason, because this journey brings on two refusals with
    // different reasons.
    tolerateErrors("non fatal server error occured");
    startAs("veteran");
    leaveClanQuietly(850);
    openSearch();
    searchByFlag("ES");

    // This refusal has no explanation that fits into the row, so it comes as a message box, and
    // the row must be free for another try afterwards.
    standin().refuse("clan_join", "unknown_clan");
    tap(clanRow("Las Gaviotas")->findDescendant("joinButton"));
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The harbour master would not have it. Please try again."));
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "ClanListWindow"; });
    waitForInterface();

    // A full clan is something that the row can tell by itself: its join button gives way to the
    // sign of a rejection, and no box has to be closed.
    standin().refuse("clan_join", "clan_full");
    tap(clanRow("Las Gaviotas")->findDescendant("joinButton"));
    waitUntil([&] { return !clanRow("Las Gaviotas")->findDescendant("joinButton")->activeSelf(); });
    EXPECT_EQ(standin().requests("clan_join").size(), 2u) << "the first refusal left the row free to ask again";
    EXPECT_TRUE(clanRow("Las Gaviotas")->findDescendant("clanReject")->activeSelf());
    EXPECT_TRUE(showsText("Full crew"));
    saveShot("ClanListJoinRefused");
    EXPECT_FALSE(ClanGOHelper::isPlayerInClan());
}

// A filter chosen while a page is on its way is searched at once, and the page that was asked before is dropped.
TEST_F(ClanJourney, ANewFilterDropsThePageOnItsWayAndAnAnswerWithoutAListEndsTheSearch) {
    startAs("veteran");
    leaveClanQuietly(1450);
    openSearch();
    // Set after the list has opened, so that the first page is not held up and only the searches
    // made from here on meet the delay.
    standin().delay("clan_search", 3);
    type("ClanListWindow/_clanNameInput", "Gav");
    tap("ClanListWindow/Frame/TitlePlate");
    runSeconds(0.5f);
    EXPECT_EQ(objectAt("ClanListWindow/_clanNameInput")->getComponent<InputField>()->text(), "")
        << "a name left without its keyboard finished goes back to the one searched last";
    // The name that was dropped must not have been searched either, so the count is still the 1
    // from opening the window.
    EXPECT_EQ(standin().requests("clan_search").size(), 1u);
    type("ClanListWindow/_clanNameInput", "Gaviotas");
    pressEnter();
    // The search for "Gaviotas" has now reached the server and its answer is held there. Only from
    // this point on does choosing a flag overtake a page that is on its way.
    waitUntil([&] { return standin().requests("clan_search").size() == 2; });
    tap("ClanListWindow/advancedSearchButton");
    waitUntil([&] { return topWindowName() == "ClanSearchWindow"; });
    waitForInterface();
    tap("ClanSearchWindow/clanFlags/NL");
    tap("ClanSearchWindow/searchApplyButton");
    // Five seconds take the server past the three of the delay, so the page that was overtaken is
    // let go as well. If the list still took it, Las Gaviotas would turn up among the clans of the
    // other flag.
    standin().advance(5);
    waitUntil([&] { return standin().requests("clan_search").size() == 3; });
    waitUntil([&] { return topWindowName() == "ClanListWindow" && !listIsLoading(); });
    waitForInterface();
    for (const std::string& name : shownClans()) {
        EXPECT_NE(name, "Las Gaviotas");
    }
    EXPECT_EQ(searchedPages().back(), "1:NL");

    tolerateErrors("empty clans ladder");
    // From here on the server answers a search with a count and no list of clans. The fourth
    // search must still put the loading sign out, and a fifth must still be sent, which a search
    // that had not ended would prevent.
    standin().script(
        "clan_search",
        [](standin::Call& call) {
            call.member("clan_search", {{"count", 0}});
        },
        standin::Service::UserInfo);
    type("ClanListWindow/_clanNameInput", "Rats");
    pressEnter();
    waitUntil([&] { return standin().requests("clan_search").size() == 4 && !listIsLoading(); });
    type("ClanListWindow/_clanNameInput", "Gulls");
    pressEnter();
    waitUntil([&] { return standin().requests("clan_search").size() == 5; });
}

// One long journey, as each part needs the one before: the clan that is founded gives the log its
// first line, and the same clan is then renamed twice over in one settings window.
TEST_F(ClanJourney, ACaptainFoundsAClanUnderAnEmblemOfHisOwnAndRenamesIt) {
    useProfile("veteran");
    start();
    leaveClanQuietly(1450);
    openClanMenu("clan_create");
    waitUntil([&] { return topWindowName() == "ClanCreateWindow"; });
    waitForInterface();
    // Opening the window asks the server once to prepare the founding, before the player has
    // chosen anything.
    EXPECT_EQ(standin().requests("clan_create_prepare").size(), 1u);

    type("ClanCreateWindow/_clanNameInput", "Kraken's Wake");
    pressEnter();
    tap("ClanCreateWindow/_backImgContainer/roundel");
    tap("ClanCreateWindow/_colorBackImgContainer/crimson");
    tap("ClanCreateWindow/_tabPanel/Emblem");
    waitForInterface();
    // The emblems stand above their colours, and none melts into its slot in the colour of the slot.
    const Ref<SceneObject> emblems = objectAt("ClanCreateWindow/_emblemImgContainer");
    const Ref<SceneObject> colours = objectAt("ClanCreateWindow/_colorEmblemImgContainer");
    // Every emblem is compared with every colour, because the two groups are laid out apart from
    // each other and one pair that overlaps is enough to spoil a tap.
    for (const Ref<SceneObject>& emblem : emblems->children()) {
        for (const Ref<SceneObject>& colour : colours->children()) {
            EXPECT_FALSE(RectTransform::of(emblem)->screenRect().overlaps(RectTransform::of(colour)->screenRect()))
                << emblem->name() << " lies on " << colour->name();
        }
    }
    tap("ClanCreateWindow/_emblemImgContainer/skull");
    tap("ClanCreateWindow/_colorEmblemImgContainer/bone");
    // Looks at all the emblems and not just at the chosen skull, once "bone" has been tapped. The
    // contrast is worked out by the icon's own function, and 0.25 is the least that passes.
    for (const Ref<SceneObject>& emblem : emblems->children()) {
        const Color glyph = emblem->findDescendant("_gameImage")->getComponent<Image>()->color();
        const Color slot = emblem->findDescendant("_backImage")->getComponent<Image>()->color();
        EXPECT_GE(ClanIconItem::contrast(glyph, slot), 0.25f) << emblem->name();
    }
    tap("ClanCreateWindow/_tabPanel/Rules");
    waitForInterface();
    tap("ClanCreateWindow/_countryFlags/NL");
    saveShot("ClanCreateWindowFilled");
    // The price is found by its type within the window. Tapping it is what sends the founding.
    tap(objectAt("ClanCreateWindow")->getComponentInChildren<PayElement>()->object());
    waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
    waitForInterface();

    const standin::Json founding = standin().requests("clan_create").at(0).body;
    // The four choices are joined in a fixed order: shape, its colour, emblem, emblem's colour.
    // The taps on roundel, crimson, skull and bone therefore give exactly this text, and the
    // server must have stored the same.
    EXPECT_EQ(standin::textAt(founding, "args.avatar"), "roundel;crimson;skull;bone");
    EXPECT_EQ(standin::textAt(founding, "args.region"), "NL");
    EXPECT_EQ(standin().player("clan.info.avatar"), "roundel;crimson;skull;bone");
    EXPECT_TRUE(showsText("Kraken's Wake"));
    EXPECT_FALSE(standin().requests("get_clan_data").empty());
    saveShot("ClanWindowFounded");

    // The crew's log begins with the founder coming aboard, told as every joining is.
    openTheCrewsLog();
    saveShot("ClanLogFounded");
    EXPECT_TRUE(showsText("came aboard."));
    EXPECT_FALSE(showsText("Nothing to tell yet."));
    runSeconds(0.6f);
    pressBack();
    waitUntil([&] { return topWindowName() == "ClanWindow"; });
    waitForInterface();

    tap("ClanWindow/_clanSettingsBtn");
    waitUntil([&] { return topWindowName() == "ClanCreateWindow"; });
    waitForInterface();
    tap("ClanCreateWindow/_changeNameButton");
    // The rename opens inside the settings window and the name of the top window does not change,
    // so the wait is for its field to come within reach.
    waitUntil([&] { return canTap("ClanCreateWindow/ChangeNameWindow/_clanNameInput"); });
    waitForInterface();
    EXPECT_EQ(topWindowName(), "ClanCreateWindow") << "the rename lies under the editing window, not beside it";
    type("ChangeNameWindow/_clanNameInput", "Kraken's Fury");
    pressEnter();
    tap(objectAt("ChangeNameWindow")->getComponentInChildren<PayElement>()->object());
    waitUntil([&] { return standin().player("clan.info.name") == "Kraken's Fury"; });
    EXPECT_EQ(standin::textAt(standin().requests("clan_change_clan_name").at(0).body, "args.new_name"),
              "Kraken's Fury");

    // The same rename window comes back with the new name, without the loading sign of the first rename.
    const Ref<ChangeNameWindow> renameWindow =
        objectAt("ClanCreateWindow")->getComponentInChildren<ChangeNameWindow>(true);
    ASSERT_TRUE(renameWindow);
    const Ref<SceneObject> rename = renameWindow->object();
    // The first rename has to close before the button is tapped again. Otherwise the wait for the
    // field would be met by the window that is still open, and nothing would be learned about
    // opening it a second time.
    waitUntil([&] { return !rename->activeSelf(); });
    tap("ClanCreateWindow/_changeNameButton");
    waitUntil([&] { return canTap("ClanCreateWindow/ChangeNameWindow/_clanNameInput"); });
    // Being the very same object is what makes the next two checks matter: whatever the first
    // rename left in it, a loading sign or the old name, would still be there.
    EXPECT_EQ(objectAt("ClanCreateWindow/ChangeNameWindow"), rename);
    EXPECT_FALSE(rename->findDescendant("_loading")->activeSelf());
    EXPECT_EQ(rename->findDescendant("_clanNameInput")->getComponent<InputField>()->text(), "Kraken's Fury");
    pressBack();
    waitForInterface();
    EXPECT_FALSE(rename->activeSelf());
    EXPECT_EQ(topWindowName(), "ClanCreateWindow") << "the back key closes the rename first";
}

// Settings saved as they were send nothing; a change of the access alone is sent with the rest as it was.
TEST_F(ClanJourney, TheLeaderSavesTheSettingsUnchangedAndThenOpensTheClanToRequestsOnly) {
    startAs("veteran");
    standin().act("power floor", [](standin::Call& call) { call.set("clan.info.min_power", 0); });
    // The floor of power is set to 0 on the server and must have come to the game as a number
    // before the settings are opened, since the last check expects it to be sent back as 0.
    waitUntil([&] { return service<IGameModel>()->playerRaw()["clan"]["info"]["min_power"].isNumber(); });
    openOwnClan();
    const auto openSettings = [&] {
        tap("ClanWindow/_clanSettingsBtn");
        waitUntil([&] { return topWindowName() == "ClanCreateWindow"; });
        waitForInterface();
        tap("ClanCreateWindow/_tabPanel/Rules");
        waitForInterface();
    };
    // The clan window must come back in both cases, whether the settings differ and are sent or
    // are unchanged and nothing goes out.
    const auto save = [&] {
        tap("ClanCreateWindow/_editButton");
        waitUntil([&] { return topWindowName() == "ClanWindow"; });
        waitForInterface();
    };
    openSettings();
    save();
    // Nothing can be awaited when no request is expected, so a second is allowed for one to turn
    // up before the count is read.
    runSeconds(1);
    EXPECT_TRUE(standin().requests("clan_edit_settings").empty());

    openSettings();
    tap("ClanCreateWindow/_accessToggle/By request");
    save();
    waitUntil([&] { return standin().player("clan.info.type") == "tprivate"; });
    ASSERT_EQ(standin().requests("clan_edit_settings").size(), 1u);
    // The request carries all the settings and not just the changed one. Name, emblem, region and
    // both floors must therefore go out as the clan had them, or saving the access would overwrite
    // them.
    const standin::Json sent = standin().requests("clan_edit_settings")[0].body;
    EXPECT_EQ(standin::textAt(sent, "args.type"), "tprivate");
    EXPECT_EQ(standin::textAt(sent, "args.name"), "Salt and Powder");
    EXPECT_EQ(standin::textAt(sent, "args.avatar"), "shield;navy;anchor;brass");
    EXPECT_EQ(standin::textAt(sent, "args.region"), "WW");
    EXPECT_EQ(standin::valueAt(sent, "args.min_rating"), 0);
    EXPECT_EQ(standin::valueAt(sent, "args.min_power"), 0);
}

TEST_F(ClanJourney, TheSalaryIsClaimedOnlyWhenTheServerPaysIt) {
    tolerateErrors("non fatal server error occured 'no_salary'");
    startAs("veteran");
    // Puts a salary of 240 points in the stash, so that there is something to claim and the growth
    // of the player's wealth is known beforehand.
    standin().act("paid", [](standin::Call& call) {
        call.set("clan.stash.salary", standin::Json::parse(R"([["clan_points", 240]])"));
    });
    openClanMenu("stash");
    waitUntil([&] { return topWindowName() == "StashDataView"; });
    waitForInterface();

    tap("StashDataView/manage");
    waitUntil([&] { return topWindowName() == "ManageStashView"; });
    waitForInterface();
    drag("ManageStashView/Deckhand/slider/_handle", {200, 0});
    tap("ManageStashView/apply");
    waitUntil([&] { return topWindowName() == "StashDataView"; });
    // The stand-in reads the request on its own thread: wait for it before counting.
    waitUntil([&] { return !standin().requests("clan_stash_edit_settings").empty(); });
    ASSERT_EQ(standin().requests("clan_stash_edit_settings").size(), 1u);
    // The request is on record before its effect can be read. The share is awaited as a number
    // first, because reading it as one any earlier would fail.
    waitUntil([&] { return standin().player("clan.stash.settings.salary.clan_member").is_number(); });
    EXPECT_GT(standin().player("clan.stash.settings.salary.clan_member").get<double>(), 0.3);

    // Only the first claim is refused. The button must stay within reach after it, and the second
    // tap then pays: with 500 points before, the wait would be for 740.
    standin().refuse("clan_stash_claim_salary", "no_salary");
    const std::int64_t before = standin().player("wealth.clan_points").get<std::int64_t>();
    tap("StashDataView/claim");
    waitUntil([&] { return standin().refusals().size() == 1; });
    dismissRefusal();
    EXPECT_TRUE(canTap("StashDataView/claim"));

    tap("StashDataView/claim");
    waitUntil([&] { return standin().player("wealth.clan_points").get<std::int64_t>() == before + 240; });
    // With the salary paid there is nothing left to claim, so the button has to go.
    waitUntil([&] { return !objectAt("StashDataView")->findDescendant("claim")->activeSelf(); });
}

/// Quick taps on the stash's claim, its answer held for so many seconds of the server's clock.
class QuickStashClaims : public ClanJourney, public testing::WithParamInterface<int> {};

// One claim at a time: taps before the answer do not claim again, nor show the refusal of a claim already paid, and
// taps after it, once the claim has gone and the row of buttons closed up, open nothing in its place.
TEST_P(QuickStashClaims, ClaimTheSalaryOnce) {
    constexpr float kBetweenTaps = 0.1f;
    startAs("veteran");
    standin().act("paid", [](standin::Call& call) {
        call.set("clan.stash.salary", standin::Json::parse(R"([["clan_points", 240]])"));
    });
    openClanMenu("stash");
    waitUntil([&] { return topWindowName() == "StashDataView"; });
    waitForInterface();
    const std::int64_t before = standin().player("wealth.clan_points").get<std::int64_t>();
    // The place is kept rather than the button. Later taps must fall on the same spot even when
    // the button has gone and something else may have moved there.
    const Vec2 claim = pointOn("StashDataView/claim");
    // With 0 the answer is not held, so later taps can meet the window after the claim was paid.
    // With 1 it is held for a second, while the four taps, a tenth of a second apart, are over in
    // less than half of one.
    if (GetParam() > 0) {
        standin().delay("clan_stash_claim_salary", GetParam());
    }
    for (int taps = 0; taps < 4; ++taps) {
        tapAt(claim);
        runSeconds(kBetweenTaps);
    }
    // Leaves time for the held answer to arrive, and for a second claim or a refusal to show
    // itself if one had been caused.
    runSeconds(2);
    EXPECT_EQ(standin().requests("clan_stash_claim_salary").size(), 1u);
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_EQ(standin().player("wealth.clan_points").get<std::int64_t>(), before + 240);
    EXPECT_FALSE(showsText("That did not go through. Try again."));
    EXPECT_EQ(topWindowName(), "StashDataView");
}

// Each journey of the suite runs twice: once with the answer given at once and once with it held
// for a second.
INSTANTIATE_TEST_SUITE_P(AnsweredAtOnceOrLate, QuickStashClaims, testing::Values(0, 1));

// New shares that the server refuses are told, and the window goes back to the salary under the shares it holds.
TEST_F(ClanJourney, SharesThatTheServerRefusesAreToldAndTheSalaryShownIsTheServersAgain) {
    tolerateErrors("non fatal server error occured 'share_out_of_range'");
    startAs("veteran");
    openClanMenu("stash");
    waitUntil([&] { return topWindowName() == "StashDataView"; });
    waitForInterface();
    // The share on the screen and the settings on the server are both kept before anything is
    // touched. They are compared separately, as the window could go on showing the refused share
    // while the server holds the old one.
    const std::string share = textAt("StashDataView/currentShare");
    const standin::Json shares = standin().player("clan.stash.settings");
    tap("StashDataView/manage");
    waitUntil([&] { return topWindowName() == "ManageStashView"; });
    waitForInterface();
    drag("ManageStashView/Leader/slider/_handle", {-300, 0});
    // Set before the shares are applied. The slider has really been moved by then, so there is a
    // change for the server to refuse.
    standin().refuse("clan_stash_edit_settings", "share_out_of_range");
    tap("ManageStashView/apply");
    dismissRefusal();
    EXPECT_EQ(topWindowName(), "StashDataView");
    EXPECT_EQ(textAt("StashDataView/currentShare"), share);
    EXPECT_EQ(standin().player("clan.stash.settings"), shares);
}

// A card that the server will not take is told, and the request keeps its count.
TEST_F(ClanJourney, ACardThatTheServerWillNotTakeIsTold) {
    tolerateErrors("non fatal server error occured 'request_closed'");
    startAs("veteran");
    // Two cards to spare are given to the player first, since without one the button sends nothing
    // and the refusal would not be met.
    standin().act("cards", [](standin::Call& call) { call.set("heroes.by_id.pip.exp", 2); });
    const Ref<ChatMessage> mates = openClanChatAt("11");
    standin().refuse("clan_donate_hero", "request_closed");
    tap(mates->object()->findDescendant("_donateButton"));
    dismissRefusal();
    // A gift that was taken would make this 4/20. Both the screen and the server must still say 3.
    EXPECT_TRUE(showsText("3/20"));
    EXPECT_EQ(standin().player("clan.requests.11.data.count"), 3);
}

TEST_F(ClanJourney, TheLeaderLeavesHisClanAndJoinsAnother) {
    startAs("veteran");
    openOwnClan();
    tapInRow("_memberView", "Old Salt", "clickElement");
    // On the player's own row this button means leaving, and it is asked first. On Kelpie's row
    // the same button expelled him without a question.
    tapInRow("_memberView", "Old Salt", "_delete");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    // Being without a clan is an empty id and not an absent one, so the text is compared.
    waitUntil([&] { return standin().player("clan.id") == ""; });
    waitUntil([&] { return topWindowName() != "ClanWindow"; });
    EXPECT_EQ(standin().requests("clan_leave").size(), 1u);

    openClanMenu("clan_search");
    waitUntil([&] { return topWindowName() == "ClanListWindow" && !listIsLoading(); });
    waitForInterface();
    tap(clanRow("Salty Lanterns")->findDescendant("joinButton"));
    waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
    EXPECT_EQ(standin().player("clan.id"), "401");
    EXPECT_TRUE(showsText("Salty Lanterns"));

    // The chat holds the one clan that the player sails with: the room of the clan left went with it.
    while (!topWindowName().empty()) {
        // The chat's button belongs to the main screen, so the windows are closed one after
        // another until none is on top.
        pressBack();
        waitForInterface();
    }
    tap("_chatButton/_chatBtn");
    waitUntil([&] { return topWindowName() == "ChatWindow"; });
    waitForInterface();
    List<std::string> clanTabs;
    for (const Ref<ChatToggle>& tab : objectAt("ChatWindow/_roomsGO")->getComponentsInChildren<ChatToggle>()) {
        // The id of a clan's room is "clan_" and the clan's id. After joining clan 401 only
        // "clan_401" may be left; "clan_302" would be the room of the clan that he left.
        if (tab->object()->activeSelf() && tab->id().starts_with("clan_")) {
            clanTabs.push_back(tab->id());
        }
    }
    EXPECT_EQ(clanTabs, List<std::string>{"clan_401"});
}

// The player gives a card to a mate's request and asks for cards himself, all in the clan chat; the crew fills his
// request while he is away from the chat, and he hears of it at the first idle moment.
TEST_F(ClanJourney, AMemberGivesACardAsksForCardsAndHearsWhenTheRequestIsFilled) {
    startAs("veteran");
    standin().act("cards", [](standin::Call& call) { call.set("heroes.by_id.pip.exp", 2); });
    const Ref<ChatMessage> mates = openClanChatAt("11");
    EXPECT_TRUE(showsText("3/20"));
    EXPECT_TRUE(showsText("You hold 2"));
    saveShot("ClanChatRequest");
    tap(mates->object()->findDescendant("_donateButton"));
    // The gift is seen on the server first, where the count goes from 3 to 4, and then on the item
    // as "4/20". One of the two cards is enough for it.
    waitUntil([&] { return standin().player("clan.requests.11.data.count") == 4; });
    waitUntil([&] { return showsText("4/20"); });
    EXPECT_EQ(standin().requests("clan_donate_hero").size(), 1u);

    // The filter shows the open requests alone.
    tap("ChatWindow/_chatFilterRequests");
    // The filter shows another list than the full chat does, so the same request is looked for in
    // that one.
    waitUntil([&] { return requestItem(objectAt("ChatWindow/_requestRect"), "11") != nullptr; });
    runSeconds(0.5f);
    saveShot("ClanChatRequestsOnly");
    tap("ChatWindow/_chatFilterGeneral");
    waitForInterface();

    tap("ChatWindow/_requestBtn");
    waitUntil([&] { return topWindowName() == "RequestHeroWindow"; });
    waitForInterface();
    saveShot("RequestHeroWindow");
    Ref<HeroPortraitExtension> card;
    for (const Ref<HeroPortraitExtension>& shown :
         objectAt("RequestHeroWindow")->getComponentsInChildren<HeroPortraitExtension>()) {
        // Takes the first card that is shown and has a hero. Those after it are skipped because
        // one is already held, so the choice does not depend on which heroes the profile has.
        if (!card && shown->object()->activeInHierarchy() && !shown->id().empty()) {
            card = shown;
        }
    }
    ASSERT_TRUE(card);
    const std::string hero = card->id();
    tap(card->object());
    waitUntil([&] { return objectAt("RequestHeroWindow/_subRequest")->activeInHierarchy(); });
    waitForInterface();
    tap("RequestHeroWindow/_applyRequest");
    waitUntil([&] { return topWindowName() == "ChatWindow"; });
    // The window closes without waiting for the server, so the request is awaited before its
    // contents are read.
    waitUntil([&] { return standin().requests("clan_init_hero_request").size() == 1u; });
    EXPECT_EQ(standin().requests("clan_init_hero_request")[0].body.at("args").at("hero_id"), hero);
    // The request comes back as a message of the clan room, with the way to see who gave.
    waitUntil([&] { return standin().player("clan.requests.100.data.hero") == hero; });
    // The request is known on the server before the chat has an item for it, so the two are
    // awaited one after the other.
    waitUntil([&] { return requestItem(objectAt("ChatWindow/_rectScroll"), "100") != nullptr; });
    waitUntil([&] { return showsText("Who gave"); });
    // Asked once, the player must wait for the next time, which the ring beside the button counts down.
    EXPECT_TRUE(objectAt("ChatWindow/_cooldownTimer")->activeInHierarchy());
    tap("ChatWindow/_requestBtn");
    waitUntil([&] { return showsText("You may ask again in"); });
    saveShot("ClanChatRequestCooldown");
    // The tap must bring the explanation only. The window for asking must not open while the time
    // has not run out.
    EXPECT_EQ(topWindowName(), "ChatWindow");
    tap("ChatWindow/_closeButton");
    waitUntil([&] { return topWindowName() != "ChatWindow"; });

    // A minute of the server's clock lets the crew fill the request. The chat was closed before
    // this, and the window with the news has to open without any tap.
    standin().advance(60);
    waitUntil([&] { return topWindowName() == "RequestHeroCompleteWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("Your clan gave you 20 of the 20 cards you asked for."));
    saveShot("RequestHeroComplete");
    tap("RequestHeroCompleteWindow/_showDonatorsBtn");
    waitUntil([&] { return topWindowName() == "DonatorsWindow"; });
    runSeconds(1);
    EXPECT_TRUE(showsText("10")); // the first giver's share comes first
    saveShot("DonatorsWindow");
}

// Without a spare card of the hero the button says why, and nothing is sent.
TEST_F(ClanJourney, AMemberWithoutASpareCardIsToldSoAndGivesNothing) {
    startAs("veteran");
    standin().act("no cards", [](standin::Call& call) { call.set("heroes.by_id.pip.exp", 0); });
    const Ref<ChatMessage> mates = openClanChatAt("11");
    EXPECT_TRUE(showsText("You hold 0"));
    tap(mates->object()->findDescendant("_donateButton"));
    waitUntil([&] { return showsText("You hold no spare card of this hero."); });
    // Half a second is allowed for a request to turn up, since an empty list right after the tap
    // would prove little.
    runSeconds(0.5f);
    EXPECT_TRUE(standin().requests("clan_donate_hero").empty());
}

TEST_F(ClanJourney, OnlyOpenInvitationsAreOfferedAndAnAcceptedOneOpensItsClan) {
    startAs("veteran");
    // One invitation was declined and two are open. The clan's id is emptied in the same step, as
    // the rows for invitations are for a player without a clan.
    standin().act("invited", [](standin::Call& call) {
        call.set("clan",
                 {{"id", ""},
                  {"info", standin::Json::object()},
                  {"invites",
                   {{"303", {{"status", "reject"}}}, {"304", {{"status", "open"}}}, {"301", {{"status", "open"}}}}}});
    });
    waitUntil([&] { return !ClanGOHelper::isPlayerInClan(); });
    openClanMenu("clan_invites");
    waitUntil([&] { return topWindowName() == "ClanInvitesWindow"; });
    runSeconds(1);
    EXPECT_TRUE(showsText("Bilge Rats"));
    EXPECT_TRUE(showsText("Red Ledger"));
    EXPECT_FALSE(showsText("Las Gaviotas"));

    // Both open rows bear the same name, so the path can mean either of them. That is why the end
    // of the journey checks only that the player has a clan, and not which one.
    tap("ClanInvitesWindow/_invites/_content/_row(Clone)/Fold");
    waitForInterface();
    tap("ClanInvitesWindow/_invites/_content/_row(Clone)/access");
    waitUntil([&] { return topWindowName() == "ClanWindow" && !isLoading(); });
    EXPECT_EQ(standin().requests("clan_invite_apply").size(), 1u);
    EXPECT_FALSE(standin().player("clan.id") == "");
}

// A declined invitation leaves the list at once, before the server has answered, and the last one leaves it empty.
TEST_F(ClanJourney, DecliningTheOnlyInvitationEmptiesTheListAtOnce) {
    startAs("veteran");
    standin().act("invited", [](standin::Call& call) {
        call.set("clan", {{"id", ""},
                          {"info", standin::Json::object()},
                          {"invites", {{"303", {{"status", "reject"}}}, {"304", {{"status", "open"}}}}}});
    });
    waitUntil([&] { return !ClanGOHelper::isPlayerInClan(); });
    openClanMenu("clan_invites");
    waitUntil([&] { return topWindowName() == "ClanInvitesWindow" && showsText("Bilge Rats"); });
    waitForInterface();
    const Ref<SceneObject> window = objectAt("ClanInvitesWindow");
    // Reads a part's own switch from the window that was kept, so it works for parts that are
    // hidden as well as for those that show.
    const auto shown = [&](const char* name) { return window->findDescendant(name)->activeSelf(); };
    EXPECT_FALSE(shown("_emptyInvites"));

    // Holding the answer for three seconds makes the difference visible: the two frames run after
    // the tap are far too short for it, so the row must have gone on the game's own account.
    standin().delay("clan_invite_reject", 3);
    tap("ClanInvitesWindow/_invites/_content/_row(Clone)/Fold");
    waitForInterface();
    tap("ClanInvitesWindow/_invites/_content/_row(Clone)/deny");
    runFrames(2);
    EXPECT_FALSE(showsText("Bilge Rats"));
    EXPECT_TRUE(shown("_emptyInvites"));
    // Lets the held answer out. The list is then checked a second time, because the answer could
    // otherwise bring back the row that was taken away early.
    standin().advance(3);
    waitUntil([&] { return standin().player("clan.invites.304.status") == "reject"; });
    waitUntil([&] { return !shown("_loading"); });
    waitForInterface();
    ASSERT_EQ(standin().requests("clan_invite_reject").size(), 1u);
    EXPECT_EQ(standin::textAt(standin().requests("clan_invite_reject")[0].body, "args.clan_id"), "304");
    EXPECT_FALSE(showsText("Bilge Rats"));
    EXPECT_TRUE(shown("_emptyInvites"));
    EXPECT_TRUE(standin().requests("clan_invite_apply").empty());
}

// Rows are reused as the list scrolls: one that showed a decided request must offer the menu of an open one again.
TEST_F(ClanJourney, ARowReusedForAnOpenRequestOffersItsMenuAgain) {
    startAs("veteran");
    standin().act("asked", [](standin::Call& call) {
        standin::Json requests = standin::Json::object();
        // Twelve askers fill more rows than the list needs to show at once. The first two, 2001
        // and 2002, are open and the ten others are decided, so scrolling down passes rows without
        // a menu.
        for (int asker = 2001; asker <= 2012; ++asker) {
            const std::string id = std::to_string(asker);
            requests[id] = {{"id", id},
                            {"type", "clan_join"},
                            {"status", asker <= 2002 ? "open" : "reject"},
                            {"user_id", asker},
                            {"created_at", call.now()}};
        }
        call.set("clan.requests", requests);
    });
    openOwnClan();
    openTab("Requests");
    for (int flick = 0; flick < 3; ++flick) {
        this->flick("ClanWindow/_requestView", {0, 1200});
        runSeconds(0.5f);
    }
    // Flicks back the same way, so that the rows at the start are filled again, perhaps by objects
    // that have just shown a decided request.
    for (int flick = 0; flick < 3; ++flick) {
        this->flick("ClanWindow/_requestView", {0, -1200});
        runSeconds(0.5f);
    }
    EXPECT_TRUE(rowOf("_requestView", "Red Marguerite")->findDescendant("clickElement")->activeInHierarchy());
    // The button has to work as well as show: accepting must make player 2001 a member.
    act("_requestView", "Red Marguerite", "accept");
    waitUntil([&] { return standin().player("clan.members.2001").is_object(); });
}

TEST_F(ClanJourney, ARefusedLoadOrFoundingHandsTheWindowBack) {
    tolerateErrors("non fatal server error occured");
    startAs("veteran");
    openOwnClan();
    standin().refuse("clan_get_candidates", "busy");
    // Waits for the loading sign by itself, so a refusal that left the sign on would already stop
    // the journey here.
    openTab("Recruits");
    EXPECT_FALSE(isLoading());
    standin().refuse("clan_get_profile", "busy", 1);
    openTab("Activity");
    EXPECT_FALSE(isLoading());
    tap("ClanWindow/_closeButton");
    waitUntil([&] { return topWindowName() != "ClanWindow"; });

    leaveAndNameANewClan("Reef Wardens");
    // The clan is named by now and the refusal is set before the payment, so it meets the founding
    // itself and not the preparation of the window.
    standin().refuse("clan_create", "busy");
    tap(objectAt("ClanCreateWindow")->getComponentInChildren<PayElement>()->object());
    waitUntil([&] { return showsText("The harbour master would not have it."); });
    waitForInterface();
    // Untouched pickers found the clan under the first shape, colour and emblem, and the last emblem colour.
    EXPECT_EQ(standin::textAt(standin().requests("clan_create").back().body, "args.avatar"), "shield;navy;anchor;bone");
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "ClanCreateWindow"; });
    EXPECT_FALSE(objectAt("ClanCreateWindow")->findDescendant("_loading")->activeSelf());
}

} // namespace
} // namespace tw

namespace tw {
namespace {

// The clan's windows wait under their loading sign for an answer that a server may run and lose with the connection
// up: a promotion, an invitation and a founding are each given up at the bound of a request, the player is offered the
// way back, and the clan comes back as the server has it.
TEST_F(ClanJourney, AnActionAnInvitationOrAFoundingWhoseAnswerIsLostIsGivenUpAndComesBackAsTheServerHasIt) {
    // The same limit is passed for each of the three losses: the longest that a window may wait
    // before the action is given up.
    constexpr float kMostSeconds = 31;
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    startAs("veteran");
    openOwnClan();
    standin().loseAnswer("clan_promote");
    act("_memberView", "Kelpie", "promoteRank");
    EXPECT_TRUE(isLoading());
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests("clan_promote").size(), 1u);
    // The server did carry out the promotion and only its answer was lost. The check is that the
    // rank has moved on from deckhand and that the game, after coming back, holds the same rank as
    // the server.
    const std::string promoted = standin().player("clan.members.2008.rank");
    EXPECT_NE(promoted, "clan_member");
    EXPECT_EQ(service<IGameModel>()->playerRaw()["clan"]["members"]["2008"]["rank"].stringOr(""), promoted);

    openOwnClan();
    openTab("Recruits");
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("clan_invite");
    act("_candidatesView", "Little Wren", "invite");
    EXPECT_TRUE(isLoading());
    comeBackAfterTheLoss(kMostSeconds);
    // Still one request after coming back: the invitation must not be sent again on its own.
    EXPECT_EQ(standin().requests("clan_invite").size(), 1u);

    leaveAndNameANewClan("Reef Wardens");
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("clan_create");
    tap(objectAt("ClanCreateWindow")->getComponentInChildren<PayElement>()->object());
    // The loss begins only when the server has the request. Coming back sooner would not be coming
    // back from a lost answer.
    waitUntil([&] { return !standin().requests("clan_create").empty(); });
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests("clan_create").size(), 1u);
    // The founding took effect although its answer was lost, so the player must come back as a
    // member of the new clan, under the name that he typed.
    EXPECT_TRUE(ClanGOHelper::isPlayerInClan());
    EXPECT_EQ(service<IGameModel>()->playerRaw()["clan"]["info"]["name"].stringOr(""), "Reef Wardens");
}

// A mate's request that the crew fills while the clan room is open leaves the room and the request list. The player
// is reading further up: the list does not jump back to its start, the newer messages stay where they are and the
// older ones close the gap.
TEST_F(ClanJourney, ARequestFilledWhileTheRoomIsOpenLeavesItAndTheRestStaysInPlace) {
    startAs("veteran");
    openClanChatAt("11");
    const std::vector<std::string> newer{"Two cards left in my chest.", "Bell Warden again tonight?"};
    // Has a mate write two messages, so that the room holds something newer than the request. The
    // texts are copied into the callback, which then does not lean on this function's variables.
    standin().act(
        "mates said",
        [newer](standin::Call& call) {
            // A reference, so that the messages are added to the room's own history and not only
            // to the news sent out.
            standin::Json& messages = call.notes()["chat"]["rooms"]["clan_302"]["messages"];
            standin::Json said = standin::Json::array();
            for (const std::string& text : newer) {
                messages.push_back({{"user_id", 2005}, {"date", call.now()}, {"message", text}});
                // The place of a message follows from its index in the history, a hundred to a
                // chunk, with chunks counted from 1 and places from 0. Index 205 gives chunk 3 and
                // place 5, and index 0 gives chunk 1 and place 0.
                const std::int64_t index = std::int64_t(messages.size()) - 1;
                said.push_back({{"user_id", 2005},
                                {"date", call.now()},
                                {"message", text},
                                {"room_id", "clan_302"},
                                {"chunk", index / 100 + 1},
                                {"chunk_ident", index % 100}});
            }
            call.push("new_message", standin::Service::Chat);
            call.member("rooms", {{"clan_302", {{"message", said}}}});
        },
        standin::Service::Chat);
    // Notes the upper edge of each shown message under its text. Two messages with the same text
    // would share one entry, so the texts compared below have to differ.
    const auto tops = [&] {
        std::map<std::string, float> shown;
        for (const Ref<ChatMessage>& item :
             objectAt("ChatWindow/_rectScroll")->getComponentsInChildren<ChatMessage>()) {
            if (item->object()->activeInHierarchy() && item->Data()) {
                shown[item->Data()->message] = item->rectTransform()->screenRect().yMax();
            }
        }
        return shown;
    };
    // Waits for the second of the two messages, which is written after the first.
    waitUntil([&] { return tops().contains(newer.back()); });
    drag("ChatWindow/_rectScroll/_scrollRect", {0, -120});
    runSeconds(1);
    // Looked up again after the drag, as the list may by now show the request in another item than
    // before.
    const Ref<ChatMessage> request = requestItem(objectAt("ChatWindow/_rectScroll"), "11");
    ASSERT_TRUE(request);
    const float requestTop = request->rectTransform()->screenRect().yMax();
    const std::map<std::string, float> before = tops();
    // At least one message on each side of the request must be in view. Without both, one half of
    // the comparison below would have nothing to measure.
    ASSERT_TRUE(before.contains(newer.front()) && before.contains("After supper."));

    standin().act("request filled", [](standin::Call& call) {
        call.merge("clan.requests.11", {{"id", "11"}, {"status", "apply"}, {"data", {{"count", 20}}}});
    });
    waitUntil([&] { return !requestItem(objectAt("ChatWindow/_rectScroll"), "11"); });
    runSeconds(1);
    const std::map<std::string, float> after = tops();
    // Positions grow upwards and older messages stand higher, so closing the gap lowers them: an
    // edge that goes from 500 to 420 gives a gap of 80.
    const float gap = before.at("After supper.") - after.at("After supper.");
    EXPECT_GT(gap, 0) << "the older messages close the gap";
    for (const auto& [text, top] : before) {
        // A message that is no longer shown has no second position, so it cannot be compared. The
        // last check on the newer message makes sure that not all of that side was skipped.
        if (!after.contains(text)) {
            continue;
        }
        const bool isNewer = top < requestTop;
        // With a gap of 80, a message that stood below the request must have moved by 0 and one
        // above it by 80, each to within 1.
        EXPECT_NEAR(before.at(text) - after.at(text), isNewer ? 0 : gap, 1) << text;
    }
    EXPECT_TRUE(after.contains(newer.front()));

    tap("ChatWindow/_chatFilterRequests");
    waitForInterface();
    runSeconds(0.5f);
    // The list of open requests is kept apart from the room, so it has to have dropped the filled
    // request too, and to say that it is empty.
    EXPECT_FALSE(requestItem(objectAt("ChatWindow/_requestRect"), "11"));
    EXPECT_TRUE(showsText("Nobody in the clan is asking for cards just now."));
}

} // namespace
} // namespace tw
