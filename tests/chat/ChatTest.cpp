/*
 * Drives the chat and the taunts of ships and buildings against a scripted server, and checks what
 * is asked of it, what is announced and what is held. Each chat push settles before it returns, so
 * the checks after it see its effects. Events are recorded through note and noteBus and taken with
 * takeHeard, which also empties the record for the next check. Two plain tests need no server and
 * look only at a message's shown text and its reading delay. The taunt tests turn on time: they
 * advance the clock and ask the model for its next message.
 */
#include "engine/text/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/ChatModel.h"
#include "game/chat/ChatView.h"
#include "game/chat/IChatModel.h"
#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/core/Utils.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/localization/ProfanityFilter.h"
#include "game/server/IServerTime.h"
#include "support/game/ObservedModelTest.h"

#include "game/chat/ChatEnabledCompleteWaiter.h"
#include "game/chat/ChatHelper.h"
#include "game/core/events/GlobalEventsName.h"
#include "support/game/IdleWatcher.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first `count` messages of a chunk.
std::string chunkOf(int chunk, int count) {
    List<std::string> messages;
    for (int index = 0; index < count; ++index) {
        // Idents count from 0, so chunkOf(3, 9) ends with message 3/8. The doubled braces are
        // format's way of writing a single one.
        messages.push_back(format("{{'chunk': {0}, 'chunk_ident': {1}, 'user_id': 2, 'message': 'hi'}}", chunk, index));
    }
    return "[" + text::join(messages, ", ") + "]";
}

// The constructor pushes the first meta, so a test starts with four rooms known and no history
// loaded. Room g alone says where its history ends, at 3/11; a request for its latest messages
// therefore asks for chunk 3, while p, which says nothing, starts at chunk 1.
class Chat : public ObservedModelTest {
protected:
    Chat() {
        pushMeta("'p': {'type': 'private', 'members': ['1001', '2']}, 'clan_7': {'type': 'clan'},"
                 "'region_1': {'type': 'region'},"
                 "'g': {'type': 'global', 'last_history_chunk': 3, 'last_history_chunk_ident': 11}");
        note(chat->onHistoryUpdate, "history");
    }

    /// A list of messages as the chat window holds it; a faded one stands behind a transparent group.
    Ref<ChatView> spawnChatView(bool faded) {
        const std::string group = faded ? "CanvasGroup: {alpha: 0}\n" : "";
        return spawn("Canvas: {}\n" + group + R"(ChatView: {}
children:
  - {name: _scrollRect, use: Kit/ChatCarousel, size: [800, 600]}
  - {name: _chatMessage, use: GUI/Widgets/ChatMessageItem, active: false, size: [800, 100]}
)")
            ->getComponent<ChatView>();
    }

    void receive(const std::string& name, const std::string& members) {
        server().push(name, "{}", members, ServerType::Chat);
        settle();
    }
    // Rooms that the meta leaves out stay as they are, so the empty default repeats a meta without
    // changing the rooms. A key with a leading minus, such as '-p', takes that room out.
    void pushMeta(const std::string& rooms = "") { receive("meta", "{'meta.rooms': {" + rooms + "}}"); }
    void pushHistory(const std::string& room, const std::string& chunk) {
        receive("history", "{'rooms." + room + ".history': [" + chunk + "]}");
    }
    void pushMessage(const std::string& room, const std::string& fields) {
        receive("new_message", "{'rooms." + room + ".message': [{" + fields + "}]}");
    }

    // Requests pile up over the whole test, so each check lists them from the start, in the order
    // they were sent.
    List<int> askedChunks() {
        return server().requests("get_history").map([](const Json& request) { return request["chunk_id"].asInt(); });
    }
    // The newest message is at the front and the oldest at the back. The room must exist, as at()
    // throws otherwise.
    IChatModel::Messages history(const std::string& room) { return chat->chat()->rooms.at(room)->actualHistory(); }

    Ptr<IChatModel> chat = service<IChatModel>();
};

// The device's memory is tested by writing it, dropping it and letting a second meta bring it
// back. If that meta were taken for a first one, g would be muted again.
TEST_F(Chat, TheFirstMetaMutesThePublicRoomsAndTheDeviceRemembers) {
    EXPECT_THAT(chat->getChatRooms(), ElementsAre("g", "region_1", "clan_7", "p"));
    EXPECT_EQ(chat->getRoomInfoByUserID(2)->id, "p");
    EXPECT_TRUE(chat->remoteChatStorage()->isRoomOnMute("region_2"));
    // The first meta muted g, and this call turns that round, which is why g is expected not to be
    // ignored at the end.
    chat->remoteChatStorage()->updateMuteRooms("g");
    chat->remoteChatStorage()->updateViewedRooms("g", 3, 9);
    // An older position must not move the mark back: 3/5 comes after 3/9, and 3/9 is what is kept.
    chat->remoteChatStorage()->updateViewedRooms("g", 3, 5);
    chat->remoteChatStorage()->addMyReport("g", 1, 2);
    chat->saveStorage();

    // Without its storage the model has to read the saved one at the next meta, so saveStorage
    // must come before this.
    chat->setRemoteChatStorage(nullptr);
    pushMeta();
    EXPECT_FALSE(chat->getRoomInfoByKey("g")->isIgnore);
    EXPECT_EQ(chat->remoteChatStorage()->getViewedRooms("g"), (MessageID{3, 9}));
    EXPECT_TRUE(chat->remoteChatStorage()->isMyReport("g", 1, 2));
}

TEST_F(Chat, AFullyReadRoomLosesItsBadgeButKeepsItsPosition) {
    // 3/11 is where the fixture's meta ends g's history, so nothing in that room is left unread.
    chat->remoteChatStorage()->updateViewedRooms("g", 3, 11);
    noteBus("seen_message_notif_gui");
    noteBus("delete_message_notif_gui");
    pushMeta("'-p': 1");
    EXPECT_THAT(takeHeard(), ElementsAre("seen_message_notif_gui g", "delete_message_notif_gui p"));
    EXPECT_EQ(chat->remoteChatStorage()->getViewedRooms("g"), (MessageID{3, 11}));
}

TEST_F(Chat, HistoryIsPagedBackwardsAndTrimmed) {
    chat->getHistory("g", false);
    // The first request is still unanswered, so this one sends nothing; chunk 3 appears once in
    // the list of requests below.
    chat->getHistory("g", false);
    pushHistory("g", chunkOf(3, 9));
    EXPECT_THAT(takeHeard(), IsEmpty()) << "a short chunk is followed by another";
    // Nine messages were too few, so chunk 2 was asked for without a further call, and listeners
    // hear nothing until it is here.
    pushHistory("g", chunkOf(2, 20));
    chat->getHistory("g", false);
    // With true the call goes further back, here to chunk 1. Once that has come there is nothing
    // older, and the same call below sends no request.
    chat->getHistory("g", true);
    pushHistory("g", chunkOf(1, 20));
    chat->getHistory("g", true);

    EXPECT_THAT(askedChunks(), ElementsAre(3, 2, 1));
    EXPECT_EQ(takeHeard().count(), 4);
    EXPECT_EQ(history("g").front()->chunk_ident, 8);
    EXPECT_EQ(history("g").front()->shortMonthTime.substr(0, 6), "Jan 1 ");
    // 9 + 20 + 20 makes 49 messages held. The trim takes twenty off and leaves 29, as many as
    // chunks 3 and 2 brought together.
    chat->clearLongStory();
    EXPECT_EQ(history("g").count(), 29);
}

TEST_F(Chat, ALaterMetaDoesNotFreezeALoadedRoom) {
    // With no history loaded, a live message is not held, since it would stand alone with a gap
    // behind it. Chunk 3 brings it later as the last of its twelve.
    pushMessage("g", "'chunk': 3, 'chunk_ident': 11");
    EXPECT_THAT(history("g"), IsEmpty()) << "it comes with the history";
    chat->getHistory("g", false);
    pushHistory("g", chunkOf(3, 12));

    pushMeta();
    // The room was loaded before the second meta and must still take live messages: 12 + 1 makes
    // 13.
    pushMessage("g", "'chunk': 4, 'chunk_ident': 0");
    EXPECT_EQ(history("g").count(), 13);
    chat->getHistory("g", false);
    // Chunk 4 brings idents 0 to 9, but 4/0 is already held from the live message, so nine are
    // new: 13 + 9 makes 22.
    pushHistory("g", chunkOf(4, 10));
    EXPECT_THAT(askedChunks(), ElementsAre(3, 4));
    EXPECT_EQ(history("g").count(), 22);
    EXPECT_EQ(history("g").front()->chunk, 4);
}

TEST_F(Chat, AShortChunkDoesNotLoseTheOtherRoomsOfItsAnswer) {
    chat->getHistory("g", false);
    chat->getHistory("p", false);
    // One answer carries both rooms. The single message of g is too short a chunk and only leads
    // to a request for chunk 2, the last in the list below; p must still be filled and announced.
    receive("history", "{'rooms': {'g.history': [" + chunkOf(3, 1) + "], 'p.history': [" + chunkOf(1, 12) + "]}}");
    EXPECT_THAT(takeHeard(), ElementsAre("history p"));
    EXPECT_THAT(askedChunks(), ElementsAre(3, 1, 2));
}

TEST_F(Chat, AChunkIsAskedForAgainAfterALostConnection) {
    chat->getHistory("p", false);
    // The request for chunk 1 is still open here. The lost connection has to forget it along with
    // the rooms, or the next call would wait for an answer that never comes.
    server().disconnect(ServerType::Chat);
    EXPECT_FALSE(chat->isAnyRooms());
    server().connect();
    pushMeta("'p': {'type': 'private'}");
    chat->getHistory("p", false);
    EXPECT_THAT(askedChunks(), ElementsAre(1, 1));
}

TEST_F(Chat, ModerationReachesHeldAndLaterMessagesAndTheLatestWins) {
    // Ident 0 is the oldest message of chunk 3, which is why the checks look at the back of the
    // history.
    const auto moderate = [&](const std::string& parameters) {
        receive("change_message",
                "{'params': " + parameters + ", 'req': {'room_id': 'g', 'chunk': 3, 'chunk_ident': 0}}");
    };
    pushHistory("g", chunkOf(3, 12));
    moderate("{'status': 'reported'}");
    moderate("{'status': 'moderated', 'message': '***'}");
    EXPECT_EQ(history("g").back()->message, "***");
    // The server sends the same chunk again with the plain text 'hi'. The moderation was received
    // earlier and has to be laid over it once more.
    pushHistory("g", chunkOf(3, 12));
    EXPECT_EQ(history("g").back()->message, "***");
    EXPECT_EQ(history("g").back()->status, Status::moderated);
}

TEST_F(Chat, ReportsCountWhenAcceptedAndRunOutForTheDay) {
    chat->reportMesage("g", 1, 1);
    // A refusal for a message that does not exist is not counted as a report, but one saying it
    // was already reported is, so only 1/2 is kept.
    server().refuse("report_chat_message", "no_such_message");
    chat->reportMesage("g", 1, 2);
    server().refuse("report_chat_message", "already_reported");
    const Ptr<RemoteChatStorage> storage = chat->remoteChatStorage();
    EXPECT_THAT(storage->myReports.at("g"), ElementsAre(MessageID{1, 2}));

    // Four reports on the same day use up the right. Moving the last one back by 24 * 3600 seconds
    // puts it on the day before, which frees the right though the count was set to 4.
    storage->reportCount = 4;
    storage->lastReportDate = service<IServerTime>()->nowTimestamp();
    EXPECT_FALSE(chat->checkReportRights());
    storage->lastReportDate -= 24 * 3600;
    EXPECT_TRUE(chat->checkReportRights());
}

// 5000000001 cut to 32 bits is 705032705, which must name nobody.
TEST_F(Chat, APartnerBeyondThirtyTwoBitsIsFoundBannedAndUnbannedByHisOwnId) {
    constexpr std::int64_t partner = 5000000001;
    pushMeta("'q': {'type': 'private', 'members': ['1001', '5000000001']}, 'r': {'type': 'private', 'members': "
             "['1001', '705032705']}");
    ASSERT_TRUE(chat->getRoomInfoByUserID(partner));
    EXPECT_EQ(chat->getRoomInfoByUserID(partner)->id, "q");

    chat->banUser("q", 60);
    chat->unbanUser("q");
    chat->unbanUserById(partner);
    // No private room is shared with user 7, so the request goes out with his id alone. It prints
    // as an empty room, a space and 7; the last check makes sure that the field is absent and not
    // merely empty.
    chat->unbanUserById(7);
    const auto sent = [&](const Json& request) {
        return format("{0} {1}", request["room_id"].toString(), request["target_id"].asLong());
    };
    EXPECT_EQ(sent(server().requests("ban_user_on_chat").at(0)), "q 5000000001");
    EXPECT_THAT(server().requests("unban_user_on_chat").map(sent), ElementsAre("q 5000000001", "q 5000000001", " 7"));
    EXPECT_FALSE(server().requests("unban_user_on_chat").back().contains("room_id"));
}

// The server moderates; the device shows what it sends and masks a text only for a caller that asks.
TEST_F(Chat, TextsArriveUnmaskedAndAreMaskedOnlyOnRequest) {
    // The room needs a loaded history first, or the live message would not be held.
    pushHistory("p", chunkOf(1, 10));
    pushMessage("p", "'chunk': 1, 'chunk_ident': 10, 'message': 'you bastard'");
    EXPECT_EQ(history("p").front()->message, "you bastard");
    const std::string masked = dynamic_cast<ChatModel&>(*chat).profanityUpdateMessage("you bastard");
    EXPECT_TRUE(masked.starts_with("you *")) << masked;
    EXPECT_THAT(masked, testing::Not(testing::HasSubstr("bastard")));
    ProfanityFilter::Dispose();
}

// The chat is announced once, at the first idle moment after the player reaches its level, and not again.
TEST_F(Chat, TheChatIsAnnouncedAtTheFirstIdleMomentAfterItsLevel) {
    const auto watcher = make<IdleWatcher>();
    const auto waiter = make<ChatEnabledCompleteWaiter>(watcher, service<IEventDispatcher>());
    noteBus(GlobalEventsName::ChatEnabled);
    const int level = ChatHelper::chatData()->req_level;
    const auto levelUp = [&](int reached) {
        service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::LevelUp, reached);
        settle();
    };
    // Leaves the watcher idle afterwards, so a step that needs a busy player has to set idle to
    // false before the level event, as the one for the battle does.
    const auto idleCheck = [&] {
        watcher->idle = true;
        waiter->runWhenPossible();
        settle();
    };
    levelUp(level - 1);
    idleCheck();
    EXPECT_THAT(takeHeard(), IsEmpty()) << "below the chat's level";

    watcher->idle = false;
    levelUp(level);
    EXPECT_THAT(takeHeard(), IsEmpty()) << "in a battle";
    idleCheck();
    EXPECT_THAT(takeHeard(), ElementsAre("chat_enabled"));

    levelUp(level + 1);
    idleCheck();
    EXPECT_THAT(takeHeard(), IsEmpty()) << "announced once";
}

TEST_F(Chat, PartnersNoticesAndRequestsAreRecognised) {
    List<std::int64_t> announced;
    service<IEventDispatcher>()->addEventListener("new_message_notif_queue", [&](const Payload& parameter) {
        announced.append(parameter.as<List<std::int64_t>>());
    });
    pushHistory("p", chunkOf(1, 10));
    pushMessage("p", "'chunk': 2, 'user_id': 2, 'message': 'hello'");
    // The text is taken apart at its signs: ban picks the notice, and 42, between & and %, is the
    // banned user. It names somebody other than the player, hence ban_other. Coming from user 2 as
    // well, it adds no second entry to the announced partners.
    pushMessage("p", "'chunk': 3, 'user_id': 2, 'type': 'service', 'message': 'ban&42%3600'");
    EXPECT_THAT(announced, ElementsAre(2));
    const Ptr<ServiceMessage> notice = history("p").front()->serviceMessage;
    EXPECT_EQ(notice->locReason, "chat/service/ban_other");
    EXPECT_EQ(notice->banUserId, "42");
    EXPECT_TRUE(notice->isPrivate);

    // Request 2 was made at 9 and request 1 at 5, so the newest comes first; request 3 has the
    // status apply and is left out.
    change("{'clan': {'id': '7', 'requests': {'1': {'created_at': 5, 'data.hero': 'pip'},"
           " '2': {'created_at': 9, 'data.hero': 'pip'}, '3': {'status': 'apply', 'data.hero': 'pip'}}}}");
    EXPECT_THAT(chat->getClanRequests().map([](const auto& message) { return message->requestMessage->id; }),
                ElementsAre("2", "1"));
}

TEST_F(Chat, TheListShowsMessagesMarksThemSeenAndLogsNoText) {
    const auto view = spawnChatView(false);
    pushHistory("p", chunkOf(1, 10));
    pushMessage("p", "'chunk': 1, 'chunk_ident': 10, 'message': 'the gold is under the palm'");
    view->SetHistoryPoolItem(history("p"), ChatType::General, "p");
    runFrames(20);
    // The log may name a message by chunk and ident, here 1/10, but must not carry what a player
    // wrote.
    EXPECT_THAT(logText(), testing::HasSubstr("data: 1/10"));
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("data: the gold")));

    const auto items = view->object()->getComponentsInChildren<ChatMessage>();
    ASSERT_GE(items.size(), 6u);
    takeHeard();
    noteBus("seen_message_notif_gui");
    // Calls the item's handler directly, without waiting for the reading delay. The newest message
    // is 1/10, so seeing 1/9 announces nothing, and the room counts as seen only with 1/10.
    items[0]->environment().onSeen("p", 1, 9);
    settle();
    EXPECT_THAT(takeHeard(), IsEmpty());
    items[0]->environment().onSeen("p", 1, 10);
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("seen_message_notif_gui p"));
    EXPECT_EQ(ChatHelper::lastSeenMessages().at("p"), (MessageID{1, 10}));
}

// The chat fades out the list it does not show; what stands in a faded list is not read until it shows again.
TEST_F(Chat, AFadedOutListMarksNothingRead) {
    const auto view = spawnChatView(true);
    pushHistory("p", chunkOf(1, 10));
    view->SetHistoryPoolItem(history("p"), ChatType::General, "p");
    const auto seen = [] { return ChatHelper::lastSeenMessages().contains("p"); };
    // Five seconds is well beyond the delay of a short message, so only the transparent group can
    // keep these unread. The same wait after the alpha is raised shows that it was long enough.
    runSeconds(5);
    EXPECT_FALSE(seen());

    view->getComponent<CanvasGroup>()->setAlpha(1);
    runSeconds(5);
    EXPECT_TRUE(seen());
}

// Players' text goes into a label that obeys tags: every tag they type must still show, and change nothing.
TEST(ChatText, AMessageShowsAsTypedAndOnlyTheModeratorsNoteIsStyled) {
    // The texts cover complete tags, one left open, angle brackets that form no tag, the tag that
    // switches tags off, and a character of four bytes.
    for (const std::string typed : {"<color=#FF0000>red</color> sails", "<b>bold", "<size=300>big</size>", "a < b > c",
                                    "<noparse></noparse><br>", "plain \xF0\x9F\x98\x80"}) {
        Message message;
        message.message = typed;
        const std::string shown = ChatMessage::shownText(message, "(checked)");
        EXPECT_EQ(RichText::stripTags(shown), typed);
        // Comparing the stripped text is not enough: a tag could be obeyed and still leave the
        // right letters. Each character must also have no colour, no bold and no size of its own.
        for (const StyledCharacter& character : RichText::parse(shown, {}).characters) {
            EXPECT_FALSE(character.style.color || character.style.bold || character.style.size != 0) << typed;
        }
        message.status = Status::moderated;
        EXPECT_EQ(RichText::stripTags(ChatMessage::shownText(message, "(checked)")), typed + " (checked)");
    }
}

TEST(ChatText, ALongerMessageTakesLongerToCountAsRead) {
    const struct {
        float height;
        float delay;
    } cases[] = {{0, 0.75f}, {62.11148f, 0.75f}, {62.2f, 1.0f}, {150, 1.25f}, {186.3f, 1.25f}, {400, 2.0f}};
    for (const auto& [height, delay] : cases) {
        Message message;
        message.messageType = MessageType::message;
        message.size = height;
        EXPECT_FLOAT_EQ(ChatMessage::seenDelay(message), delay) << height;
    }
}

class Taunts : public ObservedModelTest {
protected:
    Taunts() {
        service<IGameModel>()->loadGameData();
        taunts = service<ITauntMessageModel>();
    }

    // Plays the part of the screen: the model hands out a message, and the time it was shown is
    // stamped here. A null result means that nothing may be shown now.
    Ptr<TauntMessageData> show(const std::string& building) {
        int delay = 0;
        const auto message = taunts->nextMessage(MessageSource::Building, building, delay);
        if (message) {
            message->shownTime = Utils::currentUTCTime();
        }
        return message;
    }

    Ptr<ITauntMessageModel> taunts;
};

TEST_F(Taunts, BubblesWaitForTheirPauseAndTheirReplay) {
    change("{'pvp_buildings.by_id': {'a.building_data.message': 'mine', 'b.building_data.message': 'toll'}}");
    note(taunts->onMessagesUpdated, "due");
    EXPECT_EQ(show("a")->localeId(), "mine");
    // The line of b is a different one and has never been shown, so it is the pause after the
    // bubble of a that holds it back.
    EXPECT_FALSE(show("b"));

    advance(26'000);
    EXPECT_THAT(takeHeard(), ElementsAre("due"));
    // After 26 seconds the pause is over, which lets b speak, but a still has to wait for its own,
    // longer replay.
    EXPECT_FALSE(show("a"));
    EXPECT_TRUE(show("b"));

    advance(126'000);
    // Emptying the line silences b for good, so its refusal below does not depend on time, while a
    // has now waited long enough.
    change("{'pvp_buildings.by_id.b.building_data.message': ''}");
    EXPECT_FALSE(show("b"));
    EXPECT_TRUE(show("a"));
}

// Two rivals' ships with the same line: the second says it once the first has, and one with another line at once.
TEST_F(Taunts, TwoRivalsNeverSayTheSameLineAtOnce) {
    change(R"({'pvp_ships': {'sloops': {'ident': 'sloops', 'active': {
        '1': {'user_id': 1, 'message': 'ahoy'}, '2': {'user_id': 2, 'message': 'ahoy'},
        '3': {'user_id': 3, 'message': 'nap'}}}}})");
    note(taunts->onMessagesUpdated, "due");
    int delay = 0;
    ASSERT_TRUE(taunts->nextMessage(MessageSource::PvPShip, "1", delay));
    // The line is taken from the wait before the bubble until its end. The sum is made at once
    // because the calls below pass the same delay variable and may overwrite it.
    const int saidFor = delay + taunts->showTime();
    EXPECT_FALSE(taunts->nextMessage(MessageSource::PvPShip, "2", delay)) << "the same line, while the first says it";
    EXPECT_TRUE(taunts->nextMessage(MessageSource::PvPShip, "3", delay)) << "another line";
    takeHeard();

    advance(saidFor * 1000 + 1000);
    EXPECT_THAT(takeHeard(), testing::Contains("due"));
    EXPECT_TRUE(taunts->nextMessage(MessageSource::PvPShip, "2", delay)) << "the same line, once the first has said it";
}

TEST_F(Taunts, ThePlayerChoosesAmongHisOwnOfTheCategory) {
    // Four lines are owned, but only two are offered: the others are not among the defenders'
    // messages.
    change("{'custom_messages.available': {'nap': 1, 'mine': 1, 'ahoy': 1, 'unknown': 1}}");
    const auto settable = taunts->getSettableMessages(TauntMessageTemplate::Category::defenders);
    EXPECT_THAT(settable.map([](const auto& entry) { return entry->message_id; }), ElementsAre("ahoy", "nap"));

    // No line has been chosen yet, so the empty one is not sent, and the single request counted
    // below is the one for nap.
    taunts->setDefendersMessage("");
    taunts->setDefendersMessage("nap");
    EXPECT_EQ(server().requests("defenders_set_message").count(), 1);
}

} // namespace
} // namespace tw
