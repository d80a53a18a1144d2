// Requests as they are written, and the way of their answers.

#include "base/Format.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/TapHolds.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/clan/ClanEnums.h"
#include "game/data/heroes/GearData.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/IGameEffects.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/connection/RequestChannel.h"
#include "game/server/requests/BattleRequests.h"
#include "game/server/requests/ChatRequests.h"
#include "game/server/requests/ClanRequests.h"
#include "game/server/requests/GameRequests.h"
#include "game/server/requests/HeroRequests.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares requests with their exact JSON, then follows their answers through the request channel,
// the server and the client that blocks the player's input. An answer finds its request by number,
// or for some requests by the name of an event, and a request that ends without an answer gets an
// error in its place. The fixtures write what listeners and receivers hear into one trace, so a
// comparison checks the order across all of them. Time moves when the test advances it, which
// places the checks right before and after a bound.
TEST(RequestRecords, AreWrittenWithTheirMembersInOrder) {
    // These are written as a bare array, so their order is their meaning: the 1 and 0 become the
    // inner pair [1,0]. The counters go into "extended_params" instead.
    const SMBattleFinishParams totals{1, 2, 3, 4, 5, {6}, {}, 1, 0, 7, "win", SMExtendedParams{{{"crit", 2}}}};
    const std::string game = R"({"serverType":0,"answerByName":false,)";
    // The pair holds a plain SMBase, so what a request writes must live in that base object. The
    // number is 0 as long as the request has not been sent. Filters of the player search that are
    // 0 or empty are left out, while the clan's empty rating is written as 0. The same kind of
    // request can differ in how it is answered: the preview of a PvP building goes by name, that
    // of a mission by number.
    const std::pair<SMBase, std::string> cases[] = {
        {SMBattleCancel("b1"), game + R"("battle_id":"b1","name":"battle_cancel","cmd_id":0})"},
        {SMBattlePreview("pvp_building", {.ident = "mine"}),
         R"({"answerByName":true,"serverType":0,"type":"pvp_building","params":{"ident":"mine"},)"
         R"("name":"battle_preview","cmd_id":0})"},
        {SMBattlePreview("pve", {.mission = "m2", .episode = "e1"}),
         R"({"answerByName":false,"serverType":0,"type":"pve","params":{"mission":"m2","episode":"e1"},)"
         R"("name":"battle_preview","cmd_id":0})"},
        {SMBattleFinish("b1", 1, totals),
         game + R"("battle_id":"b1","result":1,"params":[1,2,3,4,5,[6],[],[1,0],7,"win"],)"
                R"("extended_params":{"counters":{"crit":2}},"name":"battle_finish","cmd_id":0})"},
        {SMSendMessage("r", "é"), R"({"serverType":1,"answerByName":false,"room_id":"r","message":"\u00E9",)"
                                  R"("name":"send_message","cmd_id":0})"},
        {SMCPlayersSearch(1, 0, 0, 0, ""),
         R"({"serverType":2,"answerByName":false,"args":{"page":1},"name":"users_info_search","cmd_id":0})"},
        {SMCPlayersSearch(2, 5, 6, 1, "Ann"),
         R"({"serverType":2,"answerByName":false,"args":{"page":2,"rating":5,"power":6,"is_not_clan_member":1,)"
         R"("name":"Ann"},"name":"users_info_search","cmd_id":0})"},
        {SMEditStashSetting(1, 0.5f, 0.1f, 0),
         game + R"("args":{"clan_leader":1.0,"clan_first_assistant":0.5,"clan_officer":0.1,"clan_member":0.0},)"
                R"("name":"clan_stash_edit_settings","cmd_id":0})"},
        {SMClanCreate({"Gulls", ClanType::tprivate, "a", "pt", "", "30"}),
         game + R"("args":{"name":"Gulls","type":"tprivate","avatar":"a","region":"pt","min_rating":0,)"
                R"("min_power":30},"name":"clan_create","cmd_id":0})"},
        {SMHeroRemoveGear("h", 2, GOInventoryType::gear_gem, destoryGearType::gear_extract),
         game + R"("id":"h","slot":2,"gear_type":"gear_gem","mode":"gear_extract",)"
                R"("name":"hero_remove_gear","cmd_id":0})"},
    };
    // Texts are compared, not parsed values, so the order of the members and forms such as 1.0
    // count as well.
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(request.toJson().dump(), expected);
    EXPECT_FALSE(SMBattlePreview("encounter", {}).answerByName());
    // An argument that cannot be used throws while the request is made, so nothing is sent.
    EXPECT_THROW(SMClanStoreBuy("first"), Error);
}

class Requests : public GameTest {
protected:
    // Notes the error if there is one, else the number of events: "second: 3" is an answer with
    // three events.
    AnswerReceiver noteAnswer(std::string who) {
        return [this, who](const ServerAnswer& answer) {
            trace.push_back(
                format("{0}: {1}", who, answer.error ? answer.errorType : toString(answer.eventList.size())));
        };
    }
    // Empties the trace, so the next comparison starts from here.
    List<std::string> take() { return std::exchange(trace, {}); }

    List<std::string> trace;
    // The name is followed directly by the user's changes, as in x{"a":1}.
    UserDiffReceiver noteEvent = [this](const std::string& name, const Json& user) {
        trace.push_back(name + user.dump());
    };
    ErrorReceiver noteError = [this](const std::string& error) { trace.push_back(error); };
};

TEST_F(Requests, ListenersSeeAPacketBeforeItsReceiverAndAllInTheNextTick) {
    server().onBeforeData += [&](const std::string& name, const Json&) { trace.push_back("before " + name); };
    server().onData += [&](const std::string& name, const Json&) { trace.push_back("data " + name); };
    server().onDispatched += [&] { trace.push_back("dispatched"); };
    // What the channel sends is thrown away; the test writes the answers itself.
    const Action<const SMBase&> discard = [](const SMBase&) {};
    const auto channel = IoCHelper::instantiate<RequestChannel>(ServerType::Game, &server(), discard);
    // The channel numbers its messages from 1, so the answers to 2 and 3 below belong to "second"
    // and "third".
    channel->sendMessage(SMPing());
    channel->sendMessage(SMPing(), noteAnswer("second"), false);
    channel->sendMessage(SMPing(), noteAnswer("third"), false);

    // The event named like the request, 'ping', is not told to the listeners, yet the receiver
    // still gets all three.
    channel->processServerData(
        Json::parse("{'cmd_id': 2, 'srv_time': 5000, 'events': [{'name': 'a'}, {'name': 'ping'}, {'name': 'b'}]}"));
    channel->processServerData(Json::parse("{'cmd_id': 3, 'name': 'FAIL', 'type': '@banned'}"));
    // The server's time is taken as the packet comes in, before any tick.
    EXPECT_EQ(service<IServerTime>()->nowTimestamp(), 5000);
    // A refusal reaches its receiver at once and so overtakes the good answer that came before it,
    // which waits for the tick.
    EXPECT_THAT(take(), ElementsAre("third: @banned"));
    tick();
    // All listeners hear of all events before the receiver runs, so the receiver finds their work
    // done.
    EXPECT_THAT(take(), ElementsAre("before a", "before b", "data a", "data b", "second: 3", "dispatched"));

    // A refusal of one part of an answer is told; the listeners get that event too.
    channel->processServerData(Json::parse("{'cmd_id': 4, 'events': [{'name': 'FAIL', 'type': 'zzz'}]}"));
    expectError("[Game] The server refused a part of its answer to 4: 'zzz'");
    tick();
    EXPECT_THAT(take(), ElementsAre("before FAIL", "data FAIL", "dispatched"));

    channel->sendMessage(SMPing(), noteAnswer("left over"), true);
    // A restart ends what is still waiting with an error. The five seconds after it show that
    // nothing else is told.
    channel->restart();
    advance(5000);
    EXPECT_THAT(take(), ElementsAre("left over: disconnected"));
}

// A control that sends an order takes no other tap until the order has had its answer, however the order is sent and
// however it ends, and for a moment after an answer; then it takes the next. A kit button whose single click waits for
// a possible second one sends late, and is held all the same.
TEST_F(Requests, AControlTakesNoTapWhileTheOrdersOfItsTapAreOut) {
    // The case "lost" lets a request run out of time, which is logged as an error.
    tolerateErrors("given up");
    struct Send {
        const char* name;
        std::function<void(IServer&)> send;
    };
    // Three ways to send the same order. The hold must not depend on whether somebody listens for
    // the answer.
    const Send sends[] = {
        {"without a receiver", [](IServer& server) { server.sendMessage(SMAutoBotToggle()); }},
        {"with a receiver", [](IServer& server) { server.sendMessage(SMAutoBotToggle(), AnswerReceiver()); }},
        {"by events", [](IServer& server) { server.sendMessage(SMAutoBotToggle(), UserDiffReceiver(), {}); }},
    };
    struct End {
        const char* name;
        std::function<void(GameTest&)> end;
        // Whether the control stays held for a moment after this end. That is so for an answer;
        // after a failure the player may try again at once.
        bool settles = true;
    };
    const End ends[] = {
        {"answered", [](GameTest& test) { test.server().answer("autobot_toggle"); }},
        {"refused", [](GameTest& test) { test.server().refuse("autobot_toggle", "not_now"); }, false},
        {"cut off",
         [](GameTest& test) {
             test.server().disconnect();
             test.server().connect();
         },
         false},
        {"lost", [](GameTest& test) { test.runSeconds(31); }, false},
    };
    // A handler for double clicks makes the button wait before it reports a single one, so the
    // order leaves some time after the tap.
    for (const bool late : {false, true}) {
        for (const Send& send : sends) {
            for (const End& end : ends) {
                SCOPED_TRACE(format("{0}, {1}, {2}", late ? "late" : "at once", send.name, end.name));
                // A new button for each of the 24 combinations, so that no hold is left from the
                // one before.
                const Ref<SceneObject> root = spawn(R"(
name: Root
components: [Canvas, GraphicRaycaster]
children: [{name: Order, size: 200, Image: {}, ButtonExtended: {}}])");
                runFrames();
                const Ref<ButtonExtended> button = root->findDescendant("Order")->getComponent<ButtonExtended>();
                const auto order = [this, &send] { send.send(server()); };
                button->onClickSingle += order;
                if (late)
                    button->onClickDouble += [] {};
                // The counts of 1 and 2 below include nothing from earlier rounds.
                server().clearRequests();
                for (int taps = 0; taps < 3; ++taps) {
                    tap("Root/Order");
                    // Long enough for a late single click to be sent, so that the second and third
                    // tap meet an order already out.
                    runSeconds(0.3f);
                }
                EXPECT_EQ(server().requests("autobot_toggle").size(), 1u);
                EXPECT_TRUE(TapHolds::isHeld(button->object()));

                end.end(*this);
                runFrames();
                // Right after the end, the button is still held if it was an answer and free if it
                // was a failure.
                EXPECT_EQ(TapHolds::isHeld(button->object()), end.settles) << "a quick tap more is not yet taken";
                runSeconds(TapHolds::kSettlingSeconds);
                EXPECT_FALSE(TapHolds::isHeld(button->object()));
                tap("Root/Order");
                runSeconds(0.3f);
                EXPECT_EQ(server().requests("autobot_toggle").size(), 2u) << "the next tap sends again";
                // Ends the second order, which nobody answered, so that it does not wait on into
                // the next round.
                server().disconnect();
                server().connect();
                // The next round looks for its button by the same path, so the old one must be
                // gone.
                root->destroy();
                runFrames();
            }
        }
    }
}

TEST_F(Requests, ARequestAnsweredByNameWaitsAloneForAnEventOfThatName) {
    server().sendMessage(SMPVPBuildingFortify("mine"), noteAnswer("first"));
    // Without a number to tell them apart, two waiting requests of one name could not be matched
    // to their events. The second throws although it is for another building, and it is not sent.
    EXPECT_THROW(server().sendMessage(SMPVPBuildingFortify("mill"), noteAnswer("twin")), Error);
    EXPECT_EQ(server().requests().count(), 1);
    // An answer that has no event of the request's name leaves it waiting; the event pushed below
    // ends it.
    server().answerWithEvents("pvp_building_fortify", {server().event("other")});
    EXPECT_THAT(trace, IsEmpty());
    server().push("pvp_building_fortify", "{}");
    EXPECT_THAT(trace, ElementsAre("first: 1"));
}

TEST_F(Requests, TheEventFormFiltersAndStopsAtABadEvent) {
    const List<Json> events{server().event("x", "{'a': 1}"), server().event("check", "{'b': 2}")};
    // Without the filter both events are told, and with it just the one named like the request,
    // which makes three lines in all.
    for (const bool filter : {false, true}) {
        server().sendMessage(SMCheck("quests"), noteEvent, noteError, filter);
        server().answerWithEvents("check", events);
    }
    EXPECT_THAT(take(), ElementsAre(R"(x{"a":1})", R"(check{"b":2})", R"(check{"b":2})"));
    // The changes of all events are laid together into one object.
    EXPECT_EQ(ServerMessageUtility::getUserMergedFromEvents(Json::arrayOf(events)).dump(), R"({"a":1,"b":2})");

    server().sendMessage(SMCheck("quests"), noteEvent, noteError);
    // The first event has no user part. The receiver gets one error, and the good event behind it
    // is no longer told.
    server().answerWithEvents("check", {Json::object({{"name", "no users"}}), events[1]});
    expectError("[Game] Bad answer from server!");
    server().disconnect();
    server().sendMessage(SMCheck("quests"), noteEvent, noteError);
    EXPECT_THAT(take(), ElementsAre("Bad answer from server!", "disconnected"));
    // Two rounds and the bad answer make three; the request made after the disconnect was refused
    // without being sent.
    EXPECT_EQ(server().requests().count(), 3);
}

TEST_F(Requests, SlowRequestsAreSignalledAndAClosingAnswersEveryone) {
    server().connectionStateCallback +=
        [&](bool good, const std::string& command) { trace.push_back(format("{0} {1}", command, good)); };
    // Answered before the bound, so its slow receiver must never run.
    server().sendImportantMessage(SMCheck("quick"), [&] { trace.push_back("never slow"); });
    server().answer("check");
    server().sendMessage(
        SMPing(), [] { throw Error("a careless receiver"); }, false, false);
    // Two receivers: the first hears that the answer is slow, the second that the request has
    // ended.
    server().sendImportantMessage(
        SMGameStart("main"), [&] { trace.push_back("slow"); }, [&] { trace.push_back("done"); });
    advance(1999);
    // Sent one millisecond before the bound of the others, so it is not slow itself when the
    // connection closes.
    const auto wait = server().sendMessageWait(SMCheck("late"));
    EXPECT_THAT(trace, IsEmpty());
    advance(1);
    server().disconnect();
    // The good state is reported before the request's own receiver runs. The receiver that throws
    // does not keep the others from being told.
    EXPECT_THAT(trace, ElementsAre("slow", "game_start False", "game_start True", "done"));
    EXPECT_TRUE(wait->ready());
    // What a receiver throws is logged and goes no further.
    expectError("a careless receiver");
}

TEST_F(Requests, TheServerClockTakesItsFirstSampleAndAChangedClockWholeAndJitterByHalf) {
    const auto time = service<IServerTime>();
    const int64_t device = clock()->utcNow().unixSeconds();
    constexpr int64_t kHour = 3600;
    // A sample, and the difference of the server's clock from the device's after it.
    const std::pair<int64_t, int64_t> samples[] = {
        {1000, 1000},
        {1002, 1001},
        {1001 - 29 * kHour, 1001 - 29 * kHour},
        {1001 + 72 * kHour, 1001 + 72 * kHour},
        {1061 + 72 * kHour, 1031 + 72 * kHour},
        {1031 - 72 * kHour, 1031 - 72 * kHour},
    };
    for (const auto& [sample, difference] : samples) {
        SCOPED_TRACE(sample);
        // The samples are differences, so the device's time is added to give the server's.
        time->updateKnownServerTime(device + sample);
        EXPECT_EQ(time->nowTimestamp(), device + difference);
    }
    time->updateOffsets(TimeSpan::fromHours(1), TimeSpan::fromHours(3));
    // Timestamp 0 comes out as three o'clock: the second offset is applied, and the first is not
    // added to it.
    EXPECT_EQ(time->convertServerToClientTime(0), DateTime(1970, 1, 1, 3));
}

/// Keeps what the player would see of an input block.
class SeenEffects : public IGameEffects {
public:
    // The first that holds wins: a silent block hides even a bad connection, and a bad connection
    // hides the icon.
    std::string seen() const {
        return !_blocked ? "free" : _silent ? "blocked" : _bad ? "bad" : _icon ? "icon" : "dim";
    }

    void blockInput(bool silent, std::optional<bool> icon, std::optional<BlockSender>) override {
        _blocked = true;
        _silent = silent;
        // Unless told otherwise, a block that is not silent shows the icon. A bad connection keeps
        // it off.
        _icon = icon.value_or(!silent) && !_bad;
    }
    void unblockInput(std::optional<BlockSender>) override { _blocked = false; }
    // Leaves the icon as it was, so it shows again once the connection is good.
    void badConnection(bool show, const std::string&) override { _bad = show; }

    bool inputBlocked() override { return _blocked; }
    bool letterboxed() override { return false; }
    void unblockInputFromAll() override {}
    void showFader(bool, std::optional<float>, Action<>, bool) override {}
    void hideFaders(std::optional<float>, Action<>) override {}
    void setFaderValue(float) override {}
    void letterboxing(float, bool, Action<>) override {}
    void unLetterboxing(float, Action<>) override {}
    void setLetterboxValue(float) override {}
    void raiseForeground(Action<>) override {}
    void unraiseForeground() override {}

private:
    bool _blocked = false;
    bool _silent = false;
    bool _icon = false;
    bool _bad = false;
};

class BlockedRequests : public Requests {
protected:
    // The effects must be replaced before the client is asked for, or it could be built with the
    // others. That is why the client is set here and not where it is declared.
    BlockedRequests() {
        ioc().replace<IGameEffects>(effects);
        client = service<IClientWithUI>();
    }

    Ptr<SeenEffects> effects = make<SeenEffects>();
    Ptr<IClientWithUI> client;
};

TEST_F(BlockedRequests, TheBlockShowsAfterASecondAndFollowsTheConnection) {
    client->beginUIBlock();
    client->sendWithUIBlock(SMCheck("quests"), noteAnswer("answer"));
    // The block is silent at first, shows the icon after one second and the bad connection after
    // two.
    for (const char* expected : {"blocked", "icon", "bad"}) {
        EXPECT_EQ(effects->seen(), expected);
        advance(1000);
    }
    server().answer("check");
    // The answer clears the bad connection, but the block begun by hand before the request stays
    // until it is ended.
    EXPECT_EQ(effects->seen(), "icon");
    EXPECT_THAT(trace, ElementsAre("answer: 1"));
    client->endUIBlock();
    EXPECT_EQ(effects->seen(), "free");
}

TEST_F(BlockedRequests, AnyOutcomeClosesTheBlock) {
    client->sendWithUIBlock(SMCheck("quests"), noteEvent, noteError, true);
    // The filter leaves no event to tell, so neither receiver runs. The block must close all the
    // same.
    server().answerWithEvents("check", {server().event("something else")});
    EXPECT_EQ(effects->seen(), "free");

    client->sendWithUIBlock(SMCheck("quests"));
    client->sendWithUIBlock(SMPVPBuildingFortify("mine"));
    client->beginUIBlock();
    server().refuse("check", "no");
    EXPECT_EQ(effects->seen(), "free") << "the first of two answers closes the shared block";

    // The first fortify request is still waiting, so this one throws. The block it would have had
    // must not stay behind.
    EXPECT_THROW(client->sendWithUIBlock(SMPVPBuildingFortify("mill")), Error);
    EXPECT_EQ(effects->seen(), "free");

    server().disconnect();
    client->sendWithUIBlock(SMCheck("quests"), noteEvent, noteError);
    // Without a connection the error comes within the call, so no operation is left pending.
    EXPECT_FALSE(client->pendingOperation());
    // The trace covers the whole test: the filtered answer at its start told nothing.
    EXPECT_THAT(trace, ElementsAre("disconnected"));
}

TEST_F(BlockedRequests, ARequestWithoutAnAnswerIsGivenUpAtTheBoundAndItsLateAnswerIsDropped) {
    tolerateErrors("given up");
    List<std::string> givenUp;
    server().onRequestGivenUp += [&](ServerType, const std::string& command) { givenUp.push_back(command); };
    server().onData += [&](const std::string& name, const Json&) { trace.push_back("data " + name); };
    client->sendWithUIBlock(SMCheck("quests"), noteEvent, noteError);
    advance(29000);
    EXPECT_EQ(effects->seen(), "bad");
    EXPECT_THAT(givenUp, IsEmpty());

    // This makes 30 seconds. The receiver gets the same error as for a lost connection, the block
    // opens, and the listeners learn which command was given up.
    advance(1000);
    EXPECT_EQ(effects->seen(), "free");
    EXPECT_THAT(take(), ElementsAre("disconnected"));
    EXPECT_THAT(givenUp, ElementsAre("check"));

    // The late answer carries news of the user, yet must not be used: its receiver has already
    // been told of a failure.
    server().answer("check", "{'wealth.gold': 5}");
    EXPECT_THAT(take(), IsEmpty()) << "neither the listeners nor the receiver hear of it";
    EXPECT_THAT(logText(), testing::HasSubstr("Dropped the late answer to 'check'"));

    // The same command sent again gets its own answer; the one given up leaves nothing behind that
    // would swallow it.
    client->sendWithUIBlock(SMCheck("quests"), noteEvent, noteError);
    server().answer("check");
    EXPECT_THAT(take(), ElementsAre("data check", "check{}"));
    // Twice the bound after the answer, and the list still holds just the first request.
    advance(60000);
    EXPECT_THAT(givenUp, ElementsAre("check")) << "an answered request is not given up";
}

} // namespace
} // namespace tw
