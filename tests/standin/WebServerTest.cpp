/*
 * Runs a whole StandIn on a temporary content folder and talks to its web service over TLS, as a
 * client would. The tests cover the way from the router to the game server, the files and the
 * lists that describe them, connections kept open, and faults that are switched on and mended. The
 * fixture writes the content before the server is built, and the client then takes its port from
 * the running server.
 */
#include "standin/StandIn.h"
#include "standin/support/Codec.h"
#include "standin/support/Files.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace tw::standin {
namespace {

class WebServerTest : public testing::Test {
protected:
    // Called from the initializer of standIn, so the files exist before the server starts. The two
    // JSON files are parts of one document: data/sample.d/more.json is merged into
    // data/sample.json.
    Options options() {
        writeFileAtomically(overlay.path() / "bundles/sample/Icons/anchor.svg", "<svg/>");
        writeFileAtomically(overlay.path() / "data/sample.json", R"({"objects": {"a": 1}})");
        writeFileAtomically(overlay.path() / "data/sample.d/more.json", R"({"objects": {"b": 2}})");
        Options result;
        result.contentRoots.push_back(overlay.path());
        return result;
    }

    void SetUp() override { client.set_ca_cert_path(standIn.caFile().c_str()); }

    std::string get(const std::string& path) {
        const httplib::Result result = client.Get(path);
        // One string covers three outcomes: "<no answer>" when the connection failed, the body for
        // status 200, and otherwise the status as text, such as "404".
        return !result ? "<no answer>" : result->status == 200 ? result->body : std::to_string(result->status);
    }

    Json registerWith(const std::string& key) {
        // The signature is the MD5 of the parameters as name=value, joined with no separator, and
        // then the key. The empty md_name still adds its name and equals sign.
        const httplib::Params form{{"md_id", "phone"}, {"md_name", ""}, {"sig", md5Hex("md_id=phonemd_name=" + key)}};
        const httplib::Result result = client.Post("/social/application", form);
        return result ? Json::parse(result->body) : Json();
    }

    // Members are built in this order: standIn needs the folder, and client needs the port of
    // standIn. On the way out the folder goes last, after the server that reads it.
    TemporaryFolder overlay;
    StandIn standIn{options()};
    httplib::SSLClient client{"127.0.0.1", standIn.port(Service::Web)};
};

TEST_F(WebServerTest, LeadsFromTheRouterToTheGameServer) {
    EXPECT_EQ("https://" + textAt(Json::parse(get("/route")), "backend"), standIn.url());
    EXPECT_EQ(textAt(Json::parse(get("/meta")), "meta.urls.lobbyServer"), standIn.url());
    EXPECT_EQ(textAt(registerWith("wrong-0000"), "message"), "bad_signature");
    EXPECT_EQ(textAt(registerWith(Options().clientKey), "social.AUTH"), standIn.authToken());

    const Json backends = Json::parse(get("/get_backends?uid=phone&idents=Game,Chat"));
    EXPECT_EQ(backends.size(), 2U);
    EXPECT_EQ(valueAt(backends, "Game.port"), Json::array({standIn.port(Service::Game)}));
}

TEST_F(WebServerTest, ServesWhatItsListsPromiseAndNothingElse) {
    // The doubled slash and the version query must not keep the file from being found.
    const std::string sample = get("//s/dict/sample.json?v=1");
    EXPECT_EQ(sample, R"({"objects":{"a":1,"b":2}})");
    // The checksum is that of the merged document as served, not of either file on the disk.
    EXPECT_NE(get("/checksums").find("/s/dict/sample.json " + md5Hex(sample)), std::string::npos);
    // The text is searched for in the raw bytes of the archive, so the entry has to be stored
    // uncompressed.
    EXPECT_NE(get("/s/dict.zip").find(sample), std::string::npos);
    EXPECT_NE(get("/s/dict/bundles.json").find("\"sample\""), std::string::npos);
    EXPECT_NE(get("/s/bundles/Android/tutorial/sample").find("Icons/anchor.svg"), std::string::npos);
    // A path that climbs out of the dictionary folder is answered as missing.
    EXPECT_EQ(get("/s/dict/../standin/rivals.json"), "404");

    const std::string versions = get("/versions");
    // The line break before the path and the space after it make the match cover a whole path at
    // the start of a line.
    EXPECT_NE(versions.find("\n/s/bundles/Android/tutorial/sample "), std::string::npos);
    EXPECT_NE(versions.find("\n/l10n/localization/en_US/l.lng "), std::string::npos);
    // With nothing changed, a second request must give the same list, or the comparisons below
    // would prove nothing.
    EXPECT_EQ(get("/versions"), versions);
    writeFileAtomically(overlay.path() / "data/sample.d/more.json", R"({"objects": {"b": 3}})");
    const std::string written = get("/versions");
    EXPECT_NE(written, versions) << "a file written on the disk counts at the next start";
    EXPECT_EQ(get("//s/dict/sample.json"), R"({"objects":{"a":1,"b":3}})");
    standIn.setDataFile("sample.json", "{}");
    EXPECT_NE(get("/versions"), written);
}

TEST_F(WebServerTest, AConnectionServesRequestsInTurnAndCountsAsNoWorkBetweenThem) {
    client.set_keep_alive(true);
    EXPECT_TRUE(Json::accept(get("/route")));
    EXPECT_TRUE(client.is_socket_open());
    // The socket is still open here, so an idle connection must not be counted as a request in
    // progress.
    EXPECT_FALSE(standIn.inFlight());
    EXPECT_EQ(textAt(Json::parse(get("/meta")), "meta.urls.lobbyServer"), standIn.url());
    EXPECT_TRUE(client.is_socket_open());
}

TEST_F(WebServerTest, FaultsLastUntilTheyAreMended) {
    const std::string intact = get("/s/dict/sample.json");
    // The fault is given the beginning of a path, and it reaches /s/dict/sample.json.
    standIn.damageFile("/s/dict/sample");
    standIn.failWeb("/meta", 503);
    standIn.stallWeb("/route");
    EXPECT_NE(get("/s/dict/sample.json"), intact);
    EXPECT_EQ(get("/meta"), "503");
    // Returning false cancels the request at the first bytes of the body, so the test does not
    // wait for the rest of a stalled answer.
    const auto leaveAtFirstBytes = [](const char*, std::size_t) { return false; };
    EXPECT_FALSE(client.Get("/route", leaveAtFirstBytes));

    standIn.mendWeb();
    EXPECT_EQ(get("/s/dict/sample.json"), intact);
    EXPECT_TRUE(Json::accept(get("/route")));
}

} // namespace
} // namespace tw::standin
