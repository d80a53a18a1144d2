// The chat and user-info lines: one that loses its login at the start comes back, and the windows that wait on it fill
// once it has.
#include "game/chat/ChatMessage.h"
#include "game/chat/IChatModel.h"
#include "game/events/ladder/LadderElements.h"
#include "game/server/IServer.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Direction;
using standin::Service;

constexpr char kUnreachable[] = "Could not reach the server.";

class SideLineJourney : public Journey {
protected:
    SideLineJourney() { useProfile("veteran"); }

    bool chatShowsMessages() {
        return topWindowName() == "ChatWindow" && !objectAt("ChatWindow")->findDescendant("_loading")->activeSelf() &&
               !objectAt("ChatWindow/_rectScroll")->getComponentsInChildren<ChatMessage>().empty();
    }

    static List<Ref<PlayerLadderElement>> playerRows() {
        return SceneObject::findAllOfType<PlayerLadderElement>().filter([](const Ref<PlayerLadderElement>& row) {
            return row->object()->activeInHierarchy() && !row->userId().empty();
        });
    }
};

TEST_F(SideLineJourney, AChatWhoseLoginWasCutComesBackAndFills) {
    standin().cutAfter(Service::Chat, Direction::ToClient, 0, 2);
    start();
    EXPECT_FALSE(service<IServer>()->isServerActive(ServerType::Chat));
    tap("_chatButton/_chatBtn");
    runSeconds(1);
    saveShot("journey-sideline-chat-down");
    takeErrors();
    waitUntil([&] { return service<IChatModel>()->isAnyRooms(); }, 10);
    waitForInterface();
    tap("_chatButton/_chatBtn");
    waitUntil([&] { return chatShowsMessages(); });
    waitForInterface();
    saveShot("journey-sideline-chat-back");
}

// A ladder opened while its line is down waits for the line: one whose login was cut is back within seconds and fills
// the window without a word; one that stays down has the window say why, and the ladder still comes with the line.
TEST_F(SideLineJourney, ALadderWaitsForItsLineSaysWhyWhenItIsLateAndFillsWhenItComes) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "down" : "cut");
        if (late) {
            closeClient();
            standin().setDown(Service::UserInfo);
        } else {
            standin().cutAfter(Service::UserInfo, Direction::FromClient, 0);
        }
        start();
        EXPECT_FALSE(service<IServer>()->isServerActive(ServerType::UserInfo));
        press("TransitionPanel/pvp");
        press("_subPanel/players_ladder");
        waitUntil([&] { return topWindowName() == "LadderWindow"; });
        takeErrors();
        if (late) {
            waitUntil([&] { return showsText(kUnreachable); }, 25);
            waitForInterface();
            saveShot("journey-sideline-ladder-late");
            tap("MessageBoxWindow/okButton");
            standin().setDown(Service::UserInfo, false);
        }
        waitUntil([&] { return !playerRows().empty(); }, 15);
        waitForInterface();
        EXPECT_EQ(topWindowName(), "LadderWindow") << "no word when the line came back in time";
        saveShot(late ? "journey-sideline-ladder-back" : "journey-sideline-ladder-cut");
        takeErrors();
    }
}

} // namespace
} // namespace tw
