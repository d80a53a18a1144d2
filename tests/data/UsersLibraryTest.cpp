#include "game/data/users/UsersLibrary.h"

#include "base/Format.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/model/IPlayerState.h"
#include "game/server/ServerAnswer.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OtherPlayers : public GameTest {
protected:
    void ask(const List<std::string>& ids, const std::string& activity = "", bool strongUpdate = false) {
        library->getUsers(receiver, activity, false, strongUpdate, ids);
    }

    /// The ids of each request that goes out once the gathering is over.
    List<std::string> sent() {
        advance(UsersLibrary::MlsecToReload + 1);
        const auto ids =
            server().requests("get_user_info").map([](const Json& request) { return request["args"]["ids"].dump(); });
        server().clearRequests();
        return ids;
    }

    /// Answers the oldest request still unanswered, as the server does.
    void answer(std::string_view users, const std::string& name = "get_user_info") {
        server().answer(name, "{}", format("{{'users_info': {0}}}", users));
    }

    static constexpr int64_t MlsecToReloadMargin = 100;

    Ptr<IUsersLibrary> library = service<IUsersLibrary>();
    List<std::string> received;
    IUsersLibrary::UserReceiver receiver = [this](const Ptr<GOUserInfoWrapper>& user) { received.push_back(user->id); };
};

// Each request is answered by the batch it went in, also where the answer leaves a player out (one gone from the
// game): that one comes as an empty card, rather than keeping a list waiting for good.
TEST_F(OtherPlayers, RequestsAreGatheredByActivityAndAnsweredByTheirBatch) {
    ask({"1", "2"});
    ask({"2", "3"});
    ask({"1"}, "regatta");
    EXPECT_THAT(sent(), ElementsAre(R"(["1","2","3"])", R"(["1"])"));

    answer("{'2': {}, '3': {}}");
    EXPECT_THAT(received, ElementsAre("2", ""));
    answer("{'1': {'name': 'Ann'}, '2': {}}");
    EXPECT_THAT(received, ElementsAre("2", "", "1"));
    EXPECT_EQ(library->users->users_info.at("1")->name, "Ann");
}

TEST_F(OtherPlayers, TheCacheAnswersOnlyWhileFreshAndForTheSameActivity) {
    ask({"1"});
    sent();
    answer("{'1': {}}");
    ask({"1"});
    EXPECT_EQ(received.count(), 2);
    EXPECT_THAT(sent(), IsEmpty());

    ask({"1"}, "", true);
    ask({"1"}, "regatta");
    EXPECT_EQ(sent().count(), 2);
    answer("{'1': {}}");
    answer("{'1': {}}");
    EXPECT_EQ(received.count(), 4);
    advance(UsersLibrary::SecToClearCache * 1000 + 1);
    ask({"1"});
    EXPECT_EQ(sent().count(), 1);
    EXPECT_EQ(received.count(), 4);
}

// Nobody waits for good: a refused batch, or one whose answer the server lost, is answered from the cache, but one
// cut short by the connection goes out again on the next.
TEST_F(OtherPlayers, ARefusedOrLostBatchIsAnsweredFromTheCacheAndACutOneGoesAgain) {
    tolerateErrors("answered from the cache");
    tolerateErrors("given up");
    ask({"1"});
    sent();
    answer("{'1': {'name': 'Ann'}}");
    ask({"1"}, "", true);
    sent();
    server().refuse("get_user_info", "busy");
    EXPECT_THAT(received, ElementsAre("1", "1"));
    EXPECT_EQ(library->users->users_info.at("1")->name, "Ann");

    ask({"2"});
    sent();
    advance(ListGiveUpMilliseconds - MlsecToReloadMargin);
    EXPECT_EQ(received.count(), 2) << "a slow answer is still waited for";
    advance(MlsecToReloadMargin);
    EXPECT_EQ(received.count(), 3);

    ask({"3"});
    EXPECT_EQ(sent().count(), 1);
    server().disconnect(ServerType::UserInfo);
    EXPECT_EQ(received.count(), 3);
    server().connect();
    EXPECT_THAT(sent(), ElementsAre(R"(["3"])"));
}

TEST_F(OtherPlayers, TheOwnPlayerComesFromTheDocumentAtOnce) {
    const auto player = service<IPlayerState>();
    player->state()->level = 12;
    ask({"7", player->id(), "7"});
    EXPECT_THAT(received, ElementsAre(player->id()));
    EXPECT_EQ(library->users->users_info.at(player->id())->level, 12);
    EXPECT_THAT(sent(), ElementsAre(R"(["7"])"));
}

TEST_F(OtherPlayers, UnansweredRequestsGoOutAgainOnANewConnection) {
    ask({"1"});
    sent();
    server().disconnect(ServerType::UserInfo);
    ask({"2"});
    ask({"3"});
    library->removeRequest([](const Ptr<GOUserInfoWrapper>&) {}, {"2"});
    library->removeRequest(receiver, {"3", "4"});
    EXPECT_THAT(sent(), IsEmpty());
    server().connect();
    EXPECT_THAT(sent(), ElementsAre(R"(["1","2"])"));
}

TEST_F(OtherPlayers, ACallbackThatThrowsOrClearsTheQueueHarmsNothing) {
    ask({"1"});
    library->getUsers([this] { library->clear(); }, false, false, {"1"});
    ask({"2"});
    library->getUsers([] { throw Error("sunk"); }, false, false, {"1"});
    sent();
    answer("{'1': {}, '2': {}}");
    EXPECT_THAT(received, ElementsAre("2"));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("Exception on users update: sunk")));
}

TEST_F(OtherPlayers, AnOnlineAnswerCompletesOnlyTheStatusRequestsItCovers) {
    int announced = 0;
    service<IEventDispatcher>()->addEventListener(GlobalEventsName::ProfileUpdate, [&] { ++announced; });
    library->getUsers(receiver, "", true, false, {"1"});
    library->getUsers(receiver, "", true, false, {"1", "2"});
    ask({"1"});
    advance(UsersLibrary::MlsecToReload + 1);
    EXPECT_THAT(server().commands(), ElementsAre("get_user_online", "get_user_info"));
    EXPECT_EQ(library->getUserOnlineStatus("1"), ProfileStatus::offline);

    answer("{'1.status': 'online'}", "get_user_online");
    settle();
    EXPECT_EQ(library->getUserOnlineStatus("1"), ProfileStatus::online);
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(received, ElementsAre("1"));

    // What is still waiting, and only that, goes out again on a new connection.
    server().clearRequests();
    server().disconnect(ServerType::UserInfo);
    server().connect();
    advance(UsersLibrary::MlsecToReload + 1);
    EXPECT_THAT(server().commands(), ElementsAre("get_user_online", "get_user_info"));
    EXPECT_THAT(server().requests("get_user_online").map([](const Json& r) { return r["args"]["ids"].dump(); }),
                ElementsAre(R"(["1","2"])"));
}

} // namespace
} // namespace tw
