#include "engine/scene/Scene.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/settings/ISettings.h"
#include "game/core/settings/SettingsRecords.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/inspector/RemoteState.h"
#include "standin/inspector/InspectionPeer.h"

#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::InspectionPeer;
using standin::Json;

class InspectorJourney : public Journey {
protected:
    /// The local settings switch the inspector on, as `./dev run --inspector` does.
    void lookInWith(const InspectionPeer& peer) {
        // The settings service already answers before the game is started, so the switch can be
        // written ahead of startAs() or start().
        const Ptr<LocalSettings> local = service<ISettings>()->localSettings();
        local->remoteStateEnabled = true;
        local->remoteStateHost = "127.0.0.1:" + std::to_string(peer.port());
    }

    // Turns the exchange into a blocking call: answer() stays empty until the reply to this
    // request has come, and it is dereferenced only after that wait. One command is thus answered
    // before the next is sent, which the checks of "diff" below depend on.
    Json ask(InspectionPeer& peer, const Json& command) {
        const int from = peer.request(command);
        waitUntil([&] { return peer.answer(from).has_value(); });
        return *peer.answer(from);
    }
};

TEST_F(InspectorJourney, TheProjectsPeerDumpsTheDocumentAndListsTheScene) {
    InspectionPeer peer;
    lookInWith(peer);
    startAs("veteran");
    waitUntil([&] { return !peer.deviceId().empty(); });

    const Json dump = ask(peer, InspectionPeer::dumpDocument());
    EXPECT_EQ(dump["cmd"], "re_getRemoteObject");
    EXPECT_EQ(dump["name"], "user");
    EXPECT_EQ(dump["value"]["autobot"]["limit"], standin().player("autobot.limit"));
    // The typed document, as the records hold it: every part is there, null until the server has sent it.
    for (const char* part : {"merc_reward", "temporary", "direct_messages", "level"}) {
        EXPECT_TRUE(dump["value"].contains(part)) << part;
    }

    const Json scene = ask(peer, InspectionPeer::listScene());
    ASSERT_TRUE(scene["items"].is_array());
    bool root = false;
    bool panel = false;
    // The list is flat and each item names its parent by id, so "id#" with nothing after it marks
    // a root. The flags gather over the whole list because the order of items does not matter.
    for (const Json& item : scene["items"]) {
        root |= item["parent"] == "id#";
        panel |= item["text"] == "TransitionPanel";
    }
    EXPECT_TRUE(root) << "a root has no parent";
    EXPECT_TRUE(panel) << "the navigation panel is listed";
}

TEST_F(InspectorJourney, OnlyTheGamesOwnScenesLoadAndMissingParametersAreAnswered) {
    InspectionPeer peer;
    lookInWith(peer);
    start();
    waitForGame(); // the peer is answered before the game stands, and a slow machine may still be loading it
    waitUntil([&] { return !peer.deviceId().empty(); });
    for (const char* name : {"../../etc/passwd", "Scenes/IntroScreen", "NoSuchScene", ""}) {
        const Json answer = ask(peer, {{"cmd", "loadScene"}, {"scene", name}});
        EXPECT_EQ(answer["cmd"], "error") << name;
        EXPECT_EQ(answer["text"], std::string("Unknown scene: ") + name);
    }
    // An error answer alone would not show that nothing happened, so the scenes are searched for
    // the refused names too.
    for (const char* name : {"../../etc/passwd", "Scenes/IntroScreen", "NoSuchScene"}) {
        EXPECT_FALSE(Scenes::find(name)) << name << " was loaded";
    }
    EXPECT_EQ(ask(peer, {{"cmd", "cleanStorage"}})["text"], "cleanStorage: missing 'storage' parameter!");
    EXPECT_EQ(ask(peer, {{"cmd", "getObjectsOfType"}, {"type", "NoSuchKind"}})["text"], "Unknown type: NoSuchKind");
    // The first accepted query has no earlier names to compare with, hence no "diff". The next
    // one, of another kind, is compared with it and carries an array.
    const Json first = ask(peer, {{"cmd", "getObjectsOfType"}, {"type", "AutobotLogo"}});
    EXPECT_FALSE(first.contains("diff"));
    EXPECT_TRUE(ask(peer, {{"cmd", "getObjectsOfType"}, {"type", "TransitionPanel"}})["diff"].is_array());
    // A refused kind leaves the remembered names as they were.
    EXPECT_EQ(ask(peer, {{"cmd", "getObjectsOfType"}, {"type", "NoSuchKind"}})["cmd"], "error");
    // The same kind asked twice gives an empty difference. Had the refused kind in between
    // replaced the remembered names, the panel would be listed here as new.
    EXPECT_EQ(ask(peer, {{"cmd", "getObjectsOfType"}, {"type", "TransitionPanel"}})["diff"], Json::array());

    for (const char* storage : {"cache", "nothing"}) {
        const Json sizes = ask(peer, {{"cmd", "cleanStorage"}, {"storage", storage}});
        EXPECT_EQ(sizes["cmd"], "re_cleanStorage") << storage;
        EXPECT_TRUE(sizes["state"]["data"].is_number_integer() && sizes["state"]["cache"].is_number_integer())
            << storage;
    }
    EXPECT_TRUE(service<IWritableStorage>()->fileExists("localsave/game_settings.json"))
        << "no text but \"data\" deletes the data folder";
}

TEST_F(InspectorJourney, TheServerCannotSwitchTheInspectorOn) {
    service<ISettings>()->mergeSettings(
        ::tw::Json::parse(R"({"LocalSettings": {"remoteStateEnabled": true, "remoteStateHost": "203.0.113.9:8081"}})"));
    const Ptr<LocalSettings> local = service<ISettings>()->localSettings();
    EXPECT_FALSE(local->remoteStateEnabled);
    EXPECT_EQ(local->remoteStateHost, "");
}

TEST_F(InspectorJourney, AnAddressWithoutAPortTakesTheDefaultAndNoneTakesLoopback) {
    struct Case {
        const char* address;
        const char* host;
        int port;
    };
    const Case cases[] = {{"127.0.0.1", "127.0.0.1", RemoteState::DefaultPort},
                          {"127.0.0.1:9000", "127.0.0.1", 9000},
                          {"127.0.0.1:x", "127.0.0.1", 0},
                          {"", RemoteState::DefaultHost, RemoteState::DefaultPort}};
    for (const Case& test : cases) {
        // A new inspector for each address keeps the host and port of one case from showing up in
        // the next.
        const Ptr<RemoteState> inspector = service<ISmartFactory<IRemoteState>>()->create().as<RemoteState>();
        inspector->connect(test.address);
        EXPECT_EQ(inspector->host(), test.host) << test.address;
        EXPECT_EQ(inspector->port(), test.port) << test.address;
        inspector->shutdown();
    }
}

} // namespace
} // namespace tw
