/*
 * Tests the call through which rules change a player's document: its writes are sent as one diff,
 * a refusal undoes them, and a job put off with later runs when the clock reaches it. The tests
 * register small rules of their own or run a function on a call with arrange, then look at the
 * events and the document. The last one makes its own backends over a temporary folder to see what
 * outlives a restart.
 */
#include "RulesTest.h"

#include "standin/support/Files.h"

namespace tw::standin {
namespace {

class CallTest : public RulesTest {
protected:
    void SetUp() override { startAs("newcomer"); }
};

// Makes one of eight kinds of write on one of two boxes. With so few targets the writes of a call
// soon meet, such as a count added to a box that was just removed.
void writeAtRandom(Call& call) {
    const std::string box = std::string("test.") + "ab"[call.random(0, 1)];
    const std::array<std::function<void()>, 8> writes{
        [&] {
            call.set(box, {{"count", call.random(0, 9)}, {"list", {1, 2}}});
        },
        [&] {
            call.merge(box, {{"list", {3}}, {"inner", {{"x", call.random(0, 9)}}}});
        },
        [&] { call.set(box + ".count", call.random(0, 9)); },
        [&] { call.add(box + ".count", call.random(-9, 9)); },
        [&] { call.append(box + ".list", call.random(0, 9)); },
        [&] { call.remove(box + ".count"); },
        [&] { call.remove(box); },
        [&] { call.clear(box); },
    };
    // random can return both of its bounds, so the upper one is the last index and not the size.
    writes.at(static_cast<std::size_t>(call.random(0, writes.size() - 1)))();
}

TEST_F(CallTest, AnyOrderOfWritesAddsUpToTheSameDocument) {
    // The document carries over from round to round, so each six writes begin with whatever the
    // earlier ones left. The loop stops at the first failure.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        arrange([](Call& call) {
            for (int i = 0; i < 6; ++i)
                writeAtRandom(call);
        });
    }
}

TEST_F(CallTest, WritesTakeTheFormsThatTheClientReads) {
    const Json events = arrange([](Call& call) {
        call.add("wealth.gold", 30);
        call.set("list", {1});
        call.add("wealth.gold", -10);
        call.set("rating", {{"player", 5}});
    });
    // The two additions, 30 and -10, are sent as a single "+gold" of 20. A set is sent with "=",
    // which replaces the value whole.
    EXPECT_EQ(toText(diffOf(events[0])), R"({"wealth":{"+gold":20},"=list":[1],"=rating":{"player":5}})");
}

TEST_F(CallTest, ARefusalUndoesEverything) {
    // Makes a write, a job and an event before it refuses, so all three have something to undo.
    backend().rules().command("half_done", [](Call& call) {
        call.add("wealth.gold", 100);
        call.later(1, "never");
        call.push("never");
        refuse("changed_my_mind");
    });
    const Json before = player();
    EXPECT_EQ(refusalOf("half_done"), "changed_my_mind");
    EXPECT_EQ(player(), before);
    // The job would have been due after 1 second, so silence over 5 shows that it was dropped.
    EXPECT_TRUE(advance(5).empty());
}

TEST_F(CallTest, BadRequestsAreRefused) {
    EXPECT_EQ(refusalOf("walk_the_plank"), "unknown_command");
    EXPECT_EQ(refusalOf("get_user_info", {{"ids", {"1"}}}), "unknown_command") << "it belongs to another server";
    // A key becomes part of a path and of a diff, where a dot steps into an object and a leading
    // minus marks a removal.
    for (const Json& key : {Json(), Json(5), Json(""), Json("a.b"), Json("-a")})
        EXPECT_EQ(refusalOf("storage_set", {{"key", key}, {"value", "x"}}), "bad_argument_key") << key;
}

TEST_F(CallTest, AJobRunsOnceWhenItIsDue) {
    backend().rules().on("payday", [](Call& call, const Json& wage) { call.add("wealth.gold", wage); });
    arrange([](Call& call) { call.later(60, "payday", 7); });
    // One second short of the due time. The job runs on the 60th second, and the next 60 show that
    // it does not repeat.
    EXPECT_TRUE(advance(59).empty());
    EXPECT_EQ(toText(advance(1)), R"([{"name":"payday","users":{"1001":{"wealth":{"+gold":7}}}}])");
    EXPECT_TRUE(advance(60).empty());
}

TEST_F(CallTest, FlagsAreSentAsOneAndRivalsCanBeLookedUp) {
    send("flag_set", {{"key", "rated"}, {"value", true}});
    EXPECT_EQ(player("flags.rated").dump(), "1");

    const Json event = send("get_user_info", {{"args", {{"ids", {"2001", "nobody"}}}}}, Service::UserInfo)[0];
    EXPECT_EQ(event["users_info"].size(), 1U);
    // The fallback is one second too late on purpose, so a missing last_online fails the check
    // instead of passing as 0.
    EXPECT_LE(numberAt(event, "users_info.2001.last_online", kStartTime + 1), kStartTime);
}

TEST(Accounts, PlayersSurviveARestartAndADamagedOneIsNotOverwritten) {
    const TemporaryFolder folder;
    Options options;
    options.dataDir = folder.path();
    {
        // Each backend has its own block, so the first is gone before the second reads the folder.
        Backend backend(options);
        // The phone's account is saved by hand, while the tablet's must be stored by the command
        // that it runs.
        backend.accounts().save(backend.accounts().ofDevice("phone", 0));
        Account& tablet = backend.accounts().ofDevice("tablet", 0);
        backend.run(tablet, Service::Game, {{"name", "storage_set"}, {"key", "k"}, {"value", "kept"}});
    }
    {
        Backend backend(options);
        EXPECT_EQ(textAt(backend.accounts().ofDevice("tablet", 0).document, "storage.k"), "kept");
        EXPECT_EQ(textAt(backend.accounts().ofDevice("phone", 0).document, "storage.k"), "");
    }
    // With the JSON cut off in the middle, the backend must fail to start instead of making a
    // fresh account under that id.
    writeFileAtomically(folder.path() / "players/1001.json", "{\"docu");
    EXPECT_THROW(Backend{options}, std::runtime_error);
}

} // namespace
} // namespace tw::standin
