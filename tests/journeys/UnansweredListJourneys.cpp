// Windows that wait for a list from the chat or the user-info server: one that the server refuses, or loses with the
// connection up, stops the window's waiting within the time a player waits, says so where it was refused, and is asked
// for again when the player comes back to it. One that leaves a captain out, or holds values of the wrong kind, shows
// what it can, and the game goes on.
#include "game/chat/ChatMessage.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/events/ladder/LadderElements.h"
#include "game/gui/core/IGameEffects.h"
#include "standin/rules/Call.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kRefusedText[] = "That did not go through. Try again.";
/// The longest a list may keep its window waiting for an answer that will not come.
constexpr float kMostWaitSeconds = 25;

class UnansweredListJourney;

/// One list that does not come: the request whose answer is held back, and where the player waits for it.
struct UnansweredList {
    const char* name;
    const char* command;
    bool refused; ///< else lost by the server with the connection up
    /// Opens the window as a player does, with the answer already held back.
    void (*open)(UnansweredListJourney& journey);
    /// Whether the window still waits.
    bool (*waiting)(UnansweredListJourney& journey);
    /// Comes back to the list, which must be asked for again and shown this time.
    void (*again)(UnansweredListJourney& journey);
};

void PrintTo(const UnansweredList& list, std::ostream* out) {
    *out << list.name;
}

class UnansweredListJourney : public Journey, public testing::WithParamInterface<UnansweredList> {
public:
    UnansweredListJourney() { useProfile("veteran"); }

    bool spinning(const std::string& window) {
        const Ref<SceneObject> shown = objectAt(window);
        return shown->findDescendant("_loading")->activeInHierarchy();
    }

    void holdBack() {
        if (GetParam().refused) {
            standin().refuse(GetParam().command, "internal_error");
        } else {
            standin().loseAnswer(GetParam().command);
        }
    }

    void openRivalsProfile() {
        press("TransitionPanel/pvp");
        press("_subPanel/players_ladder");
        waitUntil([&] { return topWindowName() == "LadderWindow" && rivalRow(); });
        waitForInterface();
        holdBack();
        tap(rivalRow()->object());
    }

    /// A row below the podium of a captain other than the player.
    Ref<PlayerLadderElement> rivalRow() {
        const std::string own = service<IPlayerState>()->id();
        return SceneObject::findAllOfType<PlayerLadderElement>().find([&](const Ref<PlayerLadderElement>& row) {
            return row->object()->activeInHierarchy() && !row->object()->parent()->name().starts_with("Place") &&
                   !row->userId().empty() && row->userId() != own;
        });
    }

    void openChat() {
        holdBack();
        tap("_chatButton/_chatBtn");
        waitUntil([&] { return !topWindowName().empty(); });
    }

    void openClanSearch() {
        standin().act("left", [](standin::Call& call) {
            call.set("clan", {{"id", ""}, {"info", standin::Json::object()}});
        });
        settle();
        holdBack();
        press("TransitionPanel/clan");
        tap("_subPanel/clan_search");
        waitUntil([&] { return !topWindowName().empty(); });
    }

    int asked() { return int(standin().requests(GetParam().command).size()); }
};

TEST_P(UnansweredListJourney, StopsWaitingSaysWhyAndIsAskedForAgain) {
    const UnansweredList& list = GetParam();
    tolerateErrors("internal_error");
    tolerateErrors("given up");
    tolerateErrors("did not come");
    tolerateErrors("answered from the cache");
    start();
    list.open(*this);
    const int asks = asked();
    runSeconds(1);
    if (list.waiting(*this)) {
        EXPECT_THAT(InterfaceChecks::imagesWithoutAPicture(), testing::IsEmpty()) << "while it waits";
    }
    waitUntil([&] { return topWindowName() == "MessageBoxWindow" || !list.waiting(*this); }, kMostWaitSeconds);
    if (list.refused) {
        dismissRefusal(kRefusedText);
    } else if (topWindowName() == "MessageBoxWindow") {
        // A profile that never came cannot be shown, and says why, as a refused one does.
        dismissRefusal(kRefusedText);
    }
    waitForInterface();
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());

    list.again(*this);
    EXPECT_GT(asked(), asks) << "the list is asked for again";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UnansweredListJourney, testing::ValuesIn([] {
        const auto profileOpen = [](UnansweredListJourney& journey) { journey.openRivalsProfile(); };
        const auto profileWaiting = [](UnansweredListJourney& journey) {
            return journey.topWindowName() == "ProfileWindow" && journey.spinning("ProfileWindow");
        };
        const auto profileAgain = [](UnansweredListJourney& journey) {
            EXPECT_EQ(journey.topWindowName(), "LadderWindow") << "the log that could not be had closes";
            journey.tap(journey.rivalRow()->object());
            journey.waitUntil(
                [&] { return journey.topWindowName() == "ProfileWindow" && !journey.spinning("ProfileWindow"); });
        };
        const auto chatOpen = [](UnansweredListJourney& journey) { journey.openChat(); };
        const auto chatWaiting = [](UnansweredListJourney& journey) {
            return journey.topWindowName() == "ChatWindow" && journey.spinning("ChatWindow");
        };
        const auto chatAgain = [](UnansweredListJourney& journey) {
            ASSERT_EQ(journey.topWindowName(), "ChatWindow");
            journey.pressBack();
            journey.waitUntil([&] { return journey.topWindowName().empty(); });
            journey.waitForInterface();
            journey.tap("_chatButton/_chatBtn");
            journey.waitUntil([&] {
                return journey.topWindowName() == "ChatWindow" && !journey.spinning("ChatWindow") &&
                       !journey.objectAt("ChatWindow/_rectScroll")->getComponentsInChildren<ChatMessage>().empty();
            });
        };
        const auto searchOpen = [](UnansweredListJourney& journey) { journey.openClanSearch(); };
        const auto searchWaiting = [](UnansweredListJourney& journey) {
            return journey.topWindowName() == "ClanListWindow" && journey.spinning("ClanListWindow");
        };
        const auto searchAgain = [](UnansweredListJourney& journey) {
            journey.type("ClanListWindow/_clanNameInput", "Gulls");
            journey.pressEnter();
            journey.waitUntil([&] { return !journey.spinning("ClanListWindow"); });
        };
        return std::vector<UnansweredList>{
            {"ARefusedLog", "get_game_profile", true, profileOpen, profileWaiting, profileAgain},
            {"ALostLog", "get_game_profile", false, profileOpen, profileWaiting, profileAgain},
            {"ARefusedHistory", "get_history", true, chatOpen, chatWaiting, chatAgain},
            {"ALostHistory", "get_history", false, chatOpen, chatWaiting, chatAgain},
            {"ALostSearch", "clan_search", false, searchOpen, searchWaiting, searchAgain},
        };
    }()),
    [](const testing::TestParamInfo<UnansweredList>& info) { return std::string(info.param.name); });

// Other captains' records are no part of the player's state: a bad one neither starts the game again nor keeps a window
// waiting.
TEST_F(UnansweredListJourney, RecordsWithBadValuesOrLeftOutShowWhatTheyCanAndTheGameGoesOn) {
    tolerateErrors("Can't merge");
    tolerateErrors("Left out");
    start();
    standin().script(
        "user_ladder",
        [](standin::Call& call) {
            call.member("ladders", {{"user_ladder", {"2004", "2005", "gone"}}});
        },
        standin::Service::UserInfo);
    standin().script(
        "get_user_info",
        [](standin::Call& call) {
            call.member("users_info", {{"2004", {{"name", "Mad Dog Oriel"}, {"level", "ten"}}},
                                       {"2005", {{"name", "Sable"}, {"power", standin::Json::array()}}}});
        },
        standin::Service::UserInfo);
    press("TransitionPanel/pvp");
    press("_subPanel/players_ladder");
    waitUntil([&] { return topWindowName() == "LadderWindow" && !spinning("LadderWindow"); }, kMostWaitSeconds);
    waitForInterface();
    EXPECT_TRUE(showsText("Sable"));

    const auto rowOf = [](const std::string& id) {
        return SceneObject::findAllOfType<PlayerLadderElement>().find([&](const Ref<PlayerLadderElement>& row) {
            return row->object()->activeInHierarchy() && row->userId() == id;
        });
    };
    ASSERT_TRUE(rowOf("2004")) << "a captain with a bad value is still listed";
    standin().script(
        "get_game_profile",
        [](standin::Call& call) {
            call.member("user_game_profile",
                        {{"2004", {{"name", "Mad Dog Oriel"}, {"avatar", "ava_parrot"}, {"rating", -99999999999LL}}}});
        },
        standin::Service::UserInfo);
    tap(rowOf("2004")->object());
    waitUntil([&] { return topWindowName() == "ProfileWindow" && !spinning("ProfileWindow"); }, kMostWaitSeconds);
    waitForInterface();
    EXPECT_TRUE(showsText("Mad Dog Oriel"));
    runSeconds(3);
    EXPECT_EQ(standin().requests("game_start").size(), 1U) << "the game did not start again";
    EXPECT_EQ(topWindowName(), "ProfileWindow");
}

} // namespace
} // namespace tw
