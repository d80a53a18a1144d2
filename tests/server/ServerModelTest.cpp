/*
 * Pushes events through a server into two small models and checks which handlers run, in what
 * order, and what a failure costs. Crew binds message names and a state path to private methods
 * that append to `trace`, so a test reads the course of an event as a list of words. The two crews
 * differ in their merge-command flag and hear the same pushes, which lets one test compare them. A
 * failed handler also ends in an /addlog? request, whose body the later tests read.
 */
#include "game/server/models/ServerModel.h"

#include "engine/device/Device.h"
#include "game/server/Quern.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Crew : public ServerModel {
public:
    Crew(Ptr<ILog> log, Ptr<IServer> server, bool ignoreMergeCommand) : ServerModel(log, server, ignoreMergeCommand) {
        handleMessage<&Crew::muster>("muster");
        handleMessage<&Crew::anythingElse>("default");
        handleUserState<&Crew::clanInfo>("clan.info");
    }

    // "muster" is already taken, so the first call fails, and "later" stays unregistered too: its
    // event goes to the default handler.
    void declareMusterAgain() {
        handleMessage<&Crew::anythingElse>("muster");
        handleMessage<&Crew::muster>("later");
    }

    Tracker note(std::string label) {
        return bindWeak(this, [this, label](const std::string& command, const Json& diff) {
            trace.push_back(label + ' ' + command + diff.dump());
        });
    }
    // Empties the trace as it returns it, so the next check sees just what came later.
    List<std::string> take() { return std::exchange(trace, {}); }

    List<std::string> trace;
    bool mutinous = false;

private:
    void muster(const Json& event) {
        if (mutinous)
            throw Error("mutiny");
        trace.push_back(event["name"].text());
    }
    void anythingElse() { trace.push_back("default"); }
    void clanInfo(const Json& info) { trace.push_back("info" + info.dump()); }
};

class ServerModels : public GameTest {
protected:
    Ptr<Crew> crew = IoCHelper::instantiate<Crew>(false);
    Ptr<Crew> lenientCrew = IoCHelper::instantiate<Crew>(true);
};

TEST_F(ServerModels, AnEventPassesThroughAModelInOrder) {
    crew->onBeforeStateChanged += [&] { crew->trace.push_back("changing"); };
    crew->onAfterStateChanged += [&] { crew->trace.push_back("changed"); };
    const ServerModel::Tracker tracker = crew->note("after");
    crew->stateChangeTrack("clan.info", crew->note("before"), tracker);
    // The dotted key is cut at the watched path: for "clan.info", 'clan.info.size': 3 arrives as
    // {"size":3}.
    server().push("muster", "{'clan.info.size': 3}");
    EXPECT_THAT(crew->take(), ElementsAre(R"(before muster{"size":3})", "changing", "muster", "changed",
                                          R"(info{"size":3})", R"(after muster{"size":3})"));

    // Cancelling goes by the tracker itself, which is why this one was kept in a variable. The
    // "before" tracker stays registered.
    crew->stateChangeTrackCancel("clan.info", tracker);
    server().push("other", "{'clan.info': {}}");
    EXPECT_THAT(crew->take(), ElementsAre("before other{}", "changing", "default", "changed", "info{}"));

    crew->Dispose();
    server().push("muster", "{'clan.info': {}}");
    EXPECT_THAT(crew->take(), IsEmpty());
}

TEST_F(ServerModels, DeclaredPathsTakeTheFirstMatchAndTrackersEveryObject) {
    crew->stateChangeTrack("clan.info", crew->note("tracked"));
    // With merge commands not ignored, crew's declared "clan.info" matches none of these keys. The
    // lenient crew takes the first match, {"a":1}, and stops there. The tracker gets both objects
    // in turn and passes over the array.
    server().push("sync", "{'clan': {'=info': {'a': 1}, '-info': {'b': 2}, '+info': [3]}}");
    EXPECT_THAT(crew->trace, ElementsAre("default", R"(tracked sync{"a":1})", R"(tracked sync{"b":2})"));
    EXPECT_THAT(lenientCrew->trace, ElementsAre("default", R"(info{"a":1})"));
}

TEST_F(ServerModels, ADuplicateNameStopsTheRegistration) {
    crew->declareMusterAgain();
    expectError(
        "Can't add method 'anythingElse' for message name 'muster'! Route table already have the method with the "
        "same name!");
    server().push("muster", "{}");
    server().push("later", "{}");
    EXPECT_THAT(crew->trace, ElementsAre("muster", "default"));
}

TEST_F(ServerModels, AFailingHandlerIsReportedAndCostsNobodyElseTheEvent) {
    crew->mutinous = true;
    lenientCrew->stateChangeTrack("clan", [] { throw Error("overboard"); });
    lenientCrew->stateChangeTrack("clan", lenientCrew->note("next"));
    server().push("muster", "{'clan.info': {}}");

    // The throw in muster ends the event for this model: its state handler would have left
    // "info{}" here.
    EXPECT_THAT(crew->trace, IsEmpty());
    EXPECT_THAT(lenientCrew->trace, ElementsAre("muster", "info{}", R"(next muster{"info":{}})"));
    expectError("mutiny");
    expectError("overboard");
    ASSERT_EQ(http().requests("/addlog?").count(), 2);
    EXPECT_THAT(http().requests()[0]->body, HasSubstr("&type=ServerModel_handler_exception&"));
    // Decoded, the body ends with "Crew: mutiny" and a newline.
    EXPECT_THAT(http().requests()[0]->body, testing::EndsWith("Crew%3A%20mutiny%0A"));
}

TEST_F(ServerModels, TheEventLogLeavesOutUnpairedData) {
    clock()->setUtcOffset(TimeSpan::fromHours(-5));
    Quern::SendErrorToQuern("Start", {"Error", "x", "unpaired"});
    expectError("Additional data count must be a multiple of 2. Quern type: Start");
    EXPECT_THAT(http().requests()[0]->body, testing::StartsWith("user_id=" + Device::id() + "&client_id="));
    // The offset is written in seconds: -5 * 3600 = -18000.
    EXPECT_THAT(http().requests()[0]->body, testing::EndsWith("%0AOffset%3A%20-18000%0A"));
}

} // namespace
} // namespace tw
