// The HTTP clients and the web login.

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/settings/ISettings.h"
#include "game/server/http/HttpTransport.h"
#include "game/server/http/IJsonHttpClient.h"
#include "game/server/login/IRpcOndrelServer.h"
#include "support/game/SampleData.h"
#include "support/game/StandInTest.h"

namespace tw {
namespace {

using testing::HasSubstr;

TEST(HttpForms, AreEscapedInOrder) {
    const Fields fields{{"b", "a b&é=~*"}, {"", ""}, {"b", "2"}};
    // The é is two bytes in UTF-8 and so gives two escapes, while '~' and '*' stay as they are.
    // The empty pair still leaves its '='.
    EXPECT_EQ(AsyncHttpRequest::makeRequest("u?q", fields, true)->url, "u?q?b=a%20b%26%C3%A9%3D~*&=&b=2");
    // Without fields no '?' is added.
    EXPECT_EQ(AsyncHttpRequest::makeRequest("u", {}, true)->url, "u");
    EXPECT_EQ(AsyncHttpRequest::makeRequest("u", {{"k", "v"}}, false)->body, "k=v");
}

class Http : public StandInTest {
protected:
    // Returns the request itself, which carries the result after success and failure alike. The
    // limit has to be set before the send.
    Ptr<AsyncHttpRequest> get(const std::string& url, int64_t mostBytes = AsyncHttpRequest::MostAnswerBytes) {
        const auto request = AsyncHttpRequest::makeRequest(url, {}, true, [this] { ++callbacks; });
        request->mostBytes = mostBytes;
        const auto ended = service<IAsyncHttpClient>()->sendAsync(request);
        runUntil([&] { return ended->ready(); });
        return request;
    }

    std::string consentUrl = standin().url() + "/gdpr";
    // Counts the ends of all requests of a test, failed ones included.
    int callbacks = 0;
};

TEST_F(Http, NothingIsReadFromAnUntrustedPeerOrFromLocalFiles) {
    service<HttpTransport>()->setCaFile("");
    EXPECT_EQ(get(consentUrl)->resultStatusCode, 0);
    EXPECT_TRUE(standin().requests().empty());

    // The same transport takes the new CA file for its next request, so it need not be made again.
    service<HttpTransport>()->setCaFile(standin().caFile());
    EXPECT_EQ(get(consentUrl)->resultStatusCode, 200);
    // This file exists, so the empty body shows that the scheme is refused and not that a path is
    // missing.
    EXPECT_EQ(get("file://" + standin().caFile().string())->resultBody, "");
    EXPECT_EQ(get("no url at all")->resultStatusCode, 0);
    EXPECT_EQ(callbacks, 4);
}

TEST_F(Http, AStalledSuccessTimesOutAsAFailure) {
    standin().stallWeb("/gdpr");
    // Taken before the send, so the 15 seconds cover the whole request and not just the wait for
    // the rest of the answer.
    const TimeSpan start = clock()->steady();
    const auto request = get(consentUrl);
    EXPECT_NEAR((clock()->steady() - start).totalSeconds(), 15, 0.1);
    EXPECT_EQ(request->resultStatusCode, 0);
    // A timeout puts its own text where the body would be. JsonHttp below feeds the same text in
    // with status 0 and expects an error.
    EXPECT_EQ(request->resultBody, "The request has timed out");
    EXPECT_EQ(callbacks, 1);
}

// An answer is read up to the most of its kind and no further: one sent without end fails there, and one that
// announces more fails at its first bytes. Neither leaves a body behind, and the next answer is whole.
TEST_F(Http, AnAnswerPastItsMostFailsAndKeepsNothing) {
    standin().floodWeb("/gdpr");
    const auto flooded = get(consentUrl);
    EXPECT_EQ(flooded->resultStatusCode, 0);
    EXPECT_EQ(flooded->resultBody, "");
    EXPECT_LE(service<HttpTransport>()->mostBytesHeld(), AsyncHttpRequest::MostAnswerBytes);
    // More than half the limit was held, so the answer was really read as it came and was not
    // turned away at its start.
    EXPECT_GT(service<HttpTransport>()->mostBytesHeld(), AsyncHttpRequest::MostAnswerBytes / 2);

    standin().mendWeb();
    const auto whole = get(consentUrl);
    EXPECT_EQ(whole->resultStatusCode, 200);
    // The limit itself is still allowed: a body of 100 bytes fails with a limit of 99 and arrives
    // whole with 100.
    const auto announced = get(consentUrl, static_cast<int64_t>(whole->resultBody.size()) - 1);
    EXPECT_EQ(announced->resultStatusCode, 0);
    EXPECT_EQ(announced->resultBody, "");
    EXPECT_EQ(get(consentUrl, static_cast<int64_t>(whole->resultBody.size()))->resultBody, whole->resultBody);
}

TEST_F(Http, TheLobbyRefusesALoginSignedWithAnotherKey) {
    // The key has to change before the call, which signs its form on the way out.
    service<ISettings>()->serviceSettings()->clientKey = "forged-0000";
    const auto context = service<ISmartFactory<IRpcOndrelServerContext>>()->create();
    const auto ended = context->socialAuthentication({.url = standin().url(), .id = "device"});
    runUntil([&] { return ended->ready(); });
    EXPECT_TRUE(context->isError());
    EXPECT_FALSE(context->socialApplicationReply());
}

TEST_F(Http, TheLoginCarriesTheDevicesOffsetWithItsSign) {
    installSampleData();
    clock()->setUtcOffset(TimeSpan::fromHours(1));
    logIn();
    // One hour is 3600 seconds. A bare '+' in a form stands for a space, so the sign arrives only
    // if it was sent escaped.
    EXPECT_EQ(standin().requests("/social/application").at(0).body["client_time_offset"], "+3600");
}

class JsonHttp : public GameTest {};

TEST_F(JsonHttp, EachAnswerGivesOneCallbackAndNeverAnEarlierResult) {
    struct Case {
        int status;
        std::string body;
        std::string outcome;
        std::string result;
    };
    // A good status needs a JSON object as its body, else the error is 0. A bad status gives the
    // 'code' of its object, or the status itself if there is none: 500 with code 17 gives 17, and
    // 500 with a page gives 500.
    const Case cases[] = {
        {200, R"({"a":1})", "done", R"({"a":1})"},
        {200, "<html>", "error 0", "null"},
        {200, "[1]", "error 0", "null"},
        {200, "5", "error 0", "null"},
        {500, R"({"code":17})", "error 17", R"({"code":17})"},
        {404, "", "error 404", "null"},
        {204, "{}", "done", "{}"},
        {0, "The request has timed out", "error 0", "null"},
        {500, "<html>", "error 500", "null"},
    };
    // One client serves all the cases, so a result left from the case before would show where
    // "null" is expected.
    const auto client = service<ISmartFactory<IJsonHttpClient>>()->create();
    // Two runs for a case, first by POST and then by GET: run 5 is case 2, the "[1]", by GET.
    for (int run = 0; run < 2 * static_cast<int>(std::size(cases)); ++run) {
        const Case& next = cases[run / 2];
        const bool isGet = run % 2 == 1;
        SCOPED_TRACE(next.body + (isGet ? " by GET" : " by POST"));
        // The callbacks append, so a second one would show as "donedone".
        std::string outcome;
        const Fields form{{"token", "s3cret"}};
        const auto onDone = [&](const Json&) { outcome += "done"; };
        const auto onError = [&](int code) { outcome += format("error {0}", code); };
        const auto ended =
            isGet ? client->get("url", form, onDone, onError) : client->post("url", form, onDone, onError);
        tick();
        http().answer("url", next.status, next.body);
        tick();
        EXPECT_TRUE(ended->ready());
        EXPECT_EQ(outcome, next.outcome);
        EXPECT_EQ(client->result().dump(), next.result);
        EXPECT_EQ(client->hasGoodResult(), next.outcome == "done");
    }
    EXPECT_THAT(logText(), testing::Not(HasSubstr("s3cret")));
}

class Registration : public GameTest {
protected:
    /// Makes the call, and answers its requests with the bodies in turn.
    void call(OndrelRegistrationContext data, const List<std::string>& bodies, int status = 200) {
        data.url = "https://lobby/";
        const auto ended = context->socialAuthentication(data);
        // One body answers one request. The call must still be waiting before each body and have
        // ended after the last, which pins the number of requests it makes.
        for (const std::string& body : bodies) {
            tick();
            EXPECT_FALSE(ended->ready());
            http().answer("https://lobby/social/application", status, body);
            tick();
        }
        EXPECT_TRUE(ended->ready());
    }

    static std::string answerWith(const std::string& members) {
        return "{" + members + ", 'social.user.id': '12345', 'user.data_rewrite': 2, 'gmt_offset_server': '3600'," +
               "'gmt_offset_client': -60}";
    }

    // Shared by all calls of a test, so the error of one call must not stay on into the next.
    Ptr<IRpcOndrelServerContext> context = service<ISmartFactory<IRpcOndrelServerContext>>()->create();
};

TEST_F(Registration, SendsItsFormAndReadsTheAnswerStrictly) {
    call({.id = "me", .socialId = "7", .gameCenterAuthToken = "g", .playServicesAuthToken = "p", .pushToken = "ErRoR"},
         {answerWith("'social.AUTH': 'token', 'subscription_available': true, 'survival_user': 1, 'paid_type': '4',"
                     "'ban': {'expired_at': 5000000000, 'is_permanent': 2}, 'gmt_offset_client': 3600.5")});
    const std::string form = http().requests()[0]->body;
    EXPECT_THAT(form, testing::StartsWith("md_id=me&md_name=&sig=578d94532169d37a2ef453164d3f1afe&device="));
    // The one social id goes out as both gc_id and google_id, each beside its own token.
    EXPECT_THAT(form, testing::EndsWith("&advertise_id=&partner=unknown&gc_id=7&gc_token=g&gc_nickname=&google_id=7"
                                        "&google_name=&google_token=p&is_additional_auth=1"));

    const Ptr<SocialApplication> reply = context->socialApplicationReply();
    EXPECT_EQ(reply->userId, 12345);
    EXPECT_EQ(reply->auth, "token");
    EXPECT_EQ(reply->gmtOffsetServer, TimeSpan::fromHours(1));
    // 3600.5 is no whole number, so the offset stays zero and an error is logged, but the login
    // goes on.
    EXPECT_EQ(reply->gmtOffsetClient, TimeSpan());
    expectError("failed to parse 'gmt_offset_client' field");
    // Flags are read as numbers: a JSON true counts as false here, while 1 and 2 both count as
    // true.
    EXPECT_FALSE(reply->subscriptionAvailable);
    EXPECT_TRUE(reply->survival_user && reply->banIsPermanent);
    EXPECT_EQ(reply->paidType, 4);
    // This is past the range of 32 bits, so the time must be kept in 64.
    EXPECT_EQ(reply->banExpireAt, 5'000'000'000);
}

TEST_F(Registration, EveryFailureEndsTheCallWithAnError) {
    call({}, {"{'code': 5}"}, 400);
    EXPECT_EQ(context->error(), "5");
    call({}, {"<html>"});
    EXPECT_EQ(context->error(), "0");
    call({}, {"", answerWith("'now': 1")});
    EXPECT_FALSE(context->isError()) << "an empty answer is worth one more try";

    // A second empty answer is not followed by a third try. A bad session number or paid type
    // spoils the whole answer, unlike the bad offset above.
    const List<std::string> unusable[] = {{"", ""},
                                          {"{'user.data_rewrite': 0}"},
                                          {answerWith("'session_number': 'x'")},
                                          {answerWith("'paid_type': 1.5")}};
    for (const List<std::string>& bodies : unusable) {
        call({}, bodies);
        EXPECT_EQ(context->error(), "bad_answer") << bodies[0];
        expectError("unusable");
    }
}

} // namespace
} // namespace tw
