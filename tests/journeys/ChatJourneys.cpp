#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/chat/ChatMessage.h"
#include "game/chat/IChatModel.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/chat/windows/ChatToggle.h"
#include "game/chat/windows/ChatWindow.h"
#include "game/chat/windows/PinnedMessage.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"
#include "support/engine/TapPoint.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using testing::ElementsAre;

constexpr char kClanRoom[] = "clan_302";

class ChatJourney : public Journey {
protected:
    explicit ChatJourney(const EngineTestOptions& screen = {}) : Journey(screen) {}

    void openChat() {
        tap("_chatButton/_chatBtn");
        waitUntil([&] { return topWindowName() == "ChatWindow" && !loading(); });
        waitForInterface();
    }

    Ref<ChatWindow> window() const { return topWindow<ChatWindow>(); }
    bool loading() const { return objectAt("ChatWindow")->findDescendant("_loading")->activeSelf(); }

    /// The ids of the room tabs, left to right.
    List<std::string> tabs() const {
        List<std::string> ids;
        for (const Ref<SceneObject>& child : objectAt("ChatWindow/_roomsGO")->children()) {
            if (const Ref<ChatToggle> tab = child->getComponent<ChatToggle>(); tab && child->activeSelf()) {
                ids.push_back(tab->id());
            }
        }
        return ids;
    }

    void openRoom(const std::string& roomId) {
        if (window()->currentChannel() != roomId) {
            tap("ChatWindow/Room_" + roomId);
        }
        waitUntil([&] { return window()->currentChannel() == roomId && !loading(); });
        runSeconds(1);
        waitForInterface();
    }

    /// The shown item of the message with that text, if any.
    Ref<ChatMessage> itemWith(const std::string& text) const {
        for (const Ref<ChatMessage>& item :
             objectAt("ChatWindow/_rectScroll")->getComponentsInChildren<ChatMessage>()) {
            if (item->object()->activeInHierarchy() && item->Data() && item->Data()->message == text) {
                return item;
            }
        }
        return {};
    }

    int requestsOf(const std::string& command) { return int(standin().requests(command).size()); }

    bool tabBadged(const std::string& roomId) const {
        const Ref<ChatToggle> tab =
            window()->rooms().find([&](const Ref<ChatToggle>& held) { return held->id() == roomId; });
        const List<Ref<NotificationWidget>> badges = tab->object()->getComponentsInChildren<NotificationWidget>();
        return badges.any([](const Ref<NotificationWidget>& badge) { return badge->object()->activeInHierarchy(); });
    }

    int historyRequests(const std::string& roomId, int chunk) {
        int count = 0;
        for (const standin::Request& request : standin().requests("get_history")) {
            const bool matches = standin::textAt(request.body, "room_id") == roomId &&
                                 standin::numberAt(request.body, "chunk_id") == chunk;
            count += matches ? 1 : 0;
        }
        return count;
    }

    /// Through the window's own field and the device keyboard's done key.
    void write(const std::string& text) {
        type("ChatWindow/_messageInput", text);
        pressEnter();
        waitUntil([&] { return bool(itemWith(text)); });
        runSeconds(1);
    }

    /// Writes messages of 500 and 2,000 characters: each wraps, and its bubble holds every line.
    void expectLongMessagesHeld() {
        for (const int length : {500, 2000}) {
            SCOPED_TRACE(length);
            std::string longText;
            while (text::length(longText) < length) {
                longText += "The tide turns twice before the bell. ";
            }
            longText = text::substring(longText, 0, length);
            write(longText);
            const Ref<ChatMessage> item = itemWith(longText);
            const Ref<Text> label = item->object()->findDescendant("_mainText")->getComponent<Text>();
            EXPECT_GT(label->preferredHeight(), 4 * ChatMessage::LineHeight) << "it wraps";
            EXPECT_GE(label->rectTransform()->rect().height + 1, label->preferredHeight()) << "and is not clipped";
            const Rect bubble = item->object()->getComponent<RectTransform>()->screenRect();
            const Rect text = label->rectTransform()->screenRect();
            EXPECT_LE(bubble.yMin(), text.yMin() + 1) << "the bubble holds the last line";
            EXPECT_GE(bubble.yMax() + 1, text.yMax());
            EXPECT_THAT(overflowingLabels(), testing::IsEmpty());
            saveShot(format("ChatLongMessage{0}", length));
        }
    }

    /// Pushes messages of the usual writer to the global room, each a date and a text, as the server would.
    void pushToGlobal(const std::vector<std::pair<standin::Json, std::string>>& said) {
        standin().act("messages said", [said](standin::Call& call) {
            const standin::Json& messages = call.notes()["chat"]["rooms"]["global"]["messages"];
            standin::Json shown = standin::Json::array();
            for (const auto& [date, text] : said) {
                const std::int64_t index = std::int64_t(messages.size() + shown.size());
                shown.push_back({{"user_id", messages.back()["user_id"]},
                                 {"date", date},
                                 {"message", text},
                                 {"room_id", "global"},
                                 {"chunk", index / 100 + 1},
                                 {"chunk_ident", index % 100}});
            }
            call.push("new_message", standin::Service::Chat);
            call.member("rooms", {{"global", {{"message", shown}}}});
        });
    }

    /// A tap on the writer's card opens the writer's profile over the chat; its private-chat button opens the room.
    void openPrivateRoomThroughTheCardOf(const std::string& text) {
        const Ref<ChatWindow> chat = window();
        const std::string shownRoom = chat->currentChannel();
        tap(itemWith(text)->object()->findDescendant("avatar"));
        waitUntil([&] { return topWindowName() == "ProfileWindow"; });
        waitForInterface();
        EXPECT_EQ(chat->currentChannel(), shownRoom) << "the card opened no room by itself";
        tap("ProfileWindow/_privateChatButton");
        waitUntil([&] {
            return topWindowName() == "ChatWindow" && window()->currentChannel().starts_with("private_") && !loading();
        });
        waitForInterface();
    }

    /// Drags the list down until the older chunk has been asked for.
    void scrollToTheStart() {
        const int before = requestsOf("get_history");
        for (int attempt = 0; attempt < 40 && requestsOf("get_history") == before; ++attempt) {
            flick("ChatWindow/_rectScroll/_scrollRect", {0, -1400});
            runSeconds(0.5f);
        }
    }
};

TEST_F(ChatJourney, TheLeaderWritesInTheClanRoomReadsBackAndPinsTheOwnMessage) {
    startAs("veteran");
    openChat();
    // The global and region rooms start muted, so they stand after the clan.
    EXPECT_THAT(tabs(), ElementsAre(kClanRoom, "global", "region_WW"));

    openRoom(kClanRoom);
    EXPECT_EQ(historyRequests(kClanRoom, 2), 1);
    // Here a writer's card names his rank in the clan.
    const Ref<SceneObject> rank = itemWith("After supper.")->object()->findDescendant("rank");
    EXPECT_TRUE(rank->activeInHierarchy());
    EXPECT_EQ(rank->getComponent<Text>()->text(), "Officer");

    const std::string text = "Bell Warden at eight bells. Bring powder.";
    write(text);
    EXPECT_EQ(requestsOf("send_message"), 1);
    const Ref<ChatMessage> own = itemWith(text);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isOurMsg());
    // A message of the last hour tells how long ago it came; an older one, its date.
    const auto timeOf = [&](const Ref<ChatMessage>& item) {
        return item->object()->findDescendant("_time")->getComponent<Text>()->text();
    };
    EXPECT_EQ(timeOf(own), "just now");
    runSeconds(150);
    EXPECT_EQ(timeOf(itemWith(text)), "2m ago");
    const Rect area = own->object()->findDescendant("_messageArea")->getComponent<RectTransform>()->screenRect();
    const Rect row = own->rectTransform()->screenRect();
    EXPECT_GT(area.xMin() - row.xMin(), row.xMax() - area.xMax()) << "the player's own message stands on the right";

    scrollToTheStart();
    EXPECT_EQ(historyRequests(kClanRoom, 1), 1);

    // Back to the newest message, which only the leader may pin.
    for (int attempt = 0; attempt < 40 && !itemWith(text); ++attempt) {
        flick("ChatWindow/_rectScroll/_scrollRect", {0, 1400});
        runSeconds(0.5f);
    }
    runSeconds(1);
    tap(itemWith(text)->object()->findDescendant("_messageButton"));
    waitForInterface();
    saveShot("ChatOwnMessageMenu");
    tap(itemWith(text)->object()->findDescendant("_pinButton"));
    waitUntil([&] { return objectAt("ChatWindow/_pinnedMessage")->findDescendant("rect")->activeInHierarchy(); });
    EXPECT_EQ(requestsOf("clan_pin_message"), 1);
    EXPECT_EQ(textAt("ChatWindow/_pinnedMessage/rect/pinnedText"), text);
    saveShot("ChatClanPinned");
    // Both lists make room for the pin, the requests too.
    const Rect pin = objectAt("ChatWindow/_pinnedMessage/rect")->getComponent<RectTransform>()->screenRect();
    for (const char* list : {"_rectScroll", "_requestRect"}) {
        const Rect area = objectAt(std::string("ChatWindow/") + list)->getComponent<RectTransform>()->screenRect();
        EXPECT_LE(area.yMax(), pin.yMin() + 1) << list;
    }

    tap("ChatWindow/_closeButton");
    waitUntil([&] { return topWindowName() != "ChatWindow"; });
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    waitUntil([&] { return storage->fileExists("localsave/storage_chat"); });
    const std::optional<std::string> saved = storage->readText("localsave/storage_chat");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find(std::string("\"last_channel\":\"") + kClanRoom), std::string::npos) << *saved;
}

// The write button brings up the keyboard's entry bar: its send button and its done key both post what was typed,
// the back key puts it away unsent, and it goes the moment the chat starts closing.
// A pin that the server refuses is told, and nothing is pinned.
TEST_F(ChatJourney, APinThatTheServerRefusesIsTold) {
    tolerateErrors("non fatal server error occured 'busy'");
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    const std::string text = "Bell Warden at eight bells.";
    write(text);
    standin().refuse("clan_pin_message", "busy");
    tap(itemWith(text)->object()->findDescendant("_messageButton"));
    waitForInterface();
    tap(itemWith(text)->object()->findDescendant("_pinButton"));
    dismissRefusal();
    EXPECT_FALSE(objectAt("ChatWindow/_pinnedMessage")->findDescendant("rect")->activeInHierarchy());
}

TEST_F(ChatJourney, TheWriteButtonsKeyboardSendsToTheRoomAndGoesWithTheChat) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    const Ref<SceneObject> keyboard = objectAt("ChatWindow")->findDescendant("_customKeyb");
    ASSERT_TRUE(keyboard);
    const auto shown = [&] { return keyboard && keyboard->activeInHierarchy(); };
    EXPECT_FALSE(shown());

    const std::string sentByButton = "Powder is dry, casks are sealed.";
    tap("ChatWindow/_writeMessageBtn");
    ASSERT_TRUE(shown());
    type("ChatWindow/_customKeyb/testNativeEdit", sentByButton);
    saveShot("ChatKeyboard");
    tap("ChatWindow/_customKeyb/_sendMessageBtn");
    waitUntil([&] { return bool(itemWith(sentByButton)); });
    EXPECT_FALSE(shown());
    EXPECT_EQ(requestsOf("send_message"), 1);

    const std::string sentByDone = "Weighing anchor at dawn.";
    tap("ChatWindow/_writeMessageBtn");
    type("ChatWindow/_customKeyb/testNativeEdit", sentByDone);
    pressEnter();
    waitUntil([&] { return bool(itemWith(sentByDone)); });
    EXPECT_FALSE(shown());
    EXPECT_EQ(requestsOf("send_message"), 2) << "one send for each, though the keyboard was shown twice";

    tap("ChatWindow/_writeMessageBtn");
    type("ChatWindow/_customKeyb/testNativeEdit", "Never mind.");
    pressBack();
    EXPECT_FALSE(shown());
    EXPECT_EQ(topWindowName(), "ChatWindow") << "the back key closed the keyboard, not the chat";
    runSeconds(1);
    EXPECT_EQ(requestsOf("send_message"), 2);

    tap("ChatWindow/_writeMessageBtn");
    ASSERT_TRUE(shown());
    tap("ChatWindow/_closeButton");
    runFrames(1);
    EXPECT_FALSE(shown()) << "hidden as the chat starts closing";
    waitUntil([&] { return topWindowName() != "ChatWindow"; });
    EXPECT_FALSE(shown());
}

// The pin's button that takes it down follows the player's rank while the chat stays open.
TEST_F(ChatJourney, TheUnpinButtonFollowsARankChangedWhileTheChatIsOpen) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    const std::string text = "Muster at the north pier.";
    write(text);
    tap(itemWith(text)->object()->findDescendant("_messageButton"));
    waitForInterface();
    tap(itemWith(text)->object()->findDescendant("_pinButton"));
    waitUntil([&] { return objectAt("ChatWindow/_pinnedMessage")->findDescendant("rect")->activeInHierarchy(); });
    const Ref<PinnedMessage> pin = objectAt("ChatWindow/_pinnedMessage")->getComponent<PinnedMessage>();
    const auto unpinShown = [&] { return pin->object()->findDescendant("unpinButton")->activeInHierarchy(); };

    const auto setRank = [&](const std::string& rank) {
        standin().act("rank " + rank,
                      [rank](standin::Call& call) { call.set("clan.members." + call.userId() + ".rank", rank); });
        runSeconds(1);
    };
    struct Case {
        const char* rank;
        bool mayUnpin;
    };
    for (const Case& step : {Case{"clan_member", false}, Case{"clan_first_assistant", true}}) {
        SCOPED_TRACE(step.rank);
        setRank(step.rank);
        tap("ChatWindow/_pinnedMessage/rect");
        waitForInterface();
        ASSERT_TRUE(pin->isExpanded());
        EXPECT_EQ(unpinShown(), step.mayUnpin);
        tap("ChatWindow/_pinnedMessage/rect");
        waitForInterface();
        EXPECT_FALSE(unpinShown()) << "folded, the pin shows no button";
    }
}

// A line typed in the room's own field and then Write: the bar that comes up holds that line, and its send posts it.
// A line the bar gives up goes back to the room's field.
TEST_F(ChatJourney, WriteCarriesTheLineTypedInTheRoomAndNothingTypedIsLost) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    const auto fieldText = [&](const std::string& path) {
        return std::string(objectAt(path)->getComponent<InputField>()->text());
    };
    const std::string typed = "Two casks of rum to the flagship.";
    type("ChatWindow/_messageInput", typed);
    tap("ChatWindow/_writeMessageBtn");
    waitForInterface();
    saveShot("ChatWriteAfterTyping");
    EXPECT_EQ(fieldText("ChatWindow/_customKeyb/testNativeEdit"), typed) << "the bar holds what was typed";
    tap("ChatWindow/_customKeyb/_sendMessageBtn");
    waitUntil([&] { return bool(itemWith(typed)); });
    EXPECT_EQ(requestsOf("send_message"), 1);
    EXPECT_EQ(fieldText("ChatWindow/_messageInput"), "") << "sent, so gone from the room's field";

    const std::string draft = "Half a thought";
    type("ChatWindow/_messageInput", draft);
    tap("ChatWindow/_writeMessageBtn");
    pressBack();
    EXPECT_EQ(fieldText("ChatWindow/_messageInput"), draft);
    tap("ChatWindow/_writeMessageBtn");
    EXPECT_EQ(fieldText("ChatWindow/_customKeyb/testNativeEdit"), draft);
    runSeconds(1);
    EXPECT_EQ(requestsOf("send_message"), 1);
}

// A line that the chat server refuses is told, and goes back into the field to be sent again.
TEST_F(ChatJourney, ALineThatTheServerRefusesIsToldAndKeptToBeSentAgain) {
    tolerateErrors("non fatal server error occured 'busy'");
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    const std::string line = "Fair winds to the Bilge Rats.";
    standin().refuse("send_message", "busy");
    type("ChatWindow/_messageInput", line);
    pressEnter();
    dismissRefusal();
    EXPECT_FALSE(itemWith(line));
    EXPECT_EQ(std::string(objectAt("ChatWindow/_messageInput")->getComponent<InputField>()->text()), line);
    tap("ChatWindow/_writeMessageBtn");
    waitForInterface();
    tap("ChatWindow/_customKeyb/_sendMessageBtn");
    waitUntil([&] { return bool(itemWith(line)); });
    EXPECT_EQ(requestsOf("send_message"), 2);
}

// A fatal refusal of a line has the game's own dialog, which starts the game again, and no box of its own over it.
TEST_F(ChatJourney, AFatalRefusalOfALineShowsTheFatalDialogAlone) {
    tolerateErrors("non fatal server error");
    tolerateErrors("Connection closed");
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    standin().refuse("send_message", "@hold_flooded");
    type("ChatWindow/_messageInput", "Fair winds.");
    pressEnter();
    waitUntil([&] { return showsText("Could not reach the server."); });
    runSeconds(2);
    EXPECT_EQ(SceneObject::findAllOfType<MessageBoxWindow>().count(), 1);
    EXPECT_FALSE(showsText("That did not go through. Try again."));
}

// The clan's filter fades the messages out for its requests and back; the list left out takes no touch, and one
// over the other lets touches through to it. Closing empties both lists as the window fades away.
TEST_F(ChatJourney, TheListLeftOutTakesNoTouchAndClosingEmptiesBothLists) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    const Ref<ChatWindow> chat = window();
    const auto shownItems = [&](const Ref<ChatView>& list) {
        int shown = 0;
        for (const Ref<ChatMessage>& item : list->object()->getComponentsInChildren<ChatMessage>()) {
            shown += item->object()->activeInHierarchy() && item->Data() ? 1 : 0;
        }
        return shown;
    };
    const auto reachable = [&](const Ref<ChatMessage>& item) {
        return item && tapPoint(item->object()->findDescendant("_messageButton")).has_value();
    };
    const Ref<ChatMessage> message = itemWith("After supper.");
    ASSERT_TRUE(reachable(message));

    tap("ChatWindow/_chatFilterRequests");
    waitUntil([&] { return shownItems(chat->requestView()) > 0; });
    runSeconds(0.5f);
    EXPECT_FALSE(showsText("After supper."));
    EXPECT_FALSE(reachable(message)) << "the messages are faded out";

    tap("ChatWindow/_chatFilterGeneral");
    runFrames(1);
    EXPECT_TRUE(showsText("After supper.")) << "kept, not made anew";
    EXPECT_TRUE(reachable(message)) << "through the faded requests";
    tap(message->object()->findDescendant("_messageButton"));
    waitUntil([&] { return message->object()->findDescendant("_reportButton")->activeInHierarchy(); }, 5);

    // A change of the rooms while the requests are read leaves them in sight.
    tap("ChatWindow/_chatFilterRequests");
    waitUntil([&] { return chat->currentType() == ChatType::Request; });
    service<IChatModel>()->createPrivateRoom("2002");
    waitUntil([&] { return tabs().size() == 4; });
    runSeconds(1);
    EXPECT_EQ(chat->currentType(), ChatType::Request) << "the rooms update kept the request list";
    EXPECT_FALSE(showsText("After supper."));
    tap("ChatWindow/_chatFilterGeneral");

    tap("ChatWindow/_closeButton");
    runFrames(1);
    ASSERT_TRUE(chat && chat->object()->activeSelf()) << "still fading away";
    EXPECT_EQ(shownItems(chat->chatView()), 0);
    EXPECT_EQ(shownItems(chat->requestView()), 0);
    waitUntil([&] { return !chat; });
}

// A room that is neither shown nor muted badges its tab when someone writes there; a muted one does not. The chat
// pauses the game behind it, and what the player reads there still counts as read.
TEST_F(ChatJourney, AnUnmutedRoomBadgesItsTabWhenSomeoneWritesThereAndReadingClearsIt) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    waitUntil([&] { return !tabBadged(kClanRoom); }, 5);
    openRoom("global");
    tap("ChatWindow/_muteChanelBtn");
    openRoom(kClanRoom);
    EXPECT_FALSE(tabBadged("global"));
    EXPECT_FALSE(tabBadged("region_WW"));
    standin().advance(150);
    waitUntil([&] { return tabBadged("global"); });
    EXPECT_FALSE(tabBadged("region_WW"));
    runSeconds(1);
    saveShot("ChatTabBadge");
}

// A message's menu left open while the player switches to a private room still reports the message it was opened on,
// in that message's own room.
TEST_F(ChatJourney, AMenuLeftOpenAsAPrivateRoomOpensReportsItsMessageInItsOwnRoom) {
    startAs("veteran");
    openChat();
    openRoom("global");
    const std::string privateRoom = "private_1001_2001";
    openPrivateRoomThroughTheCardOf("Buy a better sloop.");
    EXPECT_EQ(window()->currentChannel(), privateRoom);
    openRoom("global");

    const Ref<ChatMessage> asked = itemWith("How do I stop my sloop from leaking?");
    tap(asked->object()->findDescendant("_messageButton"));
    waitUntil([&] { return asked->object()->findDescendant("_reportButton")->activeInHierarchy(); }, 5);
    // Her tab switches to the room with her, whose history is slow to come: the global room's messages stay, and
    // the menu with them.
    standin().delay("get_history", 5);
    tap("ChatWindow/Room_" + privateRoom);
    waitUntil([&] { return window()->currentChannel() == privateRoom; });
    ASSERT_TRUE(asked && tapPoint(asked->object()->findDescendant("_reportButton")).has_value());
    tap(asked->object()->findDescendant("_reportButton"));
    waitUntil([&] { return requestsOf("report_chat_message") == 1; });
    const standin::Request report = standin().requests("report_chat_message").front();
    EXPECT_EQ(report.body.at("room_id"), "global");
    EXPECT_EQ(report.error, "");
}

TEST_F(ChatJourney, AReportTurnsTheCountRedAndAWritersCardLeadsThroughHerProfileToAPrivateRoomThatIsBlockedAndLeft) {
    startAs("veteran");
    openChat();
    openRoom("global");

    // Red Marguerite's advice is reported; the count beside it turns red, as the report is the player's own.
    const std::string advice = "Buy a better sloop.";
    tap(itemWith(advice)->object()->findDescendant("_messageButton"));
    waitForInterface();
    tap(itemWith(advice)->object()->findDescendant("_reportButton"));
    waitUntil([&] { return itemWith(advice)->object()->findDescendant("_alreadyReported")->activeSelf(); });
    EXPECT_EQ(requestsOf("report_chat_message"), 1);
    const Ref<Text> count = itemWith(advice)->object()->findDescendant("_reportCount")->getComponent<Text>();
    EXPECT_EQ(count->text(), "1");
    EXPECT_EQ(count->color(), GUIConstant::ColorMyReportRed);

    // Her card opens her profile, as a player's card does anywhere, and no room by itself. The profile's button opens
    // a private room with her, in a tab of its own, whose card of her is asked for afresh.
    const int lookedUp = requestsOf("get_user_info");
    openPrivateRoomThroughTheCardOf(advice);
    const std::string privateRoom = "private_1001_2001";
    EXPECT_EQ(window()->currentChannel(), privateRoom);
    EXPECT_EQ(requestsOf("create_private_room"), 1);
    EXPECT_GT(requestsOf("get_user_info"), lookedUp);
    EXPECT_THAT(tabs(), ElementsAre(kClanRoom, "global", "region_WW", privateRoom));
    runSeconds(1);
    waitForInterface();
    saveShot("ChatPrivateRoom");
    // Her tab shows her card, and a tap on it comes back to her room.
    const Ref<ChatToggle> herTab = window()->rooms().find([&](const auto& room) { return room->id() == privateRoom; });
    const Ref<ProfileView> card = herTab->object()->findDescendant("_profile")->getComponent<ProfileView>();
    EXPECT_TRUE(card->object()->activeInHierarchy());
    EXPECT_EQ(card->userId(), 2001);
    openRoom("global");
    tap(card->object());
    waitUntil([&] { return window()->currentChannel() == privateRoom && !loading(); });

    const auto blockIcon = [&] {
        const Ref<ChatToggle> tab = window()->rooms().find([&](const auto& room) { return room->id() == privateRoom; });
        return tab->object()->findDescendant("_block");
    };
    tap("ChatWindow/_mutePlayerBtn");
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return requestsOf("ban_user_on_chat") == 1 && blockIcon()->activeSelf(); });
    runSeconds(1);
    EXPECT_TRUE(blockIcon()->activeSelf());

    tap("ChatWindow/_mutePlayerBtn");
    waitUntil([&] { return requestsOf("unban_user_on_chat") == 1; });
    runSeconds(1);
    EXPECT_FALSE(blockIcon()->activeSelf());

    // OK blocks her for the settings' short time, the warning's other button for their long one.
    tap("ChatWindow/_mutePlayerBtn");
    waitForInterface();
    tap("SimpleWarningWindow/additionalButton");
    waitUntil([&] { return requestsOf("ban_user_on_chat") == 2 && blockIcon()->activeSelf(); });
    const List<standin::Request> blocks = standin().requests("ban_user_on_chat");
    EXPECT_EQ(standin::numberAt(blocks[0].body, "duration"), 3600);
    EXPECT_EQ(standin::numberAt(blocks[1].body, "duration"), 2592000);
    tap("ChatWindow/_mutePlayerBtn");
    waitUntil([&] { return requestsOf("unban_user_on_chat") == 2 && !blockIcon()->activeSelf(); });

    tap("ChatWindow/_leaveBtn");
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return tabs().size() == 3; });
    EXPECT_EQ(requestsOf("leave_private_room"), 1);
    EXPECT_THAT(tabs(), ElementsAre(kClanRoom, "global", "region_WW"));
    EXPECT_EQ(topWindowName(), "ChatWindow");
}

// A new private room starts empty and says so; once the player has written there, blocking her for good keeps his
// message in sight with nothing drawn over it, and the question's buttons stand inside its frame.
TEST_F(ChatJourney, BlockingForGoodInARoomThePlayerWroteInShowsHisMessageAndTheQuestionHoldsItsButtons) {
    startAs("veteran");
    IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(2001);
    const std::string privateRoom = "private_1001_2001";
    waitUntil([&] { return topWindowName() == "ChatWindow" && window()->currentChannel() == privateRoom; });
    const auto emptyNoticeShown = [&] { return showsText("Nobody has written here yet. Be the first!"); };
    waitUntil(emptyNoticeShown);

    const std::string text = "Fair winds, Marguerite.";
    write(text);
    EXPECT_FALSE(emptyNoticeShown());

    tap("ChatWindow/_mutePlayerBtn");
    waitForInterface();
    saveShot("ChatBlockQuestion");
    const Rect frame = RectTransform::of(objectAt("SimpleWarningWindow/Frame"))->screenRect();
    for (const char* button : {"cancelButton", "okButton"}) {
        const Rect shown = RectTransform::of(objectAt("SimpleWarningWindow")->findDescendant(button))->screenRect();
        EXPECT_EQ(frame.intersection(shown), shown) << button << " stands out of the question's frame";
    }
    const Ref<SceneObject> forGood = objectAt("SimpleWarningWindow/additionalButton");
    EXPECT_EQ(frame.intersection(RectTransform::of(forGood)->screenRect()), RectTransform::of(forGood)->screenRect());
    EXPECT_THAT(InterfaceChecks::faultsShown(*this), testing::IsEmpty());
    tap(forGood);
    waitUntil([&] { return requestsOf("ban_user_on_chat") == 1; });
    runSeconds(2);
    waitForInterface();
    saveShot("ChatBlockedForGood");
    EXPECT_TRUE(itemWith(text));
    EXPECT_FALSE(emptyNoticeShown()) << "the room holds the player's message";
}

// A block that the chat server refuses is told, and the room shows its partner unblocked again, as the server has him.
TEST_F(ChatJourney, ABlockThatTheServerRefusesIsToldAndTheRoomShowsThePartnerUnblocked) {
    tolerateErrors("non fatal server error occured 'busy'");
    startAs("veteran");
    IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(2001);
    const std::string privateRoom = "private_1001_2001";
    waitUntil([&] { return topWindowName() == "ChatWindow" && window()->currentChannel() == privateRoom; });
    waitForInterface();
    const std::string unblocked = textAt("ChatWindow/_mutePlayerBtn");
    standin().refuse("ban_user_on_chat", "busy");
    tap("ChatWindow/_mutePlayerBtn");
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    dismissRefusal();
    EXPECT_EQ(textAt("ChatWindow/_mutePlayerBtn"), unblocked);
    EXPECT_FALSE(
        window()->rooms().find([&](const Ref<ChatToggle>& tab) { return tab->id() == privateRoom; })->isMute());
}

TEST_F(ChatJourney, ABanLocksWritingAndTellsHowLongItHasLeft) {
    startAs("veteran");
    standin().act("silenced", [](standin::Call& call) {
        standin::Json& rooms = call.notes()["chat"]["rooms"];
        rooms["global"]["bans"][call.userId()] = {{"expired_at", call.now() + 3 * 3600}, {"reason", "spam"}};
        rooms["region_WW"]["bans"][call.userId()] = {{"expired_at", call.now() + 50 * 3600}, {"reason", "spam"}};
    });
    relaunch();
    openChat();
    // The keyboard is up in the clan's room; it goes when the player switches to a room where he may not write.
    openRoom(kClanRoom);
    tap("ChatWindow/_writeMessageBtn");
    const Ref<SceneObject> keyboard = objectAt("ChatWindow")->findDescendant("_customKeyb");
    ASSERT_TRUE(keyboard->activeSelf());
    openRoom("global");
    EXPECT_FALSE(keyboard->activeSelf());

    const auto writeButtonLook = [&] {
        return objectAt("ChatWindow/_writeMessageBtn")->getComponent<Button>()->targetGraphic().as<Image>()->sprite();
    };

    // Under a day the time left counts down by the second; beyond it, it is said in days.
    for (const auto& [room, left] :
         {std::pair{"global", "for another 02:59:"}, std::pair{"region_WW", "for another 2 d"}}) {
        SCOPED_TRACE(room);
        openRoom(room);
        EXPECT_EQ(writeButtonLook(), GUIConstant::ButtonLocked());
        tap("ChatWindow/_writeMessageBtn");
        waitUntil([&] { return showsText(left); });
        EXPECT_FALSE(objectAt("ChatWindow/_messageInput")->getComponent<InputField>()->isFocused());
        EXPECT_FALSE(keyboard->activeSelf()) << "no keyboard comes up to write with";
        saveShot(format("ChatBanned_{0}", room));
    }
    // The clan's room has no ban, and its button looks as it always does.
    openRoom(kClanRoom);
    EXPECT_NE(writeButtonLook(), GUIConstant::ButtonLocked());
}

// A private room that the chat server will not open is told, and no later change of the rooms opens the chat unasked.
TEST_F(ChatJourney, APrivateRoomThatTheServerWillNotOpenIsToldAndOpensNothingLater) {
    tolerateErrors("non fatal server error occured 'busy'");
    startAs("veteran");
    standin().refuse("create_private_room", "busy");
    IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(2006);
    dismissRefusal();
    service<IChatModel>()->createPrivateRoom("2005");
    waitUntil([&] { return service<IChatModel>()->getRoomInfoByUserID(2005) != nullptr; });
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "");
    IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(2006);
    waitUntil([&] { return topWindowName() == "ChatWindow" && window()->currentChannel() == "private_1001_2006"; });
}

TEST_F(ChatJourney, ManyRoomsScrollTheirTabsAndTheOneOnStaysInSight) {
    startAs("veteran");
    const List<std::string> partners{"2001", "2002", "2003", "2004", "2005", "2006"};
    for (const std::string& partner : partners) {
        service<IChatModel>()->createPrivateRoom(partner);
    }
    waitUntil([&] { return service<IChatModel>()->getChatRooms().size() == 3 + partners.size(); });
    IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(2006);
    waitUntil([&] { return topWindowName() == "ChatWindow" && window()->currentChannel() == "private_1001_2006"; });
    runSeconds(1);
    waitForInterface();
    saveShot("ChatManyRooms");

    const Rect row = objectAt("ChatWindow/_menuScroll")->getComponent<RectTransform>()->screenRect();
    const Ref<ChatToggle> on = window()->rooms().find([](const auto& tab) { return tab->isOn(); });
    const Rect tab = on->object()->getComponent<RectTransform>()->screenRect();
    EXPECT_GE(tab.xMin() + 1, row.xMin());
    EXPECT_LE(tab.xMax(), row.xMax() + 1);
    EXPECT_GT(objectAt("ChatWindow/_roomsGO")->getComponent<RectTransform>()->rect().width, row.width)
        << "the row is wider than the window, so it scrolls";
}

// The chat server's notice of a ban names the captain, whose name the users cache brings after the notice is shown.
TEST_F(ChatJourney, ABanNoticeNamesTheCaptainOnceHisCardArrives) {
    startAs("veteran");
    openChat();
    openRoom("global");
    standin().act("a ban notice", [](standin::Call& call) {
        standin::Json& messages = call.notes()["chat"]["rooms"]["global"]["messages"];
        messages.push_back({{"user_id", 0}, {"date", call.now()}, {"message", "ban&5000%3600"}, {"type", "service"}});
        const std::int64_t index = std::int64_t(messages.size()) - 1;
        standin::Json notice = messages.back();
        notice.update({{"room_id", "global"}, {"chunk", index / 100 + 1}, {"chunk_ident", index % 100}});
        call.push("new_message", standin::Service::Chat);
        call.member("rooms", {{"global", {{"message", standin::Json::array({notice})}}}});
    });
    // A sailor of a far clan, whom nothing on the screen has named yet.
    const auto noticeShown = [&] {
        const List<Ref<ChatMessage>> items = objectAt("ChatWindow/_rectScroll")->getComponentsInChildren<ChatMessage>();
        return items.any([&](const Ref<ChatMessage>& item) {
            const Ref<SceneObject> text = item->object()->findDescendant("_serviceText");
            return item->object()->activeInHierarchy() && text->activeInHierarchy() &&
                   text->getComponent<Text>()->text().find("has been silenced for 1h") != std::string::npos &&
                   text->getComponent<Text>()->text().find("...") == std::string::npos;
        });
    };
    waitUntil(noticeShown);
    saveShot("ChatBanNotice");
}

TEST_F(ChatJourney, AMessageDatedInWordsIsLeftOutAloneAndTheRoomShowsTheRest) {
    tolerateErrors("Can't read a message");
    startAs("veteran");
    // One in the room's history, before it is opened.
    standin().act("a message dated in words", [](standin::Call& call) {
        standin::Json& messages = call.notes()["chat"]["rooms"]["global"]["messages"];
        const standin::Json writer = messages.back()["user_id"];
        messages.push_back({{"user_id", writer}, {"date", "yesterday"}, {"message", "Lost in the log"}});
        messages.push_back({{"user_id", writer}, {"date", call.now()}, {"message", "Logged on time"}});
    });
    openChat();
    openRoom("global");
    EXPECT_TRUE(itemWith("Logged on time"));
    EXPECT_FALSE(itemWith("Lost in the log"));

    // And one that arrives, beside one that is sound.
    pushToGlobal({{"yesterday", "Said in words"}, {standin().now(), "Said in time"}});
    waitUntil([&] { return bool(itemWith("Said in time")); });
    EXPECT_FALSE(itemWith("Said in words"));
    runSeconds(5);
    EXPECT_TRUE(isInGame());
    EXPECT_EQ(topWindowName(), "ChatWindow");
    EXPECT_EQ(standin().requests("game_start").size(), 1U) << "the game did not start again";
}

TEST_F(ChatJourney, AMessageOfAMegabyteIsShownCutToAReadableLengthWithItsEndMarked) {
    startAs("veteran");
    openChat();
    openRoom("global");
    std::string huge;
    while (huge.size() < 1'000'000) {
        huge += "Heave ho, and away she goes. ";
    }
    pushToGlobal({{standin().now(), huge}});
    waitUntil([&] { return bool(itemWith(huge)); });
    const Ref<Text> label = itemWith(huge)->object()->findDescendant("_mainText")->getComponent<Text>();
    EXPECT_EQ(text::length(label->text()), ChatMessage::LongestShownLength + 1);
    EXPECT_TRUE(label->text().ends_with("\u2026"));
    EXPECT_LT(label->preferredHeight(), 100 * ChatMessage::LineHeight);
    EXPECT_THAT(overflowingLabels(), testing::IsEmpty());
    saveShot("ChatHugeMessage");
}

TEST_F(ChatJourney, TagsAndEmojiShowAsTypedAndALongMessageWrapsWhole) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);

    const std::string tagged = "<color=#FF0000>red</color> <b>sails</b> \xF0\x9F\x8C\x8A";
    write(tagged);
    const Ref<Text> shown = itemWith(tagged)->object()->findDescendant("_mainText")->getComponent<Text>();
    EXPECT_EQ(RichText::stripTags(shown->text()), tagged);

    const std::string otherScripts = "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0628\u062D\u0627\u0631\u0629 "
                                     "\u05E9\u05DC\u05D5\u05DD Cafe\u0301";
    write(otherScripts);
    saveShot("ChatOtherScripts");

    expectLongMessagesHeld();
}

// Two thousand messages in forty pushes, one frame apart: the room stays open and shows the newest after them.
TEST_F(ChatJourney, AFloodOfMessagesKeepsTheRoomResponsiveAndShowsTheNewest) {
    startAs("veteran");
    openChat();
    openRoom("global");
    constexpr int kPushes = 40;
    constexpr int kEach = 50;
    for (int push = 0; push < kPushes; ++push) {
        std::vector<std::pair<standin::Json, std::string>> said;
        for (int i = 0; i < kEach; ++i) {
            said.emplace_back(standin().now(), format("Flood {0}", push * kEach + i));
        }
        pushToGlobal(said);
        runFrames(1);
    }
    const std::string last = format("Flood {0}", kPushes * kEach - 1);
    waitUntil([&] { return bool(itemWith(last)); });
    waitForInterface();
    EXPECT_EQ(topWindowName(), "ChatWindow");
}

// Terminal escapes, bells and a word of five thousand letters are text like any other: each is measured as its bubble
// shows it, so that the bubble holds it whole. The word is cut where a message is too long to read, and, wider than the
// bubble, can only be broken.
TEST_F(ChatJourney, ControlCharactersAndAVeryLongWordStayInTheirBubble) {
    startAs("veteran");
    openChat();
    openRoom("global");
    const std::string control = "bell\x07 esc\x1b[31m red\x1b[0m back\x08space null-less \x01\x02\x7f tab\tend\r\nnext";
    const std::string word(5000, 'W');
    pushToGlobal({{standin().now(), control}, {standin().now(), word}});
    waitUntil([&] { return itemWith(control) && itemWith(word); });
    waitForInterface();
    for (const std::string& said : {control, word}) {
        const Ref<Text> label = itemWith(said)->object()->findDescendant("_mainText")->getComponent<Text>();
        EXPECT_FALSE(label->overflows()) << label->shownText().substr(0, 40);
    }
    for (const std::string& fault : overflowingLabels()) {
        EXPECT_TRUE(text::contains(fault, "WWWWWWWW") && text::contains(fault, "cuts a word")) << fault;
    }
    saveShot("ChatControlCharacters");
}

/// The chat on a screen as wide as a long phone's.
class WideChatJourney : public ChatJourney {
protected:
    WideChatJourney() : ChatJourney({.width = 1664, .height = 768}) {}
};

TEST_F(WideChatJourney, ALongMessageWrapsWholeInItsBubble) {
    startAs("veteran");
    openChat();
    openRoom(kClanRoom);
    expectLongMessagesHeld();
}

TEST_F(ChatJourney, ALostChatConnectionComesBackWithWhatWasSaidMeanwhile) {
    startAs("veteran");
    openChat();
    openRoom("global");
    const auto shownPositions = [&] {
        List<std::string> positions;
        for (const Ref<ChatMessage>& item : objectAt("ChatWindow")->getComponentsInChildren<ChatMessage>()) {
            if (item->object()->activeInHierarchy() && item->Data()) {
                positions.push_back(format("{0}/{1}", item->Data()->chunk, item->Data()->chunk_ident));
            }
        }
        return positions;
    };
    ASSERT_THAT(shownPositions(), testing::Contains("2/53"));

    // The chat server goes away while one of the invented players says something in the global room.
    tolerateErrors("[Chat]");
    tolerateErrors("Connection error");
    standin().setDown(standin::Service::Chat);
    runSeconds(30);
    EXPECT_TRUE(objectAt("ChatWindow")->findDescendant("_troubleMsg")->activeSelf());
    // Locked, the action buttons still answer a tap with why.
    for (const char* button : {"_writeMessageBtn", "_muteChanelBtn"}) {
        Tooltip::currentTooltip = {};
        tap(std::string("ChatWindow/") + button);
        waitUntil([] { return Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy(); }, 5);
        EXPECT_TRUE(showsText("Chat closed")) << button;
        runSeconds(3);
    }
    saveShot("ChatUnavailable");
    runSeconds(130);
    standin().setDown(standin::Service::Chat, false);

    // A new login brings no rooms until the server's "meta", so the window may have closed meanwhile.
    waitUntil([&] { return standin().isConnected(standin::Service::Chat) && service<IChatModel>()->isAnyRooms(); });
    runSeconds(2);
    if (topWindowName() != "ChatWindow") {
        openChat();
    }
    openRoom("global");
    waitUntil([&] { return shownPositions().contains("2/54"); });
    EXPECT_THAT(shownPositions(), testing::Contains("2/53"));
}

TEST_F(ChatJourney, AShortCutOfEveryConnectionIsResumedWithTheChatOpenAsOnTheMap) {
    tolerateErrors("socket reconnect");
    tolerateErrors("Connection failed!");
    tolerateErrors("Connection closed!");
    tolerateErrors("Connection error");
    tolerateErrors("cleareRooms");
    startAs("veteran");
    constexpr standin::Service kAll[] = {standin::Service::Game, standin::Service::Chat, standin::Service::UserInfo};
    for (const float outage : {0.5f, 1.5f, 3.0f}) {
        for (const bool chatOpen : {false, true}) {
            SCOPED_TRACE(format("{0} s {1}", outage, chatOpen ? "with the chat open" : "on the map"));
            if (chatOpen) {
                openChat();
                openRoom("global");
            }
            for (const standin::Service service : kAll) {
                standin().setDown(service);
            }
            runSeconds(outage);
            for (const standin::Service service : kAll) {
                standin().setDown(service, false);
            }
            runSeconds(8);
            EXPECT_FALSE(showsText("The connection was lost."));
            ASSERT_EQ(topWindowName(), chatOpen ? "ChatWindow" : "");
            for (const standin::Service service : kAll) {
                EXPECT_TRUE(standin().isConnected(service)) << int(service);
            }
            if (chatOpen) {
                write(format("still afloat after {0} s", outage));
                pressBack();
                waitUntil([&] { return topWindowName().empty(); });
            }
        }
    }
}

} // namespace
} // namespace tw
